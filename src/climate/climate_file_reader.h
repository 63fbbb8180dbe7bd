#pragma once
// Reading a climate site into the project: finds the site's climate file, reads its header into the
// project climate and its body into the climate tables, then the statistics, humidity and detailed
// temperature files beside it. A site of the 2016 set is read from its own folder and corrected for solar
// radiation from its hourly files.
//
// A reading fills fresh tables and takes them over only when everything was read: a damaged or cut-off
// file gives a message naming the file and leaves the previous climate in place.
#include "common/finite_read.h"
#include "common/services.h"

#include <array>
#include <cstdint>
#include <string>

namespace plat {
class BinaryReader;
}

namespace qel {

struct ClimateGlobals;
struct ClimateTables;
class ClimateHost;

// Reads site SiteNr (0..5 the old reference files, 6 and above the climate files of the climate folder).
// FileName: ".KLM" in it means ChosenClimateFile names the file; ":" (sites 0..5) means the project
// climate's Name holds the full path; otherwise it is the beginning of the file names offered when the
// site's file is missing, and it receives the site number when it is empty then. When SvebySiteNr > 0 the
// site of the 2016 set is read instead. Answers whether a climate is in place that was read now or was
// already the project's; false when the reading stopped and the previous climate stayed.
bool ReadClimateFile(ClimateGlobals &g, ClimateHost &host, std::int32_t SiteNr,
                     std::string *FileName = nullptr);
bool ReadClimateFileSveby(ClimateGlobals &g, ClimateHost &host);

// The body of a climate file from the reader's position, into tables. The markers are returned; stage
// tells how far the reading came (1 and 2 after the header values, 3 after the hour counts, 5 after the
// temperature rows, 6 after sun table 2, 7 after the body).
struct ClimateBodyResult {
    std::int16_t X = 0; // marker after the temperature rows, 1111 in a sound file
    std::int16_t Y = 0; // last marker read, 2222 in a sound file without a regulation block
    bool hasBbr = false;
    std::int16_t Bbr2006Version = 0;
    std::int16_t BbrVersion = 0;
    bool bbrClosingWrong = false; // the regulation block's closing marker was not 20101
};
// A sun-table value that is not finite is not taken (the table keeps its value) and is listed in rejected.
ClimateBodyResult readClimateBody(plat::BinaryReader &file, ClimateTables &tables, int &stage,
                                  RejectedValues *rejected = nullptr);

// The humidity file beside a climate file into tables.HumTable; the first line is a header. services: what
// reading a number beyond any number asks.
void readHumidityFile(const std::string &path, ClimateTables &tables, const Services &services);

// Splits at tabs: element 0 holds the number of tab-terminated fields, elements 1.. the fields. The
// text after the last tab is dropped. More than 255 fields raise vb::SubscriptOutOfRange.
std::array<std::string, 256> SplitAtTabs(const std::string &Text);

} // namespace qel
