// A sun-path module of another interface version: a program must not use it.
#include "sunpath/solar_horizont.h"

extern "C" {

std::int32_t umbrit1_InterfaceVersion() {
    return umbrit1::kInterfaceVersion + 1;
}

umbrit1::Status umbrit1_CreateSolarHorizont(std::int32_t, umbrit1::ISolarHorizont **out) {
    if (out)
        *out = nullptr;
    return umbrit1::E_NOINTERFACE;
}
}
