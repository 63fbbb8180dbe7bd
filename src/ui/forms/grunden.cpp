#include "ui/forms/grunden.h"

#include "climate/climate_globals.h"
#include "common/forms/form_translation.h"
#include "common/forms/main_window_controls.h"
#include "common/forms/window_slot.h"
#include "common/program_services.h"
#include "platform/qt/form.h"
#include "platform/qt/qt_convert.h"
#include "platform/vb.h"
#include "project/project_model.h"
#include "results/forms/results_window.h"
#include "results/forms/results_windows_state.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/main_menu_table.h"
#include "startup/main_module_globals.h"
#include "startup/main_window_state.h"
#include "startup/program_prompt.h"
#include "startup/result_diagrams.h"
#include "ui/forms/file_commands.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/program_results.h"
#include "ui/forms/windows_state_access.h"
#include "ui_grunden.h"

#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMoveEvent>
#include <QPointer>
#include <QProcess>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <exception>
#include <utility>

namespace qel {

using plat::toQString;

namespace {

// Built-in texts for a language file that lacks them, in the order they are registered.
const std::pair<int, const char *> kDefaultTexts[] = {
    {5258, "Ny bostad"},
    {5259, "Nytt kontor"},
    {5260, "Ny skola"},
    {5261, "QEL grafik (*.qel_graph)|*.qel_graph|Alla filer (*.*)|*.*"},
    {8800, "Styrd samkörning"},
    {5222, "Kontor"},
    {5223, "Bostad"},
    {5224, "Skola"},
    {5225, "... hämta samkörnings-layout"},
    {5226, "... spara samkörnings-layout"},
    {5227, "Kommandotolk"},
    {5228, "Ändra i resultat"},
    {5229, "Projekt id"},
    {5230, "Användare"},
    {5231, "Priser"},
    {5232, "Senario mode"},
    {5233, "Detaljer"},
    {5234, "Skapa/Ädra  klimat"},
    {5235, "Lagring av solinstrålning"},
    {5236, "Genomsnittlig värmegenomgångskoeff"},
    {5237, "Värmeproduktion"},
    {5238, "Varaktihetskurvor"},
    {5239, "Inomhustemperaturer i självdragshus"},
    {5240, "Stapeldiagram Energi"},
    {5241, "Stapeldiagram Effekt"},
    {5242, "Värmegenerering"},
    {5243, "Visa Snabbvalsknappar"},
    {5244, "Specifik energianvändning"},
    {5245, "Parametriska studier"},
    {5246, "Byggnaden"},
    {5247, "Uppvärmningsenheter"},
    {5248, "Begrepp"},
    {5249, "Energi"},
    {5250, "Värme"},
    {5251, "Byggnadens energi-användning"},
};

// The internal entries the frame shows at every activation, besides giving them their captions.
const char *const kShownAtActivation[] = {"MNU_emerge2",
                                          "SideBuilding",
                                          "MNUIndataParametricStudiesDuduZuzo",
                                          "MNUIndataParametricStudiesGenerell",
                                          "MNUIndataParametricStudiesSolar",
                                          "MNUData_sun",
                                          "MNUData_sens"};

// Entries whose tick the program sets; Qt must not flip it on a click by itself.
bool tickable(const MainMenuEntry &e) {
    switch (e.command) {
    case MenuCommand::InputByNumbers:
    case MenuCommand::InputByDrawing:
    case MenuCommand::QuickButtons:
    case MenuCommand::ResultsInFigures:
        return true;
    default:
        return e.checked;
    }
}

bool isCalculation(const MainMenuEntry &e) {
    return e.command == MenuCommand::Recalculate || e.command == MenuCommand::Refresh;
}

QString objectNameOf(const MainMenuEntry &e) {
    QString name = QString::fromUtf8(e.name);
    if (e.element >= 0)
        name += "_" + QString::number(e.element);
    return name;
}

Language &language() {
    return popt().Language();
}

// The recent-file entries of the File menu, as the settings fill them.
class RecentFilesMenu : public RecentProjectsMenu {
public:
    explicit RecentFilesMenu(Grunden &window) : window_(window) {}
    void showSeparators(bool visible) override {
        for (const char *name : {"LineBeforLast", "LineBeforLastdesc"})
            if (QAction *a = window_.menuAction(name))
                a->setVisible(visible);
    }
    void showItem(int p, bool visible, const std::string &caption) override {
        if (QAction *a = window_.menuAction("MNUFile_last", p)) {
            // A path is shown as it is written: an "&" in it is no accelerator.
            a->setText(toQString(caption).replace("&", "&&"));
            a->setVisible(visible);
        }
    }

private:
    Grunden &window_;
};

} // namespace

MenuBarChanges::MenuBarChanges(QMenuBar *bar) : bar_(bar) {
    if (!bar_->isNativeMenuBar())
        bar_->installEventFilter(this);
}

MenuBarChanges::~MenuBarChanges() {
    bar_->removeEventFilter(this);
    if (changed_ && !bar_->actions().isEmpty()) {
        QActionEvent once(QEvent::ActionChanged, bar_->actions().constFirst());
        QCoreApplication::sendEvent(bar_, &once);
    }
}

bool MenuBarChanges::eventFilter(QObject *watched, QEvent *event) {
    if (watched != bar_ || event->type() != QEvent::ActionChanged)
        return false;
    changed_ = true;
    return true;
}

Grunden::Grunden(QWidget *parent)
    : QMainWindow(parent), ui_(std::make_unique<Ui::Grunden>()), grunTimer_(new QTimer(this)) {
    // The frame, its client area and its menu bar; the menus come from the main menu table.
    ui_->setupUi(this);
    mdiArea_ = ui_->MdiArea;
    grunTimer_->setObjectName("grunTimer");
    grunTimer_->setSingleShot(true);
    grunTimer_->setInterval(100);
    // Its tick closes the start window, 100 ms after the main window was first activated.
    connect(grunTimer_, &QTimer::timeout, this, [] {
        if (hasState())
            if (MainWindowControls *c = mainWindowState().controls.get())
                c->unloadStartWindow();
    });
    startProgram = [](const QString &program) { return QProcess::startDetached(program, {}); };
    openDocument = [](const QUrl &document) { return QDesktopServices::openUrl(document); };
    buildMenus();
    installCommands();
    if (hasState())
        installFileCommandDialogs(this, *mdiArea_);
    // The results window may be made by any command, before or after this window.
    qApp->installEventFilter(this);
    if (hasState()) {
        resultsWindows().resultsWindow().state.optionalHost = [this](ResultsWindow &results) {
            hostResultsWindow(&results);
        };
        if (ResultsWindow *results = resultsWindows().resultsWindow().form())
            hostResultsWindow(results);
    }
}

Grunden::~Grunden() {
    if (hasState())
        resultsWindows().resultsWindow().state.optionalHost = {};
}

void Grunden::buildMenus() {
    const auto table = mainMenuTable();
    actions_.assign(table.size(), nullptr);
    std::vector<QMenu *> menus(table.size(), nullptr);
    for (std::size_t i = 0; i < table.size(); ++i) {
        const MainMenuEntry &e = table[i];
        QAction *a = nullptr;
        if (e.command == MenuCommand::Submenu) {
            menus[i] = new QMenu(this);
            menus[i]->setObjectName(objectNameOf(e));
            a = menus[i]->menuAction();
            // A submenu's key opens it under the menu bar, where the user looks for it.
            if (*e.shortcut) {
                auto *key = new QShortcut(QKeySequence(QString::fromLatin1(e.shortcut)), this);
                key->setObjectName(objectNameOf(e) + "_key");
                QMenu *menu = menus[i];
                connect(key, &QShortcut::activated, this, [this, menu] {
                    if (menu->menuAction()->isEnabled())
                        menu->popup(mapToGlobal(QPoint(0, menuBar()->height())));
                });
            }
        } else {
            a = new QAction(this);
            a->setSeparator(e.isSeparator());
            a->setCheckable(tickable(e));
            a->setChecked(e.checked);
            if (*e.shortcut)
                a->setShortcut(QKeySequence(QString::fromLatin1(e.shortcut)));
        }
        a->setObjectName(objectNameOf(e));
        if (!e.isSeparator())
            a->setText(e.text != 0 ? QString::number(e.text) : QString::fromUtf8(e.caption));
        a->setVisible(e.visible);
        a->setEnabled(e.enabled);
        const int parent = mainMenuParent(i);
        if (parent < 0)
            menuBar()->addAction(a);
        else
            menus[static_cast<std::size_t>(parent)]->addAction(a);
        actions_[i] = a;
        if (e.command != MenuCommand::Submenu && !e.isSeparator())
            connect(a, &QAction::triggered, this, [this, i] { runEntry(i); });
    }
    // Opening the Building menu closes the start window.
    connect(menu("MNUBuilding"), &QMenu::aboutToShow, this, [] {
        if (hasState())
            if (MainWindowControls *c = mainWindowState().controls.get())
                c->unloadStartWindow();
    });
}

void Grunden::installCommands() {
    const auto table = mainMenuTable();
    commands_.assign(table.size(), {});
    const WindowOpeners openers = windowOpeners();
    for (std::size_t i = 0; i < table.size(); ++i) {
        commands_[i] = commandFor(table[i], openers);
        keepUnavailableDisabled(i);
    }
}

void Grunden::keepUnavailableDisabled(std::size_t position) {
    QAction *a = actions_[position];
    // Whatever enables it later (the menu lock, the visibility rules) is undone while it has nothing to run.
    connect(a, &QAction::changed, this, [this, a, position] {
        if (a->isEnabled() && !commandAvailable(position))
            a->setEnabled(false);
    });
    if (!commandAvailable(position))
        a->setEnabled(false);
}

bool Grunden::commandAvailable(std::size_t position) const {
    const MainMenuEntry &e = mainMenuTable()[position];
    switch (e.command) {
    case MenuCommand::Submenu:
    case MenuCommand::Separator:
    case MenuCommand::Nothing:
        return true;
    case MenuCommand::Recalculate:
        return hasState() && static_cast<bool>(mainWindowState().calculation.recalculate);
    case MenuCommand::Refresh:
        return hasState() && static_cast<bool>(mainWindowState().calculation.refresh);
    default:
        return static_cast<bool>(commands_.at(position));
    }
}

QAction *Grunden::menuAction(std::string_view name, int element) const {
    const int i = findMainMenuEntry(name, element);
    return i < 0 ? nullptr : actions_[static_cast<std::size_t>(i)];
}

QAction *Grunden::menuActionNamed(std::string_view objectName) const {
    if (QAction *a = menuAction(objectName))
        return a;
    // An element of a menu array: "name_<element>".
    const std::size_t cut = objectName.rfind('_');
    if (cut == std::string_view::npos || cut + 1 == objectName.size())
        return nullptr;
    int element = 0;
    for (const char c : objectName.substr(cut + 1)) {
        if (c < '0' || c > '9' || element > 9999)
            return nullptr;
        element = element * 10 + (c - '0');
    }
    return menuAction(objectName.substr(0, cut), element);
}

std::shared_ptr<QtMainWindowControls> mainWindowControls(Grunden &window) {
    auto controls = std::make_shared<QtMainWindowControls>(
        &window, [w = &window](std::string_view name) { return w->menuActionNamed(name); });
    // A busy main window locks the results window too; one not made yet has nothing to lock.
    controls->optionalResultsWindowEnabled = [](bool enabled) {
        if (ResultsWindow *results = resultsWindows().resultsWindow().form())
            results->setEnabled(enabled);
    };
    controls->optionalResultsView = runPresentationView;
    return controls;
}

QMenu *Grunden::menu(std::string_view name) const {
    QAction *a = menuAction(name);
    return a ? a->menu() : nullptr;
}

void Grunden::setVisible(std::string_view name, bool visible) {
    if (QAction *a = menuAction(name))
        a->setVisible(visible);
}

void Grunden::setChecked(std::string_view name, bool checked) {
    if (QAction *a = menuAction(name)) {
        a->setCheckable(true);
        a->setChecked(checked);
    }
}

void Grunden::showMessage(const std::string &text) {
    tellUser(text);
}

void Grunden::runEntry(std::size_t position) {
    const MainMenuEntry &e = mainMenuTable()[position];
    QAction *a = actions_[position];
    // A tick follows the command, not the click.
    if (a->isCheckable())
        a->setChecked(!a->isChecked());
    // Only what the user can reach: the entry and every menu above it shown and enabled.
    for (int i = static_cast<int>(position); i >= 0; i = mainMenuParent(static_cast<std::size_t>(i))) {
        const QAction *step = actions_[static_cast<std::size_t>(i)];
        if (!step->isVisible() || !step->isEnabled())
            return;
    }
    if (!commandAvailable(position) || !commands_[position])
        return;
    try {
        commands_[position]();
    } catch (const std::exception &error) {
        showMessage(std::string(e.name) + ": " + error.what());
    }
}

bool Grunden::commandAvailable(std::string_view name) const {
    const int i = findMainMenuEntry(name, -1);
    return i >= 0 && commandAvailable(static_cast<std::size_t>(i)) && commands_[static_cast<std::size_t>(i)];
}

void Grunden::runCommand(std::string_view name) {
    if (!commandAvailable(name))
        return;
    const auto position = static_cast<std::size_t>(findMainMenuEntry(name, -1));
    try {
        commands_[position]();
    } catch (const std::exception &error) {
        showMessage(std::string(name) + ": " + error.what());
    }
}

void Grunden::load() {
    if (!loaded_)
        Form_Load();
}

void Grunden::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    if (!shownOnce_) {
        shownOnce_ = true;
        // From here on the program ends with this window (closeEvent), never with its last window: a
        // co-run's display hides this one, and closing a window opened from it would end the program.
        QGuiApplication::setQuitOnLastWindowClosed(false);
        load();
        Form_Activate();
    }
}

