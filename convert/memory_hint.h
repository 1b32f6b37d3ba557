#pragma once

#include <cstddef>

namespace orvane {

// Asks the system to back a large block of memory that is read at random places (the table's
// index and columns) with large pages, so that lookups miss the address cache less often. Only a
// hint: where the system has no such service, nothing happens.
void PreferLargePages(void* pBlock, std::size_t nBytes) noexcept;

} // namespace orvane
