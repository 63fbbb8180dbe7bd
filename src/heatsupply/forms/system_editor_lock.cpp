#include "heatsupply/forms/system_editor_lock.h"

#include <QAction>

namespace qel::heat {

HeatEditorClaim::HeatEditorClaim(HeatEditorWindow &open, HeatEditorWindow window, QAction *otherEntry)
    : open_(open), otherEntry_(otherEntry) {
    if (open_ != HeatEditorWindow::None || window == HeatEditorWindow::None)
        return;
    open_ = window;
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
    open_ = HeatEditorWindow::None;
    if (otherEntry_)
        otherEntry_->setEnabled(true);
}

} // namespace qel::heat
