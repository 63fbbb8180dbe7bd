#pragma once
// Reading the body of a project file (everything after the 4-byte version) of every generation from
// 1998 on, with the holiday block and the copy of the weekday into the holiday for older files.
//
// The body is read into a ProjectDocument that starts as a copy of the open project: a value an older
// file does not hold keeps what the open project had, as it always has. Nothing of the open project
// changes here; the caller swaps the document in when the whole file was read.
#include "common/finite_read.h"
#include "common/services.h"
#include "hotwater/hot_water_surroundings.h"
#include "platform/binary_io.h"
#include "project/project_document.h"
#include "project/project_file_host.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace qel {

struct ReadContext {
    ProjectFileHost &host; // the messages, questions and the notes copy
    // The language texts of the messages; none: no texts, as in a program not started.
    std::optional<Services> services{};
    std::int16_t ScenarioLoadMode = 0;
    std::int16_t StartState = 1;
    std::string FileDecimalSign{}; // in: kept when ScenarioLoadMode is 2 or more; out: the file's sign
    std::string NotesTempFile{};   // the temporary notes file this read names
    std::string ProjectPath{};     // the file being read: its folder holds the notes the file may name
    // The projects folder, where the notes the file names may also be; a file that names notes is not
    // read without it.
    std::optional<std::string> ProjectsFolder{};
    // A working copy in memory: it has no folder of its own, so the notes it names are kept as named and
    // not looked up (the projects folder is then not needed).
    bool notesAsStored = false;
    // The program's temporary notes files, which a copy of the notes joins; no copy without them.
    NotesWorkingFiles *notes = nullptr;
    // The climate's outdoor-temperature classes the hot-water model read is calculated with; none: as
    // before any run.
    const HotWaterClimateTables *hotWaterClimate = nullptr;
    // out
    std::int16_t ResultsRefresh = 1;
    std::vector<std::string> notices{}; // what the embedded records reported
    RejectedValues rejected{};          // fields whose value in the file was not finite: not taken

    std::string text(int number) const { return services ? services->text(number) : std::string(); }
};

// A copy of a project's parts, to read into.
std::unique_ptr<ProjectDocument> CopyOfProject(ProjectParts parts);

// Reads the body. version is the header's value and takes the in-file copies as they are read. Returns
// 0 for success, 2 when a late position check failed (the message is shown); throws plat::ReadError,
// vb::RuntimeError or std::runtime_error for a body that does not have the expected shape.
int LoadProjectBody(plat::BinaryReader &in, float &version, ProjectDocument &doc, ReadContext &ctx);

// The head of a body: its sections up to the project's ten description texts and its climate site, read
// for a look at a file without opening it (the first sections do not depend on the file's two forms).
struct ProjectHead {
    bool textsRead = false;
    float storedTotalArea = 0;                // m², as the file holds it
    std::array<std::string, 10> descriptions; // in file order
    std::int16_t siteNr = 0;                  // the climate site number field after the climate texts
};
// The climate texts of versions from 200201 are in doc's SiteIdText and SiteNameText1. Throws as
// LoadProjectBody does for a head that does not have the expected shape.
ProjectHead ReadProjectHead(plat::BinaryReader &in, float version, ProjectDocument &doc, ReadContext &ctx);

// The holiday block of files from 200910 on, into day type d.
void ReadSecondDayType(plat::BinaryReader &in, std::int16_t d, float &I, float &version, ProjectParts parts,
                       ReadContext &ctx);
// The flow texts of day type d built from its flow values, for files that hold the values alone (all
// per m², a text a value, in the language's number format).
void FlowTextsFromValues(Project &p, int d, const ReadContext &ctx);
// The weekday copied into day type d, for older files.
void CopyFirstDayType(ProjectParts parts, std::int16_t d);

// The message text of a failed late check: language text 1263, the version, " - ", the counter, a line
// feed.
std::string lateCheckMessage(float version, float counter, const ReadContext &ctx);

} // namespace qel
