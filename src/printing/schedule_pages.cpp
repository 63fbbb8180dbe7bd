/*
 * Prints the schedule section and counts its pages by one and the same walk, which moves a
 * vertical cursor down the page and draws only when it was given a page frame. The size count
 * comes first and decides whether the walk takes place at all. It visits the same slots in the
 * same order as the walk, so a schedule added to one must be added to the other. The print draws
 * the frame of the first page itself; the walk draws the frames of the pages it opens.
 */
#include "printing/schedule_pages.h"

#include "common/format_pattern.h"
#include "platform/vb.h"
#include "printing/labelled_fields.h"
#include "printing/page_helpers.h"
#include "printing/schedule_chart.h"
#include "settings/program_settings.h"

#include <cmath>
#include <exception>

namespace qel {

namespace {

constexpr float kFirstLine = 6;   // cm, the top of every page's content
constexpr float kLastLine = 25;   // cm, a line below it goes to the next page
constexpr float kRowPitch = 0.3f; // cm
constexpr float kFanListBottom = 9.5f;
constexpr float kAfterFanBlock = 0.2f;
constexpr float kRoomChartBottom = 4; // cm below a room schedule's heading
constexpr int kLongFanSchedule = 18;  // change points from which the fan schedule is printed here

const std::string kSquareMetreUnit = " [W/m²]";

// The size count of one schedule of n change points.
double scheduleWeight(int n) {
    // Six points weigh 1 and every ten more add 1: 18 points give 1 + 12/10.0 = 2.2. The divisor
    // is a double, as an integer division would drop the fraction. Below six points the result
    // falls under 1, so callers use it for longer schedules.
    return 1 + (n - 6) / 10.0;
}

// The section's layout, walked for the print (with a frame to draw) and for the page count (without).
class SectionWalk {
public:
    // The walk keeps references to the job and the inputs and a pointer to the frame; all must
    // outlive it. run sets the cursor back but not the page number, so each object is walked once.
    SectionWalk(PrintJob &job, const ScheduleSectionInputs &in, const PageFrameInputs *frame)
        : job_(job), in_(in), frame_(frame) {
        format_.decimalSign = job.popt().decimalSign();
    }

    // The pages the section takes.
    int run() {
        const ShemaGrupp &GS = in_.GS;
        const int U = in_.USERDAY_I;
        Y_ = kFirstLine;
        // Existence is asked first, because ScheduleOfSlot raises an error for an empty slot and
        // that would end the whole section.
        if (GS.ExistShema(U, 0, 1, 1) != 0) {
            const Shema &fan = ScheduleOfSlot(GS, U, 0, 1, 1);
            if (fan.Ntal >= kLongFanSchedule)
                fanBlock(fan);
        }
        // Added with or without a fan block: without one the cursor stands at 6.2 cm and the first
        // room heading at 6.5 cm.
        Y_ += kAfterFanBlock;
        const int rooms = vb::CInt(in_.p.Ll_Max_rumstyper);
        for (int r = 1; r <= rooms; ++r) {
            // With a single room type the headings leave out the room number.
            const std::string roomText =
                in_.p.Ll_Max_rumstyper == 1 ? std::string() : text(2632) + Format(r, "0", format_);
            for (int k = 1; k <= 3; ++k) {
                for (int period = 1; period <= 2; ++period) {
                    if (GS.ExistShema(U, k, period, r) == 0)
                        continue;
                    // The period is named only where the flag says that the two periods differ.
                    const std::string periodText =
                        in_.p.LI_Different_in_Year(U, k, r) != 0 ? text(period == 1 ? 2636 : 2637) : "";
                    roomBlock(ScheduleOfSlot(GS, U, k, period, r), k, roomText + text(2632 + k) + periodText);
                }
            }
        }
        return pages_;
    }

private:
    bool drawing() const { return frame_ != nullptr; }
    std::string text(int n) const { return job_.notices().text(n); }
    std::string average(float v) const { return Format(v, ".00", format_); }

