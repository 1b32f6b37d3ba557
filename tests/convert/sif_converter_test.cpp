/*
 * Checks CSifConverter's record-by-record rewriting of SIF text against a four-row table. A record
 * starts at a line beginning exactly with "PN=" and runs up to the next such line. It is looked up
 * by its part number and the last "MC=" value seen, which by default carries over into later
 * records and files. On a match, the record's PN=, MC= and PD= lines are rewritten. Every output
 * line ends in CR LF. The fixture writes each source to its own numbered file and keeps that
 * file's counts. ConvertByModel restates the rules line by line, so a large random source can be
 * checked against it.
 */
#include "convert/sif_converter.h"
#include "temp_dir.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace orvane {
namespace {

using test::ReadBytes;
using test::TempDir;

// The table of these tests: old part number, old code -> new part number, description, code.
CConversionTable Table() {
    // Rows give the old part number, the new part number, the new description, the old code and
    // the new code; the NOCODE row has an empty old code, so it matches only records looked up
    // with the empty code.
    CConversionTable table;
    table.Add({"D2460L", "KD.2460.L", "Desk left", "KSTV", "KST"});
    table.Add({"R2042", "KR.2042", "Return", "KSTV", "KST"});
    table.Add({"GC1", "KT.GUEST.1", "", "KSTS", "KSS"});
    table.Add({"NOCODE", "KX.1", "No code", "", "KSX"});
    return table;
}

// Each test gets a fresh folder and a fresh table, so a row added by one test reaches no other.
class SifConverterTest : public ::testing::Test {
protected:
    // Converts the source bytes with the given converter; returns the output's bytes.
    std::string Convert(CSifConverter& converter, const std::string& source) {
        // Every call takes the next number, in0/out0 then in1/out1, so a second conversion in the
        // same test never overwrites the first's files; the counter moves on only on the output
        // name.
        const auto sourcePath = m_dir.Write("in" + std::to_string(m_nFiles) + ".sif", source);
        const auto outputPath = m_dir.File("out" + std::to_string(m_nFiles++) + ".sif");
        CTextFile in;
        CTextFile out;
        EXPECT_TRUE(in.Open(sourcePath, CTextFile::Mode::Read));
        EXPECT_TRUE(out.Open(outputPath, CTextFile::Mode::Write));
        // m_counts holds the counts of the latest file only.
        m_counts = converter.ConvertFile(in, out, m_table);
        out.Close();
        return ReadBytes(outputPath);
    }
    // A new converter per call, so no manufacturer code carries from one call into the next;
    // keeping the manufacturer is the default.
    std::string Convert(const std::string& source, bool bKeepManufacturer = true) {
        CSifConverter converter(bKeepManufacturer);
        return Convert(converter, source);
    }

