#pragma once

#include "convert/file_error.h"
#include "convert/line_marks.h"
#include "convert/platform_file.h"
#include "line_feeds.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace orvane {

class CReadAhead;
class CWriteBehind;
struct ChunkShape;

// One line as NextLine finds it: where it lies in the file, how it ends, and its first bytes.
struct LineHead {
    // Enough to classify a line and to hold any value that can match a table row: a three-byte
    // prefix and 254 bytes of value.
    static constexpr std::size_t kBytes = 257;

    std::uint64_t nBegin = 0;  // offset of the line's first byte
    std::uint64_t nLength = 0; // bytes of the line without its line end
    std::uint64_t nEnd = 0;    // offset just after the line end
    bool bCrLf = false;        // ends in CR LF (else in LF, or at the end of the file)
    std::string_view head;     // the first min(nLength, kBytes) bytes
};

// The lines that NextMarkedLine passed over, added up.
struct PassedLines {
    std::size_t nLines = 0;
    std::uint64_t nEnd = 0; // just after the last of them
    bool bAllCrLf = true;   // every one ended in CR LF

    void Add(const LineHead& line) {
        ++nLines;
        nEnd = line.nEnd;
        bAllCrLf = bAllCrLf && line.bCrLf;
    }
};

// A text file in text mode, opened for exclusive use.
//
// Reading: a line ends at LF, a CR directly before the LF belongs to the line end, and a
// Ctrl-Z (0x1A) ends the file. Writing: every "\n" written becomes CR LF.
// While the file is open, every other attempt to open it fails, also from this process
// (see CPlatformFile).
//
// A reader holds one window of the file in memory, of fixed size, and never more: a line
// longer than the window is read through it piece by piece, and the caller gets the line's
// place in the file and its first bytes. Bytes that left the window are read again from the
// file when they are asked for (CopyTo), so a reader works in bounded memory on any input.
class CTextFile {
public:
    enum class Mode { Read, Write };

    // The bytes before the next line that a reader keeps in memory, however long the file, when
    // the caller asks it to keep them (keepFrom): more may have to be read again.
    static constexpr std::size_t kKeepBytes = 128 << 10;

    CTextFile();  // in text_file.cpp, where the reading and writing threads are known
    ~CTextFile(); // closes without writing out buffered text: call Close() to keep it
    CTextFile(const CTextFile&) = delete;
    CTextFile& operator=(const CTextFile&) = delete;

    // Opens an existing file for reading, or creates (or empties) a file for writing.
    // Returns false when the file cannot be opened or is held open; LastError() says why.
    bool Open(const std::string& path, Mode mode);
    // Takes over a file that is open already, for instance a newly created temporary file.
    void Attach(CPlatformFile file, Mode mode);
    // Makes this a writer that takes text and keeps none of it: a dry run converts into one.
    void OpenDiscard();
    bool IsOpen() const { return m_file.IsOpen(); }
    const CPlatformFile& File() const { return m_file; }
    const std::string& GetFilePath() const { return m_strPath; }
    const std::string& LastError() const { return m_strLastError; }
    // The file's identity, size and times when it was opened for reading.
    const FileVersion& OpenedVersion() const { return m_file.OpenedVersion(); }

