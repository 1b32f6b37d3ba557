#pragma once

#include "convert/sif_line.h"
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

// Follows the lines of a file, in order, and tells its shape.
class CSifShapeReader {
public:
    // Each line of the file, with its number (from 1) and its kind.
    void Line(SifLineKind kind, const LineHead& line, std::size_t nLine) {
        switch (kind) {
        case SifLineKind::PartNumber:
            PartNumberLine(nLine);
            return;
        case SifLineKind::Manufacturer:
            m_bLastWasMc = true;
            m_nMcInItem += m_nItems > 0 ? 1 : 0;
            return;
        case SifLineKind::OtherPart:
            OtherPartLine(line, nLine);
            break;
        case SifLineKind::Description:
        case SifLineKind::Other:
            break;
        }
        m_bLastWasMc = false;
    }
    // Lines that are none of the kinds above, as many as there are.
    void OtherLines() { m_bLastWasMc = false; }
    SifShape Finish() const;
    void Reset() { *this = {}; }

private:
    void PartNumberLine(std::size_t nLine);
    void OtherPartLine(const LineHead& line, std::size_t nLine);

    // Catalog-code-first as long as every "PN=" line so far came directly after an "MC=" line
    // and every item before the current one held no other "MC=" line.
    bool m_bPossible = true;
    bool m_bLastWasMc = false;
    std::size_t m_nItems = 0;
    std::size_t m_nMcInItem = 0; // "MC=" lines since the current item's "PN=" line
    std::size_t m_nFirstLine = 0;
    std::vector<OtherKeyLine> m_otherKeys;
};

// Reads source from its current position to its end and tells its shape. A file counts as
// catalog-code-first only when the line directly before every "PN=" line is an "MC=" line and
// no item holds another "MC=" line of its own. Throws CFileException on a read error.
SifShape ScanSifShape(CTextFile& source);

} // namespace orvane
