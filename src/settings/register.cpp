/*
 * Turns a root and subkey into one textual key path and reads, writes or deletes values at that
 * path in the registry store the caller passes in. The transfer procedures build on these: a
 * direction word picks saving or reading, a type word picks text or number storage, and small
 * overloaded conversions bridge to the variable's own type. No state is held here, so results
 * depend on the store and the arguments.
 */
#include "settings/register.h"

#include "common/prompt.h"
#include "platform/folders.h"
#include "platform/registry_store.h"
#include "platform/vb.h"

namespace qel {

namespace {

// Joins the root's name and the subkey with one backslash: HKEY_CURRENT_USER and "Software" give
// "HKEY_CURRENT_USER\Software".
std::string keyPath(RegRoot root, std::string_view subKey) {
    std::string path;
    switch (root) {
    case RegRoot::HKEY_CURRENT_USER:
        path = "HKEY_CURRENT_USER";
        break;
    case RegRoot::HKEY_LOCAL_MACHINE:
        path = "HKEY_LOCAL_MACHINE";
        break;
    case RegRoot::HKEY_CLASSES_ROOT:
        path = "HKEY_CLASSES_ROOT";
        break;
    }
    // An empty subkey means the root itself, so no trailing backslash is added.
    if (!subKey.empty()) {
        path += '\\';
        path += subKey;
    }
    return path;
}

// The conversions of a transferred value to and from the variable's own type.
std::string asText(const std::string &v) {
    return v;
}
std::string asText(std::int32_t v) {
    return std::to_string(v);
}
std::string asText(std::int16_t v) {
    return std::to_string(v);
}
std::int32_t asLong(const std::string &v) {
    // A text that is no number cannot become a Long.
    const size_t start = v.find_first_not_of(" \t");
    // Empty, blank or digitless text throws here, before the caller has written anything, so the
    // stored number stays as it was.
    if (start == std::string::npos || v.find_first_of("0123456789", start) == std::string::npos)
        throw vb::RuntimeError(13, "Type mismatch");
    return vb::CLng(vb::Val(v));
}
std::int32_t asLong(std::int32_t v) {
    return v;
}
std::int32_t asLong(std::int16_t v) {
    return v;
}
void fromText(std::string &v, const std::string &t) {
    v = t;
}
// Unlike asLong there is no digit check, because a missing value arrives here as "" and must not
// throw.
void fromText(std::int32_t &v, const std::string &t) {
    v = vb::CLng(vb::Val(t));
}
void fromText(std::int16_t &v, const std::string &t) {
    v = vb::CInt(vb::Val(t));
}
void fromLong(std::string &v, std::int32_t n) {
    v = std::to_string(n);
}
void fromLong(std::int32_t &v, std::int32_t n) {
    v = n;
}
// A stored number may need more than 16 bits, so it is narrowed through CInt rather than by plain
// assignment.
void fromLong(std::int16_t &v, std::int32_t n) {
    v = vb::CInt(n);
}

// The types word sets the stored form, T only the variable's form, and the two may differ: a
// 16-bit 12 saved as "String" is stored as "12" and read back as 12. A further T needs its own
// asText, asLong, fromText and fromLong.
template <typename T>
void transfer(plat::RegistryStore &store, Prompt &prompt, std::string_view direction, T &value,
              std::string_view types, std::string_view valueName) {
    if (direction == "Save") {
        if (types == "String")
            SaveRegString(store, RegRoot::HKEY_CURRENT_USER, kProgramKey, valueName, asText(value));
        else if (types == "Long")
            SaveRegLong(store, RegRoot::HKEY_CURRENT_USER, kProgramKey, valueName, asLong(value));
        else
            prompt.messageBox("Error printing in Transfer_One_FromTo_Reg Types=" + std::string(types));
    } else if (direction == "Read") {
        // Reading needs the same types word as saving: a value stored as a number and read as
        // "String" counts as missing and sets the variable to "" or 0.
        if (types == "String")
            fromText(value,
                     GetRegString(store, RegRoot::HKEY_CURRENT_USER, kProgramKey, valueName).value_or(""));
        else if (types == "Long")
            fromLong(value, GetRegLong(store, RegRoot::HKEY_CURRENT_USER, kProgramKey, valueName));
        else
            prompt.messageBox("Error reading in Transfer_One_FromTo_Reg Types=" + std::string(types));
    } else {
        prompt.messageBox("Error in Transfer_One_FromTo_Reg Direction=" + std::string(direction));
    }
}

} // namespace

std::string GetTempDirectory() {
    return plat::folders::tempFolderText();
}

std::optional<std::string> GetRegString(plat::RegistryStore &store, RegRoot root, std::string_view subKey,
                                        std::string_view valueName) {
    const auto v = store.value(keyPath(root, subKey), valueName);
    if (!v || v->type != plat::RegType::String)
        return std::nullopt;
    // Text that starts with a NUL yields "", which is still a found value, unlike nullopt.
    const size_t nul = v->text.find('\0');
    return nul == std::string::npos ? v->text : v->text.substr(0, nul);
}

void SaveRegString(plat::RegistryStore &store, RegRoot root, std::string_view subKey,
                   std::string_view valueName, std::string_view text) {
    (void)store.writeString(keyPath(root, subKey), valueName, text);
}

// A stored 0 and a missing value look the same to the caller; GetRegString can tell them apart.
std::int32_t GetRegLong(plat::RegistryStore &store, RegRoot root, std::string_view subKey,
                        std::string_view valueName) {
    return store.readNumber(keyPath(root, subKey), valueName);
}

void SaveRegLong(plat::RegistryStore &store, RegRoot root, std::string_view subKey,
                 std::string_view valueName, std::int32_t number) {
    (void)store.writeNumber(keyPath(root, subKey), valueName, number);
}

void DeleteRegKey(plat::RegistryStore &store, RegRoot root, std::string_view subKey) {
    (void)store.deleteKey(keyPath(root, subKey));
}

// The value is changed only by "Read"; "Save" leaves it alone.
void Transfer_One_FromTo_Reg(plat::RegistryStore &store, Prompt &prompt, std::string_view direction,
                             std::string &value, std::string_view types, std::string_view valueName) {
    transfer(store, prompt, direction, value, types, valueName);
}
void Transfer_One_FromTo_Reg(plat::RegistryStore &store, Prompt &prompt, std::string_view direction,
                             std::int32_t &value, std::string_view types, std::string_view valueName) {
    transfer(store, prompt, direction, value, types, valueName);
}
void Transfer_One_FromTo_Reg(plat::RegistryStore &store, Prompt &prompt, std::string_view direction,
                             std::int16_t &value, std::string_view types, std::string_view valueName) {
    transfer(store, prompt, direction, value, types, valueName);
}

} // namespace qel
