#pragma once
// The information file of the latest release that the update check fetches from the maker's server: line 1
// free, lines 2 to 4 "name=number" (version, edition, revision), line 5 "name=date". The value is what
// follows the first "="; a line without one is a value as a whole.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plat {
class RegistryStore;
}

namespace qel::tools {

// A fetched file larger than this is not an information file.
inline constexpr std::size_t kUpdateInfoLimit = 64 * 1024;

struct Release {
    std::int16_t version = 0;
    std::int16_t edition = 0;
    std::int16_t revision = 0;
    std::string date; // shown only, never compared
};

// The program's own release.
Release programRelease();

struct UpdateInfoRead {
    std::optional<Release> release;
    std::string error; // why the file is not an information file
};
UpdateInfoRead parseUpdateInfo(std::string_view bytes);

// Whether the available release is newer: version, then edition, then revision.
bool isNewer(const Release &available, const Release &program);

// Where the check looks: the maker's host (with a port when it is not 80) and the installed updater. Both
// are settings of the program's registry store; missing values take the defaults.
struct UpdateSettings {
    std::string host;
    std::string updater;
};
inline constexpr const char *kUpdateSettingsKey = "HKEY_CURRENT_USER\\Software\\Kelvaro\\QEL_2012\\Update";
UpdateSettings readUpdateSettings(const plat::RegistryStore &store, const std::string &programFolder);
// "http://" + host + "/Program/2012/Infofile2012.txt".
std::string updateAddress(const std::string &host);
// How long the download may take before the check gives up.
inline constexpr int kUpdateTimeoutMs = 15000;

// month × 10000 + day × 100 + hour: two times of the same hour of the same day, of any year, match.
std::int32_t HourRes(int month, int day, int hour);

} // namespace qel::tools
