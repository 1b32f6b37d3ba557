#pragma once

#include "convert/memory_hint.h"
#include "convert/text_file.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// One line of the conversion data file.
struct NewPnValues {
    std::string OldPn; // column 1: compared with a record's part number
    std::string NewPn; // column 2: written after "PN="
    std::string NewPd; // column 3: written after "PD="
    std::string OldMc; // column 11: compared with a record's manufacturer code
    std::string NewMc; // column 12: written after "MC="

    bool operator==(const NewPnValues&) const = default;
};

// Only commas among a data line's first 255 characters separate columns, so every column a
// row is looked up by or rewrites with lies there, and a value longer than 254 characters
// never matches a row.
inline constexpr std::size_t kDataLineWindow = 255;

// Splits one data line. Only commas among the first 255 characters separate columns, and a
// data line has exactly twelve of them; any other line yields nothing and matches nothing.
std::optional<NewPnValues> ParseDataLine(std::string_view line);

// The number of commas that act as separators in a line (those among its first 255
// characters); a data line has twelve.
std::size_t CountDataSeparators(std::string_view line);
inline constexpr std::size_t kDataSeparators = 12;

// The data file that an executable uses by default: "DATA.txt" in the executable's own folder,
// whatever the executable is called.
std::string GetDataFilePath(const std::string& modulePath);

// Something about the table that the user should know, with the data line it concerns.
struct TableWarning {
    std::size_t nLine = 0;
    std::string strText;
};

// What a row found in the table gives a record: views into the table, valid while it lives.
struct TableMatch {
    std::string_view NewPn;
    std::string_view NewPd;
    std::string_view NewMc;
    std::size_t nRow = 0; // the row's place in the table, below RowPlaces()
};

// The conversion table in memory, keyed by old part number and old manufacturer code. Of
// several lines with the same key the later one counts, as it does when every line that
// matches is applied in file order.
//
// The table keeps the used columns of each data line (within its first 255 characters) in large
// blocks and indexes them in one open-addressing hash array; a lookup builds nothing.
class CConversionTable {
public:
    CConversionTable() = default;
    CConversionTable(CConversionTable&&) noexcept = default;
    CConversionTable& operator=(CConversionTable&&) noexcept = default;

    // A part number with its hash, computed once for every step of one record's lookup.
    struct PartKey {
        std::string_view oldPn;
        std::uint32_t nTag = 0;
    };
    static PartKey KeyOf(std::string_view oldPn) { return {oldPn, TagOf(oldPn)}; }
    // The key's tag alone. (It comes back in a register: a whole key comes back through
    // memory, and reading it there right away may wait for every write before it.)
    static std::uint32_t TagOf(std::string_view oldPn);

    std::optional<TableMatch> Find(std::string_view oldPn, std::string_view oldMc) const {
        return Find(KeyOf(oldPn), oldMc);
    }
    std::optional<TableMatch> Find(const PartKey& key, std::string_view oldMc) const;
    // A lookup waits for memory twice: for the slots of the part number, then for the data line
    // of a row whose tag agrees. Each is fetched ahead: the slots at the record's "PN=" line
    // (Prefetch), the rows once the slots have arrived (PrefetchRows), some time before the
    // lookup itself (Find). PrefetchRows tells whether a row has the key's tag at all: where
    // none has, Find would find nothing. (A walk that only fetched ahead would do nothing the
    // compiler must keep, and it may leave the walk out.)
    void Prefetch(const PartKey& key) const;
    bool PrefetchRows(const PartKey& key) const;
    std::size_t Size() const { return m_nKeys; }
    // The number of places a row can have: TableMatch::nRow is less.
    std::size_t RowPlaces() const { return m_nSlots; }
    // The places of the rows with this old part number, whatever their code.
    std::vector<std::size_t> RowsOf(std::string_view oldPn) const;
    const std::vector<TableWarning>& Warnings() const { return m_warnings; }

