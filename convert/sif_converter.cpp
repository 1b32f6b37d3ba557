#include "convert/sif_converter.h"

#include <optional>
#include <string_view>

namespace orvane {

namespace {

constexpr std::string_view kPartNumber = "PN=";
constexpr std::string_view kManufacturer = "MC=";
constexpr std::string_view kDescription = "PD=";
constexpr std::string_view kLineEnd = "\r\n";
// Marks a value in a report that was cut at the length that can still match.
constexpr std::string_view kCutMark = "...";
constexpr std::size_t kMaxValue = kDataLineWindow - 1;
constexpr std::uint64_t kProgressEveryBytes = 1 << 20;
// Unchanged spans are written once this long: a span not yet written, and the records after
// it, stay in the source's window.
constexpr std::uint64_t kSpanBytes = 32 << 10;
static_assert(4 * kSpanBytes <= CTextFile::kKeepBytes);

using Kind = SifLineKind;

// The first two bytes of the lines that the conversion looks at: "PN=", "PD=", "MC=", "ITP="
// and "TPN="; the others are passed over in bulk. The same for both passes over a record, so
// that the second finds the source's blocks looked at already.
constexpr LineMarks kMarks = {{{'P', 'N'}, {'P', 'D'}, {'M', 'C'}, {'I', 'T'}, {'T', 'P'}}};

// Keeps the value of a "PN=" or "MC=" line as far as it can match; true when it was cut.
bool KeepValue(std::string& value, const LineHead& line) {
    value.assign(line.head.substr(3));
    return line.nLength - 3 > kMaxValue;
}

// A line's place in the file, without its bytes, which are only valid until the next line is
// read.
LineHead Place(const LineHead& line) {
    LineHead place = line;
    place.head = {};
    return place;
}

} // namespace

// Writes the source's lines in order: unchanged lines as spans of the source, which are the
// same bytes as long as every line of the span ends in CR LF; other line ends become CR LF.
class CSifConverter::CSpanWriter {
public:
    CSpanWriter(CTextFile& source, CTextFile& output, std::uint64_t at)
        : m_source(source), m_output(output), m_nBegin(at), m_nEnd(at) {}

    // Where the bytes not yet written begin; the source keeps them in its window.
    std::uint64_t KeepFrom() const { return m_nBegin; }
    // Where the lines given so far end.
    std::uint64_t End() const { return m_nEnd; }

    void Line(const LineHead& line) {
        if (line.bCrLf) {
            m_nEnd = line.nEnd;
        } else {
            m_nEnd = line.nBegin + line.nLength;
            Flush();
            m_output.Write(kLineEnd);
            m_nBegin = m_nEnd = line.nEnd;
        }
        if (m_nEnd - m_nBegin >= kSpanBytes) {
            Flush();
        }
    }

    // Unchanged lines up to end, every one ending in CR LF.
    void Lines(std::uint64_t end) {
        m_nEnd = end;
        if (m_nEnd - m_nBegin >= kSpanBytes) {
            Flush();
        }
    }

    // Unchanged lines up to end, their line ends CR LF whether they had the CR or not. False,
    // writing nothing more, when the source no longer holds them in memory.
    bool LinesWithCrLf(std::uint64_t end) {
        Flush();
        if (!m_source.CopyWithCrLf(m_nBegin, end, m_output)) {
            return false;
        }
        m_nBegin = m_nEnd = end;
        return true;
    }

    // A line end written anew as CR LF: the unchanged bytes up to at, then CR LF; the bytes
    // from at to next (an LF, or nothing) are left out.
    void NewLineEnd(std::uint64_t at, std::uint64_t next) {
        m_nEnd = at;
        Flush();
        m_output.Write(kLineEnd);
        m_nBegin = m_nEnd = next;
    }

    // The line that ends at lineEnd, written anew as prefix and value.
    void Replace(std::uint64_t lineEnd, std::string_view prefix, std::string_view value) {
        Flush();
        m_output.Write(prefix);
        m_output.Write(value);
        m_output.Write(kLineEnd);
        m_nBegin = m_nEnd = lineEnd;
    }

