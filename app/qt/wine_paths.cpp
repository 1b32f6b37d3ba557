/*
 * Maps the design package's Windows-style paths onto the Wine prefix in the home folder, leaving
 * the lookup of each path, whatever its letter case, to FindPathIgnoringCase.
 */
#include "app/qt/wine_paths.h"

#include "app/logic/file_lookup.h"

#include <QDir>
#include <algorithm>
#include <cctype>

namespace orvane {

namespace {

std::string HomeFolder() {
    return QDir::homePath().toStdString();
}

} // namespace

std::string DefaultPreferencesFile() {
    return FindPathIgnoringCase(HomeFolder(), ".wine/drive_c/winnt/Nexwin4.ini");
}

std::string LocalFolderFromPreference(const std::string& strFolder) {
    // Only a letter followed by a colon counts as a drive: "D:\Jobs" gives drive "d" and rest
    // "Jobs", looked up under ~/.wine/dosdevices/d:.
    const bool bDrivePath = strFolder.size() >= 2 &&
                            std::isalpha(static_cast<unsigned char>(strFolder[0])) &&
                            strFolder[1] == ':';
    if (!bDrivePath) {
        return strFolder;
    }
    const std::string strDrive(
        1, static_cast<char>(std::tolower(static_cast<unsigned char>(strFolder[0]))));
    std::string strRest = strFolder.substr(2);
    if (!strRest.empty() && (strRest.front() == '\\' || strRest.front() == '/')) {
        strRest.erase(0, 1);
    }
    // Remaining backslashes become slashes, so "A\B" is looked up as "A/B".
    std::replace(strRest.begin(), strRest.end(), '\\', '/');
    return FindPathIgnoringCase(HomeFolder() + "/.wine/dosdevices/" + strDrive + ":", strRest);
}

} // namespace orvane
