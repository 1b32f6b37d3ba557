/*
 * Builds each disclaimer text by joining its Windows-1252 pieces in display order and decoding the
 * whole to UTF-8 once, at the end.
 */
#include "app/logic/disclaimer_texts.h"

#include "app/logic/texts.h"
#include "app/logic/windows1252.h"

namespace orvane {

// The order of the appends is the order in which the sections appear.
std::string ResponsibilityText() {
    std::string strText = texts::kResponsibilityHeading;
    strText += texts::kResponsibilityText;
    strText += texts::kProductDetailsHeading;
    strText += texts::kProductDetailsText;
    strText += texts::kTimeline;
    strText += texts::kResponsibilityEnd;
    return Windows1252ToUtf8(strText);
}

std::string CapabilitiesText() {
    std::string strText = texts::kCapabilitiesHeading;
    strText += texts::kCapabilitiesText;
    strText += texts::kResultsHeading;
    strText += texts::kResultsText;
    return Windows1252ToUtf8(strText);
}

std::string ContactText() {
    return Windows1252ToUtf8(texts::kContact);
}

} // namespace orvane
