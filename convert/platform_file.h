#pragma once

#include "convert/file_error.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvane {

// What tells one state of a file from another without reading it: the same file (device and
// file number) with the same size, modification time and change time. The change time cannot
// be set back, so a file rewritten and given its old modification time still differs.
struct FileVersion {
    std::uint64_t nDevice = 0;
    std::uint64_t nFile = 0;
    std::uint64_t nSize = 0;
    std::int64_t nModified = 0;
    std::int64_t nChanged = 0;

    bool operator==(const FileVersion&) const = default;
};

// Told about each temporary file while it may exist, so that a program that is ended from
// outside can remove it first. It hears of a name before the file is created under it.
class ITempFileObserver {
public:
    virtual ~ITempFileObserver() = default;
    virtual void TempFileCreated(const std::string& path) noexcept = 0;
    virtual void TempFileGone(const std::string& path) noexcept = 0;
};

// One file of the operating system, held while it is open: a reader shares it with other
// readers, a writer has it to itself; whoever cannot share it fails to open it, also in this
// process. Only regular files are opened: never a folder, a device, a pipe or a socket. This and
// the functions below are where the engine meets the system's file services; each platform has its
// own implementation (platform_file_posix.cpp, platform_file_win32.cpp), everything above them is
// shared.
//
// Paths are UTF-8. Opening reports failure by returning false with the reason in LastError();
// reading, writing and rewinding an open file raise CFileException with its path and reason.
class CPlatformFile {
public:
    enum class Access {
        Read,    // an existing file, to read, shared with other readers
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
    // Creates a new file with a name of its own in the folder of path (see TempPathBeside),
    // open for writing. Path() then gives the new file's name. A copy of the open file
    // pPermissionsOf gets no permission that that file lacks. pObserver hears of the name
    // before the file exists, so that no moment passes in which it could be left behind.
    bool CreateTempBeside(const std::string& path, const CPlatformFile* pPermissionsOf = nullptr,
                          ITempFileObserver* pObserver = nullptr);

    bool IsOpen() const { return m_handle != kNoHandle; }
    const std::string& Path() const { return m_strPath; }
    const std::string& LastError() const { return m_strLastError; }
    // True when the last failed Open found nothing at the path.
    bool NotFound() const { return m_bNotFound; }
    // The file's size in bytes when it was opened.
    std::uint64_t Size() const { return m_openedVersion.nSize; }
    // A file opened for reading: its identity, size and times when it was opened, taken with
    // the check of what it is. Else empty.
    const FileVersion& OpenedVersion() const { return m_openedVersion; }

    // Reads up to size bytes from the byte offset on; returns how many, 0 at the end of the
    // file. It needs no position in the file, so that two threads may read it at once.
    std::size_t ReadAt(std::uint64_t offset, char* buffer, std::size_t size);
    void Write(const char* data, std::size_t size);
    void SeekToBegin();
    // Writes everything written so far through to the disk, so that it survives a power loss.
    void Sync();
    // The open file's identity, size and times as they are now.
    FileVersion Version() const;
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
    // Creates the file temp, which must not exist yet, open for writing, with no permission
    // that pPermissionsOf's file lacks (where the system has such permissions). On failure
    // LastError() says why; NameTaken when a file of that name exists.
    enum class Created { Yes, NameTaken, Failed };
    Created CreateNew(const std::string& temp, const CPlatformFile* pPermissionsOf);
    void Opened(NativeHandle handle, std::string path, const FileVersion& version = {});

    NativeHandle m_handle = kNoHandle;
    std::string m_strPath;
    std::string m_strLastError;
    bool m_bNotFound = false;
    FileVersion m_openedVersion;
};

// Moves the complete file from onto the name to in one step, replacing the file there, which
// heldTarget holds (Access::Replace) when it exists; heldTarget is closed afterwards. Raises
// CFileException with the path to on failure: the file under to is then left as it was.
void MoveIntoPlace(const std::string& from, const std::string& to, CPlatformFile& heldTarget);

// Removes a file, as far as it can; for cleaning up after a failure.
void RemoveFile(const std::string& path) noexcept;

// A new name for a temporary file in the folder of path. It is short, so that it fits wherever
// path's own name fits, and shows that this program made it (see IsTempFileName).
std::string TempPathBeside(const std::string& path);
bool IsTempFileName(std::string_view name);

// Removes the temporary files that runs of this program left behind in folder (a path to open,
// as ContainingFolder gives it) when they were killed or the power failed; never one that a
// running conversion is writing.
void RemoveStaleTempFiles(const std::string& folder) noexcept;

} // namespace orvane
