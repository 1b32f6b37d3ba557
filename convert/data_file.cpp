#include "convert/data_file.h"

#include "convert/memory_hint.h"
#include "convert/utf8_path.h"
#include "line_feeds.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace orvane {

namespace {

constexpr std::size_t kSeparators = kDataSeparators;
constexpr std::size_t kBlockBytes = 4 << 20; // large enough to hold large pages
constexpr std::size_t kFirstSlots = 1024;
// Data lines are about a hundred bytes; a guess of fewer rows than that keeps a table of short
// lines from reserving a larger index than it needs: the index still grows when it must.
constexpr std::size_t kGuessedRowBytes = 128;
// The used columns, counted from 1: OldPn, NewPn, NewPd, OldMc, NewMc.
constexpr std::array<std::size_t, 5> kColumns = {1, 2, 3, 11, 12};

using Separators = std::array<std::size_t, kSeparators>;

// Finds the twelve separating commas; false when the window holds any other number. 64 bytes
// at a time: a data line is read once per run, and a table may have millions of them.
bool FindSeparators(std::string_view line, Separators& commas) {
    const std::size_t nWindow = std::min(line.size(), kDataLineWindow);
    std::size_t found = 0;
    for (std::size_t pos = 0; pos < nWindow; pos += 64) {
        for (std::uint64_t hits =
                 BytesEqual(line.data() + pos, std::min<std::size_t>(64, nWindow - pos), ',');
             hits != 0; hits &= hits - 1) {
            if (found == kSeparators) {
                return false; // more than twelve
            }
            commas[found++] = pos + static_cast<std::size_t>(std::countr_zero(hits));
        }
    }
    return found == kSeparators;
}

// Column k (from 1) lies between comma k-1 and comma k.
std::string_view Column(std::string_view line, const Separators& commas, std::size_t k) {
    const std::size_t begin = k == 1 ? 0 : commas[k - 2] + 1;
    return line.substr(begin, commas[k - 1] - begin);
}

std::uint64_t MixBytes(std::uint64_t h, std::string_view bytes) {
    constexpr std::uint64_t kMultiplier = 0x9fb21c651e98df25ULL;
    while (bytes.size() >= 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data(), 8);
        h = (h ^ word) * kMultiplier;
        h ^= h >> 28;
        bytes.remove_prefix(8);
    }
    std::uint64_t tail = 0;
    std::memcpy(&tail, bytes.data(), bytes.size());
    h = (h ^ tail) * kMultiplier;
    return h ^ (h >> 28);
}

// The last steps spread every input bit over the low bits, which pick the slot.
std::uint64_t HashPart(std::string_view pn) {
    std::uint64_t h = MixBytes(pn.size(), pn);
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    return h ^ (h >> 33);
}

// The slot's number is the tag's low bits, so that growing the index needs no line.
std::uint32_t TagOf(std::uint64_t hash) {
    return static_cast<std::uint32_t>(hash);
}

} // namespace

std::optional<NewPnValues> ParseDataLine(std::string_view line) {
    Separators commas{};
    if (!FindSeparators(line, commas)) {
        return std::nullopt;
    }
    const auto column = [&](std::size_t k) { return std::string(Column(line, commas, k)); };
    return NewPnValues{column(1), column(2), column(3), column(11), column(12)};
}

std::size_t CountDataSeparators(std::string_view line) {
    const std::string_view window = line.substr(0, kDataLineWindow);
    return static_cast<std::size_t>(std::count(window.begin(), window.end(), ','));
}

std::string GetDataFilePath(const std::string& modulePath) {
    return FolderPart(modulePath) + "DATA.txt";
}

CConversionTable::PartKey CConversionTable::KeyOf(std::string_view oldPn) {
    return {oldPn, TagOf(HashPart(oldPn))};
}

// The slots a lookup of key walks, from the one its tag chooses to the first free one; visit
// gets the place of each whose row has the key's tag, until it returns true.
template <class Visit> void CConversionTable::VisitTagged(const PartKey& key, Visit visit) const {
    if (m_nSlots == 0) {
        return;
    }
    const std::size_t mask = m_nSlots - 1;
    for (std::size_t i = key.nTag & mask; m_slots[i].pLine != nullptr; i = (i + 1) & mask) {
        if (m_slots[i].nTag == key.nTag && visit(i)) {
            return;
        }
    }
}

