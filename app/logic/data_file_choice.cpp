/*
 * Turns the data-file box's text into the path of the conversion table. Blanks at either end are
 * dropped first. An empty text or the default entry, in any ASCII letter case, resolves to
 * DATA.txt in the program folder, matched ignoring case. Any other text is a path of its own.
 */
#include "app/logic/data_file_choice.h"

#include "app/logic/file_lookup.h"
#include "app/logic/texts.h"
#include "convert/utf8_path.h"

#include <algorithm>
#include <string_view>

namespace orvane {

namespace {

// Only space, tab, CR and LF are stripped; other whitespace stays part of the name.
std::string_view TrimBlanks(std::string_view text) {
    const auto isBlank = [](char ch) {
        return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n';
    };
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool IsDefaultTable(std::string_view text) {
    const std::string_view strDefault = texts::kDefaultDataFile;
    // Only A-Z are folded, so non-ASCII letters must match exactly.
    const auto lower = [](char ch) { return (ch >= 'A' && ch <= 'Z') ? char(ch + 32) : ch; };
    return text.size() == strDefault.size() &&
           std::equal(text.begin(), text.end(), strDefault.begin(),
                      [&](char a, char b) { return lower(a) == lower(b); });
}

} // namespace

std::string ResolveDataFile(const std::string& strChoice, const std::string& strProgramFolder) {
    const std::string_view strTrimmed = TrimBlanks(strChoice);
    if (strTrimmed.empty() || IsDefaultTable(strTrimmed)) {
        return FindPathIgnoringCase(strProgramFolder, "DATA.txt");
    }
    const std::filesystem::path table = Utf8Path(std::string(strTrimmed));
    // An absolute path is used as it is; a relative one like "tables/X.txt" with folder "/opt/p"
    // gives "/opt/p/tables/X.txt".
    return Utf8String(table.is_absolute() ? table : Utf8Path(strProgramFolder) / table);
}

} // namespace orvane
