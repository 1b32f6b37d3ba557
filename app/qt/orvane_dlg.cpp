#include "app/qt/orvane_dlg.h"

#include "app/logic/texts.h"
#include "app/qt/about_dlg.h"
#include "app/qt/dialog_units.h"
#include "app/qt/resources.h"
#include "app/qt/static_text.h"
#include "controls/cis_bitmap.h"
#include "controls/qt/device_context.h"
#include "controls/qt/widget_dc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

namespace orvane {

namespace {

// Where the logo sits in the client area, and its background colour, which the dialog's face
// replaces.
constexpr int kLogoX = 25;
constexpr int kLogoY = 385;
constexpr COLORREF kLogoKey = Rgb(236, 233, 216);

QString Text(const char* pszText) {
    return QString::fromLatin1(pszText);
}

QLabel* AddLabel(QWidget* pParent, const char* pszText, const QRect& rect,
                 Qt::Alignment alignment = Qt::AlignLeft) {
    return AddStaticText(pParent, Text(pszText), rect, alignment);
}

QPushButton* AddButton(QWidget* pParent, const char* pszText, const QRect& rect) {
    auto* pButton = new QPushButton(Text(pszText), pParent);
    pButton->setGeometry(rect);
    return pButton;
}

// The local files and folders a drag carries, as full paths in the order given.
std::vector<std::string> LocalPaths(const QMimeData* pData) {
    std::vector<std::string> paths;
    if (pData == nullptr || !pData->hasUrls()) {
        return paths;
    }
    for (const QUrl& url : pData->urls()) {
        if (url.isLocalFile()) {
            paths.push_back(QDir::toNativeSeparators(url.toLocalFile()).toStdString());
        }
    }
    return paths;
}

} // namespace

COrvaneDlg::COrvaneDlg(const DlgServices& services, std::function<void(QWidget*)> showDisclaimer,
                       QWidget* pParent)
    : QDialog(pParent), m_showDisclaimer(std::move(showDisclaimer)) {
    setWindowTitle(Text(texts::kMainCaption));
    // Caption and close box, no minimize or maximize box; the size is fixed.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowIcon(ProgramIcon());
    ApplyDialogFont(this);
    setFixedSize(MapDialogSize(279, 318));
    CreateControls();

    m_pListAdapter = std::make_unique<CQtListBox>(*m_listFiles);
    m_pComboAdapter = std::make_unique<CQtComboBox>(*m_comboDataFile);
    m_pCheckAdapter = std::make_unique<CQtCheckBox>(*m_checkKeepManufacturer);
    m_pProgressAdapter = std::make_unique<CProgressBarOf<CQtGradientProgressCtrl>>(*m_progress);
    m_pReportLinkAdapter = std::make_unique<CQtReportLink>(*m_linkReport);
    m_pLogic = std::make_unique<COrvaneDlgLogic>(DlgControls{*m_pListAdapter, *m_pComboAdapter,
                                                             *m_pCheckAdapter, *m_pProgressAdapter,
                                                             m_pReportLinkAdapter.get()},
                                                 services, [this] {
                                                     if (m_showDisclaimer) {
                                                         m_showDisclaimer(this);
                                                     }
                                                 });
}

COrvaneDlg::~COrvaneDlg() = default;

// The controls in the order of the dialog's tab stops, which is the order they are created in.
void COrvaneDlg::CreateControls() {
    QPushButton* pSelect = AddButton(this, texts::kSelectFiles, MapDialogRect(7, 6, 63, 22));
    QPushButton* pConvert = AddButton(this, texts::kConvert, MapDialogRect(134, 257, 63, 22));
    QPushButton* pReset = AddButton(this, texts::kReset, MapDialogRect(201, 257, 63, 22));
    QPushButton* pClose = AddButton(this, texts::kClose, MapDialogRect(134, 283, 131, 22));
    pClose->setDefault(true);
    // The keyboard starts on the first tab stop. Without a focus of its own, a dialog that
    // comes up hands the focus to its default button, Close, which the next Enter or Space
    // would press; the window keeps this focus across the disclaimer.
    pSelect->setFocus();

    AddLabel(this, texts::kFilesLabel, MapDialogRect(7, 41, 78, 8));

    m_listFiles = new QListWidget(this);
    m_listFiles->setGeometry(MapDialogRect(7, 50, 265, 165));
    m_listFiles->setSortingEnabled(false); // entries stay in the order they were added
    m_listFiles->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_listFiles->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Entries can be selected for Delete; files and folders can be dropped on the list.
    m_listFiles->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_listFiles->viewport()->setAcceptDrops(true);
    m_listFiles->viewport()->installEventFilter(this);
    m_listFiles->installEventFilter(this);

    m_progress = new CQtGradientProgressCtrl(this);
    m_progress->SetBorder(true); // a 397-pixel control with a 395-pixel client area
    m_progress->setGeometry(MapDialogRect(7, 215, 265, 14));

    AddLabel(this, texts::kZeroPercent, MapDialogRect(8, 230, 10, 8));
    AddLabel(this, texts::kHundredPercent, MapDialogRect(255, 230, 17, 8));

    m_comboDataFile = new QComboBox(this);
    m_comboDataFile->setEditable(true);
    m_comboDataFile->setInsertPolicy(QComboBox::NoInsert); // typing names a table, adds none
    const QRect rcCombo = MapDialogRect(183, 6, 59, 65);   // 65 units with the drop-down list
    m_comboDataFile->setGeometry(rcCombo.x(), rcCombo.y(), rcCombo.width(),
                                 m_comboDataFile->sizeHint().height());
    m_comboDataFile->setToolTip(Text(texts::kDataFileTip));
    // The box passes keys on to its edit field itself, so Enter is caught on both.
    m_comboDataFile->installEventFilter(this);
    m_comboDataFile->lineEdit()->installEventFilter(this);

    AddLabel(this, texts::kDataFileLabel, MapDialogRect(122, 9, 56, 10), Qt::AlignHCenter);

    m_checkKeepManufacturer = new QCheckBox(Text(texts::kKeepManufacturer), this);
    m_checkKeepManufacturer->setGeometry(MapDialogRect(173, 39, 99, 10));
    m_checkKeepManufacturer->setToolTip(Text(texts::kKeepManufacturerTip));

    // Not in the template: the link to the last run's report, in the free strip between the
    // bar's labels and Convert, hidden until the first run. Not a tab stop, as the template's
    // controls keep their order; the mouse reaches it.
    m_linkReport = new QLabel(this);
    m_linkReport->setGeometry(MapDialogRect(134, 241, 138, 10));
    m_linkReport->setTextFormat(Qt::RichText);
    m_linkReport->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    m_linkReport->hide();
    connect(m_linkReport, &QLabel::linkActivated, this, [this] { m_pLogic->OnShowReport(); });

    connect(pSelect, &QPushButton::clicked, this, [this] { m_pLogic->OnSelectFiles(); });
    connect(pConvert, &QPushButton::clicked, this, [this] { m_pLogic->OnConvert(); });
    connect(pReset, &QPushButton::clicked, this, [this] { m_pLogic->OnReset(); });
    connect(m_comboDataFile, &QComboBox::activated, this,
            [this](int nIndex) { m_pLogic->OnSelChangeDataFile(nIndex); });
    connect(pClose, &QPushButton::clicked, this, &COrvaneDlg::accept);
}

// Enter in the data-file box's edit field takes the typed table; it must not reach Close, the
// default button, which would end the program.
bool COrvaneDlg::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (pWatched == m_listFiles->viewport()) {
        return FilterListDrop(pEvent) || QDialog::eventFilter(pWatched, pEvent);
    }
    if (pWatched == m_listFiles && pEvent->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(pEvent)->key() == Qt::Key_Delete) {
        m_pLogic->OnDeleteSelected();
        return true;
    }
    const bool bDataFileBox =
        pWatched == m_comboDataFile || pWatched == m_comboDataFile->lineEdit();
    if (bDataFileBox && pEvent->type() == QEvent::KeyPress) {
        const int nKey = static_cast<QKeyEvent*>(pEvent)->key();
        if (nKey == Qt::Key_Return || nKey == Qt::Key_Enter) {
            m_pLogic->OnDataFileEntered();
            return true;
        }
    }
    return QDialog::eventFilter(pWatched, pEvent);
}

