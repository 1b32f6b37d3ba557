#pragma once

#include <string>
#include <vector>

namespace orvane {

// The main dialog's controls as its commands see them. Each front end wires its own widgets to
// these; the tests use plain fakes. Texts are UTF-8.

// The list of source files: one full path per entry, in the order they were added.
class IListBox {
public:
    virtual ~IListBox() = default;
    virtual int GetCount() const = 0;
    virtual std::string GetText(int nIndex) const = 0;
    virtual void AddString(const std::string& strText) = 0;
    virtual void DeleteString(int nIndex) = 0;
    virtual void ResetContent() = 0;
    // The entries the user has selected, by index; for Delete. None where a front end has no
    // selection.
    virtual std::vector<int> GetSelectedIndices() const { return {}; }
};

// The data-file box: a drop-down list whose edit field the user may also type into.
class IComboBox {
public:
    virtual ~IComboBox() = default;
    virtual void AddString(const std::string& strText) = 0;
    // Selects an entry without a selection-change notification.
    virtual void SetCurSel(int nIndex) = 0;
    virtual std::string GetLBText(int nIndex) const = 0;
    // The text of the edit field.
    virtual std::string GetEditText() const = 0;
};

class ICheckBox {
public:
    virtual ~ICheckBox() = default;
    virtual bool GetCheck() const = 0;
    virtual void SetCheck(bool bChecked) = 0;
};

// A line of text in the dialog that the user can click: it tells where the last run's report
// is. Empty text hides it.
class IReportLink {
public:
    virtual ~IReportLink() = default;
    virtual void SetText(const std::string& strText) = 0;
};

// The progress bar, as the run and the commands drive it.
class IProgressBar {
public:
    virtual ~IProgressBar() = default;
    virtual void SetRange(int nLower, int nUpper) = 0;
    virtual void SetStep(int nStep) = 0;
    virtual void StepIt() = 0;
    virtual void SetPos(int nPos) = 0;
    virtual void ShowPercentage() = 0;
    // Shows the bar at its current position once more, then sets the position to 0.
    virtual void ResetAndRepaint() = 0;
    // Fills fFraction (0 to 1) of the bar, between the positions the run steps to, until the
    // next change of range or position.
    virtual void ShowFraction(double fFraction) = 0;
};

// Any bar with the gradient bar's operations as an IProgressBar: one adapter for both front
// ends, without the logic depending on the drawing controls.
template <class Bar> class CProgressBarOf final : public IProgressBar {
public:
    explicit CProgressBarOf(Bar& bar) : m_bar(bar) {}
    void SetRange(int nLower, int nUpper) override { m_bar.SetRange(nLower, nUpper); }
    void SetStep(int nStep) override { m_bar.SetStep(nStep); }
    void StepIt() override { m_bar.StepIt(); }
    void SetPos(int nPos) override { m_bar.SetPos(nPos); }
    void ShowPercentage() override { m_bar.m_bShowPercentage = true; }
    void ResetAndRepaint() override { m_bar.ResetAndRepaint(); }
    void ShowFraction(double fFraction) override { m_bar.ShowFraction(fFraction); }

private:
    Bar& m_bar;
};

} // namespace orvane
