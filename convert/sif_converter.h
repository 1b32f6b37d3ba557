#pragma once

#include "convert/data_file.h"
#include "convert/sif_dialect.h"
#include "convert/text_file.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// What became of one product record of a source file.
struct RecordResult {
    std::string strSource; // path of the source file
    std::size_t nLine = 0; // line number of the record's "PN=" line
    std::string strOldPn;
    std::string strOldMc; // the code the record was looked up with
    std::string strNewPn; // empty unless converted
    std::string strNewMc; // empty unless converted
    bool bConverted = false;
};

// Counts of one converted source file.
struct FileCounts {
    std::size_t nRecords = 0;
    std::size_t nConverted = 0;
};

// The conversion state of one run: converts SIF files record by record against a conversion
// table. Every source line reaches the output, in order, ending in CR LF; only the "PN=", "MC="
// and "PD=" lines of records found in the table change.
//
// A record is a "PN=" line and the lines after it, up to the next "PN=" line or the end of the
// file; the lines before the first "PN=" line are copied as they are. A record is looked up by
// the value of its "PN=" line and the value of its last "MC=" line. A record without an "MC="
// line is looked up with the code of the last "MC=" line of an earlier record of the run when
// the manufacturer is kept (the default), else with the empty code.
//
// A record is read twice: once to find its end and its key, once to write it, after the next
// record's first pass. Between the two it stays in the source's window, or is read again from
// the source when it did not fit, so memory does not grow with a record's or a line's length.
// Unchanged lines that already end in CR LF reach the output in spans of many lines at once.
class CSifConverter {
public:
    using RecordObserver = std::function<void(const RecordResult&)>;
    // Called now and then with the bytes of the source read so far, and its size.
    using ProgressObserver = std::function<void(std::uint64_t, std::uint64_t)>;

    explicit CSifConverter(bool bKeepManufacturer = true);

    void SetRecordObserver(RecordObserver observer) { m_onRecord = std::move(observer); }
    void SetProgressObserver(ProgressObserver observer) { m_onProgress = std::move(observer); }
    // For a file whose every item has its "MC=" line directly before its "PN=" line: such an
    // "MC=" line then opens the item that follows it. Off by default; set for each file.
    void SetMcFirst(bool bMcFirst) { m_bMcFirst = bMcFirst; }

    // Reads source to its end and writes every line to output. Neither opens nor closes a file.
    // Throws CFileException on a read or write error.
    FileCounts ConvertFile(CTextFile& source, CTextFile& output, const CConversionTable& table);

    // The shape of the file that ConvertFile last read, told on the way. Not after a
    // catalog-code-first conversion: its caller had to know the shape before.
    SifShape Shape() const { return m_shapeReader.Finish(); }
    // Whether the file that ConvertFile last read has a record with this part number that was
    // converted; table is the one it was converted with.
    bool PartConverted(std::string_view partNumber, const CConversionTable& table) const;

    // The values hold at most the 254 characters that can match a table row; a longer value is
    // cut there and never matches.
    std::string m_strManufacturer; // value of the last "MC=" line the run has read
    bool m_bConverted = false;     // at least one record of the run was found in the table

private:
    class CSpanWriter;

    // A record as its first pass found it. Its values are its own: the code that the run
    // carries on changes with the next record's "MC=" line.
    struct Record {
        std::size_t nLine = 0; // of its "PN=" line
        std::uint64_t begin = 0;
        std::uint64_t end = 0;
        bool bAllCrLf = true;
        std::string strPartNumber;
        std::string strManufacturer; // the code it is looked up with
        bool bLongPn = false;        // the values were cut
        bool bLongMc = false;
        CConversionTable::PartKey key; // of strPartNumber
        bool bTagged = true;           // a row of the table has its part number's tag: it may match
        // Its "PN=", "MC=" and "PD=" lines, in order: the lines a match rewrites.
        struct Rewritable {
            std::uint64_t nBegin = 0;
            std::uint64_t nEnd = 0;
            SifLineKind kind = SifLineKind::Other;
        };
        std::vector<Rewritable> rewritable; // keeps its room from record to record
    };
    static constexpr std::size_t kWriteAfter = 6; // records read before a record is written

    bool ReadRecord(CTextFile& source, const CSpanWriter& writer, const CConversionTable& table,
                    LineHead& line, std::size_t& nLine, Record& record);
    void FinishRecord(CTextFile& source, CSpanWriter& writer, const CConversionTable& table,
                      const Record& record, FileCounts& counts);
    static void WriteRecord(CTextFile& source, CSpanWriter& writer, const Record& record,
                            const std::optional<TableMatch>& match);
    static void WriteUnchanged(CTextFile& source, CSpanWriter& writer, const Record& record,
                               std::uint64_t end);
    void Report(const Record& record, const std::optional<TableMatch>& match);
    void ForgetConvertedRows(const CConversionTable& table);
    void MarkConverted(std::size_t nRow);

    bool m_bKeepManufacturer;
    bool m_bMcFirst = false;
    bool m_bLongManufacturer = false; // m_strManufacturer was cut
    std::string m_strHeldValue; // value of an "MC=" line held back in a catalog-code-first file
    bool m_bHeldLong = false;   // m_strHeldValue was cut
    LineHead m_heldMc;          // the place of that "MC=" line
    bool m_bHeld = false;       // an "MC=" line is held back
    const std::string* m_pSourcePath = nullptr; // of the file being converted
    RecordObserver m_onRecord;
    ProgressObserver m_onProgress;
    RecordResult m_record; // reused for every report
    CSifShapeReader m_shapeReader;
    // A bit for every place of a row in the table, set when a record of the file was converted
    // by that row, and the words of it that are not zero.
    std::vector<std::uint64_t> m_convertedRows;
    std::vector<std::size_t> m_markedWords;
    // The records read and not yet written: a ring, its size a power of 2. It is kept from file
    // to file, with the room its values took, so that small files allocate nothing for it.
    std::array<Record, std::bit_ceil(kWriteAfter + 1)> m_records;
};

} // namespace orvane