// Local files and folders dragged over the list are taken; anything else is refused.
bool COrvaneDlg::FilterListDrop(QEvent* pEvent) {
    switch (pEvent->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* pDrag = static_cast<QDropEvent*>(pEvent);
        if (!LocalPaths(pDrag->mimeData()).empty()) {
            pDrag->acceptProposedAction();
        } else {
            pDrag->ignore();
        }
        return true;
    }
    case QEvent::Drop: {
        auto* pDrop = static_cast<QDropEvent*>(pEvent);
        const std::vector<std::string> paths = LocalPaths(pDrop->mimeData());
        if (paths.empty()) {
            pDrop->ignore();
            return true;
        }
        pDrop->acceptProposedAction();
        m_pLogic->OnDropFiles(paths);
        return true;
    }
    default:
        return false;
    }
}

void COrvaneDlg::showEvent(QShowEvent* pEvent) {
    OnInitDialog();
    QDialog::showEvent(pEvent);
}

void COrvaneDlg::OnInitDialog() {
    m_pLogic->OnInitDialog();
}

void COrvaneDlg::accept() {
    m_pLogic->OnClose();
    QDialog::accept();
}

void COrvaneDlg::OnAbout() {
    CAboutDlg about(this);
    about.exec();
}

QMenu* COrvaneDlg::CreateContextMenu() {
    auto* pMenu = new QMenu(this);
    QAction* pMcFirst = pMenu->addAction(Text(texts::kMcFirstItem));
    pMcFirst->setCheckable(true);
    pMcFirst->setChecked(Logic().m_bMcFirst);
    connect(pMcFirst, &QAction::toggled, this, [this](bool bOn) { Logic().m_bMcFirst = bOn; });
    pMenu->addSeparator();
    QAction* pAbout = pMenu->addAction(Text(texts::kAboutItem));
    connect(pAbout, &QAction::triggered, this, &COrvaneDlg::OnAbout);
    return pMenu;
}

void COrvaneDlg::contextMenuEvent(QContextMenuEvent* pEvent) {
    QMenu* pMenu = CreateContextMenu();
    pMenu->setAttribute(Qt::WA_DeleteOnClose);
    pMenu->popup(pEvent->globalPos());
}

// The logo is drawn on the dialog's face on every paint, its background left out so that the
// face shows through.
void COrvaneDlg::paintEvent(QPaintEvent* pEvent) {
    QDialog::paintEvent(pEvent);
    CCISBitmap bmpLogo;
    if (LoadImageFile(bmpLogo, kLogoResource)) {
        CWidgetDC dc(this,
                     CRect(kLogoX, kLogoY, kLogoX + bmpLogo.Width(), kLogoY + bmpLogo.Height()));
        bmpLogo.DrawTransparent(&dc, kLogoX, kLogoY, kLogoKey);
    }
}

} // namespace orvane
