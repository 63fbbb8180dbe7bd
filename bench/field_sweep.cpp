// The sweep of every field a project file holds at its range's edges and just outside them
// (field_sweep_core.h). --run also calculates every case taken without a word and counts the completed
// runs with a result that is not finite or beyond what a building can use (10⁶ Wh/m² a year), and tells
// those within it that are many times the office's own year (kManyTimes).
//
//     qel-field-sweep [--run] [--limit N] [--from N] [--threads N]
//                     [--skip-horizon-tables | --horizon-tables-only | --whole-and-text] [--field LABEL]...
//                     [--record NAME]... [--not-kept]
//
// Prints each field whose value outside its range was taken without a word, each run refused or beyond the
// bound, and the counts: cases, refused by name, not kept, derived (rebuilt on reading), taken, completed
// within bounds, completed beyond. --not-kept lists the values not kept and the derived ones with why.
#include "field_sweep_core.h"

#include <algorithm>
#include <cstring>
#include <iostream>
#include <string>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
// Tens of thousands of whole projects are made and dropped: without the quarantine and the allocation
// stacks the threads do not wait on each other's freeing.
extern "C" const char *__asan_default_options() {
    return "quarantine_size_mb=0:malloc_context_size=0:detect_leaks=0";
}
#endif

int main(int argc, char **argv) {
    qelbench::FieldSweepOptions options;
    bool listNotKept = false;
    // Beside the other work on the machine: at most eight.
    options.threads = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 8u);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--run") == 0)
            options.run = true;
        else if (std::strcmp(argv[i], "--skip-horizon-tables") == 0)
            options.skipHorizonTables = true;
        else if (std::strcmp(argv[i], "--horizon-tables-only") == 0)
            options.onlyHorizonTables = true;
        else if (std::strcmp(argv[i], "--whole-and-text") == 0)
            options.wholeAndText = true;
        else if (std::strcmp(argv[i], "--limit") == 0 && i + 1 < argc)
            options.limit = std::stoul(argv[++i]);
        else if (std::strcmp(argv[i], "--from") == 0 && i + 1 < argc)
            options.from = std::stoul(argv[++i]);
        else if (std::strcmp(argv[i], "--threads") == 0 && i + 1 < argc)
            options.threads = std::max(1u, static_cast<unsigned>(std::stoul(argv[++i])));
        else if (std::strcmp(argv[i], "--field") == 0 && i + 1 < argc)
            options.labels.emplace_back(argv[++i]);
        else if (std::strcmp(argv[i], "--not-kept") == 0)
            listNotKept = true;
        else if (std::strcmp(argv[i], "--record") == 0 && i + 1 < argc)
            options.records.emplace_back(argv[++i]);
        else {
            std::cerr << "unknown argument: " << argv[i] << "\n";
            return 2;
        }
    }
    options.progress = [](const char *stage, std::size_t done, std::size_t of) {
        std::cerr << stage << " " << done << " of " << of << std::endl;
    };
    const qelbench::FieldSweepResult r = qelbench::SweepFields(options);
    const qelbench::FieldSweepCounts &c = r.counts;
    for (const std::string &label : r.unread)
        std::cout << "not read back: " << label << "\n";
    for (const std::string &s : r.outsideTaken)
        std::cout << "outside its range, taken without a word: " << s << "\n";
    if (listNotKept) {
        for (const std::string &s : r.notKept)
            std::cout << "not kept by the reader: " << s << "\n";
        for (const std::string &s : r.derived)
            std::cout << "derived, rebuilt on reading: " << s << "\n";
    }
    for (const std::string &s : r.insideNamed)
        std::cout << "within its range, named: " << s << "\n";
    for (const std::string &s : r.relationCompleted)
        std::cout << "named by a broken relation, completed by the run: " << s << "\n";
    for (const std::string &s : r.refusedByRun)
        std::cout << "refused by the run: " << s << "\n";
    for (const std::string &s : r.notFinite)
        std::cout << "not finite: " << s << "\n";
    for (const std::string &s : r.beyond)
        std::cout << "beyond " << qelbench::kAbsurdEnergy << " Wh/m2: " << s << "\n";
    for (const std::string &s : r.manyTimes)
        std::cout << "within the bound, many times the office's year: " << s << "\n";
    std::cout << "fields " << c.fields << ", cases " << c.cases << "\n"
              << "refused on opening by name " << c.named << " (of them within the range " << c.insideNamed
              << ")\n"
              << "not kept by the reader " << c.replaced << ", derived (rebuilt on reading) " << c.derived
              << ", taken " << c.taken << " (of them outside the range " << c.outsideTaken
              << "), named by a broken relation " << c.relation << "\n";
    if (options.run)
        std::cout << "relation cases run " << c.relation << ": completed " << c.relationCompleted << "\n"
                  << "runs " << c.taken + c.relation - c.sameFile << " (every case taken, " << c.sameFile
                  << " writing the same file as one before them counted with it): refused by the run "
                  << c.refusedByRun << ", completed within bounds " << c.completedWithin
                  << ", completed with a result not finite " << c.notFinite << ", completed beyond "
                  << qelbench::kAbsurdEnergy << " Wh/m2 a year " << c.beyond << " (within it, more than "
                  << qelbench::kManyTimes << " times the office's year " << c.manyTimes << ")\n";
    for (const auto &[record, n] : r.byRecord) {
        std::cout << record << ": fields " << n.fields << ", cases " << n.cases << ", refused by name "
                  << n.named << ", not kept " << n.replaced << ", derived " << n.derived << ", taken "
                  << n.taken << ", relation " << n.relation;
        if (options.run)
            std::cout << " (run " << n.taken + n.relation - n.sameFile << "): refused by the run "
                      << n.refusedByRun << ", within bounds " << n.completedWithin << ", not finite "
                      << n.notFinite << ", beyond " << n.beyond << ", many times the office's " << n.manyTimes
                      << ", relation cases completed " << n.relationCompleted;
        std::cout << "\n";
    }
    return c.outsideTaken == 0 && c.beyond == 0 && c.notFinite == 0 && c.relationCompleted == 0 ? 0 : 1;
}
