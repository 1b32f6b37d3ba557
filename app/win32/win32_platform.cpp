/*
 * Implements the platform services the dialog logic uses on Windows: message boxes, the common
 * open and save file dialogs, the paths of dropped files, the wait pointer, pauses and reading INI
 * values. Each service takes UTF-8 from the logic, widens it for the wide-character API and
 * narrows what comes back. The message boxes and file dialogs are owned by the window given to
 * SetOwner beforehand. Both file dialogs are set up by FileDialogParams, whose pointers into the
 * caller's strings must stay valid until the dialog call returns.
 */
#include "app/win32/win32_platform.h"

#include "app/win32/details_message_box.h"
#include "convert/wide_string_win32.h"

#include <commdlg.h>
#include <shellapi.h>

namespace orvane {

namespace {

// The file dialog's result buffer holds this many characters, enough for a few thousand names.
constexpr std::size_t kResultLength = 500000;

// The dialog's type list: text and pattern of each filter, each ended by a NUL, the whole
// ended by a second NUL.
std::wstring FilterList(const std::vector<FileFilter>& filters) {
    std::wstring list;
    for (const FileFilter& filter : filters) {
        list += WidenUtf8(filter.strText);
        list += L'\0';
        list += WidenUtf8(filter.strPattern);
        list += L'\0';
    }
    // The second NUL after the last pattern ends the list: one filter "CSV", "*.csv" gives
    // "CSV\0*.csv\0\0".
    list += L'\0';
    return list;
}

// What the open-file and save-file dialogs share: owner, type list (its first entry chosen),
// result buffer, starting folder (empty: the system's choice) and title. The strings must
// outlive the dialog.
OPENFILENAMEW FileDialogParams(HWND hOwner, const std::wstring& filters, const std::wstring& title,
                               const std::wstring& folder, std::wstring& result) {
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = hOwner;
    ofn.lpstrFilter = filters.c_str();
    // Filter indices count from 1, so 1 selects the first filter.
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = result.data();
    ofn.nMaxFile = static_cast<DWORD>(result.size());
    ofn.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    ofn.lpstrTitle = title.c_str();
    return ofn;
}

} // namespace

void CWin32MessageBoxes::Show(const std::string& strText, const std::string& strCaption,
                              MessageIcon icon) {
    // Any icon other than Information shows as the exclamation icon.
    const UINT nIcon = icon == MessageIcon::Information ? MB_ICONINFORMATION : MB_ICONEXCLAMATION;
    ::MessageBoxW(m_hOwner, WidenUtf8(strText).c_str(), WidenUtf8(strCaption).c_str(),
                  MB_OK | nIcon);
}

MessageChoice CWin32MessageBoxes::ShowWithDetails(const std::string& strText,
                                                  const std::string& strCaption, MessageIcon icon,
                                                  const std::string& strDetails) {
    // The details box's template is loaded from the executable's own module.
    return ShowDetailsMessageBox(::GetModuleHandleW(nullptr), m_hOwner, strText, strCaption, icon,
                                 strDetails);
}

std::optional<std::string> CWin32SaveFileDialog::GetSavePath(const SaveFileRequest& request) {
    const std::wstring filters = FilterList(request.filters);
    const std::wstring title = WidenUtf8(request.strTitle);
    // The offered path: its folder to start in, its name in the name field.
    const std::wstring defaultPath = WidenUtf8(request.strDefaultPath);
    // Either slash separates folder and name; with neither, the whole offered path is the name and
    // the system picks the folder. "C:\out\list.csv" starts in "C:\out" with "list.csv" in the
    // name field.
    const std::size_t nSeparator = defaultPath.find_last_of(L"\\/");
    const std::wstring folder =
        nSeparator == std::wstring::npos ? std::wstring() : defaultPath.substr(0, nSeparator);
    std::wstring result(MAX_PATH * 4, L'\0');
    // copy takes at most size - 1 characters from after the separator, so at least the last NUL
    // stays as the terminator.
    defaultPath.copy(result.data(), result.size() - 1,
                     nSeparator == std::wstring::npos ? 0 : nSeparator + 1);

    OPENFILENAMEW ofn = FileDialogParams(m_hOwner, filters, title, folder, result);
    // A name typed without an extension gets ".csv" added.
    ofn.lpstrDefExt = L"csv";
    ofn.Flags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
    if (!::GetSaveFileNameW(&ofn)) {
        return std::nullopt;
    }
    // The dialog writes a NUL-terminated path; everything from the first NUL on is dropped.
    result.resize(result.find(L'\0'));
    return NarrowToUtf8(result);
}

std::optional<std::vector<std::string>>
CWin32OpenFileDialog::GetOpenFileNames(const OpenFileRequest& request) {
    const std::wstring filters = FilterList(request.filters);
    const std::wstring title = WidenUtf8(request.strTitle);
    const std::wstring startFolder = WidenUtf8(request.strStartFolder);
    std::wstring result(kResultLength, L'\0');

    OPENFILENAMEW ofn = FileDialogParams(m_hOwner, filters, title, startFolder, result);
    ofn.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY |
                (request.bMultiSelect ? OFN_ALLOWMULTISELECT : 0);
    if (!::GetOpenFileNameW(&ofn)) {
        return std::nullopt;
    }
    std::vector<std::string> chosen;
    // The buffer holds one full path or a folder followed by names; ChosenPaths turns both into
    // full paths.
    for (const std::wstring& path : ChosenPaths(result)) {
        chosen.push_back(NarrowToUtf8(path));
    }
    return chosen;
}

std::vector<std::wstring> ChosenPaths(const std::wstring& result) {
    std::vector<std::wstring> parts;
    std::size_t nStart = 0;
    // The parts end at an empty one, that is two NULs in a row, or at the buffer's end.
    while (nStart < result.size() && result[nStart] != L'\0') {
        const std::size_t nEnd = result.find(L'\0', nStart);
        parts.push_back(result.substr(nStart, nEnd - nStart));
        // With no NUL left, substr has taken the rest of the buffer and the loop stops.
        if (nEnd == std::wstring::npos) {
            break;
        }
        nStart = nEnd + 1;
    }
    // One part is already a full path; none means nothing was chosen.
    if (parts.size() <= 1) {
        return parts;
    }
    std::wstring folder = parts.front();
    // A root folder such as "C:\" already ends in a backslash. "C:\data", "a.csv", "b.csv" give
    // "C:\data\a.csv" and "C:\data\b.csv".
    if (!folder.empty() && folder.back() != L'\\') {
        folder += L'\\';
    }
    std::vector<std::wstring> paths;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        paths.push_back(folder + parts[i]);
    }
    return paths;
}

