#pragma once
// What the windows of the construction area share: activation that fires only when the user comes back
// from another window (never after one of our own message boxes or file and colour dialogs, so a box
// never resets a dialog's unaccepted edits), message boxes through the program's prompt, the file dialogs
// through the program's file-dialog hook, and the colour dialog, which tests replace through
// ConstructionDialogHooks.
#include "common/canvas.h"
#include "common/forms/file_dialog.h"
#include "common/forms/window_desktop.h"
#include "common/prompt.h"
#include "common/services.h"
#include "platform/qt/form.h"
#include "platform/qt/print_output.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace plat {
class CommandButton;
}

namespace qel {

struct EnvelopeValues;
struct Project;

// Where a U-value calculator opened for no window hands its value: the project's envelope or the
// building dialog's working values, as the setting of the calculator says.
struct EnvelopeTarget {
    Project *project = nullptr;
    EnvelopeValues *buildingDialog = nullptr;
};

// The common dialogs, one set per program state, which each window is given by its opener. Left empty, the Qt
// dialogs answer.
struct ConstructionDialogHooks {
    // Where printouts go when no printer is used, and the user told so: each its own PDF in its folder.
    plat::PrintOutput print;
    // The PDF's whole path instead; empty: as print says.
    std::string printPdfPath;
    // Print to that PDF even when a printer exists.
    bool printToPdfOnly = false;
    // The chosen colour, or the preset one when the user cancelled.
    std::function<RgbColor(RgbColor preset)> optionalColourDialog;
    // Starts a program found on the path, without waiting; false when it could not be started.
    std::function<bool(const QString &program)> optionalStartProgram;
};

class ConstructionForm : public plat::Form {
    Q_OBJECT
public:
    // services: the texts, number format and prompt its boxes and messages use; hooks: its common dialogs.
    ConstructionForm(const QString &name, const Services &services, ConstructionDialogHooks &hooks,
                     QWidget *parent = nullptr);
    const Services &services() const { return services_; }
    ConstructionDialogHooks &dialogHooks() const { return hooks_; }

    // A message box over this window. The activation that follows its closing is not a return of the
    // user.
    MsgResult ask(const std::string &text, MsgButtons buttons = MsgButtons::OK,
                  const std::string &title = {});
    std::string fileDialog(WindowDesktop &desktop, const FileDialogRequest &request);
    RgbColor colourDialog(RgbColor preset);
    // The calculator picture buttons: the desktop's calculator, whichever of the common ones is
    // installed; a message when none is.
    void startCalculator();
    // Gives a button the calculator's picture and its click.
    void calculatorButton(plat::CommandButton *button);

    // Runs when the user comes back to this window from another one (and when it is first shown).
    virtual void Form_Activate() {}

protected:
    void userActivated() override { Form_Activate(); }

private:
    Services services_;
    ConstructionDialogHooks &hooks_;
};

// Loads and shows the window of a slot whose state names the window it was opened for: opened for one, it
// keeps the rest of the program waiting until it closes.
template <class Slot, class... Args>
auto &showForSender(Slot &slot, QWidget *sender, std::int16_t senderIndex, Args &&...args) {
    if (sender) {
        slot.state.SenderForm = sender;
        slot.state.SenderIndex = senderIndex;
    }
    auto &form = slot.load(std::forward<Args>(args)...);
    if (sender)
        form.setWindowModality(Qt::ApplicationModal);
    form.showInFront();
    return form;
}

} // namespace qel
