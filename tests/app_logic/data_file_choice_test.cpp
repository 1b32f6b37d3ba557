#include "app/logic/data_file_choice.h"
#include "convert/utf8_path.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

namespace orvane::test {
namespace {

TEST(DataFileChoiceTest, DefaultEntryIsTheTableBesideTheProgramInAnyLetterCase) {
    TempDir dir;
    const std::string strFolder = Utf8String(dir.Path());
    // Without the file, the name the user would look for.
    EXPECT_EQ(ResolveDataFile("Data.txt", strFolder), Utf8String(dir.Path() / "DATA.txt"));

    dir.Write("data.TXT", "");
    for (const char* pszChoice : {"Data.txt", "DATA.TXT", "", "  "}) {
        // The file system may itself ignore letter case; either way the table is found.
        const std::string strFound = ResolveDataFile(pszChoice, strFolder);
        EXPECT_TRUE(std::filesystem::equivalent(Utf8Path(strFound), dir.Path() / "data.TXT"))
            << '"' << pszChoice << "\" gave " << strFound;
    }
}

TEST(DataFileChoiceTest, OtherTextIsThePathOfAnotherTable) {
    TempDir dir;
    const std::filesystem::path absolute = dir.Path() / "tables" / "2011.txt";
    EXPECT_EQ(ResolveDataFile(Utf8String(absolute), "/opt/orvane"), Utf8String(absolute));
    EXPECT_EQ(ResolveDataFile("tables/2011.txt", Utf8String(dir.Path())),
              Utf8String(dir.Path() / "tables/2011.txt"));
}

} // namespace
} // namespace orvane::test
