/*
 * Defines the default construction and destruction of the construction area's globals outside
 * their header.
 */
#include "construction/construction_globals.h"

#include "climate/climate_globals.h"
#include "common/program_services.h"
#include "construction/uvalue_class.h"

namespace qel {

ConstructionGlobals::ConstructionGlobals() = default;
ConstructionGlobals::~ConstructionGlobals() = default;

} // namespace qel
