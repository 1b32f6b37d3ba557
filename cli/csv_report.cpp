/*
 * Writes the run's CSV report to a stream: the constructor puts the header row first, and each
 * record, file warning or table warning becomes one row of seven fields, each quoted by CsvField,
 * ended by CR LF.
 */
#include "cli/csv_report.h"

#include "cli/texts.h"

namespace orvane::cli {

// Quotes only when needed: a field holding a comma, double quote, CR or LF is enclosed in quotes
// with each inner quote doubled, so a"b becomes "a""b".
std::string CsvField(std::string_view field) {
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(field);
    }
    std::string quoted = "\"";
    for (const char c : field) {
        if (c == '"') {
            quoted += '"';
        }
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

CCsvReport::CCsvReport(std::ostream& out, bool bDryRun) : m_out(out), m_bDryRun(bDryRun) {
    m_out << texts::kReportHeader << "\r\n";
}

void CCsvReport::AddRecord(const RecordResult& record) {
    // Not converted is tested first, so a dry run labels only changing records as would-be
    // conversions.
    Row({record.strSource, std::to_string(record.nLine), record.strOldPn, record.strOldMc,
         record.strNewPn, record.strNewMc,
         !record.bConverted ? texts::kNotConverted
         : m_bDryRun        ? texts::kWouldBeConverted
                            : texts::kConverted});
}

void CCsvReport::AddFileWarning(const FileWarning& warning) {
    const std::string status = std::string(texts::kWarning) + ": " + warning.strText;
    // The three empty fields keep every row at seven columns.
    Row({warning.strSource, std::to_string(warning.nLine), warning.strValue, "", "", "", status});
}

void CCsvReport::AddWarning(const std::string& dataFile, const TableWarning& warning) {
    const std::string status = std::string(texts::kWarning) + ": " + warning.strText;
    Row({dataFile, std::to_string(warning.nLine), "", "", "", "", status});
}

void CCsvReport::Row(std::initializer_list<std::string_view> fields) {
    bool bFirst = true;
    for (const auto field : fields) {
        if (!bFirst) {
            m_out << ',';
        }
        m_out << CsvField(field);
        bFirst = false;
    }
    m_out << "\r\n";
}

} // namespace orvane::cli
