/*
 * Writes a run's CSV report. The constructor writes the header, then each record, source warning
 * or table warning becomes one row. AppendField quotes a field only when it holds a comma, quote,
 * CR or LF, and Row builds the whole row in a reused buffer before writing it once.
 */
#include "convert/csv_report.h"

#include "convert/messages.h"

namespace orvane {

namespace {

// A field holding none of those characters is copied as it is; otherwise a"b becomes "a""b".
void AppendField(std::string& row, std::string_view field) {
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        row += field;
        return;
    }
    row += '"';
    for (const char c : field) {
        if (c == '"') {
            row += '"';
        }
        row += c;
    }
    row += '"';
}

} // namespace

std::string CsvField(std::string_view field) {
    std::string quoted;
    AppendField(quoted, field);
    return quoted;
}

CCsvReport::CCsvReport(std::ostream& out, bool bDryRun) : m_out(out), m_bDryRun(bDryRun) {
    m_out << messages::kReportHeader << "\r\n";
}

void CCsvReport::AddRecord(const RecordResult& record) {
    // Unconverted records say so even in a dry run; only converted ones say "would be converted"
    // in a dry run.
    Row({record.strSource, std::to_string(record.nLine), record.strOldPn, record.strOldMc,
         record.strNewPn, record.strNewMc,
         !record.bConverted ? messages::kNotConverted
         : m_bDryRun        ? messages::kWouldBeConverted
                            : messages::kConverted});
}

void CCsvReport::AddFileWarning(const FileWarning& warning) {
    const std::string status = std::string(messages::kWarning) + ": " + warning.strText;
    // The part number goes under the old part number column, leaving the old manufacturer and both
    // new columns empty.
    Row({warning.strSource, std::to_string(warning.nLine), warning.strValue, "", "", "", status});
}

void CCsvReport::AddWarning(const std::string& dataFile, const TableWarning& warning) {
    const std::string status = std::string(messages::kWarning) + ": " + warning.strText;
    Row({dataFile, std::to_string(warning.nLine), "", "", "", "", status});
}

// A row is put together in one string and handed to the stream at once: a stream insertion
// per field costs more than the rest of the conversion.
void CCsvReport::Row(std::initializer_list<std::string_view> fields) {
    // Clearing keeps the buffer's capacity, so later rows reuse it.
    m_row.clear();
    bool bFirst = true;
    for (const auto field : fields) {
        if (!bFirst) {
            m_row += ',';
        }
        AppendField(m_row, field);
        bFirst = false;
    }
    m_row += "\r\n";
    m_out.write(m_row.data(), static_cast<std::streamsize>(m_row.size()));
}

} // namespace orvane
