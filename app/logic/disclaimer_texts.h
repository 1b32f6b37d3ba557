#pragma once

#include <string>

namespace orvane {

// The disclaimer's three texts, assembled from their Windows-1252 pieces (app/logic/texts.h)
// and decoded to UTF-8, so that the middle dot and the right single quotation mark show as such
// on any system.
std::string ResponsibilityText();
std::string CapabilitiesText();
std::string ContactText();

} // namespace orvane
