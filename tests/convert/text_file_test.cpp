#include "convert/text_file.h"
#include "system_failures.h"
#include "temp_dir.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace orvane {
namespace {

using test::ReadBytes;
using test::TempDir;

std::vector<std::string> ReadAll(CTextFile& file) {
    std::vector<std::string> lines;
    std::string line;
    while (file.ReadString(line)) {
        lines.push_back(line);
    }
    return lines;
}

struct ReadCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class TextFileRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(TextFileRead, SplitsLinesAsTextMode) {
    TempDir dir;
    CTextFile file;
    ASSERT_TRUE(file.Open(dir.Write("in.txt", GetParam().bytes), CTextFile::Mode::Read));
    EXPECT_EQ(ReadAll(file), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextFileRead,
    ::testing::Values(
        ReadCase{"Lf", "a\nb\n", {"a", "b"}}, ReadCase{"CrLf", "a\r\nb\r\n", {"a", "b"}},
        ReadCase{"LastLineWithoutEnd", "a\nb", {"a", "b"}},
        ReadCase{"EmptyLinesAreLines", "a\n\n\nb\n", {"a", "", "", "b"}},
        ReadCase{"LoneCrStaysInLine", "a\rb\r\r\n", {"a\rb\r"}},
        ReadCase{"CtrlZEndsFile",
                 "a\nb\x1A"
                 "c\nd\n",
                 {"a", "b"}},
        ReadCase{"CtrlZAtLineStart", "a\n\x1A\nb\n", {"a"}}, ReadCase{"Empty", "", {}},
        ReadCase{"LongLine", std::string(200000, 'x') + "\r\nz", {std::string(200000, 'x'), "z"}}),
    [](const auto& param) { return param.param.name; });

TEST(TextFile, CountsLinesAndBytes) {
    TempDir dir;
    CTextFile file;
    ASSERT_TRUE(file.Open(dir.Write("in.txt", "ab\r\ncd\n"), CTextFile::Mode::Read));
    std::string line;
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_EQ(file.LineNumber(), 1U);
    EXPECT_EQ(file.BytesRead(), 4U);
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_EQ(file.LineNumber(), 2U);
    EXPECT_EQ(file.BytesRead(), file.Size());
    file.SeekToBegin();
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_EQ(line, "ab");
    EXPECT_EQ(file.LineNumber(), 1U);
}

// The reader holds a window of up to 1 MiB, filled in blocks of 256 KiB; a longer file comes
// in chunks of 256 KiB, each of which becomes the window in turn: these cases put line ends,
// CR LF pairs and Ctrl-Z on and around those borders.
constexpr std::size_t kBlock = 256 << 10;
constexpr std::size_t kWindow = 1 << 20;

TEST(TextFileWindow, LineEndsOnBlockBordersAreFoundWhole) {
    TempDir dir;
    for (const std::size_t border : {kBlock, kWindow, 3 * kWindow + kBlock}) {
        // A CR as the last byte of a block and its LF as the first of the next; then an LF-only
        // line ending on the border; then a line ending in a CR at the end of the file.
        std::string bytes(border - 1, 'a');
        bytes += "\r\n";
        const std::size_t second = bytes.size();
        bytes += std::string(border - 1, 'b') + "\nlast\r";
        CTextFile file;
        ASSERT_TRUE(file.Open(dir.Write("in.txt", bytes), CTextFile::Mode::Read));
        LineHead line;
        ASSERT_TRUE(file.NextLine(line));
        EXPECT_EQ(line.nBegin, 0U);
        EXPECT_EQ(line.nLength, border - 1);
        EXPECT_TRUE(line.bCrLf);
        EXPECT_EQ(line.nEnd, second);
        EXPECT_EQ(line.head, std::string(LineHead::kBytes, 'a'));
        ASSERT_TRUE(file.NextLine(line));
        EXPECT_EQ(line.nLength, border - 1);
        EXPECT_FALSE(line.bCrLf);
        ASSERT_TRUE(file.NextLine(line));
        EXPECT_EQ(line.head, "last\r") << "a CR without LF belongs to the line";
        EXPECT_EQ(line.nEnd, bytes.size());
        EXPECT_FALSE(file.NextLine(line));
    }
}

// A line as the reader's rules make it, to compare NextMarkedLine and CopyWithCrLf with.
struct ModelLine {
    std::uint64_t nBegin = 0;
    std::uint64_t nEnd = 0;
    bool bCrLf = false;
    bool bLineFeed = false; // ends in an LF (else it is the last line, without a line end)
    char first = 0;         // 0 for an empty line
    char second = 0;        // 0 for a line shorter than two bytes
};

std::vector<ModelLine> ModelLines(const std::string& text) {
    std::vector<ModelLine> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t lf = text.find('\n', at);
        ModelLine line;
        line.nBegin = at;
        line.bLineFeed = lf != std::string::npos;
        line.nEnd = line.bLineFeed ? lf + 1 : text.size();
        line.bCrLf = line.bLineFeed && lf > at && text[lf - 1] == '\r';
        const std::size_t length = (line.bLineFeed ? lf : text.size()) - at - (line.bCrLf ? 1 : 0);
        line.first = length > 0 ? text[at] : 0;
        line.second = length > 1 ? text[at + 1] : 0;
        lines.push_back(line);
        at = line.nEnd;
    }
    return lines;
}

// The bytes of lines [from, to) of text with every line end CR LF, as CopyWithCrLf writes them.
std::string WithCrLf(const std::string& text, const std::vector<ModelLine>& lines, std::size_t from,
                     std::size_t to) {
    std::string bytes;
    for (std::size_t k = from; k < to; ++k) {
        const ModelLine& line = lines[k];
        bytes += text.substr(line.nBegin, line.nEnd - line.nBegin);
        if (line.bLineFeed && !line.bCrLf) {
            bytes.insert(bytes.size() - 1, "\r");
        }
    }
    return bytes;
}

// Lines of every length up to a few blocks, a few longer than the window, first two bytes that
// are marked or not (or only one of them), CR LF, LF and lone CRs, over several windows: the
// marked lines, the lines passed over between them and their copies with CR LF agree with the
// lines one by one.
TEST(TextFileWindow, MarkedLinesAndCopiesWithCrLfAgreeWithTheLinesOneByOne) {
    TempDir dir;
    std::mt19937 random(20261212);
    const std::string firsts = "PMITXQ\r";
    const std::string seconds = "NDCTPLM\r";
    for (const bool bCrLfOnly : {true, false}) {
        std::string text;
        while (text.size() < 3 * kWindow) {
            // Now and then, after the first window, a line longer than the window.
            const bool bLong = text.size() > kWindow && random() % 10000 == 0;
            const std::size_t length = bLong ? kWindow + random() % kBlock : random() % 200;
            std::string line(length, 'v');
            if (length > 0) {
                line[0] = firsts[random() % firsts.size()];
            }
            if (length > 1) {
                line[1] = seconds[random() % seconds.size()];
            }
            if (length > 3 && random() % 20 == 0) {
                line[length / 2] = '\r';
            }
            text += line + (bCrLfOnly || random() % 3 != 0 ? "\r\n" : "\n");
        }
        text += "Plast";
        const std::vector<ModelLine> model = ModelLines(text);
        const LineMarks marks = {{{'P', 'N'}, {'P', 'D'}, {'M', 'C'}, {'I', 'T'}, {'T', 'P'}}};
        const auto marked = [&](const ModelLine& line) {
            return std::find(marks.begin(), marks.end(),
                             std::array<char, 2>{line.first, line.second}) != marks.end();
        };

        CTextFile file;
        ASSERT_TRUE(file.Open(dir.Write("in.txt", text), CTextFile::Mode::Read));
        // The passed lines and each marked line are copied with CR LF where they are still in
        // memory; the output holds these copies one after the other.
        const std::string outPath = dir.File("out.txt");
        CTextFile out;
        ASSERT_TRUE(out.Open(outPath, CTextFile::Mode::Write));
        std::string expectedOut;
        const auto copy = [&](std::size_t from, std::size_t to) {
            if (from == to || !file.CopyWithCrLf(model[from].nBegin, model[to - 1].nEnd, out)) {
                return false;
            }
            expectedOut += WithCrLf(text, model, from, to);
            return true;
        };
        std::size_t k = 0; // the next line of the model
        LineHead line;
        PassedLines passed;
        for (;;) {
            PassedLines expected;
            const std::size_t firstPassed = k;
            for (; k < model.size() && !marked(model[k]); ++k) {
                ++expected.nLines;
                expected.nEnd = model[k].nEnd;
                expected.bAllCrLf = expected.bAllCrLf && model[k].bCrLf;
            }
            const bool bLine = file.NextMarkedLine(line, line.nBegin, marks, passed);
            ASSERT_EQ(passed.nLines, expected.nLines) << "before line " << k;
            if (expected.nLines > 0) {
                EXPECT_EQ(passed.nEnd, expected.nEnd) << "before line " << k;
                EXPECT_EQ(passed.bAllCrLf, expected.bAllCrLf) << "before line " << k;
            }
            passed = {};
            ASSERT_EQ(bLine, k < model.size());
            if (!bLine) {
                break;
            }
            copy(firstPassed, k);
            const ModelLine& want = model[k++];
            ASSERT_EQ(line.nBegin, want.nBegin);
            ASSERT_EQ(line.nEnd, want.nEnd);
            EXPECT_EQ(line.bCrLf, want.bCrLf);
            EXPECT_EQ(file.LineNumber(), k);
            if (copy(k - 1, k)) {
                EXPECT_EQ(file.EndsUnterminated(want.nEnd), !want.bLineFeed) << "line " << k;
            }
        }
        out.Close();
        EXPECT_GT(expectedOut.size(), text.size() / 4) << "copies were made";
        EXPECT_TRUE(ReadBytes(outPath) == expectedOut);
    }
}

TEST(TextFileWindow, LinesLongerThanTheWindowReadWholeAndCopyExactly) {
    TempDir dir;
    std::string bytes = "PN=" + std::string(3 * kWindow, 'x') + "\r\nshort\n";
    for (std::size_t k = 0; k < bytes.size(); k += 997) {
        bytes[k] = static_cast<char>('a' + k % 26); // so that a misplaced piece shows
    }
    const std::string first = bytes.substr(0, 3 * kWindow + 3);
    CTextFile file;
    ASSERT_TRUE(file.Open(dir.Write("in.txt", bytes), CTextFile::Mode::Read));
    std::string line;
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_TRUE(line == first);
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_EQ(line, "short");

    // Bytes that left the window long ago are read again when they are asked for.
    const auto outPath = dir.File("out.txt");
    CTextFile out;
    ASSERT_TRUE(out.Open(outPath, CTextFile::Mode::Write));
    file.CopyTo(0, bytes.size(), out);
    file.CopyTo(5, 9, out);
    out.Close();
    EXPECT_TRUE(ReadBytes(outPath) == bytes + bytes.substr(5, 4));
    EXPECT_FALSE(file.ReadString(line)) << "copying does not move the reading position";
}

// A line once read stands until reading moves on or the window moves; then it is read again.
TEST(TextFileWindow, LineHoldsUntilTheReaderOrItsWindowMoves) {
    TempDir dir;
    std::string bytes;
    for (int n = 0; bytes.size() < 3 * kWindow; ++n) {
        bytes += "line " + std::to_string(n) + "\r\n";
    }
    CTextFile file;
    ASSERT_TRUE(file.Open(dir.Write("in.txt", bytes), CTextFile::Mode::Read));
    LineHead line;
    do {
        ASSERT_TRUE(file.NextLine(line));
    } while (line.nBegin < 2 * kWindow);
    const std::string text(line.head);
    EXPECT_TRUE(file.Holds(line));

    file.SeekTo(line.nBegin);
    EXPECT_FALSE(file.Holds(line)) << "the next line is this one again";
    LineHead again;
    ASSERT_TRUE(file.NextLine(again));
    EXPECT_TRUE(file.Holds(again));

    CTextFile out;
    out.OpenDiscard();
    file.CopyTo(0, 10, out); // long gone from the window: read again into it
    EXPECT_FALSE(file.Holds(again));
    file.SeekTo(again.nBegin);
    ASSERT_TRUE(file.NextLine(again));
    EXPECT_TRUE(file.Holds(again));
    EXPECT_EQ(again.head, text);
}

// A reader of a long file closed after its first line, while the rest is being read ahead: the
// reading stops before the file is closed, and the file is free for a writer at once.
TEST(TextFileWindow, ReaderClosedEarlyLeavesTheFileAlone) {
    TempDir dir;
    const auto path = dir.Write("in.txt", "first\n" + std::string(4 * kWindow, 'x') + "\n");
    for (int round = 0; round < 20; ++round) {
        CTextFile file;
        ASSERT_TRUE(file.Open(path, CTextFile::Mode::Read));
        LineHead line;
        ASSERT_TRUE(file.NextLine(line));
        file.Close();
        EXPECT_FALSE(file.IsOpen());
        CTextFile writer;
        EXPECT_TRUE(writer.Open(dir.File("other.txt"), CTextFile::Mode::Write));
    }
    CTextFile writer;
    EXPECT_TRUE(writer.Open(path, CTextFile::Mode::Write)) << writer.LastError();
}

TEST(TextFileWindow, CtrlZFarIntoTheFileEndsIt) {
    TempDir dir;
    std::string bytes;
    while (bytes.size() < 2 * kWindow + 100) {
        bytes += "ON=OPT\r\n";
    }
    const std::size_t lines = bytes.size() / 8;
    bytes += "tail\x1A";
    bytes += "never\r\n";
    CTextFile file;
    ASSERT_TRUE(file.Open(dir.Write("in.txt", bytes), CTextFile::Mode::Read));
    const auto read = ReadAll(file);
    ASSERT_EQ(read.size(), lines + 1);
    EXPECT_EQ(read.back(), "tail");
}

// A line longer than any text file has (a file that keeps growing, or is not text) ends in an
// error naming the file. (Devices such as /dev/zero are refused when opened.)
TEST(TextFileWindow, EndlessInputEndsInAnErrorNamingTheFile) {
    TempDir dir;
    const auto path = dir.File("endless.sif");
    std::ofstream(path).close();
    std::filesystem::resize_file(path, (std::uintmax_t{1} << 30) + 2); // sparse, no line end
    CTextFile file;
    ASSERT_TRUE(file.Open(path, CTextFile::Mode::Read));
    LineHead line;
    try {
        file.NextLine(line);
        FAIL() << "a line without end must not be read forever";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.Path(), path);
        EXPECT_NE(e.Reason().find("longer than 1 GiB"), std::string::npos);
    }
}