    void Flush() {
        if (m_nEnd > m_nBegin) {
            m_source.CopyTo(m_nBegin, m_nEnd, m_output);
        }
        m_nBegin = m_nEnd;
    }

private:
    CTextFile& m_source;
    CTextFile& m_output;
    std::uint64_t m_nBegin; // the span not yet written
    std::uint64_t m_nEnd;
};

CSifConverter::CSifConverter(bool bKeepManufacturer) : m_bKeepManufacturer(bKeepManufacturer) {}

FileCounts CSifConverter::ConvertFile(CTextFile& source, CTextFile& output,
                                      const CConversionTable& table) {
    FileCounts counts;
    m_pSourcePath = &source.GetFilePath();
    m_shapeReader.Reset();
    ForgetConvertedRows(table);
    CSpanWriter writer(source, output, source.BytesRead());
    std::uint64_t nextProgress = kProgressEveryBytes;
    std::size_t nLine = 0;
    LineHead line;
    bool bHaveLine = source.NextLine(line, writer.KeepFrom());

    // In a catalog-code-first file the "MC=" line directly before a "PN=" line opens that
    // item, so an "MC=" line is held back until the line after it shows which it is. A held
    // line keeps only its place in the file; its bytes are read again when needed.
    m_bHeld = false;
    const auto carryHeldMc = [&] { // the held "MC=" line becomes the next line to read
        source.SeekTo(m_heldMc.nBegin);
        source.NextLine(line, writer.KeepFrom());
        m_bHeld = false;
    };

    // The preamble: everything before the first record is copied as it is.
    while (bHaveLine && KindOfSifLine(line.head) != Kind::PartNumber) {
        if (m_bHeld) {
            ++nLine;
            writer.Line(m_heldMc);
            m_bHeld = false;
        }
        if (m_bMcFirst && KindOfSifLine(line.head) == Kind::Manufacturer) {
            m_heldMc = Place(line);
            m_bHeld = true;
        } else {
            ++nLine;
            if (!m_bMcFirst) {
                m_shapeReader.Line(KindOfSifLine(line.head), line, nLine);
            }
            writer.Line(line);
        }
        bHaveLine = source.NextLine(line, writer.KeepFrom());
    }
    if (m_bHeld && bHaveLine) {
        carryHeldMc();
    } else if (m_bHeld) {
        ++nLine;
        writer.Line(m_heldMc);
        m_bHeld = false;
    }

    // Records: every "PN=" line opens one, and it runs to the next "PN=" line or the end. The
    // first pass finds a record's end and key, keeping its bytes in the source's window. A
    // lookup waits for memory twice, for the slots of the part number and then for the rows
    // they point to: the slots are fetched as the record is read, its rows a few records later,
    // and the record is looked up and written a few records after that.
    constexpr std::size_t kRowsAfter = 3; // records read before a record's rows are fetched
    static_assert(kRowsAfter < kWriteAfter);
    const auto recordAt = [&](std::size_t n) -> Record& { return m_records[n % m_records.size()]; };
    std::size_t nRead = 0;
    for (; bHaveLine; ++nRead) {
        Record& record = recordAt(nRead);
        bHaveLine = ReadRecord(source, writer, table, line, nLine, record);
        if (nRead >= kRowsAfter) {
            Record& fetched = recordAt(nRead - kRowsAfter);
            fetched.bTagged = table.PrefetchRows(fetched.key);
        }
        if (nRead >= kWriteAfter) {
            FinishRecord(source, writer, table, recordAt(nRead - kWriteAfter), counts);
        }
        // The next record's first line directly follows this record: its "PN=" line, or the
        // held "MC=" line that opens it. It is read again where writing moved the window on,
        // or where it is the held line.
        m_bHeld = false;
        if (bHaveLine && !(line.nBegin == record.end && source.Holds(line))) {
            source.SeekTo(record.end);
            source.NextLine(line, writer.KeepFrom());
        }
        if (m_onProgress && source.BytesRead() >= nextProgress) {
            m_onProgress(source.BytesRead(), source.Size());
            nextProgress = source.BytesRead() + kProgressEveryBytes;
        }
    }
    for (std::size_t n = nRead > kWriteAfter ? nRead - kWriteAfter : 0; n < nRead; ++n) {
        FinishRecord(source, writer, table, recordAt(n), counts);
    }
    writer.Flush();
    // The whole text was read (the reader may since have gone back to write a record).
    if (m_onProgress) {
        m_onProgress(source.Size(), source.Size());
    }
    return counts;
}

// The first pass over a record, whose "PN=" line is line: finds its end and its key. Returns
// whether a line follows it (the next record's "PN=" line, then in line).
bool CSifConverter::ReadRecord(CTextFile& source, const CSpanWriter& writer,
                               const CConversionTable& table, LineHead& line, std::size_t& nLine,
                               Record& record) {
    bool bHasManufacturer = false;
    const auto takeManufacturer = [&](const LineHead& mcLine) {
        m_bLongManufacturer = KeepValue(m_strManufacturer, mcLine);
        bHasManufacturer = true;
    };
    record.begin = line.nBegin;
    record.bAllCrLf = true;
    record.rewritable.clear();
    const auto rewritable = [&](std::uint64_t nBegin, std::uint64_t nEnd, Kind kind) {
        record.rewritable.push_back({nBegin, nEnd, kind});
    };
    if (KindOfSifLine(line.head) == Kind::Manufacturer) { // a carried "MC=" line opens the item
        ++nLine;
        takeManufacturer(line);
        rewritable(line.nBegin, line.nEnd, Kind::Manufacturer);
        record.bAllCrLf = line.bCrLf;
        source.NextLine(line, writer.KeepFrom()); // the "PN=" line that followed it
    }
    record.nLine = ++nLine;
    if (!m_bMcFirst) {
        m_shapeReader.Line(Kind::PartNumber, line, nLine);
    }
    rewritable(line.nBegin, line.nEnd, Kind::PartNumber);
    record.end = line.nEnd;
    // Hashed where the value lies in the source's window: the copy's last bytes may still be on
    // their way to memory, and a read of them would wait for them.
    const std::uint32_t nTag = CConversionTable::TagOf(line.head.substr(3));
    record.bLongPn = KeepValue(record.strPartNumber, line);
    record.key = {record.strPartNumber, nTag};
    record.bTagged = true; // until the rows are fetched
    table.Prefetch(record.key);
    record.bAllCrLf = record.bAllCrLf && line.bCrLf;
    const auto keepHeldMc = [&] { // the held "MC=" line belongs to this item after all
        ++nLine;
        m_bLongManufacturer = m_bHeldLong;
        m_strManufacturer = m_strHeldValue;
        bHasManufacturer = true;
        record.bAllCrLf = record.bAllCrLf && m_heldMc.bCrLf;
        rewritable(m_heldMc.nBegin, m_heldMc.nEnd, Kind::Manufacturer);
        record.end = m_heldMc.nEnd;
        m_bHeld = false;
    };
    // Lines of none of the kinds above, passed over in bulk.
    PassedLines passed;
    const auto takePassed = [&] {
        if (passed.nLines == 0) {
            return;
        }
        if (m_bHeld) {
            keepHeldMc();
        }
        nLine += passed.nLines;
        if (!m_bMcFirst) {
            m_shapeReader.OtherLines();
        }
        record.bAllCrLf = record.bAllCrLf && passed.bAllCrLf;
        record.end = passed.nEnd;
        passed = {};
    };
    bool bHaveLine = false;
    while ((bHaveLine = source.NextMarkedLine(line, writer.KeepFrom(), kMarks, passed))) {
        takePassed();
        const Kind kind = KindOfSifLine(line.head);
        if (kind == Kind::PartNumber) {
            break;
        }
        if (m_bHeld) {
            keepHeldMc();
        }
        // In a catalog-code-first file an "MC=" line may open the next item: it waits until
        // the line after it tells.
        if (m_bMcFirst && kind == Kind::Manufacturer) {
            m_heldMc = Place(line);
            m_bHeld = true;
            m_bHeldLong = KeepValue(m_strHeldValue, line);
            continue;
        }
        ++nLine;
        if (!m_bMcFirst) {
            m_shapeReader.Line(kind, line, nLine);
        }
        if (kind == Kind::Manufacturer) {
            takeManufacturer(line);
        }
        if (kind == Kind::Manufacturer || kind == Kind::Description) {
            rewritable(line.nBegin, line.nEnd, kind);
        }
        record.bAllCrLf = record.bAllCrLf && line.bCrLf;
        record.end = line.nEnd;
    }
    takePassed();
    if (m_bHeld && !bHaveLine) { // the file's last line belongs to its last item
        keepHeldMc();
    }
    // The code it is looked up with, kept: the next record's "MC=" line replaces the run's.
    const bool bUseManufacturer = bHasManufacturer || m_bKeepManufacturer;
    record.strManufacturer.assign(bUseManufacturer ? std::string_view(m_strManufacturer)
                                                   : std::string_view());
    record.bLongMc = bUseManufacturer && m_bLongManufacturer;
    return bHaveLine;
}

// Looks a record up, writes it and reports it.
void CSifConverter::FinishRecord(CTextFile& source, CSpanWriter& writer,
                                 const CConversionTable& table, const Record& record,
                                 FileCounts& counts) {
    const std::optional<TableMatch> match = !record.bTagged || record.bLongPn || record.bLongMc
                                                ? std::nullopt
                                                : table.Find(record.key, record.strManufacturer);
    ++counts.nRecords;
    if (match) {
        ++counts.nConverted;
        m_bConverted = true;
        MarkConverted(match->nRow);
    }
    WriteRecord(source, writer, record, match);
    if (m_onRecord) {
        Report(record, match);
    }
}

// Writes a record, its "PN=", "MC=" and "PD=" lines rewritten on a match. The first pass
// found them, so the lines between them are written without being looked at again.
void CSifConverter::WriteRecord(CTextFile& source, CSpanWriter& writer, const Record& record,
                                const std::optional<TableMatch>& match) {
    if (match) {
        for (const Record::Rewritable& line : record.rewritable) {
            WriteUnchanged(source, writer, record, line.nBegin);
            switch (line.kind) {
            case Kind::PartNumber:
                writer.Replace(line.nEnd, kPartNumber, match->NewPn);
                break;
            case Kind::Manufacturer:
                writer.Replace(line.nEnd, kManufacturer, match->NewMc);
                break;
            case Kind::Description:
                writer.Replace(line.nEnd, kDescription, match->NewPd);
                break;
            case Kind::OtherPart:
            case Kind::Other: // never kept as rewritable
                break;
            }
        }
    }
    WriteUnchanged(source, writer, record, record.end);
}

// Writes the record's lines from where the writer is up to end, as they are but for their line
// ends, which become CR LF.
void CSifConverter::WriteUnchanged(CTextFile& source, CSpanWriter& writer, const Record& record,
                                   std::uint64_t end) {
    if (end <= writer.End()) { // none: a rewritten line may have been the file's last
        return;
    }
    if (record.bAllCrLf) {
        writer.Lines(end);
        return;
    }
    if (writer.LinesWithCrLf(end)) {        // the lines are still in memory
        if (source.EndsUnterminated(end)) { // the file's last line, without a line end
            writer.NewLineEnd(end, end);
        }
        return;
    }
    // The others are read again, line by line, from where the writer is.
    source.SeekTo(writer.KeepFrom());
    LineHead line;
    while (source.BytesRead() < end && source.NextLine(line, writer.KeepFrom())) {
        writer.Line(line);
    }
}

void CSifConverter::ForgetConvertedRows(const CConversionTable& table) {
    for (const std::size_t word : m_markedWords) {
        m_convertedRows[word] = 0;
    }
    m_markedWords.clear();
    const std::size_t nWords = (table.RowPlaces() + 63) / 64;
    if (m_convertedRows.size() < nWords) {
        m_convertedRows.resize(nWords);
    }
}

void CSifConverter::MarkConverted(std::size_t nRow) {
    std::uint64_t& word = m_convertedRows[nRow / 64];
    if (word == 0) {
        m_markedWords.push_back(nRow / 64);
    }
    word |= std::uint64_t{1} << (nRow % 64);
}

bool CSifConverter::PartConverted(std::string_view partNumber,
                                  const CConversionTable& table) const {
    for (const std::size_t nRow : table.RowsOf(partNumber)) {
        if (nRow / 64 < m_convertedRows.size() &&
            (m_convertedRows[nRow / 64] >> (nRow % 64) & 1) != 0) {
            return true;
        }
    }
    return false;
}

void CSifConverter::Report(const Record& record, const std::optional<TableMatch>& match) {
    m_record.strSource = *m_pSourcePath;
    m_record.nLine = record.nLine;
    m_record.strOldPn = record.strPartNumber;
    if (record.bLongPn) {
        m_record.strOldPn += kCutMark;
    }
    m_record.strOldMc = record.strManufacturer;
    if (record.bLongMc) {
        m_record.strOldMc += kCutMark;
    }
    m_record.strNewPn = match ? match->NewPn : std::string_view();
    m_record.strNewMc = match ? match->NewMc : std::string_view();
    m_record.bConverted = match.has_value();
    m_onRecord(m_record);
}

} // namespace orvane
