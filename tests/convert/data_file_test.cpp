/*
 * Tests reading the conversion data file: ParseDataLine splitting one line into its five kept
 * columns, GetDataFilePath placing DATA.txt beside the executable, CConversionDataFile loading a
 * table or handing out data lines in a scan, and CTableCache deciding when to read the file again.
 * Tables are built from text written into a temporary folder, and Find looks rows up by old part
 * number and old manufacturer code. Warnings carry the number of the line that was dropped or that
 * ended the table.
 */
#include "convert/data_file.h"
#include "temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace orvane {
namespace {

using test::TempDir;

// A data line with the given values in columns 1, 2, 3, 11 and 12.
std::string DataLine(const std::string& oldPn, const std::string& newPn, const std::string& newPd,
                     const std::string& oldMc, const std::string& newMc,
                     const std::string& tail = "note") {
    // Thirteen columns joined by twelve commas; columns 4 to 10 are filler that is never kept, and
    // a tail holding commas gives the line too many of them.
    return oldPn + "," + newPn + "," + newPd + ",s,c,1.00,w,d,h,e," + oldMc + "," + newMc + "," +
           tail;
}

struct ParseCase {
    const char* name;
    std::string line;
    std::optional<NewPnValues> expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.name;
}

class ParseDataLineCases : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseDataLineCases, SplitsTheColumns) {
    EXPECT_EQ(ParseDataLine(GetParam().line), GetParam().expected);
}

// The prefix holds 15 bytes, so the twelfth comma lands at the 0-based index given: 254 adds 239
// x's, which become column 12.
std::string TwelfthCommaAt(std::size_t position) {
    // Eleven commas up front, then filler up to the position of the twelfth.
    std::string line = "A,B,C,,,,,,,,M,";
    line += std::string(position - line.size(), 'x');
    return line + ",tail";
}

// The TwelfthCommaAt cases mark where commas still count: at index 254 the line splits, at 255
// that comma is text and the line is short of columns. Eleven or thirteen commas, or an empty
// line, give no values, and kept columns stay byte for byte, spaces and quotes included.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseDataLineCases,
    ::testing::Values(ParseCase{"Plain", DataLine("D2460L", "KD.2460.L", "Desk", "KSTV", "KST"),
                                NewPnValues{"D2460L", "KD.2460.L", "Desk", "KSTV", "KST"}},
                      ParseCase{"ValuesKeptExactly", DataLine("ABC ", "\"N\"", " d ", "", "m"),
                                NewPnValues{"ABC ", "\"N\"", " d ", "", "m"}},
                      ParseCase{"EmptyColumns", ",,,,,,,,,,,,", NewPnValues{"", "", "", "", ""}},
                      // 0xAC and 0x2D differ from a comma in one bit each.
                      ParseCase{"BytesNearAComma",
                                DataLine("\xac\xac\xac-", "\xc3\xa9\xac", "-", "K\xac", "\xac"),
                                NewPnValues{"\xac\xac\xac-", "\xc3\xa9\xac", "-", "K\xac", "\xac"}},
                      ParseCase{"ElevenCommas", "A,B,C,,,,,,,,M", std::nullopt},
                      ParseCase{"ThirteenCommas", DataLine("P", "N", "D", "O", "M", "x,y"),
                                std::nullopt},
                      ParseCase{"TwelfthCommaAt254", TwelfthCommaAt(254),
                                NewPnValues{"A", "B", "C", "M", std::string(254 - 15, 'x')}},
                      ParseCase{"TwelfthCommaAt255IsText", TwelfthCommaAt(255), std::nullopt},
                      ParseCase{"Empty", "", std::nullopt}),
    [](const auto& param) { return param.param.name; });

// Unlike ThirteenCommas, the extra commas here sit behind 260 bytes of tail, past index 254, so
// they are text and the line parses.
TEST(ParseDataLine, CommasPastTheWindowAreText) {
    const std::string line = DataLine("P", "N", "D", "O", "M", std::string(260, 'z') + ",x,y");
    EXPECT_EQ(ParseDataLine(line), (NewPnValues{"P", "N", "D", "O", "M"}));
}

