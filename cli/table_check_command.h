#pragma once

#include <ostream>
#include <string>

namespace orvane::cli {

// orvane-convert --check-table: reads only the table and prints what its maintainer needs.
// Returns 0 when nothing was found, 1 when anything was (or the table could not be read).
int RunTableCheck(const std::string& dataPath, std::ostream& out, std::ostream& err);

} // namespace orvane::cli
