/*
 * Binds the users, extra electricity and input help dialogs to the open project. The free
 * functions copy values between a Project and the dialogs' own structures, and the storing ones
 * compare before they write, so DataChanged is set when something really differs. The hosts call
 * these functions with the UserLoadsProgram they ask for at each call, which also brings the
 * stamp, the calculation run and the texts. The context functions at the end hand the long-lived
 * hosts and the program's services to the windows.
 */
#include "ui/forms/program_loads_windows.h"

#include "hotwater/forms/hotwater_windows_state.h"
#include "hotwater/forms/nci_box.h"
#include "common/forms/message_panels.h"
#include "common/program_services.h"
#include "common/prompt.h"
#include "construction/forms/construction_windows_state.h"
#include "construction/forms/envelope_dialogs.h"
#include "loads/forms/loads_windows_state.h"
#include "platform/vb.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/main_window_state.h"
#include "startup/program_state.h"
#include "ui/forms/grunden_window_inputs.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/program_page_frame.h"
#include "ui/forms/windows_state_access.h"

#include <QApplication>
#include <QGuiApplication>

namespace qel {

namespace {

// Tells whether the target differed from the value; an equal value is left unwritten. The storing
// functions gather these answers into their change flag.
template <class T, class V> bool assign(T &target, const V &value) {
    if (target == value)
        return false;
    target = value;
    return true;
}

// The values the window edits and gives back, as f(project value, window value).
template <class P, class D, class F> void forEachEditedValue(P &p, D &d, F &&f) {
    // One list serves both reading and storing, so a value added here goes both ways. The callback
    // f decides the direction; the project's value must stay the first argument.
    f(p.Ll_Max_rumstyper, d.Ll_Max_rumstyper);
    f(p.Ll_diff_area_m2, d.Ll_diff_area_m2);
    for (int i = 0; i <= 100; ++i) {
        f(p.Lv_diff_area(i), d.Lv_diff_area(i));
        f(p.Ps_Typename(i), d.Ps_Typename(i));
    }
    f(p.Lv_Load, d.Lv_Load);
    f(p.Lv_SamEne, d.Lv_SamEne);
    f(p.Lv_SamEff, d.Lv_SamEff);
    f(p.LI_Different_in_Year, d.LI_Different_in_Year);
    f(p.PersonHeat, d.PersonHeat);
    // The one pair here whose names differ: the project's UserDialogSwitch is the window's
    // PersonHeatVariated.
    f(p.UserDialogSwitch, d.PersonHeatVariated);
    f(p.PersonAntalPerZon, d.PersonAntalPerZon);
    f(p.UserWeekdayHolidaySplit, d.UserWeekdayHolidaySplit);
    f(p.Qe_Ene_Eff, d.Qe_Ene_Eff);
    f(p.Qe_A_Sam, d.Qe_A_Sam);
    for (int U = 1; U <= 2; ++U)
        f(p.CoolOnValue(U), d.CoolOnValue(U));
}

} // namespace

UserLoadsData userLoadsOf(Project &p) {
    UserLoadsData d;
    // The floor area here and Qe_Systemval below go to the window but are not in the edited list,
    // so storeUserLoads never writes them back.
    d.Qe_Totalyta = p.Qe_Totalyta;
    forEachEditedValue(p, d, [](const auto &value, auto &shown) { shown = value; });
    for (int U = 1; U <= 2; ++U)
        d.Qe_Systemval(U) = p.Qe_Systemval(U);
    return d;
}

bool storeUserLoads(Project &p, const UserLoadsData &d) {
    bool changed = false;
    // The |= evaluates assign for each value, also after a change has been found. A
    // short-circuiting || would stop storing at the first difference.
    forEachEditedValue(p, d,
                       [&changed](auto &target, const auto &value) { changed |= assign(target, value); });
    if (changed)
        p.DataChanged = vb::vbTrue;
    return changed;
}

std::vector<ExtraElLine> extraElLinesOf(const Project &p) {
    std::vector<ExtraElLine> lines;
    // Keeps the stored count within the entries 0 to 100: a count of -3 gives no lines and 150
    // gives 101.
    const int n = p.Qe_Antal_ExtraEl < 0 ? 0 : (p.Qe_Antal_ExtraEl > 101 ? 101 : p.Qe_Antal_ExtraEl);
    for (int i = 0; i < n; ++i) {
        const ExtraElEntry &e = p.Qe_ExtraEl(i);
        lines.push_back({e.Beskriv, e.Antal, e.Drifttid, e.typ, e.Data_1, e.Data_2, e.Data_3, e.Effekt});
    }
    return lines;
}

bool storeExtraElLines(Project &p, const std::vector<ExtraElLine> &lines) {
    // The count alone ends the list. Going from five lines to three leaves the old contents in
    // entries 3 and 4, but extraElLinesOf then reads entries 0 to 2. A changed count marks the
    // project changed even when the remaining lines are equal.
    bool changed = assign(p.Qe_Antal_ExtraEl, static_cast<std::int16_t>(lines.size()));
    for (std::size_t i = 0; i < lines.size() && i <= 100; ++i) {
        const ExtraElLine &l = lines[i];
        changed |=
            assign(p.Qe_ExtraEl(static_cast<int>(i)), ExtraElEntry{l.Beskriv, l.Antal, l.Drifttid, l.typ,
                                                                   l.Data_1, l.Data_2, l.Data_3, l.Effekt});
    }
    if (changed)
        p.DataChanged = vb::vbTrue;
    return changed;
}

WindowAiringValues windowAiringOf(const Project &p) {
    return {p.WinOpenMode, p.WinOpenTempHigh, p.WinOpenTempLow, p.WinOpening1,
            p.WinOpening3, p.WinOpening2,     p.WinOpening4};
}

bool storeWindowAiring(Project &p, const WindowAiringValues &v) {
    bool changed = false;
    // Each value is compared and stored on its own, so one changed opening does not rewrite the
    // others, and writing back what windowAiringOf gave leaves the project unmarked.
    changed |= assign(p.WinOpenMode, v.WinOpenMode);
    changed |= assign(p.WinOpenTempHigh, v.WinOpenTempHigh);
    changed |= assign(p.WinOpenTempLow, v.WinOpenTempLow);
    changed |= assign(p.WinOpening1, v.WinOpening1);
    changed |= assign(p.WinOpening2, v.WinOpening2);
    changed |= assign(p.WinOpening3, v.WinOpening3);
    changed |= assign(p.WinOpening4, v.WinOpening4);
    if (changed)
        p.DataChanged = vb::vbTrue;
    return changed;
}

// ---- The users dialog.

namespace {

// The loads with the program's solar switch, which is the climate's and not saved with the project.
UserLoadsData loadsWithSolarSwitch(const UserLoadsProgram &program) {
    UserLoadsData d = userLoadsOf(program.project);
    d.SolarLoadOn = program.solarLoadOn;
    return d;
}

// The result speaks for the project's values alone. If the solar switch is the one thing that
// differs, it is stored, but the answer is false and the project is not marked changed.
bool storeLoadsAndSolarSwitch(const UserLoadsProgram &program, const UserLoadsData &d) {
    const bool changed = storeUserLoads(program.project, d);
    program.solarLoadOn = d.SolarLoadOn;
    return changed;
}

} // namespace

template <class Host> UserLoadsData ProgramLoadsDialogHost<Host>::readLoads() {
    return loadsWithSolarSwitch(program_());
}

template <class Host> bool ProgramLoadsDialogHost<Host>::writeLoads(const UserLoadsData &d) {
    return storeLoadsAndSolarSwitch(program_(), d);
}

template <class Host> ShemaGrupp &ProgramLoadsDialogHost<Host>::projectSchedules() {
    return program_().schedules();
}

template <class Host> void ProgramLoadsDialogHost<Host>::StampDateTime() {
    program_().stamp();
}

template <class Host> void ProgramLoadsDialogHost<Host>::message(const std::string &text) {
    currentPrompt().messageBox(text);
}

// The member bodies stand in this source file, so both host kinds must be instantiated here for
// other sources to link. A further Host type needs its own line.
template class ProgramLoadsDialogHost<UserLoadsHost>;
template class ProgramLoadsDialogHost<InputHelpHost>;

void ProgramUserLoads::setProjectSchedules(std::shared_ptr<ShemaGrupp> group) {
    program_().setSchedules(std::move(group));
}

void ProgramUserLoads::runCalculation() {
    program_().calculate({.startedFrom = "User"});
}

std::int16_t ProgramUserLoads::askCheck(const std::string &info, const std::string &question,
                                        bool offerSkip) {
    // Held in a local for as long as the question is open, because the address of its checkAnswer
    // is handed to AskCheckQuestion.
    const UserLoadsProgram program = program_();
    return AskCheckQuestion(info, question, offerSkip, {program.normalPointer, &program.checkAnswer},
                            parent_);
}

bool ProgramUserLoads::askYesNo(const std::string &text) {
    return currentPrompt().messageBox(text, MsgButtons::YesNo) == MsgResult::Yes;
}

std::string ProgramUserLoads::text(int n) {
    return program_().text(n);
}

void ProgramUserLoads::beep() {
    QApplication::beep();
}

// The switch acts for the whole project, so the day type is not used.
void ProgramUserLoads::solarLoadSwitched(bool on, std::int16_t) {
    SwitchSolarLoad(on);
}

void SwitchSolarLoad(bool on) {
    // Qt stacks override cursors, so this call must be matched by exactly one restore on the
    // normal path and on the caught one.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        switchOpenProjectSolarLoad(on);
    } catch (const std::exception &e) {
        // Restored before the message, so that the user does not answer it under the busy pointer.
        QGuiApplication::restoreOverrideCursor();
        currentPrompt().messageBox(e.what());
        return;
    }
    QGuiApplication::restoreOverrideCursor();
}

