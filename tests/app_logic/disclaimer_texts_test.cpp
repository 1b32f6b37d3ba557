/*
 * Checks the disclaimer, capabilities and contact texts: their openings, key lines and line
 * counts, and that every non-ASCII byte belongs to a valid two- or three-byte UTF-8 sequence.
 */
#include "app/logic/disclaimer_texts.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace orvane::test {
namespace {

// Counts newline characters, so a text of N lines without a final newline yields N - 1.
std::ptrdiff_t Lines(const std::string& strText) {
    return std::count(strText.begin(), strText.end(), '\n');
}

TEST(DisclaimerTextsTest, TextsKeepTheirWindows1252Characters) {
    const std::string strResponsibility = ResponsibilityText();
    EXPECT_TRUE(
        strResponsibility.starts_with("DISCLAIMER/USER RESPONSIBILITY:\n\n\u00B7All converted"));
    EXPECT_NE(strResponsibility.find("DVD\u2019s"), std::string::npos);
    EXPECT_EQ(Lines(strResponsibility), 16); // 17 lines
    EXPECT_NE(strResponsibility.find("\nPRODUCT DETAILS\n"), std::string::npos);

    const std::string strCapabilities = CapabilitiesText();
    EXPECT_TRUE(strCapabilities.starts_with("CONVERTER CAPABILITIES\n"));
    EXPECT_NE(strCapabilities.find("\n\nCONVERSION RESULTS\n"), std::string::npos);
    // 26 newlines for 27 lines means the text ends with a newline, leaving the last line empty.
    EXPECT_EQ(Lines(strCapabilities), 26); // 27 lines, the last one empty

    // Every byte above ASCII belongs to a well-formed two- or three-byte UTF-8 sequence: no
    // Windows-1252 byte is left undecoded.
    for (const std::string& strText : {strResponsibility, strCapabilities, ContactText()}) {
        for (std::size_t i = 0; i < strText.size(); ++i) {
            const auto byte = static_cast<unsigned char>(strText[i]);
            if (byte < 0x80) {
                continue;
            }
            // 0xC2 leads the two-byte sequences for U+0080 to U+00BF and 0xE2 leads three-byte
            // ones; any other lead byte fails.
            ASSERT_TRUE(byte == 0xC2 || byte == 0xE2) << "undecoded byte " << int(byte);
            const std::size_t nTrail = byte == 0xC2 ? 1 : 2;
            for (std::size_t k = 1; k <= nTrail; ++k) {
                ASSERT_LT(i + k, strText.size());
                // Each trail byte must have the form 10xxxxxx.
                EXPECT_EQ(static_cast<unsigned char>(strText[i + k]) & 0xC0, 0x80);
            }
            if (byte == 0xC2) {
                // C2 80 to C2 9F encode the C1 controls, so a second byte below 0xA0 is rejected.
                EXPECT_GE(static_cast<unsigned char>(strText[i + 1]), 0xA0)
                    << "a C1 control where Windows-1252 has a character";
            }
            // Skips the trail bytes; the loop's own increment then moves past the whole sequence.
            i += nTrail;
        }
    }
}

} // namespace
} // namespace orvane::test
