#include "convert/csv_report.h"

#include "convert/messages.h"

namespace orvane {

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

CCsvReport::CCsvReport(std::ostream& out) : m_out(out) {
    m_out << messages::kReportHeader << "\r\n";
}

void CCsvReport::AddRecord(const RecordResult& record) {
    Row({record.strSource, std::to_string(record.nLine), record.strOldPn, record.strOldMc,
         record.strNewPn, record.strNewMc,
         record.bConverted ? messages::kConverted : messages::kNotConverted});
}

void CCsvReport::AddWarning(const std::string& dataFile, const TableWarning& warning) {
    const std::string status = std::string(messages::kWarning) + ": " + warning.strText;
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

} // namespace orvane
