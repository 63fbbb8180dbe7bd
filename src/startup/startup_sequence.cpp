/*
 * Carries the program from its command line to a shown main window with a calculated project.
 * RunStartSequence builds a Sequence whose steps share one global state: the view sent to the
 * start window, the user's choice and a step number that tells the error handler how far the start
 * came. The order is folders, arguments, settings, initialisation, menu, chosen project,
 * calculations and last the project named on the command line. The heavy work goes through
 * replaceable StartSteps functions. Any step may request the program's end, which is tested after
 * the long ones.
 */
#include "startup/startup_sequence.h"

#include "common/helper_services.h"
#include "common/program_services.h"
#include "compliance/compliance_rules.h"
#include "engine/project_activation.h"
#include "platform/folders.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "platform/utf8.h"
#include "platform/vb.h"
#include "project/default_projects.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "settings/backup.h"
#include "settings/form_texts.h"
#include "settings/program_settings.h"
#include "settings/register.h"
#include "settings/settings_globals.h"
#include "settings/startup_windows.h"
#include "startup/calculation_run.h"
#include "startup/data_libraries.h"
#include "startup/init_program.h"
#include "startup/main_module_globals.h"
#include "startup/main_window_state.h"
#include "startup/open_project_files.h"
#include "startup/program_prompt.h"
#include "startup/program_state.h"
#include "startup/project_commands.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <system_error>

