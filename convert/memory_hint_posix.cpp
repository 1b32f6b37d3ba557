#include "convert/memory_hint.h"

#include <cstdint>
#include <sys/mman.h>

namespace orvane {

namespace {

// Transparent huge pages cover whole, aligned 2 MiB stretches of a block.
constexpr std::uintptr_t kLargePage = 2 << 20;

} // namespace

std::size_t LargePageBytes() noexcept {
    return kLargePage;
}

void PreferLargePages(void* pBlock, std::size_t nBytes) noexcept {
    const auto begin =
        (reinterpret_cast<std::uintptr_t>(pBlock) + kLargePage - 1) & ~(kLargePage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(pBlock) + nBytes) & ~(kLargePage - 1);
    if (begin < end) {
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
    }
}

} // namespace orvane
