#pragma once
// The schedule section of the report: for the day type, the fan schedule when it is long (18 change
// points or more) and every internal-load schedule of every room type, each with a heading (name and the
// two day-part averages), its step chart and its list of intervals. The section breaks to a new page
// whenever a line would stand below 25 cm.
//
// One size count decides whether the section is printed at all: a fan schedule counts 1, or, with 18
// change points or more, 1 + (n − 6)/10 and n + 2 rows; a room schedule counts 1 + (n − 6)/10 from 7
// change points on (1 below) and n + 2 rows. The section is refused (message 2628) when the size total
// exceeds 6.1 or the row total exceeds 100. The print, the page count and the size measure all walk the
// same layout, so they agree on every page.
#include "loads/shema_grupp.h"
#include "printing/page_frame.h"
#include "printing/print_job.h"
#include "project/project_model.h"

#include <cstdint>
#include <optional>

#include <string>

namespace qel {

// A time of day in minutes as hours and minutes, "00:00" to "24:00": the minutes rounded half to even,
// then whole hours and the remaining minutes, two digits each.
std::string ScheduleTimeText(float minutes);

// The text number of a fan schedule's level: 909 off (0), 2229 half (0.5), 2228 full (1); none for any
// other level, whose line repeats the word before it.
std::optional<int> FanLevelTextNumber(float level);

// The two totals of the size count.
struct ScheduleSectionSize {
    float sizeTotal = 0; // schedules weighted by their length
    float rowTotal = 0;  // rows of the interval lists
};

// What the section reads: the room types and their summer/winter flags, the schedule group and the day
// type printed.
struct ScheduleSectionInputs {
    const Project &p;
    const ShemaGrupp &GS;
    std::int16_t USERDAY_I = 1;
};

// The size count into size (set to 0 first); an error (a day type outside 1..2) goes to the caller with
// what was counted so far.
void ScheduleSectionSizeCount(const ScheduleSectionInputs &in, ScheduleSectionSize &size);
bool ScheduleSectionPrintable(const ScheduleSectionSize &size);

// The size total plus the row total; draws nothing. An error ends the count with the sum so far.
float PrintScheduleGroupHeader(PrintJob &job, const ScheduleSectionInputs &in);
// Prints the section onto the job's page canvas, starting with the page frame (title text 886); a new
// page with its frame at each break. The last page is left open for the caller. Refused sections keep
// the first frame alone, after message 2628. Any error ends the section with a message "Error:…" titled
// "PRINTOUT SHEMAX"; what was printed stays.
void PrintSchedulePage(PrintJob &job, const PageFrameInputs &frame, const ScheduleSectionInputs &in,
                       ScheduleSectionSize &size);
// The pages PrintSchedulePage prints: 1 plus one for every break; 1 for a refused section, 0 after an
// error (shown as above). Draws nothing.
std::int16_t PrintScheduleGroupPage(PrintJob &job, const ScheduleSectionInputs &in,
                                    ScheduleSectionSize &size);

} // namespace qel
