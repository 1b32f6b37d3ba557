/*
 * Checks that Windows1252ToUtf8 turns each single byte into its UTF-8 form, leaves ASCII
 * unchanged, and converts mixed strings.
 */
#include "app/logic/windows1252.h"

#include <gtest/gtest.h>

namespace orvane::test {
namespace {

TEST(Windows1252Test, DecodesTheTypographicRangeUnlikeLatin1) {
    const struct {
        const char* pszBytes;
        const char* pszUtf8;
    } cases[] = {
        {"\x92", "\u2019"}, {"\xB7", "\u00B7"}, {"\x80", "\u20AC"},   {"\x91", "\u2018"},
        {"\x96", "\u2013"}, {"\x9F", "\u0178"}, {"\x81", "\xC2\x81"}, {"\xE9", "\u00E9"},
        {"\xFF", "\u00FF"}, {"A", "A"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Windows1252ToUtf8(c.pszBytes), c.pszUtf8)
            << "byte " << static_cast<int>(static_cast<unsigned char>(c.pszBytes[0]));
    }
    EXPECT_EQ(Windows1252ToUtf8("DVD\x92s \xB7 x"), "DVD\u2019s \u00B7 x");
    // The string_view has an explicit length and holds a NUL; all three bytes must come through
    // rather than stopping at it.
    EXPECT_EQ(Windows1252ToUtf8(std::string_view("a\0b", 3)), std::string("a\0b", 3));
}

} // namespace
} // namespace orvane::test
