#pragma once
// What the construction window and the facade-type window share: the drawing they edit, its question and
// change stamp, the window's language, the yellow marks on edited fields, and their showing: one window
// of its kind at a time, modal over the program.
#include "common/forms/window_desktop.h"
#include "common/required_function.h"
#include "common/services.h"
#include "construction/forms/envelope_part_forms.h"
#include "construction/uval_calc_inputs.h"
#include "platform/qt/form.h"
#include "shading/forms/sol_sk_par.h"

#include <QString>

#include <functional>
#include <utility>

namespace qel {

struct ConstructionWindowsState;
class Language;
class Prompt;
class QELArchFile;
struct EnvelopeWorkingCopies;
struct Project;
class UvalBaseType;

// What the construction window's calculators and window list work on, handed down from whoever opened
// the drawing editor: the open project, the building dialog's values, and the window list's and the
// layered calculator's inputs as they stand when each opens.
struct ConstructionCalculators {
    Project &project;
    EnvelopeWorkingCopies &buildingValues;
    UvalBaseType &slabSettings; // the settings' slab calculator inputs
    RequiredFunction<WinListProgram()> winList;
    RequiredFunction<UvalCalcInputs()> uvalCalc;
    RequiredFunction<void()> resultsStale; // the results shown no longer match the project
    // The solar-shading device dialog's program part, asking through the prompt given.
    RequiredFunction<SolSkPar::ProgramContext(Prompt &prompt)> solarShade;
    // The construction windows as the program keeps them: one of each kind.
    ConstructionWindowsState &windows;
    WindowDesktop &desktop; // the layered calculator's file dialogs and main window
};

class SpecWindow : public plat::Form {
public:
    // Clears every change mark.
    void ClearColor();

protected:
    SpecWindow(const QString &name, QELArchFile &drawing, const Services &services, const Language &language,
               RequiredFunction<void()> stamp, QWidget *parent);
    void userActivated() override;

    // The change mark: yellow until the next store or choice.
    static void mark(plat::Control *c, bool changed);
    QString numberText(float v) const;

    QELArchFile &drawing_;
    Services services_; // numbers typed and worded, questions and messages
    Prompt &prompt_;
    const Language &language_;
    RequiredFunction<void()> stamp_;
    bool filling_ = false;
};

// Closes the slot's window if it is open, gives the slot state and shows the window afresh, modal.
template <class W, class... Args>
W &showSpecWindow(plat::FormSlot<W> &slot, typename W::State state, Args &&...args) {
    slot.unload();
    slot.state = std::move(state);
    W &w = slot.load(std::forward<Args>(args)...);
    w.setWindowFlag(Qt::Window);
    w.setWindowModality(Qt::ApplicationModal);
    w.showInFront();
    return w;
}

} // namespace qel
