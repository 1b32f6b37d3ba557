#include "convert/utf8_path.h"
#include "dialog_fixture.h"

namespace orvane::test {
namespace {

using DropDeleteTest = DialogTest;

// Dropped files join the list as chosen files do: listed ones are warned about first, one box
// each, and the new ones follow the listed entries, the last dropped first.
TEST_F(DropDeleteTest, DroppedFilesAreAddedAsSelectFilesAddsThem) {
    m_list.entries = {"/jobs/old.sif"};
    m_pDlg->OnDropFiles({"/jobs/a.sif", "/jobs/old.sif", "/jobs/b.sif"});

    EXPECT_EQ(m_list.entries, (Strings{"/jobs/old.sif", "/jobs/b.sif", "/jobs/a.sif"}));
    EXPECT_EQ(m_pDlg->m_arrNewFiles, (Strings{"/jobs/b.sif", "/jobs/a.sif"}));
    ASSERT_EQ(m_messageBoxes.shown.size(), 1u);
    EXPECT_EQ(m_messageBoxes.shown[0].strText,
              "The selected file /jobs/old.sif\nhas already been added.");
    EXPECT_EQ(m_messageBoxes.shown[0].strCaption, "Duplicate Found");
    EXPECT_EQ(m_messageBoxes.shown[0].listAtShow, Strings{"/jobs/old.sif"});
}

// A dropped folder stands for the SIF files directly inside it (any letter case of the
// extension), in name order; other files and subfolders are left out.
TEST_F(DropDeleteTest, DroppedFolderAddsTheSifFilesDirectlyInside) {
    WriteFile("orders/b.SIF", "PN=1\n");
    WriteFile("orders/a.sif", "PN=1\n");
    // As the folder lists them, with the platform's separator after the folder.
    const std::string strA = Utf8String(Utf8Path(Path("orders")) / "a.sif");
    const std::string strB = Utf8String(Utf8Path(Path("orders")) / "b.SIF");
    WriteFile("orders/notes.txt", "x");
    WriteFile("orders/sub/c.sif", "PN=1\n");
    const std::string strLoose = WriteFile("loose.sif", "PN=1\n");

    m_pDlg->OnDropFiles({Path("orders"), strLoose});

    EXPECT_EQ(m_list.entries, (Strings{strLoose, strB, strA}));
    EXPECT_TRUE(m_messageBoxes.shown.empty());

    std::filesystem::create_directories(Path("empty"));
    m_pDlg->OnDropFiles({Path("empty")});
    EXPECT_EQ(m_list.entries.size(), 3u) << "a folder without SIF files adds nothing";
}

TEST_F(DropDeleteTest, DeleteRemovesTheSelectedEntries) {
    m_list.entries = {"/a.sif", "/b.sif", "/c.sif", "/d.sif"};
    m_list.selected = {0, 2};
    m_pDlg->OnDeleteSelected();
    EXPECT_EQ(m_list.entries, (Strings{"/b.sif", "/d.sif"}));

    m_list.selected = {};
    m_pDlg->OnDeleteSelected();
    EXPECT_EQ(m_list.entries.size(), 2u);
}

} // namespace
} // namespace orvane::test
