// A print module built for another interface version: it gives nothing to this one.
#include "platform/qt/print_services.h"

extern "C" __attribute__((visibility("default"))) const plat::PrintServices *qelPrintServices(int) {
    return nullptr;
}
