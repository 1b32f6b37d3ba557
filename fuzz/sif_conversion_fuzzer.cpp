// Converts arbitrary bytes as SIF sources, in memory, and compares everything the converter
// produces (the output's bytes, the counts, the record results, the run's converted flag) with
// an independent model of the conversion rules written here from the README.
//
// Input: the first byte holds options (bit 0: keep the manufacturer; bit 1: the rest is two
// sources of one run, split at the first NUL byte); the rest is the source text.
#include "convert/data_file.h"
#include "convert/sif_converter.h"
#include "convert/text_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

struct Row {
    std::string oldPn, newPn, newPd, oldMc, newMc;
};

// Short keys that mutations reach easily; a repeated key (the later row counts), empty old
// part numbers and codes, an empty new description.
const std::vector<Row> kRows = {
    {"1", "N1", "d1", "a", "A1"},   {"1", "N1b", "", "", "B1"},       {"2", "N2", "d 2", "b", "A2"},
    {"", "NE", "dE", "a", "AE"},    {"1", "N1c", "d1c", "a", "C1"},   {"3", "N3", "d3", "", ""},
    {"2 ", "N2s", "d2s", "b", "S"}, {"PN=", "NP", "dP", "MC=", "MP"},
};

std::string TableText() {
    std::string text = "Old,New,Description,...\r\n";
    for (const auto& row : kRows) {
        text += row.oldPn + ',' + row.newPn + ',' + row.newPd + ",s,c,1.00,w,d,h,2026," +
                row.oldMc + ',' + row.newMc + ",note\r\n";
    }
    return text;
}

// ---- The model -----------------------------------------------------------------------------

// Text mode: Ctrl-Z ends the file, LF ends a line, a CR right before the LF belongs to it.
std::vector<std::string> ModelLines(std::string_view bytes) {
    bytes = bytes.substr(0, bytes.find('\x1A'));
    std::vector<std::string> lines;
    while (!bytes.empty()) {
        const auto lf = bytes.find('\n');
        if (lf == std::string_view::npos) {
            lines.emplace_back(bytes);
            break;
        }
        std::string_view line = bytes.substr(0, lf);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.emplace_back(line);
        bytes.remove_prefix(lf + 1);
    }
    return lines;
}

// A value longer than any table column can never match; a report shows it cut to the longest
// that could, marked "...".
std::string Reported(const std::string& value) {
    constexpr std::size_t kLongest = 254;
    return value.size() > kLongest ? value.substr(0, kLongest) + "..." : value;
}

bool Starts(const std::string& line, std::string_view prefix) {
    return line.compare(0, prefix.size(), prefix) == 0;
}

struct ModelRecord {
    std::size_t nLine;
    std::string oldPn, oldMc, newPn, newMc;
    bool bConverted;
};

struct ModelRun {
    bool bKeep = true;
    std::string manufacturer; // the last "MC=" value of a record in the run
    bool bConverted = false;

    std::string Convert(std::string_view bytes, std::vector<ModelRecord>& records) {
        const auto lines = ModelLines(bytes);
        std::string out;
        std::size_t i = 0;
        for (; i < lines.size() && !Starts(lines[i], "PN="); ++i) {
            out += lines[i] + "\r\n";
        }
        while (i < lines.size()) {
            const std::size_t first = i;
            const std::string pn = lines[i].substr(3);
            std::optional<std::string> ownMc;
            for (++i; i < lines.size() && !Starts(lines[i], "PN="); ++i) {
                if (Starts(lines[i], "MC=")) {
                    manufacturer = lines[i].substr(3);
                    ownMc = manufacturer;
                }
            }
            const std::string mc = ownMc ? *ownMc : bKeep ? manufacturer : std::string();
            const Row* match = nullptr;
            for (const auto& row : kRows) {
                if (row.oldPn == pn && row.oldMc == mc) {
                    match = &row; // the last one counts
                }
            }
            for (std::size_t k = first; k < i; ++k) {
                const std::string& line = lines[k];
                if (match != nullptr && Starts(line, "PN=")) {
                    out += "PN=" + match->newPn;
                } else if (match != nullptr && Starts(line, "MC=")) {
                    out += "MC=" + match->newMc;
                } else if (match != nullptr && Starts(line, "PD=")) {
                    out += "PD=" + match->newPd;
                } else {
                    out += line;
                }
                out += "\r\n";
            }
            bConverted = bConverted || match != nullptr;
            records.push_back({first + 1, Reported(pn), Reported(mc), match ? match->newPn : "",
                               match ? match->newMc : "", match != nullptr});
        }
        return out;
    }
};

