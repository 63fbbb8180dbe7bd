/*
 * Turns one bridge entry into display texts, which drawBridgeTable sets in its cells. The kind
 * picks which family of UmClass accessors is read, first for name, value and size, then for the
 * quantity on each envelope part.
 */
#include "construction/bridge_list_rows.h"

#include "common/format_pattern.h"
#include "construction/um_class.h"
#include "platform/vb.h"

namespace qel {

BridgeRowTexts bridgeRowTexts(UmClass &u, BridgeKind kind, int b, const NumberFormat &format,
                              const EnvelopeValues &values, Prompt &prompt) {
    BridgeRowTexts r;
    const std::string &sign = format.decimalSign;
    std::int16_t meas = 0;
    switch (kind) {
    case BridgeKind::Point:
        r.name = u.Point_Bridge_Name(b);
        r.value = vb::CStr(u.Point_Bridge_Uvalue(b), sign);
        meas = u.Point_Bridge_Meas(b);
        break;
    case BridgeKind::Linear:
        r.name = u.Length_Bridge_Name(b);
        r.value = vb::CStr(u.Length_Bridge_Uvalue(b), sign);
        r.size = vb::CStr(u.Length_Bridge_Length(b), sign);
        // The per-m² flag is read only within the linear table's bound; an entry beyond it counts
        // as 0 and so gets no bracketed count.
        meas = b <= u.lengthTableBound() ? u.Length_Bridge_Meas(b) : std::int16_t{0};
        break;
    case BridgeKind::Area:
        r.name = u.Area_Bridge_Name(b);
        r.value = vb::CStr(u.Area_Bridge_Uvalue(b), sign);
        r.size = vb::CStr(u.Area_Bridge_Area(b), sign);
        meas = u.Area_Bridge_Meas(b);
        break;
    }
    for (int d = 0; d < 6; ++d) {
        float q = 0;
        switch (kind) {
        case BridgeKind::Point:
            q = u.Point_Bridge_NumberPerDirection(d, b);
            break;
        case BridgeKind::Linear:
            q = u.Length_Bridge_NumberPerDirection(d, b);
            break;
        case BridgeKind::Area:
            q = u.Area_Bridge_NumberPerDirection(d, b);
            break;
        }
        // The blank also skips the count below, so values and prompt are used only for parts with
        // a positive quantity.
        if (q <= 0) {
            r.quantity[d] = " ";
            continue;
        }
        r.quantity[d] = vb::CStr(q, sign);
        // Points have no size, so their quantity is never followed by a count, whatever meas
        // holds. The count is rounded to a whole number.
        if (meas == 1 && kind != BridgeKind::Point) {
            const float count = kind == BridgeKind::Linear
                                    ? u.Length_Bridge_NumberPerDirectionC(d, b, values, prompt)
                                    : u.Area_Bridge_NumberPerDirectionC(d, b, values, prompt);
            r.quantity[d] += "(" + Format(count, "0", format) + ")";
        }
    }
    return r;
}

} // namespace qel