    TempDir m_dir;
    CConversionTable m_table = Table();
    FileCounts m_counts;
    // Number of the next source/output pair.
    int m_nFiles = 0;
};

struct ConversionCase {
    const char* name;
    std::string source;
    std::string expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ConversionCase& c, std::ostream* os) {
    *os << c.name;
}

// Each case converts its source with the default converter and must give exactly its expected
// bytes.
class SifConversionCases : public SifConverterTest,
                           public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(SifConversionCases, WritesEveryLineInOrder) {
    EXPECT_EQ(Convert(GetParam().source), GetParam().expected);
}

// The case's name becomes the test's name, so every name must be a valid test identifier.
INSTANTIATE_TEST_SUITE_P(
    Cases, SifConversionCases,
    ::testing::Values(
        ConversionCase{"MatchRewritesPnMcPd", "SF=job.sif\nPN=D2460L\nPD=old desk\nMC=KSTV\nQT=2\n",
                       "SF=job.sif\r\nPN=KD.2460.L\r\nPD=Desk left\r\nMC=KST\r\nQT=2\r\n"},
        ConversionCase{"UnknownPartIsCopied", "PN=X1\nPD=thing\nMC=KSTV\n",
                       "PN=X1\r\nPD=thing\r\nMC=KSTV\r\n"},
        ConversionCase{"NoRecordAtAll", "ST=header\n\nx\n", "ST=header\r\n\r\nx\r\n"},
        ConversionCase{"BlankLinesBetweenItemsKeepEveryItem",
                       "PN=D2460L\nMC=KSTV\n\nPN=R2042\nMC=KSTV\n\n\nPN=GC1\nMC=KSTS\n",
                       "PN=KD.2460.L\r\nMC=KST\r\n\r\nPN=KR.2042\r\nMC=KST\r\n\r\n\r\n"
                       "PN=KT.GUEST.1\r\nMC=KSS\r\n"},
        ConversionCase{"ShortLinesInsideARecordAreKept", "P\nPN=D2460L\nMC=KSTV\nx\n\nOD=y\n",
                       "P\r\nPN=KD.2460.L\r\nMC=KST\r\nx\r\n\r\nOD=y\r\n"},
        ConversionCase{"PnRightAfterPnOpensItsOwnRecord",
                       "PN=D2460L\nPN=R2042\nMC=KSTV\nPN=GC1\nMC=KSTS\n",
                       // The first record has no code of its own and is looked up with none.
                       "PN=D2460L\r\nPN=KR.2042\r\nMC=KST\r\nPN=KT.GUEST.1\r\nMC=KSS\r\n"},
        ConversionCase{"LaterMcLineKeysAndBothAreRewritten",
                       "PN=D2460L\nMC=OTHER\nPD=a\nMC=KSTV\nPD=b\n",
                       "PN=KD.2460.L\r\nMC=KST\r\nPD=Desk left\r\nMC=KST\r\nPD=Desk left\r\n"},
        ConversionCase{"PrefixIsExactAndCaseSensitive",
                       "pn=D2460L\n PN=D2460L\nPN=D2460L\nmc=KSTS\nMC=KSTV\n",
                       "pn=D2460L\r\n PN=D2460L\r\nPN=KD.2460.L\r\nmc=KSTS\r\nMC=KST\r\n"},
        ConversionCase{"EmptyNewDescriptionLeavesPdAlone", "PN=GC1\nMC=KSTS\nPD=chair\n",
                       "PN=KT.GUEST.1\r\nMC=KSS\r\nPD=\r\n"},
        ConversionCase{"ValueIncludesSpaces", "PN=D2460L \nMC=KSTV\n", "PN=D2460L \r\nMC=KSTV\r\n"},
        ConversionCase{"CrLfAndCtrlZ", "PN=D2460L\r\nMC=KSTV\r\n\x1AQT=9\r\n",
                       "PN=KD.2460.L\r\nMC=KST\r\n"},
        // The file's last line gets one line end, whether it was rewritten or not.
        ConversionCase{"RewrittenLastLineWithoutLineEnd", "PN=D2460L\nMC=KSTV",
                       "PN=KD.2460.L\r\nMC=KST\r\n"},
        ConversionCase{"UnchangedLastLineWithoutLineEnd", "PN=D2460L\nMC=KSTV\nQT=2",
                       "PN=KD.2460.L\r\nMC=KST\r\nQT=2\r\n"}),
    [](const auto& param) { return param.param.name; });

// In the first file, PN=X with MC=KSTV has no match; PN=D2460L has no MC= line of its own, takes
// the carried KSTV and matches. Only its PN= line exists to rewrite. The second file's PN=R2042
// still finds KSTV from the first file.
TEST_F(SifConverterTest, ManufacturerCarriesOverRecordsAndFilesOfARun) {
    CSifConverter converter;
    EXPECT_EQ(Convert(converter, "PN=X\nMC=KSTV\nPN=D2460L\nQT=1\n"),
              "PN=X\r\nMC=KSTV\r\nPN=KD.2460.L\r\nQT=1\r\n");
    EXPECT_EQ(Convert(converter, "PN=R2042\n"), "PN=KR.2042\r\n");
    EXPECT_EQ(converter.m_strManufacturer, "KSTV");
}

// With the manufacturer not kept, PN=D2460L is looked up with the empty code and finds no row,
// while PN=NOCODE with the empty code finds KX.1.
TEST_F(SifConverterTest, WithoutKeepingTheManufacturerARecordWithoutMcHasTheEmptyCode) {
    EXPECT_EQ(Convert("PN=X\nMC=KSTV\nPN=D2460L\nPN=NOCODE\n", false),
              "PN=X\r\nMC=KSTV\r\nPN=D2460L\r\nPN=KX.1\r\n");
}

// A fresh converter has no code yet, so the empty code matches the NOCODE row and PD= takes its
// description.
TEST_F(SifConverterTest, FirstRecordOfARunWithoutMcHasTheEmptyCode) {
    EXPECT_EQ(Convert("PN=NOCODE\nPD=x\n"), "PN=KX.1\r\nPD=No code\r\n");
}

TEST_F(SifConverterTest, DescriptionTakesNoPartInMatching) {
    EXPECT_EQ(Convert("PN=D2460L\nPD=Anything at all\nMC=KSTV\n"),
              "PN=KD.2460.L\r\nPD=Desk left\r\nMC=KST\r\n");
}

// 5000 option lines lie between the record's MC= and its PD=; the PD= after them is still
// rewritten, and the next record is keyed by the carried KSTV.
TEST_F(SifConverterTest, RecordOfThousandsOfLinesConvertsInOrder) {
    std::string source = "PN=D2460L\nMC=KSTV\n";
    std::string expected = "PN=KD.2460.L\r\nMC=KST\r\n";
    for (int i = 0; i < 5000; ++i) {
        source += "ON=OPT" + std::to_string(i) + "\n";
        expected += "ON=OPT" + std::to_string(i) + "\r\n";
    }
    source += "PD=last\nPN=R2042\n";
    expected += "PD=Desk left\r\nPN=KR.2042\r\n";
    EXPECT_EQ(Convert(source), expected);
}

TEST_F(SifConverterTest, CountsAndReportsEveryRecord) {
    CSifConverter converter;
    std::vector<RecordResult> records;
    converter.SetRecordObserver([&](const RecordResult& r) { records.push_back(r); });
    // m_bConverted becomes true once any record of the run matches.
    EXPECT_FALSE(converter.m_bConverted);
    Convert(converter, "SF=x\nPN=D2460L\nMC=KSTV\n\nPN=UNKNOWN\n");
    EXPECT_TRUE(converter.m_bConverted);
    EXPECT_EQ(m_counts.nRecords, 2U);
    EXPECT_EQ(m_counts.nConverted, 1U);
    ASSERT_EQ(records.size(), 2U);
    EXPECT_EQ(records[0].nLine, 2U);
    EXPECT_EQ(records[0].strNewPn, "KD.2460.L");
    EXPECT_EQ(records[0].strNewMc, "KST");
    EXPECT_TRUE(records[0].bConverted);
    EXPECT_EQ(records[1].nLine, 5U);
    EXPECT_EQ(records[1].strOldPn, "UNKNOWN");
    EXPECT_EQ(records[1].strOldMc, "KSTV");
    EXPECT_FALSE(records[1].bConverted);
    EXPECT_EQ(records[1].strSource, m_dir.File("in0.sif"));
}

// The rules, line by line and without any buffering of the engine's: what the output must be.
std::string ConvertByModel(const std::string& source, const CConversionTable& table) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    // find gives npos when there is no Ctrl-Z, and min turns that into the size, so everything
    // from the first Ctrl-Z on is dropped.
    const std::size_t end = std::min(source.find('\x1A'), source.size());
    while (at < end) {
        std::size_t lf = source.find('\n', at);
        const bool bEnded = lf < end;
        lf = bEnded ? lf : end;
        std::size_t length = lf - at;
        // Only a CR right before an LF is dropped; a last line without LF keeps all of its bytes.
        if (bEnded && length > 0 && source[lf - 1] == '\r') {
            --length;
        }
        lines.push_back(source.substr(at, length));
        at = bEnded ? lf + 1 : end;
    }
    // A line shorter than three characters yields itself, which never equals a prefix.
    const auto prefix = [](const std::string& line) { return line.substr(0, 3); };
    std::string output;
    std::string manufacturer;
    std::size_t k = 0;
    // Lines before the first PN= belong to no record and are copied as they are.
    for (; k < lines.size() && prefix(lines[k]) != "PN="; ++k) {
        output += lines[k] + "\r\n";
    }
    // Each pass takes one record: its PN= line and every line up to the next PN= line or the end.
    while (k < lines.size()) {
        const std::size_t first = k;
        for (++k; k < lines.size() && prefix(lines[k]) != "PN="; ++k) {
            // The last MC= of the record wins, and the code is never reset, so a record without
            // MC= uses the previous one.
            if (prefix(lines[k]) == "MC=") {
                manufacturer = lines[k].substr(3);
            }
        }
        // The key is known only after the whole record is scanned, so even lines before a later
        // MC= are rewritten by it.
        const auto match = table.Find(lines[first].substr(3), manufacturer);
        for (std::size_t n = first; n < k; ++n) {
            const std::string p = prefix(lines[n]);
            // Only PN=, MC= and PD= lines of a matched record are replaced; every other line is
            // copied.
            const bool bRewrite = match && (p == "PN=" || p == "MC=" || p == "PD=");
            output += bRewrite ? p + std::string(p == "PN="   ? match->NewPn
                                                 : p == "MC=" ? match->NewMc
                                                              : match->NewPd)
                               : lines[n];
            output += "\r\n";
        }
    }
    return output;
}

