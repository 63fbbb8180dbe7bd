#pragma once
// The users dialog's window (User): shows the state of a UsersDialog and hands every user action to it.
// A value typed or a box clicked goes to the dialog's handler; the window then shows the dialog's state
// again, boxes, colours and panels alike. The schedule editor opened from a panel edits the dialog's own
// schedule group.
#include "common/forms/window_desktop.h"
#include "common/required_function.h"
#include "common/services.h"
#include "loads/forms/power_sche.h"
#include "loads/users_dialog.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"

#include <array>
#include <memory>

class QFrame;
class QScrollBar;

namespace Ui {
class User;
}

namespace qel {

class nci_box;

class User : public plat::Form {
    Q_OBJECT
public:
    struct State {};
    struct Context {
        // The project's loads and schedules, its stamp, run and questions; it outlives the window.
        UserLoadsHost &host;
        // What the schedule editor it opens reads of the program.
        RequiredFunction<ScheduleEditorProgram()> editorProgram;
        // How the main window's mouse pointer is put back to normal, which the help box does when it closes.
        RequiredFunction<void()> normalPointer;
        Services services; // numbers typed and shown
        // The help box its question-mark buttons show, as the program keeps it.
        plat::FormSlot<nci_box> &helpBox;
        WindowDesktop &desktop; // the main window it is centred on
    };

    User(State &state, Context context, QWidget *parent = nullptr);
    ~User() override;

    UsersDialog &dialog() { return *dialog_; }
    // Shows the dialog's state.
    void refresh();
    // The schedule editor of the panel (0..7) on the dialog's group.
    void openScheduleEditor(int panel);

protected:
    // Centred on the main window when it opens and each time the user comes back to it.
    void showEvent(QShowEvent *event) override;
    void userActivated() override;

private:
    void centreOnMain();

    void connectGrid();
    void connectSwitches();
    void connectRoomTypes();
    void connectPanels();
    void ok();
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Runs handler and shows the result; nothing while the window itself fills the controls.
    template <class F> void act(F &&handler);
    // The same, after every number box was found a number of its quantity: what the handler stores
    // (another room type, another day type, OK) takes no letters for 0.
    template <class F> void actChecked(F &&handler);
    void declareNumbers();
    // The steps of refresh.
    // Box i of a load row (k the kind 1 to 3, row 0 to 2).
    plat::TextBox *loadBox(int k, int row, int i) const;
    void setBoxText(plat::TextBox *b, const std::string &s);
    void setTicked(plat::CheckBox *c, int v);
    void setShown(plat::Control *c, bool on);
    void refreshLoadRows(UsersDialog &d);
    void refreshSchedulePanels(UsersDialog &d);
    void refreshRoomTypeBars(UsersDialog &d);

    UserLoadsHost &host_;
    RequiredFunction<ScheduleEditorProgram()> editorProgram_;
    RequiredFunction<void()> normalPointer_;
    Services services_;
    plat::FormSlot<nci_box> &helpBox_;
    WindowDesktop &desktop_;
    std::unique_ptr<UsersDialog> dialog_;
    PowerSche::State editorState_;
    QPointer<PowerSche> editor_;
    bool refreshing_ = false;
    // From the form: the room-type scroll bar and the share bar.
    QScrollBar *VScroll1 = nullptr;
    QFrame *HAndelvalue = nullptr;
    // The control arrays of the form, gathered once.
    std::array<plat::Label *, 7> textvbel_{};
    std::array<plat::TextBox *, 2> tvarde_{};
    std::array<plat::Label *, 8> text_{};
    std::array<plat::TextBox *, 8> namnSh_{};
    std::array<plat::OptionButton *, 2> meas_{};
    std::array<plat::CommandButton *, 2> new_rt_{};
    std::array<plat::CommandButton *, 4> workingDay_Weekend_{};
    std::array<plat::CommandButton *, 2> delAllSc_{};
    std::array<plat::CommandButton *, 8> tid_{};
    std::array<plat::Label *, 8> editSh_{};
    std::array<plat::Label *, 8> delSh_{};
    std::array<plat::Label *, 6> sam_{};
    std::array<plat::Label *, 3> wa_{};
    std::array<std::array<std::array<plat::TextBox *, 4>, 3>, 3> loadBoxes_{};
    std::array<std::array<plat::TextBox *, 4>, 3> deviceBoxes_{};
    std::array<plat::Label *, 4> tex_{};
    std::array<plat::PictureBox *, 8> shedule_{};
    std::array<plat::CheckBox *, 5> vbel_{};
    std::array<plat::CommandButton *, 25> hlp_{}; // the help buttons; holes are nullptr
    std::unique_ptr<Ui::User> ui_;
};

} // namespace qel