TEST(TextFile, WritesCrLfForEveryNewline) {
    TempDir dir;
    const auto path = dir.File("out.txt");
    CTextFile file;
    ASSERT_TRUE(file.Open(path, CTextFile::Mode::Write));
    file.WriteString("a\nb\n");
    file.WriteLine("c");
    file.WriteLine("");
    file.Close();
    EXPECT_EQ(ReadBytes(path), "a\r\nb\r\nc\r\n\r\n");
}

// Readers share a file; a writer has it to itself.
TEST(TextFile, ReadersShareAndWritersExclude) {
    TempDir dir;
    const auto path = dir.Write("held.txt", "keep me\n");
    CTextFile holder;
    ASSERT_TRUE(holder.Open(path, CTextFile::Mode::Read));

    CTextFile reader;
    EXPECT_TRUE(reader.Open(path, CTextFile::Mode::Read));
    CTextFile writer;
    EXPECT_FALSE(writer.Open(path, CTextFile::Mode::Write));
    EXPECT_EQ(writer.LastError(), "the file is in use");
    EXPECT_EQ(ReadBytes(path), "keep me\n") << "a held file must not be emptied";

    holder.Close();
    reader.Close();
    ASSERT_TRUE(writer.Open(path, CTextFile::Mode::Write));
    EXPECT_FALSE(reader.Open(path, CTextFile::Mode::Read));
    EXPECT_EQ(reader.LastError(), "the file is in use");
}

