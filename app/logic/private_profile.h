#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orvane {

// At most this many characters of a value are read, as the file selection's buffer holds.
inline constexpr std::size_t kProfileValueMaxLength = 499;

// One value of a preferences INI file. Windows reads it with its own profile service; elsewhere
// CIniFile below reads the file the same way.
class IPrivateProfile {
public:
    virtual ~IPrivateProfile() = default;
    // The value of strKey in section strSection, at most kProfileValueMaxLength characters;
    // strDefault when the file, the section or the key is missing.
    virtual std::string GetString(std::string_view strSection, std::string_view strKey,
                                  const std::string& strDefault) = 0;
};

// Reads one value from the text of an INI file the way Windows programs read their private
// profiles: the section and key names are matched ignoring letter case, the first matching
// section and key count, the value is trimmed of surrounding blanks and of one pair of
// enclosing quotes, and at most nMaxLength characters of it are returned.
std::string ReadProfileString(std::string_view contents, std::string_view strSection,
                              std::string_view strKey, const std::string& strDefault,
                              std::size_t nMaxLength = kProfileValueMaxLength);

// An INI file read with ReadProfileString; its path is UTF-8.
class CIniFile : public IPrivateProfile {
public:
    explicit CIniFile(std::string strPath) : m_strPath(std::move(strPath)) {}
    std::string GetString(std::string_view strSection, std::string_view strKey,
                          const std::string& strDefault) override;

private:
    std::string m_strPath;
};

} // namespace orvane
