#include "convert/data_file.h"

#include "convert/memory_hint.h"
#include "convert/utf8_path.h"
#include "line_feeds.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <new>
#include <stdexcept>

namespace orvane {

namespace {

constexpr std::size_t kSeparators = kDataSeparators;
constexpr std::size_t kBlockBytes = 4 << 20;
// The rows' first blocks take large pages, like the index; later ones take ordinary pages. A
// large page is cleared whole at its first touch, and a machine gives out a few of them quickly
// but many slowly (on a virtual machine, often memory that its host must first give back): a
// table of 100,000 rows keeps all its rows on large pages, and one of 1,000,000 rows no longer
// waits for some thirty more of them.
constexpr std::size_t kLargePageBlocks = 4;
constexpr std::size_t kFirstSlots = 1024;
// Data lines are about a hundred bytes; a guess of fewer rows than that keeps a table of short
// lines from reserving a larger index than it needs: the index still grows when it must.
constexpr std::size_t kGuessedRowBytes = 128;
// The used columns, counted from 1, in the order a row keeps them: OldPn, OldMc, NewPn, NewMc,
// NewPd.
constexpr std::array<std::size_t, 5> kKeptColumns = {1, 11, 2, 12, 3};
// Rows are kept at multiples of 8 bytes, so that a slot's 32 bits name a place among 32 GiB.
constexpr std::size_t kRowAlign = 8;
constexpr std::size_t kPlacesPerBlock = kBlockBytes / kRowAlign;
constexpr std::size_t kMaxBlocks = (std::size_t{1} << 32) / kPlacesPerBlock;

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

// The fewer than eight bytes of a tail as one word, read without a copy of variable length,
// which would cost a byte loop and a word read back from memory that it just wrote bytewise.
// Every byte counts; tails of different lengths are told apart by the hash's start.
std::uint64_t Tail(std::string_view bytes) {
    const char* p = bytes.data();
    const std::size_t n = bytes.size();
    if (n >= 4) {
        std::uint32_t front = 0;
        std::uint32_t back = 0;
        std::memcpy(&front, p, 4);
        std::memcpy(&back, p + n - 4, 4);
        return front | std::uint64_t{back} << 32;
    }
    if (n == 0) {
        return 0;
    }
    const auto byte = [](char c) { return std::uint64_t{static_cast<unsigned char>(c)}; };
    return byte(p[0]) | byte(p[n / 2]) << 8 | byte(p[n - 1]) << 16;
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
    h = (h ^ Tail(bytes)) * kMultiplier;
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

// The hash's low bits, which also number the slot, so that growing the index needs no row.
std::uint32_t CConversionTable::TagOf(std::string_view oldPn) {
    return static_cast<std::uint32_t>(HashPart(oldPn));
}

std::string_view CConversionTable::KeptRow::Column(std::size_t k) const {
    const auto* lengths = reinterpret_cast<const std::uint8_t*>(m_pRow);
    std::size_t begin = kKeptColumns.size();
    for (std::size_t j = 0; j < k; ++j) {
        begin += lengths[j];
    }
    return {m_pRow + begin, lengths[k]};
}

const char* CConversionTable::RowBytes(std::uint32_t nRef) const {
    return m_blocks[nRef / kPlacesPerBlock].get() + nRef % kPlacesPerBlock * kRowAlign;
}

CConversionTable::KeptRow CConversionTable::RowAt(std::uint32_t nRef) const {
    return KeptRow(RowBytes(nRef));
}

// The slots a lookup of key walks, from the one its tag chooses to the first free one; visit
// gets the place of each whose row has the key's tag, until it returns true.
template <class Visit> void CConversionTable::VisitTagged(const PartKey& key, Visit visit) const {
    if (m_nSlots == 0) {
        return;
    }
    const std::size_t mask = m_nSlots - 1;
    for (std::size_t i = key.nTag & mask; m_slots[i].nRef != 0; i = (i + 1) & mask) {
        if (m_slots[i].nTag == key.nTag && visit(i)) {
            return;
        }
    }
}

std::optional<TableMatch> CConversionTable::Find(const PartKey& key, std::string_view oldMc) const {
    std::optional<TableMatch> match;
    VisitTagged(key, [&](std::size_t i) {
        const KeptRow row = RowAt(m_slots[i].nRef);
        if (row.OldPn() != key.oldPn || row.OldMc() != oldMc) {
            return false;
        }
        match = TableMatch{row.NewPn(), row.NewPd(), row.NewMc(), i};
        return true;
    });
    return match;
}

std::vector<std::size_t> CConversionTable::RowsOf(std::string_view oldPn) const {
    std::vector<std::size_t> rows;
    VisitTagged(KeyOf(oldPn), [&](std::size_t i) {
        if (RowAt(m_slots[i].nRef).OldPn() == oldPn) {
            rows.push_back(i);
        }
        return false;
    });
    return rows;
}

void CConversionTable::Prefetch(const PartKey& key) const {
    if (m_nSlots != 0) {
        // A walk visits about two slots, eight of which share a line of memory: the walk rarely
        // reaches into the next line, and fetching that too costs more than it saves.
        __builtin_prefetch(&m_slots[key.nTag & (m_nSlots - 1)]);
    }
}

bool CConversionTable::PrefetchRows(const PartKey& key) const {
    bool bTagged = false;
    VisitTagged(key, [&](std::size_t i) {
        // The row's first line holds its lengths and the columns it is looked up by.
        __builtin_prefetch(RowBytes(m_slots[i].nRef));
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
    std::array<std::string_view, kKeptColumns.size()> columns;
    for (std::size_t k = 0; k < kKeptColumns.size(); ++k) {
        columns[k] = Column(line, commas, kKeptColumns[k]);
    }
    const Slot slot{TagOf(columns[0]), Keep(columns)};
    if (!(m_nSlots == 0)) {
        __builtin_prefetch(&m_slots[slot.nTag & (m_nSlots - 1)]);
    }
    m_waiting[m_nWaiting++] = slot;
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

// Copies a row's columns into the table's blocks, where they stay while the table lives, and
// returns where it keeps them. Every column lies within a data line's first 255 characters, so
// its length fits a byte.
std::uint32_t CConversionTable::Keep(const std::array<std::string_view, 5>& columns) {
    std::size_t nBytes = columns.size();
    for (const std::string_view column : columns) {
        nBytes += column.size();
    }
    std::size_t at = (m_nBlockUsed + kRowAlign - 1) / kRowAlign * kRowAlign;
    if (nBytes <= kMemoryLineBytes && at % kMemoryLineBytes + nBytes > kMemoryLineBytes) {
        at = (at + kMemoryLineBytes - 1) / kMemoryLineBytes * kMemoryLineBytes;
    }
    if (m_blocks.empty() || kBlockBytes - at < nBytes) {
        if (m_blocks.size() == kMaxBlocks) { // 32 GiB of columns: more than memory holds
            throw std::bad_alloc();
        }
        m_blocks.push_back(AllocateRandomAccess<char>(
            kBlockBytes, m_blocks.size() < kLargePageBlocks ? Pages::Large : Pages::Ordinary));
        at = m_blocks.size() == 1 ? kRowAlign : 0; // place 0 stands for a free slot
    }
    char* const row = m_blocks.back().get() + at;
    char* kept = row + columns.size();
    for (std::size_t k = 0; k < columns.size(); ++k) {
        row[k] = static_cast<char>(static_cast<std::uint8_t>(columns[k].size()));
        std::memcpy(kept, columns[k].data(), columns[k].size());
        kept += columns[k].size();
    }
    m_nBlockUsed = at + nBytes;
    return static_cast<std::uint32_t>((m_blocks.size() - 1) * kPlacesPerBlock + at / kRowAlign);
}

// Enters a row; a row of a key that is there already takes its place.
void CConversionTable::Index(const Slot& slot) {
    if ((m_nKeys + 1) * 2 > m_nSlots) {
        Grow(std::max(kFirstSlots, m_nSlots * 2));
    }
    const KeptRow row = RowAt(slot.nRef);
    const std::size_t mask = m_nSlots - 1;
    std::size_t i = slot.nTag & mask;
    for (; m_slots[i].nRef != 0; i = (i + 1) & mask) {
        if (m_slots[i].nTag != slot.nTag) {
            continue;
        }
        const KeptRow other = RowAt(m_slots[i].nRef);
        if (other.OldPn() == row.OldPn() && other.OldMc() == row.OldMc()) {
            m_slots[i] = slot;
            return;
        }
    }
    m_slots[i] = slot;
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
    auto slots = AllocateRandomAccess<Slot>(nSlots, Pages::Large);
    std::memset(static_cast<void*>(slots.get()), 0, nSlots * sizeof(Slot)); // all slots free
    const std::size_t mask = nSlots - 1;
    for (std::size_t k = 0; k < m_nSlots; ++k) {
        const Slot& slot = m_slots[k];
        if (slot.nRef == 0) {
            continue;
        }
        std::size_t i = slot.nTag & mask;
        while (slots[i].nRef != 0) {
            i = (i + 1) & mask;
        }
        slots[i] = slot;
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
    // The version is the one taken when the file was opened, before reading: a file that
    // changes while it is read differs the next time and is read again.
    const FileVersion version = data.OpenedVersion();
    if (m_version != version) {
        m_version.reset();
        m_table = data.LoadTable();
        m_version = version;
        ++m_nLoads;
    }
    return m_table;
}

} // namespace orvane
