#pragma once
// Opening and saving project files: the header and its format generations, the read into a separate
// project that replaces the open one only when the whole file was read, and the save through a temporary
// file beside the target. The questions and messages go through the ProjectFileHost that start-up (or a
// test) installs.
#include "project/project_body_reader.h"
#include "project/project_document.h"
#include "project/project_file_host.h"
#include "project/project_file_writer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace qel {

struct HotWaterGlobals;

namespace heat {
struct HeatSupplyGlobals;
}
struct ClimateGlobals;
class ClimateHost;
struct NotesWorkingFiles;
class ProgramSettings;
struct ProjectGlobals;

struct ProjectFileGlobals {
    // Installed once by start-up (or a test).
    std::shared_ptr<ProjectFileHost> host;
};
ProjectFileGlobals &projectFileGlobals();
// The open project, which start-up holds. A read builds a new document and hands its parts over only when
// the whole file was read. The program's accessors of the project's values (the schedule group, the heat
// supply, the climate choices, ...) reach this document's members.
ProjectDocument &openDocument();
// The open project's records of other areas.
ProjectObjects &projectObjects();
// The installed host; the defaults when none is installed.
ProjectFileHost &projectFileHost();

// What reading and saving the open project work on and ask through: the open document, the program's
// values a read or save sets or consults, and the host's questions. Start-up gathers them from the
// program's state.
struct ProjectFileSession {
    ProjectDocument &document;
    ProjectGlobals &globals;
    ProjectFileHost &host;
    Services services; // the language texts of the messages
    ProgramSettings &settings;
    ClimateGlobals &climate;
    ClimateHost &climateHost;
    std::int16_t &userDay; // the weekday type in use (1 or 2)
    NotesWorkingFiles &notes;
    heat::HeatSupplyGlobals &heat; // the fuel library and the heat-supply system a new project clears
    std::string tempDir;           // the program's temporary folder, ending in its separator
    // Starts the air-handling blocks afresh from the project just taken over.
    std::function<void()> restartAirHandling;
    // The time that stamps the notes' working file names.
    const Clock *clock = &systemClock();
    // The hot-water values whose climate classes a read hot-water model is calculated with; none: the
    // model is read as before any run.
    HotWaterGlobals *hotWater = nullptr;
};

// Loads the project climate of a site through the host. Throws when the climate cannot be read.
void ReadProjectClimate(ProjectFileSession &s, std::int32_t siteNr);

// Makes to a copy of the heat-supply system from, every unit whole.
void CopyHeatSupplyWhole(const heat::Primärenergi &from, heat::Primärenergi &to);

// A copy of every part of a project: the model, the records, the schedule group, the heat supply with its
// units whole, and the outside values.
std::unique_ptr<ProjectDocument> WholeCopyOfProject(const ProjectDocument &from);

// Makes `to` the project `fresh` holds, every part of it, but for what follows the program rather than the
// project, which stays as `to` has it: the settings the file carries (the diagrams' help lines, the results
// window's column count), the machine's decimal sign, the current day type, the loaded climate's site and
// name, the results window's stored columns, the schedule group's archive of global schedules, and the
// model's file, title, name, change stamps and notes working file. `to` stays the same object.
void StartProjectFrom(const ProjectDocument &fresh, ProjectDocument &to);

// The document a read begins from: the generic project as the start built it, with what follows the
// program taken from `open` (see StartProjectFrom) and no climate zone (the file's or its site's is taken);
// before there is one, a copy of `open`.
std::unique_ptr<ProjectDocument> ReadStartDocument(const ProjectGlobals &g, ProjectParts open);

// Makes the document the open project (model, records, schedule group, heat supply, outside values). The
// open document stays the same object, so whatever refers to its members goes on referring to them.
void CommitProject(ProjectFileSession &s, ProjectDocument &doc);

// The format generation of a version: 0 not a project file (also NaN), 1 to 8 the bands, in the order
// 1995, 1996, 1998, 2000, 2002, 2007, 2200 and newer.
int VersionBand(float version);
// " QEL-1995" ... " QEL-2200"; empty for band 8 and refused versions.
std::string GenerationText(int band);

// Reads a project file into the open project. callerKind 1 waits on the old-file notice, 2 shows it in
// the start window and waits there. Returns 1 when
// the version was accepted (the outcome of the body is in ProjectReadFailed), 0 when refused.
std::int16_t ReadProjectFile(ProjectFileSession &s, const std::string &path, std::int16_t callerKind);
// Reads a project file of 1996 or later into a document of its own, beside the open project, which stays as
// it is: a value the file does not hold keeps start's. The body's notices and the values it could not take
// are in ctx. Throws for a file that cannot be read, is no such project file, or whose body does not have
// the expected shape.
std::unique_ptr<ProjectDocument> ReadProjectDocument(const std::string &path, ProjectParts start,
                                                     ReadContext &ctx);
// Reads Ps_AktuelProjectFile after testing that it exists; always 1.
std::int16_t OpenProjectFile(ProjectFileSession &s, std::int16_t callerKind);

// Writes the open project to its target (backup, analysis file or Ps_AktuelProjectFile). True on
// success; after a failure the old file is intact, the user has been told and ProjectReadFailed is True.
bool SaveProjectFile(ProjectFileSession &s);
// Writes through `write` and stores the bytes at `target` by a temporary file. After a failure the changed
// flag is as before, the user has been told the reason and ProjectReadFailed is True; false then.
bool StoreProjectBytes(ProjectFileSession &s, const std::string &target,
                       const std::function<void(plat::BinaryWriter &)> &write);
// The bytes SaveProjectFile would write for a path, without the notes step; for tests and backups.
std::string ProjectFileBytes(ProjectParts parts, const std::string &targetPath, const Services &services);
// The same for a copy nobody is asked about: the services of a program not started.
std::string ProjectFileBytes(ProjectParts parts, const std::string &targetPath);

} // namespace qel
