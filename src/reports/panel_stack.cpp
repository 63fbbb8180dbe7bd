/*
 * Keeps the open panels as names in slots 1 to depth_; a refused push changes nothing, and a reset
 * leaves old names behind that the depth hides.
 */
#include "reports/panel_stack.h"

namespace qel::reports {

PanelStack::Push PanelStack::push(std::string_view panel) {
    for (int i = 1; i <= depth_; ++i)
        if (slots_[i] == panel)
            return Push::AlreadyOpen;
    // At depth 99 the next slot would be 100, one past the array.
    if (depth_ + 1 >= kSlots)
        return Push::Full;
    ++depth_;
    slots_[depth_] = std::string(panel);
    return Push::Pushed;
}

const std::string &PanelStack::at(int i) const {
    static const std::string none;
    return i >= 1 && i <= depth_ ? slots_[i] : none;
}

std::string PanelStack::title() const {
    return depth_ < 1 ? std::string() : slots_[depth_] + std::to_string(depth_);
}

} // namespace qel::reports
