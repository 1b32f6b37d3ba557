#include "convert/text_file.h"

#include "convert/messages.h"
#include "convert/read_ahead.h"
#include "convert/write_behind.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <utility>

namespace orvane {

namespace {

// A reader's memory: one window of a file that fits in it, filled in blocks. A longer file is
// read ahead in blocks, with up to kKeepBytes kept from before each. Whatever the input, a
// reader holds no more than these.
constexpr std::size_t kWindowBytes = 1 << 20;
// A small file gets a window of its size, but no smaller than this.
constexpr std::size_t kLeastWindowBytes = 128 << 10;
constexpr std::size_t kReadBlock = 256 << 10;
// The least a read adds to the window; a caller's bytes are given up before reads get smaller.
constexpr std::size_t kMinRead = 64 << 10;
// No text file of this program has lines this long: such input is endless or not text, and
// reading it to its end would only fill the disk with its copy.
constexpr std::uint64_t kMaxLineBytes = std::uint64_t{1} << 30;
constexpr char kCtrlZ = '\x1A';

// Copies n bytes, n at most 64, in fixed moves of 32 bytes, which the compiler makes a few
// instructions: a line copied so costs no call. Up to 64 bytes are read and written, whatever n.
char* CopyShort(char* out, const char* from, std::size_t n) {
    std::memcpy(out, from, 32);
    if (n > 32) {
        std::memcpy(out + 32, from + 32, 32);
    }
    return out + n;
}

} // namespace

CTextFile::CTextFile() = default;

CTextFile::~CTextFile() {
    Abandon();
}

bool CTextFile::Open(const std::string& path, Mode mode) {
    Abandon();
    m_strPath = path;
    m_strLastError.clear();
    CPlatformFile file;
    if (!file.Open(path, mode == Mode::Read ? CPlatformFile::Access::Read
                                            : CPlatformFile::Access::Write)) {
        m_strLastError = file.LastError();
        return false;
    }
    Attach(std::move(file), mode);
    return true;
}

void CTextFile::Attach(CPlatformFile file, Mode mode) {
    Abandon();
    m_file = std::move(file);
    m_strPath = m_file.Path();
    m_mode = mode;
    m_bDiscard = false;
    m_strLastError.clear();
    m_buffer.reset(); // taken again in the shape that this file needs
    m_window = nullptr;
    m_nWindow = 0;
    m_nFilled = 0;
    ForgetFeeds();
    m_nNext = 0;
    m_bEndKnown = false;
    m_nEndAt = 0;
    m_nLine = 0;
    if (mode == Mode::Write && !m_out) {
        m_out = std::make_unique_for_overwrite<char[]>(kOutputBytes);
    }
    m_nOut = 0;
    m_bCtrlZ = false;
}

// A long file is read ahead in chunks of kReadBlock, each with room for the bytes kept from
// the window before it (kKeepBytes) and for the reads past the window's end (kWindowSlack).
const ChunkShape& CTextFile::ChunkBuffers() {
    static constexpr ChunkShape kShape{kKeepBytes, kReadBlock, kWindowSlack};
    return kShape;
}

// Reads on from the window's end, dropping the bytes before drop (an offset in the window) as
// needed. Returns how many bytes the window gained, 0 at the end of the file. A file longer than
// one window is read ahead, on a thread of its own, from the first read on and again after a
// jump forward; bytes read again after they left the window are read here.
std::size_t CTextFile::ReadAfterWindow(std::size_t drop) {
    const std::uint64_t at = WindowEnd();
    if (m_bChunked && (!m_readAhead || m_readAhead->Next() < at)) {
        m_readAhead.reset();
        m_readAhead = std::make_unique<CReadAhead>(m_file, at, ChunkBuffers());
    }
    if (m_readAhead && m_readAhead->Next() == at) {
        return TakeChunk(drop);
    }
    // A look back, or a file that fits in one window. Room for a whole block behind the
    // window: the bytes kept move to the buffer's front when there is none, and the fewer
    // times they move, the fewer are copied.
    const auto room = [this] {
        return m_nWindowBytes - static_cast<std::size_t>(m_window - m_buffer.get()) - m_nFilled;
    };
    if (drop > 0 && room() < kReadBlock) {
        std::memmove(m_buffer.get(), m_window + drop, m_nFilled - drop);
        m_window = m_buffer.get();
        m_nFilled -= drop;
        m_nWindow += drop;
    }
    std::uint64_t want = std::min(room(), kReadBlock);
    if (m_bEndKnown) {
        want = std::min(want, m_nEndAt - at);
    }
    // A look back reads up to where reading ahead has come and no further, so that the chunks
    // read ahead follow on from there.
    if (m_readAhead) {
        want = std::min(want, m_readAhead->Next() - at);
    }
    return m_file.ReadAt(at, m_window + m_nFilled, static_cast<std::size_t>(want));
}

// The next chunk read ahead becomes the window, the bytes kept from the window before (from
// drop on) copied in front of it; the window's buffer goes back to be read into again.
std::size_t CTextFile::TakeChunk(std::size_t drop) {
    // The caller keeps no more than there is room for; should it ask for more, the bytes
    // before are read again when they are asked for.
    drop = std::max(drop, m_nFilled - std::min(m_nFilled, kKeepBytes));
    const std::size_t kept = m_nFilled - drop;
    std::unique_ptr<char[]> chunk;
    const std::size_t n = m_readAhead->Take(chunk);
    if (n == 0) {
        return 0;
    }
    char* const window = chunk.get() + kKeepBytes - kept;
    std::memcpy(window, m_window + drop, kept);
    m_readAhead->GiveBack(std::exchange(m_buffer, std::move(chunk)));
    m_window = window;
    m_nWindow += drop;
    m_nFilled = kept;
    return n;
}

// Reads the next block after the window's end, first dropping the bytes before keepFrom when
// there is no room for it. False when the text has ended.
bool CTextFile::Extend(std::uint64_t keepFrom) {
    if (AtEnd()) {
        return false;
    }
    ForgetFeeds();
    if (!m_buffer) {
        AllocateWindow();
    }
    std::size_t n = ReadAfterWindow(static_cast<std::size_t>(keepFrom - m_nWindow));
    if (n == 0) {
        m_bEndKnown = true;
        m_nEndAt = WindowEnd();
        return false;
    }
    char* fresh = m_window + m_nFilled;
    // Ctrl-Z ends a text file: whatever follows it is not part of the file.
    if (const void* z = std::memchr(fresh, kCtrlZ, n)) {
        n = static_cast<std::size_t>(static_cast<const char*>(z) - fresh);
        m_bEndKnown = true;
        m_bCtrlZ = true;
        m_nEndAt = WindowEnd() + n;
    }
    m_nFilled += n;
    // The size the file had when it was opened is where its text ends: a small file is read
    // in one call, not two. Should it have grown meanwhile, ChangedSinceOpened says so.
    if (!m_bEndKnown && WindowEnd() == m_file.Size()) {
        m_bEndKnown = true;
        m_nEndAt = WindowEnd();
    }
    return n > 0;
}

// The window is taken when the first bytes are read, so that a file opened only to be looked
// at (the table, while it is unchanged) takes none, and a small file only a small one. It is
// not filled in advance: a file touches only the part of it that it uses.
void CTextFile::AllocateWindow() {
    const std::uint64_t size = m_file.Size();
    m_bChunked = size > kWindowBytes;
    if (m_bChunked) {
        m_nWindowBytes = kKeepBytes + kReadBlock;
        m_nKeepBytes = kKeepBytes;
        m_buffer = ChunkBuffers().NewBuffer();
    } else {
        m_nWindowBytes = static_cast<std::size_t>(
            std::clamp<std::uint64_t>(std::bit_ceil(size + 1), kLeastWindowBytes, kWindowBytes));
        m_nKeepBytes = m_nWindowBytes - kMinRead;
        m_buffer = std::make_unique_for_overwrite<char[]>(m_nWindowBytes + kWindowSlack);
    }
    m_window = m_buffer.get();
}

void CTextFile::Restart(std::uint64_t offset) {
    m_window = m_buffer.get();
    m_nWindow = offset;
    m_nFilled = 0;
    ForgetFeeds();
}

// The line that NextLine did not find whole in the window: more of the file is read.
bool CTextFile::ReadLine(LineHead& line, std::uint64_t keepFrom) {
    if (!m_buffer) {
        AllocateWindow();
    }
    if (m_nNext < m_nWindow || m_nNext > WindowEnd()) {
        Restart(m_nNext);
    }
    keepFrom = std::clamp(keepFrom, m_nWindow, m_nNext);
    std::uint64_t searchFrom = m_nNext;
    bool bHeadSaved = false;
    bool bLineEnd = false;
    std::uint64_t lineEnd = 0; // where the LF is, or where the text ends
    for (;;) {
        const char* base = m_window;
        const auto from = static_cast<std::size_t>(searchFrom - m_nWindow);
        if (const void* lf = std::memchr(base + from, '\n', m_nFilled - from)) {
            bLineEnd = true;
            lineEnd = m_nWindow + static_cast<std::uint64_t>(static_cast<const char*>(lf) - base);
            break;
        }
        searchFrom = WindowEnd();
        if (searchFrom - m_nNext > kMaxLineBytes) {
            throw CFileException(m_strPath, messages::kEndlessLine);
        }
        // Room for the next block: keep the caller's bytes if they fit, else at least the
        // line's start; a line longer than the window is read through it, its head saved.
        const auto fits = [&](std::uint64_t keep) { return WindowEnd() - keep <= m_nKeepBytes; };
        if (!fits(keepFrom)) {
            keepFrom = std::max(keepFrom, m_nNext);
        }
        if (!fits(keepFrom)) {
            if (!bHeadSaved) {
                std::memcpy(m_head.data(), base + (m_nNext - m_nWindow), m_head.size());
                bHeadSaved = true;
            }
            keepFrom = searchFrom - 1; // the byte before the next block may be the CR of a CR LF
        }
        if (!Extend(keepFrom)) {
            if (m_nNext == WindowEnd()) {
                return false;
            }
            lineEnd = WindowEnd(); // the last line has no line end
            break;
        }
    }
    FinishLine(line, lineEnd, bLineEnd,
               bHeadSaved ? m_head.data() : m_window + (m_nNext - m_nWindow));
    return true;
}

void CTextFile::UseMarks(const LineMarks& marks) {
    ForgetFeeds();
    m_marks = marks;
}

// Passes over the lines that begin at the next line and end in the window, up to the first
// one that may be marked. A line begins after an LF; its first two bytes tell (BlockBytes).
void CTextFile::PassUnmarkedLines(PassedLines& passed) {
    const auto at = static_cast<std::size_t>(m_nNext - m_nWindow);
    std::size_t nLines = 0;
    bool bAllCrLf = true;
    std::size_t end = at; // just after the last LF passed
    // Only the bytes from the next line on count.
    std::uint64_t ours = ~std::uint64_t{0} << (at % kFeedBlock);
    for (std::size_t block = at - at % kFeedBlock; block < m_nFilled; block += kFeedBlock) {
        const ScannedBlock& scanned = Scan(block);
        const std::uint64_t starts = scanned.markedStarts & ours;
        // The lines up to the first marked one: the LFs before its first byte.
        const std::uint64_t before = starts != 0 ? (starts & (0 - starts)) - 1 : ~std::uint64_t{0};
        if (const std::uint64_t lineFeeds = scanned.lineFeeds & ours & before; lineFeeds != 0) {
            nLines += static_cast<std::size_t>(CountBits(lineFeeds));
            bAllCrLf = bAllCrLf && (lineFeeds & scanned.bareLineFeeds) == 0;
            end = block + kFeedBlock - static_cast<std::size_t>(std::countl_zero(lineFeeds));
        }
        if (starts != 0) {
            break;
        }
        ours = ~std::uint64_t{0};
    }
    if (nLines == 0) {
        return;
    }
    m_nNext = m_nWindow + end;
    m_nLine += nLines;
    passed.nLines += nLines;
    passed.nEnd = m_nNext;
    passed.bAllCrLf = passed.bAllCrLf && bAllCrLf;
}

// The block at block as Scan finds it, looked at now with the blocks after it that were read:
// passing over lines, Scan asks for them next.
const CTextFile::ScannedBlock& CTextFile::ScanAnew(std::size_t block) {
    constexpr std::size_t kAhead = 8;
    const std::size_t nBlocks = std::min(kAhead, (m_nFilled - block + kFeedBlock - 1) / kFeedBlock);
    std::array<BlockBytes, kAhead> found;
    ScanBlocks(m_window + block, nBlocks, m_marks, found.data());
    if (const std::size_t filled = m_nFilled - block; filled < nBlocks * kFeedBlock) {
        BlockBytes& last = found[nBlocks - 1];
        const std::uint64_t read = (std::uint64_t{1} << (filled % kFeedBlock)) - 1;
        last.lineFeeds &= read;
        last.returns &= read;
        last.marked &= read;
    }
    // Bit 0 of a block follows the last byte of the block before.
    const char before = block > 0 ? m_window[block - 1] : '\0';
    std::uint64_t lineFeedBefore = before == '\n' ? 1 : 0;
    std::uint64_t returnBefore = before == '\r' ? 1 : 0;
    for (std::size_t n = 0; n < nBlocks; ++n) {
        const BlockBytes& bytes = found[n];
        const std::size_t at = block + n * kFeedBlock;
        m_scanned[(at / kFeedBlock) % m_scanned.size()] = {
            at, bytes.lineFeeds, bytes.lineFeeds & ~((bytes.returns << 1) | returnBefore),
            ((bytes.lineFeeds << 1) | lineFeedBefore) & bytes.marked};
        lineFeedBefore = bytes.lineFeeds >> 63;
        returnBefore = bytes.returns >> 63;
    }
    return m_scanned[(block / kFeedBlock) % m_scanned.size()];
}

// Copies the lines a block at a time, each piece between two LFs without CR in a few fixed
// moves: LF-only files have a line end to write anew every twenty bytes or so.
bool CTextFile::CopyWithCrLf(std::uint64_t begin, std::uint64_t end, CTextFile& output) {
    if (begin < m_nWindow || end > WindowEnd()) {
        return false;
    }
    auto at = static_cast<std::size_t>(begin - m_nWindow);
    const auto stop = static_cast<std::size_t>(end - m_nWindow);
    const char* const bytes = m_window;
    while (at < stop) {
        if (kOutputBytes - output.m_nOut < kBlockCopyRoom) {
            output.PassOn();
        }
        char* out = output.m_out.get() + output.m_nOut;
        const char* const last = output.m_out.get() + kOutputBytes - kBlockCopyRoom;
        for (; at < stop && out <= last;) {
            const std::size_t block = at & ~(kFeedBlock - 1);
            const std::size_t blockEnd = std::min(block + kFeedBlock, stop);
            // Whatever the marks: the LFs do not depend on them.
            std::uint64_t bare = Scan(block).bareLineFeeds & (~std::uint64_t{0} << (at - block));
            if (blockEnd - block < kFeedBlock) {
                bare &= (std::uint64_t{1} << (blockEnd - block)) - 1;
            }
            for (; bare != 0; bare &= bare - 1) {
                const std::size_t lineFeed =
                    block + static_cast<std::size_t>(std::countr_zero(bare));
                out = CopyShort(out, bytes + at, lineFeed - at);
                out[0] = '\r';
                out[1] = '\n';
                out += 2;
                at = lineFeed + 1;
            }
            out = CopyShort(out, bytes + at, blockEnd - at);
            at = blockEnd;
        }
        output.m_nOut = static_cast<std::size_t>(out - output.m_out.get());
    }
    return true;
}

// The bytes from begin on that lie together in memory, up to end at most; read again from the
// file when they left the window.
std::string_view CTextFile::Piece(std::uint64_t begin, std::uint64_t end) {
    if (begin < m_nWindow || begin >= WindowEnd()) {
        if (begin != WindowEnd()) {
            Restart(begin);
        }
        if (!Extend(begin)) {
            throw CFileException(m_strPath, messages::kChangedWhileRead);
        }
    }
    return {m_window + (begin - m_nWindow),
            static_cast<std::size_t>(std::min(end, WindowEnd()) - begin)};
}

// CopyTo of bytes that left the window, in part or whole: read again as far as needed.
void CTextFile::CopyPieces(std::uint64_t begin, std::uint64_t end, CTextFile& output) {
    while (begin < end) {
        const std::string_view piece = Piece(begin, end);
        output.Write(piece);
        begin += piece.size();
    }
}

void CTextFile::SeekTo(std::uint64_t offset) {
    m_nNext = offset;
}

bool CTextFile::ReadString(std::string& line) {
    LineHead head;
    if (!NextLine(head)) {
        return false;
    }
    line.assign(head.head);
    // A line longer than its head is read again, piece by piece.
    for (std::uint64_t at = head.nBegin + head.head.size(); at < head.nBegin + head.nLength;) {
        const std::string_view piece = Piece(at, head.nBegin + head.nLength);
        line.append(piece);
        at += piece.size();
    }
    return true;
}

// The writes that do not fit in what is left of the buffer: spans of unchanged lines, lines
// longer than the buffer.
void CTextFile::WriteBeyondBuffer(std::string_view bytes) {
    for (;;) {
        const std::size_t n = std::min(bytes.size(), kOutputBytes - m_nOut);
        std::memcpy(m_out.get() + m_nOut, bytes.data(), n);
        m_nOut += n;
        bytes.remove_prefix(n);
        if (bytes.empty()) {
            return;
        }
        PassOn();
    }
}

void CTextFile::WriteString(std::string_view text) {
    for (auto lf = text.find('\n'); lf != std::string_view::npos; lf = text.find('\n')) {
        Write(text.substr(0, lf));
        Write("\r\n");
        text.remove_prefix(lf + 1);
    }
    Write(text);
}

void CTextFile::WriteLine(std::string_view line) {
    Write(line);
    Write("\r\n");
}

void CTextFile::OpenDiscard() {
    Abandon();
    m_strPath.clear();
    m_mode = Mode::Write;
    m_bDiscard = true;
    if (!m_out) {
        m_out = std::make_unique_for_overwrite<char[]>(kOutputBytes);
    }
    m_nOut = 0;
}

void CTextFile::PassOn() {
    if (m_bDiscard) {
        m_nOut = 0;
        return;
    }
    if (!m_writeBehind) {
        m_writeBehind = std::make_unique<CWriteBehind>(m_file, kOutputBytes);
    }
    m_writeBehind->HandOver(m_out, m_nOut);
    m_nOut = 0;
}

void CTextFile::Flush() {
    const std::size_t n = m_nOut;
    m_nOut = 0; // a failed write is not tried again
    if (m_bDiscard) {
        return;
    }
    if (!m_writeBehind) {
        m_file.Write(m_out.get(), n);
        return;
    }
    const std::unique_ptr<CWriteBehind> writeBehind = std::move(m_writeBehind);
    if (n > 0) {
        writeBehind->HandOver(m_out, n);
    }
    writeBehind->Finish();
}

void CTextFile::SeekToBegin() {
    if (m_mode == Mode::Write) {
        Flush();
        m_file.SeekToBegin();
        return;
    }
    m_nNext = 0;
    m_nLine = 0;
}

bool CTextFile::ChangedSinceOpened() const {
    // A file that grew while it was read ends later than it did; one that shrank, earlier; one
    // rewritten in place has a new time of change.
    const FileVersion& opened = m_file.OpenedVersion();
    return m_file.Version() != opened || (!m_bCtrlZ && m_bEndKnown && m_nEndAt != opened.nSize);
}

void CTextFile::Sync() {
    Flush();
    m_file.Sync();
}

void CTextFile::Close() {
    if (!m_file.IsOpen()) {
        return;
    }
    if (m_mode == Mode::Read) {
        Abandon(); // nothing was written, so nothing can be lost in closing
        return;
    }
    try {
        Flush();
    } catch (...) {
        Abandon();
        throw;
    }
    m_file.Close();
}

void CTextFile::Abandon() noexcept {
    m_readAhead.reset(); // stops reading and writing before the file closes
    m_writeBehind.reset();
    m_file.Abandon();
    m_nOut = 0;
}

} // namespace orvane
