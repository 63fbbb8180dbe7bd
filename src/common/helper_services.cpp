/*
 * Derives plain and money separators alike from one number format.
 */
#include "common/helper_services.h"

namespace qel {

DecimalSettings decimalSettingsOf(const NumberFormat &format) {
    DecimalSettings s;
    s.SDECIMAL = format.decimalSign;
    // Any decimal sign but a comma, even an empty one, gives a comma.
    s.SDECIMALINV = format.decimalSign == "," ? "." : ",";
    s.STHOUSAND = format.thousandsSeparator;
    s.SMONDECIMALSEP = format.decimalSign;
    s.SMONTHOUSANDSEP = format.thousandsSeparator;
    return s;
}

} // namespace qel
