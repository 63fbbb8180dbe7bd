#pragma once
// Binds a window's controls to a state of named controls (the air-handling editor's and the system
// dialog's): what the user types, clicks or chooses goes to the state by the control's name and index,
// and the window then shows the state again. Filling the widgets from the state raises no handler.
#include "hvac/air_editor.h"
#include "platform/qt/form.h"

#include <functional>
#include <map>
#include <string>

namespace qel {

class NamedControlBinding : public QObject {
public:
    struct Actions {
        std::function<void(const std::string &name, int index, const std::string &text)> typed;
        std::function<void(const std::string &name, int index, std::int16_t value)> clicked;
        std::function<void(const std::string &name, int index, int position)> chosen;
        std::function<void(const std::string &name, int index)> focused;
        std::function<void(const std::string &name, int index)> left;
        // A command button, or a text box used as one (released by the mouse).
        std::function<void(const std::string &name, int index)> pressed;
        // The pointer entered a control (hover colours); the control itself as well.
        std::function<void(const std::string &name, int index, const plat::Control &control)> hovered;
    };

    // `show` repaints the window from the state after every action. Text boxes named in `buttonBoxes`
    // act as buttons.
    NamedControlBinding(plat::Form &form, Actions actions, std::function<void()> show,
                        std::vector<std::string> buttonBoxes = {});

    // Shows the state: visibility, enabled state, texts (a caption only when the state has one), values,
    // list positions and back colours.
    void apply(const std::map<std::string, EditorControl> &states);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void after();
    void guarded(const std::function<void()> &action);
    plat::Form &form_;
    Actions actions_;
    std::function<void()> show_;
    std::vector<std::string> buttonBoxes_;
    bool applying_ = false;
};

// The state's colour &HBBGGRR as a style sheet background; empty for the control's normal colour.
QString backgroundStyle(std::uint32_t bgr);

} // namespace qel