    void field(const std::string &label, double x, double width) {
        // The silent walk leaves here before it touches the job. The cursor is moved by the
        // callers in both modes, which keeps the page count equal to the print.
        if (!drawing())
            return;
        PrintLabelValueField(job_, PlainField(label, x, Y_, width, 0.6, 8, 8));
    }
    void heading(const std::string &label) { field(label, 1.5, 17); }
    void listLine(const std::string &label) { field(label, 7, 12); }
    void chart(const Shema &s, int kind, double y) {
        if (drawing())
            DrawScheduleChart(job_, s, kind, 1.6, y, 5, 3.5);
    }

    // A line below the last line of a page goes to the top of a new page, with its frame.
    void pageBreak() {
        // The test is strict: a line at 25 cm itself still belongs to the page.
        if (!(Y_ > kLastLine))
            return;
        ++pages_;
        if (drawing()) {
            job_.pageCanvas().newPage();
            PrintPageFrame(job_, *frame_, text(886));
        }
        Y_ = kFirstLine;
    }

    // This block is the first on its page, so the heading stands at 6 cm and the fixed 6.5 cm puts
    // the chart half a centimetre below it, as in a room block.
    void fanBlock(const Shema &s) {
        heading(text(2297) + " : " + s.Namn + text(2630) + average(s.Avg(1)) + text(2631) +
                average(s.Avg(2)));
        chart(s, 0, 6.5);
        std::string end = "00:00", level;
        // Interval i takes its level from row i − 1 and its end from row i, and the end becomes
        // the next start. Ntal change points thus give Ntal + 1 lines, and row Ntal + 1 must exist
        // to close the last one.
        for (int i = 1; i <= s.Ntal + 1; ++i) {
            // The size limit keeps the list on the page: at most 57 change points pass, and their
            // 58 lines of 0.3 cm from 6 cm end at 23.4 cm.
            Y_ += kRowPitch; // this list never breaks the page
            const std::string start = end;
            end = ScheduleTimeText(s.Mat(i, 0));
            // The word is kept from line to line; it is empty until a level with a text of its own
            // has been met.
            if (const auto t = FanLevelTextNumber(s.Mat(i - 1, 1)))
                level = text(*t);
            listLine(text(2364) + start + text(305) + end + text(2621) + level);
        }
        if (Y_ < kFanListBottom)
            Y_ = kFanListBottom;
    }

    void roomBlock(const Shema &s, int kind, const std::string &names) {
        Y_ += kRowPitch;
        // The break is tested before the heading is placed, since the chart's position and B are
        // both derived from the cursor that results.
        pageBreak();
        heading(text(886) + " " + names + " : " + s.Namn + text(2630) + average(s.Avg(1)) + kSquareMetreUnit +
                text(2631) + average(s.Avg(2)) + kSquareMetreUnit);
        chart(s, kind, static_cast<double>(Y_) + 0.5);
        // The chart's bottom stays where it was drawn, also when the list goes on on a new page.
        const float B = vb::toSingle(static_cast<double>(Y_) + kRoomChartBottom);
        std::string end = "00:00";
        for (int i = 1; i <= s.Ntal + 1; ++i) {
            Y_ += kRowPitch;
            pageBreak();
            const std::string start = end;
            end = ScheduleTimeText(s.Mat(i, 0));
            listLine(text(2254) + " " + start + text(305) + end + text(2640) + average(s.Mat(i - 1, 1)) +
                     kSquareMetreUnit);
        }
        // A short list must not let the next block run into the chart: with the heading at 6.5 cm
        // and two change points the list ends at 7.4 cm and the cursor goes to 10.5 cm. A B beyond
        // 25 cm makes the next block open a new page.
        if (Y_ < B)
            Y_ = B;
    }