    // Reads the next line. Bytes from keepFrom (an offset) on stay in memory while there is
    // room, so that CopyTo finds them there; the line's head stays readable until the next
    // call. Returns false at the end of the file. Throws CFileException on a read error and on
    // a line longer than any text file has (endless input).
    bool NextLine(LineHead& line, std::uint64_t keepFrom) {
        // Most lines lie whole in the window; ReadLine reads on for the others.
        if (m_nNext >= m_nWindow && m_nNext < WindowEnd()) {
            const auto at = static_cast<std::size_t>(m_nNext - m_nWindow);
            if (const std::size_t lf = FindLineFeed(at); lf != kNoLineFeed) {
                FinishLine(line, m_nWindow + lf, true, m_window + at);
                return true;
            }
        }
        return ReadLine(line, keepFrom);
    }
    bool NextLine(LineHead& line) { return NextLine(line, m_nNext); }
    // Whether line, the last one NextLine gave, still stands as it was given: its bytes are where
    // its head points, and the next line to read is the one after it. Else it is read again.
    bool Holds(const LineHead& line) const {
        return m_nNext == line.nEnd && line.nBegin >= m_nWindow && line.nEnd <= WindowEnd() &&
               line.head.data() == m_window + (line.nBegin - m_nWindow);
    }
    // Reads on to the next line that begins with one of marks, as NextLine reads lines, and
    // adds the lines before it to passed. Returns false at the end of the file; passed then holds
    // the lines after the last line that was returned. Lines that lie in memory are passed over
    // 64 bytes at a time, without looking at each.
    bool NextMarkedLine(LineHead& line, std::uint64_t keepFrom, const LineMarks& marks,
                        PassedLines& passed) {
        // Inline, where the marks are known: a record's marked lines often follow one another
        // ("PN=", "PD=", "MC="), and such a line then costs no call. (The marks are compared
        // with two loads and compares, where == would compare the ten bytes one by one.)
        if (std::memcmp(&marks, &m_marks, sizeof marks) != 0) {
            UseMarks(marks);
        }
        for (;;) {
            if (!NothingToPass()) {
                PassUnmarkedLines(passed);
            }
            // A marked line, or one that runs past the bytes in memory.
            if (!NextLine(line, keepFrom)) {
                return false;
            }
            if (BeginsMarked(line.head, marks)) {
                return true;
            }
            passed.Add(line);
        }
    }
    // Writes the file's bytes [begin, end) to output as they are, from memory where they still
    // are, else read again. The next line read is the one it would have been.
    void CopyTo(std::uint64_t begin, std::uint64_t end, CTextFile& output) {
        if (begin >= m_nWindow && end <= WindowEnd()) { // the usual case, once per line or span
            output.Write({m_window + (begin - m_nWindow), static_cast<std::size_t>(end - begin)});
            return;
        }
        CopyPieces(begin, end, output);
    }
    // Writes the file's bytes [begin, end) to output with a CR put before every LF that has
    // none. False, writing nothing, when they are no longer all in memory.
    bool CopyWithCrLf(std::uint64_t begin, std::uint64_t end, CTextFile& output);
    // Whether the text ends at offset with a line that has no line end; the byte before offset
    // must be in memory.
    bool EndsUnterminated(std::uint64_t offset) const {
        return m_bEndKnown && offset == m_nEndAt && offset > m_nWindow &&
               m_window[static_cast<std::size_t>(offset - 1 - m_nWindow)] != '\n';
    }
    // Makes the line that starts at offset the next one to be read.
    void SeekTo(std::uint64_t offset);

    // Reads the next whole line without its line end. Returns false at the end of the file.
    // Throws CFileException on a read error.
    bool ReadString(std::string& line);
    // Number of lines read since the file was opened or rewound.
    std::size_t LineNumber() const { return m_nLine; }
    // Offset of the next line to be read, and the file's size when it was opened.
    std::uint64_t BytesRead() const { return m_nNext; }
    std::uint64_t Size() const { return m_file.Size(); }
    // After reading to the end: whether the file is no longer what it was when it was opened
    // (another program wrote to it meanwhile), so that what was read may be part old, part
    // new. Throws CFileException when the system cannot say.
    bool ChangedSinceOpened() const;

    // Writes bytes as they are. Throws CFileException on a write error.
    void Write(std::string_view bytes) {
        // Most writes are a line or two that fit in the buffer: inline, they cost a copy.
        if (bytes.size() < kOutputBytes - m_nOut) {
            std::memcpy(m_out.get() + m_nOut, bytes.data(), bytes.size());
            m_nOut += bytes.size();
            return;
        }
        WriteBeyondBuffer(bytes);
    }
    // Writes text, "\n" becoming CR LF.
    void WriteString(std::string_view text);
    // Writes one line followed by CR LF.
    void WriteLine(std::string_view line);

    // Moves back to the first byte. Throws CFileException on failure.
    void SeekToBegin();

    // Writes out what is buffered and on through to the disk. Throws CFileException on failure.
    void Sync();

