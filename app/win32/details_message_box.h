#pragma once

#include "app/logic/platform.h"

#include <string>
#include <windows.h>

namespace orvane {

// A message box with a details area (template IDD_MESSAGE_DETAILS): the icon and the text, OK,
// "Save Report..." and a button that opens and closes the details, a read-only text below the
// buttons, closed at first. The box grows downwards to fit a longer text. Runs modally, owned
// by hOwner and centred over it.
MessageChoice ShowDetailsMessageBox(HINSTANCE hInstance, HWND hOwner, const std::string& strText,
                                    const std::string& strCaption, MessageIcon icon,
                                    const std::string& strDetails);

} // namespace orvane
