/*
 * Copies the project model's envelope arrays into one EnvelopeValues, so later edits to it leave
 * the model alone.
 */
#include "construction/envelope_values.h"

#include "project/project_model.h"

namespace qel {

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

} // namespace qel
