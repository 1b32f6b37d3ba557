/*
 * Allocates blocks for data read at random places, taking large-page alignment and advice only
 * when asked and the block spans at least one large page.
 */
#include "convert/memory_hint.h"

namespace orvane {

void* AllocateRandomAccessBytes(std::size_t nBytes, std::align_val_t& alignment, Pages pages) {
    const std::size_t nLargePage = LargePageBytes();
    const bool bLarge = pages == Pages::Large && nLargePage != 0 && nBytes >= nLargePage;
    const std::size_t nAlign = bLarge ? nLargePage : kMemoryLineBytes;
    // Rounds up to whole alignment units: 100 bytes at an alignment of 64 become 128.
    const std::size_t nAllocated = (nBytes + nAlign - 1) / nAlign * nAlign;
    alignment = std::align_val_t{nAlign};
    void* bytes = ::operator new[](nAllocated, alignment);
    if (bLarge) {
        PreferLargePages(bytes, nAllocated);
    }
    return bytes;
}

} // namespace orvane
