#pragma once

#include <string>
#include <string_view>

namespace orvane::cli {

// Text from files (values of SIF lines, file names) made safe to print on a terminal: control
// characters, and bytes that are not part of a well-formed UTF-8 character, are shown as
// "\xNN" instead of being sent to the terminal, which would act on them.
std::string Printable(std::string_view text);

} // namespace orvane::cli
