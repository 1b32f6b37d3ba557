#pragma once

#include "app/logic/dialog_controls.h"
#include "app/logic/platform.h"

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace orvane::test {

using Strings = std::vector<std::string>;

// Counts the calls that come from another thread than the one that made the fake: controls and
// message boxes belong to the user-interface thread.
class CThreadCheck {
public:
    void Check() const {
        if (std::this_thread::get_id() != m_owner) {
            ++nOffThreadCalls;
        }
    }
    mutable std::atomic<int> nOffThreadCalls{0};

private:
    std::thread::id m_owner = std::this_thread::get_id();
};

// The controls of the main dialog, as plain data.

class CFakeListBox : public IListBox, public CThreadCheck {
public:
    int GetCount() const override {
        Check();
        return static_cast<int>(entries.size());
    }
    std::string GetText(int nIndex) const override {
        Check();
        return nIndex >= 0 && nIndex < GetCount() ? entries[static_cast<std::size_t>(nIndex)]
                                                  : std::string();
    }
    void AddString(const std::string& strText) override { entries.push_back(strText); }
    void DeleteString(int nIndex) override {
        Check();
        if (nIndex >= 0 && nIndex < GetCount()) {
            entries.erase(entries.begin() + nIndex);
        }
    }
    void ResetContent() override {
        Check();
        entries.clear();
    }
    std::vector<int> GetSelectedIndices() const override { return selected; }

    Strings entries;
    std::vector<int> selected;
};

class CFakeComboBox : public IComboBox {
public:
    void AddString(const std::string& strText) override { items.push_back(strText); }
    void SetCurSel(int nIndex) override { strEdit = items.at(static_cast<std::size_t>(nIndex)); }
    std::string GetLBText(int nIndex) const override {
        return items.at(static_cast<std::size_t>(nIndex));
    }
    std::string GetEditText() const override { return strEdit; }

    Strings items;
    std::string strEdit; // what the edit field shows
};

class CFakeCheckBox : public ICheckBox {
public:
    bool GetCheck() const override { return bChecked; }
    void SetCheck(bool bNowChecked) override { bChecked = bNowChecked; }
    bool bChecked = false;
};

// Keeps range, step and position as the gradient bar does.
class CFakeProgressBar : public IProgressBar, public CThreadCheck {
public:
    void SetRange(int nNewLower, int nNewUpper) override {
        Check();
        nLower = nNewLower;
        nUpper = nNewUpper;
        nPos = nNewLower;
    }
    void SetStep(int nNewStep) override { nStep = nNewStep; }
    void StepIt() override {
        Check();
        nPos += nStep;
    }
    void SetPos(int nNewPos) override { nPos = nNewPos; }
    void ShowPercentage() override { bShowPercentage = true; }
    void ResetAndRepaint() override {
        ++nRepaints;
        nPos = 0;
    }
    void ShowFraction(double fFraction) override {
        Check();
        fractions.push_back(fFraction);
    }

    int nLower = 0;
    int nUpper = 100;
    int nStep = 10;
    int nPos = 0;
    bool bShowPercentage = false;
    int nRepaints = 0;
    std::vector<double> fractions; // every fill within a file, in order
};

struct ShownMessage {
    std::string strText;
    std::string strCaption;
    MessageIcon icon;
    Strings listAtShow;     // the dialog's file list while the box was up
    std::string strDetails; // the details area; empty for a plain box
};

// Records every message box instead of showing it, with what the file list held meanwhile.
class CRecordingMessageBoxes : public IMessageBoxes, public CThreadCheck {
public:
    void Show(const std::string& strText, const std::string& strCaption,
              MessageIcon icon) override {
        Check();
        shown.push_back({strText, strCaption, icon, listSnapshot ? listSnapshot() : Strings(), {}});
    }
    MessageChoice ShowWithDetails(const std::string& strText, const std::string& strCaption,
                                  MessageIcon icon, const std::string& strDetails) override {
        Check();
        shown.push_back(
            {strText, strCaption, icon, listSnapshot ? listSnapshot() : Strings(), strDetails});
        return choice;
    }

    std::vector<ShownMessage> shown;
    MessageChoice choice = MessageChoice::Ok; // what the user picks in a box with details
    std::function<Strings()> listSnapshot;
};

// Answers the open-file dialog from a script: each call takes the next answer (a list of chosen
// paths, or nothing for Cancel) and records the request.
class CScriptedOpenFileDialog : public IOpenFileDialog {
public:
    std::optional<Strings> GetOpenFileNames(const OpenFileRequest& request) override {
        requests.push_back(request);
        if (nNextAnswer >= answers.size()) {
            return std::nullopt;
        }
        return answers[nNextAnswer++];
    }

    std::vector<std::optional<Strings>> answers;
    std::size_t nNextAnswer = 0;
    std::vector<OpenFileRequest> requests;
};

// Answers the save-file dialog with a set path (or nothing for Cancel) and records the request.
class CScriptedSaveFileDialog : public ISaveFileDialog {
public:
    std::optional<std::string> GetSavePath(const SaveFileRequest& request) override {
        requests.push_back(request);
        return answer;
    }
    std::optional<std::string> answer;
    std::vector<SaveFileRequest> requests;
};

class CFakeReportLink : public IReportLink {
public:
    void SetText(const std::string& strNewText) override { strText = strNewText; }
    std::string strText;
};

class CFakeWaitPointer : public IWaitPointer, public CThreadCheck {
public:
    void SetBusy(bool bNowBusy) override {
        Check();
        bBusy = bNowBusy;
        bEverBusy = bEverBusy || bNowBusy;
    }
    bool bBusy = false;
    bool bEverBusy = false;
};

class CFakePause : public IPause, public CThreadCheck {
public:
    void Sleep(int nMilliseconds) override {
        Check();
        pauses.push_back(nMilliseconds);
    }
    std::vector<int> pauses;
};

} // namespace orvane::test