// ---- The engine, on files in memory ----------------------------------------------------------

// A file that lives in memory only, opened by the engine through its /proc/self/fd name.
class CMemoryFile {
public:
    CMemoryFile() : m_fd(::memfd_create("orvane-fuzz", MFD_CLOEXEC)) {
        if (m_fd < 0) {
            std::abort();
        }
        m_strPath = "/proc/self/fd/" + std::to_string(m_fd);
    }
    const std::string& Path() const { return m_strPath; }
    void Set(std::string_view bytes) const {
        if (::ftruncate(m_fd, 0) != 0 ||
            ::pwrite(m_fd, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())) {
            std::abort();
        }
    }
    std::string Get() const {
        std::string bytes;
        char buffer[65536];
        ssize_t n = 0;
        for (off_t at = 0; (n = ::pread(m_fd, buffer, sizeof buffer, at)) > 0; at += n) {
            bytes.append(buffer, static_cast<std::size_t>(n));
        }
        return bytes;
    }

private:
    int m_fd;
    std::string m_strPath;
};

void Check(bool bOk, const char* what) {
    if (!bOk) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

const orvane::CConversionTable& Table() {
    static const orvane::CConversionTable table = [] {
        const CMemoryFile file;
        file.Set(TableText());
        orvane::CConversionDataFile data;
        Check(data.Open(file.Path()), "the table opens");
        auto loaded = data.LoadTable();
        data.Close();
        return loaded;
    }();
    return table;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    static const CMemoryFile source;
    static const CMemoryFile output;
    const std::uint8_t options = data[0];
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    std::vector<std::string_view> sources = {rest};
    if ((options & 2U) != 0) {
        const auto nul = rest.find('\0');
        sources = {rest.substr(0, nul),
                   nul == std::string_view::npos ? std::string_view() : rest.substr(nul + 1)};
    }

    ModelRun model;
    model.bKeep = (options & 1U) != 0;
    orvane::CSifConverter converter(model.bKeep);
    std::vector<orvane::RecordResult> seen;
    converter.SetRecordObserver([&](const orvane::RecordResult& r) { seen.push_back(r); });

    for (const auto bytes : sources) {
        source.Set(bytes);
        std::vector<ModelRecord> expected;
        const std::string expectedOut = model.Convert(bytes, expected);
        seen.clear();
        orvane::FileCounts counts;
        {
            orvane::CTextFile in;
            orvane::CTextFile out;
            Check(in.Open(source.Path(), orvane::CTextFile::Mode::Read), "the source opens");
            Check(out.Open(output.Path(), orvane::CTextFile::Mode::Write), "the output opens");
            counts = converter.ConvertFile(in, out, Table());
            out.Close();
        }
        Check(output.Get() == expectedOut, "output bytes");
        Check(counts.nRecords == expected.size(), "record count");
        std::size_t nConverted = 0;
        Check(seen.size() == expected.size(), "record results");
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const auto& e = expected[i];
            const auto& r = seen[i];
            nConverted += e.bConverted ? 1 : 0;
            Check(r.strSource == source.Path() && r.nLine == e.nLine && r.strOldPn == e.oldPn &&
                      r.strOldMc == e.oldMc && r.strNewPn == e.newPn && r.strNewMc == e.newMc &&
                      r.bConverted == e.bConverted,
                  "record result");
        }
        Check(counts.nConverted == nConverted, "converted count");
        Check(converter.m_bConverted == model.bConverted, "the run's converted flag");
    }
    return 0;
}
