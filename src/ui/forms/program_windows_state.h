#pragma once
// What the main window and its own windows keep for the program's life: each window's slot (a FormSlot
// for a window held with its state, a pointer for one shown afresh or kept open) and the values that outlive
// a window.
#include "common/forms/windows_state.h"

#include <QPointer>

namespace plat {
template <class F> class FormSlot;
} // namespace plat

namespace qel {

class AboutWindow;
struct FileCommandSlot;
class FileIDShow;
class LastFileEdit;
class ManualSaveandStore;
struct MenuLockState;
struct MissingFileWindowSlot;
class OptionForm;
struct RememberedPlace;
class Restore_OldRuns_Form;
class SelectNumOrGraph;
class SetId;
class SokProjekt;
class Welcome;

struct ProgramWindowsState : KeptGroup {
    using KeptGroup::KeptGroup;

    Kept<QPointer<AboutWindow>> aboutWindow{kept};
    Kept<FileCommandSlot> fileCommandSlot{kept};
    Kept<QPointer<FileIDShow>> fileIdShow{kept};
    Kept<QPointer<LastFileEdit>> lastFileEdit{kept};
    Kept<QPointer<ManualSaveandStore>> manualSaveandStore{kept};
    Kept<MenuLockState> menuLockState{kept};
    Kept<MissingFileWindowSlot> missingFileWindowSlot{kept};
    Kept<plat::FormSlot<OptionForm>> optionForm{kept};
    Kept<RememberedPlace> rememberedPlace{kept};
    Kept<plat::FormSlot<Restore_OldRuns_Form>> restoreOldRunsForm{kept};
    Kept<plat::FormSlot<SelectNumOrGraph>> selectNumOrGraph{kept};
    Kept<QPointer<SetId>> setId{kept};
    Kept<plat::FormSlot<SokProjekt>> sokProjekt{kept};
    Kept<plat::FormSlot<Welcome>> welcome{kept};
};

// The installed program state's (ui/forms/windows_state_access.cpp).
ProgramWindowsState &programWindows();

} // namespace qel
