// The construction area's view of a project: the envelope values it reads from the project and the U-values
// it writes back.
#include "construction/envelope_values.h"
#include "construction/transmission.h"
#include "construction/um_class.h"
#include "construction/uvalue_transfer.h"
#include "platform/vb.h"
#include "project/project_model.h"
#include "results/air_heat_flow.h"

#include <cmath>

namespace qel {

// applyUValueTransfer treats the project and a set like this as separate targets, so its plan has
// to name a cell of each when both are to take a new U-value.
EnvelopeValues envelopeValuesOf(const Project &p) {
    EnvelopeValues v;
    v.Roof = p.Qe_Roof;
    v.Wall = p.Qe_Wall;
    v.Window = p.Qe_Window;
    v.PortArea = p.Qe_PortArea;
    v.PortUVal = p.Qe_PortUVal;
    v.Base = p.Qe_Base;
    v.WallKind = p.Bl_Wall;
    return v;
}

// Divides UA sums by the project's total area: a sum of 50 in a project of 200 m² gives 0.25.
// Returns nothing when the area is zero, infinite or not a number, so no caller gets a quotient of
// such a divisor.
std::optional<ProjectTransmissionUA> projectTransmissionUA(const UmClass &summary, const Project &p) {
    const double A = p.Qe_Totalyta;
    if (!(A != 0) || !std::isfinite(A))
        return std::nullopt;
    ProjectTransmissionUA ua;
    for (int d = 0; d <= 4; ++d)
        ua.facades += summary.Net_Direction_UA(d) / A;
    // Openings come from the project's own values, not from summary. A window with 1.2 in column 2
    // and 10 in column 0 adds 12; double{} widens the first factor so that the product is formed
    // in double.
    double openings = 0;
    for (int i = 0; i <= 3; ++i)
        openings += double{p.Qe_Window(i, 2)} * p.Qe_Window(i, 0);
    openings += double{p.Qe_Roof(6)} * p.Qe_Roof(3);
    for (int i = 0; i <= 3; ++i)
        openings += double{p.Qe_PortUVal(i)} * p.Qe_PortArea(i);
    ua.openings = openings / A;
    ua.slab = summary.Net_Direction_UA(5) / A;
    return ua;
}

// Puts the one value v into each cell the plan lists, except that the two kind cells take w.kind.
// With dialogs null the box texts are skipped and the other writes still happen.
void applyUValueTransfer(const UValueTransferPlan &plan, float v, Project &project, EnvelopeValues &working,
                         EnvelopeDialogBoxes *dialogs, const std::string &decimalSign) {
    const std::string text = vb::CStr(v, decimalSign);
    for (const UValueWrite &w : plan.writes) {
        switch (w.cell) {
        case UValueCell::ProjectRoof:
            project.Qe_Roof(2) = v;
            break;
        case UValueCell::ProjectBase:
            project.Qe_Base(2) = v;
            break;
        case UValueCell::ProjectWall:
            project.Qe_Wall(w.index, 2) = v;
            break;
        case UValueCell::ProjectWallKind:
            project.Bl_Wall(2) = w.kind;
            break;
        case UValueCell::WorkingRoof:
            working.Roof(2) = v;
            break;
        case UValueCell::WorkingBase:
            working.Base(2) = v;
            break;
        case UValueCell::WorkingFacade:
            working.Wall(w.index, 2) = v;
            break;
        case UValueCell::WorkingFacadeKind:
            working.WallKind(2) = w.kind;
            break;
        case UValueCell::RoofDialogBox:
            if (dialogs)
                dialogs->setRoofBoxText(text);
            break;
        case UValueCell::SlabDialogBox:
            if (dialogs)
                dialogs->setSlabBoxText(text);
            break;
        case UValueCell::FacadeDialogBox:
            if (dialogs)
                dialogs->setFacadeBoxText(static_cast<FacadeBox>(w.index), text);
            break;
        }
    }
    // Comes after the loop, so the boxes have their new texts before the panel is shown; 0 leaves
    // the panels alone.
    if (plan.facadePanel != 0 && dialogs)
        dialogs->showFacadePanel(plan.facadePanel);
}

// Fills the inputs for day type d alone, the same d that is passed on to the calculation. A d
// outside the arrays makes at() throw.
double ProjectLeakageFlow(const Project &p, int d, double Ti, double To) {
    ResultProjectInputs in;
    in.Qe_Systemval.at(d) = p.Qe_Systemval(d);
    for (int row = 1; row <= 6; ++row)
        for (int col = 0; col <= 6; ++col)
            in.ComponentEnergyByDayType.at(d).at(row).at(col) = p.ComponentEnergyByDayType(d, row, col);
    in.Qe_VOLYM = p.Qe_VOLYM;
    in.Qe_Leaking = p.Qe_Leaking;
    in.Qe_Leakfakt = p.Qe_Leakfakt;
    return AirHeatFlowBySqrtDT(1, Ti, To, static_cast<std::int16_t>(d), in);
}

} // namespace qel
