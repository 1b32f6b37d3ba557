#pragma once

#include "convert/text_file.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// A line of the table that is not a data line.
struct MalformedLine {
    std::size_t nLine = 0;
    std::size_t nSeparators = 0; // commas among its first 255 characters
};

// Several data lines with the same old part number and old catalog code; the last one counts.
struct DuplicateKey {
    std::string strOldPn;
    std::string strOldMc;
    std::vector<std::size_t> lines; // in file order; the last one wins
};

// A row whose new part number is the old part number of another row. One conversion renumbers
// a product once, so the second step of such a chain is not taken.
struct ChainedRow {
    std::size_t nLine = 0;
    std::string strNewPn;
    std::size_t nOtherLine = 0; // the first other row with that old part number
};

// The empty line that ends the table, and the lines after it that are ignored.
struct IgnoredLines {
    std::size_t nEmptyLine = 0;
    std::size_t nFirst = 0;
    std::size_t nLast = 0;
};

// What a table maintainer needs to know about a conversion table.
struct TableCheck {
    std::size_t nRows = 0;     // data lines
    std::size_t nProducts = 0; // distinct old part number and catalog code pairs
    std::vector<MalformedLine> malformed;
    std::vector<DuplicateKey> duplicates; // ordered by the line that wins
    std::vector<ChainedRow> chains;
    std::optional<IgnoredLines> ignored;

    // Nothing that a maintainer should look at: rows, and no finding.
    bool IsClean() const {
        return nRows > 0 && malformed.empty() && duplicates.empty() && chains.empty() && !ignored;
    }
};

// Reads the table from its first byte, by the same rules as a conversion does, and collects
// what it finds. Throws CFileException on a read error.
TableCheck CheckTable(CTextFile& table);

} // namespace orvane
