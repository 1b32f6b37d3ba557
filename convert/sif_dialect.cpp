#include "convert/sif_dialect.h"

#include <array>
#include <string_view>

namespace orvane {

namespace {

constexpr std::string_view kPartNumber = "PN=";
constexpr std::string_view kManufacturer = "MC=";
constexpr std::array<std::string_view, 2> kOtherPartNumberKeys = {"ITP=", "TPN="};

bool HasPrefix(std::string_view line, std::string_view prefix) {
    return line.substr(0, prefix.size()) == prefix;
}

// Follows the lines of a file and decides whether every item begins with its "MC=" line.
class CMcFirstDetector {
public:
    void Feed(std::string_view line, std::size_t nLine) {
        if (!m_bPossible) {
            return;
        }
        if (HasPrefix(line, kPartNumber)) {
            // The "MC=" line just before belongs to this item; the item before it may not
            // hold one besides.
            const bool bPrecededByMc = m_bLastWasMc;
            const bool bEarlierItemHasNoOtherMc = m_nItems == 0 || m_nMcInItem == 1;
            m_bPossible = bPrecededByMc && bEarlierItemHasNoOtherMc;
            if (m_nItems++ == 0) {
                m_nFirstLine = nLine;
            }
            m_nMcInItem = 0;
            m_bLastWasMc = false;
            return;
        }
        m_bLastWasMc = HasPrefix(line, kManufacturer);
        if (m_bLastWasMc && m_nItems > 0) {
            ++m_nMcInItem;
        }
    }

    // The first "PN=" line when the whole file is catalog-code-first, else 0.
    std::size_t Finish() const {
        const bool bLastItemHasNoMc = m_nMcInItem == 0;
        return m_bPossible && m_nItems > 0 && bLastItemHasNoMc ? m_nFirstLine : 0;
    }

private:
    bool m_bPossible = true;
    bool m_bLastWasMc = false;
    std::size_t m_nItems = 0;
    std::size_t m_nMcInItem = 0; // "MC=" lines since the current item's "PN=" line
    std::size_t m_nFirstLine = 0;
};

} // namespace

SifShape ScanSifShape(CTextFile& source) {
    SifShape shape;
    CMcFirstDetector detector;
    std::size_t nLine = 0;
    LineHead line;
    while (source.NextLine(line)) {
        ++nLine;
        detector.Feed(line.head, nLine);
        for (const auto key : kOtherPartNumberKeys) {
            // A value longer than the line's head is longer than any part number that matches.
            if (HasPrefix(line.head, key) && line.nLength == line.head.size()) {
                shape.otherKeys.push_back({nLine, std::string(key.substr(0, key.size() - 1)),
                                           std::string(line.head.substr(key.size()))});
            }
        }
    }
    shape.nMcFirstLine = detector.Finish();
    return shape;
}

} // namespace orvane
