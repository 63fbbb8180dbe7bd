#pragma once
// Where the installed versions of the program leave traces in the registry, and their removal. A fixed
// table of key templates, one row per key or value that an installation (or the shell on its behalf)
// creates, with "¤¤¤¤" standing for the version year.
//
// Everything here acts on our own registry store, never on the desktop. Rows whose year stands only in
// the value name (the shell's name cache and the "open with" list) share their key with other programs:
// for them only the named value is tested and removed, never the whole key.
#include "common/prompt.h"
#include "platform/registry_store.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace qel {

// One template row.
struct QEL_Enviroment_part {
    int32_t key = 0;   // root key constant
    std::string Path;  // key path below the root; may hold "¤¤¤¤"
    std::string Name;  // value name; "STANDARD" is the key's default value; may hold "¤¤¤¤"
    std::string Value; // the value's data as text; may hold "¤¤¤¤"
    int32_t RegType = 1;
};

// A value as GetRegistryValue hands it back: nothing, a text or a number.
using RegistryData = std::variant<std::monostate, std::string, int32_t>;

class QEL_Enviroment {
public:
    static constexpr int32_t HKEY_CLASSES_ROOT = static_cast<int32_t>(0x80000000u);
    static constexpr int32_t HKEY_CURRENT_USER = static_cast<int32_t>(0x80000001u);
    static constexpr int32_t HKEY_LOCAL_MACHINE = static_cast<int32_t>(0x80000002u);

    static constexpr int32_t REG_NONE = 0;
    static constexpr int32_t REG_SZ = 1;
    static constexpr int32_t REG_BINARY = 3;
    static constexpr int32_t REG_DWORD = 4;

    static constexpr int kRows = 35;
    static constexpr int kVersions = 4;

    // prompt shows the key-opening message of a failed deletion; it may be null (no message).
    QEL_Enviroment(plat::RegistryStore &store, Prompt *prompt);

    // Row 1 to 35 of the template table.
    const QEL_Enviroment_part &row(int number) const { return rows_.at(number - 1); }

    // The year table: 0, 2007, 2010, 2012, 2013, 0. Throws vb::SubscriptOutOfRange outside 0 to 5.
    int32_t YearText(int index) const;
    // The presence flag that the last CheckIfAllVesionExist set; false for any other year.
    bool ProgramVersionExist(int year) const;

    // The icon path of the version the shell associates with project files (row 4 with that year).
    std::string Standard_Icon();
    // Sets that version's default icon.
    void Standard_Icon(const std::string &text);

    void CheckIfAllVesionExist();
    bool CheckIfOneVesionExist(int32_t year) const;

    // Deletes the maker's key of the current user, with every version's settings in it.
    bool Kelvaro_Delete();
    // Removes the keys of the version at yearIndex (0 to 5; outside throws vb::SubscriptOutOfRange before
    // anything is touched). The replacement index has no effect.
    bool ProgramVersionDelete(int yearIndex, int replacementIndex);
    // Deletes a key with everything below it; a key that cannot be opened shows "Error opening key '...'".
    bool DeleteAKeyAndSUBKeys(int32_t root, const std::string &keyPath);

    RegistryData GETUSERID() const { return {}; }
    // Text for a string, the number for a number; the default (or nothing) when the key or value is
    // missing or holds no data.
    RegistryData GetRegistryValue(int32_t root, const std::string &keyPath, const std::string &valueName,
                                  std::optional<RegistryData> defaultValue = std::nullopt) const;

private:
    static std::string storeKey(int32_t root, const std::string &path);
    // Whether a row holds a trace of the year: its key, or for shared keys its named value, exists.
    bool rowPresent(const QEL_Enviroment_part &row, const std::string &year) const;
    std::string associatedYear() const;

    plat::RegistryStore &store_;
    Prompt *prompt_;
    std::array<QEL_Enviroment_part, kRows> rows_;
    std::array<bool, kVersions> present_{};
    std::string iconPath_;
};

} // namespace qel
