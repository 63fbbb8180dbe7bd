#pragma once
// One heat-supply editor at a time: the production-system dialog and the heat-supply editor both write the
// whole heat supply at their OK, so while one is open the other's menu entry is disabled and it does not
// open; neither can then overwrite what the other just accepted.
#include <QPointer>

class QAction;

namespace qel::heat {

enum class HeatEditorWindow { None, System, Supply };

// Held by an open editor. A claim made while the other editor is open holds nothing.
class HeatEditorClaim {
public:
    // open: which editor is open, kept by the heat-supply windows' state for the program's life. Disables
    // otherEntry (may be null) while held.
    HeatEditorClaim(HeatEditorWindow &open, HeatEditorWindow window, QAction *otherEntry);
    ~HeatEditorClaim();
    HeatEditorClaim(const HeatEditorClaim &) = delete;
    HeatEditorClaim &operator=(const HeatEditorClaim &) = delete;

    bool held() const { return held_; }
    void release();

private:
    HeatEditorWindow &open_;
    bool held_ = false;
    QPointer<QAction> otherEntry_;
};

} // namespace qel::heat
