#pragma once
// The drawing settings dialog's choices: the site plot and grid of the drawing, the lock flag, the
// building's inner mass and its two air-leakage values. Every value is checked before any is stored.
#include "common/number_locale.h"
#include "construction/qel_arch_file.h"

#include <optional>
#include <string>

namespace qel {
struct Project;
}

namespace qel::drawing {

// The inner-mass choices: 0 heavy, 1 medium, 2 light, and the thermal storage each stands for.
int InnerMassChoiceOf(float storage);
float InnerMassOfChoice(int choice);

// The dialog's entries as texts, as the boxes hold them.
struct DrawingSettingsEntries {
    std::string grid, gridDraw, gridDrawThick, lotLength, lotWidth, lotAngle;
    std::string leaking, leakingVariation;
    int innerMass = 1;         // choice 0..2
    std::string innerMassText; // the inner-mass value as typed; empty: the value of the choice
    bool locked = false;
};

// The entries the dialog opens with, numbers in the machine's format.
DrawingSettingsEntries DrawingSettingsOf(const QELArchFile &d, const Project &p, const NumberFormat &format);

class DrawingWorkspace;

// Stores the entries into the drawing and the project, or, when any entry is not a number, stores
// nothing and names the first such entry. Plot and grid values are read by the machine's decimal sign,
// the leakage values with either sign. The leakage variation factor follows from the two leakage values.
// With the editor's workspace, a body reaching beyond the new plot (by the extent it last registered)
// is moved back inside it.
std::optional<std::string> StoreDrawingSettings(const DrawingSettingsEntries &e, QELArchFile &d, Project &p,
                                                const NumberFormat &format,
                                                const DrawingWorkspace *editor = nullptr);

} // namespace qel::drawing
