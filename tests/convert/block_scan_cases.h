#pragma once

#include "convert/line_marks.h"

#include <cstddef>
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

// Blocks of 64 bytes, drawn mostly from the bytes the scan looks for, so that each of them
// shows at every place and next to every other; bytes above 0x7F among them.
inline std::vector<std::string> RandomBlocks(std::size_t nBlocks) {
    const std::string alphabet = "PNDMCITAB\n\r\xE9x=";
    std::mt19937 random(20261213);
    std::vector<std::string> blocks(nBlocks, std::string(64, ' '));
    for (std::string& block : blocks) {
        for (char& c : block) {
            c = random() % 8 == 0 ? static_cast<char>(random())
                                  : alphabet[random() % alphabet.size()];
        }
    }
    return blocks;
}

} // namespace orvane::test
