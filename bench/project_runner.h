#pragma once
// The calculation runner of the benchmarks: a program without windows that starts as the program does
// (settings, libraries, climates from the data folder beside it), takes a project file or builds one of
// the default projects, calculates it with backups off and lists every result component.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qel {
struct RunOutcome;
}

namespace qelbench {

// The default projects by the names the runner takes, in their kind's order (0 generic .. 3 school).
const std::vector<std::string> &defaultProjectNames();
// The kind of a default project's name; nothing for any other name.
std::optional<std::int16_t> defaultProjectKind(const std::string &name);

// A started program without windows. Nothing is asked: every question gets the answer of a user who does
// nothing, and what would have been shown is kept. The registry and the temporary files live in a folder
// of its own, removed at the end; the data folder is only read.
class HeadlessProgram {
public:
    explicit HeadlessProgram(const std::filesystem::path &dataFolder);
    ~HeadlessProgram();
    HeadlessProgram(const HeadlessProgram &) = delete;
    HeadlessProgram &operator=(const HeadlessProgram &) = delete;

    // The problems start-up reported; empty when it went through.
    const std::vector<std::string> &startProblems() const { return startProblems_; }

    // Makes the project the open one: a default project by name, else a project file. False and the
    // reason when it could not.
    bool open(const std::string &nameOrPath, std::string &error);

    // One full run of the open project from its inputs (the engine's arrays filled afresh), timed.
    qel::RunOutcome calculate(std::chrono::nanoseconds &took);

    // The floor area (m²), then every result component of the open project's last run, one tab-separated
    // line each: the name, the energy of the year and of months 1..12 (Wh/m²), and the year's peak power
    // of the day, of the night and of the whole day (W/m²). Preceded by a header line.
    void listResults(std::ostream &out);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::vector<std::string> startProblems_;
};

// The outcome line: "outcome", the status, then the messages as the user reads them.
std::string outcomeLine(const qel::RunOutcome &outcome);

// The runner's main: arguments as given after the program's name. Writes the listing to out and problems
// to err; returns the exit status (0 when the run completed, with or without warnings).
int runProject(const std::vector<std::string> &args, const std::filesystem::path &dataFolder,
               std::ostream &out, std::ostream &err);

} // namespace qelbench
