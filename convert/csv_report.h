#pragma once

#include "convert/conversion_run.h"
#include "convert/data_file.h"
#include "convert/sif_converter.h"

#include <ostream>
#include <string>
#include <string_view>

namespace orvane {

// Quotes a field as RFC 4180 asks: fields holding a comma, a quote, CR or LF are put in
// quotes, with quotes doubled.
std::string CsvField(std::string_view field);

// The CSV report of a run, as orvane-convert --report and the dialog's Save Report write it:
// a header, one row per record, then the table's warnings. Rows end in CR LF.
class CCsvReport {
public:
    // The report of a dry run says "would be converted" where a run says "converted".
    explicit CCsvReport(std::ostream& out, bool bDryRun = false);

    void AddRecord(const RecordResult& record);
    // A warning about a source: its line, the part number it concerns, and what it says.
    void AddFileWarning(const FileWarning& warning);
    void AddWarning(const std::string& dataFile, const TableWarning& warning);

private:
    void Row(std::initializer_list<std::string_view> fields);

    std::ostream& m_out;
    std::string m_row; // the row being put together, reused
    bool m_bDryRun;
};

} // namespace orvane
