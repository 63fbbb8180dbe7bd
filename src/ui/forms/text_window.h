#pragma once
// The authority text window: one column of the authority library's texts under two headings, and a button
// that opens the energy agency's web site in the desktop's browser. Modal; loaded anew at every opening.
#include "platform/qt/form.h"
#include "startup/data_libraries.h"

#include <functional>
#include <memory>
#include <string>

class QUrl;

namespace Ui {
class showtext;
}

namespace qel {

class ProgramSettings;
struct TextWindowOpening;

// What the window shows: the settings object's texts and the energy agency's address, and the authority
// library the column comes from.
struct TextWindowSources {
    ProgramSettings &settings;
    const AuthorityLibraryTable &authority;
};

class TextWindow : public plat::Form {
    Q_OBJECT
public:
    TextWindow(const TextWindowOpening &opening, const TextWindowSources &sources, QWidget *parent = nullptr);
    ~TextWindow() override;

    const Ui::showtext &controls() const { return *ui_; }

    // Opens a web address; the desktop's browser unless a test replaces it.
    std::function<bool(const QUrl &)> openAddress;

    void www_Click();

private:
    ProgramSettings &settings_;
    std::unique_ptr<Ui::showtext> ui_;
};

// The main window's commands: item -1 the first command, 0 to 2 the items of the second. Shows the window
// modal without waiting for it.
void showTextWindow(QWidget *parent, int item, const TextWindowSources &sources);

} // namespace qel
