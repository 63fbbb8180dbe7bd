#pragma once
// The window airing dialog's window (FönsteröppningarForm): the opening degrees by day and night and the
// two temperatures, checked before they are stored.
#include "common/forms/window_desktop.h"
#include "common/required_function.h"
#include "common/services.h"
#include "loads/window_airing_settings.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"

#include <array>
#include <functional>
#include <memory>

namespace Ui {
class WindowAiringForm;
}

namespace qel {

class WindowAiringForm : public plat::Form {
    Q_OBJECT
public:
    struct State {};
    struct Context {
        WindowAiringValues stored;
        float lowestAllowed = 0; // °C, of the day type shown
        RequiredFunction<std::string(int)> text;
        RequiredFunction<void(const WindowAiringValues &)> store;
        RequiredFunction<void(const std::string &text, const std::string &title)> message;
        RequiredFunction<void()> closed; // the air-system dialog is enabled again
        Services services;               // the typed temperatures and openings read as numbers
        WindowDesktop &desktop;          // the main window it stands centred on
    };
    WindowAiringForm(State &state, Context context, QWidget *parent = nullptr);
    ~WindowAiringForm() override;

    WindowAiringSettings &settings() { return settings_; }
    void ok_Click();

private:
    void TempLow_Change();
    Context context_;
    WindowAiringSettings settings_;
    // The control arrays of the form, gathered once.
    std::array<plat::TextBox *, 4> föd_{};
    std::array<plat::OptionButton *, 2> tmode_{};
    std::array<plat::CommandButton *, 2> ask_{};
    std::unique_ptr<Ui::WindowAiringForm> ui_;
};

} // namespace qel
