#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>

namespace orvane {

// The bytes that the processor fetches from memory at once.
inline constexpr std::size_t kMemoryLineBytes = 64;

// Asks the system to back a large block of memory that is read at random places (the table's
// index and columns) with large pages, so that lookups miss the address cache less often. Only a
// hint: where the system has no such service, nothing happens.
void PreferLargePages(void* pBlock, std::size_t nBytes) noexcept;
// The size of the large pages that PreferLargePages asks for; 0 where it asks for none.
std::size_t LargePageBytes() noexcept;

// Whether a block asks for large pages. They spare lookups walks of the page tables, but each
// costs the clearing of a whole large page at its first touch.
enum class Pages { Large, Ordinary };

// Uninitialised memory of nBytes for data that is read at random places, and the alignment it
// was taken with: at least a line of memory. With Pages::Large, where the system gives large
// pages, a block of a large page or more is aligned to them and advised for them, so that large
// pages can cover all of it: every miss of the address cache costs a walk of the page tables,
// also when the data is only fetched ahead. A smaller block stays on ordinary pages, so that a
// small table takes no large page.
void* AllocateRandomAccessBytes(std::size_t nBytes, std::align_val_t& alignment, Pages pages);

template <class T> struct RandomAccessDelete {
    std::align_val_t alignment{};
    void operator()(T* p) const noexcept { ::operator delete[](static_cast<void*>(p), alignment); }
};
template <class T> using RandomAccessArray = std::unique_ptr<T[], RandomAccessDelete<T>>;

// An array of n plain values, uninitialised, placed as AllocateRandomAccessBytes places them.
template <class T> RandomAccessArray<T> AllocateRandomAccess(std::size_t n, Pages pages) {
    static_assert(std::is_trivially_default_constructible_v<T> &&
                  std::is_trivially_destructible_v<T>);
    std::align_val_t alignment{};
    void* bytes = AllocateRandomAccessBytes(n * sizeof(T), alignment, pages);
    return RandomAccessArray<T>(static_cast<T*>(bytes), RandomAccessDelete<T>{alignment});
}

} // namespace orvane