// Only the last path component is replaced, even when a folder name has a dot; a bare name gives a
// bare DATA.txt.
TEST(GetDataFilePath, IsDataTxtBesideTheExecutableWhateverItsName) {
    EXPECT_EQ(GetDataFilePath("/opt/orvane/bin/Orvane"), "/opt/orvane/bin/DATA.txt");
    EXPECT_EQ(GetDataFilePath("/opt/orvane/bin/orvane-convert"), "/opt/orvane/bin/DATA.txt");
    EXPECT_EQ(GetDataFilePath("/tools/Orvane.exe.d/conv"), "/tools/Orvane.exe.d/DATA.txt");
    EXPECT_EQ(GetDataFilePath("conv"), "DATA.txt");
}

class ConversionDataFileTest : public ::testing::Test {
protected:
    // Open must succeed before LoadTable builds the table from the whole file.
    CConversionTable Load(const std::string& bytes) {
        CConversionDataFile data;
        EXPECT_TRUE(data.Open(m_dir.Write("DATA.txt", bytes)));
        return data.LoadTable();
    }
    TempDir m_dir;
};

// The first line is skipped even when it is shaped like a data line.
TEST_F(ConversionDataFileTest, HeaderIsNeverData) {
    const auto table =
        Load(DataLine("H", "X", "", "M", "Y") + "\n" + DataLine("A", "A2", "", "M", "M2") + "\n");
    EXPECT_FALSE(table.Find("H", "M"));
    ASSERT_TRUE(table.Find("A", "M"));
    EXPECT_EQ(table.Size(), 1U);
}

TEST_F(ConversionDataFileTest, EmptyLineEndsTheTableWithAWarning) {
    const auto table =
        Load("header\r\n" + DataLine("A", "1", "", "M", "N") + "\r\n" +
             DataLine("B", "2", "", "M", "N") + "\r\n" + DataLine("C", "3", "", "M", "N") +
             "\r\n\r\n" + DataLine("D", "4", "", "M", "N") + "\r\n");
    EXPECT_TRUE(table.Find("C", "M"));
    EXPECT_FALSE(table.Find("D", "M"));
    ASSERT_EQ(table.Warnings().size(), 1U);
    EXPECT_EQ(table.Warnings()[0].nLine, 5U);
}

TEST_F(ConversionDataFileTest, MalformedLineMatchesNothingAndLeavesItsNeighboursAlone) {
    const auto table = Load("header\n" + DataLine("A", "1", "", "M", "N") + "\n" +
                            "A,2,,,,,,M,N\n" + DataLine("B", "3", "", "M", "N") + "\n");
    ASSERT_TRUE(table.Find("A", "M"));
    EXPECT_EQ(table.Find("A", "M")->NewPn, "1");
    EXPECT_TRUE(table.Find("B", "M"));
    ASSERT_EQ(table.Warnings().size(), 1U);
    EXPECT_EQ(table.Warnings()[0].nLine, 3U);
}

// The key is part number and code together: the third line replaces the first for (A, M), while
// (A, Q) is kept apart.
TEST_F(ConversionDataFileTest, LaterLineOfTheSameKeyWins) {
    const auto table = Load("header\n" + DataLine("A", "first", "", "M", "N1") + "\n" +
                            DataLine("A", "other code", "", "Q", "N2") + "\n" +
                            DataLine("A", "second", "", "M", "N3") + "\n");
    ASSERT_TRUE(table.Find("A", "M"));
    EXPECT_EQ(table.Find("A", "M")->NewPn, "second");
    EXPECT_EQ(table.Find("A", "Q")->NewPn, "other code");
}

// The scan skips the header and the malformed line and stops at the empty line, so Z is never
// handed out; BeginScan starts over and gives the same two lines each pass.
TEST_F(ConversionDataFileTest, ScanHandsOutDataLinesInOrderEveryPass) {
    CConversionDataFile data;
    ASSERT_TRUE(data.Open(m_dir.Write("DATA.txt", "h\n" + DataLine("A", "1", "", "M", "N") +
                                                      "\nbad\n" + DataLine("A", "2", "", "M", "N") +
                                                      "\n\n" + DataLine("Z", "9", "", "M", "N"))));
    for (int pass = 0; pass < 2; ++pass) {
        data.BeginScan();
        NewPnValues values;
        ASSERT_TRUE(data.ReadNext(values));
        EXPECT_EQ(values.NewPn, "1");
        ASSERT_TRUE(data.ReadNext(values));
        EXPECT_EQ(values.NewPn, "2");
        EXPECT_FALSE(data.ReadNext(values));
    }
}