namespace qel {

namespace fs = std::filesystem;

namespace {

// Stands as the project stamp after a built-in template, where no file was read that could supply
// a change time.
constexpr double kNewProjectStamp = 999999999999.0;
constexpr int kReleasedLeftTwips = 3480;

std::string text(int n) {
    return popt().Language().Strings(n);
}

// Only A to Z change. The bytes of other UTF-8 letters pass through untouched, whatever the
// locale.
std::string lower(std::string s) {
    for (char &c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Only spaces are cut, not tabs, and inner ones stay: "  a b " becomes "a b". A text of nothing
// but spaces becomes empty.
std::string trimBlanks(const std::string &s) {
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// An empty path, a folder and a path that cannot be examined all count as no file.
bool fileExists(const std::string &path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(plat::toLocalPath(path), ec);
}

bool swedishLocale(const std::string &localeLanguage) {
    return lower(localeLanguage) == "svenska";
}

// The texts the start window needs, for a language file that lacks them.
void registerStartTexts() {
    Language &lang = popt().Language();
    const std::pair<std::int16_t, const char *> defaults[] = {
        {4354, "Avsluta QEL"},
        {4355, "Steg i sekvens"},
        {4356, "Visa inte denna meny vid startupp"},
        {4357, "Nytt projekt"},
        {4358, "Filen"},
        {4359, " kan ej hittas! Som startvärden används inbyggd kontortyp."},
        {4361, "typkontor"},
        {4362, "typbostad"},
        {4363, "typskola"},
        {4364, "senaste sparade"},
        {4365, "kontorstyp"},
        {4366, "öppna projekt"},
        {4367, "Välj typhus att starta simuleringen med genom att klicka på någon av ovanstående val"},
    };
    for (const auto &[n, value] : defaults)
        DefaultLanguageString(lang, n, value);
}

// While the sequence runs, the initialisation's progress texts go to the start window, and its closing
// activation is left to the sequence, which calculates the chosen project itself.
class SequenceStartWindows : public StartWindows {
public:
    // The show function passed in uses the running Sequence, so this object must not stay
    // installed after the initialisation; initialiseWithProgress puts the earlier windows back.
    SequenceStartWindows(std::shared_ptr<StartWindows> inner, std::function<void(const std::string &)> show)
        : inner_(std::move(inner)), show_(std::move(show)) {}
    PrinterEnumeration installedPrinters() override { return inner_->installedPrinters(); }
    void showProgress(const std::string &text) override { show_(text); }
    void newProject(int kind) override { inner_->newProject(kind); }
    void activateProject() override {}

private:
    std::shared_ptr<StartWindows> inner_;
    std::function<void(const std::string &)> show_;
};

// A start error: the step counter travels with it to the one handler.
class Sequence {
public:
    // Both arguments are kept as references and must live through run(). The globals outlast the
    // object, so the view and the step can still be read afterwards.
    Sequence(StartSequenceWindows &windows, const StartSequenceInputs &in)
        : w_(windows), in_(in), g_(startSequence()) {}

    StartResult run();

private:
    // The whole view is handed over each time, so a change to g_.view reaches the window at the
    // next show().
    void show() { w_.showStartWindow(g_.view); }
    void yield() {
        if (MessageLoop *loop = currentMessageLoop())
            loop->yieldOnce();
    }
    bool prepareFolders();
    // Step B of the start; false when the program is to end.
    bool readArguments();
    StartEnd startFromStep1();
    void readStartMenuFile();
    void initialiseWithProgress();
    bool waitForStartMenu();
    void applyStartChoice();
    void chosenStart();
    void templateStart(int k);
    void openProjectChoice();
    void commandLineProject();
    // By the time the command-line project uses this, startFromStep1 has switched the backups off,
    // so these runs leave no copies.
    void calculateFourTimes(const std::string &from) {
        for (int i = 0; i < 4; ++i)
            in_.steps.calculate(from);
    }

    StartSequenceWindows &w_;
    const StartSequenceInputs &in_;
    StartSequenceGlobals &g_;
    std::string commandLine_;
    CommandLineFile file_;
    // Set in prepareFolders and handed to the menu in waitForStartMenu, so time spent on the
    // initialisation counts towards the menu's delay.
    std::chrono::system_clock::time_point timerStarted_;
    bool skipMenuTicked_ = false;
};

bool Sequence::prepareFolders() {
    // The folder, its retention setting and the clean-up of expired copies; what fails is told and the
    // start goes on, as the backups are a convenience and the project itself is not at stake.
    mainWindowState().calculation.BusyLoading = false;
    projectGlobals().SavingBackup = 0;
    g_.BackupFolder = in_.backupFolder.string();
    g_.BackupProjectFile = (in_.backupFolder / std::string(kBackupProjectFile)).string();
    const BackupStart backups = prepareBackupFolderAtStart(in_.backupFolder, currentClock());
    for (const std::string &problem : backups.problems)
        tellUser(problem);
    // The view is emptied before the next line sets its flag, as the assignment would wipe it. The
    // count comes after the clean-up, so expired copies that were removed do not make the restore
    // choice appear.
    g_.view = StartWindowView{};
    g_.view.restoreLatestVisible = countBackupProjects(in_.backupFolder) > 0;

    g_.PrintAllPages = 1;
    USERDAY_I() = 1;
    mainModule().ShownDayType = 1;
    Project &p = project();
    compliance::setStartSettings(p);
    // TimerBase starts: the start menu is offered no sooner than one second from now.
    timerStarted_ = currentClock().now();
    mainModule().WelcomeState = 1;
    // A folder always gets its closing slash here, so a file name can be appended directly.
    // Without a work folder the text stays empty and not "/", which would mean the root.
    TempDir() = in_.workFolder.empty() ? std::string() : in_.workFolder.string() + "/";
    return true;
}

// False ends the program: after a confirmed reset, or when the user declines to go on after an
// error. The questions are fixed texts in two languages, chosen by the locale, because this runs
// before the settings and the start texts are prepared.
bool Sequence::readArguments() {
    commandLine_ = commandLineOf(in_.arguments);
    try {
        file_ = readCommandLine(commandLine_);
        if (file_.reset) {
            const std::string question =
                swedishLocale(in_.localeLanguage)
                    ? "Vill du ta bort inställningarna för programmet och sätta dom till standard?"
                    : "Do you want to delete the settings for the program and set to defalult?";
            if (askUser(question, MsgButtons::YesNo, MsgIcon::None, "ERROR") == MsgResult::Yes) {
                ResetProgramSettings();
                return false;
            }
            // A declined reset continues as a start without arguments, so the word "reset" is not
            // taken for a file name.
            file_ = CommandLineFile{};
        } else if (file_.given && !file_.exists) {
            // The name is shown with its character codes, which reveals characters that look alike
            // or cannot be seen. The file still counts as given, so the menu is skipped later.
            tellUser("Cant find the file\r" + spelledOut(file_.trimmed()));
        }
        return true;
    } catch (const std::exception &e) {
        const std::string question =
            swedishLocale(in_.localeLanguage)
                ? "Fel i kommando strängen!(" + std::string(e.what()) + "),(Command$=" + commandLine_ +
                      ")\rVill du fortsätta med en tom kommando sträng?"
                : "Error in commandstring!(" + std::string(e.what()) + "),(Command$=" + commandLine_ +
                      ")\rDo you whant to continue with an empty commandstring?";
        if (askUser(question, MsgButtons::YesNo, MsgIcon::None, "ERROR") != MsgResult::Yes)
            return false;
        file_ = CommandLineFile{};
        return true;
    }
}

StartResult Sequence::run() {
    g_.step = 0;
    // The project reader's message mode 2 borrows the start window's panel while the start runs.
    g_.fileInformation = [this](const std::string &text) { ShowStartFileInformation(w_, text); };
    // The function stored above holds this Sequence, which is gone when the start returns. The
    // guard clears it on every way out, exceptions included.
    struct Lend {
        StartSequenceGlobals &g;
        ~Lend() { g.fileInformation = nullptr; }
    } lend{g_};
    prepareFolders();
    if (!readArguments()) {
        requestProgramEnd();
        return {StartEnd::ProgramEnded, g_.step};
    }
    // An exception from any later step ends here and becomes one message with the step number, so
    // g_.step has to be set before the work it stands for.
    try {
        const StartEnd end = startFromStep1();
        if (end == StartEnd::ProgramEnded)
            requestProgramEnd();
        return {end, g_.step};
    } catch (const std::exception &e) {
        std::string message =
            "Error in starting the program :" + std::string(e.what()) + " " + std::to_string(g_.step) + " ";
        if (g_.step == 100)
            message += "File to be loaded are " + popt().StartString;
        tellUser(message);
        return {StartEnd::Failed, g_.step};
    }
}

StartEnd Sequence::startFromStep1() {
    // C: objects, settings and texts.
    // Steps 1 to 3 made the material library, the project climate and the settings object, which the
    // program state holds from its creation.
    g_.step = 4;
    if (in_.steps.createSettings(file_.name) == StartOutcome::EndProgram)
        return StartEnd::ProgramEnded;
    // Step 5, the material library's own start, is part of the initialisation.
    g_.step = 6;
    // The template names read further down use texts 4361 to 4363, so the defaults must be in
    // place before readStartMenuFile.
    registerStartTexts();
    g_.step = 7;
    const StartVersionCaption caption = startVersionCaption(programVersion());
    g_.view.versionCaption = caption.version;
    g_.view.releasedCaption = caption.released;
    g_.view.releasedLeftTwips = caption.releasedLeftTwips;
    ProjectGlobals &pg = projectGlobals();
    pg.StartState = 0;
    show();

    // D: first pass only.
    if (g_.StartCompleted == 0) {
        const StartSequenceWindows::ScreenTwips screen = w_.screenSizeTwips();
        g_.ScreenWidthTwips = screen.width;
        g_.ScreenHeightTwips = screen.height;
        g_.view.visible = true;
        g_.view.progressText = text(2384);
        show();
        // The decimal-sign check is the initialisation's own first step.
        g_.step = 10;
        g_.view.progressMarked = true;
        show();
    }
    g_.step = 20;

    // E: the start-menu file.
    g_.step = 21;
    pg.ProgramYear = kProgramYear;
    readStartMenuFile();
    g_.step = 30;
    // Clears a choice left by an earlier start. SetMode stays 0 when the menu is skipped, and
    // chosenStart then takes template 1.
    g_.SelType = 0;
    g_.SetMode = 0;

    // F: the initialisation and the start menu.
    g_.step = 40;
    initialiseWithProgress();
    if (programEndRequested())
        return StartEnd::ProgramEnded;
    w_.shrinkOpeningPicture();

    g_.step = 50;
    g_.view.menuBackgroundVisible = true;
    // A working mode above 0 was stored by an earlier start with the box ticked. It stands in for
    // the user's choice, and the menu is not shown.
    g_.SelType = static_cast<std::int16_t>(popt().WorkingMode);
    skipMenuTicked_ = g_.SelType > 0;
    g_.view.skipMenuTicked = skipMenuTicked_;
    show();
    if (file_.given) {
        // A file on the command line replaces the menu. Template 1 is still loaded and calculated
        // first, and the file is opened after the main window is shown.
        g_.SelType = 2;
    } else if (g_.SelType == 0 && !waitForStartMenu()) {
        return StartEnd::ProgramEnded;
    }

    g_.step = 60;
    applyStartChoice();

    // G: the chosen start.
    g_.step = 70;
    chosenStart();
    if (programEndRequested())
        return StartEnd::ProgramEnded;

    // H: the first calculations and the main window.
    g_.step = 80;
    // The start's runs follow each other within seconds: the first one backs the project up, the rest
    // of the start (the command-line project, the activation) makes no further copies.
    in_.steps.calculate("Start");
    // The value is saved when the guard is built, before the line below it switches the backups
    // off. The members are initialised in the order declared, so the reference has to stand before
    // the copy. It is put back when this function ends, thus also after an exception.
    struct FirstRunBackedUp {
        bool &backups;
        bool before = backups;
        ~FirstRunBackedUp() { backups = before; }
    } firstRunBackedUp{calculationRun().backups};
    calculationRun().backups = false;
    // Counts from 1 because the run with a backup was the first of the four.
    for (int i = 1; i < 4; ++i)
        in_.steps.calculate("Start");
    in_.steps.applyPresentationMode();
    w_.showMainWindow();
    popt().NewStart = 0;
    // Set after the first calculations and the main window, so that it never marks a start that
    // stopped before them.
    g_.StartCompleted = vb::vbTrue;
    yield();

    // I: the project named on the command line.
    g_.step = 100;
    if (file_.given)
        commandLineProject();
    g_.step = 1000;
    w_.startGrunTimer();
    return StartEnd::MainWindowShown;
}

// The start-menu file: the templates the menu offers.
void Sequence::readStartMenuFile() {
    ProgramSettings &s = popt();
    // The data folder is searched before the program folder. The three language texts serve as
    // names when neither has the file.
    const StartTemplates t =
        readStartTemplates(s.Wsx, s.GetAdress().Program().Dir, {text(4361), text(4362), text(4363)});
    g_.FileN = t.names;
    g_.FileF = t.files;
    g_.view.templateNames = t.names;
    // Without a start-menu file the main window's templates keep what they held.
    if (!t.folder.empty())
        g_.mainWindowTemplates = t;
    show();
}

// The program's initialisation, its progress texts shown in the start window.
void Sequence::initialiseWithProgress() {
    ProgramSettings &s = popt();
    const std::string last = s.ProjectFileMemory(1);
    // The latest project is offered only if the list has both a first entry and a number other
    // than 0 for the active one.
    g_.FileLaten = !last.empty() && s.ProjectFileMemoryNrAct != 0 ? last : std::string();
    InitProgramGlobals &init = initProgram();
    const std::shared_ptr<StartWindows> installed = init.windows;
    init.windows = std::make_shared<SequenceStartWindows>(installed, [this](const std::string &t) {
        g_.view.progressText = t;
        show();
    });
    // Puts the installed windows back even if the initialisation throws; otherwise later progress
    // texts would go to a Sequence that no longer exists.
    struct Restore {
        InitProgramGlobals &init;
        std::shared_ptr<StartWindows> windows;
        ~Restore() { init.windows = windows; }
    } restore{init, installed};
    in_.steps.initProgram();
}

// The start menu until the user chooses; false when the program is to end.
bool Sequence::waitForStartMenu() {
    StartMenuWait wait;
    wait.timerStarted = timerStarted_;
    wait.timerText = text(4355) + " II:2745";
    wait.menuText = text(4355) + " II:4341";
    wait.choiceText = text(4355) + " III:6339";
    g_.view.stepLabelVisible = true;
    g_.view.stepLabelText = wait.timerText;
    const StartChoice choice = w_.waitForStartChoice(wait);
    // An end can come from the window or be requested elsewhere during the wait, so both are
    // tested before the choice is used.
    if (choice.ended() || programEndRequested())
        return false;
    g_.view.infoPanelVisible = false;
    g_.view.instructionsVisible = true;
    g_.view.stepLabelText = wait.choiceText;
    g_.SelType = choice.SelType;
    g_.SetMode = choice.SetMode;
    skipMenuTicked_ = choice.skipMenuTicked;
    g_.view.skipMenuTicked = skipMenuTicked_;
    return true;
}

// The view and working mode of the start chosen.
void Sequence::applyStartChoice() {
    ProgramSettings &s = popt();
    // Cleared first and stored again only with the box ticked, so an unticked box brings the menu
    // back at the next start.
    s.WorkingMode = 0;
    // Indexed by SelType: 1 gives mode 3, 2 gives mode 1 and 3 gives mode 6. The first entry only
    // fills the place of 0, which the range test keeps out.
    const std::int32_t views[] = {0, 3, 1, 6};
    if (g_.SelType >= 1 && g_.SelType <= 3) {
        s.Precentation_Mode_G = views[g_.SelType];
        if (skipMenuTicked_)
            s.WorkingMode = g_.SelType;
    }
    g_.view.stepLabelVisible = false;
    g_.view.menuBackgroundVisible = true;
    show();
    mainModule().WelcomeState = 1001;
    s.Indata_Mode = 0;
    project().BbrTable(0) = 0;
}

void Sequence::chosenStart() {
    switch (g_.SetMode) {
    case 0:
    case 1:
    case 2:
        templateStart(g_.SetMode + 1);
        return;
    case 3:
        g_.FileLaten = popt().ProjectFileMemory(1);
        w_.reopenRecentProject(1);
        return;
    case 5:
        ResetProgramSettings();
        // This only asks for the end. The caller tests for it right after chosenStart and returns
        // before anything is calculated.
        requestProgramEnd();
        return;
    case 6: {
        (void)plat::folders::ensureFolder(g_.BackupFolder);
        // The backup is put first in the list of recent projects, so it can be reopened in the
        // same way as the last saved project in case 3.
        popt().setProjectFileMemory(1, g_.BackupProjectFile);
        w_.reopenRecentProject(1);
        return;
    }
    default:
        openProjectChoice();
        return;
    }
}

// Takes the template file when it exists and the built-in template otherwise. StartProjectKind
// tells which: odd for a file and even for a built-in one, so template 2 gives 3 or 4.
void Sequence::templateStart(int k) {
    Project &p = project();
    p.BuildingInfo(0) = static_cast<std::int16_t>(k);
    p.BuildingInfo(1) = k == 2 ? 1 : 0;
    p.BuildingInfo(25) = 1;
    if (k == 2)
        p.BbrTable(0) = 1;
    const std::string &path = g_.FileF[static_cast<size_t>(k - 1)];
    if (fileExists(path)) {
        in_.steps.readTemplate(path);
        g_.StartProjectStamp = project().Pv_ChangeTime;
        g_.StartProjectKind = static_cast<std::int16_t>(2 * k - 1);
        g_.StartProjectName = g_.FileN[static_cast<size_t>(k - 1)];
        return;
    }
    // An empty path means that no start-menu file named a template, which is normal and not
    // reported. Only a named file that is missing is told.
    if (!path.empty())
        tellUser(text(4358) + path + text(4359));
    in_.steps.buildTemplate(k);
    g_.StartProjectStamp = kNewProjectStamp;
    g_.StartProjectKind = static_cast<std::int16_t>(2 * k);
}

void Sequence::openProjectChoice() {
    // Any failure, the cancelled dialog among them, ends the choice quietly: the start goes on with the
    // default project the initialisation built.
    try {
        const std::optional<std::string> path = in_.steps.chooseProjectFile();
        if (!path)
            return;
        projectGlobals().ResultsRefresh = 1;
        // The presentation mode chosen in the menu is applied before the project opens, and only
        // once a file has been picked.
        in_.steps.applyPresentationMode();
        in_.steps.openChosenProject(*path);
    } catch (const std::exception &) {
    }
}

// Opens the file over the project the start has already calculated. That project's three names are
// saved first, so they can return if the file is not taken over. Each stage has its own step
// number, from 101 to 109, for the error message.
void Sequence::commandLineProject() {
    g_.step = 101;
    if (!file_.exists) {
        g_.step = 102;
        tellUser(text(3600) + "[" + file_.name + "]", text(3601));
        return;
    }
    g_.step = 103;
    Project &p = project();
    const std::string savedFile = p.Ps_AktuelProjectFile;
    std::string savedTitle = p.ProjectTitle;
    const std::string savedText = p.NewProjectText;
    // The opening step takes no argument, so the path is handed over in the project's own names,
    // which must be set before the call.
    p.Ps_AktuelProjectFile = file_.path;
    p.ProjectTitle = file_.path;
    p.NewProjectText = fs::path(file_.path).filename().string();
    g_.step = 104;
    // The flag tells of this read only.
    projectGlobals().TotalAnalysCancel = 0;
    if (in_.steps.openCommandLineProject() == 1) {
        // A file that could not be read has told so and left the start's project in memory: it keeps its
        // own names, so that no save lands on the file that failed.
        const bool read = projectGlobals().ProjectReadFailed == 0 && projectGlobals().TotalAnalysCancel == 0;
        if (!read) {
            Project &now = project();
            now.Ps_AktuelProjectFile = savedFile;
            now.ProjectTitle = savedTitle;
            now.NewProjectText = savedText;
        }
        // The runs follow in both cases: on the file's project if it was read, otherwise again on
        // the one that stayed in memory.
        calculateFourTimes("Start 2");
        g_.step = 105;
        // Only a file that was read enters the list of recent projects.
        if (read)
            (void)popt().SetMemory(project().Ps_AktuelProjectFile, markOpenProjectSaved);
    } else {
        g_.step = 106;
        // The fallback title is needed because the saved one is shown in the window a few lines
        // down.
        if (savedTitle.empty())
            savedTitle = text(222);
        Project &now = project();
        now.Ps_AktuelProjectFile = savedFile;
        now.ProjectTitle = savedTitle;
        now.NewProjectText = savedText;
        yield();
        w_.showProjectTitle(now.ProjectTitle);
        in_.steps.newProject();
    }
    g_.step = 107;
    const bool fileRead = projectGlobals().ProjectReadFailed == 0;
    g_.step = fileRead ? 109 : 108;
    // Without a read failure the flag is false, and the activation then takes the file's name as
    // the title; after a failure it is true and the title stays.
    in_.steps.activateFromStart(!fileRead);
}

} // namespace

// ---- Version

const ProgramVersion &programVersion() {
    static const ProgramVersion version{kProgramYear, 1, 0, "december 2026"};
    return version;
}

// Minor decides the form: 0 is a beta and 999 an alfa, both with a fixed year that ignores Major.
// Otherwise the numbers are joined, so Major 12, Minor 3 and Revision 4 give "Version 12:3:4".
// Only this last form moves the release text from the left edge.
StartVersionCaption startVersionCaption(const ProgramVersion &v) {
    const std::string revision = std::to_string(v.Revision);
    if (v.Minor == 0)
        return {"Version 2012Beta:" + revision, "Testutgåva, skapad " + v.Comments, 0};
    if (v.Minor == 999)
        return {"Version 2012Alfa:" + revision, "Intern förversion, skapad " + v.Comments, 0};
    return {"Version " + std::to_string(v.Major) + ":" + std::to_string(v.Minor) + ":" + revision,
            "Skapad " + v.Comments, kReleasedLeftTwips};
}

// Uses the same values of Minor as startVersionCaption, so a change to the special numbers must be
// made in both.
std::array<std::string, 2> aboutVersionLines(const ProgramVersion &v) {
    const std::string revision = std::to_string(v.Revision);
    if (v.Minor == 0)
        return {"2012 Beta:" + revision, v.Comments};
    if (v.Minor == 999)
        return {"2012 Alfa:" + revision, v.Comments};
    return {std::to_string(v.Major) + ":" + std::to_string(v.Minor) + ":" + revision, v.Comments};
}

// ---- Command line

std::string commandLineOf(const std::vector<std::string> &arguments) {
    // Joins the arguments with single spaces, so a path that was split at its blanks becomes whole
    // again: "My" and "House.qel" give "My House.qel".
    std::string line;
    for (const std::string &a : arguments) {
        if (!line.empty())
            line += ' ';
        line += a;
    }
    return line;
}

std::string CommandLineFile::trimmed() const {
    return trimBlanks(name);
}

CommandLineFile readCommandLine(const std::string &commandLine) {
    CommandLineFile f;
    const std::string lowered = lower(commandLine);
    // The whole line must be the word, in upper or lower case. With quotation marks or anything
    // else around it, it is taken as a file name.
    if (lowered == "reset") {
        f.reset = true;
        return f;
    }
    if (lowered.empty())
        return f;
    // The original spelling is kept; the lowered copy serves the tests only.
    f.name = commandLine;
    std::erase(f.name, '"');
    f.given = true;
    // A line of only quotation marks or blanks counts as given but leaves the path empty, so it
    // ends up as a file that does not exist.
    if (const std::string given = f.trimmed(); !given.empty()) {
        std::error_code ec;
        // A relative name is fixed to the folder current now, so a later change of folder cannot
        // make it point elsewhere. If that fails, the name is used as typed.
        const fs::path whole = fs::absolute(plat::toLocalPath(given), ec);
        f.path = ec ? plat::toLocalPath(given) : whole.lexically_normal().string();
    }
    f.exists = fileExists(f.path);
    return f;
}

// Writes each character followed by its code number: "Aå" becomes "A(65)å(229)".
std::string spelledOut(const std::string &text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // One character of UTF-8 with its code point; a stray byte stands for itself.
        size_t length = std::max<size_t>(1, plat::utf8SequenceLength(lead));
        // A character cut off at the end of the text is taken byte by byte, so nothing is read
        // past the end.
        if (i + length > text.size())
            length = 1;
        // The mask keeps the lead byte's own bits. For å, the bytes C3 A5, it leaves 3; the loop
        // shifts that by six bits to 192 and adds 37 from the second byte, which makes 229.
        unsigned code = length == 1 ? lead : lead & (0x7Fu >> length);
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            // A byte that does not continue the character breaks it off. The lead byte then stands
            // alone, and the next round starts at the byte after it.
            if ((next & 0xC0) != 0x80) {
                length = 1;
                code = lead;
                break;
            }
            code = (code << 6) | (next & 0x3Fu);
        }
        out += text.substr(i, length) + "(" + std::to_string(code) + ")";
        i += length;
    }
    return out;
}

// ---- Start-menu file

StartTemplates readStartTemplates(const std::string &dataRoot, const std::string &programFolder,
                                  const std::array<std::string, 3> &builtInNames) {
    StartTemplates t;
    t.names = builtInNames;
    std::optional<fs::path> file;
    for (const std::string &folder : {dataRoot, programFolder}) {
        if (folder.empty())
            continue;
        file = plat::findFileNoCase(plat::toLocalPath(folder), "QELstart.ini");
        if (file) {
            t.folder = folder;
            break;
        }
    }
    // With no file in either folder, the names are the built-in ones, and the paths and the folder
    // stay empty. Callers see from the empty folder that nothing was found.
    if (!file)
        return t;
    std::vector<std::string> fields;
    for (const std::string &line : plat::readTextFile(*file)) {
        // The items are collected across lines, so the three pairs may stand on one line or be
        // spread over several. Reading stops at the end of the line that completes six.
        for (std::string &item : authorityItems(line))
            fields.push_back(std::move(item));
        if (fields.size() >= 6)
            break;
    }
    // A file that is too short is an error and not a reason to use the built-in names. During the
    // start, the exception reaches the handler in run() and ends the start as failed.
    if (fields.size() < 6)
        throw std::runtime_error(file->string() + " names fewer than three start templates.");
    const fs::path folder = plat::toLocalPath(t.folder);
    for (size_t k = 0; k < 3; ++k) {
        // Names and files alternate: template 2 takes its name from item 2 and its file from item
        // 3, counted from 0. The files are looked for beside the start-menu file.
        t.names[k] = fields[2 * k];
        t.files[k] = (folder / plat::toLocalPath(fields[2 * k + 1])).string();
    }
    return t;
}

// ---- Reset

std::optional<std::string> ChooseProjectFileToOpen() {
    SaveDialogRequest request;
    request.initDir = popt().GetAdress().Project().Dir;
    request.fileName = "*.qel";
    request.filter = text(215);
    request.defaultExt = "qel";
    request.title = text(220);
    // The same request type serves saving, where a question about overwriting makes sense; here
    // the file is only opened.
    request.confirmOverwrite = false;
    return projectFileHost().openDialog(request);
}

void ResetProgramSettings() {
    SettingsGlobals &g = settingsGlobals();
    std::vector<std::string> folders = {g.IniFolder, ProgramSettings::userSettingsFolder().string()};
    // The folder is read from the registry before the key is deleted below, as the entry goes with
    // it.
    if (auto registered = GetRegString(g.registry(), RegRoot::HKEY_CURRENT_USER, kProgramKey, "Ini_Dir"))
        folders.push_back(*registered);
    std::error_code ec;
    folders.push_back(fs::current_path(ec).string());
    (void)g.registry().deleteKeyTree("HKEY_CURRENT_USER\\" + std::string(kProgramKey));
    for (const std::string &folder : folders) {
        // The program's own folder holds only the shipped default, which stays.
        if (folder.empty() || popt().isProgramFolder(folder))
            continue;
        // The file is found whatever the case of its name. One that cannot be removed is passed
        // over, and the remaining folders are still handled.
        if (auto file = plat::findFileNoCase(plat::toLocalPath(folder), "QEL.INI"))
            fs::remove(*file, ec);
    }
}

// ---- Globals and steps

StartSequenceGlobals &startSequence() {
    return state().windows.startSequence;
}

// The first step keeps a reference to settingsWindows, which must therefore outlive the returned
// steps. The prompt and the clock are fetched when that step runs, not here.
StartSteps standardStartSteps(StartupWindows &settingsWindows) {
    StartSteps s;
    s.createSettings = [&settingsWindows](const std::string &startString) {
        return createProgramSettings().Initialize(startString, settingsWindows,
                                                  {settingsGlobals(), currentPrompt(), currentClock()});
    };
    s.initProgram = [] { InitProgram(); };
    s.readTemplate = [](const std::string &path) { (void)ReadProjectFile(path, 0); };
    // The built-in template is the new project of its kind, the same one File > New gives.
    s.buildTemplate = [](int k) { NewProject(static_cast<std::int16_t>(k)); };
    s.chooseProjectFile = ChooseProjectFileToOpen;
    s.openChosenProject = [](const std::string &path) { (void)OpenProjectByPath(path, false, 1); };
    s.calculate = [](const std::string &from) { CalculateOpenProject({.startedFrom = from}); };
    s.applyPresentationMode = [] { ApplyPresentationMode(); };
    s.openCommandLineProject = [] { return OpenProjectFile(-1); };
    s.newProject = [] { NewProject(0); };
    s.activateFromStart = [](bool progress) {
        // The pointer is shown for every activation; without it asked for, the file was read and its name
        // becomes the project's title.
        ActivateOpenProject(ActivationFrom::StartWindow, progress ? 0 : vb::vbTrue, true);
    };
    return s;
}

StartResult RunStartSequence(StartSequenceWindows &windows, const StartSequenceInputs &inputs) {
    // The Sequence lives only for this call; whatever must remain afterwards is in the globals.
    return Sequence(windows, inputs).run();
}

void ShowStartFileInformation(StartSequenceWindows &windows, const std::string &text) {
    // TimerShutdown starts as the panel shows.
    const Clock &clock = currentClock();
    // The end time is fixed before the panel appears and stays the same during the wait.
    const auto due = clock.now() + kFileInformationShown;
    windows.showFileInformation(text);
    // The wait ends with the user's release or at the end time, whichever comes first. Without a
    // message loop there is no wait, and the panel is hidden at once.
    if (MessageLoop *loop = currentMessageLoop())
        loop->waitUntil([&] { return windows.fileInformationReleased() || clock.now() >= due; });
    windows.hideFileInformation();
}

} // namespace qel