void Grunden::closeEvent(QCloseEvent *event) {
    // Unsaved changes are asked about first; Cancel keeps the program running.
    if (hasState() && !ExitCommand()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
    if (!event->isAccepted())
        return;
    if (hasState()) {
        storePlacement(true);
        popt().SaveIniFile();
    }
    // The program ends with its main window, also while other windows of it are still open.
    QCoreApplication::quit();
}

bool Grunden::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Resize && watched == mdiArea_->viewport())
        fitResultsWindow();
    if (event->type() == QEvent::Show)
        if (auto *results = qobject_cast<ResultsWindow *>(watched); results && results->isWindow()) {
            // Taken in once its show has finished.
            QPointer<ResultsWindow> later(results);
            QTimer::singleShot(0, this, [this, later] {
                if (later && later->isVisible())
                    hostResultsWindow(later);
            });
        }
    return QMainWindow::eventFilter(watched, event);
}

void Grunden::hostResultsWindow(QWidget *results) {
    if (qobject_cast<QMdiSubWindow *>(results->parentWidget()))
        return;
    const bool shown = results->isVisible();
    QMdiSubWindow *child = mdiArea_->addSubWindow(results);
    // A results window made anew (its settings changed) gets a frame of its own; the old frame goes.
    connect(results, &QObject::destroyed, child, [child] { child->deleteLater(); });
    child->move(0, 0);
    fitResultsWindow();
    if (shown)
        child->show();
}