TEST_F(ConversionDataFileTest, DataLinesAndTheirColumnsBeyondTheIndexGrowth) {
    // Enough rows to make the index grow several times and to fill more than one block of kept
    // columns, with rows shorter and longer than a line of memory, and lines longer than the
    // columns.
    const auto description = [](int i) {
        // Descriptions run from 0 to 203 bytes in steps of 29.
        return std::string(static_cast<std::size_t>(i % 8) * 29, 'd');
    };
    std::string bytes = "header\n";
    constexpr int kRows = 45000;
    for (int i = 0; i < kRows; ++i) {
        bytes += DataLine("P" + std::to_string(i), "N" + std::to_string(i), description(i), "M",
                          "C" + std::to_string(i), std::string(300, 'z')) +
                 "\n";
    }
    const auto table = Load(bytes);
    EXPECT_EQ(table.Size(), static_cast<std::size_t>(kRows));
    // Every 97th row is checked from both ends; two misses follow, a part number one past the last
    // row and a known part under the wrong code.
    for (int i = 0; i < kRows; i += 97) {
        for (const int row : {i, kRows - 1 - i}) {
            const auto match = table.Find("P" + std::to_string(row), "M");
            ASSERT_TRUE(match) << row;
            EXPECT_EQ(match->NewPn, "N" + std::to_string(row));
            EXPECT_EQ(match->NewPd, description(row));
            EXPECT_EQ(match->NewMc, "C" + std::to_string(row));
        }
    }
    EXPECT_FALSE(table.Find("P" + std::to_string(kRows), "M"));
    EXPECT_FALSE(table.Find("P1", "M2"));
}

// A run reads its table once; it reads it again when the file is changed or replaced.
class TableCacheTest : public ConversionDataFileTest {
protected:
    // Opens the file anew for each lookup and asks the cache for its table, giving (none) when A
    // under M is absent.
    std::string Lookup(CTableCache& cache) {
        CConversionDataFile data;
        EXPECT_TRUE(data.Open(m_dir.File("DATA.txt")));
        const auto match = cache.Load(data).Find("A", "M");
        return match ? std::string(match->NewPn) : "(none)";
    }
    void WriteTable(const std::string& newPn) {
        m_dir.Write("DATA.txt", "h\n" + DataLine("A", newPn, "", "M", "N") + "\n");
    }
};

TEST_F(TableCacheTest, UnchangedFileIsReadOnce) {
    WriteTable("1");
    CTableCache cache;
    EXPECT_EQ(Lookup(cache), "1");
    EXPECT_EQ(Lookup(cache), "1");
    EXPECT_EQ(cache.Loads(), 1U);
}

// Size and modification time are both put back, so the cache sees the change without those two.
TEST_F(TableCacheTest, ChangedFileIsReadAgainEvenWithItsOldSizeAndTime) {
    WriteTable("1");
    CTableCache cache;
    EXPECT_EQ(Lookup(cache), "1");
    const auto path = m_dir.File("DATA.txt");
    const auto modified = std::filesystem::last_write_time(path);
    WriteTable("2"); // the same size
    std::filesystem::last_write_time(path, modified);
    EXPECT_EQ(Lookup(cache), "2");
    EXPECT_EQ(cache.Loads(), 2U);
}

// Renaming another file onto DATA.txt counts as a replacement and makes the cache read again.
TEST_F(TableCacheTest, ReplacedFileIsReadAgain) {
    WriteTable("1");
    CTableCache cache;
    EXPECT_EQ(Lookup(cache), "1");
    m_dir.Write("new.txt", "h\n" + DataLine("A", "3", "", "M", "N") + "\n");
    std::filesystem::rename(m_dir.File("new.txt"), m_dir.File("DATA.txt"));
    EXPECT_EQ(Lookup(cache), "3");
}

// Two runs that share the default table read it at the same time; one being written is not
// read.
TEST_F(ConversionDataFileTest, TableIsSharedByReadersButNotWithAWriter) {
    const auto path = m_dir.Write("DATA.txt", "h\n");
    CConversionDataFile first;
    ASSERT_TRUE(first.Open(path));
    CConversionDataFile second;
    EXPECT_TRUE(second.Open(path)) << second.LastError();
    first.Close();
    second.Close();
    CTextFile writer;
    ASSERT_TRUE(writer.Open(path, CTextFile::Mode::Write));
    // Two readers could hold the file together, but once writer holds it for writing, Open fails
    // and LastError gives the reason.
    EXPECT_FALSE(second.Open(path));
    EXPECT_EQ(second.LastError(), "the file is in use");
}

} // namespace
} // namespace orvane
