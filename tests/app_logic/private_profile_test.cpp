/*
 * Tests ReadProfileString and CIniFile against INI texts and files. The cases cover letter case,
 * spacing, quoting, comments, duplicate keys, section boundaries and the value length limit.
 */
#include "app/logic/private_profile.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

namespace orvane::test {
namespace {

// Reads the "Files Directory" key of the "User Preferences" section from INI text, defaulting to
// empty.
std::string ReadFilesDirectory(const std::string& ini) {
    return ReadProfileString(ini, "User Preferences", "Files Directory", "");
}

// Section and key names match in any letter case, and spaces around names and values are trimmed,
// while quotes keep inner spaces. A line starting with ';' is skipped and the first of duplicate
// keys wins. A key in another section, or before any section, is not found.
TEST(PrivateProfileTest, ReadsTheValueAsTheProfileReaderDoes) {
    const struct {
        const char* pszIni;
        const char* pszExpected;
    } cases[] = {
        {"[User Preferences]\nFiles Directory=C:\\Jobs\n", "C:\\Jobs"},
        {"[USER PREFERENCES]\r\nfiles directory=C:\\Jobs\r\n", "C:\\Jobs"},
        {"[ User Preferences ]\n  Files Directory  =   C:\\My Jobs  \n", "C:\\My Jobs"},
        {"[User Preferences]\nFiles Directory=\"C:\\Jobs \"\n", "C:\\Jobs "},
        {"[User Preferences]\nFiles Directory=\n", ""},
        {"[Other]\nFiles Directory=C:\\Wrong\n[User Preferences]\nFiles Directory=C:\\Right\n",
         "C:\\Right"},
        {"[User Preferences]\nOther=1\n[Next]\nFiles Directory=C:\\Wrong\n", ""},
        {"[User Preferences]\n;Files Directory=C:\\Comment\nFiles Directory=C:\\Jobs\n",
         "C:\\Jobs"},
        {"[User Preferences]\nFiles Directory=C:\\First\nFiles Directory=C:\\Second\n",
         "C:\\First"},
        {"Files Directory=C:\\NoSection\n", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadFilesDirectory(c.pszIni), c.pszExpected) << c.pszIni;
    }
}

TEST(PrivateProfileTest, CutsLongValuesTo499Characters) {
    // A 600-character value comes back as its first 499 characters.
    const std::string strLong(600, 'x');
    EXPECT_EQ(ReadFilesDirectory("[User Preferences]\nFiles Directory=" + strLong + "\n"),
              strLong.substr(0, 499));
}

TEST(PrivateProfileTest, IniFileReadsItsFileAndGivesTheDefaultWithoutOne) {
    TempDir dir;
    const std::string strPath =
        dir.Write("Nexwin4.ini", "[User Preferences]\r\nFiles Directory=C:\\Jobs\r\n");
    EXPECT_EQ(CIniFile(strPath).GetString("User Preferences", "Files Directory", "C:\\Default"),
              "C:\\Jobs");
    // A file that does not exist yields the supplied default.
    EXPECT_EQ(CIniFile(dir.File("none.ini"))
                  .GetString("User Preferences", "Files Directory", "C:\\Default"),
              "C:\\Default");
}

} // namespace
} // namespace orvane::test
