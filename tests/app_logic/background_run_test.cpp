/*
 * Checks that a conversion handed to a worker thread behaves exactly like one run on the
 * user-interface thread. ConvertAndObserve builds a fresh dialog logic on fakes in its own
 * temporary folder, runs OnConvert over the given files and condenses what it saw into an Outcome.
 * The only difference between the two modes is whether a CThreadedRunner is passed. The test runs
 * each scenario both ways and compares the two Outcomes. Before that, it checks that the worker
 * mode used the runner once and that no fake was called from another thread.
 */
#include "app/logic/orvane_dlg_logic.h"
#include "fakes.h"
#include "temp_dir.h"
#include "threaded_runner.h"

#include <gtest/gtest.h>

namespace orvane::test {
namespace {

constexpr const char* kTable = "OldPartNumber,NewPartNumber,NewDescription,Series,Category,Price,"
                               "Width,Depth,Height,Effective,OldCatalog,NewCatalog,Notes\n"
                               "D100,KD.100,Desk 100,,,,,,,,KSTV,KST,renumbered\n";
constexpr const char* kMatching = "PN=D100\nPD=Old desk\nMC=KSTV\n";
constexpr const char* kNotMatching = "PN=Z999\nPD=Chair\nMC=KSTV\n";

// Everything a run shows and leaves behind.
struct Outcome {
    // Each message keeps only its text's file-name tail, caption, icon and the count of list
    // entries while it was up, so outcomes from two different temporary folders compare equal.
    std::vector<std::tuple<std::string, std::string, MessageIcon, Strings>> messages;
    Strings list;
    int nLower = 0, nUpper = 0, nPos = 0;
    std::vector<int> pauses;
    Strings outputs;
    int nOffThreadCalls = 0;
    int nBackgroundRuns = 0;
    // Defaulted equality compares every field, so any difference in the order of messages, pauses
    // or outputs fails the test.
    bool operator==(const Outcome&) const = default;
};

// Runs Convert over files named with contents (nullptr: a file that does not exist), on the
// user-interface thread or on a worker thread.
Outcome ConvertAndObserve(const std::vector<std::pair<std::string, const char*>>& files,
                          bool bThreaded) {
    TempDir dir;
    dir.Write("program/DATA.txt", kTable);
    CFakeListBox list;
    CFakeComboBox combo;
    CFakeCheckBox check;
    CFakeProgressBar progress;
    CRecordingMessageBoxes messageBoxes;
    CScriptedOpenFileDialog openFileDialog;
    CFakeWaitPointer waitPointer;
    CFakePause pause;
    CIniFile preferences{dir.File("Nexwin4.ini")};
    CThreadedRunner runner;
    // The runner is passed only in threaded mode; with nullptr the logic runs without it, which is
    // the baseline the worker run is held against.
    COrvaneDlgLogic logic(DlgControls{list, combo, check, progress},
                          DlgServices{messageBoxes, openFileDialog, waitPointer, pause, preferences,
                                      dir.File("program"), nullptr, bThreaded ? &runner : nullptr},
                          nullptr);
    logic.OnInitDialog();
    // Set after OnInitDialog so that each recorded box captures the list as it stood when the box
    // was shown.
    messageBoxes.listSnapshot = [&] { return list.entries; };
    for (const auto& [strName, pszContents] : files) {
        // A null content lists the path without writing the file, so the run meets a listed file
        // that cannot be opened.
        list.entries.push_back(pszContents ? dir.Write(strName, pszContents) : dir.File(strName));
    }

    logic.OnConvert();

    Outcome outcome;
    for (const ShownMessage& message : messageBoxes.shown) {
        // Paths differ between the two folders; the name is what counts.
        outcome.messages.emplace_back(
            message.strText.substr(message.strText.find_last_of("/\\") + 1), message.strCaption,
            message.icon, Strings{std::to_string(message.listAtShow.size())});
    }
    for (const std::string& strEntry : list.entries) {
        outcome.list.push_back(strEntry.substr(strEntry.find_last_of("/\\") + 1));
    }
    outcome.nLower = progress.nLower;
    outcome.nUpper = progress.nUpper;
    outcome.nPos = progress.nPos;
    outcome.pauses = pause.pauses;
    for (const auto& [strName, pszContents] : files) {
        // Drops the four-character extension and uppercases the rest, e.g. "a.sif" becomes "A",
        // read back as "A(Converted).SIF".
        std::string strUpper = strName.substr(0, strName.size() - 4);
        for (char& c : strUpper) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        outcome.outputs.push_back(ReadBytes(dir.File(strUpper + "(Converted).SIF")));
    }
    // Summed over every fake that checks its thread; any call made from a thread other than the
    // one that built the fakes raises the total above zero.
    outcome.nOffThreadCalls = list.nOffThreadCalls + progress.nOffThreadCalls +
                              messageBoxes.nOffThreadCalls + waitPointer.nOffThreadCalls +
                              pause.nOffThreadCalls;
    outcome.nBackgroundRuns = runner.nRuns;
    return outcome;
}

// On a worker thread, a run does and shows exactly what it does on the user-interface thread,
// in the same order, and touches the controls and message boxes from that thread only.
TEST(BackgroundRunTest, SameOrderMessagesAndResultsAsOnTheUserInterfaceThread) {
    const std::vector<std::vector<std::pair<std::string, const char*>>> runs = {
        {{"a.sif", kMatching}, {"b.sif", kNotMatching}, {"c.sif", kMatching}},
        {{"a.sif", kMatching}, {"missing.sif", nullptr}, {"c.sif", kMatching}},
        {{"b.sif", kNotMatching}},
    };
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const Outcome onUiThread = ConvertAndObserve(runs[i], false);
        Outcome onWorker = ConvertAndObserve(runs[i], true);
        EXPECT_EQ(onWorker.nBackgroundRuns, 1) << "run " << i;
        EXPECT_EQ(onWorker.nOffThreadCalls, 0) << "run " << i;
        // The baseline never uses the runner, so this count is cleared before the whole-outcome
        // comparison.
        onWorker.nBackgroundRuns = 0;
        EXPECT_EQ(onWorker, onUiThread) << "run " << i;
        // Guards against a scenario whose comparison would pass vacuously because neither run
        // paused nor showed anything; the second scenario is exempt from this check.
        EXPECT_FALSE(onUiThread.pauses.empty() && onUiThread.messages.empty() && i != 1)
            << "the scenario shows nothing";
    }
}

} // namespace
} // namespace orvane::test
