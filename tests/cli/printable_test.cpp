#include "cli/printable.h"

#include <gtest/gtest.h>
#include <string>

namespace orvane::cli {
namespace {

TEST(Printable, EscapesWhatATerminalWouldActOn) {
    const std::pair<std::string, std::string> cases[] = {
        {"PN=KD.2460.L", "PN=KD.2460.L"},
        {"\x1b[2J", "\\x1B[2J"},                                  // escape sequence
        {"a\tb\r\x7f", "a\\x09b\\x0D\\x7F"},                      // other controls
        {"B\xc3\xbcro \xe2\x82\xac", "B\xc3\xbcro \xe2\x82\xac"}, // UTF-8 stays
        {"\xc2\x9b"
         "1m",
         "\\xC2\\x9B1m"}, // C1 control in UTF-8
        {"\x9b"
         "1m",
         "\\x9B1m"},                              // C1 control as one byte
        {"\xc3", "\\xC3"},                        // cut-off sequence
        {"\xe0\x80\xaf", "\\xE0\\x80\\xAF"},      // overlong form
        {"\xed\xa0\x80", "\\xED\\xA0\\x80"},      // surrogate
        {"\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"}, // four bytes
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(Printable(text), shown);
    }
}

} // namespace
} // namespace orvane::cli
