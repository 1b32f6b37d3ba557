/*
 * Reads one value from the text of an INI file. ReadProfileString walks the text a line at a time
 * and remembers whether it is inside the wanted section. It returns the first matching key's
 * value, cut to the length limit, or the default when no key matches. CIniFile::GetString loads
 * the whole file into memory first and hands the bytes to that scan; when the file cannot be
 * opened it returns the default, cut to the same limit.
 */
#include "app/logic/private_profile.h"

#include "convert/utf8_path.h"

#include <fstream>
#include <iterator>

namespace orvane {

namespace {

// Strips only spaces, tabs and carriage returns from both ends, so a line that ends in CRLF
// compares the same as one that ends in LF.
std::string_view Trim(std::string_view text) {
    const auto isBlank = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\r'; };
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Folds only ASCII A-Z, so every other byte, including each byte of a UTF-8 sequence, has to match
// exactly.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    const auto lower = [](char ch) {
        return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch + 32) : ch;
    };
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

std::string ReadProfileString(std::string_view contents, std::string_view strSection,
                              std::string_view strKey, const std::string& strDefault,
                              std::size_t nMaxLength) {
    std::string_view rest = contents;
    bool bInSection = false;
    while (!rest.empty()) {
        const std::size_t nEnd = rest.find('\n');
        const std::string_view line = Trim(rest.substr(0, nEnd));
        // With no newline left, the remainder is the last line, and rest becomes empty so that the
        // loop ends after it.
        rest = nEnd == std::string_view::npos ? std::string_view() : rest.substr(nEnd + 1);

        if (line.starts_with('[')) {
            const std::size_t nClose = line.find(']');
            if (bInSection) {
                break; // only the first section of that name is consulted
            }
            // A header with no closing bracket opens no section. The name is the text between '['
            // and the first ']', trimmed, so "[ User Preferences ]" matches "User Preferences".
            bInSection = nClose != std::string_view::npos &&
                         EqualIgnoringCase(Trim(line.substr(1, nClose - 1)), strSection);
            continue;
        }
        if (!bInSection || line.starts_with(';')) {
            continue;
        }
        const std::size_t nEquals = line.find('=');
        if (nEquals == std::string_view::npos ||
            !EqualIgnoringCase(Trim(line.substr(0, nEquals)), strKey)) {
            continue;
        }
        std::string_view value = Trim(line.substr(nEquals + 1));
        // Quotes are removed only as a matching pair: "abc" gives abc, while "abc' keeps both
        // quote marks.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front()) {
            value = value.substr(1, value.size() - 2);
        }
        // nMaxLength counts bytes, not characters.
        return std::string(value.substr(0, nMaxLength));
    }
    return strDefault.substr(0, nMaxLength);
}

std::string CIniFile::GetString(std::string_view strSection, std::string_view strKey,
                                const std::string& strDefault) {
    std::ifstream file(Utf8Path(m_strPath), std::ios::binary);
    if (!file) {
        // Truncated here as well, so the length limit holds on every path that returns.
        return strDefault.substr(0, kProfileValueMaxLength);
    }
    const std::string contents{std::istreambuf_iterator<char>(file),
                               std::istreambuf_iterator<char>()};
    return ReadProfileString(contents, strSection, strKey, strDefault);
}

} // namespace orvane
