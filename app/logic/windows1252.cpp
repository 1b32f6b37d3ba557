/*
 * Turns each Windows-1252 byte into a UTF-8 sequence. A byte from 0x80 to 0x9F takes its code
 * point from the table; every other byte becomes the code point of the same value. AppendUtf8 then
 * writes that code point.
 */
#include "app/logic/windows1252.h"

#include <array>

namespace orvane {

namespace {

// Unicode code points of the bytes 0x80 to 0x9F.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 0x98
};

// Every code point here fits in 16 bits, so one to three bytes are enough. For example, 0xE9 falls
// in the two-byte range: 0xE9>>6 is 3, giving 0xC3, and 0xE9&0x3F is 0x29, giving 0xA9.
void AppendUtf8(std::string& text, char16_t codePoint) {
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        text += static_cast<char>(0xC0 | (codePoint >> 6));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | (codePoint >> 12));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

} // namespace

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string text;
    // One output byte per input byte is the minimum; each byte from 0x80 upward grows to two or
    // three bytes.
    text.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto byte = static_cast<unsigned char>(ch);
        AppendUtf8(text, byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80u]
                                                     : static_cast<char16_t>(byte));
    }
    return text;
}

} // namespace orvane
