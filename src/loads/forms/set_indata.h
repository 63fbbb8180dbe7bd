#pragma once
// The input help's window (SetIndata): six tabs of norm values and reference tables. The values go where
// the input help model sends them; closing by the button or the title bar recalculates when anything was
// put in.
#include "common/required_function.h"
#include "common/services.h"
#include "loads/input_help.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Ui {
class SetIndata;
}

namespace qel {

class SetIndata : public plat::Form {
    Q_OBJECT
public:
    struct State {};
    struct LibraryRow {
        std::string name;
        std::string value1; // the window's U-value, or the activity's heat per person
        std::string value2; // the window's solar factor
    };
    struct Context {
        InputHelpHost
            &host; // the project's loads and the dialogs the help writes into; it outlives the window
        std::vector<LibraryRow> windows;    // up to the library's end
        std::vector<LibraryRow> activities; // up to the library's end
        RequiredFunction<void(bool)> setMainWindowEnabled;
        // After a value went into the open users dialog: its window shows it.
        RequiredFunction<void()> usersDialogChanged;
        Services services; // numbers typed, the help's questions
    };
    SetIndata(State &state, Context context, QWidget *parent = nullptr);
    ~SetIndata() override;

    InputHelp &help() { return help_; }
    void refresh();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void connectPersons();
    void connectNorms();
    void connectWindows();
    void connectActivities();
    Context context_;
    InputHelp help_;
    bool closed_ = false;
    bool refreshing_ = false;
    // The control arrays of the form, gathered once.
    std::array<plat::TextBox *, 7> antalLägenheter_{};
    std::array<plat::TextBox *, 2> personDygnsFördelning_{};
    std::array<plat::CheckBox *, 4> dataSelect_{};
    std::array<plat::Label *, 4> data_{};
    std::array<plat::Label *, 4> sort_{};
    std::array<plat::ListBox *, 5> list_{};
    std::array<plat::CommandButton *, 8> set_PersonHeat_2_{};
    std::array<plat::Label *, 13> antalPersoner_{};
    std::array<plat::Label *, 2> weekPartLabel_{};
    std::unique_ptr<Ui::SetIndata> ui_;
};

} // namespace qel