std::optional<TableMatch> CConversionTable::Find(const PartKey& key, std::string_view oldMc) const {
    std::optional<TableMatch> match;
    VisitTagged(key, [&](std::size_t i) {
        const Row& row = m_slots[i];
        if (row.Column(0) != key.oldPn || row.Column(3) != oldMc) {
            return false;
        }
        match = TableMatch{row.Column(1), row.Column(2), row.Column(4), i};
        return true;
    });
    return match;
}

std::vector<std::size_t> CConversionTable::RowsOf(std::string_view oldPn) const {
    std::vector<std::size_t> rows;
    VisitTagged(KeyOf(oldPn), [&](std::size_t i) {
        if (m_slots[i].Column(0) == oldPn) {
            rows.push_back(i);
        }
        return false;
    });
    return rows;
}

void CConversionTable::Prefetch(const PartKey& key) const {
    if (m_nSlots != 0) {
        // A walk visits about two slots, which often reach into the next line of memory.
        const char* first = reinterpret_cast<const char*>(&m_slots[key.nTag & (m_nSlots - 1)]);
        __builtin_prefetch(first);
        __builtin_prefetch(first + kMemoryLineBytes);
    }
}

bool CConversionTable::PrefetchRows(const PartKey& key) const {
    bool bTagged = false;
    VisitTagged(key, [&](std::size_t i) {
        const Row& row = m_slots[i];
        __builtin_prefetch(row.pLine);
        __builtin_prefetch(row.pLine + row.begin[3]); // the code may lie a line further
        bTagged = true;
        return false;
    });
    return bTagged;
}

bool CConversionTable::AddLine(std::string_view line) {
    Separators commas{};
    if (!FindSeparators(line, commas)) {
        return false;
    }
    // The row keeps the columns it uses, which lie before the twelfth comma: the first three
    // and, right after them, the eleventh and twelfth; the ones between are passed over.
    const std::string_view front = line.substr(0, commas[2]);
    const std::size_t nBackAt = commas[9] + 1;
    const std::string_view back = line.substr(nBackAt, commas[11] - nBackAt);
    Row row{};
    row.pLine = Keep(front, back);
    for (std::size_t k = 0; k < kColumns.size(); ++k) {
        const std::string_view column = Column(line, commas, kColumns[k]);
        const auto at = static_cast<std::size_t>(column.data() - line.data());
        row.begin[k] = static_cast<std::uint8_t>(at < nBackAt ? at : at - nBackAt + front.size());
        row.length[k] = static_cast<std::uint8_t>(column.size());
    }
    row.nTag = TagOf(HashPart(row.Column(0)));
    if (!(m_nSlots == 0)) {
        __builtin_prefetch(&m_slots[row.nTag & (m_nSlots - 1)]);
    }
    m_waiting[m_nWaiting++] = row;
    if (m_nWaiting == kWaiting) {
        Complete();
    }
    return true;
}

// Enters the waiting rows in the order they came, so that of two rows of one key the later
// one stays.
void CConversionTable::Complete() {
    for (std::size_t k = 0; k < m_nWaiting; ++k) {
        Index(m_waiting[k]);
    }
    m_nWaiting = 0;
}

void CConversionTable::Add(const NewPnValues& values) {
    const std::string line = values.OldPn + ',' + values.NewPn + ',' + values.NewPd + ",,,,,,,," +
                             values.OldMc + ',' + values.NewMc + ',';
    if (!AddLine(line)) {
        throw std::invalid_argument("values that no data line can hold: " + line);
    }
    Complete();
}

void CConversionTable::AddWarning(std::size_t nLine, std::string text) {
    m_warnings.push_back({nLine, std::move(text)});
}

