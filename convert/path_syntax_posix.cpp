#include "convert/utf8_path.h"

namespace orvane {

// Only "/" separates folders: a backslash is part of a name.
std::size_t FileNameStart(std::string_view path) {
    const std::size_t last = path.rfind('/');
    return last == std::string_view::npos ? 0 : last + 1;
}

} // namespace orvane
