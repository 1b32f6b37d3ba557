#pragma once

#include <cstdint>

namespace orvane {

// A colour as the drawing layer passes it around: 0x00BBGGRR, red in the low byte, the layout
// of the platform's own colour values. (The helpers are not called RGB and GetRValue, which
// are macros of the Windows headers.)
using COLORREF = std::uint32_t;

constexpr COLORREF Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) |
           (static_cast<COLORREF>(b) << 16);
}

constexpr std::uint8_t RedOf(COLORREF cr) {
    return static_cast<std::uint8_t>(cr & 0xFFu);
}
constexpr std::uint8_t GreenOf(COLORREF cr) {
    return static_cast<std::uint8_t>((cr >> 8) & 0xFFu);
}
constexpr std::uint8_t BlueOf(COLORREF cr) {
    return static_cast<std::uint8_t>((cr >> 16) & 0xFFu);
}

} // namespace orvane
