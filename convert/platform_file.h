#pragma once

#include "convert/file_error.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace orvane {

// What tells one state of a file from another without reading it: the same file (device and
// file number) with the same size, modification time and change time. The change time cannot
// be set back, so a file rewritten and given its old modification time still differs.
struct FileIdentity {
    std::uint64_t nDevice = 0;
    std::uint64_t nFile = 0;
    std::uint64_t nSize = 0;
    std::int64_t nModified = 0;
    std::int64_t nChanged = 0;

    bool operator==(const FileIdentity&) const = default;
};

// One file of the operating system, held for exclusive use while it is open: every other
// attempt to open it fails, also from this process. This and the functions below are where
// the engine meets the system's file services; each platform has its own implementation
// (platform_file_posix.cpp, platform_file_win32.cpp), everything above them is shared.
//
// Paths are UTF-8. Opening reports failure by returning false with the reason in LastError();
// reading, writing and rewinding an open file raise CFileException with its path and reason.
class CPlatformFile {
public:
    enum class Access {
        Read,    // an existing file, to read
        Write,   // created when missing and emptied once held, to write
        Replace, // an existing file that is about to be replaced (see MoveIntoPlace): only held
    };

    CPlatformFile() = default;
    ~CPlatformFile(); // closes without reporting anything
    CPlatformFile(CPlatformFile&& other) noexcept;
    CPlatformFile& operator=(CPlatformFile&& other) noexcept;
    CPlatformFile(const CPlatformFile&) = delete;
    CPlatformFile& operator=(const CPlatformFile&) = delete;

    bool Open(const std::string& path, Access access);
    // Creates a new file with a name of its own in the folder of path, open for writing.
    // Path() then gives the new file's name.
    bool CreateTempBeside(const std::string& path);

    bool IsOpen() const { return m_handle != kNoHandle; }
    const std::string& Path() const { return m_strPath; }
    const std::string& LastError() const { return m_strLastError; }
    // True when the last failed Open found nothing at the path.
    bool NotFound() const { return m_bNotFound; }
    // The file's size in bytes when it was opened.
    std::uint64_t Size() const { return m_nSize; }

    // Reads up to size bytes; returns how many, 0 at the end of the file.
    std::size_t Read(char* buffer, std::size_t size);
    void Write(const char* data, std::size_t size);
    void SeekToBegin();
    // Moves to a byte offset, from which the next Read reads.
    void Seek(std::uint64_t offset);
    // The open file's identity now.
    FileIdentity Identity() const;
    // Closes; raises CFileException when the system reports that written data was not kept.
    // The file is closed either way.
    void Close();
    // Closes without reporting anything.
    void Abandon() noexcept;

private:
    // An open file of the system: a descriptor or a handle, whichever the platform uses.
    using NativeHandle = std::intptr_t;
    static constexpr NativeHandle kNoHandle = -1;

    bool Failed(std::string reason, bool bNotFound = false);
    void Opened(NativeHandle handle, std::string path, std::uint64_t nSize);

    NativeHandle m_handle = kNoHandle;
    std::string m_strPath;
    std::string m_strLastError;
    bool m_bNotFound = false;
    std::uint64_t m_nSize = 0;
};

// Moves the complete file from onto the name to in one step, replacing the file there, which
// heldTarget holds (Access::Replace) when it exists; heldTarget is closed afterwards. Raises
// CFileException with the path to on failure: the file under to is then left as it was.
void MoveIntoPlace(const std::string& from, const std::string& to, CPlatformFile& heldTarget);

// Removes a file, as far as it can; for cleaning up after a failure.
void RemoveFile(const std::string& path) noexcept;

} // namespace orvane
