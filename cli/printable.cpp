/*
 * Escapes text for a terminal: printable ASCII and well-formed UTF-8 characters of two or more
 * bytes are copied, every other byte becomes \xNN.
 */
#include "cli/printable.h"

#include <cstdint>

namespace orvane::cli {

namespace {

// The length of the well-formed UTF-8 character of two or more bytes at the start of text, or
// 0. C1 control characters (U+0080 to U+009F) count as not printable.
std::size_t PrintableSequence(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(0);
    std::size_t length = 0;
    std::uint32_t code = 0;
    std::uint32_t least = 0;
    // Leads C0, C1 and F5 to FF are refused: they could only start overlong forms or values above
    // U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        // A least value of 0xA0 refuses overlong forms and C1 controls: C2 85 decodes to 0x85 and
        // gives 0.
        length = 2, code = lead & 0x1FU, least = 0xA0;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, code = lead & 0x0FU, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, code = lead & 0x07U, least = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut short by the end of the text is not printable.
    if (text.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0U) != 0x80U) {
            return 0;
        }
        code = (code << 6U) | (byte(i) & 0x3FU);
    }
    const bool bSurrogate = code >= 0xD800 && code <= 0xDFFF;
    // ED A0 80 decodes to 0xD800, a surrogate, and F4 90 80 80 to 0x110000; both give 0.
    return code < least || code > 0x10FFFF || bSurrogate ? 0 : length;
}

} // namespace

std::string Printable(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string shown;
    shown.reserve(text.size());
    while (!text.empty()) {
        const auto c = static_cast<std::uint8_t>(text.front());
        std::size_t length = 1;
        if (c >= 0x20 && c < 0x7F) {
            shown += static_cast<char>(c);
        } else if (c >= 0x80 && (length = PrintableSequence(text)) > 0) {
            shown.append(text.substr(0, length));
        } else {
            // Only the first byte is escaped; the next one is judged on its own, so a tab gives
            // "\x09".
            length = 1;
            shown += "\\x";
            shown += kHex[c >> 4U];
            shown += kHex[c & 0x0FU];
        }
        text.remove_prefix(length);
    }
    return shown;
}

} // namespace orvane::cli
