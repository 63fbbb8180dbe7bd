#pragma once
// The editor of the recent-project list: a working copy of the entries, the list's maximum and its count,
// written back to the settings only on ok.
#include "platform/qt/form.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLineEdit;
class QListWidget;
class QGroupBox;

namespace Ui {
class LastFileEdit;
}

namespace qel {

class ProgramSettings;

// A typed whole number: the text read as a number (rounded, halves to even) when it is one in the
// machine's format and lies from minimum to maximum; fallback otherwise.
std::int32_t LONGCHECK(const std::string &text, std::int32_t minimum, std::int32_t maximum,
                       std::int32_t fallback = 0);

// What the window edits, apart from its widgets.
struct RecentListCopy {
    std::vector<std::string> entries;
    std::string maximumText;
    std::string countText;

    // The settings' list as the window shows it when it opens.
    static RecentListCopy of(ProgramSettings &settings);
    // "+": a placeholder entry at the end.
    void add();
    // "-": removes entry `selected` (from 0).
    void remove(int selected);
    // Leaving the maximum's box: more than 14 becomes 14.
    void maximumLeft();
    // ok: the maximum and count when they are valid, then the entries that are not empty, closed up. The
    // count never exceeds the list's maximum nor the entries kept.
    void storeTo(ProgramSettings &settings) const;
};

class LastFileEdit : public plat::Form {
    Q_OBJECT
public:
    explicit LastFileEdit(ProgramSettings &settings, QWidget *parent = nullptr);
    ~LastFileEdit() override;

    QListWidget *list() const { return list_; }
    QLineEdit *maximumBox() const { return maximum_; }
    QLineEdit *countBox() const { return count_; }
    QLineEdit *selectedText() const { return selectedText_; }
    QGroupBox *editFrame() const { return editFrame_; }

    void addEntry();
    void removeSelected();
    void copySelectedToEdit();
    void changeSelected();
    void ok();
    // Cancel: closes, the settings as they were.
    void reject() { close(); }

    // Runs once the list was stored and the editor closed.
    std::function<void()> afterOk;

private:
    RecentListCopy copy() const;
    void showCopy(const RecentListCopy &c);

    ProgramSettings &settings_;
    std::unique_ptr<Ui::LastFileEdit> ui_;
    QListWidget *list_ = nullptr;
    QLineEdit *maximum_ = nullptr;
    QLineEdit *count_ = nullptr;
    QLineEdit *selectedText_ = nullptr;
    QGroupBox *editFrame_ = nullptr;
};

// Opens the editor of the recent list of settings modally over the main window without waiting for it;
// afterOk runs once the list was stored.
void showLastFileEdit(ProgramSettings &settings, QWidget *parent, std::function<void()> afterOk = {});

} // namespace qel
