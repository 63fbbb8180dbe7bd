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

struct ReportsWindowsState {
    explicit ReportsWindowsState(KeptObjects &owner) : kept(owner) {}
    ReportsWindowsState(const ReportsWindowsState &) = delete;
    ReportsWindowsState &operator=(const ReportsWindowsState &) = delete;

    KeptObjects &kept;
    Kept<QPointer<GraphOption>> graphOption{kept};
    Kept<plat::FormSlot<ReportGenerate>> reportGenerate{kept};
};

inline ReportsWindowsState &reportsWindows() {
    return windowsState().reports();
}

} // namespace qel