    // Writes out what is buffered and closes. Throws CFileException when the buffered text
    // cannot be written; the file is closed either way.
    void Close();

private:
    std::uint64_t WindowEnd() const { return m_nWindow + m_nFilled; }

    // The window is searched for LFs in blocks of 64 bytes, which hold a few lines each: the
    // block where the last LF was found is kept with the bits of its LFs.
    static constexpr std::size_t kFeedBlock = 64;
    // The bytes after the window that a search or copy of its last block may read: a search
    // reads the whole block, a copy 64 bytes from any byte of it.
    static constexpr std::size_t kWindowSlack = 2 * kFeedBlock;
    static constexpr std::size_t kNoLineFeed = static_cast<std::size_t>(-1);
    // The place in the window of the first LF at or after at; kNoLineFeed when the bytes read so
    // far hold none.
    std::size_t FindLineFeed(std::size_t at) {
        std::size_t block = at & ~(kFeedBlock - 1);
        if (block != m_nFeedBlock) {
            KeepFeedsOf(block);
        }
        std::uint64_t feeds = m_feeds & (~std::uint64_t{0} << (at - block));
        while (feeds == 0) {
            block += kFeedBlock;
            if (block >= m_nFilled) {
                return kNoLineFeed;
            }
            KeepFeedsOf(block);
            feeds = m_feeds;
        }
        return block + static_cast<std::size_t>(std::countr_zero(feeds));
    }
    // Finds the LFs of the block at block (a multiple of kFeedBlock) among the bytes read: those
    // that passing over lines found, if it looked at the block, else anew.
    void KeepFeedsOf(std::size_t block) {
        m_nFeedBlock = block;
        if (const ScannedBlock& scanned = m_scanned[(block / kFeedBlock) % m_scanned.size()];
            scanned.nBlock == block) {
            m_feeds = scanned.lineFeeds;
            return;
        }
        m_feeds = LineFeedsIn64(m_window + block);
        if (const std::size_t filled = m_nFilled - block; filled < kFeedBlock) {
            m_feeds &= (std::uint64_t{1} << filled) - 1;
        }
    }
    // The window's bytes changed or moved: the kept block no longer tells.
    void ForgetFeeds() {
        m_nFeedBlock = kNoLineFeed;
        for (ScannedBlock& scanned : m_scanned) {
            scanned.nBlock = kNoLineFeed;
        }
    }
    bool AtEnd() const { return m_bEndKnown && WindowEnd() >= m_nEndAt; }
    bool ReadLine(LineHead& line, std::uint64_t keepFrom);
    // Fills in the line that starts at the next offset and ends at lineEnd (an LF, or the end
    // of the text), whose first bytes are at head.
    void FinishLine(LineHead& line, std::uint64_t lineEnd, bool bLineEnd, const char* head) {
        const bool bCrLf = bLineEnd && lineEnd > m_nNext &&
                           m_window[static_cast<std::size_t>(lineEnd - 1 - m_nWindow)] == '\r';
        line.nBegin = m_nNext;
        line.nLength = lineEnd - m_nNext - (bCrLf ? 1 : 0);
        line.nEnd = lineEnd + (bLineEnd ? 1 : 0);
        line.bCrLf = bCrLf;
        line.head = {head, static_cast<std::size_t>(
                               std::min<std::uint64_t>(line.nLength, LineHead::kBytes))};
        m_nNext = line.nEnd;
        ++m_nLine;
    }
    bool Extend(std::uint64_t keepFrom);
    static const ChunkShape& ChunkBuffers();
    std::size_t TakeChunk(std::size_t drop);
    std::size_t ReadAfterWindow(std::size_t drop);
    void AllocateWindow();
    // Makes marks the ones that passing over lines stops at: the blocks kept for others are
    // looked at anew.
    void UseMarks(const LineMarks& marks);
    // Whether passing over lines would pass none: the next line does not lie in the window, or
    // it begins with the two bytes of a marked line.
    bool NothingToPass() const {
        if (m_nNext < m_nWindow || m_nNext >= WindowEnd()) {
            return true;
        }
        const auto at = static_cast<std::size_t>(m_nNext - m_nWindow);
        return BeginsMarked({m_window + at, std::min<std::size_t>(2, m_nFilled - at)}, m_marks);
    }
    // Passes over lines where NothingToPass() is false.
    void PassUnmarkedLines(PassedLines& passed);
    // A block of the window as PassUnmarkedLines looks at it, for m_marks: bit k stands for
    // byte k.
    struct ScannedBlock {
        std::size_t nBlock = kNoLineFeed;
        std::uint64_t lineFeeds = 0;
        std::uint64_t bareLineFeeds = 0; // LFs without a CR before them
        std::uint64_t markedStarts = 0;  // first bytes of lines that may be marked
    };
    // The block at block (a multiple of kFeedBlock), among the bytes read. Kept while the
    // window stays, so that each block is looked at once per pass.
    const ScannedBlock& Scan(std::size_t block) {
        const ScannedBlock& scanned = m_scanned[(block / kFeedBlock) % m_scanned.size()];
        return scanned.nBlock == block ? scanned : ScanAnew(block);
    }
    const ScannedBlock& ScanAnew(std::size_t block);
    void Restart(std::uint64_t offset);
    std::string_view Piece(std::uint64_t begin, std::uint64_t end);
    void CopyPieces(std::uint64_t begin, std::uint64_t end, CTextFile& output);
    void WriteBeyondBuffer(std::string_view bytes);

