#pragma once
// Purvo removes what four older installations and the default-settings entry left in the program's
// registry store: ten locations, each installation under the user root and under the machine root. A
// location is present when its key holds "FirstDate" as a string value. Removal deletes four keys, one at
// a time and never recursively, so a key that still has other sub-keys stays; nothing else is touched.
#include "platform/registry_store.h"

#include <array>
#include <string>

namespace purvo {

struct Location {
    const char *caption;
    bool machine;        // HKEY_LOCAL_MACHINE, else HKEY_CURRENT_USER
    const char *key;     // the key tested for "FirstDate", under the root's "Software\Kelvaro"
    const char *install; // the installation name the removal works on
};

inline constexpr int kLocations = 10;
const std::array<Location, kLocations> &locations();

// Whether location i holds "FirstDate" as a string value.
bool present(const plat::RegistryStore &store, int i);
std::array<bool, kLocations> presence(const plat::RegistryStore &store);

// Deletes the three sub-keys "FirstDate", "SaveArea", "GlobDontUseReg" and then the installation's key,
// each on its own; failures are passed over, as the next refresh shows what is left.
void DelK2(plat::RegistryStore &store, bool machine, const std::string &install);
// DelK2 under the user root, then under the machine root.
void DelK4(plat::RegistryStore &store, const std::string &install);

void removeSelected(plat::RegistryStore &store, const std::array<bool, kLocations> &ticked);
void removeAll(plat::RegistryStore &store);

} // namespace purvo
