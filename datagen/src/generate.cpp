/*
 * Computes a set of synthetic climate files in memory, writes them under a data root, and checks
 * such a root against a list of hashes. generateClimateSet first makes an OwnWeather for every
 * site that has normals; the other catalogue sites, the reference and default files and the old
 * files all start from those finished objects. The results collect in a Writer, whose flush comes
 * last, so an input or calculation that fails earlier leaves the generated files on disk as they
 * were. Worker threads fill slots fixed by index, which keeps the output independent of the number
 * of threads.
 */
#include "generate.h"

#include "climate_output.h"
#include "inputs.h"
#include "sha256.h"
#include "weather.h"

#include "climate/sveby16_data.h"
#include "common/sun_table_file.h"
#include "platform/atomic_file.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace climgen {

namespace {

// A site with weather of its own: a reference of the catalogue, or an old site that is none.
struct OwnWeather {
    // Points into the Inputs passed to makeOwnWeather, which must therefore outlive this object.
    const SiteNormals *normals = nullptr;
    SitePosition position;
    std::uint64_t seed = 0;
    SiteSun sun;
    // Fitted to the site's own radiation normals; derivedSeries applies the same values to the sun
    // of another site.
    std::vector<double> clearness;
    // Kept unrounded because derivedSeries and the old climate files shift these values and round
    // afterwards. Starting from series.tenths would round twice.
    std::vector<double> temperature; // before rounding
    // Stays 1 when a cold spell is deepened; otherwise the search in makeOwnWeather sets it
    // between 0.2 and 1.
    double anomalyScale = 1;
    ColdSpell spell;
    SiteSeries series;
};

// The seed follows from the version string and the site name alone, so a second run repeats the
// same weather. Changing kGeneratorVersion reseeds every site, and a manifest made before the
// change will then no longer match.
std::uint64_t seedOf(const std::string &site) {
    return fnv1a64(std::string(kGeneratorVersion) + ":" + site);
}

// Works in a fixed order: the sun, then the clearness fitted to the radiation normals, then the
// temperature, which takes the clearness as input. Throws when the site has no normals or no
// position.
std::unique_ptr<OwnWeather> makeOwnWeather(const Inputs &in, const SunTimes &times, const std::string &name) {
    auto w = std::make_unique<OwnWeather>();
    w->normals = &in.normalsOf(name);
    w->position = in.positionOf(name);
    w->seed = seedOf(name);
    // Each purpose has a stream with its own label, so drawing more numbers for one does not move
    // the sequence of another.
    RandomStream clearStream(w->seed, "clearness");
    RandomStream anomalyStream(w->seed, "anomaly");
    RandomStream noiseStream(w->seed, "noise");
    RandomStream weatherStream(w->seed, "weather");

    w->sun = siteSun(times, w->position.latitude, w->position.longitude, true);
    const std::vector<double> scores = clearnessScores(clearStream, in.model.clearnessPersistence);
    w->clearness = fitClearness(w->sun, scores, w->normals->ghi, in.model.clearnessSpread);
    const Radiation radiation = splitRadiation(w->sun, hourlyGlobal(w->sun, w->clearness));

    // The coldest day of the year has the site's one-day design temperature as its mean. Normally the
    // coldest spell of December to February is deepened; should the year already have a day colder than
    // the design value, the spread of the anomalies is narrowed instead.
    const TemperatureDraws draws = drawTemperature(anomalyStream, noiseStream, weatherStream);
    const Monthly sun = sunShare(w->sun);
    // One trial of the searches: the coldest day for a given scale and spell. It is taken from the
    // rounded tenths, as they go into the files, so the search aims at the value that can be read
    // back from them.
    auto coldest = [&](double scale, ColdSpell spell) {
        return coldestDayMean(roundToTenths(
            ownTemperature(*w->normals, in.model, draws, scores, w->clearness, sun, scale, spell),
            w->normals->tmean));
    };
    const double design = w->normals->design;
    // The year as drawn, with full anomalies and no deepened spell; it decides which of the two
    // searches runs.
    const std::vector<int> natural = roundToTenths(
        ownTemperature(*w->normals, in.model, draws, scores, w->clearness, sun, 1.0), w->normals->tmean);
    double lo, hi;
    // With a design value of -20, a natural coldest day of -17.4 is too mild and its spell is
    // deepened; one of -22 is already too cold and the other branch narrows the anomalies.
    if (coldestDayMean(natural) > design) {
        // The day is fixed before the search, so that only the depth varies from one trial to the
        // next.
        w->spell.day = coldestWinterSpell(natural);
        lo = 0.0;
        hi = 60.0;
        // A coldest day still above the design value means the spell is too shallow, so the lower
        // bound rises. Forty halvings shrink the 60 K interval far below the 0.1 degree step of
        // the output. The depth cannot leave 0 to 60 K.
        for (int it = 0; it < 40; ++it) {
            const double mid = 0.5 * (lo + hi);
            if (coldest(1.0, {w->spell.day, mid}) > design)
                lo = mid;
            else
                hi = mid;
        }
        w->spell.depth = 0.5 * (lo + hi);
    } else {
        lo = 0.2;
        hi = 1.0;
        // Here a larger scale means a colder coldest day, so a trial that is too mild raises the
        // lower bound. The first trial is 0.6; if that is too mild the next is 0.8, otherwise 0.4.
        for (int it = 0; it < 40; ++it) {
            const double mid = 0.5 * (lo + hi);
            if (coldest(mid, {}) > design)
                lo = mid;
            else
                hi = mid;
        }
        w->anomalyScale = 0.5 * (lo + hi);
    }
    // Serves both branches, since the one that did not run left its setting at the default. It
    // must use the same draws and scores as the trials, or the coldest day found by the search
    // would not come back.
    w->temperature =
        ownTemperature(*w->normals, in.model, draws, scores, w->clearness, sun, w->anomalyScale, w->spell);

    SiteSeries &s = w->series;
    s.name = name;
    s.latitude = w->position.latitude;
    s.longitude = w->position.longitude;
    s.weatherOf = name;
    s.seed = w->seed;
    // The monthly means that the rounding works towards; they are stored with the series and
    // passed to roundToTenths below.
    s.targets = w->normals->tmean;
    s.ghiTarget = w->normals->ghiYear;
    s.tenths = roundToTenths(w->temperature, s.targets);
    s.radiation = radiation;
    return w;
}

// A site that takes a reference's weather sequence. Its summer means move from the reference's by the
// latitude gradient, its winter means by the design gradient times the difference of the two design
// temperatures; the winter weather is then widened or narrowed until the site's coldest day is its own
// design temperature. Radiation follows the site's own sun with the reference's daily clearness.
SiteSeries derivedSeries(const Inputs &in, const SunTimes &times, const OwnWeather &ref,
                         const SitePosition &pos) {
    SiteSeries s;
    s.name = pos.site;
    s.latitude = pos.latitude;
    s.longitude = pos.longitude;
    s.weatherOf = ref.series.name;
    s.seed = ref.seed;
    const Model &model = in.model;
    // A month with weight 0 follows latitude only, one with weight 1 the design temperature only.
    // With weight 1, a design gradient of 0.5 and a site designed for 4 K colder than the
    // reference, the month moves by 0.5 * -4 = -2 K.
    Monthly shift{};
    for (size_t m = 0; m < 12; ++m) {
        const double w = model.winterWeight[m];
        shift[m] = (1.0 - w) * model.latitudeGradient[m] * (pos.latitude - ref.position.latitude) +
                   w * model.designGradient * (pos.design - ref.normals->design);
        s.targets[m] = ref.normals->tmean[m] + shift[m];
    }
    // The reference's departures from its monthly normals, taken before any shift, so that scaling
    // them changes the spread of the weather and not the move between the sites.
    const std::vector<double> anomaly = dailyAnomaly(ref.temperature, ref.normals->tmean);
    std::vector<double> weight = monthlyCurve(model.winterWeight);
    // The curve made from the twelve weights is held to 0..1, so that no value is scaled in the
    // wrong direction or by more than the scale asks for.
    for (double &w : weight)
        w = std::clamp(w, 0.0, 1.0);
    const std::vector<double> shifted = shiftedTemperature(ref.temperature, shift, s.targets);
    // Scale 1 adds nothing and gives the plainly shifted weather. With weight 1, scale 0 takes the
    // anomaly out and scale 2 doubles it; where the weight is 0 the temperature stays as it is, so
    // summer keeps the reference's weather.
    auto series = [&](double scale) {
        std::vector<double> t = shifted;
        for (size_t i = 0; i < t.size(); ++i)
            t[i] += (scale - 1.0) * weight[i] * anomaly[i];
        // The added part can pull a month off its mean, so the series is brought back to the
        // targets before it is rounded.
        recentre(t, s.targets);
        return roundToTenths(t, s.targets);
    };
    // Sixteen halvings of 0..4 leave an interval of about 0.00006. Every trial builds and rounds a
    // whole year, so the number of steps weighs directly on the run time of each derived site.
    double lo = 0.0, hi = 4.0;
    for (int it = 0; it < 16; ++it) {
        const double mid = 0.5 * (lo + hi);
        if (coldestDayMean(series(mid)) > pos.design)
            lo = mid;
        else
            hi = mid;
    }
    s.tenths = series(0.5 * (lo + hi));
    const SiteSun sun = siteSun(times, pos.latitude, pos.longitude, false);
    s.radiation = splitRadiation(sun, hourlyGlobal(sun, ref.clearness));
    return s;
}

// The temperatures are passed in, while radiation, sun and seed come from the weather object. The
// longitude must arrive in the stored form, with east negative; the callers negate the position's
// value.
std::string clmBytes(const OwnWeather &w, const std::vector<int> &tenths, const std::string &id,
                     const std::string &name, float latitude, float longitudeStored) {
    ClimateHeader h;
    h.id = id;
    h.latitude = latitude;
    h.longitudeStored = longitudeStored;
    h.annualMean = static_cast<float>(annualMean(tenths));
    h.name = name;
    h.description = "Synthetic climate from approximate normals; not measured";
    h.seed = w.seed;
    return climateHeaderBytes(h) + qel::sunTableFileBytes(climateBody(tenths, w.series.radiation, w.sun));
}

// The old extension must stand at the very end: "Habo synthetic.csv" becomes "Habo synthetic.sta",
// while a name with ".csv" in the middle only, or not at all, throws instead of yielding a wrong
// path.
std::string replaceExtension(const std::string &name, const std::string &from, const std::string &to) {
    const size_t p = name.rfind(from);
    if (p == std::string::npos || p + from.size() != name.size())
        throw std::runtime_error("unexpected file name " + name);
    return name.substr(0, p) + to;
}

// Holds the files by path until flush. The sorted map gives the file list, and so the manifest,
// the same order on every run.
class Writer {
public:
    explicit Writer(std::filesystem::path root) : root_(std::move(root)) {}

