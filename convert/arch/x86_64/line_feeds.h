#pragma once

#include "convert/line_marks.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <emmintrin.h>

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

// The vector units a block can be scanned with, each better than the one before.
enum class VectorUnit { Sse2, Avx2, Avx512 };
// Whether this processor, and the system it runs on, offer the unit.
bool HasVectorUnit(VectorUnit unit);
// The best unit offered, chosen when the program starts.
extern const VectorUnit g_bestVectorUnit;

// ScanBlock64 with each unit; only those that HasVectorUnit offers may be called.
BlockBytes ScanBlock64Avx2(const char* p, const LineMarks& marks);
BlockBytes ScanBlock64Avx512(const char* p, const LineMarks& marks);

// The bytes among the sixteen that are byte k of one of the pairs of marks.
inline __m128i PairBytes(__m128i bytes, const LineMarks& marks, std::size_t k) {
    __m128i found = _mm_setzero_si128();
    for (const std::array<char, 2>& pair : marks) {
        found = _mm_or_si128(found, _mm_cmpeq_epi8(bytes, _mm_set1_epi8(pair[k])));
    }
    return found;
}

inline BlockBytes ScanBlock64Sse2(const char* p, const LineMarks& marks) {
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    const auto bitsOf = [](__m128i found) {
        return std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(found))};
    };
    BlockBytes block;
    std::uint64_t firsts = 0;
    std::uint64_t seconds = 0;
    for (int k = 0; k < 4; ++k) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
        block.lineFeeds |= bitsOf(_mm_cmpeq_epi8(bytes, lf)) << (16 * k);
        block.returns |= bitsOf(_mm_cmpeq_epi8(bytes, cr)) << (16 * k);
        firsts |= bitsOf(PairBytes(bytes, marks, 0)) << (16 * k);
        seconds |= bitsOf(PairBytes(bytes, marks, 1)) << (16 * k);
    }
    block.marked = MarkedStarts(firsts, seconds);
    return block;
}

// The line feeds, CRs and possible starts of marked lines among the 64 bytes from p on.
inline BlockBytes ScanBlock64(const char* p, const LineMarks& marks) {
    switch (g_bestVectorUnit) {
    case VectorUnit::Avx512:
        return ScanBlock64Avx512(p, marks);
    case VectorUnit::Avx2:
        return ScanBlock64Avx2(p, marks);
    case VectorUnit::Sse2:
        break;
    }
    return ScanBlock64Sse2(p, marks);
}

} // namespace orvane
