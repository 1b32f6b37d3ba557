#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace orvane {

// What tells one file from another, whatever the path that names it: two paths name the same
// file when their identities are equal (hard links, symbolic links, "." and "..", letter case
// on file systems that ignore it).
struct FileIdentity {
    std::uint64_t nDevice = 0;
    std::uint64_t nFile = 0;

    auto operator<=>(const FileIdentity&) const = default;
};

// The identity of the file that path names, or nothing when there is no such file (or the
// system cannot say).
std::optional<FileIdentity> GetFileIdentity(const std::string& path);

} // namespace orvane
