#pragma once

#include "convert/conversion_host.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// The services of the windowing system that the dialog's commands rely on, each owned by the
// main dialog's window. Every front end implements them on its own toolkit; the tests script
// and record them, so that every command runs headless. Texts and paths are UTF-8.

// What the user chose in a message box that offers the run's report.
enum class MessageChoice { Ok, SaveReport };

// Modal message boxes with an OK button, owned by the main dialog.
class IMessageBoxes {
public:
    virtual ~IMessageBoxes() = default;
    virtual void Show(const std::string& strText, const std::string& strCaption,
                      MessageIcon icon) = 0;
    // The same box with a details area holding strDetails (closed at first) and, beside OK, a
    // "Save Report..." button. A front end without one shows the plain box.
    virtual MessageChoice ShowWithDetails(const std::string& strText, const std::string& strCaption,
                                          MessageIcon icon, const std::string& strDetails) {
        (void)strDetails;
        Show(strText, strCaption, icon);
        return MessageChoice::Ok;
    }
};

// One entry of an open-file dialog's type list: the text shown and the pattern it stands for.
struct FileFilter {
    std::string strText;
    std::string strPattern;
    bool operator==(const FileFilter&) const = default;
};

struct OpenFileRequest {
    std::string strTitle;
    std::vector<FileFilter> filters; // the first is chosen at start
    std::string strStartFolder;      // empty: the platform's own choice
    bool bMultiSelect = false;
};

// The modal open-file dialog. Returns the full paths of the chosen files in the order the dialog
// reports them, or nothing when the user cancelled.
class IOpenFileDialog {
public:
    virtual ~IOpenFileDialog() = default;
    virtual std::optional<std::vector<std::string>>
    GetOpenFileNames(const OpenFileRequest& request) = 0;
};

struct SaveFileRequest {
    std::string strTitle;
    std::vector<FileFilter> filters;
    std::string strDefaultPath; // the folder and name offered at first
};

// The modal save-file dialog: the full path the user chose, or nothing when they cancelled.
class ISaveFileDialog {
public:
    virtual ~ISaveFileDialog() = default;
    virtual std::optional<std::string> GetSavePath(const SaveFileRequest& request) = 0;
};

// The mouse pointer over the whole program.
class IWaitPointer {
public:
    virtual ~IWaitPointer() = default;
    virtual void SetBusy(bool bBusy) = 0;
};

// Runs long work off the user-interface thread, so that the windows keep painting.
class IBackgroundRunner {
public:
    virtual ~IBackgroundRunner() = default;
    // Runs work on a thread of its own and returns when it is done. Meanwhile the calling (user
    // interface) thread goes on painting and carries out the calls that work hands to Invoke;
    // the user's commands stay disabled.
    virtual void RunInBackground(const std::function<void()>& work) = 0;
    // From within work: runs call on the user-interface thread and returns when it is done.
    virtual void Invoke(const std::function<void()>& call) = 0;
};

// A pause of the calling thread.
class IPause {
public:
    virtual ~IPause() = default;
    virtual void Sleep(int nMilliseconds) = 0;
};

} // namespace orvane