// Several MiB of records of every shape, so that records, CR LF pairs, rewritten lines and
// long lines fall on every kind of border of the reader's window and the writer's spans.
TEST_F(SifConverterTest, LargeMixedSourceConvertsAsTheRulesSay) {
    // A fixed seed of 7 makes the source the same on every run.
    std::mt19937 random(7);
    const std::vector<std::string> parts = {"D2460L", "R2042", "GC1", "NOCODE", "X9", ""};
    const std::vector<std::string> codes = {"KSTV", "KSTS", "", "OTHER"};
    const auto pick = [&](const std::vector<std::string>& from) {
        return from[random() % from.size()];
    };
    std::string source = "SF=mixed.sif\r\nST=x\n";
    // 6 << 20 bytes is 6 MiB.
    while (source.size() < (6 << 20)) {
        // One record in four uses LF alone; all of a record's lines share its line end.
        const char* end = random() % 4 == 0 ? "\n" : "\r\n";
        source += "PN=" + pick(parts) + end;
        // Each record has 0 to 29 further lines.
        const auto lines = random() % 30;
        for (std::uint32_t n = 0; n < lines; ++n) {
            switch (random() % 8) {
            case 0:
                source += "MC=" + pick(codes) + end;
                break;
            case 1:
                source += "PD=Description " + std::to_string(n) + end;
                break;
            case 2:
                // Lines of 0 to 2 characters are too short to carry any prefix.
                source += std::string(random() % 3, 'x') + end;
                break;
            case 3:
                // Rarely, one in 20000 such draws, a line of up to 3 MiB, longer than the reader's
                // window, is added.
                if (random() % 20000 == 0) {
                    source += "OD=" + std::string(random() % (3 << 20), 'L') + end;
                }
                break;
            default:
                source += "ON=OPT" + std::to_string(n) + end;
            }
        }
    }
    // The source ends without a line end, so the model and the converter must both add one CR LF.
    source += "PN=D2460L\r\nMC=KSTV\r\nQT=1"; // the last line without line end
    const std::string expected = ConvertByModel(source, m_table);
    const std::string converted = Convert(source);
    EXPECT_EQ(converted.size(), expected.size());
    // The four-iterator mismatch stops at the shorter end and gives the offset of the first
    // differing byte.
    EXPECT_TRUE(converted == expected)
        << "first difference at byte "
        << std::mismatch(converted.begin(), converted.end(), expected.begin(), expected.end())
                   .first -
               converted.begin();
}

