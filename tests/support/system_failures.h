#pragma once

#include <string>

// Failures of the system that tests provoke, and the system's own wording of them: each
// platform has its own (system_failures_posix.cpp, system_failures_win32.cpp).
namespace orvane::test {

// Opening a file that does not exist.
std::string NoSuchFileReason();
// Creating a file in a folder that does not exist.
std::string NoSuchFolderReason();
// Writing to a full device.
std::string DiskFullReason();
// Reading a file that fails to read.
std::string ReadErrorReason();

// A device that can be opened for writing but refuses every byte, or "" where there is none.
std::string FullDevicePath();
// Makes path name a file that opens but fails to read; false where the system has no way.
bool MakeUnreadableFile(const std::string& path);

} // namespace orvane::test
