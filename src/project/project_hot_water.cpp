// The hot-water area's view of a project: what its model reads of the project's values.
#include "hotwater/hot_water_globals.h"
#include "project/project_model.h"

namespace qel {

HotWaterSurroundings hotWaterSurroundings(const Project &p, const HotWaterClimateTables *climate,
                                          const Services &services) {
    HotWaterSurroundings env;
    env.Qe_Totalyta = p.Qe_Totalyta;
    env.BuildingType = p.BuildingInfo(0);
    env.ApartmentCount = p.BuildingInfo(1);
    env.climate = climate;
    env.format = services.numberFormat();
    // Only the address is kept here, so the texts must stay alive for as long as the returned
    // value is used.
    env.texts = &services.texts();
    return env;
}

OldHotWaterInputs oldHotWaterInputs(const Project &p) {
    OldHotWaterInputs old;
    old.Ene0 = p.QVV.Ene(0);
    old.Ene2 = p.QVV.Ene(2);
    old.Eff0 = p.QVV.Eff(0);
    // This is the project's present floor area, not QVV.HotWaterFloorArea, which holds the area
    // from when the dialog was accepted.
    old.FloorArea = p.Qe_Totalyta;
    old.ColdTemp = p.QVV.TempKallvatten;
    old.TapTemp = p.QVV.TempVarmvatten;
    return old;
}

void LoadProjectHotWater(HotWater_Class &model, plat::BinaryReader &in, float fileVersion, const Project &p,
                         const HotWaterClimateTables *climate, const Services &services,
                         RejectedValues *rejected) {
    // Both input sets are built from p at this moment, so its QVV record, Qe_Totalyta and
    // BuildingInfo must be filled in before the call.
    model.load(in, fileVersion, oldHotWaterInputs(p), hotWaterSurroundings(p, climate, services), rejected);
}

} // namespace qel