    void add(const std::string &path, std::string bytes) {
        // A second file of the same path would silently replace the first, so it is refused here,
        // before anything is written.
        if (pending_.count(path))
            throw std::runtime_error("two files named " + path);
        pending_[path] = std::move(bytes);
    }

    // Writes every file, each atomically, a few at a time.
    std::vector<GeneratedFile> flush() {
        // The jobs point into the map's nodes, so pending_ must not change until all threads have
        // been joined.
        std::vector<std::pair<const std::string *, const std::string *>> jobs;
        for (const auto &[path, bytes] : pending_)
            jobs.emplace_back(&path, &bytes);
        std::vector<GeneratedFile> files(jobs.size());
        std::vector<std::string> errors(jobs.size());
        // hardware_concurrency may return 0 when the count is unknown; the outer max still leaves
        // one thread.
        const size_t threads = std::max<size_t>(1, std::min<size_t>(8, std::thread::hardware_concurrency()));
        std::vector<std::thread> pool;
        for (size_t t = 0; t < threads; ++t)
            pool.emplace_back([&, t] {
                // Thread t takes every threads-th job: with 8 threads, thread 2 handles jobs 2,
                // 10, 18 and so on. No index belongs to two threads, so files and errors need no
                // lock.
                for (size_t i = t; i < jobs.size(); i += threads) {
                    // The paths are UTF-8. Building them from plain narrow strings would read them
                    // in the system's code page on Windows.
                    const std::filesystem::path target = root_ / std::filesystem::u8path(*jobs[i].first);
                    std::error_code ec;
                    std::filesystem::create_directories(target.parent_path(), ec);
                    plat::WriteResult r = plat::replaceFileAtomically(target, *jobs[i].second);
                    if (!r)
                        errors[i] = r.error;
                    files[i] = {*jobs[i].first, sha256Hex(*jobs[i].second), jobs[i].second->size()};
                }
            });
        for (auto &t : pool)
            t.join();
        // Failures are looked at after all jobs have run, so other files may already be replaced
        // when this throws. The first error in path order is the one reported.
        for (const std::string &e : errors)
            if (!e.empty())
                throw std::runtime_error(e);
        pending_.clear();
        return files; // in path order, as the map holds them
    }

private:
    std::filesystem::path root_;
    std::map<std::string, std::string> pending_;
};

} // namespace

