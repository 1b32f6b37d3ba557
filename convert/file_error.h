#pragma once

#include <stdexcept>
#include <string>

namespace orvane {

// A read, write, rename or rewind failure of an open file. Carries the file's path and the
// system's reason so that callers can tell the user which file failed and why.
class CFileException : public std::runtime_error {
public:
    CFileException(std::string path, std::string reason)
        : std::runtime_error(path + ": " + reason), m_strPath(std::move(path)),
          m_strReason(std::move(reason)) {}
    const std::string& Path() const { return m_strPath; }
    const std::string& Reason() const { return m_strReason; }

private:
    std::string m_strPath;
    std::string m_strReason;
};

} // namespace orvane
