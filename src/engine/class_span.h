#pragma once
// The outdoor-temperature classes a table was written at, from the lowest to the highest: a table emptied
// only there is again what a new one holds.

namespace qel {

struct ClassSpan {
    int first = 1;
    int last = 0; // first > last: none

    bool empty() const { return first > last; }
    void take(int c) {
        if (empty()) {
            first = last = c;
            return;
        }
        if (c < first)
            first = c;
        if (c > last)
            last = c;
    }
};

} // namespace qel