// The only MC= that keys the record, KSTV, comes about 3 MiB after its PN=. The PN=, the first MC=
// and the PD= at the record's start must still be rewritten. PN=X after it has no match, so
// exactly one record converts.
TEST_F(SifConverterTest, RecordLargerThanTheWindowIsKeyedByItsLastMcAndRewritten) {
    std::string source = "PN=D2460L\nMC=OTHER\nPD=old\n";
    std::string expected = "PN=KD.2460.L\r\nMC=KST\r\nPD=Desk left\r\n";
    for (int i = 0; i < 300000; ++i) { // about 3 MiB
        source += "ON=OPT" + std::to_string(i) + "\r\n";
        expected += "ON=OPT" + std::to_string(i) + "\r\n";
    }
    source += "MC=KSTV\nPN=X\n";
    expected += "MC=KST\r\nPN=X\r\n";
    EXPECT_TRUE(Convert(source) == expected);
    EXPECT_EQ(m_counts.nConverted, 1U);
}

// Checks that a long value is cut when reported: 254 characters then "...". The 255-P part number
// is not in the table. The 2 MiB MC= value, "KSTV" plus spaces, is not "KSTV", so D2460L finds no
// row; its reported code is "KSTV" plus 250 spaces then "...".
TEST_F(SifConverterTest, ValuesLongerThanATableColumnNeverMatchAndAreReportedCut) {
    // As long as a part number can be beside the row's other columns: all twelve commas lie
    // within a data line's first 255 characters.
    const std::string longest(233, 'P');
    m_table.Add({longest, "NEW", "", "KSTV", "KST"});
    CSifConverter converter;
    std::vector<RecordResult> records;
    converter.SetRecordObserver([&](const RecordResult& r) { records.push_back(r); });
    const std::string tooLong(255, 'P');
    const std::string longMc = "MC=KSTV" + std::string(2 << 20, ' ');
    const std::string source = "PN=" + longest + "\nMC=KSTV\n" + // matches
                               "PN=" + tooLong + "\nMC=KSTV\n" + // cannot match
                               "PN=D2460L\n" + longMc + "\n";
    EXPECT_TRUE(Convert(converter, source) == "PN=NEW\r\nMC=KST\r\nPN=" + tooLong +
                                                  "\r\nMC=KSTV\r\nPN=D2460L\r\n" + longMc + "\r\n");
    ASSERT_EQ(records.size(), 3U);
    EXPECT_TRUE(records[0].bConverted);
    EXPECT_FALSE(records[1].bConverted);
    EXPECT_EQ(records[1].strOldPn, std::string(254, 'P') + "...");
    EXPECT_FALSE(records[2].bConverted);
    EXPECT_EQ(records[2].strOldMc, "KSTV" + std::string(250, ' ') + "...");
}

// MC=WRONG finds no row, so the run reports nothing converted.
TEST_F(SifConverterTest, NoMatchLeavesTheRunUnconverted) {
    CSifConverter converter;
    Convert(converter, "PN=D2460L\nMC=WRONG\n");
    EXPECT_FALSE(converter.m_bConverted);
}

} // namespace
} // namespace orvane
