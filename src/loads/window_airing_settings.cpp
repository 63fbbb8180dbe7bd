/*
 * Turns stored airing values into editable texts and back: open fills the boxes, tmode1Caption
 * reads the low-temperature box as it stands, and check parses everything before handing values
 * out.
 */
#include "loads/window_airing_settings.h"

#include "common/services.h"
#include "platform/vb.h"

namespace qel {

void WindowAiringSettings::open(const WindowAiringValues &v) {
    TempHigh = vb::CStr(v.WinOpenTempHigh);
    TempLow = vb::CStr(v.WinOpenTempLow);
    // Box order is day high, day low, night high, night low, so openings 3 and 2 swap places here;
    // check must undo the same swap.
    föd = {vb::CStr(v.WinOpening1), vb::CStr(v.WinOpening3), vb::CStr(v.WinOpening2),
           vb::CStr(v.WinOpening4)};
    tmode = v.WinOpenMode == 1 ? 1 : 0;
}

std::string WindowAiringSettings::tmode1Caption(float lowestAllowed, const std::string &text1161,
                                                const std::string &text1163, const Services &services) const {
    // Strictly above: with a limit of 18, a typed 18 gives text1163.
    return NumValue(TempLow, services) > lowestAllowed ? text1161 + TempLow + "°C" : text1163;
}

WindowAiringSettings::Outcome WindowAiringSettings::check(WindowAiringValues &out,
                                                          const Services &services) const {
    const float high = static_cast<float>(NumValue(TempHigh, services));
    const float low = static_cast<float>(NumValue(TempLow, services));
    // Equal temperatures pass.
    if (high < low)
        return Outcome::HighBelowLow;
    std::array<float, 4> o{};
    for (int i = 0; i < 4; ++i) {
        o[i] = static_cast<float>(NumValue(föd[i], services));
        // Both ends are allowed; 50 meant as percent is refused.
        if (o[i] < 0 || o[i] > 1)
            return Outcome::OpeningOutOfRange;
    }
    // Written only after every test, so a refusal leaves out unchanged.
    out.WinOpenTempHigh = high;
    out.WinOpenTempLow = low;
    out.WinOpening1 = o[0];
    out.WinOpening3 = o[1];
    out.WinOpening2 = o[2];
    out.WinOpening4 = o[3];
    out.WinOpenMode = tmode == 1 ? 1 : 0;
    return Outcome::Stored;
}

} // namespace qel
