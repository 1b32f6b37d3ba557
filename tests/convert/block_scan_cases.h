#pragma once

#include "convert/line_marks.h"

#include <algorithm>
#include <cstddef>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace orvane::test {

// A block's bits as BlockBytes defines them, byte by byte.
inline BlockBytes ScanByteByByte(const std::string& block, const LineMarks& marks) {
    const auto isPairByte = [&](char c, std::size_t k) {
        for (const auto& pair : marks) {
            if (pair[k] == c) {
                return true;
            }
        }
        return false;
    };
    BlockBytes bits;
    for (std::size_t k = 0; k < 64; ++k) {
        const std::uint64_t bit = std::uint64_t{1} << k;
        bits.lineFeeds |= block[k] == '\n' ? bit : 0;
        bits.returns |= block[k] == '\r' ? bit : 0;
        const bool bSecond = k == 63 || isPairByte(block[k + 1], 1);
        bits.marked |= isPairByte(block[k], 0) && bSecond ? bit : 0;
    }
    return bits;
}

// The converter's marks, and marks that repeat a pair to ask for fewer.
inline const std::vector<LineMarks> kMarkCases = {
    {{{'P', 'N'}, {'P', 'D'}, {'M', 'C'}, {'I', 'T'}, {'T', 'P'}}},
    {{{'A', 'B'}, {'A', 'B'}, {'A', 'B'}, {'A', 'B'}, {'\xE9', '\n'}}},
};

// Blocks of 64 bytes one after the other, drawn mostly from the bytes the scan looks for, so
// that each of them shows at every place and next to every other; bytes above 0x7F among them.
inline std::string RandomBlocks(std::size_t nBlocks) {
    const std::string alphabet = "PNDMCITAB\n\r\xE9x=";
    std::mt19937 random(20261213);
    std::string blocks(64 * nBlocks, ' ');
    for (char& c : blocks) {
        c = random() % 8 == 0 ? static_cast<char>(random()) : alphabet[random() % alphabet.size()];
    }
    return blocks;
}

// Runs scan over the blocks in runs of one to eight blocks, as the reader asks for them, and
// checks every block against ScanByteByByte.
template <class Scan> void ExpectScansAlike(Scan scan) {
    const std::string blocks = RandomBlocks(5000);
    std::mt19937 random(7);
    for (const LineMarks& marks : kMarkCases) {
        for (std::size_t at = 0; at < blocks.size();) {
            const std::size_t nBlocks =
                std::min<std::size_t>(1 + random() % 8, (blocks.size() - at) / 64);
            BlockBytes found[8];
            scan(blocks.data() + at, nBlocks, marks, found);
            for (std::size_t n = 0; n < nBlocks; ++n, at += 64) {
                const BlockBytes want = ScanByteByByte(blocks.substr(at, 64), marks);
                ASSERT_EQ(found[n].lineFeeds, want.lineFeeds) << "block at " << at;
                ASSERT_EQ(found[n].returns, want.returns) << "block at " << at;
                ASSERT_EQ(found[n].marked, want.marked) << "block at " << at;
            }
        }
    }
}

} // namespace orvane::test
