#pragma once

#include <string>
#include <string_view>

// Windows speaks UTF-16 in its wide calls; the engine speaks UTF-8. These convert between them.
namespace orvane {

std::wstring WidenUtf8(std::string_view utf8);
std::string NarrowToUtf8(std::wstring_view wide);

// The system's wording of a Win32 error code, in UTF-8, without a trailing period or line end.
std::string Win32ErrorText(unsigned long error);

} // namespace orvane
