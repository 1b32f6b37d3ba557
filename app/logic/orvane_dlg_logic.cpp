#include "app/logic/orvane_dlg_logic.h"

#include "app/logic/data_file_choice.h"
#include "app/logic/dialog_host.h"
#include "app/logic/marshalling_host.h"
#include "app/logic/texts.h"
#include "convert/conversion_run.h"
#include "convert/data_file.h"
#include "convert/messages.h"
#include "convert/utf8_path.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

namespace orvane {

namespace {

OpenFileRequest SifRequest(const std::string& strStartFolder) {
    OpenFileRequest request;
    request.strTitle = texts::kOpenTitle;
    request.filters = {
        {texts::kSifFilter, texts::kSifPattern},
        {texts::kAllFilter, texts::kAllPattern},
    };
    request.strStartFolder = strStartFolder;
    request.bMultiSelect = true;
    return request;
}

// The part of a path before its last separator; empty without one. Both separators count:
// the Windows dialog returns backslashes, Unix-like systems slashes.
std::string FolderOf(const std::string& strPath) {
    const std::size_t nSlash = strPath.find_last_of("/\\");
    return nSlash == std::string::npos ? std::string() : strPath.substr(0, nSlash);
}

// The warnings of the table, for the report; none when it cannot be read (the run says so).
std::vector<TableWarning> TableWarningsOf(const std::string& strDataFile) {
    CConversionDataFile data;
    if (!data.Open(strDataFile)) {
        return {};
    }
    try {
        return data.LoadTable().Warnings();
    } catch (const CFileException&) {
        return {};
    }
}

// One line on the whole run, above the details.
std::string ReportSummary(const CRunReport& report) {
    std::size_t nRecords = 0;
    std::size_t nConverted = 0;
    std::size_t nFailed = 0;
    for (const FileResult& file : report.Files()) {
        nRecords += file.counts.nRecords;
        nConverted += file.counts.nConverted;
        nFailed += file.outcome == FileOutcome::Converted ? 0 : 1;
    }
    std::string strSummary = texts::kReportSummaryPrefix + std::to_string(report.Files().size()) +
                             texts::kReportSummaryFiles +
                             messages::ReportFileCounts(nRecords, nConverted);
    if (nFailed > 0) {
        strSummary += ", " + std::to_string(nFailed) + texts::kReportSummaryFailed;
    }
    return strSummary + ".";
}

// The SIF files directly inside a folder (not in its subfolders), sorted by name.
std::vector<std::string> SifFilesIn(const std::string& strFolder) {
    std::vector<std::string> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(Utf8Path(strFolder), error)) {
        std::string strExtension = Utf8String(entry.path().extension());
        std::transform(strExtension.begin(), strExtension.end(), strExtension.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (strExtension == ".sif" && entry.is_regular_file(error)) {
            files.push_back(Utf8String(entry.path()));
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

bool IsListed(const IListBox& list, const std::string& strPath) {
    for (int i = 0; i < list.GetCount(); ++i) {
        if (list.GetText(i) == strPath) {
            return true;
        }
    }
    return false;
}

} // namespace

COrvaneDlgLogic::COrvaneDlgLogic(const DlgControls& controls, const DlgServices& services,
                                 std::function<void()> showDisclaimer)
    : m_controls(controls), m_services(services), m_showDisclaimer(std::move(showDisclaimer)) {}

void COrvaneDlgLogic::OnInitDialog() {
    if (m_bInitialised) {
        return;
    }
    m_bInitialised = true;
    // The single entry, selected without a selection-change notification: m_strDataFile stays
    // empty until the user picks an entry.
    m_controls.comboDataFile.AddString(texts::kDefaultDataFile);
    m_controls.comboDataFile.SetCurSel(0);
    m_controls.checkKeepManufacturer.SetCheck(true);
    if (m_showDisclaimer) {
        m_showDisclaimer();
    }
}

// Adds the files the user picks to the list. A path that is listed already, exactly as it is
// spelt, is not added again; the user is told, one warning per file, before any new file
// appears. The new files go to the end of the list, the last one picked first.
void COrvaneDlgLogic::OnSelectFiles() {
    m_controls.progress.SetPos(0);
    m_controls.progress.ResetAndRepaint();

    std::string strStartFolder =
        m_services.preferences.GetString(texts::kPreferencesSection, texts::kFilesDirectoryKey, "");
    // The platform's own choice, for a dialog without a starting folder, is the folder of the
    // program's last selection; not every platform's dialog remembers it, so the dialog does.
    if (strStartFolder.empty()) {
        strStartFolder = m_strLastFolder;
    }

    const std::optional<std::vector<std::string>> chosen =
        m_services.openFileDialog.GetOpenFileNames(SifRequest(strStartFolder));
    if (chosen) {
        AddChosenFiles(*chosen);
    }
}

// Files and folders dropped on the list join it as chosen files do; a folder stands for the
// SIF files directly inside it, in the order of their names.
void COrvaneDlgLogic::OnDropFiles(const std::vector<std::string>& dropped) {
    std::vector<std::string> chosen;
    for (const std::string& strPath : dropped) {
        std::error_code error;
        if (std::filesystem::is_directory(Utf8Path(strPath), error)) {
            const std::vector<std::string> inside = SifFilesIn(strPath);
            chosen.insert(chosen.end(), inside.begin(), inside.end());
        } else {
            chosen.push_back(strPath);
        }
    }
    if (!chosen.empty()) {
        AddChosenFiles(chosen);
    }
}

// Removes the selected entries of the list.
void COrvaneDlgLogic::OnDeleteSelected() {
    std::vector<int> selected = m_controls.listFiles.GetSelectedIndices();
    std::sort(selected.rbegin(), selected.rend()); // from the end, so the others keep their index
    for (const int nIndex : selected) {
        m_controls.listFiles.DeleteString(nIndex);
    }
}

// The files of one selection (or drop), in the order the user gave them: a path that is listed
// already, exactly as it is spelt, is not added again, and the user is told, one warning per
// file, before any new file appears. The new ones go to the end of the list, the last first.
void COrvaneDlgLogic::AddChosenFiles(const std::vector<std::string>& chosen) {
    m_arrNewFiles.clear();
    for (const std::string& strPath : chosen) {
        if (IsListed(m_controls.listFiles, strPath)) {
            m_services.messageBoxes.Show(texts::kDuplicatePrefix + strPath +
                                             texts::kDuplicateSuffix,
                                         texts::kDuplicateCaption, MessageIcon::Exclamation);
        } else {
            m_arrNewFiles.insert(m_arrNewFiles.begin(), strPath);
        }
    }

    for (const std::string& strPath : m_arrNewFiles) {
        m_controls.listFiles.AddString(strPath);
    }
    if (!m_arrNewFiles.empty()) {
        m_strLastFolder = FolderOf(chosen.back());
    }
}

// Converts the listed files, one after the other, against the table the data-file box names;
// the run itself reports failures and the result.
// Every run keeps its report until the next one: its messages offer it, and afterwards the
// report link does.
void COrvaneDlgLogic::OnConvert() {
    if (m_controls.listFiles.GetCount() == 0) {
        return; // no run: the last one's report stays
    }
    m_lastReport = CRunReport();
    SetReportLink("");

    CDialogConversionHost host(m_controls.listFiles, m_controls.progress, m_services.messageBoxes,
                               m_services.waitPointer, m_services.pause,
                               {[this] { return m_lastReport.DetailsText(); },
                                [this] { OnSaveReport(); },
                                [this](const FileResult& file) { m_lastReport.AddFile(file); }});
    RunOptions options;
    options.strDataFile = CurrentDataFile();
    options.bKeepManufacturer = m_controls.checkKeepManufacturer.GetCheck();
    options.bMcFirst = m_bMcFirst;
    options.onRecord = [this](const RecordResult& record) { m_lastReport.AddRecord(record); };
    m_lastReport.SetTableWarnings(options.strDataFile, TableWarningsOf(options.strDataFile));
    const auto run = [&options](IConversionHost& runHost) {
        try {
            RunConversion(runHost, options);
        } catch (const std::exception& e) {
            // The run reports the failures of its files itself; this is for whatever else
            // stops it (memory, for one), which must not go unreported.
            runHost.ShowMessage(e.what(), messages::kFileReadErrorCaption,
                                MessageIcon::Exclamation);
        }
    };
    if (m_services.pBackground != nullptr) {
        // Off the user-interface thread, which keeps painting; everything the run does to the
        // dialog still happens there, in the run's own order.
        CMarshallingHost marshalled(host, *m_services.pBackground);
        m_services.pBackground->RunInBackground([&] { run(marshalled); });
    } else {
        run(host);
    }
    m_services.waitPointer.SetBusy(false);
    SetReportLink(texts::kReportLink);
}

void COrvaneDlgLogic::OnShowReport() {
    if (m_lastReport.IsEmpty()) {
        return;
    }
    const MessageChoice choice = m_services.messageBoxes.ShowWithDetails(
        ReportSummary(m_lastReport), texts::kReportCaption, MessageIcon::Information,
        m_lastReport.DetailsText());
    if (choice == MessageChoice::SaveReport) {
        OnSaveReport();
    }
}

void COrvaneDlgLogic::OnSaveReport() {
    if (m_services.pSaveFileDialog == nullptr) {
        return;
    }
    SaveFileRequest request;
    request.strTitle = texts::kSaveReportTitle;
    request.filters = {{texts::kCsvFilter, texts::kCsvPattern},
                       {texts::kAllFilter, texts::kAllPattern}};
    // Beside the run's first file, with that path's own separators.
    const std::string strFolder = m_lastReport.Files().empty()
                                      ? std::string()
                                      : FolderPart(m_lastReport.Files().front().strSource);
    request.strDefaultPath = strFolder + texts::kReportFileName;
    const std::optional<std::string> strPath = m_services.pSaveFileDialog->GetSavePath(request);
    if (!strPath) {
        return;
    }
    std::ofstream out(Utf8Path(*strPath), std::ios::binary | std::ios::trunc);
    m_lastReport.WriteCsv(out);
    out.close();
    if (!out) {
        m_services.messageBoxes.Show(texts::kReportWriteErrorPrefix + *strPath,
                                     texts::kReportWriteErrorCaption, MessageIcon::Exclamation);
    }
}

void COrvaneDlgLogic::SetReportLink(const std::string& strText) {
    if (m_controls.pReportLink != nullptr) {
        m_controls.pReportLink->SetText(strText);
    }
}

void COrvaneDlgLogic::OnReset() {
    m_arrNewFiles.clear();
    m_controls.listFiles.ResetContent();
    m_controls.progress.ResetAndRepaint();
}

void COrvaneDlgLogic::OnSelChangeDataFile(int nIndex) {
    if (nIndex >= 0) {
        m_strDataFile = m_controls.comboDataFile.GetLBText(nIndex);
    }
}

void COrvaneDlgLogic::OnDataFileEntered() {
    m_strDataFile = m_controls.comboDataFile.GetEditText();
}

void COrvaneDlgLogic::OnClose() {
    m_strDataFile = m_controls.comboDataFile.GetEditText();
}

std::string COrvaneDlgLogic::CurrentDataFile() const {
    return ResolveDataFile(m_controls.comboDataFile.GetEditText(), m_services.strProgramFolder);
}

} // namespace orvane
