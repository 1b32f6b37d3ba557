#include "convert/memory_hint.h"

#include <cstdint>
#include <sys/mman.h>

namespace orvane {

void PreferLargePages(void* pBlock, std::size_t nBytes) noexcept {
    // Transparent huge pages cover whole, aligned 2 MiB stretches of the block.
    constexpr std::uintptr_t kLargePage = 2 << 20;
    const auto begin =
        (reinterpret_cast<std::uintptr_t>(pBlock) + kLargePage - 1) & ~(kLargePage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(pBlock) + nBytes) & ~(kLargePage - 1);
    if (begin < end) {
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
    }
}

} // namespace orvane
