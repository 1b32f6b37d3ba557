#pragma once

#include "app/logic/platform.h"

#include <QObject>
#include <QString>
#include <memory>

class QAbstractButton;
class QMessageBox;
class QWidget;

namespace orvane {

// A message box of the dialogs: OK only, plain text in the dialogs' font, and at least as wide
// as its caption needs in the title bar (Qt sizes a box by its text alone, which cut "Conversion
// Complete" short).
std::unique_ptr<QMessageBox> CreateMessageBox(QWidget* pOwner, const std::string& strText,
                                              const std::string& strCaption, MessageIcon icon);
// The width the title bar needs for strCaption with the window manager's buttons beside it.
int CaptionWidth(const QString& strCaption);

// The platform services of the real program, on Qt Widgets. The message boxes and the
// open-file dialog are owned by the window given with SetOwner (the main dialog).

class CQtMessageBoxes : public IMessageBoxes {
public:
    void SetOwner(QWidget* pOwner) { m_pOwner = pOwner; }
    void Show(const std::string& strText, const std::string& strCaption, MessageIcon icon) override;
    MessageChoice ShowWithDetails(const std::string& strText, const std::string& strCaption,
                                  MessageIcon icon, const std::string& strDetails) override;

private:
    QWidget* m_pOwner = nullptr;
};

// Adds the details area (closed at first) and a "Save Report..." button to a message box;
// returns the button, which closes the box like OK.
QAbstractButton* AddReport(QMessageBox& box, const std::string& strDetails);

class CQtSaveFileDialog : public ISaveFileDialog {
public:
    void SetOwner(QWidget* pOwner) { m_pOwner = pOwner; }
    std::optional<std::string> GetSavePath(const SaveFileRequest& request) override;

private:
    QWidget* m_pOwner = nullptr;
};

// Qt's own file dialog rather than the desktop's: its type filters match names ignoring letter
// case, so "*.sif" also lists ORDER.SIF and Order.Sif as the design package writes them. A
// starting folder given as a Windows drive path is looked for in the Wine prefix.
class CQtOpenFileDialog : public IOpenFileDialog {
public:
    void SetOwner(QWidget* pOwner) { m_pOwner = pOwner; }
    std::optional<std::vector<std::string>>
    GetOpenFileNames(const OpenFileRequest& request) override;

private:
    QWidget* m_pOwner = nullptr;
};

// The wait cursor over the whole program. Qt stacks override cursors, so only a change of state
// touches it: the run may ask for the busy pointer once per file.
class CQtWaitPointer : public IWaitPointer {
public:
    ~CQtWaitPointer() override;
    void SetBusy(bool bBusy) override;

private:
    bool m_bBusy = false;
};

// Runs a conversion on a thread of its own while the user-interface thread goes on painting and
// carries out what the run hands to Invoke. Meanwhile the owner window (the main dialog) takes
// no input, as while a command runs on the user-interface thread: its commands stay disabled
// until the run ends; the message boxes of the run take input as usual.
class CQtBackgroundRunner : public QObject, public IBackgroundRunner {
public:
    void SetOwner(QWidget* pOwner) { m_pOwner = pOwner; }
    void RunInBackground(const std::function<void()>& work) override;
    void Invoke(const std::function<void()>& call) override;
    bool IsRunning() const { return m_bRunning; }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    QWidget* m_pOwner = nullptr;
    bool m_bRunning = false;
};

// Waits while the windows keep painting: pending paint and timer events are handled, user input
// is not, so no command can start during the pause.
class CQtPause : public IPause {
public:
    void Sleep(int nMilliseconds) override;
};

} // namespace orvane
