#pragma once
// The U-value sheets of the report: the summary of the building envelope (areas, U-values and UA values
// of the roof, the four walls, the ground slab and their total, with the bridges' UA and the mean
// U-value Um), and the thermal-bridge sheet: the tables of point, linear and area bridges stacked from
// the top, 25 rows to a block, then the summary. The summary is worked out from the project's envelope
// arrays into values of its own, so a building dialog with pending edits is left alone.
#include "common/number_locale.h"
#include "construction/envelope_values.h"
#include "construction/um_class.h"
#include "printing/page_form.h"
#include "printing/page_frame.h"
#include "printing/print_job.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qel {

using PageTexts = std::function<std::string(int)>;

// ---- Thermal-bridge tables

// Table kinds: 0 point bridges, 1 linear bridges, 2 area bridges.
inline constexpr int kBridgeTableRows = 25;

// The number of bridge types of a kind; 0 for any other kind.
int BridgeTypes(const UmClass &um, int kind);

// The table as designed, 975 twips high without rows.
PageForm BridgeTableDesign();

// One block of a kind's table: bridge types first .. first + 24 (from 1) in its rows, the rows past the
// last type empty and hidden, the block's height 975 twips and 240 a row used (in 32-bit arithmetic).
// Any other kind leaves the translated design as it is.
PageForm FillBridgeTable(const UmClass &um, int kind, int first, const PageTexts &text,
                         const NumberFormat &format = {});

// ---- U-value summary

// The working values of the summary, by column 0 roof, 1..4 the walls south, east, west, north,
// 5 ground slab, 6 the total.
struct UValueSummary {
    enum Quantity {
        BridgeArea,
        TotalArea,
        UValue,
        WindowArea,
        WindowU,
        DoorArea,
        DoorU,
        NetArea,
        UANoBridges,
        MeanUNoBridges,
        PointUA,
        LinearUA,
        AreaUA,
        TotalUA,
        Um,
        kQuantities
    };
    std::array<std::array<double, 7>, kQuantities> value{}; // value[quantity][column]
    bool areaError = false;                                 // a part's net area came out negative

    double at(Quantity q, int column) const {
        return value.at(static_cast<std::size_t>(q)).at(static_cast<std::size_t>(column));
    }
};

// um must hold the bridge sums of the envelope values (IntegratedCalc in mode 1 with them).
UValueSummary ComputeUValueSummary(const EnvelopeValues &envelope, const UmClass &um);

// The summary table as designed.
PageForm UValueSummaryDesign();
// The table translated and filled from the project's envelope arrays and its envelope object, which is
// copied and recalculated from those arrays: neither the object nor the building dialog's working
// values change.
PageForm FillUValueSummary(const EnvelopeValues &envelope, const UmClass &um, const PageTexts &text,
                           const NumberFormat &format = {});

// ---- Sheets

// Where the bridge sheet's pictures go: the page (1 the first), the top at 1.6 cm and the form.
struct PlacedPageForm {
    int page = 1;
    double top = 0;
    PageForm form;
};

// The blocks of the point, linear and area tables stacked from 5.0 cm, 0.3 cm apart, a block that would
// run past the page body going to the top of a new page; then the summary: at 8.0 cm when no table was
// placed, at 18.0 cm when the tables end above it, else at the top of a new page.
std::vector<PlacedPageForm> BridgeSheetLayout(const EnvelopeValues &envelope, const UmClass &um,
                                              const PageTexts &text, const NumberFormat &format = {});

// The width a sheet's form is placed with at 1.6 cm (narrowed to end inside the page body).
double UValueFormWidth(const PageForm &form);
// The height it then takes on the page, cm.
double UValueFormHeight(const PageForm &form);

// The summary sheet: the page frame titled text 3614, the summary at 1.6 cm, 5.0 cm, the end of the page.
bool PrintUValueSummarySheet(PrintJob &job, const PageFrameInputs &frame, const EnvelopeValues &envelope,
                             const UmClass &um, const NumberFormat &format = {});
// The thermal-bridge sheet: each page with the page frame titled text 3604, then the layout above. False
// when a document could not be written.
bool PrintBridgeSheet(PrintJob &job, const PageFrameInputs &frame, const EnvelopeValues &envelope,
                      const UmClass &um, const NumberFormat &format = {});

} // namespace qel
