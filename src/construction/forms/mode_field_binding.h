#pragma once
// The facade and window dialogs' field groups on their controls: the boxes v0, vns0, vov0, vs0, vo0, vv0
// and vn0 by kind, the panels Panel1/2/4 and the options a_val_1/2/4 by group, and (window dialog) the
// shading boxes. Every handler reads the controls into the model, runs its rule and shows the result.
#include "construction/facade_fields.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace plat {
class CheckBox;
class Form;
class OptionButton;
class TextBox;
} // namespace plat

namespace qel {

class NumericBoxes;

// The dialog's controls of the field groups, gathered from its Designer form; a control the dialog does
// not have stays null.
struct ModeFieldControls {
    // By FacadeBoxArray, then kind.
    std::array<std::array<plat::TextBox *, 4>, 7> boxes{};
    // By group, then mode 1, 2, 4.
    std::array<std::array<QWidget *, 3>, 3> panels{};
    std::array<std::array<plat::OptionButton *, 3>, 3> modes{};
    // The window dialog's shading boxes by facade, and its three others.
    std::array<plat::CheckBox *, 4> skugg{};
    plat::CheckBox *skuggNs = nullptr;
    plat::CheckBox *skuggOv = nullptr;
    plat::CheckBox *skuggAf = nullptr;
    QWidget *shmarkis = nullptr;
    QWidget *skf = nullptr;
};

class ModeFieldBinding {
public:
    ModeFieldBinding(plat::Form &form, ModeFieldGroups &fields);
    // The controls, once the form is set up.
    void setControls(const ModeFieldControls &controls) { controls_ = controls; }

    // Connects the boxes, options and shading boxes; afterLeave runs after a box was left.
    void connectHandlers(std::function<void()> afterLeave = {});
    // Declares every box as a number of field(kind) ("Qe_Wall(0, 2)"), named by its panel.
    void declareNumbers(NumericBoxes &boxes, const std::function<std::string(int kind)> &field);
    void read();
    void show();
    // Fills the model from the values (kind, direction) and opens each group with its stored mode.
    void open(const std::array<std::array<float, 4>, 4> &values, const std::array<int, 3> &storedModes,
              const std::vector<int> &groups);

private:
    plat::Form &form_;
    ModeFieldGroups &fields_;
    ModeFieldControls controls_;
    bool showing_ = false;
};

} // namespace qel