    static constexpr std::size_t kOutputBytes = 1 << 20;
    // What CopyWithCrLf needs free in the output buffer before a block: 64 bytes may become
    // 128, and its last move may write 64 bytes past them.
    static constexpr std::size_t kBlockCopyRoom = 3 * kFeedBlock;
    // Passes on a full buffer: a file longer than one buffer is written behind (CWriteBehind).
    void PassOn();
    // Writes out everything passed on or buffered.
    void Flush();
    void Abandon() noexcept;

    CPlatformFile m_file;
    Mode m_mode = Mode::Read;
    std::string m_strPath;
    std::string m_strLastError;

    // Reading: the bytes [m_nWindow, m_nWindow + m_nFilled) of the file lie at m_window, in
    // m_buffer. A file that fits in one window is read into it whole; a longer one is read
    // ahead in chunks, each read into a buffer of its own, which becomes the window in turn
    // with the bytes kept from the window before copied in front of it.
    std::unique_ptr<char[]> m_buffer;
    char* m_window = nullptr;
    std::size_t m_nWindowBytes = 0; // from m_buffer on; kWindowSlack bytes more follow
    std::size_t m_nKeepBytes = 0;   // the most bytes kept from before the bytes read next
    bool m_bChunked = false;        // read ahead, in buffers of ChunkBuffers()
    std::uint64_t m_nWindow = 0;
    std::size_t m_nFilled = 0;
    std::unique_ptr<CReadAhead> m_readAhead; // in a file longer than the window
    std::uint64_t m_nNext = 0;               // offset of the next line
    bool m_bEndKnown = false; // m_nEndAt is where the text ends (end of file or Ctrl-Z)
    std::uint64_t m_nEndAt = 0;
    std::size_t m_nFeedBlock = kNoLineFeed; // the block FindLineFeed last searched, if any
    std::uint64_t m_feeds = 0;              // the LFs in it
    // The blocks looked at last, each in the place its number chooses: a record's lines are
    // passed over when it is read and, in a file whose lines end in LF alone, copied with CRs
    // a few records later, and its blocks are looked at once.
    std::array<ScannedBlock, 64> m_scanned{};
    LineMarks m_marks{};                         // the marks of the blocks in m_scanned
    std::array<char, LineHead::kBytes> m_head{}; // a long line's head, once it left the window
    bool m_bDiscard = false;                     // a writer that keeps nothing (OpenDiscard)
    std::size_t m_nLine = 0;

    // Writing: m_out holds m_nOut bytes not yet written.
    std::unique_ptr<char[]> m_out;
    std::size_t m_nOut = 0;
    std::unique_ptr<CWriteBehind> m_writeBehind; // from the first full buffer on
    bool m_bCtrlZ = false;                       // a Ctrl-Z ended the text
};

} // namespace orvane
