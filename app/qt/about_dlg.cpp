/*
 * Builds the fixed-size About box, laid out in dialog units: the program icon, two lines of
 * product text and an OK button. OK accepts the dialog and closes it.
 */
#include "app/qt/about_dlg.h"

#include "app/logic/texts.h"
#include "app/qt/dialog_units.h"
#include "app/qt/resources.h"
#include "app/qt/static_text.h"

#include <QLabel>
#include <QPushButton>

namespace orvane {

CAboutDlg::CAboutDlg(QWidget* pParent) : QDialog(pParent) {
    setWindowTitle(QString::fromLatin1(texts::kAboutCaption));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    ApplyDialogFont(this);
    setFixedSize(MapDialogSize(235, 66));

    auto* pIcon = new QLabel(this);
    pIcon->setObjectName(QStringLiteral("icon"));
    pIcon->setGeometry(MapDialogRect(11, 17, 21, 20));
    pIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The icon is drawn at 32 by 32 pixels into a plain label.
    pIcon->setPixmap(ProgramIcon().pixmap(32, 32));

    AddStaticText(this, QString::fromLatin1(texts::kAboutProduct), MapDialogRect(40, 10, 161, 8));
    AddStaticText(this, QString::fromLatin1(texts::kAboutMaker), MapDialogRect(40, 25, 119, 8));

    auto* pOk = new QPushButton(QString::fromLatin1(texts::kOk), this);
    pOk->setGeometry(MapDialogRect(93, 45, 50, 14));
    // As the default button, OK also responds to Enter.
    pOk->setDefault(true);
    connect(pOk, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace orvane
