// A module of the command-only libraries built for another interface version: it gives nothing to this one.
#include "platform/qt/on_demand.h"

extern "C" __attribute__((visibility("default"))) const plat::OnDemand *qelOnDemand(int) {
    return nullptr;
}
