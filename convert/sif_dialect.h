#pragma once

#include "convert/text_file.h"

#include <cstddef>
#include <string>
#include <vector>

namespace orvane {

// A line whose key carries a part number that the conversion leaves as it is ("ITP=", "TPN=").
struct OtherKeyLine {
    std::size_t nLine = 0;
    std::string strKey; // without the "="
    std::string strValue;
};

// How a SIF file is written, as far as its conversion is concerned.
struct SifShape {
    // Some writers put every item's "MC=" line directly before its "PN=" line. Read by the
    // usual rule (a "PN=" line opens a record), each record of such a file takes the catalog
    // code of the next item. This is the line of the first "PN=" line when the whole file is
    // written that way, 0 when it is not or when that cannot be told for sure.
    std::size_t nMcFirstLine = 0;
    std::vector<OtherKeyLine> otherKeys;

    bool IsMcFirst() const { return nMcFirstLine != 0; }
};

// Reads source from its current position to its end and tells its shape. A file counts as
// catalog-code-first only when the line directly before every "PN=" line is an "MC=" line and
// no item holds another "MC=" line of its own. Throws CFileException on a read error.
SifShape ScanSifShape(CTextFile& source);

} // namespace orvane
