#pragma once
#include "results/result_component.h"

namespace qeltest {

// The last first and second index of an array component's units in the result store.
inline void componentIndexRanges(qel::ComponentId id, int &last1, int &last2) {
    last2 = 0;
    switch (id) {
    case qel::ComponentId::User:
    case qel::ComponentId::Exch:
        last1 = 5;
        last2 = 2;
        break;
    case qel::ComponentId::Transmission:
        last1 = 2;
        last2 = 24;
        break;
    case qel::ComponentId::Vent:
        last1 = 5;
        break;
    default:
        last1 = 2;
        break;
    }
}

} // namespace qeltest
