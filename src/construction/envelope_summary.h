#pragma once
// The building dialog's summary of the envelope being edited: per part (roof, the four walls, the slab)
// and in total the opaque, window and door areas and U-values, the UA with and without thermal bridges and
// the mean U-value. It is filled from the working copies and the dialog's working envelope summary, so it
// shows the input before it is accepted.
#include "common/canvas.h"
#include "common/number_locale.h"
#include "construction/envelope_values.h"

#include <array>
#include <string>

namespace qel {

class UmClass;

struct EnvelopeSummaryTable {
    // Rows A..O; the row letter is the index from 'A'.
    enum Row { A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, kRows };
    static constexpr int kColumns = 7; // 0 roof, 1..4 south, east, west, north wall, 5 slab, 6 sum

    double at(Row r, int n) const { return value[r][n]; }
    bool isShown(Row r, int n) const { return shown[r][n]; }

    std::array<std::array<double, kColumns>, kRows> value{};
    std::array<std::array<bool, kColumns>, kRows> shown{};
    // A part whose window, door and bridge areas exceed its area.
    bool deductionsExceedArea = false;
};

// Recomputes the bridge sums of `bridges` from the working copies, then every cell. -1 marks a U-value
// that does not apply and, in the sum column, a mean without anything to divide by.
EnvelopeSummaryTable fillEnvelopeSummary(const EnvelopeValues &w, UmClass &bridges);

// Four decimals below 1, three below 10, two below 100, one below 1000, none from 1000 on.
std::string formatByMagnitude(double v, const NumberFormat &format);

// The printed summary's table below the page frame titled "Sammanställning av Uvärden", on a canvas in
// layout centimetres: its captions and the cells the panel shows, in the panel's number form.
inline constexpr const char *kEnvelopeSummaryTitle = "Sammanställning av Uvärden";
void printEnvelopeSummary(Canvas &page, const EnvelopeSummaryTable &t,
                          const std::array<std::string, EnvelopeSummaryTable::kColumns> &columnHeads,
                          const std::array<std::string, EnvelopeSummaryTable::kRows> &rowCaptions,
                          const NumberFormat &format);

} // namespace qel
