#pragma once

#include <string>

namespace orvane {

// The conversion table that the data-file box names. Its entry "Data.txt" (in any letter case),
// or nothing at all, stands for the table that comes with the program: DATA.txt in the program's
// folder, found whatever the letter case of its name. Any other text is the path of another
// table; a relative one is taken from the program's folder, not from wherever the program was
// started. Paths are UTF-8.
std::string ResolveDataFile(const std::string& strChoice, const std::string& strProgramFolder);

} // namespace orvane
