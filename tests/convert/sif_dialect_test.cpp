/*
 * Checks ScanSifShape and the converter's MC-first mode. ScanSifShape gives the line of the first
 * PN= when every item is led directly by its MC= line, and 0 otherwise. It also collects every
 * line beginning exactly with ITP= or TPN=. With SetMcFirst(true), the MC= line right before a PN=
 * line belongs to that item and is keyed and rewritten with it. Each parameter case names itself
 * through PrintTo and the suite's name lambda.
 */
#include "convert/sif_converter.h"
#include "convert/sif_dialect.h"
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <string>

namespace orvane {
namespace {

using test::ReadBytes;
using test::TempDir;

struct ShapeCase {
    const char* name;
    std::string source;
    std::size_t nMcFirstLine; // 0: not catalog-code-first, or not sure
};

void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.name;
}

class McFirstDetection : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(McFirstDetection, RecognisesOnlyFilesWhoseEveryItemBeginsWithMc) {
    TempDir dir;
    CTextFile file;
    ASSERT_TRUE(file.Open(dir.Write("a.sif", GetParam().source), CTextFile::Mode::Read));
    EXPECT_EQ(ScanSifShape(file).nMcFirstLine, GetParam().nMcFirstLine);
}

// A file counts as MC-first only when each PN= has an MC= directly before it and no MC= stands
// anywhere else. An MC= inside an item or after the last item, a blank line between, two PN= lines
// in a row, or lowercase and longer prefixes all give 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, McFirstDetection,
    ::testing::Values(ShapeCase{"EveryItemMcFirst", "ST=h\nMC=A\nPN=1\nQT=1\n\nMC=B\nPN=2\nQT=2\n",
                                3},
                      ShapeCase{"OneItem", "MC=A\nPN=1\nPD=d\n", 2},
                      ShapeCase{"ItemFirst", "PN=1\nMC=A\nQT=1\nPN=2\nMC=B\n", 0},
                      // Each item ends with its code: the line before the second PN= is an MC=
                      // line, but the first PN= has none before it.
                      ShapeCase{"ItemFirstEndingWithMc", "PN=1\nQT=1\nMC=A\nPN=2\nQT=1\nMC=B\n", 0},
                      ShapeCase{"OneItemWithoutMcBefore", "MC=A\nPN=1\nQT=1\nPN=2\nQT=1\n", 0},
                      ShapeCase{"ItemHoldsAnotherMc", "MC=A\nPN=1\nMC=X\nQT=1\nMC=B\nPN=2\n", 0},
                      ShapeCase{"LastItemHoldsAnMc", "MC=A\nPN=1\nQT=1\nMC=B\n", 0},
                      ShapeCase{"BlankLineBetweenMcAndPn", "MC=A\n\nPN=1\n", 0},
                      ShapeCase{"PnRightAfterPn", "MC=A\nPN=1\nPN=2\n", 0},
                      ShapeCase{"NoItem", "MC=A\nQT=1\n", 0},
                      ShapeCase{"PrefixIsExact", "mc=A\nPN=1\nTMC=B\nPN=2\n", 0},
                      ShapeCase{"Empty", "", 0}),
    [](const auto& param) { return param.param.name; });

// Only lines beginning exactly with ITP= or TPN= are collected, with their 1-based numbers. A
// trailing space and an empty value are kept as they are; itp=, " ITP=" and TMC= are not
// collected.
TEST(OtherKeyScan, CollectsItpAndTpnLinesWithTheirNumbers) {
    TempDir dir;
    CTextFile file;
    ASSERT_TRUE(file.Open(dir.Write("a.sif", "ITP=A\nitp=B\nPN=C\nTPN=D \nTMC=E\n ITP=F\nITP=\n"),
                          CTextFile::Mode::Read));
    const SifShape shape = ScanSifShape(file);
    std::vector<std::string> found;
    for (const auto& line : shape.otherKeys) {
        found.push_back(std::to_string(line.nLine) + ":" + line.strKey + ":" + line.strValue);
    }
    EXPECT_EQ(found, (std::vector<std::string>{"1:ITP:A", "4:TPN:D ", "7:ITP:"}));
}

