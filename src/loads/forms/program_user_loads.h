#pragma once
// The zone-users dialogs bound to the program: the open project's loads, the program's schedule group,
// the change record, the calculation run and the program's questions.
#include "loads/extra_el_list.h"
#include "loads/forms/window_airing_form.h"
#include "loads/input_help.h"
#include "loads/user_loads.h"
#include "loads/window_airing_settings.h"

#include <functional>
#include <vector>

class QWidget;

namespace qel {

struct Project;

// The loads of a project as the dialogs see them, and back; the write marks the project changed for
// every value that differs and tells whether any did.
UserLoadsData userLoadsOf(Project &p);
bool storeUserLoads(Project &p, const UserLoadsData &d);
std::vector<ExtraElLine> extraElLinesOf(const Project &p);
bool storeExtraElLines(Project &p, const std::vector<ExtraElLine> &lines);
WindowAiringValues windowAiringOf(const Project &p);
bool storeWindowAiring(Project &p, const WindowAiringValues &v);

// The window airing dialog on the open project, for the day type shown; closed runs when it goes (the
// air-system dialog that opened it is enabled again). OK stores without a new stamp or a run.
WindowAiringForm::Context windowAiringContext(int USERDAY_I, std::function<void()> closed);

// The program's solar-load switch. On: the open project's solar gains, as the run's solar step forms
// them, into the program's engine state (what a run that keeps the solar gains uses); off: cleared. The
// engine keeps one solar table, which the run forms afresh for each day type; a failure is told and
// leaves the table as it was.
void SwitchSolarLoad(bool on);

class ProgramUserLoads : public UserLoadsHost {
public:
    explicit ProgramUserLoads(QWidget *parent = nullptr) : parent_(parent) {}
    UserLoadsData readLoads() override;
    bool writeLoads(const UserLoadsData &d) override;
    ShemaGrupp &projectSchedules() override;
    void setProjectSchedules(std::shared_ptr<ShemaGrupp> group) override;
    void StampDateTime() override;
    void runCalculation() override;
    std::int16_t askCheck(const std::string &info, const std::string &question, bool offerSkip) override;
    bool askYesNo(const std::string &text) override;
    void message(const std::string &text) override;
    std::string text(int n) override;
    void beep() override;
    void solarLoadSwitched(bool on, std::int16_t dayType) override;

private:
    QWidget *parent_;
};

class ProgramExtraEl : public ExtraElHost {
public:
    std::vector<ExtraElLine> storedLines() override;
    void storeLines(const std::vector<ExtraElLine> &lines) override;
    void StampDateTime() override;
    void runCalculation() override;
    void message(const std::string &text) override;
    std::string text(int n) override;
};

class ProgramInputHelp : public InputHelpHost {
public:
    UserLoadsData readLoads() override;
    bool writeLoads(const UserLoadsData &d) override;
    ShemaGrupp &projectSchedules() override;
    UsersDialog *openUsersDialog() override { return usersDialog ? usersDialog() : nullptr; }
    void setLowestIndoorTemp(float celsius) override;
    float hotWaterEnergy() override;
    void setHotWaterEnergy(float kWhPerM2) override;
    bool intoOpenEnvelopeDialog(int target, int element, float value) override {
        return envelopeDialog && envelopeDialog(target, element, value);
    }
    void setWindowValue(int target, int element, float value) override;
    void StampDateTime() override;
    void runCalculation() override;
    void message(const std::string &text) override;

    // The open users dialog; the envelope dialogs' boxes while one of them is open.
    std::function<UsersDialog *()> usersDialog;
    std::function<bool(int target, int element, float value)> envelopeDialog;
};

} // namespace qel
