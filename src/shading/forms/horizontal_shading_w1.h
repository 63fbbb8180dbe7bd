#pragma once
// The simple horizon dialog (HorizontalShadingW1, "Horisontavskuggning"): one elevation angle all round
// the building or the solar collectors. Ok calculates the copy and hands it back; Detalj switches the
// horizon to the detailed editor.
#include "shading/forms/horizontal_shading.h"
#include "shading/horizon_program.h"

#include <QPointer>

#include <memory>

namespace Ui {
class HorizontalShadingW1;
}

namespace qel {

struct Project;

class HorizontalShadingW1 : public plat::Form {
    Q_OBJECT
public:
    HorizontalShadingW1(ShadingFactor &target, HorizontalShading::Context context, QWidget *parent = nullptr);
    ~HorizontalShadingW1() override;

    ShadingFactor &working() { return edit_; }
    // The three help angles as shown: from half the building's height, from its top, from the ground.
    void computeHelpAngles();
    // Ok handed the horizon back, or it went on to the detailed editor.
    bool accepted() const { return accepted_; }

private:
    class Window;
    void drawSky();

    std::unique_ptr<Ui::HorizontalShadingW1> ui_;
    std::unique_ptr<Window> window_;
    ShadingFactor &target_;
    HorizontalShading::Context context_;
    ShadingFactor edit_;
    bool accepted_ = false;
};

// The horizon dialog that is open, simple or detailed.
struct HorizonDialogShown {
    QPointer<plat::Form> dialog;
};

// The main window's horizon command: the building's horizon in the simple dialog, or in the detailed
// editor once it is detailed, on the context the program built for it; one dialog at a time, the one in
// shown. A simple dialog closed without Ok still offers the removal of a horizon that was edited.
void showHorizonEditor(HorizonDialogShown &shown, ShadingFactor &horizon,
                       const HorizontalShading::Context &context, const HorizonProgram &program,
                       QWidget *parent);
// The main window's command that removes the detailed horizon, after asking: the building's horizon
// becomes an open simple one, the project is stamped as changed and recalculated.
void removeDetailedHorizon(ShadingFactor &horizon, const HorizonProgram &program);

} // namespace qel
