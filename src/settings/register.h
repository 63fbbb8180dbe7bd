#pragma once
// The program's small registry procedures, on the registry store they are given: text and number values
// under any root and key, and the transfer of one value of the program's own key.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plat {
class RegistryStore;
}

namespace qel {

class Prompt;

enum class RegRoot { HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_CLASSES_ROOT };

// The program's own key under HKEY_CURRENT_USER.
inline constexpr std::string_view kProgramKey = "Software\\Kelvaro\\QEL_2012";

// The temporary folder with its trailing separator; "" when it cannot be found.
std::string GetTempDirectory();

// The text of a String value up to its first NUL; nothing (Empty) when the key or value is missing or of
// another type. An empty value name is the key's default value.
std::optional<std::string> GetRegString(plat::RegistryStore &store, RegRoot root, std::string_view subKey,
                                        std::string_view valueName);
// Creates the key when needed. Failures are silent, as the original's were.
void SaveRegString(plat::RegistryStore &store, RegRoot root, std::string_view subKey,
                   std::string_view valueName, std::string_view text);
// A Number value; 0 when the key or value is missing or of another type.
std::int32_t GetRegLong(plat::RegistryStore &store, RegRoot root, std::string_view subKey,
                        std::string_view valueName);
void SaveRegLong(plat::RegistryStore &store, RegRoot root, std::string_view subKey,
                 std::string_view valueName, std::int32_t number);
// Deletes a key without subkeys; a key with subkeys, or a missing one, stays without notice.
void DeleteRegKey(plat::RegistryStore &store, RegRoot root, std::string_view subKey);

// Writes ("Save") or reads ("Read") one value of the program's key; types "String" or "Long". A missing
// value reads as "" or 0 and overwrites the variable. Wrong words are reported through prompt and nothing
// is done. Direction and type words are compared exactly.
void Transfer_One_FromTo_Reg(plat::RegistryStore &store, Prompt &prompt, std::string_view direction,
                             std::string &value, std::string_view types, std::string_view valueName);
void Transfer_One_FromTo_Reg(plat::RegistryStore &store, Prompt &prompt, std::string_view direction,
                             std::int32_t &value, std::string_view types, std::string_view valueName);
void Transfer_One_FromTo_Reg(plat::RegistryStore &store, Prompt &prompt, std::string_view direction,
                             std::int16_t &value, std::string_view types, std::string_view valueName);

} // namespace qel
