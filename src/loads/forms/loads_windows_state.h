#pragma once
// What the loads windows keep for the program's life: each window's slot (a FormSlot for a window held with
// its state, a pointer for one shown afresh or kept open) and the values that outlive a window.
#include "common/forms/windows_state.h"

#include <QPointer>

namespace plat {
template <class F> class FormSlot;
} // namespace plat

namespace qel {

class ExtraEl;
class KlomatTemperaturer;
class MonthCutOffs;
class PerList;
class Schema_Viewer;
class SetIndata;
class User;

struct LoadsWindowsState : KeptGroup {
    using KeptGroup::KeptGroup;

    Kept<plat::FormSlot<ExtraEl>> extraEl{kept};
    Kept<plat::FormSlot<KlomatTemperaturer>> klomatTemperaturer{kept};
    Kept<plat::FormSlot<MonthCutOffs>> monthCutOffs{kept};
    Kept<plat::FormSlot<PerList>> perList{kept};
    Kept<plat::FormSlot<Schema_Viewer>> schemaViewer{kept};
    Kept<plat::FormSlot<SetIndata>> setIndata{kept};
    Kept<plat::FormSlot<User>> user{kept};
};


} // namespace qel
