/*
 * Lays a compliance view out as a one-page form and prints it inside the page frame.
 * ComplianceSheetForm places the sections from top to bottom at fixed coordinates; the energy
 * sections read as sums, with the addends to the left, signs between them and the total in a
 * column at 6360. Builder adds the elements and numbers the signs and units as it goes. No energy
 * is calculated here: names and values come ready from the view, whose flags decide which sections
 * appear.
 */
#include "printing/compliance_page.h"

#include "printing/print_job.h"

namespace qel {

namespace {

using namespace compliance;

constexpr RgbColor kLightGrey = rgbColor(240, 240, 240);
const PageFont kBold{"MS Sans Serif", 8.25, true, false};
const PageFont kLarge{"MS Sans Serif", 12, true, false};
const char *const kUnit = "[kWh/m²]";

// Holds references only, so the form and the view must outlive it.
struct Builder {
    PageForm &f;
    const ComplianceView &v;

    // Returns the new element so that the caller can set its font or colours; the callers do this
    // before they add the next element.
    PageElement &label(const char *name, int index, double left, double top, double width, double height,
                       const std::string &caption, PageTextAlign align = PageTextAlign::Left) {
        PageElement &e = f.addLabel(name, index, left, top, width, height, caption);
        e.align = align;
        return e;
    }
    // A row's name above its value, both centred in the cell.
    void row(int r, double left, double nameTop, double width, bool bold = false) {
        // The row number picks the texts in the view and is also the index of both elements, which
        // is how the total of the property electricity can be found again and moved. Only the
        // first cell of a row is shown.
        const size_t i = static_cast<size_t>(r);
        label("Spec", r, left, nameTop, width, 300, v.rowName[i], PageTextAlign::Centre);
        PageElement &value =
            label("Value0", r, left, nameTop + 360, width, 300, v.cell[i][0], PageTextAlign::Centre);
        if (bold)
            value.font = kBold;
    }
    // Running indices that give each sign and each unit label its own number under a shared name;
    // they depend on the order of the calls.
    int signs = 0, units = 0;