void Grunden::fitResultsWindow() {
    for (QMdiSubWindow *child : mdiArea_->subWindowList())
        if (qobject_cast<ResultsWindow *>(child->widget()) && !child->isMinimized() && !child->isMaximized())
            child->resize(mdiArea_->viewport()->size());
}

void Grunden::resizeEvent(QResizeEvent *event) {
    QMainWindow::resizeEvent(event);
    // During the start the window is still being placed: nothing is stored.
    if (loaded_ && hasState() && popt().NewStart == 0 && !isMinimized())
        storePlacement(true);
}

void Grunden::moveEvent(QMoveEvent *event) {
    QMainWindow::moveEvent(event);
    if (loaded_ && hasState() && popt().NewStart == 0 && !isMinimized())
        storePlacement(false);
}

void Grunden::storePlacement(bool withState) {
    ProgramSettings &s = popt();
    // A maximised window keeps the placement it returns to.
    const QRect normal = isMaximized() ? normalGeometry() : QRect(pos(), size());
    s.Grunden_Left = vb::CLng(plat::pixelsToTwips(normal.x()));
    s.Grunden_Top = vb::CLng(plat::pixelsToTwips(normal.y()));
    s.Grunden_Width = vb::CLng(plat::pixelsToTwips(normal.width()));
    s.Grunden_Height = vb::CLng(plat::pixelsToTwips(normal.height()));
    if (withState)
        s.Grunden_WindowState = isMinimized() ? 1 : isMaximized() ? 2 : 0;
}