TEST(TextFile, OpenFailuresSayWhy) {
    TempDir dir;
    CTextFile file;
    EXPECT_FALSE(file.Open(dir.File("missing.txt"), CTextFile::Mode::Read));
    EXPECT_EQ(file.LastError(), test::NoSuchFileReason());
    EXPECT_FALSE(file.Open(dir.Path().string(), CTextFile::Mode::Read));
    EXPECT_EQ(file.LastError(), "it is a folder");
    EXPECT_FALSE(file.Open(dir.File("no/such/folder.txt"), CTextFile::Mode::Write));
    EXPECT_FALSE(file.IsOpen());
}

// A failed write raises the file's path and the system's reason, from a write or at the latest
// from Close, whether the text fits in the buffer or is written behind, a buffer at a time.
TEST(TextFile, WriteErrorRaisesWithPathAndReason) {
    struct Case {
        std::size_t nBytes;
        std::uint64_t nLimit;
    };
    for (const Case c : {Case{3, 1}, Case{6 << 20, 2 << 20}}) {
        SCOPED_TRACE(c.nBytes);
        TempDir dir;
        const auto path = dir.File("out.txt");
        CTextFile file;
        ASSERT_TRUE(file.Open(path, CTextFile::Mode::Write));
        const auto full = test::LimitFileWrites(c.nLimit);
        if (!full) {
            GTEST_SKIP() << "this system has no way to make writing fail";
        }
        const std::string line(1000, 'x');
        try {
            for (std::size_t n = 0; n < c.nBytes; n += line.size() + 2) {
                file.WriteLine(line.substr(0, std::min(line.size(), c.nBytes - n)));
            }
            file.Close();
            FAIL() << "text that cannot be written must raise";
        } catch (const CFileException& e) {
            EXPECT_EQ(e.Path(), path);
            EXPECT_EQ(e.Reason(), test::FileTooLargeReason());
        }
        if (file.IsOpen()) { // a write failed: closing fails as well, and closes
            EXPECT_THROW(file.Close(), CFileException);
        }
        EXPECT_FALSE(file.IsOpen());
        EXPECT_LE(std::filesystem::file_size(path), c.nLimit);
    }
}

} // namespace
} // namespace orvane
