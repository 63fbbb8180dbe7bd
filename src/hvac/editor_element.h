#pragma once
// An element of an editor without widgets: one of its controls, and the index within the control's array
// (-1 for a control outside any array). The editor keeps its controls' texts and values by element, and
// its window binds each element to its control once.
// moc reads this through the windows' headers and cannot parse it; it needs none of it.
#ifndef Q_MOC_RUN
#include <compare>
#include <cstdint>
#include <map>
#include <string>

namespace qel {

template <class E> struct EditorElement {
    E name{};
    int index = -1;
    friend auto operator<=>(const EditorElement &, const EditorElement &) = default;
};

struct EditorControl {
    std::string text;       // a box's text, or the caption of a label, check box or button
    std::int16_t value = 0; // check box 0/1, option button 0/1, list position
    bool visible = true;
    bool enabled = true;
    std::uint32_t backColour = 0; // &HBBGGRR; 0 the control's normal colour
};

template <class E> using EditorControls = std::map<EditorElement<E>, EditorControl>;

// A control that was never set reads as a blank one.
template <class E> const EditorControl &controlAt(const EditorControls<E> &controls, E name, int index) {
    static const EditorControl none;
    const auto found = controls.find(EditorElement<E>{name, index});
    return found == controls.end() ? none : found->second;
}

// Setting a control from code runs its handler only when this tells that it really changed.
inline bool replaceText(EditorControl &box, const std::string &text) {
    if (box.text == text)
        return false;
    box.text = text;
    return true;
}
inline bool replaceValue(EditorControl &box, std::int16_t value) {
    if (box.value == value)
        return false;
    box.value = value;
    return true;
}

} // namespace qel
#endif
