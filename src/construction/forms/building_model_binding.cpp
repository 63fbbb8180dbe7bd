/*
 * Copies values between the building dialog's model and the open project, in either direction,
 * from one shared list. The bind template walks the list and calls the operation it is given on
 * every pair, so the two public functions differ mainly in which side that operation assigns to.
 * Reading adds two values that are not in the list, and storing therefore leaves those two alone
 * in the project.
 */
#include "construction/forms/building_model_binding.h"

#include "project/project_model.h"

namespace qel {

namespace {

// The one list of what the building dialog binds: model member and project variable side by side.
// same(modelMember, projectVariable) copies one way or the other.
template <class M, class P, class Op> void bind(M &m, P &p, Op same) {
    // A new pair added here is both read and stored, so neither direction can be forgotten. Both
    // sides of a pair must be assignable to each other.
    auto &e = m.envelope;
    for (int d = 0; d <= 3; ++d) {
        for (int k = 0; k <= 3; ++k)
            same(e.Wall(d, k), p.Qe_Wall(d, k));
        same(e.WallKind(d), p.Bl_Wall(d));
        same(e.WindowKind(d), p.Bl_Window(d));
        same(e.WindowShade(d), p.Bl_Avskuggning(d));
        same(e.PortFlag(d), p.Qe_PortFlag(d));
    }
    // These run to 4 where the wall loops stop at 3: Window gives 5 x 5 = 25 pairs, Wall 4 x 4 =
    // 16.
    for (int d = 0; d <= 4; ++d) {
        for (int k = 0; k <= 4; ++k)
            same(e.Window(d, k), p.Qe_Window(d, k));
        same(e.Floor(d), p.Qe_Floor(d));
        same(e.Base(d), p.Qe_Base(d));
        same(m.Pl_stdkomp(d), p.Pl_stdkomp(d));
    }
    for (int d = 0; d <= 5; ++d) {
        same(e.PortArea(d), p.Qe_PortArea(d));
        same(e.PortUVal(d), p.Qe_PortUVal(d));
    }
    for (int i = 0; i <= 8; ++i)
        same(e.Roof(i), p.Qe_Roof(i));
    same(e.BaseArea, p.Bl_BaseArea);
    same(e.Wallalfa, p.Qe_Wallalfa);
    same(e.Walldeep, p.Qe_Walldeep);
    same(e.Wallsunheat, p.Qe_Wallsunheat);
    same(e.Roofalfa, p.Qe_Roofalfa);
    same(e.Roofdeep, p.Qe_Roofdeep);
    same(e.Roofsunheat, p.Qe_Roofsunheat);
    same(e.Flooralfa, p.Qe_Flooralfa);
    same(e.Basealfa, p.Qe_Basealfa);
    same(e.NoSimp, p.Pl_NoSimp);
    same(e.WallHeavyness, p.Pv_SimpVal);
    same(e.MassModel, p.MassModel);
    same(e.MassTimeConstant, p.MassModelValue);
    same(e.InternalShade, p.Lv_InternalShade);
    same(e.SunTableChoice, p.SunTableChoice);
    same(e.ShadeOnTemp, p.Qe_ShadeOnTemp);
    same(e.ShadeFaktorDir, p.Qe_ShadeFaktorDir);
    same(e.ShadeFaktorDiff, p.Qe_ShadeFaktorDiff);
    same(e.ShadeDevice, p.ShadeStdType);
    same(m.Qe_Totalyta, p.Qe_Totalyta);
    same(m.Qe_VOLYM, p.Qe_VOLYM);
    same(m.Qe_Leaking, p.Qe_Leaking);
    same(m.Qe_Leaking2, p.Qe_Leaking2);
    same(m.Qe_Leakfakt, p.Qe_Leakfakt);
    same(m.Kv_MarkReflektion, p.Kv_MarkReflektion);
    same(m.Lv_MaxStoreEffekt, p.Lv_MaxStoreEffekt);
    same(m.AreaEntryMode, p.AreaPerPlaneChoice);
    same(m.Bl_VolChange, p.Bl_VolChange);
    same(m.ByggnadsVinkel, p.Omgivning.ByggnadsVinkel);
}

} // namespace

BuildingModel buildingModelOf(const Project &p, const EnvelopeWorkingCopies &current) {
    BuildingModel m;
    bind(m, p, [](auto &to, const auto &from) { to = from; });
    // Any nonzero project value becomes 1. The flag is read only: storeBuildingModel does not
    // write it back.
    m.BuildingInputGraphic = p.BuildingInputGraphic != 0 ? 1 : 0;
    m.envelope.SlabExpertValue = current.SlabExpertValue;
    return m;
}

void storeBuildingModel(Project &p, const BuildingModel &m) {
    // The model is const here, so the operation can only assign towards the project.
    bind(m, p, [](const auto &from, auto &to) { to = from; });
}

} // namespace qel
