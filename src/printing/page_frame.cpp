/*
 * Draws what surrounds the body of a printed page: border, foot line, product box, title and the
 * header below them. PageFrameInputsOf copies the project's share of the inputs, the caller adds
 * the rest, and PrintPageFrame draws from them through a short-lived Frame. In a numbered run it
 * raises the page number before drawing, because the foot line and the header boxes both read it.
 * FootLineTop repeats the placing of the foot line without drawing it, so that a page body can
 * stop above it.
 */
#include "printing/page_frame.h"

#include "platform/vb.h"
#include "printing/labelled_fields.h"
#include "printing/page_helpers.h"
#include "printing/text_rows.h"
#include "settings/program_settings.h"

#include <algorithm>
#include <cstdio>
#include <exception>

namespace qel {

namespace {

const char kProduct[] = "QEL";
const char kProductYear[] = "2012";

// What the frame draws with: the job and what it prints of the project.
struct Frame {
    PrintJob &job;
    const PageFrameInputs &in;
    std::string text(int n) const { return job.notices().text(n); }
};

// Format(x, "0"): rounded half away from zero, no separators.
std::string formatWhole(float x) {
    return vb::CStr(vb::roundHalfAwayFromZero(x, 0));
}

void row(PrintJob &job, const std::string &s, double x, double y, double width, double height, double size,
         bool bold, int frame) {
    PrintTextRow(job, s, "", x, y, width, height, size, bold, false, 1, frame);
}

// The frame number stands between the two font sizes: 10, 1, 10 at the end of a call means size 10
// for the label, frame 1, and size 10 for the value.
LabelValueField field(std::string label, std::string value, double x, double y, double width, double height,
                      double labelSize, int frame, double valueSize, bool labelBold = false) {
    LabelValueField f = PlainField(std::move(label), x, y, width, height, labelSize, valueSize);
    f.value = std::move(value);
    f.frame = frame;
    f.labelBold = labelBold;
    return f;
}

template <class T> T dayTypeValue(const std::array<T, 2> &values, int dayType) {
    // Day types count from 1 and the array from 0. A type other than 1 or 2 throws, which ends the
    // frame with the message of PrintPageFrame.
    if (dayType < 1 || dayType > 2)
        throw vb::SubscriptOutOfRange();
    return values[static_cast<size_t>(dayType - 1)];
}

std::string twoDigits(int n) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

// Shared by footLine and FootLineTop: the two have to use the same place and font, or page bodies
// would end at the wrong height.
constexpr double kFootRowTop = 28, kFootRowHeight = 0.5, kFootFontSize = 8; // cm, cm, points

void footLine(PrintJob &job) {
    // The limit is written back to the job, so page 6 of 5 becomes 5 for what is drawn later too.
    // With a total of 0 the number drops to 0 and the foot line prints without it.
    if (job.PrintPageNr > job.PrintPageTotal)
        job.PrintPageNr = job.PrintPageTotal;
    if (job.PrintPageNr >= 1 && job.PrintPageNr <= 999) {
        std::string s = std::string(kProduct) + " " + kProductYear + " sida " + vb::CStr(job.PrintPageNr) +
                        " (" + vb::CStr(job.PrintPageTotal) + ")";
        row(job, s, 15, kFootRowTop, 3.8, kFootRowHeight, kFootFontSize, false, 0);
    } else {
        row(job, std::string(kProduct) + " " + kProductYear, 17.5, kFootRowTop, 2.8, kFootRowHeight,
            kFootFontSize, false, 0);
    }
}

void climateRow(const Frame &fr) {
    std::string label = fr.text(1467) + ":" + fr.in.climateName;
    if (fr.in.specialClimateSwitch == 1)
        label += "( Årsmedeltemp ändrad " + vb::CStr(fr.in.specialClimateShift, fr.job.popt().decimalSign()) +
                 " °C)";
    PrintLabelValueField(fr.job, field(label, "", 11.1, 0.65, 8.5, 0.45, 10, 1, 10));
}

void systemRow(const Frame &fr) {
    std::string label, value;
    if (fr.in.BatchResultsShown) {
        label = fr.text(2456);
        if (fr.job.BatchPageMark == 1)
            label += fr.text(2454);
        else if (fr.job.BatchPageMark == 2)
            label += fr.text(2455);
    } else {
        int s = dayTypeValue(fr.in.Qe_Systemval, fr.in.USERDAY_I);
        // The design flow rounded down to two decimals, in Single arithmetic as it is stored.
        float flow = dayTypeValue(fr.in.Qe_SupplyAirFlow_Dim, fr.in.USERDAY_I);
        float q = vb::Int(flow * 100.0f) / 100.0f;
        // The field sets its value right after the label: the comma keeps "VAV system" and the flow apart.
        std::string flowText =
            ", " + fr.text(2458) + vb::CStr(q, fr.job.popt().decimalSign()) + " l/s,m²";
        switch (s) {
        case 0:
            label = fr.text(2457);
            break;
        case 1:
            label = fr.text(895);
            value = flowText;
            break;
        case 2:
            label = fr.text(896);
            value = flowText;
            break;
        case 3:
            label = fr.text(2460);
            break;
        case 4:
            label = fr.text(2436);
            break;
        case 5:
            label = fr.text(3990);
            break;
        default:
            return; // no system row
        }
    }
    auto f = field(label, value, 11.1, 0.1, 8.5, 0.45, 10, 1, 10, true);
    PrintLabelValueField(fr.job, f);
}

// A box the user never captioned keeps the layout's placeholder "Head n": the page leaves it blank.
std::string printedCaption(const std::string &caption, int box) {
    // The number has to match as well: "Head 12" is blank in box 12 but prints in box 3.
    return caption == "Head " + std::to_string(box) ? std::string() : caption;
}

void headerBoxes(const Frame &fr) {
    const PageHeaderLayout &h = fr.job.popt().pageHeader();
    auto visible = [&](int i) { return i < PageHeaderLayout::kCells && h.BlanketHeaderVisible[i] == 1; };
    // One entry for each column of ten cells, so the layout may hold at most 30 cells.
    static constexpr double kColumnX[] = {1.5, 7.5, 13.5};
    for (int i = 0; i < PageHeaderLayout::kCells; ++i) {
        if (!visible(i))
            continue;
        const auto &index = h.BlanketHeaderIndex[i];
        std::string value =
            PrintFormHeaderNumber(index[0], index[1], index[2], fr.in.headerTexts, fr.job.PrintPageNr);
        // Cells are numbered down the columns: 12 is column 1, row 2, at x 7.5 and y 2.2.
        int c = i / 10, r = i % 10;
        // A box takes the empty boxes to its right in the same row.
        double width = 6;
        if (c == 0) {
            // The nearest box is tested last so that it wins: box 3 is 18 wide when 13 and 23 are
            // empty, 12 when only 23 is visible, and 6 whenever 13 is.
            width = 18;
            if (visible(i + 20))
                width = 12;
            if (visible(i + 10))
                width = 6;
        } else if (c == 1) {
            width = visible(i + 10) ? 6 : 12;
        }
        PrintLabelValueFieldFixedRow(
            fr.job,
            field(printedCaption(h.BlanketHeader[i], i), value, kColumnX[c], 1.2 + 0.5 * r, width, 0.5, 7, 1, 9));
    }
}

std::string blanketHeader(const Frame &fr, int i) {
    return printedCaption(fr.job.popt().BlanketHeader(i), i);
}

void batchLines(const Frame &fr) {
    const BatchFileGrid &b = fr.in.Qe_BatchFiler;
    std::string label1, value1, label2, value2;
    if (fr.in.Qe_ZonAntalArea == 1 && fr.in.Qe_ZonAntalTime == 2) {
        // A share ends in an open parenthesis for the project that follows: a Time of 5 gives
        // 5/7*( when TimeSort is 0, and a Time of 30 gives 30% *( otherwise.
        auto share = [&](int k) {
            return formatWhole(b(k, 0).Time) + (b(k, 0).TimeSort == 0 ? "/7*(" : "% *(");
        };
        label1 = fr.text(2462);
        value1 = share(1) + b(1, 1).Filname + fr.text(2463) + share(2) + b(2, 1).Filname + ")";
        label2 = fr.text(2464);
        value2 = share(1) + b(1, 1).FileId + ")" + fr.text(2334) + share(2) + b(2, 1).FileId + ")";
    } else if (fr.in.Qe_ZonAntalArea == 2 && fr.in.Qe_ZonAntalTime == 1) {
        auto share = [&](int k) {
            // With AreaSort 1 the Area is the figure itself, otherwise a percentage of the area in
            // BatchResultValue. An Area of 40 with a result of 250 gives (40% *(250, and an Area
            // of 100 gives just (250, each followed by text 2465.
            const BatchFileEntry &zone = b(0, k);
            if (zone.AreaSort == 1)
                return "(" + formatWhole(zone.Area) + fr.text(2465);
            // Element k belongs to area zone k, so two zones need three elements; a shorter vector
            // throws and ends the frame.
            float area = fr.in.BatchResultValue.at(static_cast<size_t>(k));
            if (zone.Area == 100)
                return "(" + formatWhole(area) + fr.text(2465);
            return "(" + formatWhole(zone.Area) + "% *(" + formatWhole(area) + fr.text(2465);
        };
        label1 = fr.text(2462);
        value1 = share(1) + b(1, 1).Filname + fr.text(2463) + share(2) + b(1, 2).Filname + ")";
        label2 = fr.text(2464);
        value2 = share(1) + b(1, 1).FileId + ")" + fr.text(2334) + share(2) + b(1, 2).FileId + ")";
    } else {
        label1 = fr.text(2466);
        value1 = formatWhole(fr.in.Qe_ZonAntalTime) + fr.text(2467) + formatWhole(fr.in.Qe_ZonAntalArea) +
                 fr.text(2468);
        label2 = fr.text(2464);
        value2 = fr.in.RunCaseText;
    }
    PrintLabelValueField(fr.job, field(label1, value1, 1.5, 1.2, 18.1, 0.6, 8, 1, 9));
    PrintLabelValueField(fr.job, field(label2, value2, 1.5, 1.8, 18.1, 0.6, 8, 1, 9));
}

void batchHeader(const Frame &fr) {
    row(fr.job, fr.text(2461), 1, 28, 7, 0.5, 8, false, 0);
    batchLines(fr);
    const std::array<std::string, 11> &d = fr.in.headerTexts.Bs_beskriv;
    // Box numbers and descriptions do not run in step: box 6 prints description 9, and box 7
    // description 2.
    struct ProjectRow {
        int header, description;
        double x, y, width;
    } rows[] = {{4, 0, 1.5, 3.1, 6}, {5, 1, 7.5, 3.1, 6}, {6, 9, 13.5, 3.1, 6.1},
                {7, 2, 1.5, 3.7, 6}, {8, 3, 7.5, 3.7, 6}, {9, 4, 13.5, 3.7, 6.1}};
    for (const auto &r : rows)
        PrintLabelValueField(
            fr.job, field(blanketHeader(fr, r.header), d[r.description], r.x, r.y, r.width, 0.6, 8, 1, 12));

    // An empty field with frame 1 bounds the whole description area; the texts placed over it use
    // frame 0.
    PrintLabelValueField(fr.job, field("", "", 1.5, 4.3, 18.1, 1.2, 8, 1, 12));
    PrintLabelValueField(fr.job, field(blanketHeader(fr, 10), "", 1.5, 4.3, 18.1, 0.6, 8, 0, 12));

    const std::string &desc = d[7];
    // A return at the very end leaves rest empty: the length test below keeps substr from starting
    // past the end and throwing.
    size_t first = desc.find('\r');
    if (first == std::string::npos) {
        PrintLabelValueField(fr.job, field(blanketHeader(fr, 10), desc, 1.5, 4, 18.1, 1.2, 8, 0, 12));
        return;
    }
    // The character after the return, normally its line feed, is skipped.
    std::string rest = first + 2 <= desc.size() ? desc.substr(first + 2) : std::string();
    size_t second = rest.find('\r');
    // A description of three or more lines prints its first two.
    if (second != std::string::npos && rest.find('\r', second + 1) != std::string::npos)
        rest = rest.substr(0, second);
    PrintLabelValueField(fr.job, field(desc.substr(0, first), "", 1.5, 4.4, 18.1, 0.6, 8, 0, 8));
    PrintLabelValueField(fr.job, field(rest, "", 1.5, 4.9, 18.1, 0.6, 8, 0, 8));
}

void drawFrame(const Frame &fr, const std::string &title, int mode,
               const std::optional<std::string> &subtitle) {
    PrintJob &job = fr.job;
    // This is a reference, so the 100 put in for 0 stays with the section for its later pages.
    std::int16_t &sectionSteps = job.popt().Count_Form_Max(job.PrintSectionIndex);
    if (sectionSteps == 0)
        sectionSteps = 100;
    job.FormPrintCount = 0;

    row(job, "", 1.4, 0, 100, 100, 20, false, 1); // clamped: the whole printable area
    // Comes before the header because it may lower the page number, which the header boxes print
    // as well.
    footLine(job);

    row(job, kProduct, 1.5, 0.1, 3.9, 1, 20, true, 1);
    row(job, fr.text(2431), 3.6, 0.2, 1.8, 0.5, 8, false, 0);
    row(job, kProductYear, 3.9, 0.6, 1.7, 0.5, 8, false, 0);

    if (mode == kReportHeader) {
        // Tests for presence, not for text: an empty subtitle still gives the two half-height
        // lines, placed over one empty box of the full 1 cm.
        if (!subtitle) {
            row(job, title, 5.5, 0.1, 5.5, 1, 20, false, 1);
        } else {
            row(job, "", 5.5, 0.1, 5.5, 1, 20, false, 1);
            row(job, title, 5.5, 0.1, 5.5, 0.5, 12, false, 0);
            row(job, *subtitle, 5.5, 0.6, 5.5, 0.5, 12, false, 0);
        }
        climateRow(fr);
        systemRow(fr);
        if (!fr.in.BatchResultsShown) {
            headerBoxes(fr);
            return; // the header-box page returns without the yield
        }
        batchHeader(fr);
    } else {
        // The short header keeps its date and time: the climate and system rows would cover them.
        row(job, title, 5.5, 0.1, 10.5, 1, 20, false, 1);
        const LocalTime &t = fr.in.now;
        std::string date = std::to_string(t.year) + "-" + twoDigits(t.month) + "-" + twoDigits(t.day);
        std::string time = twoDigits(t.hour) + ":" + twoDigits(t.minute) + ":" + twoDigits(t.second);
        PrintLabelValueField(fr.job, field(date, "", 16.1, 0.1, 3.5, 0.45, 10, 1, 10, true));
        PrintLabelValueField(fr.job, field(time, "", 16.1, 0.65, 3.5, 0.45, 10, 1, 10));
    }
    YieldToUi(job);
}

} // namespace

PageFrameInputs PageFrameInputsOf(const Project &project, std::int16_t USERDAY_I,
                                  std::string newProjectStampText,
                                  RequiredFunction<std::string(int variable, int selection)> reportValue) {
    // BatchResultsShown keeps its default false here, so the frame is that of a single project
    // until the caller sets it.
    PageFrameInputs in;
    in.headerTexts.newProjectStampText = std::move(newProjectStampText);
    in.headerTexts.optionalReportValue = reportValue;
    in.headerTexts.Ps_AktuelProjectFile = project.Ps_AktuelProjectFile;
    in.headerTexts.Pv_ChangeTime = project.Pv_ChangeTime;
    // The copy comes first, and the next loop then clears entries among 7 to 10. Both its
    // conditions count: "ID1" in entry 7 goes only while IdTextDontChange is 0 for it; with
    // another value the same text is printed.
    for (int i = 0; i <= 10; ++i)
        in.headerTexts.Bs_beskriv[static_cast<size_t>(i)] = project.Bs_beskriv(i);
    // The free identity texts stand as "ID1" to "ID4" until the user writes one: nothing to print.
    for (int i = 7; i <= 10; ++i)
        if (project.IdTextDontChange(i) == 0 && project.Bs_beskriv(i) == "ID" + std::to_string(i - 6))
            in.headerTexts.Bs_beskriv[static_cast<size_t>(i)].clear();
    in.specialClimateSwitch = project.SpecialClimateFlag(1);
    in.specialClimateShift = project.SpecialValue(1, 12);
    in.USERDAY_I = USERDAY_I;
    for (int u = 1; u <= 2; ++u) {
        in.Qe_Systemval[static_cast<size_t>(u - 1)] = project.Qe_Systemval(u);
        in.Qe_SupplyAirFlow_Dim[static_cast<size_t>(u - 1)] = project.Qe_SupplyAirFlow_Dim(u);
    }
    in.Qe_ZonAntalTime = project.Qe_ZonAntalTime;
    in.Qe_ZonAntalArea = project.Qe_ZonAntalArea;
    in.Qe_BatchFiler = project.Qe_BatchFiler;
    return in;
}

void PrintPageFrame(PrintJob &job, const PageFrameInputs &in, const std::string &title,
                    std::optional<int> mode, const std::optional<std::string> &subtitle) {
    // A print run numbers its pages: every page it prints carries one frame.
    if (job.numberPages)
        ++job.PrintPageNr;
    // The page number is raised outside the try, so a page whose frame fails still counts.
    try {
        drawFrame(Frame{job, in}, title, mode.value_or(kReportHeader), subtitle);
    } catch (const std::exception &e) {
        job.notices().show(std::string(e.what()) + "\n" + e.what(), MsgIcon::Exclamation, "ERROR BLANKETT");
    }
}

double FootLineTop(PrintJob &job) {
    // As the row places its text, in the largest font it starts from: a text shrunk to fit stands lower.
    Canvas &target = job.pageCanvas();
    // The canvas is the one the job draws its page on, so its font is saved here and put back
    // after the measuring.
    const double size = target.fontSize();
    const bool bold = target.fontBold(), italic = target.fontItalic();
    target.setFontSize(kFootFontSize);
    target.setFontBold(false);
    target.setFontItalic(false);
    const double h = LayoutTextHeight(target, job.prints(), "O");
    target.setFontSize(size);
    target.setFontBold(bold);
    target.setFontItalic(italic);
    const double middle = kFootRowTop + kFootRowHeight / 2, maxY = job.prints().Max_Y;
    // The text is centred in its row unless that would cross the bottom edge. With h = 0.35 and a
    // Max_Y of 28.5 it starts at 28.075; with a Max_Y of 28.2 it is lifted to 27.65.
    const double top = middle + h / 2 > maxY ? maxY - h - 0.2 : middle - h / 2;
    // The result is at most 28, so a body ends above the row even where the text itself stands
    // lower.
    return std::min(kFootRowTop, top);
}

} // namespace qel