// ---- Extra electricity.

std::vector<ExtraElLine> ProgramExtraEl::storedLines() {
    return extraElLinesOf(program_().project);
}

void ProgramExtraEl::storeLines(const std::vector<ExtraElLine> &lines) {
    // The returned change flag is not needed here, since storeExtraElLines has already marked the
    // project.
    storeExtraElLines(program_().project, lines);
}

void ProgramExtraEl::StampDateTime() {
    program_().stamp();
}

void ProgramExtraEl::runCalculation() {
    program_().calculate({.startedFrom = "ExtraEl", .recomputeSolarGains = false});
}

void ProgramExtraEl::message(const std::string &text) {
    currentPrompt().messageBox(text);
}

std::string ProgramExtraEl::text(int n) {
    return program_().text(n);
}

// ---- The input help.

void ProgramInputHelp::setLowestIndoorTemp(float celsius) {
    // The one temperature goes into all four limits, U and k each running over 1 and 2.
    for (int U = 1; U <= 2; ++U)
        for (int k = 1; k <= 2; ++k)
            AssignIfChanged(program_().project.Lv_MinTillatenTemp(U, k), celsius);
}

float ProgramInputHelp::hotWaterEnergy() {
    return program_().project.QVV.Ene(0);
}

void ProgramInputHelp::setHotWaterEnergy(float kWhPerM2) {
    AssignIfChanged(program_().project.QVV.Ene(0), kWhPerM2);
}

