#pragma once
// The settings-file chooser: shown at start when both the registered settings folder and the current folder
// hold a current settings file. It only records which button was pressed; the start-up fills its texts,
// waits for IniDirChosen and acts on StatusString.
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace Ui {
class IniFileselector;
}

namespace qel {

class IniFileselector : public plat::Form {
    Q_OBJECT
public:
    struct State {
        // "0", "1" or "2": the button pressed; empty until then.
        std::string StatusString;
        // The check box "Force", kept when the window goes.
        std::int16_t Force = 0;
    };

    // iniDirChosen is the start-up's flag, set to 1 by a choice.
    IniFileselector(State &state, std::int16_t &iniDirChosen, QWidget *parent = nullptr);
    ~IniFileselector() override;

    // Info(0) to Info(3).
    plat::Label *Info(int index) const;
    // Chois(0) registered folder, (1) current folder this time, (2) current folder from now on.
    plat::CommandButton *Chois(int index) const;
    plat::CheckBox *Force() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Chois_Click(int index);
    // Closing the window without a choice counts as choice 0, the registered folder, so the wait ends.
    void Form_Unload();

    State &state_;
    std::int16_t &iniDirChosen_;
    // After unloading, the window may end later, when its caller's variables are gone: it leaves them be.
    bool unloaded_ = false;
    // The control arrays of the form, gathered once.
    std::array<plat::CommandButton *, 3> chois_{};
    std::array<plat::Label *, 4> info_{};
    std::unique_ptr<Ui::IniFileselector> ui_;
};

} // namespace qel
