/*
 * Maps a Windows drive path into the home folder's Wine prefix, lower-casing the drive and turning
 * backslashes into slashes; POSIX and empty paths pass through.
 */
#include "app/qt/wine_paths.h"

#include <QDir>
#include <gtest/gtest.h>

namespace orvane::test {
namespace {

TEST(WinePathsTest, DrivePathsNameFoldersOfTheWinePrefix) {
    const std::string strPrefix = QDir::homePath().toStdString() + "/.wine/dosdevices/";
    EXPECT_EQ(LocalFolderFromPreference("C:\\No Such\\Folder"), strPrefix + "c:/No Such/Folder");
    EXPECT_EQ(LocalFolderFromPreference("/home/jobs"), "/home/jobs");
    EXPECT_EQ(LocalFolderFromPreference(""), "");
}

} // namespace
} // namespace orvane::test
