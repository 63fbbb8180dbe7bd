/*
 * Builds the view the dialog shows from the working set, and refreshes the dialog's memory on the
 * way. The system type of day type 1 first decides menus, buttons and rows; then both day types
 * get their texts and switches in the memory, and the view is read back from day type 1 of it. The
 * cooling requirement found there comes last, since it overrides choices made by type. Both the
 * working set and the memory are changed, the project is not.
 */
#include "project/system_dialog_setup.h"

#include "common/number_format.h"
#include "common/services.h"
#include "common/text_no.h"
#include "platform/vb.h"

#include <algorithm>
#include <cmath>

namespace qel {

namespace {

std::string text(float v, const Services &services) {
    return vb::CStr(v, services.numberFormat().decimalSign);
}

// Tenths, cut and raised by one tenth, as the dialog shows its powers.
std::string tenthsUp(double v, const Services &services) {
    // An exact tenth is raised too: 2.34 gives floor(24.4) / 10 = 2.4, and 0 gives 0.1.
    return vb::CStr(std::floor(10 * v + 1) / 10, services.numberFormat().decimalSign);
}

// A `more` of 0 means no second text; the answer to the box is ignored.
void notice(const Services &services, int info, int more = 0) {
    std::string message = services.text(info);
    if (more != 0) {
        message += "\r\n" + services.text(more);
    }
    services.ask(message, MsgButtons::OK);
}

} // namespace

SystemDialogView SetupAfterSystemFileLoad(SystemFileCopies &ws, SystemDialogMemory &m,
                                          const DesignPowers &powers, float projectHighestDay,
                                          const Services &services) {
    SystemDialogView v;
    const int option = ws.SystemValOption[1];
    switch (option) {
    case 0:
        // Must be tested before the end of the function, where a zero may be replaced by 100.
        if (ws.CoolOnValueForm[1] == 0) {
            notice(services, TextNo(3381));
        }
        v.editorButton = false;
        v.temperatureDiagramMenu = false;
        v.energyHelpMenu = false;
        ws.DiffrentInAirTempForm[0][1] = 0;
        ws.DiffrentInAirTempForm[1][1] = 0;
        break;
    case 1:
    case 2:
        v.temperatureDiagramMenu = true;
        v.energyHelpMenu = true;
        break;
    case 3:
        v.temperatureDiagramMenu = true;
        v.energyHelpMenu = false;
        break;
    case 4:
    case 5:
        v.temperatureDiagramMenu = false;
        v.energyHelpMenu = false;
        v.windowAiring = true;
        v.highestRow = false;
        v.coolingEnabled = false;
        break;
    default:
        break;
    }

    v.setpointControlled = ws.SetpointOnForm[1][1] > -900;
    for (int d = 1; d <= 2; ++d) {
        auto &texts = m.TemperatureMemory[d];
        texts[0] = text(ws.MinTillatenTempForm[d][1], services);
        texts[2] = text(ws.SetpointOnForm[d][1], services);
        // A highest temperature of 100 or more stands for no cooling requirement, shown as "999"
        // whatever the number held.
        const bool cooling = ws.MaxTillatenTempForm[d][1] < 100;
        m.CoolOnMemory[d] = cooling ? 1 : 0;
        texts[1] = cooling ? text(ws.MaxTillatenTempForm[d][1], services) : "999";
        m.HeatOnMemory[d] = 1;
        m.setpointControlled[d] = ws.SetpointOnForm[d][1] > -900 && ws.SetpointOnForm[d][2] > -900;
    }
    v.lowestDay = m.TemperatureMemory[1][0];
    v.setPointDay = m.TemperatureMemory[1][2];
    v.highestDay = m.TemperatureMemory[1][1];
    v.heatingRequired = ws.MinTillatenTempForm[1][1] > -100;
    v.coolingRequired = m.CoolOnMemory[1] == 1;
    if (!v.coolingRequired) {
        v.highestRow = false;
    }

    v.chosenType = option >= 1 && option <= 5 ? option : 0;
    v.cooledTypesEnabled = ws.MaxTillatenTempForm[1][1] != 999;

    v.coolPower = text(ws.CoolOnValueForm[1], services);
    m.coolPowerText[1] = v.coolPower;
    // The text just stored is in W/m²; a kW flag left on would have CoolPowerPerArea scale it by
    // 1000 and the floor area.
    m.coolPowerInKw = false;
    // Cooling powers count as negative, so -30 and -45 give 45, shown as 45.1.
    v.designCooling = tenthsUp(std::max(-powers.cooling1, -powers.cooling2), services);
    v.designHeating = tenthsUp(std::max(powers.heating1, powers.heating2), services);

    if (v.coolingRequired) {
        if (option == 0 && ws.CoolOnValueForm[1] == 0) {
            notice(services, TextNo(3134), TextNo(3135));
            ws.CoolOnValueForm[1] = 100;
        }
        v.cooledTypesEnabled = true;
    } else {
        v.setpointControlled = false;
        // Only the option shown falls back to 1; the working set keeps its type.
        if (v.chosenType == 2 || v.chosenType == 3) {
            v.chosenType = 1;
        }
        v.cooledTypesEnabled = false;
    }
    // W/m²: l/s m² of air at 1.2156 W per l/s and kelvin, warmed from the supply air to the highest allowed.
    v.ventilationCooling = tenthsUp((static_cast<double>(projectHighestDay) - ws.SupplyAirTempLowForm[1]) *
                                        ws.SupplyAirFlowDimForm[1] * 1.2156,
                                    services);
    return v;
}

} // namespace qel
