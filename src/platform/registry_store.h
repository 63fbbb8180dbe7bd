#pragma once
// Our stand-in for the Windows registry: a tree of keys holding typed values, kept in one text file.
//
// Keys are written as paths whose first component is the root ("HKEY_CURRENT_USER\Software\Kelvaro");
// "\" and "/" both separate components, and empty components are skipped. As on Windows, a key path has at
// most 512 components of at most 255 characters each: writing a deeper or longer key fails, and a file that
// holds one is damaged. Key and value names compare without regard to case (ASCII and Latin-1 letters, so
// "Å" matches "å") but keep the case they were created with. Value names are not split: a value may be
// named "C:\Program Files\x.exe". The empty value name is the key's default value.
//
// Listings, as the Windows registry gives them: subkeys sorted by their upper-cased names in character-code
// order ("Alpha", "beta", "Zeta", "_x", "Åtgärd"), values in the order they were created.
//
// Every change is written to the file at once, atomically, and only kept when the write succeeded; a write
// that changes nothing leaves the file alone. While a Batch lives, changes are kept in memory and the file
// is written once when the outermost batch ends, so a group of settings costs one write, not one per value.
// Before each call the store looks whether the file changed on disk and reads it again if so, so that
// several stores (or programs) on the same file see each other's changes; while changes of a batch wait,
// the store keeps its own image.
#include "platform/atomic_file.h"
#include "platform/set_aside.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace plat {

namespace registry_detail {
struct Node;
// Tells whether the file changed on disk since it was read.
struct FileIdentity {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    int64_t modifiedNs = 0;
    int64_t changedNs = 0;
    bool operator==(const FileIdentity &) const = default;
};
} // namespace registry_detail

enum class RegType {
    None,   // REG_NONE: a value without data
    String, // REG_SZ
    Number, // REG_DWORD
};

struct RegValue {
    RegType type = RegType::None;
    std::string text;   // String: UTF-8; may hold NUL characters, which readString stops at
    int32_t number = 0; // Number

    static RegValue none() { return {}; }
    static RegValue fromString(std::string t) { return {RegType::String, std::move(t), 0}; }
    static RegValue fromNumber(int32_t n) { return {RegType::Number, {}, n}; }
    bool operator==(const RegValue &) const = default;
};

class RegistryStore {
public:
    // $XDG_CONFIG_HOME/Kelvaro/registry.txt (default ~/.config/Kelvaro/registry.txt).
    static std::filesystem::path defaultPath();

    // Opens the store kept in file; a missing file is an empty store. A damaged file gives an empty store
    // and loadError(); the file stays as it is until the first write moves it to "<file>.damaged" (renamed,
    // never copied). What is no regular file (a pipe, a device), holds more than 16 MB or is a link another
    // user made is damaged without being read. A file that cannot be read at all, or one behind a folder
    // link another user made, is never replaced: every write then fails.
    explicit RegistryStore(std::filesystem::path file);
    ~RegistryStore();
    RegistryStore(const RegistryStore &) = delete;
    RegistryStore &operator=(const RegistryStore &) = delete;

    const std::filesystem::path &path() const { return file_; }
    // Why the latest reading of the file failed; empty when it succeeded or the file did not exist.
    const std::string &loadError() const { return loadError_; }
    // What was wrong with the file at its latest reading, for telling the user in the user's language.
    enum class Trouble { None, CannotRead, NotARegularFile, TooLarge, PlantedLink, Damaged };
    Trouble loadTrouble() const { return trouble_; }
    // The system's reason (CannotRead), the link (PlantedLink), what the file holds (TooLarge) or the line
    // and what is wrong with it (Damaged).
    const std::string &troubleDetail() const { return troubleDetail_; }
    // Moves a damaged file aside now, as the next write would; ok with nothing to do.
    SetAside setDamagedAside();
    // Where the damaged file went, once it has.
    const std::optional<std::filesystem::path> &damagedSetAside() const { return setAside_; }

    // The text of a String value up to its first NUL; "" when the key or value is missing or not a String.
    std::string readString(std::string_view key, std::string_view name) const;
    // The number of a Number value; 0 when the key or value is missing or not a Number.
    int32_t readNumber(std::string_view key, std::string_view name) const;
    // The value as stored, or nothing when the key or the value is missing.
    std::optional<RegValue> value(std::string_view key, std::string_view name) const;

    // These create the key (and its parents) when needed.
    WriteResult writeString(std::string_view key, std::string_view name, std::string_view text);
    WriteResult writeNumber(std::string_view key, std::string_view name, int32_t number);
    WriteResult writeValue(std::string_view key, std::string_view name, const RegValue &v);
    WriteResult createKey(std::string_view key);

    bool keyExists(std::string_view key) const;
    // Names as they were created; empty when the key is missing.
    std::vector<std::string> subkeyNames(std::string_view key) const;
    std::vector<std::string> valueNames(std::string_view key) const;

    // Fails when the value or key is missing. deleteKey also fails, as on Windows, when the key has
    // subkeys; deleteKeyTree removes the key with everything below it. A root cannot be deleted.
    WriteResult deleteValue(std::string_view key, std::string_view name);
    WriteResult deleteKey(std::string_view key);
    WriteResult deleteKeyTree(std::string_view key);

    // Changes made while a batch lives wait in memory (each write answers ok); the end of the outermost
    // batch writes them to the file in one go. A write that fails then drops them, and the store reads
    // the file again.
    class Batch {
    public:
        explicit Batch(RegistryStore &store);
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        RegistryStore &store_;
    };
    // Writes the changes that wait, if any.
    WriteResult flush();
    // How often the file was written since the store was opened.
    std::size_t fileWrites() const { return fileWrites_; }

private:
    using Node = registry_detail::Node;
    using FileIdentity = registry_detail::FileIdentity;

    void load() const;
    void refresh() const;
    template <class Edit> WriteResult change(Edit edit);
    WriteResult save(const Node &next);

    std::filesystem::path file_;
    // The in-memory image follows the file, so reads refresh it; that is why these are mutable.
    mutable std::unique_ptr<Node> root_;
    mutable std::string loadError_;
    mutable FileIdentity identity_;
    mutable bool readable_ = true;
    // A damaged file, read or refused unread (not a regular file, too large, another user's link): moved
    // aside whole before the first write replaces it.
    mutable bool damagedRead_ = false;
    mutable bool damagedUnread_ = false;
    bool damaged() const { return damagedRead_ || damagedUnread_; }
    mutable Trouble trouble_ = Trouble::None;
    mutable std::string troubleDetail_;
    std::optional<std::filesystem::path> setAside_;
    int batchDepth_ = 0;
    bool pending_ = false; // changes of a batch not yet in the file
    // What the file held when the batch's first change was made: a batch that ends where it began
    // writes nothing.
    std::unique_ptr<Node> batchBase_;
    std::size_t fileWrites_ = 0;
};

} // namespace plat
