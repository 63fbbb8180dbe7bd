#pragma once
// The controls of the climate-control system dialog, by their names in the dialog: an element is one of
// them and its index ("tvarde_10" is {tvarde, 10}).
#include "hvac/editor_element.h"

#include <cstdint>

namespace qel {

enum class SystemControl : std::uint8_t {
    workholi,
    Week,
    HelgVar,
    HelgVarL,
    SystemInfo,
    SystemFrame,
    SYSTEMVAL,
    hlp,
    WorkMode,
    extrem_knapp,
    TempFrame,
    Label5,
    Label6,
    heaton,
    text,
    tvarde,
    so,
    coolon,
    MaxLabel,
    SetpointPanel,
    Setpoint_on,
    SetLabel,
    komframe,
    Komtext,
    komcool,
    sorttext,
    AuxCool,
    HeatLimit,
    Frame2,
    sort,
    Label2,
    dimcool,
    dimheat,
    ventcool,
    Sollast,
    SystemFileLabel,
    SystemFromFile,
    Adm,
    FrameOfWarning,
    FrameOfWarning_Label,
    ok,
    Cancel,
};

} // namespace qel
