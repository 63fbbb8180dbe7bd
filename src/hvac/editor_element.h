#pragma once
// An element of an editor without widgets: one of its controls, and the index within the control's array
// (-1 for a control outside any array). The editor keeps its controls' texts and values by element, and
// its window binds each element to its control once.
// moc reads this through the windows' headers and cannot parse it; it needs none of it.
#ifndef Q_MOC_RUN
#include <compare>

namespace qel {

template <class E> struct EditorElement {
    E name{};
    int index = -1;
    friend auto operator<=>(const EditorElement &, const EditorElement &) = default;
};

} // namespace qel
#endif
