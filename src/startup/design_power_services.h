#pragma once
// The design heating power window's services on the program's last run of the open project.
#include "heatsupply/design_power_services.h"

namespace qel {

heat::DesignPowerServices openProjectDesignPowerServices();

} // namespace qel
