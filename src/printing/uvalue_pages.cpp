/*
 * Builds the thermal-bridge tables and the envelope summary as page forms and places them on
 * sheets. Each table has a design function that creates elements under a name and index, and a
 * fill function that finds them by the same pair, translates them and sets captions and
 * visibility. ComputeUValueSummary does the arithmetic and reads the bridge sums from the UmClass
 * object, so the callers recalculate a copy of that object first. BridgeSheetLayout decides pages
 * and heights without printing, and PrintBridgeSheet then walks its list in order.
 */
#include "printing/uvalue_pages.h"

#include "platform/vb.h"
#include "printing/number_by_magnitude.h"

#include <algorithm>
#include <cmath>

namespace qel {

namespace {

constexpr RgbColor kPanel = rgbColor(240, 240, 240);
constexpr RgbColor kDarkGrey = rgbColor(64, 64, 64);
using rgb::kGrey;
constexpr RgbColor kDarkRed = rgbColor(128, 0, 0);
constexpr double kSheetLeft = 1.6;
constexpr double kSheetTop = 5.0;

std::string plain(float x, const NumberFormat &f) {
    return vb::CStr(x, f.decimalSign);
}

// ---- Bridge table

// The part columns, roof to ground slab, with their heading's index and text.
struct PartColumn {
    int heading;
    const char *caption;
    int text;
    double left;
};
// The order roof, south, east, west, north, slab is also the direction number 0 to 5 passed to the
// bridge accessors, so moving an entry would put values under the wrong heading.
constexpr PartColumn kBridgeColumns[6] = {{17, "Tak", 4180, 5520},   {16, "Söder", 4181, 6360},
                                          {14, "Öster", 4182, 7200}, {13, "Väster", 4183, 8040},
                                          {12, "Norr", 4184, 8880},  {15, "bottenpl.", 4185, 9720}};

// Rows count from 1 and lie 240 twips apart: row 3 sits at 960 + 480 = 1440. The caption "0" is a
// placeholder until the table is filled.
PageElement &cell(PageForm &f, const char *name, int row, double left, double width) {
    PageElement &e = f.addLabel(name, row, left, 960 + 240.0 * (row - 1), width, 255, "0");
    e.align = PageTextAlign::Centre;
    e.foreColor = kGrey;
    e.backColor = kWhite;
    return e;
}

// ---- Summary table

struct SummaryColumn {
    int heading;
    const char *caption;
    int text;
    double left, width;
};
// Entry c heads column c of UValueSummary, with the total last, so the two orders must match.
constexpr SummaryColumn kSummaryColumns[7] = {
    {17, "Tak", 4180, 3480, 900},        {16, "Söder Vägg", 4380, 4440, 900},
    {14, "Öster Vägg", 4381, 5400, 900}, {13, "Väster Vägg", 4382, 6360, 900},
    {12, "Norr Vägg", 4383, 7320, 900},  {15, "botten platta", 4384, 8280, 900},
    {18, "summa", 4387, 9360, 960}};

// Area gives grey values and a dark grey caption, UA dark red values; Black and Plain both print
// black.
enum class Tone { Area, UA, Black, Plain };
struct SummaryRow {
    double top;
    const char *caption;
    int text;
    // Element name shared by the row's seven cells, which differ by column index.
    // FillUValueSummary looks the cells up by this name, so a change must be made in both places.
    const char *cells;
    UValueSummary::Quantity quantity;
    Tone tone;
};
constexpr SummaryRow kSummaryRows[15] = {
    {360, "Del exkl.ytor nedan [m²]", 4391, "SVaArea", UValueSummary::NetArea, Tone::Area},
    {600, "U-värde", 0, "SVaUval", UValueSummary::UValue, Tone::Black},
    {960, "Del som består av fönster [m²]", 4200, "SVaWin", UValueSummary::WindowArea, Tone::Area},
    {1200, "Uvärde fönster [W/m²·°C]", 4202, "SVUvalWin", UValueSummary::WindowU, Tone::Plain},
    {1560, "Del som består av portar [m²]", 4369, "SVaPort", UValueSummary::DoorArea, Tone::Area},
    {1800, "Uvärde portar [W/m²·°C]", 4370, "SVUvalPort", UValueSummary::DoorU, Tone::Plain},
    {2160, "medel  Uvärde exl.köldbryggor   [W/m²·°C]", 4371, "SVAvgUval", UValueSummary::MeanUNoBridges,
     Tone::Plain},
    {2640, "UAvärde (utan köldbryggor)  [W/°C]", 4372, "SVaUAval", UValueSummary::UANoBridges, Tone::UA},
    {3000, "UA för punktformiga köldbryggor  [W/°C]", 4373, "SVaPK", UValueSummary::PointUA, Tone::UA},
    {3360, "UA för linjära köldbryggor  [W/°C]", 4374, "SVaLK", UValueSummary::LinearUA, Tone::UA},
    {3720, "del som består av köldbryggormed yta  [m²]", 4375, "SVa_YK", UValueSummary::BridgeArea,
     Tone::Area},
    {3960, "UA förköldbryggor MED YTA  [W/°C]", 4376, "SVaYK", UValueSummary::AreaUA, Tone::UA},
    {4440, "Summa UA  [W/°C]", 4377, "SVa", UValueSummary::TotalUA, Tone::UA},
    {4920, "Um  [W/m²·°C]", 4378, "SV", UValueSummary::Um, Tone::Plain},
    {5160, "summa areor [m²]", 4379, "SVaAreaT", UValueSummary::TotalArea, Tone::Area},
};

std::string magnitude(double x, const NumberFormat &f) {
    return FormatByMagnitude(TaggedValue(x), f);
}

} // namespace

int BridgeTypes(const UmClass &um, int kind) {
    switch (kind) {
    case 0:
        return um.Point_Bridge_Nr();
    case 1:
        return um.Length_Bridge_Nr();
    case 2:
        return um.Area_Bridge_Nr();
    default:
        return 0;
    }
}

PageForm BridgeTableDesign() {
    PageForm f;
    f.width = 10620;
    f.height = 975;
    f.backColor = kPanel;
    f.addLabel("Header", -1, 240, 0, 3135, 855, "");
    f.addLabel("Part1", -1, 3960, 0, 9840, 255, "", 5448).backColor = kPanel;
    f.addLabel("Part2", -1, 4800, 240, 9000, 255, "", 5448).backColor = kPanel;
    f.addLabel("Arrow", 0, 3960, 360, 135, 615, "l l l l v");
    f.addLabel("Arrow", 1, 4800, 555, 135, 375, "l l v");
    f.addLabel("NrDesc", -1, 5520, 480, 5055, 255, "").align = PageTextAlign::Centre;
    for (const PartColumn &c : kBridgeColumns) {
        PageElement &h = f.addLabel("LK_FasadspecLabel", c.heading, c.left, 720, 750, 255, c.caption, c.text);
        h.align = PageTextAlign::Centre;
        h.backColor = kPanel;
    }
    // All 25 rows are created whatever the number of bridges, so filling only has to find them and
    // hide the spare ones.
    for (int i = 1; i <= kBridgeTableRows; ++i) {
        PageElement &name = f.addLabel("NameX", i, 0, 960 + 240.0 * (i - 1), 3405, 255, "Name");
        name.align = PageTextAlign::Right;
        name.foreColor = kDarkGrey;
        cell(f, "NrOf", i, 3480, 960);
        cell(f, "Size", i, 4440, 960);
        for (int d = 0; d < 6; ++d)
            cell(f, ("Data" + std::to_string(d)).c_str(), i, kBridgeColumns[d].left, 750);
    }
    return f;
}

PageForm FillBridgeTable(const UmClass &um, int kind, int first, const PageTexts &text,
                         const NumberFormat &fmt) {
    PageForm f = BridgeTableDesign();
    f.translate(text);
    // Leaves before kHeader is indexed by kind; the rows keep their placeholder captions.
    if (kind < 0 || kind > 2)
        return f;
    const int n = BridgeTypes(um, kind);
    // With 30 types, first = 1 gives 25 rows and first = 26 gives 5. A first beyond the last type
    // gives 0 and not a negative count.
    const int m = std::clamp(n - first + 1, 0, kBridgeTableRows);
    // This is exactly the bottom edge of the last used row: 25 rows give 6975, and row 25 starts
    // at 6720 and is 255 high.
    const std::int32_t height = static_cast<std::int32_t>(m) * 240 + 975;
    f.height = height;
    static constexpr int kHeader[3] = {4134, 4135, 4136};
    f.at("Header").caption = text(kHeader[kind]);
    f.at("Part1").caption = kind == 0   ? text(7362)
                            : kind == 1 ? text(4144) + " [W/°C,m]"
                                        : text(4168) + " [W/°C,m²]";
    f.at("Part2").caption = kind == 0 ? std::string() : kind == 1 ? text(4145) : text(4169) + " [m²]";
    // Point bridges have no size, so the second heading is blank and its arrow is hidden.
    f.at("Arrow", 1).visible = kind != 0;
    f.at("NrDesc").caption = text(kind == 0 ? 7363 : 4187);
    for (int r = 1; r <= kBridgeTableRows; ++r) {
        const int i = first + r - 1;
        const bool used = r <= m;
        std::array<std::string, 9> cells{};
        if (used) {
            float size = 0;
            if (kind == 0) {
                cells[0] = um.Point_Bridge_Name(i);
                cells[1] = plain(um.Point_Bridge_Uvalue(i), fmt);
            } else if (kind == 1) {
                cells[0] = um.Length_Bridge_Name(i);
                cells[1] = plain(um.Length_Bridge_Uvalue(i), fmt);
                size = um.Length_Bridge_Length(i);
            } else {
                cells[0] = um.Area_Bridge_Name(i);
                cells[1] = plain(um.Area_Bridge_Uvalue(i), fmt);
                size = um.Area_Bridge_Area(i);
            }
            cells[2] = kind == 0 ? std::string() : plain(size, fmt);
            for (int d = 0; d < 6; ++d) {
                const float q = kind == 0   ? um.Point_Bridge_NumberPerDirection(d, i)
                                : kind == 1 ? um.Length_Bridge_NumberPerDirection(d, i)
                                            : um.Area_Bridge_NumberPerDirection(d, i);
                cells[static_cast<std::size_t>(3 + d)] = plain(q, fmt);
            }
        }
        // Same order as cells: name, U-value (in NrOf), size, then the six directions.
        const char *names[9] = {"NameX", "NrOf",  "Size",  "Data0", "Data1",
                                "Data2", "Data3", "Data4", "Data5"};
        for (int k = 0; k < 9; ++k) {
            PageElement &e = f.at(names[k], r);
            e.caption = cells[static_cast<std::size_t>(k)];
            e.visible = used;
        }
    }
    return f;
}

// Goes through the six parts, stores each part's values and adds the areas and UA values into
// column 6 on the way. The U-values of the total column can't be added up, so they are derived
// after the loop from area-weighted sums.
UValueSummary ComputeUValueSummary(const EnvelopeValues &v, const UmClass &um) {
    using Q = UValueSummary;
    UValueSummary s;
    auto x = [&](Q::Quantity q, int c) -> double & {
        return s.value[static_cast<std::size_t>(q)][static_cast<std::size_t>(c)];
    };
    double sumUNet = 0, sumWin = 0, sumDoor = 0;
    for (int j = 0; j <= 5; ++j) {
        double total, U, winA, winU, doorA, doorU;
        if (j == 0) {
            // The roof has no doors, and the slab below neither doors nor windows. A U-value of -1
            // marks the absent item, and its area of 0 keeps the -1 out of the sums.
            total = v.Roof(0), U = v.Roof(2), winA = v.Roof(3), winU = v.Roof(6), doorA = 0, doorU = -1;
        } else if (j == 5) {
            total = v.Base(0), U = v.Base(2), winA = 0, winU = -1, doorA = 0, doorU = -1;
        } else {
            const int d = j - 1;
            total = v.Wall(d, 0), U = v.Wall(d, 2), winA = v.Window(d, 0), winU = v.Window(d, 2);
            doorA = v.PortArea(d), doorU = v.PortUVal(d);
        }
        const double bridgeArea = um.Area_Bridge_Direction_Area(j);
        x(Q::BridgeArea, j) = bridgeArea;
        x(Q::TotalArea, j) = total;
        x(Q::UValue, j) = U;
        x(Q::WindowArea, j) = winA;
        x(Q::WindowU, j) = winU;
        x(Q::DoorArea, j) = doorA;
        x(Q::DoorU, j) = doorU;
        // A part of 100 m² with 15 m² of windows, 2 m² of doors and 3 m² of area bridges has 80 m²
        // net. A negative result is kept as it is and raises the error flag.
        const double net = total - winA - doorA - bridgeArea;
        x(Q::NetArea, j) = net;
        if (net < 0)
            s.areaError = true;
        // A part without area keeps its initial zeros, which avoids a division by zero. With
        // U-values of 0.2 net, 1.2 for windows and 1.0 for doors, the part above has 16 + 18 + 2 =
        // 36 W/°C and a mean of 0.36.
        if (std::fabs(total) >= 0.00001) {
            x(Q::UANoBridges, j) = winU * winA + U * net + doorU * doorA;
            x(Q::MeanUNoBridges, j) = x(Q::UANoBridges, j) / total;
        }
        x(Q::PointUA, j) = um.Point_Bridge_Direction_UA(j);
        x(Q::LinearUA, j) = um.Length_Bridge_Direction_UA(j);
        x(Q::AreaUA, j) = um.Area_Bridge_Direction_UA(j);
        // The area bridges' UA has a row of its own and stays out of the sum.
        x(Q::TotalUA, j) = x(Q::PointUA, j) + x(Q::UANoBridges, j) + x(Q::LinearUA, j);
        // With 1 W/°C of point bridges and 3 of linear bridges, the 36 becomes 40 and Um is 0.40
        // over 100 m².
        x(Q::Um, j) = std::fabs(total) > 0.00001 ? x(Q::TotalUA, j) / total : 0;
        for (Q::Quantity q : {Q::BridgeArea, Q::TotalArea, Q::NetArea, Q::WindowArea, Q::DoorArea,
                              Q::UANoBridges, Q::PointUA, Q::LinearUA, Q::AreaUA, Q::TotalUA})
            x(q, 6) += x(q, j);
        // Each U-value is weighted by its own area: 80 m² at 0.2 and 20 m² at 0.4 give 24 / 100 =
        // 0.24, not the plain mean of 0.3.
        sumUNet += U * net;
        sumWin += winU * winA;
        sumDoor += doorU * doorA;
    }
    // -1 stands for a total with nothing to average. FillUValueSummary hides the net, window and
    // door U-values in that case, since it asks for a positive value or product.
    auto ratio = [](double sum, double divisor) { return divisor == 0 ? -1.0 : sum / divisor; };
    x(Q::UValue, 6) = ratio(sumUNet, x(Q::NetArea, 6));
    x(Q::WindowU, 6) = ratio(sumWin, x(Q::WindowArea, 6));
    x(Q::DoorU, 6) = ratio(sumDoor, x(Q::DoorArea, 6));
    x(Q::MeanUNoBridges, 6) = ratio(x(Q::UANoBridges, 6), x(Q::TotalArea, 6));
    x(Q::Um, 6) = ratio(x(Q::TotalUA, 6), x(Q::TotalArea, 6));
    return s;
}

PageForm UValueSummaryDesign() {
    PageForm f;
    f.width = 10500;
    f.height = 5535;
    f.backColor = kPanel;
    for (const SummaryColumn &c : kSummaryColumns) {
        PageElement &h =
            f.addLabel("LK_FasadspecLabel", c.heading, c.left, 120, c.width, 255, c.caption, c.text);
        h.align = PageTextAlign::Centre;
        h.backColor = kPanel;
    }
    for (int r = 0; r < 15; ++r) {
        const SummaryRow &row = kSummaryRows[r];
        PageElement &caption = f.addLabel("RowCaption", r, 0, row.top, 3405, 255, row.caption, row.text);
        caption.align = PageTextAlign::Right;
        if (row.tone == Tone::Area)
            caption.foreColor = kDarkGrey;
        for (int c = 0; c < 7; ++c) {
            PageElement &e = f.addLabel(row.cells, c, kSummaryColumns[c].left, row.top,
                                        kSummaryColumns[c].width, 255, "0");
            e.align = PageTextAlign::Centre;
            e.backColor = kWhite;
            e.foreColor = row.tone == Tone::Area ? kGrey : row.tone == Tone::UA ? kDarkRed : kBlack;
        }
    }
    // The overall Um gets a larger box and a font of its own. The cell has to exist already, so
    // this follows the loop.
    PageElement &um = f.at("SV", 6);
    um.left = 9240;
    um.top = 4750;
    um.width = 1200;
    um.height = 375;
    um.font = PageFont{"MS Sans Serif", 12, true, false};
    PageElement &error = f.addLabel("AreaError", -1, 120, 120, 1575, 375, "Areafel!");
    error.font = PageFont{"MS Sans Serif", 13.5, true, false};
    // The warning and its two lines stay hidden until a filled summary reports a negative net
    // area.
    error.visible = false;
    f.addLine("AreaErrorLine", 0, 840, 5040, 9240, 480).visible = false;
    f.addLine("AreaErrorLine", 1, 1440, 480, 9240, 4320).visible = false;
    return f;
}

PageForm FillUValueSummary(const EnvelopeValues &envelope, const UmClass &um, const PageTexts &text,
                           const NumberFormat &fmt) {
    // IntegratedCalc needs an object it may change, and it has to run before the computation,
    // which reads the bridge sums.
    UmClass local = um;
    local.IntegratedCalc(1, envelope);
    const UValueSummary s = ComputeUValueSummary(envelope, local);
    PageForm f = UValueSummaryDesign();
    f.translate(text);
    using Q = UValueSummary;
    for (int c = 0; c < 7; ++c) {
        // Sets one cell of column c. A hidden cell isn't formatted and keeps its design caption.
        auto put = [&](const char *name, Q::Quantity q, bool shown = true) {
            PageElement &e = f.at(name, c);
            e.visible = shown;
            if (shown)
                e.caption = magnitude(s.at(q, c), fmt);
        };
        put("SVa_YK", Q::BridgeArea);
        put("SVaAreaT", Q::TotalArea);
        put("SVaArea", Q::NetArea);
        put("SVaUval", Q::UValue, s.at(Q::UValue, c) > 0);
        // A positive product needs an area as well as a U-value: 1.2 · 15 = 18 shows both window
        // cells, while -1 · 0 for a part without windows hides them.
        const bool windows = s.at(Q::WindowU, c) * s.at(Q::WindowArea, c) > 0;
        put("SVaWin", Q::WindowArea, windows);
        put("SVUvalWin", Q::WindowU, windows);
        const bool doors = s.at(Q::DoorU, c) * s.at(Q::DoorArea, c) > 0;
        put("SVaPort", Q::DoorArea, doors);
        put("SVUvalPort", Q::DoorU, doors);
        put("SVAvgUval", Q::MeanUNoBridges);
        put("SVaUAval", Q::UANoBridges);
        put("SVaPK", Q::PointUA);
        put("SVaLK", Q::LinearUA);
        put("SVaYK", Q::AreaUA);
        put("SVa", Q::TotalUA);
        put("SV", Q::Um);
    }
    f.at("AreaError").visible = s.areaError;
    f.at("AreaErrorLine", 0).visible = s.areaError;
    f.at("AreaErrorLine", 1).visible = s.areaError;
    return f;
}

double UValueFormWidth(const PageForm &form) {
    return PageFormFitWidth(form, kSheetLeft);
}

double UValueFormHeight(const PageForm &form) {
    // The height shrinks in proportion to the width: a form 20 cm wide and 12 cm high, placed 16
    // cm wide, takes 12 · 16 / 20 = 9.6 cm. If no width is left, the natural height is returned.
    const double width = UValueFormWidth(form);
    const double natural = PageFormHeightCm(form);
    return width > 0 ? natural * width / PageFormWidthCm(form) : natural;
}

std::vector<PlacedPageForm> BridgeSheetLayout(const EnvelopeValues &envelope, const UmClass &um,
                                              const PageTexts &text, const NumberFormat &fmt) {
    UmClass local = um;
    local.IntegratedCalc(1, envelope);
    std::vector<PlacedPageForm> out;
    int page = 1;
    // y is the top of the next block on the current page, and placed tells whether any table has
    // been put down yet.
    double y = kSheetTop;
    bool placed = false;
    for (int kind = 0; kind <= 2; ++kind) {
        const int n = BridgeTypes(local, kind);
        // 30 types make blocks starting at 1 and 26; a kind without types makes none.
        for (int first = 1; first <= n; first += kBridgeTableRows) {
            PageForm block = FillBridgeTable(local, kind, first, text, fmt);
            const double h = UValueFormHeight(block);
            // The first block stays on page 1 even if it is too tall, as a break there would leave
            // an empty page. A block moved to a new page isn't measured again.
            if (placed && y + h > kPageBodyBottom) {
                ++page;
                y = kSheetTop;
            }
            // The height had to be taken earlier, because the form is moved away here.
            out.push_back({page, y, std::move(block)});
            y += h + 0.3;
            placed = true;
        }
    }
    PageForm summary = FillUValueSummary(envelope, local, text, fmt);
    // y includes the gap after the last block. Blocks of 6 and 5 cm give 5 + 6.3 + 5.3 = 16.6, so
    // the summary goes to 18.0 on the same page; from 18.0 on it opens the next page.
    if (!placed) {
        out.push_back({page, 8.0, std::move(summary)});
    } else if (y < 18.0) {
        out.push_back({page, 18.0, std::move(summary)});
    } else {
        out.push_back({page + 1, kSheetTop, std::move(summary)});
    }
    return out;
}

bool PrintUValueSummarySheet(PrintJob &job, const PageFrameInputs &frame, const EnvelopeValues &envelope,
                             const UmClass &um, const NumberFormat &format) {
    const auto text = [&](int n) { return job.notices().text(n); };
    PrintPageFrame(job, frame, text(3614));
    const PageForm form = FillUValueSummary(envelope, um, text, format);
    PlacePageForm(job, form, kSheetLeft, kSheetTop, UValueFormWidth(form));
    return EndPrintDocument(job);
}

bool PrintBridgeSheet(PrintJob &job, const PageFrameInputs &frame, const EnvelopeValues &envelope,
                      const UmClass &um, const NumberFormat &format) {
    const auto text = [&](int n) { return job.notices().text(n); };
    const std::vector<PlacedPageForm> layout = BridgeSheetLayout(envelope, um, text, format);
    // 0 means that no page has begun. Layout pages start at 1 and never go down, so a changed
    // number marks a new page. For pages 1, 1, 2 the frame is drawn twice and NewPrintPage is
    // called once, before the third form.
    int page = 0;
    for (const PlacedPageForm &p : layout) {
        if (p.page != page) {
            if (page != 0)
                NewPrintPage(job);
            page = p.page;
            PrintPageFrame(job, frame, text(3604));
        }
        // The width is worked out for each form, since the tables are designed 10620 wide and the
        // summary 10500.
        PlacePageForm(job, p.form, kSheetLeft, p.top, UValueFormWidth(p.form));
    }
    return EndPrintDocument(job);
}

} // namespace qel
