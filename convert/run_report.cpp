/*
 * Turns what a run collected into two outputs: a CSV written through CCsvReport, and a plain-text
 * details block built in a string stream. The text lists each file on one line, then splits the
 * records into a converted section and a not-converted section, each keeping the order in which
 * the records were added.
 */
#include "convert/run_report.h"

#include "convert/csv_report.h"
#include "convert/messages.h"

#include <sstream>

namespace orvane {

void CRunReport::SetTableWarnings(std::string strDataFile, std::vector<TableWarning> warnings) {
    m_strDataFile = std::move(strDataFile);
    m_warnings = std::move(warnings);
}

// Every record is written before any table warning, and each warning carries the data file's name.
void CRunReport::WriteCsv(std::ostream& out) const {
    CCsvReport report(out);
    for (const RecordResult& record : m_records) {
        report.AddRecord(record);
    }
    for (const TableWarning& warning : m_warnings) {
        report.AddWarning(m_strDataFile, warning);
    }
}

namespace {

void WriteFileLine(std::ostream& out, const FileResult& file) {
    out << "  " << file.strSource << ": ";
    if (file.outcome == FileOutcome::Converted) {
        out << messages::ReportFileCounts(file.counts.nRecords, file.counts.nConverted);
    } else {
        out << messages::kReportFileFailed;
        // The parenthesised reason is added only when one was given, so a failure may show the
        // bare message.
        if (!file.strReason.empty()) {
            out << " (" << file.strReason << ')';
        }
    }
    out << '\n';
}

void WriteRecordLine(std::ostream& out, const RecordResult& record) {
    out << "  " << record.strSource << ':' << record.nLine << ": PN=" << record.strOldPn
        << " MC=" << record.strOldMc;
    if (record.bConverted) {
        out << "  ->  PN=" << record.strNewPn << " MC=" << record.strNewMc;
    }
    out << '\n';
}

} // namespace

std::string CRunReport::DetailsText() const {
    std::ostringstream out;
    out << messages::kReportFilesHeading << '\n';
    for (const FileResult& file : m_files) {
        WriteFileLine(out, file);
    }
    // Two passes over the records, converted first, so each heading is followed by only its own
    // records.
    for (const bool bConverted : {true, false}) {
        out << '\n'
            << (bConverted ? messages::kReportConvertedHeading
                           : messages::kReportNotConvertedHeading)
            << '\n';
        bool bAny = false;
        for (const RecordResult& record : m_records) {
            if (record.bConverted == bConverted) {
                WriteRecordLine(out, record);
                bAny = true;
            }
        }
        // A section with no records still gets its heading, followed by a "none" line.
        if (!bAny) {
            out << "  " << messages::kReportNone << '\n';
        }
    }
    return out.str();
}

} // namespace orvane
