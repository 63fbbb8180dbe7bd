#pragma once
// The heat emission of people dialog (PerList, "Värmeavgivning från personer"): the heat one person gives
// off, chosen from the activities of the people library, becomes the project's heat per person. On
// acceptance the project is stamped as changed and recalculated. The main window is disabled while the
// dialog is open.
#include "common/required_function.h"
#include "common/services.h"
#include "loads/forms/schedule_controls.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace Ui {
class PerList;
}

namespace qel {

class LoadsHost;

class PerList : public plat::Form {
    Q_OBJECT
public:
    struct State {};
    struct Context {
        // Language texts, from the opener.
        RequiredFunction<std::string(int)> strings;
        // Puts the language texts of the controls' tags on them and makes the dialog the current form.
        RequiredFunction<void(plat::Form &)> activate;
        RequiredFunction<void(bool)> setMainWindowEnabled;
        // The results window redraws its diagram; the main window's pointer goes back to the arrow.
        RequiredFunction<void()> afterRun;
        Services services; // the chosen heat read as a number, the refusal of none
    };

    // Lists the person activities of host, the project side of the loads.
    PerList(State &state, LoadsHost &host, Context context, QWidget *parent = nullptr);
    ~PerList() override;

    // Shows the dialog; an empty activity table closes it at once. False when it closed.
    bool open();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    std::string Strings(int n) const;
    bool Form_Load();
    void Form_Activate();
    void Scroll_Scroll();
    void List_Click(int index);
    void OK_knapp_Click();
    void fillRows(int first);

    LoadsHost &host_;
    Context context_;
    int rows_ = 0;
    // The control arrays of the form, gathered once.
    std::array<plat::ListBox *, 2> list_{};
    std::array<plat::CommandButton *, 1> oK_knapp_{};
    std::unique_ptr<Ui::PerList> ui_;
};

} // namespace qel
