/*
 * Builds the main dialog on fake services and a temporary folder and runs OnInitDialog in SetUp,
 * never showing the dialog. The disclaimer callback only records its owner. Tests then check the
 * initial state, the wiring from buttons and the data-file box to the dialog's logic, and the
 * pixel layout. They also cover tab order and the default button, the context menu's choices, and
 * that the logo is drawn with its background colour keyed out.
 */
#include "app/qt/orvane_dlg.h"
#include "app/qt/resources.h"
#include "fakes.h"
#include "temp_dir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>

namespace orvane::test {
namespace {

// The Qt main dialog on fake services, initialised but never shown.
class MainDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // DlgServices holds references to the fixture's fakes and preferences, and the program
        // folder is the temporary folder's "program" entry.
        m_pDlg = std::make_unique<COrvaneDlg>(
            DlgServices{m_messageBoxes, m_openFileDialog, m_waitPointer, m_pause, m_preferences,
                        m_dir.File("program")},
            [this](QWidget* pOwner) { m_disclaimerOwners.push_back(pOwner); });
        // SetUp runs OnInitDialog once; the first test calls it a second time on purpose.
        m_pDlg->OnInitDialog();
    }

    // Matches the text exactly, mnemonic ampersand included, and returns nullptr when no button
    // has that text.
    QPushButton* Button(const char* pszText) const {
        for (QPushButton* pButton : m_pDlg->findChildren<QPushButton*>()) {
            if (pButton->text() == QLatin1String(pszText)) {
                return pButton;
            }
        }
        return nullptr;
    }

    TempDir m_dir;
    CRecordingMessageBoxes m_messageBoxes;
    CScriptedOpenFileDialog m_openFileDialog;
    CFakeWaitPointer m_waitPointer;
    CFakePause m_pause;
    // The preferences file lives inside the temporary folder.
    CIniFile m_preferences{m_dir.File("Nexwin4.ini")};
    std::vector<QWidget*> m_disclaimerOwners;
    // Declared last, so it is destroyed first, while the fakes it holds references to still exist.
    std::unique_ptr<COrvaneDlg> m_pDlg;
};

TEST_F(MainDialogTest, StartsWithTheDefaultTableCheckedBoxAndTheDisclaimer) {
    EXPECT_EQ(m_pDlg->windowTitle(), QStringLiteral("Kestova Orvane"));
    ASSERT_EQ(m_pDlg->m_comboDataFile->count(), 1);
    EXPECT_EQ(m_pDlg->m_comboDataFile->itemText(0), QStringLiteral("Data.txt"));
    EXPECT_EQ(m_pDlg->m_comboDataFile->currentText(), QStringLiteral("Data.txt"));
    // The box shows Data.txt, but the logic's value stays empty until the box is activated or the
    // dialog accepted.
    EXPECT_TRUE(m_pDlg->Logic().m_strDataFile.empty());
    EXPECT_TRUE(m_pDlg->m_checkKeepManufacturer->isChecked());
    EXPECT_EQ(m_pDlg->m_listFiles->count(), 0);
    EXPECT_FALSE(m_pDlg->m_checkKeepManufacturer->toolTip().isEmpty());
    EXPECT_FALSE(m_pDlg->m_comboDataFile->toolTip().isEmpty());

    m_pDlg->OnInitDialog(); // a second call, as a second show would make, adds nothing
    EXPECT_EQ(m_pDlg->m_comboDataFile->count(), 1);
    // Only one disclaimer request, owned by the dialog, although OnInitDialog ran twice.
    EXPECT_EQ(m_disclaimerOwners, std::vector<QWidget*>{m_pDlg.get()});
}