    void sign(const char *text, double left, double top) {
        label("Sign", signs++, left, top, 240, 300, text, PageTextAlign::Centre);
    }
    void unit(double left, double top, bool bold = true) {
        PageElement &e = label("sort", units++, left, top, 900, 300, kUnit);
        if (bold)
            e.font = kBold;
    }
    void heading(int index, double top, const std::string &caption, bool line = true) {
        label("Dayc", index, 240, top, 3000, 300, caption).font = kBold;
        if (line)
            f.addLine("Line", index, 1680, top + 120, 9480, top + 120);
    }
};

} // namespace

PageForm ComplianceSheetForm(const ComplianceView &v) {
    PageForm f;
    f.width = kComplianceSheetWidth;
    f.height = kComplianceSheetHeight;
    Builder b{f, v, 0, 0};
    b.label("Dayc", 3, -2280, 0, 10695, 360, v.title, PageTextAlign::Centre).font = kLarge;
    b.label("ShowType", -1, 6840, 0, 3255, 360, v.edition).font = kLarge;

    // heat
    b.heading(11, 360, v.heatHeading);
    b.row(RowHeatRad, 0, 600, 1935);
    b.row(RowHeatBatt, 2040, 600, 1935);
    b.row(RowHotWater, 4080, 600, 1935);
    // Signs and units stand at the height of the values, 360 below the row names: 600 + 360 = 960.
    // A section that is moved needs both numbers changed.
    b.sign("+", 1920, 960);
    b.sign("+", 3960, 960);
    b.sign("=>", 6120, 960);
    b.row(RowHeatSum, 6360, 600, 1935, true);
    b.unit(8520, 960);
    // cooling
    b.heading(5, 1200, v.coolHeading);
    b.row(RowDistrictCool, 0, 1440, 1935);
    b.sign("=>", 6120, 1800);
    b.row(RowCoolSum, 6360, 1440, 1935, true);
    b.unit(8520, 1800);
    // property electricity
    b.heading(4, 2040, v.propertyHeading);
    b.row(RowCoolMachWaterEl, 0, 2280, 1935);
    b.row(RowCoolMachEl, 2040, 2280, 1935);
    b.row(RowLight, 4080, 2280, 1935);
    b.sign("+", 1920, 2640);
    b.sign("+", 3960, 2640);
    // This plus ends the first line of addends and carries the sum on to the four narrower cells
    // below.
    b.sign("+", 6000, 2640);
    b.row(RowAux, 0, 3000, 1500);
    b.row(RowFan, 1440, 3000, 1500);
    b.row(RowExtraEl, 2880, 3000, 1500);
    b.row(RowSolar, 4320, 3000, 1500);
    b.sign("+", 1440, 3360);
    b.sign("+", 2880, 3360);
    // Solar is subtracted, so its sign is a minus while the other addends have a plus.
    b.sign("-", 4320, 3360);
    b.row(RowPropertySum, 6360, 3000, 1935, true);
    if (v.estonia) {
        // the weighted line: the sum after solar cells, times 1.5
        b.label("Spec", 19, 2640, 3720, 1400, 300, v.rowName[RowPropertyAfterSolar]).font = kBold;
        b.label("Value0", 18, 4080, 3720, 1935, 300, v.cell[RowPropertyAfterSolar][0], PageTextAlign::Centre);
        b.label("Label1", 0, 5880, 3720, 600, 300, "*  1.5  =", PageTextAlign::Centre);
        // Moves only the total's value from 3360 down to the weighted line, behind "*  1.5  =";
        // its name stays at 3000. The row must already have been added. The factor is just a
        // caption, and nothing is multiplied here.
        f.at("Value0", RowPropertySum).top = 3720;
        b.unit(8400, 3720);
    } else {
        b.label("Label1", 0, 5040, 3360, 2295, 300, "=>", PageTextAlign::Centre);
        b.unit(8400, 3360);
    }
    f.addLine("Line", 0, 600, 3960, 9480, 3960);
    // the specific energy use
    b.label("Spec", 13, 0, 4080, 6015, 300, v.rowName[RowSpecific], PageTextAlign::Right).font = kBold;
    b.label("Value0", 13, 6360, 4080, 1935, 300, v.cell[RowSpecific][0], PageTextAlign::Centre).font = kBold;
    b.unit(8400, 4080);
    if (v.showRequirement) {
        PageElement &grey = f.addShape("Shape1", 1, 360, 4440, 9255, 615);
        grey.fillColor = kLightGrey;
        grey.foreColor = kLightGrey;
        // Without a zone digit the coloured square is left out, and the requirement's name and
        // value keep their places.
        if (v.zoneDigit) {
            PageElement &z = b.label("ZonD", -1, 480, 4560, 420, 420, *v.zoneDigit, PageTextAlign::Centre);
            z.font = kLarge;
            z.backColor = rgbColor(v.zoneColour.red, v.zoneColour.green, v.zoneColour.blue);
        }
        b.label("Spec", 15, 960, 4560, 5415, 420, v.requirementName, PageTextAlign::Right).font = kLarge;
        b.label("Value0", 15, 6360, 4560, 1935, 420, v.requirementValue, PageTextAlign::Centre).font = kBold;
        b.unit(8400, 4680);
    }
    // user electricity: under the Estonian rules only its heading stays
    b.label("Dayc", 7, 240, 5160, 4000, 300, v.userHeading).font = kBold;
    // Leaves out the two lines below the user electricity and the grey conditions box as well.
    if (v.estonia)
        return f;
    b.row(RowUserAux, 2040, 5400, 1935);
    b.row(RowUserLight, 4080, 5400, 1935);
    b.sign("+", 3960, 5760);
    b.sign("=>", 6120, 5760);
    b.row(RowUserSum, 6360, 5400, 1935, true);
    b.unit(8400, 5760);
    const bool premises = v.requirement.premises;
    // For premises the space from 6600 to 7080 stays empty; the box below does not move up.
    if (!premises) {
        b.label("Spec", 20, 240, 6600, 9800, 240, v.umLine);
        b.label("Spec", 21, 240, 6840, 9800, 240, v.powerLine);
    }
    PageElement &box = f.addShape("Shape1", 0, 120, 7320, 9735, 3615);
    box.fillColor = kLightGrey;
    box.foreColor = kLightGrey;
    b.label("Label2", -1, 240, 7800, 9000, 240, v.conditionsHeading);
    // Condition i stands at 8040 + 240 · i. The box ends at 7320 + 3615 = 10935, so twelve lines
    // fit, the last ending at 10920.
    for (size_t i = 0; i < v.conditions.size(); ++i)
        b.label("Condition", static_cast<int>(i), 240, 8040 + 240.0 * static_cast<double>(i), 9500, 240,
                v.conditions[i]);
    return f;
}

// The page must be begun before the frame and the form are placed, and ending the document comes
// last, since its result is the one returned.
bool PrintCompliancePage(PrintJob &job, const ComplianceView &view, const PageFrameInputs &frame,
                         const std::string &title) {
    BeginPrintPage(job);
    PrintPageFrame(job, frame, title, kReportHeader, std::string());
    const PageForm f = ComplianceSheetForm(view);
    PlacePageForm(job, f, kComplianceSheetLeft, kComplianceSheetTop);
    return EndPrintDocument(job);
}

} // namespace qel
