#pragma once

#include "app/logic/platform.h"
#include "app/logic/private_profile.h"

#include <windows.h>

namespace orvane {

// The platform services of the Windows program, on the system's own services. The message
// boxes and the open-file dialog are owned by the window given with SetOwner (the main dialog).

class CWin32MessageBoxes : public IMessageBoxes {
public:
    void SetOwner(HWND hOwner) { m_hOwner = hOwner; }
    void Show(const std::string& strText, const std::string& strCaption, MessageIcon icon) override;
    MessageChoice ShowWithDetails(const std::string& strText, const std::string& strCaption,
                                  MessageIcon icon, const std::string& strDetails) override;

private:
    HWND m_hOwner = nullptr;
};

// The common save-file dialog (GetSaveFileNameW), Explorer style; asks before replacing a file.
class CWin32SaveFileDialog : public ISaveFileDialog {
public:
    void SetOwner(HWND hOwner) { m_hOwner = hOwner; }
    std::optional<std::string> GetSavePath(const SaveFileRequest& request) override;

private:
    HWND m_hOwner = nullptr;
};

// The common open-file dialog (GetOpenFileNameW), Explorer style, with multiple selection.
class CWin32OpenFileDialog : public IOpenFileDialog {
public:
    void SetOwner(HWND hOwner) { m_hOwner = hOwner; }
    std::optional<std::vector<std::string>>
    GetOpenFileNames(const OpenFileRequest& request) override;

private:
    HWND m_hOwner = nullptr;
};

class CWin32WaitPointer : public IWaitPointer {
public:
    void SetBusy(bool bBusy) override;
};

class CWin32Pause : public IPause {
public:
    void Sleep(int nMilliseconds) override;
};

// An INI file read with GetPrivateProfileStringW.
class CWin32PrivateProfile : public IPrivateProfile {
public:
    explicit CWin32PrivateProfile(std::string strPath) : m_strPath(std::move(strPath)) {}
    std::string GetString(std::string_view strSection, std::string_view strKey,
                          const std::string& strDefault) override;

private:
    std::string m_strPath;
};

// The names of the files chosen in an open-file dialog's result buffer: a single full path,
// or, for several files, the folder followed by the file names, each ended by a NUL, the whole
// ended by a second NUL.
std::vector<std::wstring> ChosenPaths(const std::wstring& result);

// The paths of the files dropped with a WM_DROPFILES message, which this releases.
std::vector<std::string> DroppedPaths(HDROP hDrop);

} // namespace orvane