// The buttons and the data-file box reach the dialog's logic through the widgets.
TEST_F(MainDialogTest, ControlsDriveTheLogic) {
    // The scripted open dialog answers the next request with these two paths.
    m_openFileDialog.answers.push_back(Strings{"/jobs/a.sif", "/jobs/b.sif"});
    Button("&Select Files")->click();
    ASSERT_EQ(m_pDlg->m_listFiles->count(), 2);
    // The list shows the chosen files in reverse, b.sif first.
    EXPECT_EQ(m_pDlg->m_listFiles->item(0)->text(), QStringLiteral("/jobs/b.sif"));

    Button("&Reset")->click();
    EXPECT_EQ(m_pDlg->m_listFiles->count(), 0);

    m_pDlg->m_checkKeepManufacturer->setChecked(false);
    // The source does not exist and the table holds only a header line, so Convert ends in a read
    // error that removes the only entry.
    m_pDlg->m_listFiles->addItem(QString::fromStdString(m_dir.File("missing.sif")));
    m_dir.Write("program/DATA.txt", "header\n");
    Button("&Convert")->click();
    ASSERT_EQ(m_messageBoxes.shown.size(), 1u);
    EXPECT_EQ(m_messageBoxes.shown[0].strCaption, "File Read Error");
    EXPECT_EQ(m_pDlg->m_listFiles->count(), 0);
    // After the run the dialog points to its report; the link opens it.
    EXPECT_FALSE(m_pDlg->m_linkReport->isHidden());
    EXPECT_TRUE(m_pDlg->m_linkReport->text().contains(QStringLiteral("Report of the last run...")));
    // Activating the link shows the report in a message box captioned "Conversion Report".
    emit m_pDlg->m_linkReport->linkActivated(QStringLiteral("report"));
    ASSERT_EQ(m_messageBoxes.shown.size(), 2u);
    EXPECT_EQ(m_messageBoxes.shown[1].strCaption, "Conversion Report");

    // Activating item 0 copies its text into the logic.
    emit m_pDlg->m_comboDataFile->activated(0);
    EXPECT_EQ(m_pDlg->Logic().m_strDataFile, "Data.txt");
    m_pDlg->m_comboDataFile->setEditText(QStringLiteral("/tables/other.txt"));
    // Accepting takes the typed text, not a list item.
    m_pDlg->accept();
    EXPECT_EQ(m_pDlg->Logic().m_strDataFile, "/tables/other.txt");
    EXPECT_EQ(m_pDlg->result(), QDialog::Accepted);
}

// Template positions in dialog units turn into pixels as the platform maps them for the 8-point
// dialog font; the progress bar's client area comes out 395 pixels wide.
TEST_F(MainDialogTest, LaysOutTheTemplateInPixels) {
    EXPECT_EQ(m_pDlg->size(), QSize(419, 517));
    EXPECT_EQ(m_pDlg->m_progress->geometry(), QRect(11, 349, 397, 23));
    // The client area is 2 pixels narrower than the 397-pixel control.
    EXPECT_EQ(m_pDlg->m_progress->GetClientRect().Width(), 395);
    EXPECT_EQ(m_pDlg->m_listFiles->geometry(), QRect(11, 81, 397, 268));
}

TEST_F(MainDialogTest, TabOrderFollowsTheTemplateAndCloseIsTheDefaultButton) {
    QStringList order;
    QWidget* pWidget = m_pDlg.get();
    // Capped at 20 steps, so a chain that never returns to the dialog cannot loop forever.
    for (int i = 0; i < 20; ++i) {
        pWidget = pWidget->nextInFocusChain();
        if (pWidget == m_pDlg.get()) {
            break;
        }
        // Only widgets reachable by Tab are recorded; labels and other focusless widgets are
        // skipped.
        if (pWidget->focusPolicy() & Qt::TabFocus) {
            if (auto* pButton = qobject_cast<QPushButton*>(pWidget)) {
                order.append(pButton->text());
            } else if (pWidget == m_pDlg->m_listFiles) {
                order.append(QStringLiteral("list"));
            } else if (pWidget == m_pDlg->m_comboDataFile) {
                order.append(QStringLiteral("combo"));
            } else if (pWidget == m_pDlg->m_checkKeepManufacturer) {
                order.append(QStringLiteral("check"));
            }
        }
    }
    EXPECT_EQ(order, (QStringList{"&Select Files", "&Convert", "&Reset", "&Close", "list", "combo",
                                  "check"}));

    QPushButton* pDefault = nullptr;
    for (QPushButton* pButton : m_pDlg->findChildren<QPushButton*>()) {
        if (pButton->isDefault()) {
            // Fails if a second default button turns up after the first.
            EXPECT_EQ(pDefault, nullptr);
            pDefault = pButton;
        }
    }
    ASSERT_NE(pDefault, nullptr);
    EXPECT_EQ(pDefault->text(), QStringLiteral("&Close"));
}

