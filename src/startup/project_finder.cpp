/*
 * Lists a folder's matching files and previews the head of one. A look reads a bounded start of
 * the file, takes the leading float as the version and lets its band pick the head reader. That
 * reader fills a scratch document, which is dropped once the labels have been copied out. When the
 * head cannot be read, the version and date gathered before it are still returned.
 */
#include "startup/project_finder.h"

#include "common/clock.h"
#include "platform/binary_io.h"
#include "platform/paths.h"
#include "platform/vb.h"
#include "project/project_body_reader.h"
#include "project/project_files.h"
#include "project/reader_1996.h"
#include "startup/program_state.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace qel {

namespace fs = std::filesystem;

namespace {

// The sites of files older than the climate texts, by the number they stored.
constexpr std::array<const char *, 6> kOldSites = {"MALMÖ",     "VÄXJÖ",    "GÖTEBORG",
                                                   "STOCKHOLM", "BORLÄNGE", "ÖSTERSUND"};

// The buffer starts at the full limit and is cut to the count really read, so a short file gives
// just its own bytes and one that cannot be opened gives an empty string.
std::string readStart(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(kFinderReadLimit, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return bytes;
}

std::string fileDate(const fs::path &path) {
    std::error_code ec;
    const fs::file_time_type written = fs::last_write_time(path, ec);
    if (ec)
        return {};
    const LocalTime t = toLocalTime(std::chrono::time_point_cast<std::chrono::system_clock::duration>(
        std::chrono::file_clock::to_sys(written)));
    char text[32];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return text;
}

// Splits the number by hundreds: 200201 gives 2002 and 1, the remainder without a leading zero.
// NaN, infinities and huge values are turned away first, because converting them to an integer
// would be undefined; they show as the float's own text.
void showVersion(float version, ProjectFileLook &look) {
    const double v = std::trunc(static_cast<double>(version));
    if (!std::isfinite(v) || std::fabs(v) > 1e15) {
        look.MainVersion = vb::CStr(version);
        look.PartVersion.clear();
        return;
    }
    const auto whole = static_cast<long long>(v);
    look.MainVersion = std::to_string(whole / 100);
    look.PartVersion = std::to_string(whole % 100);
}

} // namespace

std::vector<std::string> FinderFileList(const fs::path &folder, std::string_view pattern) {
    std::vector<std::string> names = plat::listFiles(folder, pattern);
    std::sort(names.begin(), names.end(),
              [](const std::string &a, const std::string &b) { return plat::fileNameLess(a, b); });
    // Cut after sorting, so the names kept are the first in name order.
    if (names.size() > kFinderListLimit)
        names.resize(kFinderListLimit);
    return names;
}

ProjectFileLook LookAtProjectBytes(std::string bytes, const std::string &Datum) {
    ProjectFileLook look;
    look.Datum = Datum;
    plat::BinaryReader in(std::move(bytes));
    const float version = in.readFloat(plat::ReadMode::ZeroFill);
    showVersion(version, look);
    const int band = VersionBand(version);
    // The 1995 layout carries no head to show.
    if (band < 2)
        return look;
    ProjectDocument scratch;
    // The window tells of a zero floor area itself; nothing the walk meets reaches the user.
    ProjectFileHost quiet;
    ReadContext ctx{.host = quiet};
    ctx.services = programServices();
    ctx.StartState = 1; // no menus follow the file's air system
    ProjectHead head;
    try {
        head = band == 2 ? ReadProjectHead1996(in, version, scratch, ctx)
                         : ReadProjectHead(in, version, scratch, ctx);
    } catch (const std::exception &) {
        // No head field has been copied yet, so the optional labels stay without a value.
        return look; // not laid out as a project file of its version: version and date only
    }
    look.zeroFloorArea = head.storedTotalArea == 0;
    look.beskriv = head.descriptions;
    // From 200201 on the climate comes as texts from the scratch model. Before that the head's
    // site number picks from kOldSites, 0 giving MALMÖ and 5 ÖSTERSUND; a number outside 0 to 5
    // leaves the climate labels without a value.
    if (static_cast<double>(version) >= 200201) {
        look.ClimateFilename = scratch.model->SiteIdText;
        look.Actklimatort = scratch.model->SiteNameText1;
    } else if (head.siteNr >= 0 && head.siteNr < static_cast<int>(kOldSites.size())) {
        look.Actklimatort = kOldSites[static_cast<std::size_t>(head.siteNr)];
    }
    return look;
}

std::optional<ProjectFileLook> LookAtProjectFile(const fs::path &path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
        return std::nullopt;
    return LookAtProjectBytes(readStart(path), fileDate(path));
}

} // namespace qel
