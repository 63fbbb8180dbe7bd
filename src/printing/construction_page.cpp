/*
 * Draws the construction page in one pass: the page frame, the table of facades and roof, the key
 * figures and last the shading summary. Table rows and key figures each fill a ValueRow and hand
 * it to PrintValueRow, while headings and summary lines are placed at fixed positions through
 * field. Labels are looked up by number in the job's notices, so the row, the label number and the
 * project element in one call belong together. Row numbers run on from the table (1 to 17) to the
 * key figures (19 to 26), which keeps the two blocks apart.
 */
#include "printing/construction_page.h"

#include "platform/vb.h"
#include "printing/labelled_fields.h"
#include "printing/page_helpers.h"
#include "printing/text_rows.h"
#include "printing/value_row.h"

#include <array>
#include <string>

namespace qel {

namespace {

// Groups are the first index of the shading arrays. The facades follow the roof, so facade 2 is
// group 3.
constexpr int kRoofGroup = 0;
constexpr int kFirstFacadeGroup = 1; // the windows of facade 0: the summary describes this group

void field(PrintJob &job, const std::string &text, double x, double y, double width, double labelSize,
           double valueSize, bool bold) {
    PrintLabelValueField(job, PlainField(text, x, y, width, 0.6, labelSize, valueSize, bold));
}

// One row of the facade table: directions 0 to 3, then the roof.
void directionRow(PrintJob &job, double row, int labelNr, int mode, const std::array<float, 5> &v,
                  const std::string &unit) {
    ValueRow r = HalfPageRow(false, row, 12);
    r.decimals = 2;
    r.mode = mode;
    r.label = job.notices().text(labelNr);
    SetRowValues(r, v);
    r.unit = unit;
    r.valueEnd = 18; // the five boxes run across the page
    PrintValueRow(job, r);
}

void keyRow(PrintJob &job, bool right, double row, int labelNr, int mode, float value,
            const std::string &unit, double valueSize) {
    ValueRow r = HalfPageRow(right, row, 12);
    r.decimals = 2;
    r.mode = mode;
    r.label = job.notices().text(labelNr);
    SetRowValues(r, {value});
    r.unit = unit;
    r.valueSize = valueSize;
    PrintValueRow(job, r);
}

void tableHeadings(PrintJob &job) {
    const PrintNotices &n = job.notices();
    field(job, n.text(2495), 1.5, 6.5, 4, 12, 12, true);
    // The label numbers are out of sequence because they follow the columns of facades 0 to 3;
    // sorting them would put headings over the wrong values.
    const std::array<int, 4> directions{620, 618, 619, 617};
    const std::array<double, 4> xs{7, 9.25, 11.45, 13.6};
    for (size_t i = 0; i < xs.size(); ++i)
        field(job, n.text(directions[i]), xs[i], 6.3, 4, 12, 12, true);
    // The roof column has no direction, so its upper heading is blank and only the lower line
    // carries text.
    field(job, "", 15.75, 6.3, 4, 12, 12, true);
    for (double x : xs)
        field(job, n.text(2496), x, 6.7, 4, 12, 12, true);
    field(job, n.text(1858), 15.75, 6.7, 4, 12, 12, true);
}

void directionTable(PrintJob &job, const Project &p) {
    auto facades = [](auto f, float roof) { return std::array<float, 5>{f(0), f(1), f(2), f(3), roof}; };
    const std::string m2 = "[m²]", u = "[W/°C·m²]", none = "[-]";
    auto wall = [&](int k) { return facades([&](int i) { return p.Qe_Wall(i, k); }, p.Qe_Roof(k)); };
    // Windows need two indices: Qe_Roof keeps the roof's own figures at 0 to 2 and those of its
    // windows from 3 on. The orders differ too, as the percentage is element 3 for a facade but
    // element 4 for the roof.
    auto window = [&](int k, int roofK) {
        return facades([&](int i) { return p.Qe_Window(i, k); }, p.Qe_Roof(roofK));
    };
    // The model keeps the roof windows' shading at group 0 and facade i's at group i + 1, as the solar
    // calculation reads them.
    auto shade = [&](const BoundedArray<float, -1, 4, 0, 1> &a, int s) {
        return facades([&](int i) { return a(kFirstFacadeGroup + i, s); }, a(kRoofGroup, s));
    };
    directionRow(job, 1, 1866, kValueOrEmpty, wall(0), m2);
    directionRow(job, 2, 1945, kValueHeaviness, wall(1), none);
    directionRow(job, 3, 2498, kValueOrEmpty, wall(2), u);
    directionRow(job, 4, 2500, kValueOrEmpty, window(0, 3), m2);
    directionRow(job, 5, 2501, kValueOrEmpty, window(3, 4), "[%]");
    directionRow(job, 6, 2502, kValueOrEmpty, window(1, 5), "-");
    directionRow(job, 7, 2503, kValueOrEmpty, window(2, 6), u);
    directionRow(job, 8, 2504, kValueYesNo,
                 facades([&](int i) { return static_cast<float>(p.Bl_Avskuggning(i)); }, p.Bl_Avskuggning(4)),
                 "-");
    // The project holds a single value for the internal shade, so the same one fills all five
    // boxes.
    const float inner = p.Lv_InternalShade;
    directionRow(job, 9, 2505, kValueYesNo, {inner, inner, inner, inner, inner}, "-");
    // The second index changes the meaning of a row, so label and index must change together:
    // Qe_ShadeFaktorDiff takes label 4325 with index 0 and label 4323 with index 1.
    directionRow(job, 10, 4325, kValueOrEmpty, shade(p.Qe_ShadeFaktorDiff, 0), none);
    directionRow(job, 11, 4326, kValueOrEmpty, shade(p.Qe_ShadeFaktorDir, 0), none);
    directionRow(job, 12, 4327, kValueOrEmpty, shade(p.Qe_ShadeOnTemp, 0), none);
    directionRow(job, 13, 4328, kValueOrEmpty, shade(p.Qe_ShadeOnTemp, 1), none);
    directionRow(job, 14, 4323, kValueOrEmpty, shade(p.Qe_ShadeFaktorDiff, 1), none);
    directionRow(job, 15, 4324, kValueOrEmpty, shade(p.Qe_ShadeFaktorDir, 1), none);
    // The roof has no door: -1 leaves its box empty.
    directionRow(job, 16, 2506, kValueOrEmpty, facades([&](int i) { return p.Qe_PortArea(i); }, -1), m2);
    directionRow(job, 17, 2507, kValueOrEmpty, facades([&](int i) { return p.Qe_PortUVal(i); }, -1), u);
}

void keyFigures(PrintJob &job, const Project &p) {
    keyRow(job, false, 19, 2508, kValueOrEmpty, p.Qe_Totalyta, "[m²]", 12);
    keyRow(job, false, 20, 2509, kValueOrEmpty, p.Qe_VOLYM, "[m³]", 12);
    // With a zero area the quotient cannot be formed, so the value becomes -1, which leaves the
    // box empty, and the unit turns to [?]. A volume of 300 m³ over 120 m² gives 2.5 m.
    const bool area = p.Qe_Totalyta != 0;
    keyRow(job, false, 21, 2511, kValueOrEmpty, area ? p.Qe_VOLYM / p.Qe_Totalyta : -1.0f,
           area ? "[m]" : "[?]", 12);
    keyRow(job, false, 22, 1845, kValueOrEmpty, p.Omgivning.ByggnadsVinkel, "[°]", 12);
    keyRow(job, false, 23, 2513, kValueOrEmpty, p.Qe_Floor(3), "[st]", 12);
    keyRow(job, false, 24, 2515, kValueOrEmpty, p.Qe_Floor(0), "[m²]", 12);

    field(job, job.notices().text(1904), 11, 17.8, 4, 12, 12, true);
    keyRow(job, true, 20, 2490, kValueOrEmpty, p.Qe_Base(0), "[m²]", 12);
    keyRow(job, true, 21, 2498, kValueOrEmpty, p.Qe_Base(2), "[W/°C·m²]", 12);
    keyRow(job, true, 22, 2516, kValueOrEmpty, p.Qe_Base(3), "[°C]", 12);
    keyRow(job, true, 24, 2517, kValueStorage, p.Lv_MaxStoreEffekt, "[-]", 10);
    keyRow(job, true, 25, 2518, kValueOrEmpty, p.Qe_Leaking, "[oms/tim]", 12);
    keyRow(job, true, 26, 2520, kValueOrEmpty, p.Qe_Leakfakt, "[-]", 12);
}

// Prints nothing unless at least one of the facades 0 to 3 is shaded; then it gives either one
// fixed line or the six settings on two lines.
void shadingSummary(PrintJob &job, const Project &p) {
    bool shaded = false;
    for (int i = 0; i <= 3; ++i)
        shaded = shaded || p.Bl_Avskuggning(i) != 0;
    if (!shaded)
        return; // roof-window shading alone gives no summary
    PrintTextRow(job, "", "", 1.5, 19.9, 18, 1, 12, false, false, 1, 1);
    const PrintNotices &n = job.notices();
    const int g = kFirstFacadeGroup;
    auto on = [&](int s) { return p.Qe_ShadeOnTemp(g, s); };
    auto diff = [&](int s) { return p.Qe_ShadeFaktorDiff(g, s); };
    auto dir = [&](int s) { return p.Qe_ShadeFaktorDir(g, s); };
    // When all six settings have exactly these values, one fixed text replaces the figures. A
    // single difference, such as dir(1) at 0.5, brings the detailed lines instead.
    if (on(0) == -99 && on(1) == -99 && diff(0) == 1 && diff(1) == 1 && dir(0) == 1 && dir(1) == 0) {
        field(job, n.text(2529), 1.5, 20, 20, 10, 10, false);
        return;
    }
    field(job, n.text(2521), 1.5, 20, 6, 8, 10, false);
    field(job, n.text(2522) + vb::Str(on(0)) + "°C", 7.5, 20, 4, 8, 10, false);
    field(job, n.text(2523) + vb::Str(on(1)) + "°C", 11.5, 20, 4, 8, 10, false);
    field(job, n.text(2524), 1.5, 20.5, 6, 8, 10, false);
    field(job, n.text(2525) + vb::Str(diff(0)), 7.5, 20.5, 3, 8, 10, false);
    field(job, n.text(2526) + vb::Str(diff(1)), 10.5, 20.5, 3, 8, 10, false);
    field(job, n.text(2527) + vb::Str(dir(0)), 13.5, 20.5, 3, 8, 10, false);
    field(job, n.text(2528) + vb::Str(dir(1)), 16.5, 20.5, 3, 8, 10, false);
}

} // namespace

void PrintConstructionPage(PrintJob &job, const ConstructionPageInputs &in) {
    // All steps run inside one callback, so an error in one of them also skips those after it.
    DrawPageOrShowError(job, "PRINTOUT CONSTRUCTION", [&] {
        PrintPageFrame(job, in.frame, job.notices().text(821));
        YieldToUi(job, 25);
        tableHeadings(job);
        directionTable(job, in.project);
        YieldToUi(job, 50);
        keyFigures(job, in.project);
        shadingSummary(job, in.project);
    });
}

} // namespace qel
