#pragma once

#include <string_view>

namespace orvane {

// What a line of a SIF file is to the conversion, by its first characters, exactly and
// case-sensitively.
enum class SifLineKind {
    Other,
    PartNumber,   // "PN="
    Manufacturer, // "MC="
    Description,  // "PD="
    OtherPart,    // "ITP=" or "TPN=": a part number that the conversion leaves as it is
};

// Compared character by character and inline: this runs for every line of every file.
inline SifLineKind KindOfSifLine(std::string_view head) {
    if (head.size() < 3) {
        return SifLineKind::Other;
    }
    const char first = head[0];
    const char second = head[1];
    if (head[2] == '=') {
        return first == 'P' && second == 'N'   ? SifLineKind::PartNumber
               : first == 'M' && second == 'C' ? SifLineKind::Manufacturer
               : first == 'P' && second == 'D' ? SifLineKind::Description
                                               : SifLineKind::Other;
    }
    const bool bOtherPart = head.size() >= 4 && head[3] == '=' &&
                            ((first == 'I' && second == 'T' && head[2] == 'P') ||
                             (first == 'T' && second == 'P' && head[2] == 'N'));
    return bOtherPart ? SifLineKind::OtherPart : SifLineKind::Other;
}

} // namespace orvane
