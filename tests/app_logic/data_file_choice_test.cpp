#include "app/logic/data_file_choice.h"
#include "app/logic/utf8_path.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

namespace orvane::test {
namespace {

TEST(DataFileChoiceTest, DefaultEntryIsTheTableBesideTheProgramInAnyLetterCase) {
    TempDir dir;
    const std::string strFolder = Utf8FromPath(dir.Path());
    // Without the file, the name the user would look for.
    EXPECT_EQ(ResolveDataFile("Data.txt", strFolder), Utf8FromPath(dir.Path() / "DATA.txt"));

    dir.Write("data.TXT", "");
    for (const char* pszChoice : {"Data.txt", "DATA.TXT", "", "  "}) {
        // The file system may itself ignore letter case; either way the table is found.
        const std::string strFound = ResolveDataFile(pszChoice, strFolder);
        EXPECT_TRUE(std::filesystem::equivalent(PathFromUtf8(strFound), dir.Path() / "data.TXT"))
            << '"' << pszChoice << "\" gave " << strFound;
    }
}

TEST(DataFileChoiceTest, OtherTextIsThePathOfAnotherTable) {
    TempDir dir;
    const std::filesystem::path absolute = dir.Path() / "tables" / "2011.txt";
    EXPECT_EQ(ResolveDataFile(Utf8FromPath(absolute), "/opt/orvane"), Utf8FromPath(absolute));
    EXPECT_EQ(ResolveDataFile("tables/2011.txt", Utf8FromPath(dir.Path())),
              Utf8FromPath(dir.Path() / "tables/2011.txt"));
}

} // namespace
} // namespace orvane::test
