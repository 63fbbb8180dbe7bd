#pragma once
// Binds a window's controls to an editor's state of elements (the air-handling editor's and the system
// dialog's): what the user types, clicks or chooses goes to the state by the control's element, and the
// window then shows the state again. Filling the widgets from the state raises no handler. The window
// hands each element with its control, gathered from its Ui struct once.
#include "common/prompt.h"
#include "common/required_function.h"
#include "hvac/air_editor.h"
#include "hvac/editor_element.h"
#include "platform/qt/form.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

class QLineEdit;

namespace qel {

// The binding by the controls' places in the list it was given.
class ControlBinding : public QObject {
public:
    // What every window answers: typing, clicks and command buttons. The rest belong to editors with
    // such rules; a window without them sees no repaint on focus or hover, and binding a list without a
    // choice action is refused.
    struct Actions {
        RequiredFunction<void(std::size_t at, const std::string &text)> typed;
        RequiredFunction<void(std::size_t at, std::int16_t value)> clicked;
        // A command button, or a text box used as one (released by the mouse).
        RequiredFunction<void(std::size_t at)> pressed;
        std::function<void(std::size_t at, int position)> optionalChosen{};
        std::function<void(std::size_t at)> optionalFocused{};
        std::function<void(std::size_t at)> optionalLeft{};
        // The pointer entered a control (hover colours).
        std::function<void(std::size_t at)> optionalHovered{};
        // The user came to a text box: what typing may change is kept; the box's text turned refused:
        // the kept state comes back. Without them the box's earlier text is typed again instead.
        std::function<void()> optionalKeep{}, optionalRestore{};
    };

    // `show` repaints the window from the state after every action; a failed action is told through
    // `prompt`. The text boxes whose places are marked in `buttonBoxes` act as buttons.
    ControlBinding(plat::Form &form, Prompt &prompt, std::vector<plat::Control *> controls,
                   std::vector<bool> buttonBoxes, Actions actions, RequiredFunction<void()> show);

    // Shows one control's state: visibility, enabled state, texts (a caption only when the state has one),
    // value, list position and back colour.
    void applyAt(std::size_t at, const EditorControl &state);
    void beginApply() { applying_ = true; }
    void endApply() { applying_ = false; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void guarded(const std::function<void()> &action);
    // The box holds a number its range does not take (or no number).
    bool refused(const QLineEdit *box) const;
    // The box would refuse that text (its own text is kept).
    bool refusedText(const QLineEdit *box, const QString &text) const;
    plat::Form &form_;
    Prompt &prompt_;
    std::vector<plat::Control *> controls_;
    std::vector<bool> buttons_;
    Actions actions_;
    RequiredFunction<void()> show_;
    bool applying_ = false;
    std::set<const QLineEdit *> heldBack_;           // boxes whose typed text the state has not had
    std::map<const QLineEdit *, QString> startText_; // each box's text when the user came to it
};

// The binding of an editor whose elements are named by E.
template <class E> class ElementBinding {
public:
    using Element = EditorElement<E>;
    struct Entry {
        Element element;
        plat::Control *control = nullptr;
    };
    // As ControlBinding's actions, by element.
    struct Actions {
        RequiredFunction<void(E name, int index, const std::string &text)> typed;
        RequiredFunction<void(E name, int index, std::int16_t value)> clicked;
        RequiredFunction<void(E name, int index)> pressed;
        std::function<void(E name, int index, int position)> optionalChosen{};
        std::function<void(E name, int index)> optionalFocused{};
        std::function<void(E name, int index)> optionalLeft{};
        std::function<void(E name, int index, const plat::Control &control)> optionalHovered{};
        std::function<void()> optionalKeep{}, optionalRestore{};
    };

    ElementBinding(plat::Form &form, Prompt &prompt, std::vector<Entry> entries, Actions actions,
                   RequiredFunction<void()> show, const std::vector<E> &buttonBoxes = {})
        : entries_(std::move(entries)), actions_(std::move(actions)) {
        std::vector<plat::Control *> controls;
        std::vector<bool> buttons;
        for (const Entry &e : entries_) {
            controls.push_back(e.control);
            buttons.push_back(std::find(buttonBoxes.begin(), buttonBoxes.end(), e.element.name) !=
                              buttonBoxes.end());
        }
        ControlBinding::Actions a{
            .typed = [this](std::size_t at, const std::string &t) { actions_.typed(name(at), index(at), t); },
            .clicked = [this](std::size_t at, std::int16_t v) { actions_.clicked(name(at), index(at), v); },
            .pressed = [this](std::size_t at) { actions_.pressed(name(at), index(at)); },
            .optionalKeep = actions_.optionalKeep,
            .optionalRestore = actions_.optionalRestore,
        };
        if (actions_.optionalChosen)
            a.optionalChosen = [this](std::size_t at, int p) {
                actions_.optionalChosen(name(at), index(at), p);
            };
        if (actions_.optionalFocused)
            a.optionalFocused = [this](std::size_t at) { actions_.optionalFocused(name(at), index(at)); };
        if (actions_.optionalLeft)
            a.optionalLeft = [this](std::size_t at) { actions_.optionalLeft(name(at), index(at)); };
        if (actions_.optionalHovered)
            a.optionalHovered = [this](std::size_t at) {
                actions_.optionalHovered(name(at), index(at), *entries_[at].control);
            };
        // Owned by the form, as its controls are.
        binding_ =
            new ControlBinding(form, prompt, std::move(controls), std::move(buttons), std::move(a), show);
    }

    // The controls stop reaching this binding's actions when it ends.
    ~ElementBinding() { delete binding_; }
    ElementBinding(const ElementBinding &) = delete;
    ElementBinding &operator=(const ElementBinding &) = delete;

    void apply(const std::map<Element, EditorControl> &states) {
        binding_->beginApply();
        for (std::size_t at = 0; at < entries_.size(); ++at)
            if (const auto found = states.find(entries_[at].element); found != states.end())
                binding_->applyAt(at, found->second);
        binding_->endApply();
    }

    // The elements with their controls, as the window gave them.
    const std::vector<Entry> &entries() const { return entries_; }

private:
    E name(std::size_t at) const { return entries_[at].element.name; }
    int index(std::size_t at) const { return entries_[at].element.index; }
    std::vector<Entry> entries_;
    Actions actions_;
    ControlBinding *binding_ = nullptr;
};

// The state's colour &HBBGGRR as a style sheet background; empty for the control's normal colour.
QString backgroundStyle(std::uint32_t bgr);

} // namespace qel
