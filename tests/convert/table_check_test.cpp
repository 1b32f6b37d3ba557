#include "convert/table_check.h"
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <string>

namespace orvane {
namespace {

using test::TempDir;

// A data line mapping (oldPn, oldMc) to (newPn, newMc).
std::string Row(const std::string& oldPn, const std::string& newPn, const std::string& oldMc,
                const std::string& newMc) {
    // A well-formed row has 12 commas: the old code is the 11th field and the new code the 12th.
    return oldPn + "," + newPn + ",desc,,,,,,,," + oldMc + "," + newMc + ",note\n";
}

TableCheck Check(const std::string& bytes) {
    TempDir dir;
    CTextFile file;
    // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions that return
    // void.
    EXPECT_TRUE(file.Open(dir.Write("DATA.txt", bytes), CTextFile::Mode::Read));
    return CheckTable(file);
}

TEST(TableCheck, CleanTableHasRowsAndNoFindings) {
    const auto check = Check("header\n" + Row("A", "KA", "M", "N") + Row("B", "KB", "M", "N") +
                             "\n"); // an empty last line ignores nothing
    EXPECT_EQ(check.nRows, 2U);
    EXPECT_EQ(check.nProducts, 2U);
    EXPECT_TRUE(check.IsClean());
}

TEST(TableCheck, MalformedLinesAreToldWithTheirSeparatorCount) {
    const auto check = Check("header\nonly,two,commas\n" + Row("A", "KA", "M", "N") +
                             Row("B", "KB", "M", "N,extra") + std::string(255, 'x') + ",,,\n");
    ASSERT_EQ(check.malformed.size(), 3U);
    EXPECT_EQ(check.malformed[0].nLine, 2U);
    EXPECT_EQ(check.malformed[0].nSeparators, 2U);
    EXPECT_EQ(check.malformed[1].nLine, 4U);
    EXPECT_EQ(check.malformed[1].nSeparators, 13U);
    EXPECT_EQ(check.malformed[2].nSeparators, 0U) << "commas past 254 separate nothing";
    EXPECT_EQ(check.nRows, 1U);
    EXPECT_FALSE(check.IsClean());
}

TEST(TableCheck, DuplicateKeysListEveryLineAndTheLastWins) {
    const auto check = Check("header\n" + Row("A", "K1", "M", "N") + Row("A", "K2", "M2", "N") +
                             Row("A", "K3", "M", "N") + Row("A", "K4", "M", "N"));
    ASSERT_EQ(check.duplicates.size(), 1U);
    EXPECT_EQ(check.duplicates[0].strOldPn, "A");
    EXPECT_EQ(check.duplicates[0].strOldMc, "M");
    EXPECT_EQ(check.duplicates[0].lines, (std::vector<std::size_t>{2, 4, 5}));
    EXPECT_EQ(check.nRows, 4U);
    EXPECT_EQ(check.nProducts, 2U);
}

TEST(TableCheck, ChainsAreRowsWhoseNewPartNumberIsAnotherRowsOldOne) {
    const auto check = Check("header\n" + Row("A", "B", "M", "N") + // chains to line 3
                             Row("B", "C", "N", "O") +              // C is no old part number
                             Row("S", "S", "M", "N") +              // only its code changes
                             Row("X", "B", "M", "N") +              // overridden below
                             Row("X", "Y", "M", "N"));
    ASSERT_EQ(check.chains.size(), 1U);
    EXPECT_EQ(check.chains[0].nLine, 2U);
    EXPECT_EQ(check.chains[0].strNewPn, "B");
    EXPECT_EQ(check.chains[0].nOtherLine, 3U);
}

TEST(TableCheck, LinesAfterAnEmptyLineAreIgnored) {
    const auto check =
        Check("header\n" + Row("A", "KA", "M", "N") + "\n" + Row("B", "KB", "M", "N") + "\nlast\n");
    ASSERT_TRUE(check.ignored.has_value());
    EXPECT_EQ(check.ignored->nEmptyLine, 3U);
    EXPECT_EQ(check.ignored->nFirst, 4U);
    EXPECT_EQ(check.ignored->nLast, 6U);
    EXPECT_EQ(check.nRows, 1U);
}

TEST(TableCheck, TableWithoutRowsIsNotClean) {
    EXPECT_FALSE(Check("header only\n").IsClean());
    EXPECT_FALSE(Check("").IsClean());
}

} // namespace
} // namespace orvane
