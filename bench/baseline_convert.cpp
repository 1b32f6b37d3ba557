// The conversion as first designed, kept as a yardstick for the benchmarks: the table is not
// held in memory but read again from its file, from the top, for every record, and every data
// line that matches is applied in file order (so the last one counts). The record rules are
// today's, so that its output can be compared byte for byte with the engine's.
//
//   baseline_convert TABLE SOURCE OUTPUT
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/types.h>
#include <vector>

namespace {

// Reads lines in text mode: LF or CR LF ends a line, Ctrl-Z ends the file.
class CLineReader {
public:
    explicit CLineReader(const char* path) : m_file(std::fopen(path, "rb")) {
        if (m_file == nullptr) {
            std::perror(path);
            std::exit(1);
        }
    }
    ~CLineReader() {
        std::free(m_pLine);
        std::fclose(m_file);
    }
    void Rewind() {
        std::rewind(m_file);
        m_bEnded = false;
    }
    bool Read(std::string& line) {
        line.clear();
        if (m_bEnded) {
            return false;
        }
        const ssize_t n = ::getline(&m_pLine, &m_nCapacity, m_file);
        if (n <= 0) {
            m_bEnded = true;
            return false;
        }
        line.assign(m_pLine, static_cast<std::size_t>(n));
        if (const auto z = line.find('\x1A'); z != std::string::npos) {
            line.resize(z);
            m_bEnded = true;
            return !line.empty();
        }
        if (line.back() == '\n') {
            line.pop_back();
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
        }
        return true;
    }

private:
    std::FILE* m_file;
    char* m_pLine = nullptr;
    std::size_t m_nCapacity = 0;
    bool m_bEnded = false;
};

struct Row {
    std::string oldPn, newPn, newPd, oldMc, newMc;
};

// Only commas among the first 255 characters separate columns; a data line has twelve.
bool ParseRow(const std::string& line, Row& row) {
    std::size_t commas[12];
    std::size_t found = 0;
    for (std::size_t pos = 0; pos < line.size() && pos < 255; ++pos) {
        if (line[pos] == ',') {
            if (found == 12) {
                return false;
            }
            commas[found++] = pos;
        }
    }
    if (found != 12) {
        return false;
    }
    const auto column = [&](std::size_t k) {
        const std::size_t begin = k == 1 ? 0 : commas[k - 2] + 1;
        return line.substr(begin, commas[k - 1] - begin);
    };
    row = {column(1), column(2), column(3), column(11), column(12)};
    return true;
}

bool HasPrefix(const std::string& line, const char* prefix) {
    return line.compare(0, 3, prefix) == 0;
}

void WriteLine(std::FILE* out, const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), out);
    std::fputs("\r\n", out);
}

// One pass over the table per record: the last matching data line gives the new values.
void ConvertRecord(std::vector<std::string>& lines, const std::string& pn, const std::string& mc,
                   CLineReader& table, std::FILE* out) {
    table.Rewind();
    std::string line;
    table.Read(line); // the header
    const Row* match = nullptr;
    Row row;
    Row last;
    while (table.Read(line) && !line.empty()) {
        if (ParseRow(line, row) && row.oldPn == pn && row.oldMc == mc) {
            last = row;
            match = &last;
        }
    }
    for (auto& recordLine : lines) {
        if (match != nullptr) {
            if (HasPrefix(recordLine, "PN=")) {
                recordLine = "PN=" + match->newPn;
            } else if (HasPrefix(recordLine, "MC=")) {
                recordLine = "MC=" + match->newMc;
            } else if (HasPrefix(recordLine, "PD=")) {
                recordLine = "PD=" + match->newPd;
            }
        }
        WriteLine(out, recordLine);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: baseline_convert TABLE SOURCE OUTPUT\n", stderr);
        return 2;
    }
    CLineReader table(argv[1]);
    CLineReader source(argv[2]);
    std::FILE* out = std::fopen(argv[3], "wb");
    if (out == nullptr) {
        std::perror(argv[3]);
        return 1;
    }
    std::string line;
    bool bHaveLine = source.Read(line);
    while (bHaveLine && !HasPrefix(line, "PN=")) {
        WriteLine(out, line);
        bHaveLine = source.Read(line);
    }
    std::string manufacturer; // the last "MC=" value of the run
    std::vector<std::string> lines;
    while (bHaveLine) {
        const std::string pn = line.substr(3);
        lines.assign(1, line);
        while ((bHaveLine = source.Read(line)) && !HasPrefix(line, "PN=")) {
            if (HasPrefix(line, "MC=")) {
                manufacturer = line.substr(3);
            }
            lines.push_back(line);
        }
        ConvertRecord(lines, pn, manufacturer, table, out);
    }
    return std::fclose(out) == 0 ? 0 : 1;
}
