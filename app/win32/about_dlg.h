#pragma once

#include <windows.h>

namespace orvane {

// The About box (template 100): the icon, the product and version line, the maker line and OK.
// Runs modally, owned by hOwner and centred over it.
void ShowAboutBox(HINSTANCE hInstance, HWND hOwner);

} // namespace orvane
