#include "printing/schedule_pages.h"

#include "page_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace qel;
using qeltest::charWidthCm;
using qeltest::lineHeightCm;
using qeltest::PrinterPage;

namespace {

constexpr double kTol = 1e-3;

// A schedule of n change points, one an hour from 01:00, levels alternating 1 and 0.
std::shared_ptr<Shema> scheduleOf(int n, const std::string &name = "S") {
    auto s = std::make_shared<Shema>();
    s->Namn = name;
    s->Ntal = static_cast<std::int16_t>(n);
    for (int i = 0; i <= n; ++i) {
        s->Mat(i, 0) = 60.0f * i;
        s->Mat(i, 1) = i % 2 == 0 ? 1.0f : 0.0f;
    }
    s->Mat(n + 1, 0) = 1440;
    return s;
}

// The section of day type 1 on the recording printer page; texts read as their numbers ("|886|").
struct SchedulePage : PrinterPage {
    std::unique_ptr<Project> project = std::make_unique<Project>();
    ShemaGrupp GS;
    PageFrameInputs frame;
    ScheduleSectionInputs in{*project, GS, 1};

    SchedulePage() {
        popt.SDECIMAL = ",";
        project->Ll_Max_rumstyper = 1;
    }
    void fan(int n) { GS.setLShema(1, 0, 1, 1, scheduleOf(n, "Fläkt")); }
    // count room schedules of n change points in room type 1 (kind, then period), or further room types.
    void rooms(int count, int n) {
        for (int i = 0; i < count; ++i) {
            const int room = 1 + i / 6, kind = 1 + (i % 6) / 2, period = 1 + i % 2;
            if (room > project->Ll_Max_rumstyper)
                project->Ll_Max_rumstyper = static_cast<float>(room);
            GS.setLShema(1, kind, period, room, scheduleOf(n));
        }
    }
    int count(const std::string &op) const { return static_cast<int>(calls(op).size()); }
    int textsEqual(const std::string &t) const {
        int n = 0;
        for (const auto &s : texts())
            n += s == t;
        return n;
    }
    // The top of a field's text of size 8, 0.6 cm high, at y.
    static double textTop(double y) { return y + 0.3 - lineHeightCm(8) / 2; }
    // The texts starting with the prefix, in order, with the page they are on (0 the first).
    struct Placed {
        std::string text;
        double x, y;
        int page;
    };
    std::vector<Placed> placed(const std::string &prefix) const {
        std::vector<Placed> out;
        int pageNr = 0;
        for (const auto &c : canvas.calls()) {
            if (c.op == "newpage")
                ++pageNr;
            if (c.op == "text" && c.text.rfind(prefix, 0) == 0)
                out.push_back({c.text, c.args[0], c.args[1], pageNr});
        }
        return out;
    }
};

TEST(SchedulePages, TimeTexts) {
    struct Case {
        float minutes;
        const char *text;
    } cases[] = {{0, "00:00"},      {1440, "24:00"}, {90.5f, "01:30"}, {91.5f, "01:32"},
                 {479.6f, "08:00"}, {1439, "23:59"}, {61, "01:01"}};
    for (const Case &c : cases)
        EXPECT_EQ(ScheduleTimeText(c.minutes), c.text) << c.minutes;
}

// The size count, the limits, the page count, the frames (one title "|886|" a page) and the page breaks
// of the print agree; the section never ends the document.
TEST(SchedulePages, SizeCountLimitsAndPagesAgree) {
    struct Case {
        const char *what;
        int fanPoints; // -1: no fan schedule
        int roomSchedules, roomPoints;
        int lastPoints; // the last room schedule's change points; 0: as the others
        float size, rows;
        bool printable;
        int pages;
    } cases[] = {
        {"nothing", -1, 0, 0, 0, 0, 0, true, 1},
        {"short fan schedule", 17, 0, 0, 0, 1, 0, true, 1},
        {"long fan schedule", 18, 0, 0, 0, 2.2f, 20, true, 1},
        {"one room schedule of 6", -1, 1, 6, 0, 1, 8, true, 1},
        {"one room schedule of 16", -1, 1, 16, 0, 2, 18, true, 1},
        // 4.3 cm a schedule from 6.2: the fifth list breaks at its fifth line, the sixth heading at 28.0.
        {"six of 6", -1, 6, 6, 0, 6, 48, true, 3},
        {"seven of 6", -1, 7, 6, 0, 7, 56, false, 1},
        // 5 + 1.1 is 6.1 as a Single (6.0999999), not above the limit; 5 + 1.2 is.
        {"at the size limit", -1, 6, 6, 7, 6.1f, 49, true, 3},
        {"above the size limit", -1, 6, 6, 8, 6.2f, 50, false, 1},
        {"long fan schedule and five of 6", 18, 5, 6, 0, 7.2f, 60, false, 1},
        {"rows above 100", -1, 2, 50, 0, 10.8f, 104, false, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SchedulePage page;
        if (c.fanPoints >= 0)
            page.fan(c.fanPoints);
        page.rooms(c.roomSchedules, c.roomPoints);
        if (c.lastPoints > 0)
            page.GS.setLShema(1, 3, 2, 1, scheduleOf(c.lastPoints)); // the sixth slot of room type 1
        const float size = c.size, rows = c.rows;
        const bool printable = c.printable;
        const int pages = c.pages;
        ScheduleSectionSize counted{9, 9};
        EXPECT_EQ(PrintScheduleGroupPage(page.job, page.in, counted), pages);
        EXPECT_FLOAT_EQ(counted.sizeTotal, size);
        EXPECT_FLOAT_EQ(counted.rowTotal, rows);
        EXPECT_EQ(ScheduleSectionPrintable(counted), printable);
        EXPECT_FLOAT_EQ(PrintScheduleGroupHeader(page.job, page.in), size + rows);
        EXPECT_TRUE(page.canvas.calls().empty()) << "the counts draw nothing";

        ScheduleSectionSize printed;
        PrintSchedulePage(page.job, page.frame, page.in, printed);
        EXPECT_FLOAT_EQ(printed.sizeTotal, size);
        EXPECT_EQ(page.count("newpage"), pages - 1);
        EXPECT_EQ(page.count("enddoc"), 0);
        EXPECT_EQ(page.textsEqual("|886|"), pages) << "one frame a page";
        EXPECT_EQ(page.prompt.messages.size(), printable ? 0u : 1u);
        if (!printable) {
            EXPECT_EQ(page.prompt.messages[0].text, "|2628|");
            EXPECT_TRUE(page.placed("|886| ").empty()) << "a refused section prints no schedule";
        }
    }
}

TEST(SchedulePages, LongFanScheduleBlock) {
    SchedulePage page;
    page.fan(18);
    auto &fan = *page.GS.LShema(1, 0, 1, 1);
    fan.Avg(1) = 0.5f;
    fan.Avg(2) = 2.25f;
    fan.Mat(1, 1) = 0.5f;  // 01:00-02:00 half speed
    fan.Mat(2, 1) = 0.25f; // 02:00-03:00 keeps the previous level text
    page.rooms(1, 2);
    ScheduleSectionSize size;
    PrintSchedulePage(page.job, page.frame, page.in, size);

    const auto heading = page.placed("|2297|");
    ASSERT_EQ(heading.size(), 1u);
    EXPECT_EQ(heading[0].text, "|2297| : Fläkt|2630|,50|2631|2,25");
    EXPECT_NEAR(heading[0].x, 1.5 + charWidthCm(8), kTol);
    EXPECT_NEAR(heading[0].y, SchedulePage::textTop(6), kTol);
    const auto lines = page.placed("|2364|");
    ASSERT_EQ(lines.size(), 19u);
    EXPECT_EQ(lines[0].text, "|2364|00:00|305|01:00|2621||2228|");
    EXPECT_EQ(lines[1].text, "|2364|01:00|305|02:00|2621||2229|");
    EXPECT_EQ(lines[2].text, "|2364|02:00|305|03:00|2621||2229|");
    EXPECT_EQ(lines[3].text, "|2364|03:00|305|04:00|2621||909|");
    EXPECT_EQ(lines[18].text, "|2364|18:00|305|24:00|2621||2228|");
    EXPECT_NEAR(lines[0].x, 7 + charWidthCm(8), kTol);
    EXPECT_NEAR(lines[0].y, SchedulePage::textTop(6.3), kTol);
    EXPECT_NEAR(lines[18].y, SchedulePage::textTop(11.7), kTol);
    // The chart at 1.6, 6.5: its frame is the first outline box 5 by 3.5.
    bool chart = false;
    for (const auto &b : page.calls("box"))
        chart |= !b.filled && std::abs(b.args[0] - 1.6) < kTol && std::abs(b.args[1] - 6.5) < kTol &&
                 std::abs(b.args[2] - 6.6) < kTol && std::abs(b.args[3] - 10) < kTol;
    EXPECT_TRUE(chart);
    // Then 0.2 cm, then 0.3 before the room schedule's heading: 11.7 + 0.5.
    const auto room = page.placed("|886| ");
    ASSERT_EQ(room.size(), 1u);
    EXPECT_NEAR(room[0].y, SchedulePage::textTop(12.2), kTol);
}

TEST(SchedulePages, RoomHeadingsListsAndTheBreakInsideAList) {
    SchedulePage page;
    page.rooms(6, 6);
    auto &first = *page.GS.LShema(1, 1, 1, 1);
    first.Avg(1) = 2.5f;
    first.Avg(2) = 0.125f;
    first.Mat(0, 1) = 2.5f;
    page.project->LI_Different_in_Year(1, 1, 1) = 1; // lighting differs between summer and winter
    ScheduleSectionSize size;
    PrintSchedulePage(page.job, page.frame, page.in, size);

    const auto headings = page.placed("|886| ");
    ASSERT_EQ(headings.size(), 6u);
    // One room type: no room text; the period only where the year differs.
    EXPECT_EQ(headings[0].text, "|886| |2633||2636| : S|2630|2,50 [W/m²]|2631|,13 [W/m²]");
    EXPECT_EQ(headings[1].text, "|886| |2633||2637| : S|2630|,00 [W/m²]|2631|,00 [W/m²]");
    EXPECT_EQ(headings[2].text, "|886| |2634| : S|2630|,00 [W/m²]|2631|,00 [W/m²]");
    const double tops[] = {6.5, 10.8, 15.1, 19.4, 23.7, 6.0};
    const int pageOf[] = {0, 0, 0, 0, 0, 2};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(headings[i].y, SchedulePage::textTop(tops[i]), kTol) << i;
        EXPECT_EQ(headings[i].page, pageOf[i]) << i;
    }
    const auto lines = page.placed("|2254|");
    ASSERT_EQ(lines.size(), 42u);
    EXPECT_EQ(lines[0].text, "|2254| 00:00|305|01:00|2640|2,50 [W/m²]");
    EXPECT_EQ(lines[6].text, "|2254| 06:00|305|24:00|2640|1,00 [W/m²]");
    // The fifth schedule's list: four lines at 24.0 to 24.9, the fifth at 25.2 moves to 6.0 on page 2.
    EXPECT_NEAR(lines[31].y, SchedulePage::textTop(24.9), kTol);
    EXPECT_EQ(lines[31].page, 0);
    EXPECT_NEAR(lines[32].y, SchedulePage::textTop(6.0), kTol);
    EXPECT_EQ(lines[32].page, 1);
    EXPECT_NEAR(lines[34].y, SchedulePage::textTop(6.6), kTol);
}

TEST(SchedulePages, RoomTextWithSeveralRoomTypes) {
    SchedulePage page;
    page.project->Ll_Max_rumstyper = 2;
    page.GS.setLShema(1, 2, 1, 2, scheduleOf(1));
    ScheduleSectionSize size;
    PrintSchedulePage(page.job, page.frame, page.in, size);
    const auto headings = page.placed("|886| ");
    ASSERT_EQ(headings.size(), 1u);
    EXPECT_EQ(headings[0].text, "|886| |2632|2|2634| : S|2630|,00 [W/m²]|2631|,00 [W/m²]");
}

TEST(SchedulePages, AnErrorEndsTheSectionWithItsMessage) {
    SchedulePage page;
    page.rooms(1, 6);
    page.in.USERDAY_I = 3; // no such day type
    ScheduleSectionSize size;
    PrintSchedulePage(page.job, page.frame, page.in, size);
    ASSERT_EQ(page.prompt.messages.size(), 1u);
    EXPECT_EQ(page.prompt.messages[0].title, "PRINTOUT SHEMAX");
    EXPECT_EQ(page.prompt.messages[0].text.rfind("Error:", 0), 0u);
    EXPECT_EQ(page.textsEqual("|886|"), 1) << "the frame drawn before the error stays";
    EXPECT_EQ(PrintScheduleGroupPage(page.job, page.in, size), 0);
}

} // namespace

namespace {

TEST(SchedulePages, PreviewDrawsThePagesOnThePreviewPageAndNothingOnThePrinter) {
    SchedulePage page;
    page.rooms(6, 6);
    RecordingCanvas printer{800, 1130, 96.0};
    PrintDevices d = page.devices();
    d.printer = &printer;
    PrintJob job{page.popt, d};
    page.prints.preview = True;
    ScheduleSectionSize size;
    PrintSchedulePage(job, page.frame, page.in, size);
    EXPECT_TRUE(printer.calls().empty());
    EXPECT_EQ(page.count("newpage"), 2);
    EXPECT_EQ(page.textsEqual("|886|"), 3);
    EXPECT_EQ(page.placed("|2254|").size(), 42u);
    EXPECT_EQ(PrintScheduleGroupPage(job, page.in, size), 3);
}

} // namespace