    // Adds the row of one data line; false when it is not a data line. Rows added so are found
    // once Complete() has been called: they wait a moment to be entered, so that the memory
    // they are entered in is fetched meanwhile.
    bool AddLine(std::string_view line);
    void Complete();
    // Adds a row given by its values, which must fit the columns of one data line.
    void Add(const NewPnValues& values);
    void AddWarning(std::size_t nLine, std::string text);
    // Makes room in the index for about nRows rows, so that loading them grows it rarely.
    void Reserve(std::size_t nRows);

private:
    // A slot of the index: the low bits of the part number's hash, which choose the slot and
    // tell most other rows apart without reading the row, and where the row is kept. Eight
    // slots share a line of memory, so that a lookup of a part number that no row has reads one
    // line, of an index small enough to stay near the processor.
    // Plain data: a block of zero bytes is a block of free slots.
    struct Slot {
        std::uint32_t nTag;
        std::uint32_t nRef; // where the row is kept (RowAt); 0 in a free slot
    };
    // A kept row: the lengths of its used columns, then the columns themselves, the two it is
    // looked up by first. A row that fits a line of memory lies in one, so that a lookup that
    // finds it reads one line more.
    class KeptRow {
    public:
        explicit KeptRow(const char* pRow) : m_pRow(pRow) {}
        std::string_view OldPn() const { return Column(0); }
        std::string_view OldMc() const { return Column(1); }
        std::string_view NewPn() const { return Column(2); }
        std::string_view NewMc() const { return Column(3); }
        std::string_view NewPd() const { return Column(4); }

    private:
        std::string_view Column(std::size_t k) const;
        const char* m_pRow;
    };

    template <class Visit> void VisitTagged(const PartKey& key, Visit visit) const;
    std::uint32_t Keep(const std::array<std::string_view, 5>& columns);
    const char* RowBytes(std::uint32_t nRef) const;
    KeptRow RowAt(std::uint32_t nRef) const;
    void Index(const Slot& slot);
    void Grow(std::size_t nSlots);

    static constexpr std::size_t kWaiting = 16;

    std::vector<RandomAccessArray<char>> m_blocks;
    std::size_t m_nBlockUsed = 0;
    // Open addressing by the part number's hash, so that a lookup can be started before the
    // record's manufacturer code is known; rows of one part number differ in their code.
    RandomAccessArray<Slot> m_slots;
    std::size_t m_nSlots = 0;
    std::size_t m_nKeys = 0;
    std::array<Slot, kWaiting> m_waiting{}; // rows added, not yet entered
    std::size_t m_nWaiting = 0;
    std::vector<TableWarning> m_warnings;
};

// The open conversion data file. Line 1 is a header and is skipped; data lines follow up to the
// first empty line or the end of the file; whatever follows an empty line is ignored.
class CConversionDataFile {
public:
    // False when the file cannot be opened (missing, unreadable, held open); LastError() says why.
    bool Open(const std::string& path);
    const std::string& GetFilePath() const { return m_file.GetFilePath(); }
    const std::string& LastError() const { return m_file.LastError(); }
    // The file's identity, size and times when it was opened.
    const FileVersion& OpenedVersion() const { return m_file.OpenedVersion(); }

    // One pass over the table: BeginScan, then ReadNext until it returns false. Lines that are
    // not data lines are passed over. Throw CFileException on read errors.
    void BeginScan();
    bool ReadNext(NewPnValues& values);

    // Reads the whole table into an index, with warnings for malformed lines and for lines
    // ignored after an empty line. Throws CFileException on read errors.
    CConversionTable LoadTable();

    void Close();

private:
    CTextFile m_file;
};

// The table of a run: read from its file once, and again only when the file is another one or
// has changed (its identity, size, modification or change time differ), so that a run of many
// sources reads an unchanged table once.
class CTableCache {
public:
    // The table in data's file. Throws CFileException on read errors.
    const CConversionTable& Load(CConversionDataFile& data);
    // How often a table was read from its file.
    std::size_t Loads() const { return m_nLoads; }

private:
    std::optional<FileVersion> m_version;
    CConversionTable m_table;
    std::size_t m_nLoads = 0;
};

} // namespace orvane
