#pragma once

#include <string>

namespace orvane {

// On this system the design package runs under Wine, which keeps its drive C: in the user's
// Wine prefix. Paths are UTF-8.

// Where the design package keeps its preferences: "c:\winnt\Nexwin4.ini" inside the Wine
// prefix, found whatever the letter case of its parts.
std::string DefaultPreferencesFile();

// Turns a folder read from the preferences into one this system can open: a drive path such as
// "C:\Jobs\Sif" names a folder of the Wine prefix (~/.wine/dosdevices/c:/Jobs/Sif), found
// whatever the letter case of its parts; any other path is used as it is.
std::string LocalFolderFromPreference(const std::string& strFolder);

} // namespace orvane