GenerationSummary generateClimateSet(const std::filesystem::path &inputsFolder,
                                     const std::filesystem::path &dataRoot) {
    const Inputs in = readInputs(inputsFolder);
    // The catalogue's own list: names, references and the reference each site is served from. No folder
    // is searched (the path does not exist).
    const qel::SVEBY16_DataClass catalogue((dataRoot / "no such folder").string());
    // The count is checked first because the loop below, and the jobs later, index positions by
    // catalogue number minus 1.
    if (static_cast<int>(in.positions.size()) != catalogue.NrOfSite)
        throw std::runtime_error("site-coordinates.tsv must list the catalogue's " +
                                 std::to_string(catalogue.NrOfSite) + " sites");
    for (int i = 1; i <= catalogue.NrOfSite; ++i)
        if (in.positions[static_cast<size_t>(i - 1)].site != catalogue.SiteName(i))
            throw std::runtime_error("site-coordinates.tsv: site " + std::to_string(i) + " is \"" +
                                     in.positions[static_cast<size_t>(i - 1)].site +
                                     "\", the catalogue says \"" + catalogue.SiteName(i) + "\"");

    const SunTimes times = makeSunTimes();
    std::map<std::string, std::unique_ptr<OwnWeather>> own;
    // References come first, in catalogue order, then the other sites with normals. The summary
    // notes follow this order.
    std::vector<std::string> ownNames;
    for (int k = 1; k <= catalogue.NrOfRef; ++k)
        ownNames.push_back(catalogue.SiteName(-k));
    for (const SiteNormals &n : in.normals)
        if (std::find(ownNames.begin(), ownNames.end(), n.name) == ownNames.end())
            ownNames.push_back(n.name);
    // Caught here so that a wrong name in the old-sites table stops the run before the weather is
    // calculated.
    for (const OldSite &o : in.oldSites)
        if (std::find(ownNames.begin(), ownNames.end(), o.normalsOf) == ownNames.end())
            throw std::runtime_error("old-sites.tsv: no normals for " + o.normalsOf);
    {
        std::vector<std::unique_ptr<OwnWeather>> made(ownNames.size());
        std::vector<std::thread> pool;
        std::vector<std::string> errors(ownNames.size());
        for (size_t i = 0; i < ownNames.size(); ++i)
            pool.emplace_back([&, i] {
                // An exception that left the thread function would end the program, so its text is
                // carried to the calling thread and thrown after the join.
                try {
                    made[i] = makeOwnWeather(in, times, ownNames[i]);
                } catch (const std::exception &e) {
                    errors[i] = e.what();
                }
            });
        for (auto &t : pool)
            t.join();
        for (const std::string &e : errors)
            if (!e.empty())
                throw std::runtime_error(e);
        // The map is filled after the join, by one thread, because a std::map must not be inserted
        // into from several at once.
        for (size_t i = 0; i < ownNames.size(); ++i)
            own[ownNames[i]] = std::move(made[i]);
    }

    GenerationSummary summary;
    for (const std::string &name : ownNames) {
        const OwnWeather &w = *own[name];
        // spell.day counts from 0, so the note adds 1.
        summary.notes.push_back(name + ": anomaly scale " + fixed(w.anomalyScale, 3) + ", cold spell " +
                                fixed(w.spell.depth, 1) + " K on day " + std::to_string(w.spell.day + 1) +
                                ", coldest day " + fixed(coldestDayMean(w.series.tenths), 1) + " C (design " +
                                fixed(w.normals->design, 1) + "), coldest 0.4 % of hours " +
                                fixed(coldQuantile(w.series.tenths), 1) + " C, annual mean " +
                                fixed(annualMean(w.series.tenths), 2) + " C");
    }

    Writer out(dataRoot);
    const std::string sveby = "Climate/Sveby16/";

    // Hourly files and statistics of every catalogue site. Names that the catalogue's search cannot tell
    // apart (Habo and Håbo, the two Österåker) share the file of the first of them, its winter shaped to the
    // mean of their design temperatures so that it serves both.
    struct Job {
        // The first catalogue site with this file name; its name and position are used for the
        // whole group.
        int site;
        std::string file;
        double designSum = 0;
        int sharers = 0;
    };
    std::vector<Job> jobs;
    for (int i = 1; i <= catalogue.NrOfSite; ++i) {
        const std::string file =
            qel::SVEBY16_DataClass::RemoveSwedSign(catalogue.SiteName(i)) + " synthetic.csv";
        auto job = std::find_if(jobs.begin(), jobs.end(), [&](const Job &j) { return j.file == file; });
        // insert may move the vector's storage, so the iterator it returns replaces the one from
        // find_if.
        if (job == jobs.end())
            job = jobs.insert(jobs.end(), Job{i, file});
        job->designSum += in.positions[static_cast<size_t>(i - 1)].design;
        ++job->sharers;
    }
    std::vector<std::string> csv(jobs.size()), sta(jobs.size()), errors(jobs.size());
    {
        const size_t threads = std::max<size_t>(1, std::min<size_t>(16, std::thread::hardware_concurrency()));
        std::vector<std::thread> pool;
        for (size_t t = 0; t < threads; ++t)
            pool.emplace_back([&, t] {
                for (size_t j = t; j < jobs.size(); j += threads) {
                    try {
                        const int i = jobs[j].site;
                        // A site with normals of its own has its own weather; the others take their
                        // reference's.
                        const auto mine = own.find(catalogue.SiteName(i));
                        SiteSeries s;
                        if (mine != own.end()) {
                            s = mine->second->series;
                        } else {
                            const OwnWeather &ref =
                                *own.at(catalogue.SiteName(-catalogue.NearestReference(i)));
                            SitePosition pos = in.positions[static_cast<size_t>(i - 1)];
                            // Two sharers designed for -20 and -24 get a winter shaped to -22. A
                            // site without sharers keeps its own value, as the sum is divided by
                            // 1.
                            pos.design = jobs[j].designSum / jobs[j].sharers;
                            s = derivedSeries(in, times, ref, pos);
                        }
                        csv[j] = hourlyFileBytes(s);
                        sta[j] = statisticsFileBytes(s.tenths);
                    } catch (const std::exception &e) {
                        errors[j] = e.what();
                    }
                }
            });
        for (auto &t : pool)
            t.join();
    }
    for (const std::string &e : errors)
        if (!e.empty())
            throw std::runtime_error(e);
    for (size_t j = 0; j < jobs.size(); ++j) {
        out.add(sveby + jobs[j].file, std::move(csv[j]));
        out.add(sveby + replaceExtension(jobs[j].file, ".csv", ".sta"), std::move(sta[j]));
    }

    // The references: their hourly file under the set's name, and their monthly climate file.
    std::vector<LibrarySite> library;
    for (int k = 1; k <= catalogue.NrOfRef; ++k) {
        const OwnWeather &w = *own[catalogue.SiteName(-k)];
        out.add(sveby + catalogue.SVEBY_Name(-k), hourlyFileBytes(w.series));
        const std::string clm = catalogue.QEL_Name(-k);
        out.add(sveby + clm, clmBytes(w, w.series.tenths, std::to_string(catalogue.QEL_NR(-k)),
                                      w.series.name + " (synthetic)", static_cast<float>(w.position.latitude),
                                      static_cast<float>(-w.position.longitude)));
        out.add(sveby + replaceExtension(clm, ".clm", ".sta"), statisticsFileBytes(w.series.tenths));
        // The entry holds the address of the series, which stays valid because own keeps the
        // objects until the library files below have been built.
        library.push_back(
            {w.series.name + " (synthetic)", w.position.latitude, w.position.longitude, &w.series.tenths});
    }

    // The default site and the settings' default climate file, both from the Stockholm weather.
    const OwnWeather &stockholm = *own.at("Stockholm");
    for (const auto &[id, name] :
         {std::pair<std::string, std::string>{"37405", "Synthetic default"}, {"37416", "Stockholm"}}) {
        const std::string file = "Climate/" + id + " " + name;
        out.add(file + ".clm",
                clmBytes(stockholm, stockholm.series.tenths, id, id == "37405" ? name : name + " (synthetic)",
                         static_cast<float>(stockholm.position.latitude),
                         static_cast<float>(-stockholm.position.longitude)));
        out.add(file + ".sta", statisticsFileBytes(stockholm.series.tenths));
    }

    // The six old climate files: a site's weather shifted evenly to the old annual mean.
    for (const OldSite &o : in.oldSites) {
        const OwnWeather &w = *own.at(o.normalsOf);
        // Months count by their days, so January weighs more than February, as it does in a mean
        // over the hours.
        double mean = 0; // of the hours
        for (size_t m = 0; m < 12; ++m)
            mean += w.normals->tmean[m] * daysInMonth(static_cast<int>(m)) / kDays;
        Monthly shift{}, targets{};
        for (size_t m = 0; m < 12; ++m) {
            // The same shift in all months: with a mean of 6.2 and an old annual mean of 7.0, each
            // month rises by 0.8 K and the seasonal shape remains.
            shift[m] = o.annualMean - mean;
            targets[m] = w.normals->tmean[m] + shift[m];
        }
        const std::vector<int> tenths =
            roundToTenths(shiftedTemperature(w.temperature, shift, targets), targets);
        std::string bytes = qel::sunTableFileBytes(climateBody(tenths, w.series.radiation, w.sun));
        if (bytes.size() != qel::sunTableFileSize)
            throw std::runtime_error("an old climate file must be 4720 bytes");
        out.add("Climate/klm/" + o.file, std::move(bytes));
    }

    out.add("Climate/InfoFiles/Energy_SW.QEI", energyLibraryBytes(library));
    out.add("Climate/InfoFiles/Ashrae_SW.QEI", ashraeLibraryBytes(library));
    out.add("Climate/InfoFiles/AverageYear_SW.QEI", averageYearLibraryBytes(library));

    summary.files = out.flush();
    return summary;
}

