#include "printing/page_frame.h"

#include "platform/vb.h"
#include "printing/labelled_fields.h"
#include "printing/text_rows.h"

#include <cstdio>
#include <exception>

namespace qel {

namespace {

const char kProduct[] = "QEL";
const char kProductYear[] = "2012";

std::string text(const PageFrameInputs &in, int n) {
    return in.texts ? in.texts(n) : "<" + std::to_string(n) + ">";
}

// Format(x, "0"): rounded half away from zero, no separators.
std::string formatWhole(float x) {
    return vb::CStr(vb::roundHalfAwayFromZero(x, 0));
}

void row(PageOutput &page, const std::string &s, double x, double y, double width, double height, double size,
         bool bold, int frame) {
    PrintTextRow(page, s, "", x, y, width, height, size, bold, false, 1, frame);
}

LabelValueField field(std::string label, std::string value, double x, double y, double width, double height,
                      double labelSize, int frame, double valueSize, bool labelBold = false) {
    LabelValueField f;
    f.label = std::move(label);
    f.value = std::move(value);
    f.x = x;
    f.y = y;
    f.width = width;
    f.height = height;
    f.labelSize = labelSize;
    f.lineWidth = 1;
    f.frame = frame;
    f.valueSize = valueSize;
    f.labelBold = labelBold;
    return f;
}

template <class T> T dayTypeValue(const std::array<T, 2> &values, int dayType) {
    if (dayType < 1 || dayType > 2)
        throw vb::SubscriptOutOfRange();
    return values[static_cast<size_t>(dayType - 1)];
}

std::string twoDigits(int n) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

void footLine(PageOutput &page, PageFrameVariables &vars) {
    if (vars.PrintPageNr > vars.PrintPageTotal)
        vars.PrintPageNr = vars.PrintPageTotal;
    if (vars.PrintPageNr >= 1 && vars.PrintPageNr <= 999) {
        std::string s = std::string(kProduct) + " " + kProductYear + " sida " + vb::CStr(vars.PrintPageNr) +
                        " (" + vb::CStr(vars.PrintPageTotal) + ")";
        row(page, s, 15, 28, 3.8, 0.5, 8, false, 0);
    } else {
        row(page, std::string(kProduct) + " " + kProductYear, 17.5, 28, 2.8, 0.5, 8, false, 0);
    }
}

void climateRow(PageOutput &page, const PageFrameInputs &in) {
    std::string label = text(in, 1467) + ":" + in.climateName;
    if (in.specialClimateSwitch == 1)
        label += "( Årsmedeltemp ändrad " + vb::CStr(in.specialClimateShift, in.decimalSign) + " °C)";
    PrintLabelValueField(page, field(label, "", 11.1, 0.65, 8.5, 0.45, 10, 1, 10));
}

void systemRow(PageOutput &page, const PageFrameVariables &vars, const PageFrameInputs &in) {
    std::string label, value;
    if (in.BatchResultsShown) {
        label = text(in, 2456);
        if (vars.BatchPageMark == 1)
            label += text(in, 2454);
        else if (vars.BatchPageMark == 2)
            label += text(in, 2455);
    } else {
        int s = dayTypeValue(in.Qe_Systemval, in.USERDAY_I);
        // The design flow rounded down to two decimals, in Single arithmetic as it is stored.
        float flow = dayTypeValue(in.Qe_SupplyAirFlow_Dim, in.USERDAY_I);
        float q = vb::Int(flow * 100.0f) / 100.0f;
        std::string flowText = text(in, 2458) + vb::CStr(q, in.decimalSign) + " l/s,m²";
        switch (s) {
        case 0:
            label = text(in, 2457);
            break;
        case 1:
            label = text(in, 895);
            value = flowText;
            break;
        case 2:
            label = text(in, 896);
            value = flowText;
            break;
        case 3:
            label = text(in, 2460);
            break;
        case 4:
            label = text(in, 2436);
            break;
        case 5:
            label = text(in, 3990);
            break;
        default:
            return; // no system row
        }
    }
    auto f = field(label, value, 11.1, 0.1, 8.5, 0.45, 10, 1, 10, true);
    PrintLabelValueField(page, f);
}

void headerBoxes(PageOutput &page, const PageFrameInputs &in) {
    if (!in.header)
        return;
    const PageHeaderLayout &h = *in.header;
    auto visible = [&](int i) { return i < PageHeaderLayout::kCells && h.BlanketHeaderVisible[i] == 1; };
    static constexpr double kColumnX[] = {1.5, 7.5, 13.5};
    for (int i = 0; i < PageHeaderLayout::kCells; ++i) {
        if (!visible(i))
            continue;
        const auto &index = h.BlanketHeaderIndex[i];
        std::string value = PrintFormHeaderNumber(index[0], index[1], index[2], in.headerTexts);
        int c = i / 10, r = i % 10;
        // A box takes the empty boxes to its right in the same row.
        double width = 6;
        if (c == 0) {
            width = 18;
            if (visible(i + 20))
                width = 12;
            if (visible(i + 10))
                width = 6;
        } else if (c == 1) {
            width = visible(i + 10) ? 6 : 12;
        }
        PrintLabelValueFieldFixedRow(
            page, field(h.BlanketHeader[i], value, kColumnX[c], 1.2 + 0.5 * r, width, 0.5, 7, 1, 9));
    }
}

std::string blanketHeader(const PageFrameInputs &in, int i) {
    return in.header ? in.header->BlanketHeader[static_cast<size_t>(i)] : std::string();
}

void batchLines(PageOutput &page, const PageFrameInputs &in) {
    const BatchFileGrid &b = in.Qe_BatchFiler;
    std::string label1, value1, label2, value2;
    if (in.Qe_ZonAntalArea == 1 && in.Qe_ZonAntalTime == 2) {
        auto share = [&](int k) {
            return formatWhole(b[k][0].Time) + (b[k][0].TimeSort == 0 ? "/7*(" : "% *(");
        };
        label1 = text(in, 2462);
        value1 = share(1) + b[1][1].Filname + text(in, 2463) + share(2) + b[2][1].Filname + ")";
        label2 = text(in, 2464);
        value2 = share(1) + b[1][1].FileId + ")" + text(in, 2334) + share(2) + b[2][1].FileId + ")";
    } else if (in.Qe_ZonAntalArea == 2 && in.Qe_ZonAntalTime == 1) {
        auto share = [&](int k) {
            const BatchFileEntry &zone = b[0][k];
            if (zone.AreaSort == 1)
                return "(" + formatWhole(zone.Area) + text(in, 2465);
            float area = in.BatchResultValue.at(static_cast<size_t>(k));
            if (zone.Area == 100)
                return "(" + formatWhole(area) + text(in, 2465);
            return "(" + formatWhole(zone.Area) + "% *(" + formatWhole(area) + text(in, 2465);
        };
        label1 = text(in, 2462);
        value1 = share(1) + b[1][1].Filname + text(in, 2463) + share(2) + b[1][2].Filname + ")";
        label2 = text(in, 2464);
        value2 = share(1) + b[1][1].FileId + ")" + text(in, 2334) + share(2) + b[1][2].FileId + ")";
    } else {
        label1 = text(in, 2466);
        value1 = formatWhole(in.Qe_ZonAntalTime) + text(in, 2467) + formatWhole(in.Qe_ZonAntalArea) +
                 text(in, 2468);
        label2 = text(in, 2464);
        value2 = in.RunCaseText;
    }
    PrintLabelValueField(page, field(label1, value1, 1.5, 1.2, 18.1, 0.6, 8, 1, 9));
    PrintLabelValueField(page, field(label2, value2, 1.5, 1.8, 18.1, 0.6, 8, 1, 9));
}

void batchHeader(PageOutput &page, const PageFrameInputs &in) {
    row(page, text(in, 2461), 1, 28, 7, 0.5, 8, false, 0);
    batchLines(page, in);
    const std::array<std::string, 11> &d = in.headerTexts.Bs_beskriv;
    struct ProjectRow {
        int header, description;
        double x, y, width;
    } rows[] = {{4, 0, 1.5, 3.1, 6}, {5, 1, 7.5, 3.1, 6}, {6, 9, 13.5, 3.1, 6.1},
                {7, 2, 1.5, 3.7, 6}, {8, 3, 7.5, 3.7, 6}, {9, 4, 13.5, 3.7, 6.1}};
    for (const auto &r : rows)
        PrintLabelValueField(
            page, field(blanketHeader(in, r.header), d[r.description], r.x, r.y, r.width, 0.6, 8, 1, 12));

    PrintLabelValueField(page, field("", "", 1.5, 4.3, 18.1, 1.2, 8, 1, 12));
    PrintLabelValueField(page, field(blanketHeader(in, 10), "", 1.5, 4.3, 18.1, 0.6, 8, 0, 12));

    const std::string &desc = d[7];
    size_t first = desc.find('\r');
    if (first == std::string::npos) {
        PrintLabelValueField(page, field(blanketHeader(in, 10), desc, 1.5, 4, 18.1, 1.2, 8, 0, 12));
        return;
    }
    // The character after the return, normally its line feed, is skipped.
    std::string rest = first + 2 <= desc.size() ? desc.substr(first + 2) : std::string();
    size_t second = rest.find('\r');
    // A description of three or more lines prints its first two.
    if (second != std::string::npos && rest.find('\r', second + 1) != std::string::npos)
        rest = rest.substr(0, second);
    PrintLabelValueField(page, field(desc.substr(0, first), "", 1.5, 4.4, 18.1, 0.6, 8, 0, 8));
    PrintLabelValueField(page, field(rest, "", 1.5, 4.9, 18.1, 0.6, 8, 0, 8));
}

void drawFrame(PageOutput &page, PageFrameVariables &vars, const PageFrameInputs &in,
               const std::string &title, int mode, const std::optional<std::string> &subtitle) {
    if (vars.sectionSteps == 0)
        vars.sectionSteps = 100;
    vars.progress.FormPrintCount = 0;

    row(page, "", 1.4, 0, 100, 100, 20, false, 1); // clamped: the whole printable area
    footLine(page, vars);

    row(page, kProduct, 1.5, 0.1, 3.9, 1, 20, true, 1);
    row(page, text(in, 2431), 3.6, 0.2, 1.8, 0.5, 8, false, 0);
    row(page, kProductYear, 3.9, 0.6, 1.7, 0.5, 8, false, 0);

    if (mode == kReportHeader) {
        if (!subtitle) {
            row(page, title, 5.5, 0.1, 5.5, 1, 20, false, 1);
        } else {
            row(page, "", 5.5, 0.1, 5.5, 1, 20, false, 1);
            row(page, title, 5.5, 0.1, 5.5, 0.5, 12, false, 0);
            row(page, *subtitle, 5.5, 0.6, 5.5, 0.5, 12, false, 0);
        }
        climateRow(page, in);
        systemRow(page, vars, in);
        if (!in.BatchResultsShown) {
            headerBoxes(page, in);
            return; // the header-box page returns without the yield
        }
        batchHeader(page, in);
    } else {
        // The short header keeps its date and time: the climate and system rows would cover them.
        row(page, title, 5.5, 0.1, 10.5, 1, 20, false, 1);
        const LocalTime &t = in.now;
        std::string date = std::to_string(t.year) + "-" + twoDigits(t.month) + "-" + twoDigits(t.day);
        std::string time = twoDigits(t.hour) + ":" + twoDigits(t.minute) + ":" + twoDigits(t.second);
        PrintLabelValueField(page, field(date, "", 16.1, 0.1, 3.5, 0.45, 10, 1, 10, true));
        PrintLabelValueField(page, field(time, "", 16.1, 0.65, 3.5, 0.45, 10, 1, 10));
    }
    if (in.messageLoop)
        in.messageLoop->yieldOnce();
}

} // namespace

void PrintPageFrame(PageOutput &page, PageFrameVariables &vars, const PageFrameInputs &in,
                    const std::string &title, std::optional<int> mode,
                    const std::optional<std::string> &subtitle) {
    try {
        drawFrame(page, vars, in, title, mode.value_or(kReportHeader), subtitle);
    } catch (const std::exception &e) {
        if (in.prompt)
            in.prompt->messageBox(std::string(e.what()) + "\n" + e.what(), MsgButtons::OK,
                                  MsgIcon::Exclamation, "ERROR BLANKETT");
    }
}

} // namespace qel