void ProgramInputHelp::setWindowValue(int target, int element, float value) {
    if (target == 4) {
        // Roof windows: U-value in element 6, solar factor in 5.
        const int e = element == 2 ? 6 : 5;
        AssignIfChanged(program_().project.Qe_Roof(e), value);
        // The roof dialog is given the same value under the same element number as the project.
        // The return below keeps target 4 from being used as an index into Qe_Window.
        program_().roofDialogValue(e, value);
        return;
    }
    AssignIfChanged(program_().project.Qe_Window(target, element), value);
}

void ProgramInputHelp::runCalculation() {
    program_().calculate({.startedFrom = "SetIndata"});
}

// ---- The contexts.

ProgramUserLoads &programUserLoads() {
    // Made at the first call and kept for the rest of the run. It stores the function
    // openProjectUserLoads and not its result, so the host need not be rebuilt when another
    // project is opened.
    static ProgramUserLoads host(openProjectUserLoads);
    return host;
}

ProgramExtraEl &programExtraEl() {
    static ProgramExtraEl host(openProjectUserLoads);
    return host;
}

ProgramInputHelp &programInputHelp() {
    static ProgramInputHelp host(
        openProjectUserLoads,
        []() -> UsersDialog * {
            // Looked up at each call, since the dialog can open or close between two calls; with
            // no form there is no dialog to point at.
            User *u = loadsWindows().user().form();
            return u ? &u->dialog() : nullptr;
        },
        [](int target, int element, float value) {
            return windowValueIntoOpenDialog(constructionWindows(), target, element, value);
        });
    return host;
}

User::Context programUsersContext() {
    return {.host = programUserLoads(),
            .editorProgram = programScheduleEditor,
            .normalPointer = NormalMainPointer,
            .services = programServices(),
            .helpBox = hotWaterWindows().nciBox(),
            .desktop = programDesktop()};
}

ExtraEl::Context programExtraElContext() {
    // The settings and the page frame are given as functions, so the window gets the day type that
    // USERDAY_I has when the frame is asked for, not the one it had when the window was opened.
    return {.host = programExtraEl(),
            .settings = []() -> ProgramSettings & { return popt(); },
            .services = programServices(),
            .frameInputs = [] { return programPageFrameInputs(USERDAY_I()); },
            .desktop = programDesktop()};
}

KlomatTemperaturer::Context programIndoorTemperaturesContext() {
    return {.host = loadsHost(), .services = programServices()};
}

} // namespace qel
