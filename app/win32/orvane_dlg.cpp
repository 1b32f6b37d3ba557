#include "app/win32/orvane_dlg.h"

#include "app/logic/texts.h"
#include "app/win32/about_dlg.h"
#include "app/win32/resource.h"
#include "app/win32/simple_dialog.h"
#include "app/win32/splash.h"
#include "app/win32/win32_platform.h"
#include "controls/cis_bitmap.h"
#include "controls/win32/device_context.h"
#include "convert/wide_string_win32.h"

#include <shellapi.h>
#include <string>

namespace orvane {

namespace {

// Where the logo sits in the client area, and its background colour, which the dialog's face
// replaces.
constexpr int kLogoX = 25;
constexpr int kLogoY = 385;
constexpr COLORREF kLogoKey = Rgb(236, 233, 216);
// The report link's colour, the usual one of links.
constexpr COLORREF kLinkColour = RGB(0, 0, 238);

} // namespace

COrvaneDlg::COrvaneDlg(HINSTANCE hInstance, const DlgServices& services,
                       std::function<void(HWND)> onCreated)
    : m_hInstance(hInstance), m_services(services), m_onCreated(std::move(onCreated)),
      m_hIcon(::LoadIconW(hInstance, MAKEINTRESOURCEW(IDR_MAINFRAME))) {}

COrvaneDlg::~COrvaneDlg() = default;

INT_PTR COrvaneDlg::DoModal() {
    return ::DialogBoxParamW(m_hInstance, MAKEINTRESOURCEW(IDD_ORVANE_DIALOG), nullptr, DialogProc,
                             reinterpret_cast<LPARAM>(this));
}

INT_PTR CALLBACK COrvaneDlg::DialogProc(HWND hDlg, UINT nMsg, WPARAM wParam, LPARAM lParam) {
    if (nMsg == WM_INITDIALOG) {
        auto* pDlg = reinterpret_cast<COrvaneDlg*>(lParam);
        ::SetWindowLongPtrW(hDlg, DWLP_USER, lParam);
        pDlg->m_hWnd = hDlg;
    }
    auto* pDlg = reinterpret_cast<COrvaneDlg*>(::GetWindowLongPtrW(hDlg, DWLP_USER));
    return pDlg != nullptr ? pDlg->OnMessage(nMsg, wParam, lParam) : FALSE;
}

INT_PTR COrvaneDlg::OnMessage(UINT nMsg, WPARAM wParam, LPARAM lParam) {
    switch (nMsg) {
    case WM_INITDIALOG:
        return OnInitDialog();
    case kDisclaimerClosed:
        // The user starts with the files, also after the disclaimer had the focus.
        ::SendMessageW(m_hWnd, WM_NEXTDLGCTL,
                       reinterpret_cast<WPARAM>(::GetDlgItem(m_hWnd, IDC_SELECT_FILES)), TRUE);
        return TRUE;
    case WM_SETCURSOR:
        if (OnSetCursor(reinterpret_cast<HWND>(wParam))) {
            ::SetWindowLongPtrW(m_hWnd, DWLP_MSGRESULT, TRUE);
            return TRUE;
        }
        return FALSE;
    case WM_CTLCOLORSTATIC:
        return OnCtlColorStatic(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_COMMAND:
        return OnCommand(LOWORD(wParam), HIWORD(wParam)) ? TRUE : FALSE;
    case WM_SYSCOMMAND:
        return OnSysCommand(static_cast<UINT>(wParam)) ? TRUE : FALSE;
    case WM_PAINT:
        OnPaint();
        return TRUE;
    case WM_QUERYDRAGICON:
        return reinterpret_cast<INT_PTR>(m_hIcon);
    default:
        return FALSE;
    }
}

BOOL COrvaneDlg::OnInitDialog() {
    if (m_onCreated) {
        m_onCreated(m_hWnd);
    }
    // "&About Orvane..." at the end of the system menu, and before it the choice of reading
    // catalog-code-first files by their items (on Linux in the context menu).
    if (HMENU hSysMenu = ::GetSystemMenu(m_hWnd, FALSE); hSysMenu != nullptr) {
        ::AppendMenuW(hSysMenu, MF_SEPARATOR, 0, nullptr);
        ::AppendMenuW(hSysMenu, MF_STRING | MF_UNCHECKED, IDM_MCFIRST,
                      WidenUtf8(texts::kMcFirstItem).c_str());
        wchar_t szAbout[64] = {};
        if (::LoadStringW(m_hInstance, IDS_ABOUTBOX, szAbout, 64) > 0) {
            ::AppendMenuW(hSysMenu, MF_STRING, IDM_ABOUTBOX, szAbout);
        }
    }
    ::SendMessageW(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    ::SendMessageW(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));

    m_progress.SubclassDlgItem(m_hWnd, IDC_PROGRESS);
    m_pListFiles = std::make_unique<CWin32ListBox>(::GetDlgItem(m_hWnd, IDC_FILE_LIST));
    m_pComboDataFile = std::make_unique<CWin32ComboBox>(::GetDlgItem(m_hWnd, IDC_DATA_FILE));
    m_pCheckKeepManufacturer =
        std::make_unique<CWin32CheckBox>(::GetDlgItem(m_hWnd, IDC_KEEP_MANUFACTURER));
    m_pReportLink = std::make_unique<CWin32ReportLink>(::GetDlgItem(m_hWnd, IDC_REPORT_LINK));
    m_pLogic = std::make_unique<COrvaneDlgLogic>(
        DlgControls{*m_pListFiles, *m_pComboDataFile, *m_pCheckKeepManufacturer, m_progressBar,
                    m_pReportLink.get()},
        m_services, [this] {
            StartDisclaimerThread(m_hInstance, m_hWnd, [hDlg = m_hWnd] {
                ::PostMessageW(hDlg, kDisclaimerClosed, 0, 0);
            });
        });
    HookControls();
    // The template sits at (0, 0) without a centring style: the dialog opens in the middle of
    // the screen, before the disclaimer looks where it is.
    CentreOnOwner(m_hWnd);
    m_pLogic->OnInitDialog();
    return TRUE; // the focus goes to the first tab stop, Select Files
}

bool COrvaneDlg::OnCommand(int nId, int nCode) {
    switch (nId) {
    case IDC_SELECT_FILES:
        m_pLogic->OnSelectFiles();
        return true;
    case IDC_CONVERT:
        Convert();
        return true;
    case IDC_REPORT_LINK:
        if (nCode == STN_CLICKED) {
            m_pLogic->OnShowReport();
            return true;
        }
        return false;
    case IDC_RESET:
        m_pLogic->OnReset();
        return true;
    case IDC_DATA_FILE:
        if (nCode == CBN_SELCHANGE) {
            const auto nIndex =
                static_cast<int>(::SendDlgItemMessageW(m_hWnd, IDC_DATA_FILE, CB_GETCURSEL, 0, 0));
            m_pLogic->OnSelChangeDataFile(nIndex);
            return true;
        }
        return false;
    case IDOK:
        m_pLogic->OnClose();
        ::EndDialog(m_hWnd, IDOK);
        return true;
    case IDCANCEL:
        ::EndDialog(m_hWnd, IDCANCEL);
        return true;
    default:
        return false;
    }
}

// The keys and drops that the dialog manager would not pass on: Delete and files dropped on the
// list, and Enter in the data-file box's edit field, which would otherwise press the default
// button (Close) and end the program.
void COrvaneDlg::HookControls() {
    HWND hList = ::GetDlgItem(m_hWnd, IDC_FILE_LIST);
    ::DragAcceptFiles(hList, TRUE);
    m_pListHook = std::make_unique<CWindowHook>(
        hList, [this, onDelete = KeyHandler(VK_DELETE, [this] { m_pLogic->OnDeleteSelected(); })](
                   UINT nMsg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
            if (nMsg == WM_DROPFILES) {
                m_pLogic->OnDropFiles(DroppedPaths(reinterpret_cast<HDROP>(wParam)));
                result = 0;
                return true;
            }
            return onDelete(nMsg, wParam, lParam, result);
        });

    COMBOBOXINFO combo{};
    combo.cbSize = sizeof combo;
    if (::GetComboBoxInfo(::GetDlgItem(m_hWnd, IDC_DATA_FILE), &combo) &&
        combo.hwndItem != nullptr) {
        m_pDataFileEditHook = std::make_unique<CWindowHook>(
            combo.hwndItem, KeyHandler(VK_RETURN, [this] { m_pLogic->OnDataFileEntered(); }));
    }
}

// While the run goes on, on a thread of its own, the dialog keeps painting; the wait pointer
// shows over it.
void COrvaneDlg::Convert() {
    m_bConverting = true;
    m_pLogic->OnConvert();
    m_bConverting = false;
}

bool COrvaneDlg::OnSetCursor(HWND hUnder) {
    if (m_bConverting) {
        ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
        return true;
    }
    if (hUnder == ::GetDlgItem(m_hWnd, IDC_REPORT_LINK)) {
        ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
        return true;
    }
    return false;
}

// The report link in the colour of links, on the dialog's face.
INT_PTR COrvaneDlg::OnCtlColorStatic(HDC hdc, HWND hStatic) {
    if (hStatic != ::GetDlgItem(m_hWnd, IDC_REPORT_LINK)) {
        return FALSE;
    }
    ::SetTextColor(hdc, kLinkColour);
    ::SetBkMode(hdc, TRANSPARENT);
    return reinterpret_cast<INT_PTR>(::GetSysColorBrush(COLOR_BTNFACE));
}

// Every command from 16 to 31 opens the About box: the system keeps the low four bits of a
// system command for itself.
bool COrvaneDlg::OnSysCommand(UINT nId) {
    if ((nId & 0xFFF0u) == IDM_MCFIRST) {
        m_pLogic->m_bMcFirst = !m_pLogic->m_bMcFirst;
        const UINT nCheck = m_pLogic->m_bMcFirst ? MF_CHECKED : MF_UNCHECKED;
        ::CheckMenuItem(::GetSystemMenu(m_hWnd, FALSE), IDM_MCFIRST, MF_BYCOMMAND | nCheck);
        return true;
    }
    if ((nId & 0xFFF0u) != IDM_ABOUTBOX) {
        return false;
    }
    ShowAboutBox(m_hInstance, m_hWnd);
    return true;
}

// The logo is drawn on the dialog's face on every paint, its background left out so that the
// face shows through. It is drawn inside the paint cycle, after the background was erased, so
// that the erase cannot wipe it out again.
void COrvaneDlg::OnPaint() {
    CPaintDC dc(m_hWnd);
    if (::IsIconic(m_hWnd)) {
        ::SendMessageW(m_hWnd, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.m_hDC->hdc), 0);
        RECT rc{};
        ::GetClientRect(m_hWnd, &rc);
        const int x = (rc.right - rc.left - ::GetSystemMetrics(SM_CXICON) + 1) / 2;
        const int y = (rc.bottom - rc.top - ::GetSystemMetrics(SM_CYICON) + 1) / 2;
        ::DrawIcon(dc.m_hDC->hdc, x, y, m_hIcon);
        return;
    }
    CCISBitmap bmpLogo;
    AttachBitmap(bmpLogo, ::LoadBitmapW(m_hInstance, MAKEINTRESOURCEW(IDB_LOGO)));
    bmpLogo.DrawTransparent(&dc, kLogoX, kLogoY, kLogoKey);
}

} // namespace orvane
