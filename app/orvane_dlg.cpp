/*
 * Builds and runs the main dialog. The constructor sets a fixed frame and creates the controls in
 * tab order. The first show fills the data-file box and brings up the disclaimer. The button and
 * menu handlers then act on the file list, the progress bar and the data-file choice. Everything
 * beyond the dialog's own controls comes in through the stored copy of DlgServices, and the logo
 * is drawn over the dialog's face on each paint.
 */
#include "app/orvane_dlg.h"

#include "app/about_dlg.h"
#include "app/data_file_choice.h"
#include "app/dialog_units.h"
#include "app/resources.h"
#include "app/texts.h"
#include "controls/cis_bitmap.h"
#include "controls/gradient_progress_ctrl.h"
#include "controls/widget_dc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

namespace orvane {

namespace {

// Where the logo sits in the client area, and its background colour, which the dialog's face
// replaces.
constexpr int kLogoX = 25;
constexpr int kLogoY = 385;
constexpr COLORREF kLogoKey = RGB(236, 233, 216);

// fromLatin1 maps each byte to the code point of the same value, which is exact for the ASCII
// texts this file passes in.
QString Text(const char* pszText) {
    return QString::fromLatin1(pszText);
}

// The parent widget owns the new label and deletes it with itself, so callers may ignore the
// return value.
QLabel* AddLabel(QWidget* pParent, const char* pszText, const QRect& rect,
                 Qt::Alignment alignment = Qt::AlignLeft) {
    auto* pLabel = new QLabel(Text(pszText), pParent);
    pLabel->setTextFormat(Qt::PlainText);
    // AlignTop is added to whatever alignment is passed in, so the text always starts at the top
    // edge of the rectangle.
    pLabel->setAlignment(alignment | Qt::AlignTop);
    pLabel->setGeometry(rect);
    return pLabel;
}

QPushButton* AddButton(QWidget* pParent, const char* pszText, const QRect& rect) {
    auto* pButton = new QPushButton(Text(pszText), pParent);
    pButton->setGeometry(rect);
    return pButton;
}

} // namespace

COrvaneDlg::COrvaneDlg(const DlgServices& services, QWidget* pParent)
    : QDialog(pParent), m_services(services) {
    setWindowTitle(Text(texts::kMainCaption));
    // Caption and close box, no minimize or maximize box; the size is fixed.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowIcon(ProgramIcon());
    ApplyDialogFont(this);
    setFixedSize(MapDialogSize(279, 318));
    CreateControls();
}

COrvaneDlg::~COrvaneDlg() = default;

// The controls in the order of the dialog's tab stops, which is the order they are created in.
void COrvaneDlg::CreateControls() {
    QPushButton* pSelect = AddButton(this, texts::kSelectFiles, MapDialogRect(7, 6, 63, 22));
    QPushButton* pConvert = AddButton(this, texts::kConvert, MapDialogRect(134, 257, 63, 22));
    QPushButton* pReset = AddButton(this, texts::kReset, MapDialogRect(201, 257, 63, 22));
    QPushButton* pClose = AddButton(this, texts::kClose, MapDialogRect(134, 283, 131, 22));
    // As the default button, Close also responds to Enter, which ends the dialog through the
    // overridden accept.
    pClose->setDefault(true);

    AddLabel(this, texts::kFilesLabel, MapDialogRect(7, 41, 78, 8));

    m_listFiles = new QListWidget(this);
    m_listFiles->setGeometry(MapDialogRect(7, 50, 265, 165));
    m_listFiles->setSortingEnabled(false); // entries stay in the order they were added
    m_listFiles->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_listFiles->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    m_progress = new CGradientProgressCtrl(this);
    m_progress->SetBorder(true); // a 397-pixel control with a 395-pixel client area
    m_progress->setGeometry(MapDialogRect(7, 215, 265, 14));

    AddLabel(this, texts::kZeroPercent, MapDialogRect(8, 230, 10, 8));
    AddLabel(this, texts::kHundredPercent, MapDialogRect(255, 230, 17, 8));

    m_comboDataFile = new QComboBox(this);
    m_comboDataFile->setEditable(true);
    m_comboDataFile->setInsertPolicy(QComboBox::NoInsert); // typing names a table, adds none
    // Only the position and width come from the mapped rectangle; the height is the box's own
    // single-line height.
    const QRect rcCombo = MapDialogRect(183, 6, 59, 65);   // 65 units with the drop-down list
    m_comboDataFile->setGeometry(rcCombo.x(), rcCombo.y(), rcCombo.width(),
                                 m_comboDataFile->sizeHint().height());
    m_comboDataFile->setToolTip(Text(texts::kDataFileTip));

    AddLabel(this, texts::kDataFileLabel, MapDialogRect(122, 9, 56, 10), Qt::AlignHCenter);

    m_checkKeepManufacturer = new QCheckBox(Text(texts::kKeepManufacturer), this);
    m_checkKeepManufacturer->setGeometry(MapDialogRect(173, 39, 99, 10));
    m_checkKeepManufacturer->setToolTip(Text(texts::kKeepManufacturerTip));

    connect(pSelect, &QPushButton::clicked, this, &COrvaneDlg::OnSelectFiles);
    connect(pConvert, &QPushButton::clicked, this, &COrvaneDlg::OnConvert);
    connect(pReset, &QPushButton::clicked, this, &COrvaneDlg::OnReset);
    // Close goes through the overridden accept, which records the box's text before the dialog
    // ends.
    connect(pClose, &QPushButton::clicked, this, &COrvaneDlg::accept);
}

void COrvaneDlg::showEvent(QShowEvent* pEvent) {
    // Qt sends showEvent every time the dialog is shown, so this flag limits initialisation to the
    // first show.
    if (!m_bInitialised) {
        OnInitDialog();
    }
    QDialog::showEvent(pEvent);
}

void COrvaneDlg::OnInitDialog() {
    // Checked again because OnInitDialog is public and can be called directly, without any show.
    if (m_bInitialised) {
        return;
    }
    m_bInitialised = true;
    // The single entry, selected without a selection-change notification: m_strDataFile stays
    // empty until the user picks an entry.
    m_comboDataFile->addItem(Text(texts::kDefaultDataFile));
    m_comboDataFile->setCurrentIndex(0);
    // Connected after setCurrentIndex, and activated fires only on a user's choice, so the entry
    // selected at start never reaches OnSelChangeDataFile.
    connect(m_comboDataFile, &QComboBox::activated, this, &COrvaneDlg::OnSelChangeDataFile);
    m_checkKeepManufacturer->setChecked(true);
    // The disclaimer hook is optional; an empty std::function is skipped here, since calling it
    // would throw.
    if (m_services.showDisclaimer) {
        m_services.showDisclaimer(this);
    }
}

void COrvaneDlg::OnReset() {
    // The latest selection is cleared along with the list; m_strLastFolder and the data-file
    // choice survive a reset.
    m_arrNewFiles.clear();
    m_listFiles->clear();
    m_progress->ResetAndRepaint();
}

void COrvaneDlg::OnSelChangeDataFile(int nIndex) {
    // A negative index names no entry, so the previous choice is kept.
    if (nIndex >= 0) {
        m_strDataFile = m_comboDataFile->itemText(nIndex);
    }
}

void COrvaneDlg::accept() {
    m_strDataFile = m_comboDataFile->currentText();
    QDialog::accept();
}

QString COrvaneDlg::CurrentDataFile() const {
    // Reads the box's current text on every call rather than m_strDataFile, so a path the user
    // typed counts even though no entry was picked.
    return ResolveDataFile(m_comboDataFile->currentText(), m_services.strProgramFolder);
}

void COrvaneDlg::OnAbout() {
    // exec blocks until the About box closes; the box is destroyed when it goes out of scope here.
    CAboutDlg about(this);
    about.exec();
}

QMenu* COrvaneDlg::CreateContextMenu() {
    // The menu is built anew for each request, so its check mark shows m_bMcFirst as it is at that
    // moment.
    auto* pMenu = new QMenu(this);
    QAction* pMcFirst = pMenu->addAction(Text(texts::kMcFirstItem));
    pMcFirst->setCheckable(true);
    pMcFirst->setChecked(m_bMcFirst);
    // A toggle writes straight back to m_bMcFirst, so the next menu built, and any code that reads
    // the field, sees the choice.
    connect(pMcFirst, &QAction::toggled, this, [this](bool bOn) { m_bMcFirst = bOn; });
    pMenu->addSeparator();
    QAction* pAbout = pMenu->addAction(Text(texts::kAboutItem));
    connect(pAbout, &QAction::triggered, this, &COrvaneDlg::OnAbout);
    return pMenu;
}

void COrvaneDlg::contextMenuEvent(QContextMenuEvent* pEvent) {
    QMenu* pMenu = CreateContextMenu();
    // popup returns at once, so the menu deletes itself when it closes; without this, every
    // right-click would leave one more menu on the dialog.
    pMenu->setAttribute(Qt::WA_DeleteOnClose);
    pMenu->popup(pEvent->globalPos());
}

// The logo is drawn on the dialog's face on every paint, its background left out so that the
// face shows through.
void COrvaneDlg::paintEvent(QPaintEvent* pEvent) {
    // The base class paints first, so the logo lands on top of the dialog's face.
    QDialog::paintEvent(pEvent);
    CCISBitmap bmpLogo;
    // The bitmap is loaded anew on every paint; if loading fails, only the logo is left out.
    if (bmpLogo.LoadBitmap(kLogoResource)) {
        CWidgetDC dc(this,
                     CRect(kLogoX, kLogoY, kLogoX + bmpLogo.Width(), kLogoY + bmpLogo.Height()));
        bmpLogo.DrawTransparent(&dc, kLogoX, kLogoY, kLogoKey);
    }
}

} // namespace orvane