void Grunden::changeEvent(QEvent *event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && loaded_)
        Form_Activate();
    // A switch of language: the menus at once, not only at the next activation.
    if (event->type() == QEvent::LanguageChange && loaded_) {
        restoreCaptions();
        applyActivationCaptions();
        fillRecentFiles();
    }
}

// A stored placement from another screen layout, or a designed size larger than this screen, can reach
// beyond the screen: the window is made to fit the screen's free area and placed wholly inside it.
QPoint Grunden::onScreen(QPoint topLeft) const {
    const QScreen *screen = QGuiApplication::screenAt(topLeft);
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return topLeft;
    const QRect avail = screen->availableGeometry();
    const QSize frame = frameGeometry().size().expandedTo(size().grownBy(plat::frameRoom(*this)));
    return {std::clamp(topLeft.x(), avail.left(), std::max(avail.left(), avail.right() + 1 - frame.width())),
            std::clamp(topLeft.y(), avail.top(), std::max(avail.top(), avail.bottom() + 1 - frame.height()))};
}

void Grunden::fitScreen(QPoint topLeft) {
    const QScreen *screen = QGuiApplication::screenAt(topLeft);
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        const QMargins frame = plat::frameRoom(*this);
        resize(size().boundedTo(screen->availableGeometry().size().shrunkBy(frame)));
    }
    // The stored place is the frame's (pos() at exit), and so is the place restored.
    plat::placeFrame(*this, onScreen(topLeft));
}