// Copies the columns of a line into the table's blocks, where they stay while the table lives.
const char* CConversionTable::Keep(std::string_view front, std::string_view back) {
    const std::size_t nBytes = front.size() + back.size();
    if (m_blocks.empty() || kBlockBytes - m_nBlockUsed < nBytes) {
        m_blocks.push_back(AllocateRandomAccess<char>(kBlockBytes));
        m_nBlockUsed = 0;
    }
    char* kept = m_blocks.back().get() + m_nBlockUsed;
    std::memcpy(kept, front.data(), front.size());
    std::memcpy(kept + front.size(), back.data(), back.size());
    m_nBlockUsed += nBytes;
    return kept;
}

// Enters a row; a row of a key that is there already takes its place.
void CConversionTable::Index(const Row& row) {
    if ((m_nKeys + 1) * 2 > m_nSlots) {
        Grow(std::max(kFirstSlots, m_nSlots * 2));
    }
    const std::size_t mask = m_nSlots - 1;
    std::size_t i = row.nTag & mask;
    for (; m_slots[i].pLine != nullptr; i = (i + 1) & mask) {
        const Row& other = m_slots[i];
        if (other.nTag == row.nTag && other.Column(0) == row.Column(0) &&
            other.Column(3) == row.Column(3)) {
            m_slots[i] = row;
            return;
        }
    }
    m_slots[i] = row;
    ++m_nKeys;
}

void CConversionTable::Reserve(std::size_t nRows) {
    std::size_t nSlots = kFirstSlots;
    while (nSlots < (nRows + 1) * 2) {
        nSlots *= 2;
    }
    if (nSlots > m_nSlots) {
        Grow(nSlots);
    }
}

void CConversionTable::Grow(std::size_t nSlots) {
    // Advised before its first use, so that the system can give it large pages from the start.
    auto slots = AllocateRandomAccess<Row>(nSlots);
    std::memset(static_cast<void*>(slots.get()), 0, nSlots * sizeof(Row)); // all slots free
    const std::size_t mask = nSlots - 1;
    for (std::size_t k = 0; k < m_nSlots; ++k) {
        const Row& row = m_slots[k];
        if (row.pLine == nullptr) {
            continue;
        }
        std::size_t i = row.nTag & mask;
        while (slots[i].pLine != nullptr) {
            i = (i + 1) & mask;
        }
        slots[i] = row;
    }
    m_slots = std::move(slots);
    m_nSlots = nSlots;
}

bool CConversionDataFile::Open(const std::string& path) {
    return m_file.Open(path, CTextFile::Mode::Read);
}

void CConversionDataFile::BeginScan() {
    m_file.SeekToBegin();
    std::string header;
    m_file.ReadString(header);
}

bool CConversionDataFile::ReadNext(NewPnValues& values) {
    std::string line;
    while (m_file.ReadString(line) && !line.empty()) {
        if (auto parsed = ParseDataLine(line)) {
            values = std::move(*parsed);
            return true;
        }
    }
    return false;
}

CConversionTable CConversionDataFile::LoadTable() {
    CConversionTable table;
    table.Reserve(static_cast<std::size_t>(m_file.Size() / kGuessedRowBytes));
    m_file.SeekToBegin();
    LineHead line;
    m_file.NextLine(line); // the header
    while (m_file.NextLine(line)) {
        if (line.nLength == 0) {
            const std::size_t emptyLine = m_file.LineNumber();
            std::size_t ignored = 0;
            while (m_file.NextLine(line)) {
                ++ignored;
            }
            if (ignored > 0) {
                table.AddWarning(emptyLine, "the table ends at this empty line; the " +
                                                std::to_string(ignored) +
                                                " line(s) after it are ignored");
            }
            break;
        }
        if (!table.AddLine(line.head)) {
            table.AddWarning(m_file.LineNumber(),
                             "not a data line (the first 255 characters must hold exactly "
                             "twelve commas); it matches nothing");
        }
    }
    table.Complete();
    return table;
}

void CConversionDataFile::Close() {
    m_file.Close();
}

const CConversionTable& CTableCache::Load(CConversionDataFile& data) {
    // The version is taken before reading: a file that changes while it is read differs the
    // next time and is read again.
    const FileVersion version = data.Version();
    if (m_version != version) {
        m_version.reset();
        m_table = data.LoadTable();
        m_version = version;
        ++m_nLoads;
    }
    return m_table;
}

} // namespace orvane
