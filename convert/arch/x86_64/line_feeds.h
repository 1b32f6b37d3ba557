#pragma once

#include "convert/line_marks.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <emmintrin.h>
#include <tuple>

namespace orvane {

// SSE2, which every x86-64 processor has, compares sixteen bytes at once. Where the processor
// has AVX2 or AVX-512, a block is scanned 32 or 64 bytes at once (line_feeds.cpp): the scan
// of every byte is most of the work of a long conversion.

// The line feeds among the 64 bytes from p on, as bits: bit k is set when p[k] is an LF.
inline std::uint64_t LineFeedsIn64(const char* p) {
    const __m128i lf = _mm_set1_epi8('\n');
    std::uint64_t bits = 0;
    for (int k = 0; k < 4; ++k) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
        const auto found = static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, lf)));
        bits |= std::uint64_t{found} << (16 * k);
    }
    return bits;
}

// The bytes among the n (at most 64) from p on that are c, as bits: bit k is set when p[k] is c.
// Reads those n bytes and no others: the last sixteen of them are read anew when n is not a
// multiple of sixteen.
inline std::uint64_t BytesEqual(const char* p, std::size_t n, char c) {
    const __m128i wanted = _mm_set1_epi8(c);
    const auto bitsAt = [&](std::size_t k) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + k));
        return std::uint64_t{
            static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, wanted)))};
    };
    std::uint64_t bits = 0;
    std::size_t k = 0;
    for (; k + 16 <= n; k += 16) {
        bits |= bitsAt(k) << k;
    }
    if (k == n) {
        return bits;
    }
    if (n >= 16) { // the sixteen bytes that end at n, of which those from k on are new
        return bits | (bitsAt(n - 16) >> (k + 16 - n) << k);
    }
    for (; k < n; ++k) {
        bits |= std::uint64_t{p[k] == c} << k;
    }
    return bits;
}

// The vector units a block can be scanned with, each better than the one before.
enum class VectorUnit { Sse2, Avx2, Avx512 };
// Whether this processor, and the system it runs on, offer the unit.
bool HasVectorUnit(VectorUnit unit);
// The best unit offered, chosen when the program starts.
extern const VectorUnit g_bestVectorUnit;
// Whether the processor counts bits with an instruction of its own (POPCNT, which x86-64 does
// not promise), told when the program starts.
extern const bool g_bCountsBits;

// The number of bits set in x.
inline int CountBits(std::uint64_t x) {
    if (g_bCountsBits) {
        std::uint64_t n = 0;
        asm("popcnt %1, %0" : "=r"(n) : "r"(x) : "cc");
        return static_cast<int>(n);
    }
    return CountBitsPortably(x);
}

// ScanBlocks with each unit; only those that HasVectorUnit offers may be called.
void ScanBlocksAvx2(const char* p, std::size_t nBlocks, const LineMarks& marks, BlockBytes* out);
void ScanBlocksAvx512(const char* p, std::size_t nBlocks, const LineMarks& marks, BlockBytes* out);

inline void ScanBlocksSse2(const char* p, std::size_t nBlocks, const LineMarks& marks,
                           BlockBytes* out) {
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    __m128i first[std::tuple_size_v<LineMarks>];
    __m128i second[std::tuple_size_v<LineMarks>];
    for (std::size_t k = 0; k < marks.size(); ++k) {
        first[k] = _mm_set1_epi8(marks[k][0]);
        second[k] = _mm_set1_epi8(marks[k][1]);
    }
    const auto bitsOf = [](__m128i found) {
        return std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(found))};
    };
    const auto anyOf = [](__m128i bytes, const __m128i* of) {
        __m128i found = _mm_cmpeq_epi8(bytes, of[0]);
        for (std::size_t k = 1; k < std::tuple_size_v<LineMarks>; ++k) {
            found = _mm_or_si128(found, _mm_cmpeq_epi8(bytes, of[k]));
        }
        return found;
    };
    for (std::size_t n = 0; n < nBlocks; ++n, p += 64) {
        BlockBytes block;
        std::uint64_t firsts = 0;
        std::uint64_t seconds = 0;
        for (int k = 0; k < 4; ++k) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
            block.lineFeeds |= bitsOf(_mm_cmpeq_epi8(bytes, lf)) << (16 * k);
            block.returns |= bitsOf(_mm_cmpeq_epi8(bytes, cr)) << (16 * k);
            firsts |= bitsOf(anyOf(bytes, first)) << (16 * k);
            seconds |= bitsOf(anyOf(bytes, second)) << (16 * k);
        }
        block.marked = MarkedStarts(firsts, seconds);
        out[n] = block;
    }
}

// The line feeds, CRs and possible starts of marked lines of nBlocks blocks of 64 bytes from p
// on, one BlockBytes each. Several blocks at a time, so that the bytes looked for are set up
// once.
inline void ScanBlocks(const char* p, std::size_t nBlocks, const LineMarks& marks,
                       BlockBytes* out) {
    switch (g_bestVectorUnit) {
    case VectorUnit::Avx512:
        ScanBlocksAvx512(p, nBlocks, marks, out);
        return;
    case VectorUnit::Avx2:
        ScanBlocksAvx2(p, nBlocks, marks, out);
        return;
    case VectorUnit::Sse2:
        break;
    }
    ScanBlocksSse2(p, nBlocks, marks, out);
}

} // namespace orvane