void Grunden::Form_Load() {
    loaded_ = true;
    const MenuBarChanges changes(menuBar());
    try {
        // The menu procedures of the program reach this window's menus.
        if (!mainWindowState().controls)
            mainWindowState().controls = mainWindowControls(*this);
        setVisible("MNU_STDClimate", true);
        CostTo = 0;
        ProgramSettings &s = popt();
        if (s.Grunden_Width > 0 && s.Grunden_Height > 0) {
            resize(plat::twipsToPixels(s.Grunden_Width), plat::twipsToPixels(s.Grunden_Height));
            fitScreen(QPoint(plat::twipsToPixels(s.Grunden_Left), plat::twipsToPixels(s.Grunden_Top)));
        } else {
            fitScreen(pos());
        }
        if (s.Grunden_WindowState == 2)
            setWindowState(windowState() | Qt::WindowMaximized);
        SetCurrentForm(formGlobals(), this);
        SetMainMenuVisibility();
        fillRecentFiles();
    } catch (const std::exception &error) {
        showMessage(std::string("Error in starting the Ground:Load :") + error.what());
    }
}

void Grunden::Form_Activate() {
    const MenuBarChanges changes(menuBar());
    try {
        applyActivationVisibility();
        if (MainWindowControls *c = mainWindowState().controls.get())
            ShowRestorePos(*c);
        if (languageGlobals().ViewTextCodes == 0)
            for (const auto &[n, text] : kDefaultTexts)
                SetString(n, text);
        const bool advanced = mainModule().AdvanceUser != 0;
        for (const char *name : {"MNUchg", "MNUBatch2", "Mnudetal"})
            setVisible(name, advanced);
        SetCurrentForm(formGlobals(), this);
        restoreCaptions();
        applyActivationCaptions();
        for (const char *name : kShownAtActivation)
            setVisible(name, true);
        // The report generator is offered only while the command window's debug flag is set.
        setVisible("MNUReportGenerator", mainModule().DebugFlag != 0);
        setChecked("MNUDispFast", true);
        fillRecentFiles();
        // The calculation entries follow their hooks, which start-up may install after the window exists.
        const auto table = mainMenuTable();
        for (std::size_t i = 0; i < table.size(); ++i)
            if (isCalculation(table[i]))
                actions_[i]->setEnabled(table[i].enabled && commandAvailable(i));
        startGrunTimer();
        activationError_.clear();
    } catch (const std::exception &error) {
        // Closing the message activates the window again: the same error is told once.
        const std::string message = std::string("Error in starting the Ground:Activate :") + error.what();
        if (message != activationError_) {
            activationError_ = message;
            showMessage(message);
        }
    }
}

