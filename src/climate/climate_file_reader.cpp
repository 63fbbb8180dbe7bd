/*
 * Finds a climate file, reads it with the statistics, humidity and detailed temperature files
 * beside it, and hands the result to the program. ReadClimateFile and ReadClimateFileSveby do the
 * search, then readClimateFiles gathers the values in a PendingClimate whose tables begin as a
 * copy of the global ones. Only commitReading writes them into the globals and the project
 * climate, so an exception during reading leaves the former site data and hour tables in place and
 * goes to reportFailure. The caller must have set ChosenSiteNr before a reading starts, because
 * commitReading records it as the loaded site.
 */
#include "climate/climate_file_reader.h"

#include "climate/climat_info.h"
#include "climate/climate_files.h"
#include "climate/climate_globals.h"
#include "climate/climate_host.h"
#include "climate/climate_text.h"
#include "climate/sveby16_climate.h"
#include "climate/sveby16_data.h"
#include "common/file_refusal.h"
#include "platform/binary_io.h"
#include "platform/text_file.h"
#include "platform/vb.h"

#include <cmath>
#include <optional>

namespace qel {

namespace {

// A reading gives up after this many attempts to find a climate file that its folder search named.
constexpr int kMaxAttempts = 3;

constexpr int kNotChangedText = 1230; // "The climate has not been changed."
constexpr int kMarksWrongText = 1252; // "The control marks of the climate file are wrong:"
constexpr int kNotUsedText = 7759;    // "It is not used; the program goes on without it."
constexpr int kEndsEarlyText = 7760;  // ": it ends before the values it should hold."

LanguageText textsOf(ClimateHost &host) {
    // The lambda holds host by reference, so the returned function must not outlive the host.
    return [&host](int n) { return host.Strings(n); };
}

// A climate file whose control marks say it is not one: its values are not taken.
class MarksWrong : public std::runtime_error {
public:
    // The two marks are kept as read so that reportFailure can show them to the user.
    MarksWrong(std::int16_t x, std::int16_t y) : std::runtime_error("control marks"), X(x), Y(y) {}
    std::int16_t X;
    std::int16_t Y;
};

// The reason the reader refuses something that is no file at path (a folder, a device, a pipe), as its
// own read gives it.
std::string nonFileRefusal(ClimateHost &host, const std::string &path) {
    const std::optional<std::filesystem::path> real = climfiles::resolveNoCase(path);
    // Reading with a limit of 0 bytes makes the reader itself say why it refuses the path. A
    // TooLarge refusal only reflects that limit, so it is passed over and the general text below
    // is used.
    try {
        (void)plat::readFileBytes(real ? *real : std::filesystem::path(path), 0);
    } catch (const plat::FileReadError &refusal) {
        if (refusal.refusal() != plat::ReadRefusal::TooLarge)
            return FileRefusalText(refusal, textsOf(host));
    }
    return host.Strings(7750) + path + host.Strings(7752);
}

// A refused climate file is told with the reading's title; while the program starts, once.
void tellRefusal(ClimateGlobals &g, ClimateHost &host, const std::string &text) {
    if (host.programStarting()) {
        // Only the last text is remembered: the same refusal twice in a row is told once, but A,
        // then B, then A gives three messages.
        if (g.refusalToldAtStart == text)
            return;
        g.refusalToldAtStart = text;
    }
    host.message(text, ClimateIcon::Exclamation, host.Strings(1254));
}

// A site's climate that is no file is named, and the climate in place stays.
bool refuseNonFile(ClimateGlobals &g, ClimateHost &host, const std::string &path) {
    // Returns false in every case, so that a caller can end its own reading with this call's
    // result.
    tellRefusal(g, host, nonFileRefusal(host, path) + "\n" + host.Strings(kNotChangedText));
    return false;
}

// Whether the file beside a climate file can be read; one that is no file is named and left out, as a
// missing one is.
bool sideFileThere(ClimateHost &host, const std::string &path) {
    // This test must come before the existence test, so that a folder named like a side file gets
    // a message instead of being passed on for reading.
    if (climfiles::nonFileAt(path)) {
        host.message(nonFileRefusal(host, path) + "\n" + host.Strings(kNotUsedText),
                     ClimateIcon::Exclamation);
        return false;
    }
    return climfiles::existsNoCase(path);
}

// Everything a reading gathers before the program takes it over.
struct PendingClimate {
    // Must be set before readClimateFiles is called, which fills it through the pointer without a
    // test.
    std::unique_ptr<ClimateTables> tables;
    // -1 means no site, 0 to 5 a built-in reference site; any other number has its header record
    // read from the file.
    std::int32_t headerNr = 0; // what the project climate's LoadFromFile is called with
    std::optional<ClimateHeaderRecord> header;
    ClimateBodyResult body;
    bool hasClmPath = false; // the path holds ".clm": side files may lie beside it
    bool statisticsFound = false;
    bool humidityFound = false;
    std::optional<std::vector<DetailedTempRecord>> detailed;
    std::optional<DayPartTemperatures> dayParts; // from the hourly files of a site of the 2016 set
    RejectedValues rejected;                     // numbers that were not finite, so not taken
};

void readSunTable(plat::BinaryReader &file, ClimateTables &t, int table, RejectedValues *rejected) {
    // Reads 2 * 5 * 9 = 90 floats, the last index running fastest. A number that is refused still
    // uses up its place in the file, so the following ones stay aligned.
    for (int a = 1; a <= 2; ++a)
        for (int b = 0; b <= 4; ++b)
            for (int c = -4; c <= 4; ++c)
                takeFinite(t.SunTable[table][a][b][c], file.readFloat(plat::ReadMode::Strict), rejected,
                           "SunTable", table, a, b, c);
}

// A climate without a statistics file has no monthly shares of its own: the tables are emptied, so no
// month takes the previous climate's split, and the flag tells the calculation that there is none.
void clearStatistics(ClimateTables &t) {
    t.ClimateFileFlag = 0;
    for (auto *block : {&t.ClimateFileHours, &t.ClimateFileDayHours, &t.ClimateFileNightHours})
        for (auto &column : *block)
            column.fill(0);
    for (auto &column : t.ClimateFileTable)
        column.fill(0.0f);
}

std::string sideFile(const std::string &clmPath, const char *extension) {
    return climtext::replaceNoCase(clmPath, ".clm", extension);
}

// Reads the climate file at full and the files beside it into p. Throws on damage; stage and opened
// tell the error handling how far it came.
void readClimateFiles(const std::string &full, PendingClimate &p, int &stage, bool &opened,
                      ClimateHost &host) {
    // The path is resolved without regard to upper and lower case, while messages keep the
    // spelling of full; reportFailure looks for that spelling in the exception text.
    auto path = climfiles::resolveNoCase(full);
    if (!path)
        throw plat::ReadError(full + ": the file cannot be found");
    plat::BinaryReader file = plat::BinaryReader::fromFile(*path, plat::kClimateFileLimit);
    // Set only once the file has been loaded. Until then reportFailure names no step, since no
    // part of the contents has been read.
    opened = true;
    // Files of the sites -1 and 0 to 5 are read as starting directly with the body. Reading a
    // header there would shift every later value, and skipping it for another site would do the
    // same. commitReading relies on this condition too: without a header, headerNr is -1 or a
    // valid reference site.
    if (p.headerNr != -1 && (p.headerNr < 0 || p.headerNr > 5))
        p.header = readClimateHeader(file, &p.rejected);
    stage = 0;
    // The body reader only returns the marks; judging them is left to the check below. One right
    // mark is enough for the file to be accepted, so X = 1111 passes whatever Y holds.
    p.body = readClimateBody(file, *p.tables, stage, &p.rejected);
    // Marks that are both wrong say the body is not laid out as a climate: its hours would run to a year
    // that means nothing.
    if (p.body.X != 1111 && p.body.Y != 2222)
        throw MarksWrong(p.body.X, p.body.Y);

    p.hasClmPath = climtext::containsNoCase(full, ".clm");
    // From here the main file is complete, and step 8 in a message points to one of the side
    // files. A missing side file is tolerated, but an exception from reading one refuses the whole
    // climate, because nothing has been committed yet.
    stage = 8;
    if (p.hasClmPath) {
        std::string sta = sideFile(full, ".sta");
        p.statisticsFound = sideFileThere(host, sta);
        if (p.statisticsFound)
            ReadStatisticsFile(sta, *p.tables);
        else
            clearStatistics(*p.tables);
        std::string hum = sideFile(full, ".hum");
        p.humidityFound = sideFileThere(host, hum);
        // The flag and the emptied table go together: temperatures that the .hum file does not
        // list stay 0 instead of keeping the previous climate's humidity.
        p.tables->HumFlag = p.humidityFound ? 1 : 0;
        for (auto &row : p.tables->HumTable)
            row.fill(0);
        if (p.humidityFound) {
            // Used when the host offers no services of its own; it has to live until the humidity
            // file has been read.
            const UnattendedServices unattended;
            readHumidityFile(hum, *p.tables, host.services().value_or(unattended.services));
        }
        std::string stf = sideFile(full, ".stf");
        // The records are only kept here. They reach the project climate in commitReading, so a
        // later failure cannot leave the new temperatures beside the old site.
        if (sideFileThere(host, stf))
            p.detailed = readDetailedTempFile(climfiles::resolveNoCase(stf)->string(), &p.rejected);
    } else {
        clearStatistics(*p.tables);
        p.tables->HumFlag = 0;
        for (auto &row : p.tables->HumTable)
            row.fill(0);
    }
}

// The program takes over a complete reading.
void commitReading(ClimateGlobals &g, ClimateHost &host, PendingClimate &p, bool sveby) {
    ClimateClass &pc = *g.ProjectClimate;
    // The cast assigns just the ClimateTables part of the globals; the project climate, the chosen
    // names and the other members of g are untouched.
    static_cast<ClimateTables &>(g) = *p.tables;
    pc.Fuktkompensering = 0.3f;
    if (p.headerNr == -1)
        host.message("Unset climatefile");
    else if (p.header)
        pc.applyHeaderRecord(*p.header);
    else
        pc.applyReferenceSite(p.headerNr);
    // Both versions are reset first, so a file without these values does not inherit the previous
    // file's. The question at the end of this function depends on that zero.
    g.Bbr2006Version = 0;
    g.BbrVersion = 0;
    if (p.body.hasBbr) {
        g.Bbr2006Version = p.body.Bbr2006Version;
        g.BbrVersion = p.body.BbrVersion;
    }
    // A wrong closing mark is only reported; the two versions read before it stay in use.
    if (p.body.bbrClosingWrong)
        host.message("error last part of 2010");

    // Taken from ChosenSiteNr, not from p.headerNr. ReadClimateFile later compares its SiteNr with
    // this value to decide that nothing needs reading, so a stale ChosenSiteNr would make that
    // test answer for the wrong site.
    pc.SiteNr = g.ChosenSiteNr;
    pc.Name = sveby ? g.SvebySiteName + "(Sveby 2016)" : g.ChosenSiteName;
    pc.mvarFileName = g.ChosenClimateFile;
    host.setFolderFileName("Climate", g.ChosenClimateFile);
    pc.FilenameFull = g.ChosenClimateFileFull;
    if (p.dayParts)
        static_cast<DayPartTemperatures &>(pc) = *p.dayParts;
    g.SolarLoadOn = vb::vbTrue;

    if (!sveby && !(p.hasClmPath && p.statisticsFound))
        host.climateMenuNoStatistics();
    if (sveby)
        host.climateMenuHumidity(p.humidityFound);
    host.climateMenuSeparators();

    // Cleared before the records are looked at, so a climate without a .stf file does not go on
    // with the flag of the previous one.
    pc.DetaljedTemp = false;
    if (p.detailed)
        pc.applyDetailedTemp(*p.detailed);

    // Told after the takeover, because refused numbers do not stop a reading: the climate is in
    // use and the message lists what was left out.
    if (!p.rejected.empty())
        host.message(host.Strings(2741) + rejectedLines(p.rejected));

    // Has to follow the takeover of the versions above. The host is asked only when the zone is 1
    // and the file gave no version; it gets both globals to fill in.
    if (host.GetBBRZone() == 1 && g.BbrVersion == 0)
        host.askBbrEdition(g.BbrVersion, g.Bbr2006Version);
}

// The error handling of a reading: the message names the file and the stage; the previous climate stays.
void reportFailure(ClimateGlobals &g, ClimateHost &host, const std::string &full, const std::exception &e,
                   bool opened, int stage) {
    // What the user can act on is said in their language, the file named once.
    const std::string notChanged = "\n" + host.Strings(kNotChangedText);
    // Stays empty for an exception that is none of the three kinds below; the general message with
    // the exception's own text is then used.
    std::string said;
    if (const auto *refusal = dynamic_cast<const plat::FileReadError *>(&e))
        said = FileRefusalText(*refusal, textsOf(host)) + notChanged;
    else if (dynamic_cast<const plat::ShortReadError *>(&e) != nullptr)
        said = host.Strings(7750) + full + host.Strings(kEndsEarlyText) + notChanged +
               "\nstep=" + std::to_string(stage);
    else if (const auto *marks = dynamic_cast<const MarksWrong *>(&e))
        said = host.Strings(7750) + full + ":\n" + host.Strings(kMarksWrongText) + "\n<" +
               std::to_string(marks->X) + "> -< " + std::to_string(marks->Y) + ">" + notChanged;
    if (!said.empty()) {
        tellRefusal(g, host, said);
        return;
    }
    std::string what = e.what();
    // The path is put in front only if the exception text lacks it, so the file is not named
    // twice.
    if (opened && what.find(full) == std::string::npos)
        what = full + ": " + what;
    std::string text = opened ? what + "\nstep=" + std::to_string(stage) : host.Strings(1255) + "\n" + what;
    host.message(text, ClimateIcon::Exclamation, host.Strings(1254));
}

// The site name of a climate file: the text after the first occurrence of the number up to the next ".",
// without blanks around it.
std::string siteNameOfFile(const std::string &file, const std::string &number) {
    // With number "1201", "1201 Norrby.CLM" leaves " Norrby.CLM", which is cut at the dot and
    // trimmed to "Norrby". If the number does not occur, as can happen with a file the user
    // picked, the whole name up to the dot is used.
    size_t p = file.find(number);
    std::string rest = p == std::string::npos ? file : file.substr(p + number.size());
    return climtext::trimBlanks(rest.substr(0, rest.find('.')));
}

} // namespace

// Element 0 holds the number of tabs as text and the fields start at 1. Only text that ends in a
// tab becomes a field: "a<tab>b<tab>c" gives "2", "a", "b", and "c" is dropped. A 256th tab
// throws, because the array ends at index 255.
std::array<std::string, 256> SplitAtTabs(const std::string &Text) {
    std::array<std::string, 256> out;
    size_t count = 0;
    size_t start = 0;
    while (true) {
        size_t tab = Text.find('\t', start);
        if (tab == std::string::npos)
            break;
        if (++count > 255)
            throw vb::SubscriptOutOfRange();
        out[count] = Text.substr(start, tab - start);
        start = tab + 1;
    }
    out[0] = std::to_string(count);
    return out;
}

// The values carry no names in the file, so the order of the reads is the file format, and moving
// one shifts everything after it. The reader must stand behind the header record if there is one.
// The stage is raised after each block, so on failure it tells the last block that was completed.
ClimateBodyResult readClimateBody(plat::BinaryReader &file, ClimateTables &t, int &stage,
                                  RejectedValues *rejected) {
    using plat::ReadMode;
    ClimateBodyResult r;
    t.KlmHeader[0] = file.readInt32(ReadMode::Strict);
    stage = 1;
    t.KlmHeader[1] = file.readInt32(ReadMode::Strict);
    stage = 2;
    // The temperature runs slowest in the file although it is the last index of the table: 201 * 2
    // * 5 = 2010 numbers. The copy receives the same values and is a second, independent table.
    for (int c = -100; c <= 100; ++c)
        for (int d = 1; d <= 2; ++d)
            for (int k = 1; k <= 5; ++k) {
                std::int16_t v = file.readInt16(ReadMode::Strict);
                t.TempLevelHours[d][k][c] = v;
                t.TempLevelHoursCopy[d][k][c] = v;
            }
    stage = 3;
    // The second number of each row belongs to column 3 and the third to column 2. The values are
    // stored in tenths, so 215 becomes 21.5.
    static constexpr int columnOrder[4] = {1, 3, 2, 4};
    for (int row = 0; row <= 40; ++row)
        for (int col : columnOrder) {
            float v = static_cast<float>(file.readInt16(ReadMode::Strict)) / 10.0f;
            t.ClimateTempTable[col][row] = v;
            t.ClimateTempTableCopy[col][row] = v;
        }
    stage = 5;
    r.X = file.readInt16(ReadMode::Strict);
    // Adds up which sun tables the file brought: 10 for table 2 alone, 11 with table 1, and 111
    // with table 3 as well.
    t.SunTablesLoaded = 10;
    readSunTable(file, t, 2, rejected);
    stage = 6;
    r.Y = file.readInt16(ReadMode::Strict);

    // Everything from here on is optional. A file that ends after Y leaves Z at 0 and so takes the
    // branch that copies table 2.
    std::int16_t Z = 0;
    if (!file.atEnd())
        Z = file.readInt16(ReadMode::Strict);
    if (Z == 20061) {
        t.SunTablesLoaded += 1;
        readSunTable(file, t, 1, rejected);
        if (!file.atEnd())
            Z = file.readInt16(ReadMode::Strict);
        // If the file ended after table 1, Z still holds 20061 and this test fails, so table 3 is
        // not read.
        if (Z == 20062) {
            t.SunTablesLoaded += 100;
            readSunTable(file, t, 3, rejected);
            if (!file.atEnd())
                Z = file.readInt16(ReadMode::Strict);
        }
    } else {
        // Without the first extra mark the file has one sun table, which then serves for all
        // three.
        t.SunTable[1] = t.SunTable[2];
        t.SunTable[3] = t.SunTable[2];
        if (!file.atEnd()) {
            // The number held by Z is passed over, and this one replaces the earlier mark in r.Y.
            // A block such as 20101, 2, 3, 20101 gives Bbr2006Version 2 and BbrVersion 3. With r.Y
            // then at 20101, the marks check in readClimateFiles passes only if X is 1111.
            r.Y = file.readInt16(ReadMode::Strict);
            if (r.Y == 20101) {
                r.hasBbr = true;
                r.Bbr2006Version = file.readInt16(ReadMode::Strict);
                r.BbrVersion = file.readInt16(ReadMode::Strict);
                r.Y = file.readInt16(ReadMode::Strict);
                r.bbrClosingWrong = r.Y != 20101;
            }
        }
    }
    stage = 7;
    return r;
}

void readHumidityFile(const std::string &path, ClimateTables &tables, const Services &services) {
    // The path must resolve to an existing file, since the result is dereferenced without a test;
    // readClimateFiles makes sure of that with sideFileThere.
    plat::LineReader file = plat::LineReader::open(*climfiles::resolveNoCase(path), plat::kClimateFileLimit);
    // The first line is skipped unread, so data must start on the second.
    if (!file.atEnd())
        file.nextLine();
    while (!file.atEnd()) {
        auto fields = SplitAtTabs(file.nextLine());
        double T = std::floor(NumValue(fields[1], services));
        // Written as a negated range so that a NaN, for which both comparisons are false, is
        // refused as well. The check also keeps the row index below within -50 to 50.
        if (!(T >= -50 && T <= 50))
            throw plat::ReadError(path + ", line " + std::to_string(file.lineNumber()) +
                                  ": the temperature lies outside -50 to 50 °C");
        // Field 1 is the temperature, so the value for index i stands in field i + 2, up to field
        // 102; the last one counts only if a tab follows it. Rounding down comes first because
        // CInt alone would round 57.9 to 58 instead of 57.
        for (int i = 0; i <= 100; ++i)
            tables.HumTable[static_cast<int>(T)][i] =
                vb::CInt(std::floor(NumValue(fields[static_cast<size_t>(i + 2)], services)));
    }
}

void NewProjectClimate(ClimateGlobals &g, ClimateHost &host) {
    g.ProjectClimate = std::make_unique<ClimateClass>(host);
    // The list comes from the new object's site catalogue. The flag lives in the globals, so
    // replacing the project climate later does not repeat the message.
    const auto &missing = g.ProjectClimate->D().MissingSites();
    if (missing.empty() || g.svebyMissingReported)
        return;
    g.svebyMissingReported = true;
    std::string text;
    constexpr size_t shown = 15;
    for (size_t i = 0; i < missing.size() && i < shown; ++i)
        text += "Site " + missing[i] + " do not have any file!\n";
    // With 18 missing sites, 15 are listed and the last line counts the remaining 3.
    if (missing.size() > shown)
        text += "... and " + std::to_string(missing.size() - shown) + " more sites.\n";
    text += "These sites cannot be chosen.";
    host.message(text, ClimateIcon::Exclamation);
}

bool ReadClimateFile(ClimateGlobals &g, ClimateHost &host, std::int32_t SiteNr, std::string *FileName) {
    // A chosen Sveby site takes precedence; SiteNr and FileName are then ignored.
    if (g.SvebySiteNr > 0)
        return ReadClimateFileSveby(g, host);
    std::string localName;
    // An alias of the caller's string when one is given, so filling in name further down also
    // changes the caller's variable.
    std::string &name = FileName ? *FileName : localName;
    if (!g.ProjectClimate)
        NewProjectClimate(g, host);
    ClimateClass &pc = *g.ProjectClimate;
    const std::string nr = std::to_string(SiteNr);
    int stage = 0;
    bool opened = false;
    try {
        pc.NrOfRead = 0;
        for (int attempt = 1;; ++attempt) {
            pc.NrOfRead += 1;
            g.ClimateMonthAverage.fill(0.0f);
            // The climate already in place is not read again. A new ClimateClass has SiteNr -1, so
            // asking for -1 right after its creation ends here with true.
            if (SiteNr == pc.SiteNr)
                return true;
            if (SiteNr >= 6) {
                // A name containing ".KLM" skips the search, and ChosenClimateFile is used as it
                // already stands.
                if (!climtext::containsNoCase(name, ".KLM")) {
                    if (!climfiles::folderExistsNoCase(host.folderDir("Climate")))
                        host.setFolderDir("Climate", host.folderDir("Program"));
                    std::string dir = host.folderDir("Climate");
                    const std::string pattern = nr + "*.CLM";
                    // Holds the search pattern for now, so that the messages about a failed search
                    // can show what was looked for; the real site name replaces it once a file is
                    // settled.
                    g.ChosenSiteName = climfiles::join(dir, pattern);
                    auto found = climfiles::findFiles(dir, pattern);
                    const auto nonFiles =
                        found.empty() ? climfiles::findNonFiles(dir, pattern) : std::vector<std::string>{};
                    if (!found.empty()) {
                        g.ChosenClimateFile = found.front();
                    } else if (!nonFiles.empty()) {
                        // The site's file is there but is no file: named, not replaced by another site's.
                        return refuseNonFile(g, host, climfiles::join(dir, nonFiles.front()));
                    } else {
                        host.message("Kan inte hitta klimat med nr " + nr);
                        auto info = climfiles::findFiles(dir, host.folderInfoFileName("Climate"));
                        if (!info.empty() && info.front().size() > 2 && host.climatInfo()) {
                            plat::LineReader infoFile = plat::LineReader::open(
                                *climfiles::resolveNoCase(climfiles::join(dir, info.front())));
                            // The information file is loaded and set to the wanted site before the
                            // user is asked to choose a file.
                            host.climatInfo()->ReadFile(infoFile);
                            host.climatInfo()->SetClimateNr(SiteNr);
                        }
                        std::optional<std::string> chosen;
                        // If the folder holds other climate files, the user chooses at once. Only
                        // a folder without any leads to the search under the data root, which also
                        // moves the Climate folder there when it finds the site.
                        if (!climfiles::findFiles(dir, "*.CLM").empty()) {
                            chosen = host.chooseClimateFile("CLM" + name, host.LStrings(23));
                        } else {
                            if (name.empty())
                                name = nr;
                            std::string rootClimate = climfiles::join(host.dataRoot(), "Climate");
                            auto inRoot = climfiles::findFiles(rootClimate, pattern);
                            if (!inRoot.empty()) {
                                host.setFolderDir("Climate", rootClimate);
                                g.ChosenSiteName = climfiles::join(rootClimate, pattern);
                                chosen = inRoot.front();
                            } else {
                                chosen = host.chooseClimateFile("OneMissingCLM" + nr, host.LStrings(23));
                            }
                        }
                        if (!chosen) {
                            // The user declined: the former climate stays.
                            host.message(host.Strings(1233) + g.ChosenSiteName);
                            return false;
                        }
                        g.ChosenClimateFile = *chosen;
                    }
                }
                g.ChosenClimateFileFull = climfiles::join(host.folderDir("Climate"), g.ChosenClimateFile);
                g.ChosenSiteName = siteNameOfFile(g.ChosenClimateFile, nr);
                if (climfiles::nonFileAt(g.ChosenClimateFileFull))
                    return refuseNonFile(g, host, g.ChosenClimateFileFull);
                if (!climfiles::existsNoCase(g.ChosenClimateFileFull)) {
                    host.message(host.Strings(1233) + g.ChosenSiteName);
                    if (attempt >= kMaxAttempts)
                        return false;
                    // Starts the whole search again, since the file was listed but is no longer
                    // there; the third miss gives up. The other paths through the loop body
                    // return.
                    continue;
                }
            } else if (climtext::containsNoCase(name, ":")) {
                g.ChosenClimateFileFull = pc.Name;
            } else {
                // A negative number has no reference site, so the file name and site name chosen
                // earlier stay in use.
                if (SiteNr >= 0) {
                    const ReferenceSite &site = referenceSite(SiteNr);
                    g.ChosenClimateFile = site.oldFileName;
                    g.ChosenSiteName = site.siteName;
                }
                g.ChosenClimateFileFull =
                    climfiles::join(climfiles::join(host.folderDir("Climate"), "klm"), g.ChosenClimateFile);
            }
            if (climfiles::nonFileAt(g.ChosenClimateFileFull))
                return refuseNonFile(g, host, g.ChosenClimateFileFull);
            if (!climfiles::existsNoCase(g.ChosenClimateFileFull)) {
                host.message(host.Strings(1228) + "\n" + host.Strings(1229) + "\n" + host.Strings(1230));
                return false;
            }
            PendingClimate p;
            // Starting from a copy means that values the reading does not replace keep their
            // present contents, while the global tables stay untouched until commitReading.
            p.tables = std::make_unique<ClimateTables>(static_cast<const ClimateTables &>(g));
            p.headerNr = SiteNr;
            readClimateFiles(g.ChosenClimateFileFull, p, stage, opened, host);
            commitReading(g, host, p, false);
            return true;
        }
    } catch (const std::exception &e) {
        // The Chosen names in g already point to the refused file here, whereas the project
        // climate still describes the one in place.
        reportFailure(g, host, g.ChosenClimateFileFull, e, opened, stage);
        return false;
    }
}

bool ReadClimateFileSveby(ClimateGlobals &g, ClimateHost &host) {
    if (!g.ProjectClimate)
        NewProjectClimate(g, host);
    ClimateClass &pc = *g.ProjectClimate;
    SVEBY16_DataClass &D = pc.D();
    int stage = 0;
    bool opened = false;
    std::string full;
    try {
        pc.NrOfRead = 0;
        for (int attempt = 1;; ++attempt) {
            pc.NrOfRead += 1;
            g.ClimateMonthAverage.fill(0.0f);
            // The name decides, not the number: if the two disagree, the catalogue is searched and
            // SvebySiteNr corrected, the last match winning. A name that is not found ends the
            // reading without a message.
            if (D.SiteName(g.SvebySiteNr) != g.SvebySiteName) {
                for (int i = 1; i <= D.NrOfSite; ++i)
                    if (D.SiteName(i) == g.SvebySiteName)
                        g.SvebySiteNr = static_cast<std::int16_t>(i);
                if (D.SiteName(g.SvebySiteNr) != g.SvebySiteName)
                    return false;
            }
            if (!D.SiteAvailable(g.SvebySiteNr)) {
                host.message("Site " + SVEBY16_DataClass::RemoveSwedSign(g.SvebySiteName) +
                                 " do not have any file!",
                             ClimateIcon::Exclamation);
                return false;
            }
            // The catalogue index and the number in the file name differ; this one builds the
            // search pattern and is passed on as headerNr.
            const std::int32_t SiteFileNr = D.QEL_NR(g.SvebySiteNr);
            const std::string nr = std::to_string(SiteFileNr);
            const std::string folder = climfiles::join(host.folderDir("Climate"), "Sveby16");
            D.FilePlace = folder + "/";
            const std::string pattern = nr + "*.CLM";
            g.ChosenSiteName = climfiles::join(folder, pattern);
            auto found = climfiles::findFiles(folder, pattern);
            if (found.empty()) {
                if (const auto nonFiles = climfiles::findNonFiles(folder, pattern); !nonFiles.empty())
                    return refuseNonFile(g, host, climfiles::join(folder, nonFiles.front()));
                host.message("Kan inte hitta klimat med nr " + nr);
                host.message(host.Strings(1233) + g.ChosenSiteName);
                return false;
            }
            g.ChosenClimateFile = found.front();
            g.ChosenClimateFileFull = climfiles::join(folder, g.ChosenClimateFile);
            full = g.ChosenClimateFileFull;
            g.ChosenSiteName = siteNameOfFile(g.ChosenClimateFile, nr);
            if (climfiles::nonFileAt(full))
                return refuseNonFile(g, host, full);
            if (!climfiles::existsNoCase(full)) {
                host.message(host.Strings(1233) + g.ChosenSiteName);
                if (attempt >= kMaxAttempts)
                    return false;
                continue;
            }
            PendingClimate p;
            p.tables = std::make_unique<ClimateTables>(static_cast<const ClimateTables &>(g));
            p.headerNr = SiteFileNr;
            readClimateFiles(full, p, stage, opened, host);
            // Only the day-part portion of pc is copied. CalcCorr works on this copy and on the
            // pending tables, so if it throws, the project climate has not been changed.
            DayPartTemperatures dayParts = pc;
            D.CalcCorr(g.SvebySiteNr, host, *p.tables, dayParts);
            p.dayParts = dayParts;
            commitReading(g, host, p, true);
            return true;
        }
    } catch (const std::exception &e) {
        reportFailure(g, host, full, e, opened, stage);
        return false;
    }
}

} // namespace qel
