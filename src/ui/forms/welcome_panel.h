#pragma once
// The welcome panel over the main window's client area: how results are presented and how the building
// is entered, with the use of the choice at the next start, and five buttons to calculation tools. While
// it waits the main window's menus are locked.
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "startup/welcome_choice.h"

#include <array>
#include <functional>
#include <memory>

namespace Ui {
class Welcome;
}

namespace qel {

class Grunden;
class ProgramSettings;

// What the panel reads and sets: the settings object's presentation choice and texts, and the main
// module's WelcomeState (waiting at start, opened from the menu, ...).
struct WelcomeSources {
    ProgramSettings &settings;
    std::int32_t &welcomeState;
};

class Welcome : public plat::Form {
    Q_OBJECT
public:
    struct State {
        WelcomePanelState panel;
        // Ends the program when the main window is closed while the panel waits at start.
        std::function<void()> endProgram;
        // Shows the results window in the view the choice stored; the program's results window when empty.
        std::function<void()> activateResults;
    };

    Welcome(State &state, Grunden &main, const WelcomeSources &sources);
    ~Welcome() override;

    plat::OptionButton *PrecentationMode(int index) const;
    plat::OptionButton *IndataMode(int index) const;
    plat::PictureBox *SelectFrame1(int index) const;
    plat::PictureBox *SelectFrame2(int index) const;
    plat::CheckBox *Precentation_Mode_Select() const;
    plat::CommandButton *HelpC(int index) const;
    plat::PictureBox *FR() const;
    plat::PictureBox *BKPIC() const;

    // Locks the menus; with the stored choice to be used applies it and answers false (the panel is not
    // to stay), else lays the panel out with the stored choice marked.
    bool Form_Load();
    void Form_Resize();
    void PrecentationMode_Click(int index);
    void IndataMode_Click(int index);
    void HelpC_Click(int index);
    // On top of the main window's other windows, with the focus.
    void bringToFront();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void markPresentation(int index);
    void markInput(int index);
    // The main window's menus free, the results shown in the chosen view, the panel gone.
    void chosen(const WelcomeView &view);

    State &state_;
    Grunden &main_;
    ProgramSettings &settings_;
    std::int32_t &welcomeState_;
    // The control arrays of the form, gathered once.
    std::array<plat::OptionButton *, 4> precentationMode_{};
    std::array<plat::OptionButton *, 2> indataMode_{};
    std::array<plat::PictureBox *, 2> selectFrame1_{};
    std::array<plat::PictureBox *, 4> selectFrame2_{};
    std::array<plat::CommandButton *, 5> helpC_{};
    std::unique_ptr<Ui::Welcome> ui_;
};

// The panel at the main window's start (WelcomeState below 899) or from the View menu (899). Answers GoOn:
// 1 when the stored choice was applied and no panel stays.
// A panel already loaded goes on with the sources it was made with.
std::int16_t showWelcome(Grunden &main, const WelcomeSources &sources);

} // namespace qel
