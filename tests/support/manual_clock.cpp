/*
 * Starts the clock at a fixed local time, converted by setLocal.
 */
#include "support/manual_clock.h"

namespace qeltest {

ManualClock::ManualClock() {
    qel::LocalTime start;
    start.year = 2012;
    start.month = 1;
    start.day = 2;
    start.hour = 10;
    setLocal(start);
}

} // namespace qeltest
