#pragma once
// "DELYTOR": the user picks one of five part areas of the climate and air-flow diagram, and both
// diagrams of the results window are redrawn with that area marked. Modal; closing by the button redraws
// them unmarked.
#include "common/required_function.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "results/duration_curves.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace Ui {
class ShowEnergy;
}

namespace qel {

class Language;
class Prompt;
class ResultsWindow;

class ShowEnergy : public plat::Form {
    Q_OBJECT
public:
    // redraw(partArea, hourglass) draws both diagrams with that area marked (-1 none).
    ShowEnergy(const Language &language, RequiredFunction<void(int, bool)> redraw, QWidget *parent = nullptr);
    ~ShowEnergy() override;

    plat::OptionButton *Selection(int i) const { return selection_.at(static_cast<size_t>(i)); }
    plat::CommandButton *OK_knapp() const;
    void Selection_Click(int index);
    void OK_knapp_Click();

private:
    std::unique_ptr<Ui::ShowEnergy> ui_;
    RequiredFunction<void(int, bool)> redraw_;
    std::array<plat::OptionButton *, 5> selection_{};
};

// Opens the dialog modally over the results window's diagrams and returns when it is closed.
void showShowEnergy(const Language &language, RequiredFunction<void(int, bool)> redraw);

// What the dialog draws on, given by its opener: whether the diagrams are drawn on installed diagram
// windows, the results window that shows the marks on its own diagrams where none are installed (nullptr:
// no results window to mark), the main window's mouse pointer (0 default, 11 hourglass), the drawing of the
// part areas on installed windows, and the lines of a part area by day part 1 and 2 (-1: none) for the
// results window.
struct ShowEnergyInputs {
    const Language &language;
    RequiredFunction<bool()> diagramWindowsInstalled;
    ResultsWindow *optionalResultsWindow = nullptr;
    RequiredFunction<void(int pointer)> setMousePointer;
    RequiredFunction<void(int partArea, bool hourglass)> draw;
    RequiredFunction<std::array<std::vector<DiagramMark>, 2>(int partArea)> partAreaMarks;
    Prompt &prompt;
};
// The same over the diagrams of the inputs; errors of the drawing are told through the prompt.
void showShowEnergy(const ShowEnergyInputs &inputs);

} // namespace qel
