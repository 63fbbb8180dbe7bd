#pragma once
// The loads windows as the program opens them: the zone-users dialogs bound to the open project's loads,
// the program's schedule group, the change record, the calculation run and the program's questions, and
// each window's context, built by one function of the program.
#include "loads/extra_el_list.h"
#include "loads/forms/extra_el.h"
#include "loads/forms/klomat_temperaturer.h"
#include "loads/forms/user.h"
#include "loads/input_help.h"
#include "loads/user_loads.h"
#include "loads/window_airing_settings.h"
#include "startup/user_loads_program.h"

#include <functional>
#include <vector>

class QWidget;

namespace qel {

struct Project;

// The loads of a project as the dialogs see them, and back; the write marks the project changed for
// every value that differs and tells whether any did. The solar switch is not the project's: the hosts
// add it.
UserLoadsData userLoadsOf(Project &p);
bool storeUserLoads(Project &p, const UserLoadsData &d);
std::vector<ExtraElLine> extraElLinesOf(const Project &p);
bool storeExtraElLines(Project &p, const std::vector<ExtraElLine> &lines);
WindowAiringValues windowAiringOf(const Project &p);
bool storeWindowAiring(Project &p, const WindowAiringValues &v);

// The program's solar-load switch (switchOpenProjectSolarLoad) under a busy pointer; a failure is told.
void SwitchSolarLoad(bool on);

// What the users dialog's host and the input help's host both are: the loads and schedules of the
// program's project, with the program's solar switch, its stamp and its messages.
template <class Host> class ProgramLoadsDialogHost : public Host {
public:
    // program: the open project's, asked for at each call, so one host serves every dialog it is given to.
    explicit ProgramLoadsDialogHost(RequiredFunction<UserLoadsProgram()> program)
        : program_(std::move(program)) {}
    UserLoadsData readLoads() override;
    bool writeLoads(const UserLoadsData &d) override;
    ShemaGrupp &projectSchedules() override;
    void StampDateTime() override;
    void message(const std::string &text) override;

protected:
    RequiredFunction<UserLoadsProgram()> program_;
};

class ProgramUserLoads : public ProgramLoadsDialogHost<UserLoadsHost> {
public:
    explicit ProgramUserLoads(RequiredFunction<UserLoadsProgram()> program, QWidget *parent = nullptr)
        : ProgramLoadsDialogHost(std::move(program)), parent_(parent) {}
    void setProjectSchedules(std::shared_ptr<ShemaGrupp> group) override;
    void runCalculation() override;
    std::int16_t askCheck(const std::string &info, const std::string &question, bool offerSkip) override;
    bool askYesNo(const std::string &text) override;
    std::string text(int n) override;
    void beep() override;
    void solarLoadSwitched(bool on, std::int16_t dayType) override;

private:
    QWidget *parent_;
};

class ProgramExtraEl : public ExtraElHost {
public:
    explicit ProgramExtraEl(RequiredFunction<UserLoadsProgram()> program) : program_(std::move(program)) {}
    std::vector<ExtraElLine> storedLines() override;
    void storeLines(const std::vector<ExtraElLine> &lines) override;
    void StampDateTime() override;
    void runCalculation() override;
    void message(const std::string &text) override;
    std::string text(int n) override;

private:
    RequiredFunction<UserLoadsProgram()> program_;
};

class ProgramInputHelp : public ProgramLoadsDialogHost<InputHelpHost> {
public:
    // usersDialog: the open users dialog, nullptr when none is open; envelopeDialog: a value into the
    // envelope dialogs' boxes while one of them is open, false when none is.
    ProgramInputHelp(RequiredFunction<UserLoadsProgram()> program,
                     RequiredFunction<UsersDialog *()> usersDialog,
                     RequiredFunction<bool(int target, int element, float value)> envelopeDialog)
        : ProgramLoadsDialogHost(std::move(program)), usersDialog_(std::move(usersDialog)),
          envelopeDialog_(std::move(envelopeDialog)) {}
    UsersDialog *openUsersDialog() override { return usersDialog_(); }
    void setLowestIndoorTemp(float celsius) override;
    float hotWaterEnergy() override;
    void setHotWaterEnergy(float kWhPerM2) override;
    bool intoOpenEnvelopeDialog(int target, int element, float value) override {
        return envelopeDialog_(target, element, value);
    }
    void setWindowValue(int target, int element, float value) override;
    void runCalculation() override;

private:
    RequiredFunction<UsersDialog *()> usersDialog_;
    RequiredFunction<bool(int target, int element, float value)> envelopeDialog_;
};

// The program's hosts of the users, extra electricity and input help dialogs, one each for the program run;
// each works on the project open at the time of the call.
ProgramUserLoads &programUserLoads();
ProgramExtraEl &programExtraEl();
ProgramInputHelp &programInputHelp();

// The users dialog's: the open project's loads and the program's schedule group, the schedule editor's
// program, the main window's pointer and the program's services.
User::Context programUsersContext();

// The extra electricity dialog's: the open project's lines, the settings' language and print set-up, and
// the program's services.
ExtraEl::Context programExtraElContext();

// The indoor temperatures dialog's: the open project's temperature limits and the program's services.
KlomatTemperaturer::Context programIndoorTemperaturesContext();

} // namespace qel
