#include "app/qt/splash.h"

#include "app/logic/disclaimer_texts.h"
#include "app/logic/texts.h"
#include "app/qt/dialog_units.h"
#include "app/qt/static_text.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace orvane {

namespace {

QLabel* AddText(QWidget* pParent, const QString& strText, const QRect& rect) {
    return AddStaticText(pParent, strText, rect, Qt::AlignLeft, true);
}

} // namespace

CSplash::CSplash(QWidget* pParent) : QDialog(pParent) {
    setWindowTitle(QString::fromLatin1(texts::kDisclaimerCaption));
    // A title bar without system menu and close box: the only way out is ACCEPT (or Enter, Esc).
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    ApplyDialogFont(this);
    resize(MapDialogSize(300, 450));

    // Texts in their places of the template, overlapping where it has them overlap.
    m_pResponsibility =
        AddText(this, QString::fromStdString(ResponsibilityText()), MapDialogRect(7, 6, 278, 150));
    m_pCapabilities =
        AddText(this, QString::fromStdString(CapabilitiesText()), MapDialogRect(7, 140, 289, 225));
    m_pContact =
        AddText(this, QString::fromStdString(ContactText()), MapDialogRect(7, 355, 289, 40));
    // The acknowledgement needs a third line in the dialog font; the room above ACCEPT takes it.
    AddText(this, QString::fromLatin1(texts::kAcknowledgement), MapDialogRect(49, 380, 201, 19));

    auto* pAccept = new QPushButton(QString::fromLatin1(texts::kAccept), this);
    pAccept->setGeometry(MapDialogRect(126, 420, 50, 14));
    pAccept->setDefault(true);
    pAccept->setFocus();
    connect(pAccept, &QPushButton::clicked, this, &QDialog::accept);
}

void ShowDisclaimer(QWidget* pOwner) {
    // Queued on pOwner: if pOwner goes away first, the disclaimer is never made.
    QTimer::singleShot(0, pOwner, [pOwner] {
        auto* pSplash = new CSplash(pOwner);
        pSplash->setAttribute(Qt::WA_DeleteOnClose);
        pSplash->setWindowModality(Qt::WindowModal);
        // The owner takes the keyboard back when the disclaimer closes; not every window
        // manager hands the focus to the owner of a closed window by itself.
        QObject::connect(pSplash, &QDialog::finished, pOwner,
                         [pOwner] { pOwner->activateWindow(); });
        pSplash->show();
    });
}

} // namespace orvane
