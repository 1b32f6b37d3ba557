/*
 * Builds a path under a folder one '/'-separated part at a time, looking each part up in the
 * folder reached so far. A name that exists exactly is kept; otherwise the first entry equal to it
 * ignoring ASCII case is used. After the first part that is not found, later parts are appended
 * unchanged, without lookups.
 */
#include "app/logic/file_lookup.h"

#include "convert/utf8_path.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace orvane {

namespace {

bool EqualIgnoringAsciiCase(const std::string& a, const std::string& b) {
    // Only A-Z are folded; multibyte UTF-8 names must match byte for byte.
    const auto lower = [](unsigned char ch) { return (ch >= 'A' && ch <= 'Z') ? ch + 32 : ch; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
               return lower(static_cast<unsigned char>(x)) == lower(static_cast<unsigned char>(y));
           });
}

// The name in folder that equals strPart ignoring letter case; strPart itself when none does.
std::string FindEntry(const std::filesystem::path& folder, const std::string& strPart,
                      bool& bFound) {
    // The error_code overloads report failure instead of throwing, so a folder that cannot be
    // opened yields no match.
    std::error_code error;
    if (std::filesystem::exists(folder / Utf8Path(strPart), error)) {
        return strPart;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string strName = Utf8String(entry.path().filename());
        if (EqualIgnoringAsciiCase(strName, strPart)) {
            return strName;
        }
    }
    bFound = false;
    return strPart;
}

} // namespace

std::string FindPathIgnoringCase(const std::string& strFolder, const std::string& strRelative) {
    std::filesystem::path path = Utf8Path(strFolder);
    bool bFound = true;
    std::size_t nStart = 0;
    // Empty parts, from leading, doubled or trailing slashes, are skipped: "a//b/" yields a and b.
    while (nStart <= strRelative.size()) {
        const std::size_t nEnd = std::min(strRelative.find('/', nStart), strRelative.size());
        const std::string strPart = strRelative.substr(nStart, nEnd - nStart);
        nStart = nEnd + 1;
        if (strPart.empty()) {
            continue;
        }
        path /= Utf8Path(bFound ? FindEntry(path, strPart, bFound) : strPart);
    }
    return Utf8String(path);
}

} // namespace orvane