// The conversion of a catalog-code-first file by its items.
class McFirstConversion : public ::testing::Test {
protected:
    McFirstConversion() {
        m_table.Add({"D1", "KD.1", "Desk", "KSTV", "KST"});
        m_table.Add({"C2", "KC.2", "Chair", "KSTS", "KSS"});
    }

    // Each call rewrites in.sif and out.sif; m_records collects the records of every call in the
    // test.
    std::string Convert(const std::string& source) {
        CSifConverter converter;
        converter.SetMcFirst(true);
        converter.SetRecordObserver([this](const RecordResult& r) { m_records.push_back(r); });
        CTextFile in;
        CTextFile out;
        EXPECT_TRUE(in.Open(m_dir.Write("in.sif", source), CTextFile::Mode::Read));
        EXPECT_TRUE(out.Open(m_dir.File("out.sif"), CTextFile::Mode::Write));
        converter.ConvertFile(in, out, m_table);
        out.Close();
        return ReadBytes(m_dir.File("out.sif"));
    }

    TempDir m_dir;
    CConversionTable m_table;
    std::vector<RecordResult> m_records;
};

TEST_F(McFirstConversion, TheMcLineBeforeAPnLineBelongsToThatItem) {
    EXPECT_EQ(
        Convert("ST=h\nMC=KSTV\nPN=D1\nPD=d\nQT=1\n\nMC=KSTS\nPN=C2\nPD=c\n"),
        "ST=h\r\nMC=KST\r\nPN=KD.1\r\nPD=Desk\r\nQT=1\r\n\r\nMC=KSS\r\nPN=KC.2\r\nPD=Chair\r\n");
    ASSERT_EQ(m_records.size(), 2U);
    EXPECT_EQ(m_records[0].nLine, 3U) << "a record is told by its PN= line";
    EXPECT_EQ(m_records[0].strOldMc, "KSTV");
    EXPECT_EQ(m_records[1].strOldMc, "KSTS");
}

// The unfound X keeps its MC=KSTV; the next item is keyed by its own MC=KSTS, not by anything
// carried from X.
TEST_F(McFirstConversion, AnItemThatIsNotFoundKeepsItsLinesAndTheNextItemItsCode) {
    EXPECT_EQ(Convert("MC=KSTV\nPN=X\nQT=1\nMC=KSTS\nPN=C2\n"),
              "MC=KSTV\r\nPN=X\r\nQT=1\r\nMC=KSS\r\nPN=KC.2\r\n");
}

// An MC= followed by another line, or by nothing, is part of no item and is copied.
TEST_F(McFirstConversion, AnMcLineNotFollowedByAPnLineStaysWhereItIs) {
    EXPECT_EQ(Convert("MC=KSTS\nST=h\nMC=KSTV\nPN=D1\n"),
              "MC=KSTS\r\nST=h\r\nMC=KST\r\nPN=KD.1\r\n");
    EXPECT_EQ(Convert("ST=h\nMC=KSTV\n"), "ST=h\r\nMC=KSTV\r\n");
}

TEST_F(McFirstConversion, ManyItemsAcrossTheReadersWindowKeepEveryLineInOrder) {
    std::string source = "ST=h\r\n";
    std::string expected = "ST=h\r\n";
    for (int i = 0; i < 20000; ++i) {
        const bool bFound = i % 3 != 0;
        const std::string pn = bFound ? "D1" : "X" + std::to_string(i);
        const std::string lineEnd = i % 7 == 0 ? "\n" : "\r\n";
        source += "MC=KSTV" + lineEnd + "PN=" + pn + lineEnd + "QT=" + std::to_string(i) + "\r\n";
        expected += (bFound ? "MC=KST\r\nPN=KD.1\r\n" : "MC=KSTV\r\nPN=" + pn + "\r\n") +
                    "QT=" + std::to_string(i) + "\r\n";
    }
    EXPECT_EQ(Convert(source), expected);
    EXPECT_EQ(m_records.size(), 20000U);
    EXPECT_EQ(m_records.back().nLine, 2U + 3U * 19999U + 1U);
}

} // namespace
} // namespace orvane
