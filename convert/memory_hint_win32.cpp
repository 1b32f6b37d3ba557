#include "convert/memory_hint.h"

namespace orvane {

// Large pages on Windows need a privilege that users do not hold; ordinary pages serve.
void PreferLargePages(void* /*pBlock*/, std::size_t /*nBytes*/) noexcept {}

std::size_t LargePageBytes() noexcept {
    return 0;
}

} // namespace orvane
