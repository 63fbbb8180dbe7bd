#pragma once
// The sweep of every field a project file holds for the project (every room type and extra-electricity
// entry in use), its hot water, its heat-supply units (all of the list), its controlled area, its envelope
// summary, its drawing, its measures analysis and its two horizons (one entry in each list, one part in
// each facade type): each set in turn
// to the edges of its own range and just outside them (the range RangeOfField gives it) in the built-in
// office, written by the program's writer and read back by its reader, as a user's file is opened. A case
// is refused when the opening names the field (the run refuses on the same check); a value the reader works
// out again from others (the holiday's loads while they are the weekday's, the flows of the flow texts...)
// or that the save writes in a form of its own (the site texts of the climate, a facade choice of 0 read as
// 1) is derived, rebuilt on reading; any other value the reader does not keep is not kept: lost.
//
// With run, every case taken without a word is also calculated as the program runs a document it read
// (once for each file: a case that writes the same file as one before it is counted with it), and each
// completed run with a result that is not finite or beyond what a building can use (kAbsurdEnergy) is
// counted and named.
#include <cstddef>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace qelbench {

// Wh/m² a year: a thousand kWh for each m² is no building's use.
inline constexpr double kAbsurdEnergy = 1e6;
// A year within that bound is still told when one of its energies is more than kManyTimes the office's
// own, or than kManyTimes kBaseFloor where the office's is below it (Wh/m² a year): an extreme building
// may need it, a value read with a meaning it does not have gives it too.
inline constexpr double kManyTimes = 10;
inline constexpr double kBaseFloor = 1e4;

struct FieldSweepOptions {
    bool run = false;
    bool skipHorizonTables = false; // the horizons' tables: tens of thousands of shares of one kind
    bool onlyHorizonTables = false; // those tables alone
    // The model's whole numbers and texts instead of its numbers: each whole number at its type's edges,
    // -1, 0 and 1 (the values a choice, count or index reaches past), and at its list's, switch's or
    // count's ends and just past them; each text empty and at the longest a file of the largest size the
    // reader takes can hold.
    bool wholeAndText = false;
    std::size_t from = 0;           // the catalogue's fields from..from + limit
    std::size_t limit = std::numeric_limits<std::size_t>::max();
    std::vector<std::string> labels; // only these fields (as the sweep names them, entry 1); none: all
    // only the fields of these records (as byRecord names them; the whole numbers and texts are the
    // model's alone); none: all
    std::vector<std::string> records;
    unsigned threads = 1;
    // Told now and then how far the sweep has come: "read back" or "run", done and of how many. None: not
    // told.
    std::function<void(const char *stage, std::size_t done, std::size_t of)> progress{};
};

struct FieldSweepCounts {
    long fields = 0;
    long cases = 0;
    long named = 0;        // refused on opening, by the field's own name
    long insideNamed = 0;  // of them a value within its range (a relation with another field)
    long replaced = 0;     // not kept by the reader: a value lost
    long derived = 0;      // not kept as the reader works it out again from others: rebuilt on reading
    long taken = 0;        // kept and not named
    // Named on opening by a broken relation alone (a door larger than its wall): run as well, the run
    // refusing them as the opening names them; of them completed.
    long relation = 0;
    long relationCompleted = 0;
    long outsideTaken = 0; // of them a value outside its range: taken without a word
    // With run, of the cases taken:
    long sameFile = 0; // wrote the same file as a case before it: not run again, counted with that one
    long refusedByRun = 0;
    long completedWithin = 0;
    long notFinite = 0;
    long beyond = 0; // completed beyond kAbsurdEnergy
    long manyTimes = 0; // of those within it, many times the office's year (manyTimesBase)
};

struct FieldSweepResult {
    FieldSweepCounts counts;
    // "Qe_Wall(0, 2) = 100", one a case: taken outside its range, refused by the run, completed beyond
    // the bound or not finite, and the fields not read back.
    std::vector<std::string> outsideTaken, insideNamed, refusedByRun, beyond, notFinite, unread;
    std::vector<std::string> relationCompleted; // named by a broken relation and completed by the run
    std::vector<std::string> manyTimes;         // completed within the bound, many times the office's year
    std::vector<std::string> notKept; // not kept by the reader
    std::vector<std::string> derived; // each with why the reader or the save rebuilt it
    // The numbers' sweep by record ("model", "hot water", "heat-supply units", "controlled area",
    // "envelope summary", "drawing", "measures analysis", "shading").
    std::map<std::string, FieldSweepCounts> byRecord;
};

// The sweep in the built-in office, on threads threads (each with its own documents and run state).
FieldSweepResult SweepFields(const FieldSweepOptions &options);

} // namespace qelbench
