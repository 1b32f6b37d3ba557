#include "line_feeds.h"

#include <immintrin.h>

namespace orvane {

namespace {

// The processor's own report, which also tells whether the system saves the unit's registers
// when it switches threads.
bool ProcessorHas(VectorUnit unit) {
    __builtin_cpu_init();
    switch (unit) {
    case VectorUnit::Avx512:
        return __builtin_cpu_supports("avx512bw") != 0;
    case VectorUnit::Avx2:
        return __builtin_cpu_supports("avx2") != 0;
    case VectorUnit::Sse2:
        break;
    }
    return true;
}

VectorUnit BestOffered() {
    for (const VectorUnit unit : {VectorUnit::Avx512, VectorUnit::Avx2}) {
        if (ProcessorHas(unit)) {
            return unit;
        }
    }
    return VectorUnit::Sse2;
}

// The high bits of the 32 bytes, which a compare sets in the bytes it found.
__attribute__((target("avx2"))) std::uint64_t BitsOf(__m256i found) {
    return std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(found))};
}

} // namespace

const VectorUnit g_bestVectorUnit = BestOffered();

bool HasVectorUnit(VectorUnit unit) {
    return ProcessorHas(unit);
}

__attribute__((target("avx2"))) BlockBytes ScanBlock64Avx2(const char* p, const LineMarks& marks) {
    const __m256i lf = _mm256_set1_epi8('\n');
    const __m256i cr = _mm256_set1_epi8('\r');
    BlockBytes block;
    std::uint64_t firsts = 0;
    std::uint64_t seconds = 0;
    for (int k = 0; k < 2; ++k) {
        const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32 * k));
        __m256i first = _mm256_setzero_si256();
        __m256i second = _mm256_setzero_si256();
        for (const std::array<char, 2>& pair : marks) {
            first = _mm256_or_si256(first, _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(pair[0])));
            second = _mm256_or_si256(second, _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(pair[1])));
        }
        block.lineFeeds |= BitsOf(_mm256_cmpeq_epi8(bytes, lf)) << (32 * k);
        block.returns |= BitsOf(_mm256_cmpeq_epi8(bytes, cr)) << (32 * k);
        firsts |= BitsOf(first) << (32 * k);
        seconds |= BitsOf(second) << (32 * k);
    }
    block.marked = MarkedStarts(firsts, seconds);
    return block;
}

__attribute__((target("avx512bw"))) BlockBytes ScanBlock64Avx512(const char* p,
                                                                 const LineMarks& marks) {
    const __m512i bytes = _mm512_loadu_si512(p);
    std::uint64_t firsts = 0;
    std::uint64_t seconds = 0;
    for (const std::array<char, 2>& pair : marks) {
        firsts |= _mm512_cmpeq_epi8_mask(bytes, _mm512_set1_epi8(pair[0]));
        seconds |= _mm512_cmpeq_epi8_mask(bytes, _mm512_set1_epi8(pair[1]));
    }
    return {_mm512_cmpeq_epi8_mask(bytes, _mm512_set1_epi8('\n')),
            _mm512_cmpeq_epi8_mask(bytes, _mm512_set1_epi8('\r')), MarkedStarts(firsts, seconds)};
}

} // namespace orvane