std::vector<std::string> DroppedPaths(HDROP hDrop) {
    std::vector<std::string> paths;
    // Index 0xFFFFFFFF asks for the number of files instead of a name.
    const UINT nCount = ::DragQueryFileW(hDrop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < nCount; ++i) {
        // With no buffer the call returns the name's length without the NUL; one more character
        // holds it, and the second call's count trims it off.
        std::wstring path(::DragQueryFileW(hDrop, i, nullptr, 0) + 1, L'\0');
        path.resize(::DragQueryFileW(hDrop, i, path.data(), static_cast<UINT>(path.size())));
        paths.push_back(NarrowToUtf8(path));
    }
    ::DragFinish(hDrop);
    return paths;
}

void CWin32WaitPointer::SetBusy(bool bBusy) {
    ::SetCursor(::LoadCursorW(nullptr, bBusy ? IDC_WAIT : IDC_ARROW));
}

void CWin32Pause::Sleep(int nMilliseconds) {
    ::Sleep(static_cast<DWORD>(nMilliseconds));
}

std::string CWin32PrivateProfile::GetString(std::string_view strSection, std::string_view strKey,
                                            const std::string& strDefault) {
    // The buffer holds kProfileValueMaxLength characters plus the NUL; a longer value is cut to
    // fit.
    std::wstring value(kProfileValueMaxLength + 1, L'\0');
    const DWORD nLength = ::GetPrivateProfileStringW(
        WidenUtf8(strSection).c_str(), WidenUtf8(strKey).c_str(), WidenUtf8(strDefault).c_str(),
        value.data(), static_cast<DWORD>(value.size()), WidenUtf8(m_strPath).c_str());
    // The returned count excludes the NUL; for a missing key it is the length of the default,
    // which was copied instead.
    value.resize(nLength);
    return NarrowToUtf8(value);
}

} // namespace orvane