TEST_F(MainDialogTest, ContextMenuOffersTheAboutBox) {
    // The test owns the returned menu and deletes it at scope end.
    std::unique_ptr<QMenu> pMenu(m_pDlg->CreateContextMenu());
    ASSERT_EQ(pMenu->actions().size(), 3); // MC= Before PN=, a separator, About
    EXPECT_EQ(pMenu->actions().back()->text(), QStringLiteral("&About Orvane..."));
}

TEST_F(MainDialogTest, ContextMenuChoiceConvertsMcFirstFilesByTheirItems) {
    EXPECT_FALSE(m_pDlg->Logic().m_bMcFirst);
    std::unique_ptr<QMenu> pMenu(m_pDlg->CreateContextMenu());
    QAction* pChoice = pMenu->actions().front();
    EXPECT_EQ(pChoice->text(), QStringLiteral("&MC= Before PN="));
    ASSERT_TRUE(pChoice->isCheckable());
    EXPECT_FALSE(pChoice->isChecked());
    pChoice->trigger();
    EXPECT_TRUE(m_pDlg->Logic().m_bMcFirst);

    // A fresh menu reflects the current choice, and triggering it again clears the flag.
    std::unique_ptr<QMenu> pAgain(m_pDlg->CreateContextMenu());
    EXPECT_TRUE(pAgain->actions().front()->isChecked()) << "the menu shows the choice";
    pAgain->actions().front()->trigger();
    EXPECT_FALSE(m_pDlg->Logic().m_bMcFirst);
}

// The logo lands at (25, 385) with its background left out: there the dialog's face shows.
TEST_F(MainDialogTest, DrawsTheLogoWithItsBackgroundTransparent) {
    const QImage logo = QImage(kLogoResource).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(logo.size(), QSize(144, 98));
    // The colour of the logo's top-left pixel, which the dialog treats as transparent.
    const QRgb key = qRgb(236, 233, 216);
    ASSERT_EQ(logo.pixel(0, 0), key);

    QPalette palette = m_pDlg->palette();
    palette.setColor(QPalette::Window, QColor(10, 200, 30)); // a face unlike any logo colour
    m_pDlg->setPalette(palette);
    // grab() renders the dialog even though it was never shown.
    const QImage face = m_pDlg->grab().toImage().convertToFormat(QImage::Format_RGB32);

    int nKeyPixels = 0;
    int nPicturePixels = 0;
    for (int y = 0; y < logo.height(); ++y) {
        for (int x = 0; x < logo.width(); ++x) {
            // Where the logo has the key colour, the green face must show through; elsewhere the
            // logo pixel must appear exactly.
            const QRgb expected = logo.pixel(x, y) == key ? qRgb(10, 200, 30) : logo.pixel(x, y);
            ASSERT_EQ(face.pixel(25 + x, 385 + y), expected) << "at logo pixel " << x << "," << y;
            (logo.pixel(x, y) == key ? nKeyPixels : nPicturePixels)++;
        }
    }
    // Both counts above zero show the loop checked keyed and drawn pixels alike.
    EXPECT_GT(nKeyPixels, 0);
    EXPECT_GT(nPicturePixels, 0);
}

} // namespace
} // namespace orvane::test
