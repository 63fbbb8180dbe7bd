#pragma once
// The sites the site dialogs offer: the six old reference files in the climate folder's "klm" folder,
// recognised by name and size, and the newer climate files of the climate folder, which carry their site
// data in a header. Built afresh at every opening of a dialog; nothing of it is stored.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qel {
class ClimateHost;
}

namespace qel::sites {

inline constexpr std::uintmax_t kOldFileSize = 4720; // the old generation's files, exactly
inline constexpr int kMaxEntries = 1000;             // table indexes 0..999
inline constexpr int kFirstNewer = 6;

struct SiteEntry {
    std::int32_t siteNr = 0;
    std::string idText;
    std::string fileName; // newer files only
    std::string fullPath; // newer files only
    float latitude = 0;   // degrees north
    float longitude = 0;  // degrees, east negative as the files store it
    float meanTemp = 0;   // °C
    std::string name;     // shown in the list
    std::string description;
};

struct SiteTable {
    std::vector<SiteEntry> entries = std::vector<SiteEntry>(kFirstNewer); // 0..5 always present
    int siteCount() const { return static_cast<int>(entries.size()) - 1; }
};

// The header at the start of a newer climate file. Its three texts are each at most kMaxTextField
// characters; a header cut short, holding a longer text or a position or mean temperature that is not a
// number is refused.
inline constexpr std::size_t kMaxTextField = 2000;
struct SiteHeader {
    std::string idText;
    float latitude = 0;
    float longitude = 0;
    float meanTemp = 0;
    std::string name;
    std::string description;
};
std::optional<SiteHeader> readSiteHeader(std::string_view bytes);

// A name that may be joined to a folder: no separator, no "..", no drive colon, not empty.
bool isPlainFileName(std::string_view name);

struct BuildResult {
    enum class Status {
        Ok,
        EmptyFolder, // the folder holds no file or cannot be listed: the dialog closes
        Full,        // more files than the table holds: the first ones in listing order are listed
    };
    Status status = Status::Ok;
    SiteTable table;
};
// Reads the folder. Messages (texts 5060/5061 for an empty folder, 2943 for an old file of unknown name
// or a newer file whose header cannot be read, which is left out) go to the host. `language` names the
// description files beside the newer files, "<file> [language].cod"; a language that is not a plain name is
// not used.
BuildResult buildSiteTable(ClimateHost &host, const std::string &climateFolder, const std::string &language);

// The rows of the list: table indexes 0..5 for the old group, 6.. for the newer one, in table order.
std::vector<int> listRows(const SiteTable &table, bool oldGroup);

// The table entry of the project's site: the first newer entry with that number for 6 and above, the entry
// itself for 0..5; nothing when there is none.
std::optional<int> currentIndex(const SiteTable &table, std::int32_t siteNr);

// The site of the listed group nearest to a map point (x east longitude, y latitude, degrees), closer than
// ten degrees; the first of equally near sites wins.
std::optional<int> nearestSite(const SiteTable &table, bool oldGroup, double x, double y);

} // namespace qel::sites
