#include "convert/sif_dialect.h"

#include <string_view>

namespace orvane {

void CSifShapeReader::PartNumberLine(std::size_t nLine) {
    // The "MC=" line just before belongs to this item; the item before it may not hold one
    // besides.
    const bool bEarlierItemHasNoOtherMc = m_nItems == 0 || m_nMcInItem == 1;
    m_bPossible = m_bPossible && m_bLastWasMc && bEarlierItemHasNoOtherMc;
    if (m_nItems++ == 0) {
        m_nFirstLine = nLine;
    }
    m_nMcInItem = 0;
    m_bLastWasMc = false;
}

void CSifShapeReader::OtherPartLine(const LineHead& line, std::size_t nLine) {
    // A value longer than the line's head is longer than any part number that matches.
    if (line.nLength != line.head.size()) {
        return;
    }
    const std::size_t nKey = line.head.find('=');
    m_otherKeys.push_back(
        {nLine, std::string(line.head.substr(0, nKey)), std::string(line.head.substr(nKey + 1))});
}

SifShape CSifShapeReader::Finish() const {
    SifShape shape;
    const bool bLastItemHasNoMc = m_nMcInItem == 0;
    if (m_bPossible && m_nItems > 0 && bLastItemHasNoMc) {
        shape.nMcFirstLine = m_nFirstLine;
    }
    shape.otherKeys = m_otherKeys;
    return shape;
}

SifShape ScanSifShape(CTextFile& source) {
    CSifShapeReader reader;
    std::size_t nLine = 0;
    LineHead line;
    while (source.NextLine(line)) {
        reader.Line(KindOfSifLine(line.head), line, ++nLine);
    }
    return reader.Finish();
}

} // namespace orvane