// Two spaces separate the columns, and verifyAgainstManifest splits at them; the two must change
// together.
std::string manifestText(const std::vector<GeneratedFile> &files) {
    std::string text = "# SHA-256, size and path of every generated climate file; see datagen/README.md\n";
    for (const GeneratedFile &f : files)
        text += f.sha256 + "  " + std::to_string(f.size) + "  " + f.path + "\n";
    return text;
}

// The hash alone decides; the size column is not compared. Files under the root that the manifest
// does not list are not looked at.
std::vector<std::string> verifyAgainstManifest(const std::filesystem::path &dataRoot,
                                               const std::string &manifest) {
    std::vector<std::string> problems;
    std::istringstream lines(manifest);
    std::string line;
    size_t count = 0;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        // For "ab12  4720  Climate/x.clm" the separators are found at 4 and 10, and the path
        // starts at 12. Only the first two separators count, so a path may itself contain spaces.
        const size_t a = line.find("  ");
        const size_t b = a == std::string::npos ? a : line.find("  ", a + 2);
        if (b == std::string::npos) {
            problems.push_back("unreadable manifest line: " + line);
            continue;
        }
        ++count;
        const std::string sha = line.substr(0, a);
        const std::string path = line.substr(b + 2);
        std::ifstream f(dataRoot / std::filesystem::u8path(path), std::ios::binary);
        if (!f) {
            problems.push_back("missing: " + path);
            continue;
        }
        std::ostringstream bytes;
        bytes << f.rdbuf();
        if (sha256Hex(bytes.str()) != sha)
            problems.push_back("differs: " + path);
    }
    // Without this an empty manifest, or one of comments only, would pass as a full match.
    if (count == 0)
        problems.push_back("the manifest lists no file");
    return problems;
}

} // namespace climgen
