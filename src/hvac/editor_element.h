#pragma once
// An element of an editor without widgets: one of its controls, and the index within the control's array
// (-1 for a control outside any array). The editor keeps its controls' texts and values by element, and
// its window binds each element to its control once.
#include <compare>

namespace qel {

template <class E> struct EditorElement {
    E name{};
    int index = -1;
    friend auto operator<=>(const EditorElement &, const EditorElement &) = default;
};

} // namespace qel
