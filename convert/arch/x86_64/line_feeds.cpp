/*
 * Chooses at start-up the widest vector unit the processor offers, notes whether it has POPCNT,
 * and provides the AVX2 and AVX-512 block scanners that ScanBlocks dispatches to. Each scanner
 * sets up LF, CR and both bytes of each mark pair once. Then, for each 64-byte block, it builds
 * one bit per byte for LFs, CRs, first mark bytes and second mark bytes, and MarkedStarts combines
 * the last two. Target attributes let these wider instructions be compiled here without requiring
 * them of the rest of the program.
 */
#include "line_feeds.h"

#include <immintrin.h>
#include <tuple>

namespace orvane {

namespace {

// The processor's own report, which also tells whether the system saves the unit's registers
// when it switches threads.
bool ProcessorHas(VectorUnit unit) {
    // Needed before __builtin_cpu_supports when this runs during static initialization, as it does
    // for g_bestVectorUnit.
    __builtin_cpu_init();
    switch (unit) {
    case VectorUnit::Avx512:
        return __builtin_cpu_supports("avx512bw") != 0;
    case VectorUnit::Avx2:
        return __builtin_cpu_supports("avx2") != 0;
    // SSE2 is part of x86-64, so it needs no check.
    case VectorUnit::Sse2:
        break;
    }
    return true;
}

VectorUnit BestOffered() {
    // Tried from best to worst, so the first unit offered wins.
    for (const VectorUnit unit : {VectorUnit::Avx512, VectorUnit::Avx2}) {
        if (ProcessorHas(unit)) {
            return unit;
        }
    }
    return VectorUnit::Sse2;
}

// The high bits of the 32 bytes, which a compare sets in the bytes it found.
__attribute__((target("avx2"))) std::uint64_t BitsOf(__m256i found) {
    // movemask returns an int; the cast to uint32_t keeps sign extension out of the upper half,
    // where the caller shifts in the second 32 bytes.
    return std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(found))};
}

} // namespace

const VectorUnit g_bestVectorUnit = BestOffered();
const bool g_bCountsBits = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("popcnt") != 0;
}();

bool HasVectorUnit(VectorUnit unit) {
    return ProcessorHas(unit);
}

__attribute__((target("avx2"))) void ScanBlocksAvx2(const char* p, std::size_t nBlocks,
                                                    const LineMarks& marks, BlockBytes* out) {
    const __m256i lf = _mm256_set1_epi8('\n');
    const __m256i cr = _mm256_set1_epi8('\r');
    // Sized by the LineMarks array type, so no allocation is needed; the compare loop starts from
    // marks[0], so there is at least one pair.
    __m256i first[std::tuple_size_v<LineMarks>];
    __m256i second[std::tuple_size_v<LineMarks>];
    for (std::size_t k = 0; k < marks.size(); ++k) {
        first[k] = _mm256_set1_epi8(marks[k][0]);
        second[k] = _mm256_set1_epi8(marks[k][1]);
    }
    for (std::size_t n = 0; n < nBlocks; ++n, p += 64) {
        BlockBytes block;
        std::uint64_t firsts = 0;
        std::uint64_t seconds = 0;
        for (int half = 0; half < 2; ++half) {
            const __m256i bytes =
                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32 * half));
            __m256i isFirst = _mm256_cmpeq_epi8(bytes, first[0]);
            __m256i isSecond = _mm256_cmpeq_epi8(bytes, second[0]);
            for (std::size_t k = 1; k < marks.size(); ++k) {
                isFirst = _mm256_or_si256(isFirst, _mm256_cmpeq_epi8(bytes, first[k]));
                isSecond = _mm256_or_si256(isSecond, _mm256_cmpeq_epi8(bytes, second[k]));
            }
            // Bits of the second half are shifted up by 32, so bit k still stands for byte k of
            // the block.
            block.lineFeeds |= BitsOf(_mm256_cmpeq_epi8(bytes, lf)) << (32 * half);
            block.returns |= BitsOf(_mm256_cmpeq_epi8(bytes, cr)) << (32 * half);
            firsts |= BitsOf(isFirst) << (32 * half);
            seconds |= BitsOf(isSecond) << (32 * half);
        }
        block.marked = MarkedStarts(firsts, seconds);
        out[n] = block;
    }
}

__attribute__((target("avx512bw"))) void ScanBlocksAvx512(const char* p, std::size_t nBlocks,
                                                          const LineMarks& marks, BlockBytes* out) {
    const __m512i lf = _mm512_set1_epi8('\n');
    const __m512i cr = _mm512_set1_epi8('\r');
    __m512i first[std::tuple_size_v<LineMarks>];
    __m512i second[std::tuple_size_v<LineMarks>];
    for (std::size_t k = 0; k < marks.size(); ++k) {
        first[k] = _mm512_set1_epi8(marks[k][0]);
        second[k] = _mm512_set1_epi8(marks[k][1]);
    }
    for (std::size_t n = 0; n < nBlocks; ++n, p += 64) {
        // One unaligned load covers the whole block, and each compare yields a 64-bit mask
        // directly.
        const __m512i bytes = _mm512_loadu_si512(p);
        std::uint64_t firsts = 0;
        std::uint64_t seconds = 0;
        for (std::size_t k = 0; k < marks.size(); ++k) {
            firsts |= _mm512_cmpeq_epi8_mask(bytes, first[k]);
            seconds |= _mm512_cmpeq_epi8_mask(bytes, second[k]);
        }
        out[n] = {_mm512_cmpeq_epi8_mask(bytes, lf), _mm512_cmpeq_epi8_mask(bytes, cr),
                  MarkedStarts(firsts, seconds)};
    }
}

} // namespace orvane
