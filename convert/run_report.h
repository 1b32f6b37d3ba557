#pragma once

#include "convert/conversion_run.h"
#include "convert/data_file.h"
#include "convert/sif_converter.h"

#include <ostream>
#include <string>
#include <vector>

namespace orvane {

// What one conversion run did, kept for the user once it is over: every file with its counts
// or its failure, every record looked up (converted or not), and the table's warnings. Fed from
// the run's notifications (RunOptions::onRecord, IConversionHost::OnFileDone).
class CRunReport {
public:
    void AddRecord(const RecordResult& record) { m_records.push_back(record); }
    void AddFile(const FileResult& file) { m_files.push_back(file); }
    void SetTableWarnings(std::string strDataFile, std::vector<TableWarning> warnings);

    bool IsEmpty() const { return m_files.empty() && m_records.empty(); }
    const std::vector<FileResult>& Files() const { return m_files; }
    const std::vector<RecordResult>& Records() const { return m_records; }

    // The same CSV as orvane-convert --report writes.
    void WriteCsv(std::ostream& out) const;
    // The report as plain text for a details area: per file how many records were converted
    // or why it failed; then the part numbers converted (old to new, with catalog codes) and
    // those not converted.
    std::string DetailsText() const;

private:
    std::vector<FileResult> m_files;
    std::vector<RecordResult> m_records;
    std::string m_strDataFile;
    std::vector<TableWarning> m_warnings;
};

} // namespace orvane
