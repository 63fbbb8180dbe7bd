#pragma once
// The generator's open panels: slot 0 is the window itself, every opened panel is pushed above it and
// closing always returns to the bare window.
#include <array>
#include <string>
#include <string_view>

namespace qel::reports {

class PanelStack {
public:
    static constexpr int kSlots = 100; // slots 0 to 99

    enum class Push { Pushed, AlreadyOpen, Full };

    // A panel already in the stack is not pushed again; a panel above slot 99 is refused.
    Push push(std::string_view panel);
    void reset() { depth_ = 0; }
    int depth() const { return depth_; }
    // The panel in slot i (1 to depth), empty otherwise.
    const std::string &at(int i) const;
    // The title strip above the top panel: its name followed by its slot.
    std::string title() const;

private:
    std::array<std::string, kSlots> slots_{};
    int depth_ = 0;
};

} // namespace qel::reports