    PrintJob &job_;
    const ScheduleSectionInputs &in_;
    const PageFrameInputs *frame_;
    NumberFormat format_;
    float Y_ = kFirstLine; // cm, a Single as in the original
    // Starts at 1 for the page that is already open when the walk begins.
    int pages_ = 1;
};

void showError(PrintJob &job, const std::exception &e) {
    ShowPageError(job, e, "PRINTOUT SHEMAX");
}

} // namespace

std::optional<int> FanLevelTextNumber(float level) {
    // Exact comparison works here because 0, 0.5 and 1 have exact float values.
    if (level == 0)
        return 909;
    if (level == 0.5f)
        return 2229;
    if (level == 1)
        return 2228;
    return std::nullopt;
}

std::string ScheduleTimeText(float minutes) {
    // Rounding comes before the split into hours and minutes: 59.6 becomes 60 and prints as
    // "01:00", where a later rounding would give sixty minutes.
    const int m = vb::CInt(minutes);
    const int hours = static_cast<int>(std::floor(m / 60.0));
    return Format(hours, "00") + ":" + Format(m % 60, "00");
}

void ScheduleSectionSizeCount(const ScheduleSectionInputs &in, ScheduleSectionSize &size) {
    size = {};
    const int U = in.USERDAY_I;
    // The sums go straight into the caller's size, so that they survive an error thrown halfway
    // through the count.
    const auto add = [&size](double weight, double rows) {
        size.sizeTotal = vb::toSingle(size.sizeTotal + weight);
        size.rowTotal = vb::toSingle(size.rowTotal + rows);
    };
    if (in.GS.ExistShema(U, 0, 1, 1) != 0) {
        const int n = ScheduleOfSlot(in.GS, U, 0, 1, 1).Ntal;
        if (n >= kLongFanSchedule)
            add(scheduleWeight(n), n + 2);
        else
            add(1, 0);
    }
    const int rooms = vb::CInt(in.p.Ll_Max_rumstyper);
    for (int r = 1; r <= rooms; ++r)
        for (int k = 1; k <= 3; ++k)
            for (int period = 1; period <= 2; ++period) {
                if (in.GS.ExistShema(U, k, period, r) == 0)
                    continue;
                const int n = ScheduleOfSlot(in.GS, U, k, period, r).Ntal;
                // Below seven points the weight is held at 1, as the formula would give 0.6 for
                // two points.
                add(n >= 7 ? scheduleWeight(n) : 1, n + 2);
            }
}

bool ScheduleSectionPrintable(const ScheduleSectionSize &size) {
    // Compared in double: a lone fan schedule of 57 points totals 6.1, which a Single holds as
    // about 6.0999999, and passes; 58 points give 6.2 and are refused.
    return !(static_cast<double>(size.sizeTotal) > 6.1 || size.rowTotal > 100);
}

float PrintScheduleGroupHeader(PrintJob &job, const ScheduleSectionInputs &in) {
    job.FormPrintCount = 0;
    ScheduleSectionSize size;
    try {
        ScheduleSectionSizeCount(in, size);
    } catch (const std::exception &) {
        // the count ends; what was counted stands
    }
    // For example, room schedules of 4 and 8 points give 1 + 1.2 for size and 6 + 10 for rows,
    // together 18.2.
    return vb::toSingle(static_cast<double>(size.sizeTotal) + size.rowTotal);
}

void PrintSchedulePage(PrintJob &job, const PageFrameInputs &frame, const ScheduleSectionInputs &in,
                       ScheduleSectionSize &size) {
    job.FormPrintCount = 0;
    try {
        PrintPageFrame(job, frame, job.notices().text(886));
        ScheduleSectionSizeCount(in, size);
        if (!ScheduleSectionPrintable(size)) {
            job.notices().show(job.notices().text(2628));
            return;
        }
        SectionWalk(job, in, &frame).run();
    } catch (const std::exception &e) {
        showError(job, e);
    }
}

std::int16_t PrintScheduleGroupPage(PrintJob &job, const ScheduleSectionInputs &in,
                                    ScheduleSectionSize &size) {
    job.FormPrintCount = 0;
    try {
        ScheduleSectionSizeCount(in, size);
        // The one page is the frame that the print leaves for a refused section; the message is
        // left to the print.
        if (!ScheduleSectionPrintable(size))
            return 1;
        return static_cast<std::int16_t>(SectionWalk(job, in, nullptr).run());
    } catch (const std::exception &e) {
        showError(job, e);
        return 0;
    }
}

} // namespace qel
