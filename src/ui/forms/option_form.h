#pragma once
// The program options dialog: how the program starts, the diagram options and curve colours, page layout,
// printer and print font, the folders and files of the data, and the language. It also edits three values
// of the open project. The dialog works on a copy of the values taken when it opens; OK reads every field,
// and only when all numbers can be read writes them back and recalculates. A few controls act at once
// (page choice, scale mode, millimetre box, print font, printer, language, text numbers); Cancel keeps
// those. Every close saves the settings.
#include "platform/qt/form.h"
#include "startup/program_options.h"

#include <QColor>
#include <QFont>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Ui {
class OptionForm;
}

namespace plat {
class CheckBox;
class CommandButton;
class Frame;
class Image;
class Label;
class MenuItem;
class OptionButton;
class PictureBox;
class TextBox;
} // namespace plat

namespace qel {

struct LanguageGlobals;
struct MainModuleGlobals;
struct MainWindowStateGlobals;
struct ResultDiagramGlobals;

// The program's state the dialog reads and sets beside the settings and the project: the printers and
// user choices, whether text numbers are shown, the main window's menus and recalculation, and the
// result diagrams redrawn after OK.
struct OptionFormProgram {
    MainModuleGlobals &main;
    LanguageGlobals &language;
    MainWindowStateGlobals &mainWindow;
    ResultDiagramGlobals &diagrams;
};

class OptionForm : public plat::Form {
    Q_OBJECT
public:
    // The choosers the dialog opens; a test replaces them.
    struct State {
        // The colour chosen, starting from the given one; nothing when cancelled.
        std::function<std::optional<QColor>(QWidget *, QColor)> chooseColour;
        std::function<std::optional<QFont>(QWidget *, QFont)> chooseFont;
        // Lets the user choose the printer; returns the chosen device name, nothing when cancelled.
        std::function<std::optional<std::string>(QWidget *)> choosePrinter;
        // The device names of the system's printers, in the system's order.
        std::function<std::vector<std::string>()> installedPrinters;
        // The page height of the current printer, twips.
        std::function<double()> pageHeight;
    };

    // settings and project: what the dialog shows; its working copy goes into them on OK.
    OptionForm(State &state, ProgramSettings &settings, Project &project, OptionFormProgram program);
    ~OptionForm() override;

    // Applies the current language to the dialog's texts and its file list.
    void Rename_OtionForm();
    // Shows page n (0..4) and remembers it.
    void showPage(int n);
    void Ok_Click();
    void Colch_Click(int k);
    void BytFont_Click();
    void Bytskrivare_Click();
    void SpaceFiles_Click(int row);
    void ReadFile_Click();
    void LanSelection_Click(int k);
    // The steps each time the user returns to the dialog: unconfirmed ticks reset, the text-number box
    // shown or hidden.
    void Form_Activate();

    State &state() { return state_; }
    // The working copy (for the tests).
    const ProgramOptionValues &values() const { return values_; }

protected:
    bool queryUnload() override;
    void userActivated() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void gatherArrays();
    void installDefaultChoosers();
    void connectControls();
    void fill();
    void collect();
    void effskala_Change();
    void setSample(int k, std::int32_t colour);
    void setFontFields(const QFont &font);
    void showFolderEntry();
    void fillFileList();
    void fillLanguages();
    void setMenuVisible(const std::string &name, bool visible);
    void setMousePointer(int pointer);
    // The caption beside a number field, for messages.
    // The box of a number field the options name ("Vdag", "valm_2") and its label; null where the
    // dialog has none.
    struct FieldControls {
        plat::TextBox *box = nullptr;
        plat::Label *label = nullptr;
    };
    FieldControls fieldControls(const std::string &field) const;
    std::string fieldDescription(const std::string &field) const;

    State &state_;
    ProgramSettings &settings_;
    Project &project_;
    OptionFormProgram program_;
    ProgramOptionValues values_;
    std::vector<LanguageChoice> languages_;
    int folderRow_ = -1;
    bool filling_ = false;
    bool filled_ = false; // printer and font labels hold a printer and a font
    std::unique_ptr<Ui::OptionForm> ui_;
    // The page choice's menu items and the control arrays, gathered once.
    std::array<plat::MenuItem *, 5> menu_{};
    std::array<plat::Frame *, 5> page_{};
    std::array<plat::CheckBox *, 3> memkurv_{};
    std::array<plat::OptionButton *, 2> autoeffekt_{};
    std::array<plat::TextBox *, 4> valm_{};
    std::array<plat::CheckBox *, 10> diag_m2_{}; // 0, 1, 3, 5, 7 and 9
    std::array<plat::CommandButton *, 5> colch_{};
    std::array<plat::PictureBox *, 5> co_{};
    std::array<plat::OptionButton *, 9> lanSelection_{};
    std::array<plat::Image *, 9> lanSelectionFlag_{};
    std::array<plat::OptionButton *, 2> regSel_{};
};

// Shows the dialog on settings, project and the program's state, loading it when it is not loaded, and
// brings it forward.
OptionForm &showOptionForm(ProgramSettings &settings, Project &project, OptionFormProgram program);

} // namespace qel
