#pragma once
// What the reports windows keep for the program's life: each window's slot (a FormSlot for a window held with
// its state, a pointer for one shown afresh or kept open) and the values that outlive a window.
#include "common/forms/windows_state.h"

#include <QPointer>

namespace plat {
template <class F> class FormSlot;
} // namespace plat

namespace qel {

class GraphOption;
class ReportGenerate;

struct ReportsWindowsState : KeptGroup {
    using KeptGroup::KeptGroup;

    Kept<QPointer<GraphOption>> graphOption{kept};
    Kept<plat::FormSlot<ReportGenerate>> reportGenerate{kept};
};


} // namespace qel
