#include "heatsupply/forms/system_editor_lock.h"

#include <QAction>

namespace qel::heat {

namespace {

// The editor that is open now; the windows outlive no program run, so a plain slot serves.
HeatEditorWindow &slot() {
    static HeatEditorWindow open = HeatEditorWindow::None;
    return open;
}

} // namespace

HeatEditorWindow openHeatEditor() {
    return slot();
}

HeatEditorClaim::HeatEditorClaim(HeatEditorWindow window, QAction *otherEntry) : otherEntry_(otherEntry) {
    if (slot() != HeatEditorWindow::None || window == HeatEditorWindow::None)
        return;
    slot() = window;
    held_ = true;
    if (otherEntry_)
        otherEntry_->setEnabled(false);
}

HeatEditorClaim::~HeatEditorClaim() {
    release();
}

void HeatEditorClaim::release() {
    if (!held_)
        return;
    held_ = false;
    slot() = HeatEditorWindow::None;
    if (otherEntry_)
        otherEntry_->setEnabled(true);
}

} // namespace qel::heat
