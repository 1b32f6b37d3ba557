/*
 * Implements the platform services on Qt Widgets: message boxes widened to fit their caption, with
 * an optional report area and save button, Qt's own open and save file dialogs, an
 * application-wide wait cursor, a runner that moves work to a worker thread while the
 * user-interface thread keeps its event loop, and a pause that keeps the windows painting. The
 * services that show a window or filter input use the owner given by SetOwner.
 */
#include "app/qt/qt_platform.h"

#include "app/logic/texts.h"
#include "app/qt/dialog_units.h"
#include "app/qt/wine_paths.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>
#include <QThread>
#include <thread>

namespace orvane {

int CaptionWidth(const QString& strCaption) {
    // Title bars draw their caption in the desktop's font, mostly in bold, beside the window's
    // icon and its buttons; this leaves room for those.
    constexpr int kTitleBarRoom = 120;
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    // Example: a caption 180 pixels wide in bold gives 300, with the 120 added for the icon and
    // buttons.
    return QFontMetrics(titleFont).horizontalAdvance(strCaption) + kTitleBarRoom;
}

std::unique_ptr<QMessageBox> CreateMessageBox(QWidget* pOwner, const std::string& strText,
                                              const std::string& strCaption, MessageIcon icon) {
    const QString strQtCaption = QString::fromStdString(strCaption);
    // Any icon other than Information gives a warning box.
    auto pBox = std::make_unique<QMessageBox>(
        icon == MessageIcon::Information ? QMessageBox::Information : QMessageBox::Warning,
        strQtCaption, QString::fromStdString(strText), QMessageBox::Ok, pOwner);
    // Plain text, so a message containing < or & is not read as markup.
    pBox->setTextFormat(Qt::PlainText);
    ApplyDialogFont(pBox.get());
    // The box takes the width of its widest row; an empty row as wide as the caption needs
    // makes it at least that wide.
    if (auto* pGrid = qobject_cast<QGridLayout*>(pBox->layout())) {
        // The spacer goes in a new row below the others and spans every column; with zero height
        // it adds width only. A box without a grid layout keeps the size Qt gives it.
        pGrid->addItem(new QSpacerItem(CaptionWidth(strQtCaption), 0, QSizePolicy::Minimum,
                                       QSizePolicy::Fixed),
                       pGrid->rowCount(), 0, 1, pGrid->columnCount());
    }
    return pBox;
}

void CQtMessageBoxes::Show(const std::string& strText, const std::string& strCaption,
                           MessageIcon icon) {
    // The box is deleted at the end of this statement, once exec has returned.
    CreateMessageBox(m_pOwner, strText, strCaption, icon)->exec();
}

QAbstractButton* AddReport(QMessageBox& box, const std::string& strDetails) {
    box.setDetailedText(QString::fromStdString(strDetails));
    // A record per line, unbroken, with room for a path and both part numbers.
    if (auto* pDetails = box.findChild<QTextEdit*>()) {
        constexpr int kDetailsWidth = 560;
        constexpr int kDetailsHeight = 220;
        pDetails->setLineWrapMode(QTextEdit::NoWrap);
        pDetails->setMinimumSize(kDetailsWidth, kDetailsHeight);
    }
    return box.addButton(QString::fromLatin1(texts::kSaveReport), QMessageBox::ActionRole);
}

MessageChoice CQtMessageBoxes::ShowWithDetails(const std::string& strText,
                                               const std::string& strCaption, MessageIcon icon,
                                               const std::string& strDetails) {
    const std::unique_ptr<QMessageBox> pBox = CreateMessageBox(m_pOwner, strText, strCaption, icon);
    QAbstractButton* pSave = AddReport(*pBox, strDetails);
    pBox->exec();
    // Only a click on Save Report counts as saving; any other way the box ends counts as OK.
    return pBox->clickedButton() == pSave ? MessageChoice::SaveReport : MessageChoice::Ok;
}

std::optional<std::string> CQtSaveFileDialog::GetSavePath(const SaveFileRequest& request) {
    QStringList filters;
    for (const FileFilter& filter : request.filters) {
        filters.append(QString::fromStdString(filter.strText));
    }
    // Filters are joined with ";;" as Qt's filter string expects; the filter the user ends on is
    // not read back.
    const QString strPath = QFileDialog::getSaveFileName(
        m_pOwner, QString::fromStdString(request.strTitle),
        QString::fromStdString(request.strDefaultPath), filters.join(QStringLiteral(";;")), nullptr,
        QFileDialog::DontUseNativeDialog);
    // Cancel gives an empty name, which becomes no path.
    if (strPath.isEmpty()) {
        return std::nullopt;
    }
    return strPath.toStdString();
}

std::optional<std::vector<std::string>>
CQtOpenFileDialog::GetOpenFileNames(const OpenFileRequest& request) {
    QFileDialog dialog(m_pOwner, QString::fromStdString(request.strTitle),
                       QString::fromStdString(LocalFolderFromPreference(request.strStartFolder)));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // With multi-select several existing files may be chosen, otherwise exactly one.
    dialog.setFileMode(request.bMultiSelect ? QFileDialog::ExistingFiles
                                            : QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    QStringList filters;
    for (const FileFilter& filter : request.filters) {
        filters.append(QString::fromStdString(filter.strText));
    }
    dialog.setNameFilters(filters);
    // The first filter is the one in force when the dialog opens.
    if (!filters.isEmpty()) {
        dialog.selectNameFilter(filters.front());
    }
    // Cancel gives no value, as opposed to a list of the chosen paths.
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    std::vector<std::string> chosen;
    for (const QString& strPath : dialog.selectedFiles()) {
        chosen.push_back(strPath.toStdString());
    }
    return chosen;
}

CQtWaitPointer::~CQtWaitPointer() {
    SetBusy(false);
}

void CQtWaitPointer::SetBusy(bool bBusy) {
    // Calls with the current state do nothing, so each setOverrideCursor is matched by exactly one
    // restoreOverrideCursor; the destructor relies on this to undo a busy cursor still on.
    if (bBusy == m_bBusy) {
        return;
    }
    m_bBusy = bBusy;
    if (bBusy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

void CQtBackgroundRunner::RunInBackground(const std::function<void()>& work) {
    m_bRunning = true;
    // A filter on the whole application sees the events of every widget, so input to the owner is
    // dropped while the loop below runs.
    QApplication::instance()->installEventFilter(this);
    QEventLoop loop;
    // work and loop are captured by reference; both outlive the thread because join comes before
    // this function returns.
    std::thread worker([&] {
        work();
        // Queued, so quit runs on the loop's thread; if work ends before exec starts, the posted
        // call waits in the queue and still ends the loop.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    // Until quit arrives, this loop paints and carries out the calls the worker passes through
    // Invoke.
    loop.exec();
    worker.join();
    QApplication::instance()->removeEventFilter(this);
    m_bRunning = false;
}

void CQtBackgroundRunner::Invoke(const std::function<void()>& call) {
    // On the runner's own thread the call runs at once; a blocking queued call from that thread
    // would wait on itself forever.
    if (QThread::currentThread() == thread()) {
        call();
        return;
    }
    // From the worker, the call is posted to the runner's thread and the worker waits until it has
    // run there, so the call may touch widgets.
    QMetaObject::invokeMethod(this, call, Qt::BlockingQueuedConnection);
}

// Input for the owner window, and attempts to close it, are dropped while the run goes on.
bool CQtBackgroundRunner::eventFilter(QObject* pWatched, QEvent* pEvent) {
    auto* pWidget = qobject_cast<QWidget*>(pWatched);
    // Only widgets in the owner's window are filtered; the run's message boxes are windows of
    // their own and take input.
    if (pWidget == nullptr || m_pOwner == nullptr || pWidget->window() != m_pOwner) {
        return false;
    }
    switch (pEvent->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Drop:
    case QEvent::Close:
        // Returning true keeps the event from the widget; an ignored Close leaves the window open.
        pEvent->ignore();
        return true;
    default:
        return false;
    }
}

void CQtPause::Sleep(int nMilliseconds) {
    constexpr int kSliceMilliseconds = 20;
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        // Paint and timer events are handled; user input stays queued and is not handled during
        // the pause.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // Example: Sleep(50) handles events, sleeps about 20, 20 and then 10 milliseconds, and
        // ends after the next pass; zero or a negative time ends after the first pass.
        const qint64 nLeft = nMilliseconds - timer.elapsed();
        if (nLeft <= 0) {
            break;
        }
        // Slices of at most 20 milliseconds keep painting going during long pauses.
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(nLeft, kSliceMilliseconds)));
    }
}

} // namespace orvane
