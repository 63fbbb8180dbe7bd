/*
 * Works from one fixed table of ten locations, with the row index as the link between the parts:
 * presence() reports by it and removeSelected() takes the ticks by it. Testing a row reads its key
 * field, while removing it passes its install field to DelK2(). removeAll() does not use the
 * table; it lists the installation names itself and clears both roots for each.
 */
#include "purvo_core.h"

namespace purvo {

namespace {
std::string root(bool machine) {
    return machine ? "HKEY_LOCAL_MACHINE" : "HKEY_CURRENT_USER";
}
} // namespace

const std::array<Location, kLocations> &locations() {
    // Row order matters: the window pairs row i with its check box i, so a moved or added row
    // needs the same change there.
    static const std::array<Location, kLocations> table = {{
        {"QEL 2003", false, "QEL_2003", "QEL_2003"},
        {"QEL 2003HVAC", false, "QEL_2003HVAC", "QEL_2003HVAC"},
        {"QEL 2007", false, "QEL_2007", "QEL_2007"},
        {"QELArch", false, "QELarch", "QELArch"},
        {"QEL 2003", true, "QEL_2003", "QEL_2003"},
        {"QEL 2003HVAC", true, "QEL_2003HVAC", "QEL_2003HVAC"},
        {"QEL 2007", true, "QEL_2007", "QEL_2007"},
        {"QELArch", true, "QELarch", "QELArch"},
        {"QEL default", false, "QEL_Default", "QEL_Default"},
        {"QEL default", true, "QEL_Default", "QEL_Default"},
    }};
    return table;
}

bool present(const plat::RegistryStore &store, int i) {
    const Location &l = locations().at(i);
    const auto v = store.value(root(l.machine) + "\\Software\\Kelvaro\\" + l.key, "FirstDate");
    return v && v->type == plat::RegType::String;
}

std::array<bool, kLocations> presence(const plat::RegistryStore &store) {
    std::array<bool, kLocations> p{};
    for (int i = 0; i < kLocations; ++i)
        p[i] = present(store, i);
    return p;
}

void DelK2(plat::RegistryStore &store, bool machine, const std::string &install) {
    // The sub-keys go before base, since a key that still has sub-keys stays; deleted first, base
    // would survive.
    const std::string base = root(machine) + "\\SOFTWARE\\Kelvaro\\" + install;
    // Each delete stands alone; a missing key or one with other sub-keys just stays.
    (void)store.deleteKey(base + "\\FirstDate");
    (void)store.deleteKey(base + "\\SaveArea");
    (void)store.deleteKey(base + "\\GlobDontUseReg");
    (void)store.deleteKey(base);
}

void DelK4(plat::RegistryStore &store, const std::string &install) {
    DelK2(store, false, install);
    DelK2(store, true, install);
}

void removeSelected(plat::RegistryStore &store, const std::array<bool, kLocations> &ticked) {
    for (int i = 0; i < kLocations; ++i)
        if (ticked[i])
            DelK2(store, locations()[i].machine, locations()[i].install);
}

void removeAll(plat::RegistryStore &store) {
    // Five names under two roots make ten DelK2() calls, made whether or not a location is
    // present.
    for (const char *name : {"QEL_2003", "QEL_2003HVAC", "QEL_Default", "QELArch", "QEL_2007"})
        DelK4(store, name);
}

} // namespace purvo