void Grunden::startGrunTimer() {
    grunTimer_->start();
}

void Grunden::applyActivationVisibility() {
    const bool after2010 = projectGlobals().ProgramYear > 2010;
    const ClimateGlobals &c = climate();
    const bool statistics = after2010 && c.ClimateFileFlag == 1;
    for (const char *name : {"MNU_IndoorTempAverageShow", "MNUTypeIndata", "MNU_buildingadministation",
                             "MNU_FlowSun", "MNUDiagramtyp_Flow", "MNUEnergyBalance", "Värmebalans"})
        setVisible(name, after2010);
    setVisible("MNUEdit_tabeller", projectGlobals().ProgramYear <= 2012);
    setVisible("MNU_Total", true);
    setVisible("MNU_FlowProfil", true);
    for (const char *name : {"mnuMonthValues", "MNUEnergyBalanceMonth", "MNUMonthLimitLine", "MNUMonthLimit"})
        setVisible(name, statistics);
    setVisible("mnuHumValues", after2010 && c.HumFlag == 1);
    setVisible("MNUEnergyBalanceDay", after2010 && c.ProjectClimate && c.ProjectClimate->DetaljedTemp);
}

void Grunden::restoreCaptions() {
    const Language &lang = language();
    const auto table = mainMenuTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const MainMenuEntry &e = table[i];
        // A separator's "-" only marks it as one; it shows no text.
        if (!e.isSeparator())
            actions_[i]->setText(e.text != 0 ? toQString(lang.Strings(e.text))
                                             : QString::fromUtf8(e.caption));
    }
}

void Grunden::applyActivationCaptions() {
    const Language &lang = language();
    const auto table = mainMenuTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const MainMenuEntry &e = table[i];
        if (!e.hasActivationCaption())
            continue;
        std::string caption = e.activationText != 0 ? lang.Strings(e.activationText) : std::string();
        caption += e.activationCaption;
        actions_[i]->setText(toQString(caption));
    }
}

void Grunden::fillRecentFiles() {
    RecentFilesMenu recent(*this);
    popt().SetIndivid(recent);
}

void Grunden::SetString(int n, const std::string &text) {
    Language &lang = language();
    if (lang.Strings(n) == "<" + std::to_string(n) + ">")
        lang.setStrings(n, text);
}

void Grunden::Menu_SetLanguageTexts_Click() {
    languageGlobals().ViewTextCodes = 0;
    setVisible("Menu_SetLanguageTexts", false);
    std::string file = popt().GetAdress().Language().Filename;
    language().SetLanguage(file);
    restoreCaptions();
    applyActivationCaptions();
    fillRecentFiles();
    // Redrawn only where the results window has put its diagrams.
    if (resultDiagrams().windows)
        DrawResultDiagrams();
}

} // namespace qel
