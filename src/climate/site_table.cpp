/*
 * Builds the list of climate sites found in a folder and answers lookups on it. buildSiteTable
 * fills slots 0 to 5 from files in the klm subfolder that match a fixed name and size, appends one
 * entry per newer file whose header can be read, and finally swaps in descriptions from text files
 * beside them. headOf cuts the front off a file and readSiteHeader decodes it without touching the
 * disk. The row, index and nearest-site lookups work on the finished table and rely on index 6 as
 * the border between both groups.
 */
#include "climate/site_table.h"

#include "climate/climate_files.h"
#include "climate/climate_host.h"
#include "common/number_input.h"
#include "common/string_field.h"
#include "platform/binary_io.h"
#include "platform/text_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <exception>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace qel::sites {

namespace {

// Longitudes are negative for places east of Greenwich, the sign the newer files store, so
// nearestSite can treat both groups alike. descriptionText is a number handed to host.Strings, not
// the text itself.
struct OldSite {
    const char *fileName;
    float latitude, longitude, meanTemp;
    const char *name;
    int descriptionText;
};
// The position in this array becomes both the table slot and siteNr, so reordering it changes
// which site a stored number means. It must not grow past kFirstNewer, because the slots are
// written without enlarging the vector. File names stand in lower case since they are compared
// with a lowered name.
const std::array<OldSite, 6> kOldSites{{
    {"malmo.klm", 55.72f, -13.22f, 8.0f, "Malmö version 2000", 1235},
    {"vaxjo.klm", 56.93f, -14.73f, 6.5f, "Växjö version 2000", 1237},
    {"goteborg.klm", 57.7f, -12.0f, 7.9f, "Göteborg version 2000", 1240},
    {"stokholm.klm", 59.35f, -18.07f, 6.6f, "Stockholm version 2000", 1235},
    {"borlange.klm", 60.48f, -15.3f, 4.6f, "Borlänge version 2000", 1245},
    {"ostersnd.klm", 63.2f, -16.5f, 2.7f, "Östersund version 2000", 1248},
}};

std::string lower(std::string s) {
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // the bytes of å, ä and ö would be as plain char.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

bool hasClimateExtension(const std::string &name) {
    const std::string l = lower(name);
    return l.find(".klm") != std::string::npos || l.find(".clm") != std::string::npos;
}

// An empty result compares unequal to any size. The klm loop therefore skips a file whose size
// can't be had, while the newer loop lets it through to the header check, which reports it.
std::optional<std::uintmax_t> sizeOf(const std::string &storedPath) {
    const auto path = climfiles::resolveNoCase(storedPath);
    if (!path)
        return std::nullopt;
    std::error_code ec;
    const auto n = fs::file_size(*path, ec);
    if (ec)
        return std::nullopt;
    return n;
}

// The first bytes of a file: a header never needs more than its three longest texts and three numbers.
std::optional<std::string> headOf(const std::string &storedPath) {
    const auto path = climfiles::resolveNoCase(storedPath);
    if (!path)
        return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in)
        return std::nullopt;
    // Two bytes per character, with room for the ending code of each text, make 3 * 2 * 2001 + 12
    // = 12018 bytes.
    std::string bytes(3 * 2 * (kMaxTextField + 1) + 12, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A shorter file fills only part of the buffer; without this cut the zero padding would pass
    // for text endings and numbers.
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}

// The id text read as a number with either decimal sign; a number beyond the Long range is no site.
std::int32_t siteNumberOf(const std::string &idText) {
    try {
        const double v = ValDot(idText);
        // Written as a negated range so that NaN is turned away too. The 0 returned lies below
        // kFirstNewer, so currentIndex can't reach such a row by its number.
        if (!(v >= -2147483648.0 && v <= 2147483647.0))
            return 0;
        return vb::CLng(v);
    } catch (const std::exception &) {
        return 0;
    }
}

} // namespace

bool isPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..")
        return false;
    // Two dots are refused anywhere in the name, so "a..b" fails as well.
    if (name.find("..") != std::string_view::npos)
        return false;
    return name.find_first_of("/\\:") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

// The layout is the id text, three 4-byte floats, the name and the description, read strictly in
// this order because nothing in the data marks where a field starts.
std::optional<SiteHeader> readSiteHeader(std::string_view bytes) {
    // A text field ends with a code 0; one that runs past the limit or past the data is damage.
    auto field = [&](plat::BinaryReader &in) -> std::optional<std::string> {
        const size_t start = in.position();
        size_t n = 0;
        while (true) {
            // A text of 2000 characters passes, since n is 2000 when its ending code is read; a
            // 2001st character makes n 2001 and the next round refuses it.
            if (in.remaining() < 2 || n > kMaxTextField)
                return std::nullopt;
            const std::int16_t code = in.readInt16(plat::ReadMode::Strict);
            if (code <= 0)
                break;
            ++n;
        }
        // The first pass only proved that the text ends in time; the reader goes back so that
        // ReadStringField can take the same bytes.
        in.seek(start);
        try {
            return ReadStringField(in);
        } catch (const std::exception &) {
            return std::nullopt;
        }
    };
    plat::BinaryReader in{std::string(bytes)};
    SiteHeader h;
    auto id = field(in);
    if (!id || in.remaining() < 12)
        return std::nullopt;
    h.idText = *id;
    h.latitude = in.readFloat(plat::ReadMode::Strict);
    h.longitude = in.readFloat(plat::ReadMode::Strict);
    h.meanTemp = in.readFloat(plat::ReadMode::Strict);
    // A site with no place on the map or no mean temperature cannot be chosen: its row is refused.
    if (!std::isfinite(h.latitude) || !std::isfinite(h.longitude) || !std::isfinite(h.meanTemp))
        return std::nullopt;
    auto name = field(in);
    if (!name)
        return std::nullopt;
    auto description = field(in);
    if (!description)
        return std::nullopt;
    h.name = *name;
    h.description = *description;
    return h;
}

BuildResult buildSiteTable(ClimateHost &host, const std::string &climateFolder, const std::string &language) {
    BuildResult result;
    if (!climfiles::folderExistsNoCase(climateFolder) || climfiles::findFiles(climateFolder, "*.*").empty()) {
        host.message(host.Strings(5060) + " " + climateFolder + " " + host.Strings(5061));
        result.status = BuildResult::Status::EmptyFolder;
        return result;
    }
    SiteTable &table = result.table;

    const std::string klm = climfiles::join(climateFolder, "klm");
    for (const std::string &name : climfiles::findFiles(klm, "*.klm")) {
        if (!hasClimateExtension(name) || sizeOf(climfiles::join(klm, name)) != kOldFileSize)
            continue;
        const std::string l = lower(name);
        bool known = false;
        for (size_t i = 0; i < kOldSites.size(); ++i) {
            if (l != kOldSites[i].fileName)
                continue;
            const OldSite &o = kOldSites[i];
            // The slot follows the name, not the listing order. A slot whose file is absent keeps
            // its default entry, so indexes 0 to 5 exist in any case.
            SiteEntry &e = table.entries[i];
            e = SiteEntry{};
            e.siteNr = static_cast<std::int32_t>(i);
            e.idText = name;
            e.latitude = o.latitude;
            e.longitude = o.longitude;
            e.meanTemp = o.meanTemp;
            e.name = o.name;
            e.description = host.Strings(o.descriptionText);
            known = true;
        }
        if (!known)
            host.message(host.Strings(2943) + name + " ?");
    }

    for (const std::string &name : climfiles::findFiles(climateFolder, "*.clm")) {
        const std::string full = climfiles::join(climateFolder, name);
        if (!hasClimateExtension(name) || sizeOf(full) == kOldFileSize)
            continue;
        // siteCount() + 1 is the number of entries. Six are there from the start, so at most 994
        // newer files fit before the status becomes Full.
        if (table.siteCount() + 1 >= kMaxEntries) {
            result.status = BuildResult::Status::Full;
            break;
        }
        const auto head = headOf(full);
        const auto header = head ? readSiteHeader(*head) : std::nullopt;
        if (!header) {
            // One damaged file costs only its own row.
            host.message(host.Strings(2943) + name + " ?");
            continue;
        }
        SiteEntry e;
        e.fullPath = full;
        e.fileName = name;
        e.idText = header->idText;
        e.siteNr = siteNumberOf(e.idText);
        e.latitude = header->latitude;
        e.longitude = header->longitude;
        e.meanTemp = header->meanTemp;
        e.name = header->name;
        e.description = header->description;
        table.entries.push_back(std::move(e));
    }

    if (isPlainFileName(language)) {
        for (int i = kFirstNewer; i <= table.siteCount(); ++i) {
            SiteEntry &e = table.entries[static_cast<size_t>(i)];
            // A shorter name would make the unsigned size() - 4 below wrap around.
            if (e.fileName.size() < 4)
                continue;
            // With language "en", "abc.clm" leads to "abc [en].cod".
            const std::string codName =
                e.fileName.substr(0, e.fileName.size() - 4) + " [" + language + "].cod";
            const auto path = climfiles::resolveNoCase(climfiles::join(climateFolder, codName));
            if (!path)
                continue;
            try {
                // The lines are gathered apart, so a read that fails halfway leaves the entry's
                // description whole.
                std::string text;
                for (const std::string &line : plat::readTextFile(*path))
                    text += line + "\r";
                e.description = text;
            } catch (const std::exception &) {
                // An unreadable description file leaves the header's description.
            }
        }
    }
    return result;
}

std::vector<int> listRows(const SiteTable &table, bool oldGroup) {
    std::vector<int> rows;
    // siteCount() is the last index, not a count, hence the <=.
    for (int i = 0; i <= table.siteCount(); ++i)
        if ((i < kFirstNewer) == oldGroup)
            rows.push_back(i);
    return rows;
}

std::optional<int> currentIndex(const SiteTable &table, std::int32_t siteNr) {
    if (siteNr >= kFirstNewer) {
        for (int i = kFirstNewer; i <= table.siteCount(); ++i)
            if (table.entries[static_cast<size_t>(i)].siteNr == siteNr)
                return i;
        return std::nullopt;
    }
    if (siteNr >= 0)
        return siteNr;
    return std::nullopt;
}

std::optional<int> nearestSite(const SiteTable &table, bool oldGroup, double x, double y) {
    std::optional<int> chosen;
    // The square of ten degrees, compared with squared distances to spare the root.
    double best = 100;
    for (int i : listRows(table, oldGroup)) {
        const SiteEntry &e = table.entries[static_cast<size_t>(i)];
        // The stored longitude is negative eastwards, so adding it gives the difference: a point
        // at 13.22 and a stored -13.22 give 0.
        const double d = (y - e.latitude) * (y - e.latitude) + (x + e.longitude) * (x + e.longitude);
        if (d < best) {
            best = d;
            chosen = i;
        }
    }
    return chosen;
}

} // namespace qel::sites
