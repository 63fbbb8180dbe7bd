#pragma once
// The help of the system dialog and its air-handling editor: the "?" buttons' texts in the program's
// information window, the editor's panel of example flow diagrams, and where the editor's help buttons
// sit and when they show.
#include "common/required_function.h"
#include "common/services.h"
#include "platform/qt/form.h"

#include <QFrame>
#include <QPointer>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace plat {
class Label;
}

namespace qel {

class HelpInfoBox;
class Language;

// What the information window and the example panel take from the program.
struct HelpInfoProgram {
    const Language &language;
    Services services;                     // the help texts in the program's language
    QPointer<QWidget> mainWindow;          // the window opens at its top-left corner; null: where Qt puts it
    RequiredFunction<void()> resetPointer; // a pointer left busy by the caller must not stay
    plat::FormSlot<HelpInfoBox> &box;      // the one information window of the program run
};

// A help button's text, and the heading it sets (kept for later texts while the window stays).
struct HelpText {
    std::string text;
    std::optional<std::string> heading;
};

// The text of the editor's help button `index` for the day type's system type (1 CAV, 2 VAV, 3 water-borne
// cooling, 4 exhaust air, 5 natural ventilation); inAirCaption is the caption of DiffrentInAirTemp(0).
HelpText EditorHelpText(int index, int systemType, const std::string &inAirCaption, const Services &services);

// The text of the system dialog's help button `index`.
HelpText SystemDialogHelpText(int index, const Services &services);

// The program's information window ("Infobox"): one window for every dialog's help buttons, a window of
// the main window's. It opens at the main window's top-left corner and stays, showing the latest text,
// until its Cancel.
class HelpInfoBox : public plat::Form {
    Q_OBJECT
public:
    struct State {};
    HelpInfoBox(State &state, const HelpInfoProgram &program, QWidget *owner = nullptr);
    void showText(const HelpText &help);

private:
    plat::Label *text_ = nullptr;
    plat::Label *heading_ = nullptr;
};

// Puts the text into the information window, opening it when it is not open.
HelpInfoBox &showHelpInfo(const HelpText &help, const HelpInfoProgram &program);

// "Förkl1": examples of the editor's flow diagram, each with its description.
class ExampleFlowPanel : public QFrame {
    Q_OBJECT
public:
    ExampleFlowPanel(const Language &language, const Services &services, QWidget *parent = nullptr);
};

// The editor's help: help button 29 shows the example panel at the editor's top-left corner; every other
// index shows its text in the information window.
class EditorHelp : public QObject {
    Q_OBJECT
public:
    EditorHelp(QWidget *editor, HelpInfoProgram program);
    void help(int index, int systemType, const std::string &inAirCaption = {});
    ExampleFlowPanel &examples() { return *examples_; }
    HelpInfoBox *infoBox() const { return program_.box.form(); }

private:
    QWidget *editor_;
    HelpInfoProgram program_;
    ExampleFlowPanel *examples_;
};

// An editor help button and the input it sits beside: the button shows only while that input shows.
struct EditorHelpPlace {
    int index;
    QWidget *button;
    const QWidget *input;
};

// Whether the editor's help button `index` shows, over what its input's visibility says: some buttons
// belong to certain system types, and those of the cooling rows go with an upper indoor limit.
bool EditorHelpShown(int index, int systemType, bool inputShown, bool noUpperIndoorLimit);

} // namespace qel
