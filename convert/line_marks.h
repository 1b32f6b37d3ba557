#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace orvane {

// The lines that CTextFile::NextMarkedLine stops at, by their first two bytes: five pairs
// (repeat one to ask for fewer).
using LineMarks = std::array<std::array<char, 2>, 5>;

// Whether a line that begins with head begins with one of the pairs of marks. The pairs are
// compared as two-byte words, all five, without a branch for each: a line is looked at so
// twice on its way.
inline bool BeginsMarked(std::string_view head, const LineMarks& marks) {
    if (head.size() < 2) {
        return false;
    }
    std::uint16_t first = 0;
    std::memcpy(&first, head.data(), 2);
    bool bMarked = false;
    for (const std::array<char, 2>& pair : marks) {
        std::uint16_t mark = 0;
        std::memcpy(&mark, pair.data(), 2);
        bMarked |= first == mark;
    }
    return bMarked;
}

// Some bytes of 64, as bits: bit k of each stands for byte k.
struct BlockBytes {
    std::uint64_t lineFeeds = 0;
    std::uint64_t returns = 0; // CR
    // The bytes that may begin a marked line: the first byte of a pair, followed by the second
    // byte of a pair. The bytes are looked at one by one, not pair by pair, so a few other
    // starts pass as well (the caller looks at the line itself); byte 63, whose next byte lies
    // in the next block, counts by its first byte alone.
    std::uint64_t marked = 0;
};

// The number of bits set, in a few steps of ordinary arithmetic. Not std::popcount: without the
// processor's own instruction, which x86-64 does not promise, that is a call into the
// compiler's library. (CountBits, in line_feeds.h, uses the instruction where there is one.)
inline int CountBitsPortably(std::uint64_t x) {
    x -= (x >> 1) & 0x5555555555555555ULL;
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0fULL;
    return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
}

// Where a block's bits of first and second bytes make the bits of BlockBytes::marked.
inline std::uint64_t MarkedStarts(std::uint64_t firsts, std::uint64_t seconds) {
    return firsts & ((seconds >> 1) | (std::uint64_t{1} << 63));
}

} // namespace orvane
