#pragma once
// Where the layered-construction calculator's OK puts its U-value. The six target boxes Var say which
// parts receive it (0 roof, 1 south, 2 east, 3 west, 4 north facade, 5 slab); the receiver is the
// window that opened the calculator for a value, else the envelope dialog activated last
// (Bygg_konActive: 1 the building dialog, 2 the facade dialog, 3 the roof dialog, 4 the slab dialog),
// else the project model. planUValueTransfer decides every write without doing any; the calculator's
// window carries the plan out.
#include "construction/envelope_values.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qel {

class Services;
struct Project;

// The U-value boxes of the facade dialog's U-value row: single facades, pairs, all four.
enum class FacadeBox { vs0 = 0, vo0 = 1, vv0 = 2, vn0 = 3, vns0 = 4, vov0 = 5, v0 = 6 };

struct UValueTransferInput {
    float v = 0;               // the value, W/(m²·°C)
    std::array<bool, 6> Var{}; // target boxes ticked
    bool hasSender = false;    // a window opened the calculator for a value
    bool senderIsConstructSpec = false;
    std::int16_t Bygg_konActive = 0;
    std::array<float, 4> projectWallU{};         // Qe_Wall(d, 2) now
    std::array<float, 4> workingWallU{};         // DefaultFacade(d, 2) now
    std::array<std::string, 4> facadeBoxTexts{}; // vs0, vo0, vv0, vn0 (element 2) of the facade dialog
};

enum class UValueCell {
    ProjectRoof,       // Qe_Roof(2)
    ProjectBase,       // Qe_Base(2)
    ProjectWall,       // Qe_Wall(index, 2)
    ProjectWallKind,   // Bl_Wall(2) := kind
    WorkingRoof,       // DefaultRoof(2)
    WorkingBase,       // DefaultBase(2)
    WorkingFacade,     // DefaultFacade(index, 2)
    WorkingFacadeKind, // DefaultFacadeKind(2) := kind
    RoofDialogBox,     // the roof dialog's rvarde(2) text
    SlabDialogBox,     // the slab dialog's slab U-value box (element 2) text
    FacadeDialogBox,   // the facade dialog's box index (a FacadeBox), element 2, text
};

struct UValueWrite {
    UValueCell cell;
    int index = -1;        // facade d, or the FacadeBox
    std::int16_t kind = 0; // for the entry-mode cells
    bool operator==(const UValueWrite &) const = default;
};

struct UValueTransferPlan {
    bool resultsRefresh = false;     // no box ticked
    bool toSender = false;           // hand the shown text to the sender's SetUVal
    std::vector<UValueWrite> writes; // in order; value cells take the input's v
    int facadePanel = 0;             // facade dialog: 0 no change, 1 the common panel, 2 the pairs, 4 single
    bool changed = false;            // stamp the project and calculate it once
};

// The facade dialog's box texts are read as the services' number input reads them.
UValueTransferPlan planUValueTransfer(const UValueTransferInput &in, const Services &services);

// The envelope dialogs' U-value boxes as the plan reaches them. A dialog that is not open ignores it.
class EnvelopeDialogBoxes {
public:
    virtual ~EnvelopeDialogBoxes() = default;
    virtual std::string facadeBoxText(FacadeBox box) const = 0;
    virtual void setFacadeBoxText(FacadeBox box, const std::string &text) = 0;
    // 1 Panel1 (common), 2 Panel2 (pairs), 4 Panel4 (single); the others hidden.
    virtual void showFacadePanel(int panel) = 0;
    virtual void setRoofBoxText(const std::string &text) = 0;
    virtual void setSlabBoxText(const std::string &text) = 0;
};

// Carries out the plan's writes: numbers into the project model and the working copies, texts (the value
// in the general text form with decimalSign) into the dialogs' boxes.
void applyUValueTransfer(const UValueTransferPlan &plan, float v, Project &project, EnvelopeValues &working,
                         EnvelopeDialogBoxes *dialogs, const std::string &decimalSign);

} // namespace qel
