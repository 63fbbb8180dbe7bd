#include "ui/forms/start_sequence_windows_qt.h"
#include "ui/forms/program_desktop.h"

#include "common/forms/form_translation.h"
#include "common/forms/main_window_controls.h"
#include "common/program_services.h"
#include "platform/qt/qt_convert.h"
#include "results/forms/results_window.h"
#include "settings/settings_globals.h"
#include "startup/main_module_globals.h"
#include "startup/main_window_state.h"
#include "startup/welcome_choice.h"
#include "ui/forms/file_commands.h"
#include "ui/forms/grunden.h"
#include "ui/forms/program_results.h"
#include "ui/forms/program_windows.h"
#include "ui/forms/welcome_panel.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

namespace qel {

using plat::toQString;

namespace {

void yieldOnce() {
    if (MessageLoop *loop = currentMessageLoop())
        loop->yieldOnce();
}

void waitUntil(const std::function<bool()> &done) {
    if (MessageLoop *loop = currentMessageLoop())
        loop->waitUntil(done);
}

// Each show passes the whole view; only what differs from what the window shows is set, so that a new
// progress text repaints its label alone.
void setCaption(plat::Label &label, const std::string &text) {
    const QString caption = toQString(text);
    if (label.Caption() != caption)
        label.setCaption(caption);
}

void setText(QLineEdit &box, const QString &text) {
    if (box.text() != text)
        box.setText(text);
}

} // namespace

QtStartSequenceWindows::QtStartSequenceWindows(std::function<Grunden &()> mainWindow)
    : mainWindow_(std::move(mainWindow)) {}

QtStartSequenceWindows::~QtStartSequenceWindows() = default;

Present *QtStartSequenceWindows::startWindow() const {
    return present_.form();
}

Present::State &QtStartSequenceWindows::startWindowState() {
    return present_.state;
}

Present &QtStartSequenceWindows::loadStartWindow() {
    const bool wasLoaded = present_.isLoaded();
    if (!wasLoaded) {
        // A new start window: the start runs again.
        present_.state.startupRunning = true;
        present_.state.ended = false;
    }
    Present &w = present_.load();
    if (!wasLoaded) {
        w.translate();
        hookStartWindowUnload();
    }
    return w;
}

void QtStartSequenceWindows::hookStartWindowUnload() {
    // The main window's recent-project command unloads the start window through its controls.
    if (auto *controls = dynamic_cast<QtMainWindowControls *>(mainWindowState().controls.get()))
        controls->optionalStartWindowUnload = [this] { closeStartWindow(); };
}

void QtStartSequenceWindows::showStartWindow(const StartWindowView &view) {
    Present &w = loadStartWindow();
    if (!view.progressText.empty())
        setCaption(*w.label("VadSker"), view.progressText);
    const QString green = QStringLiteral("background-color: #00FF00");
    if (plat::PictureBox &pip = *w.pic("pip", 1); view.progressMarked && pip.styleSheet() != green)
        pip.setStyleSheet(green);
    for (int i : {0, 1})
        setCaption(*w.label("NewVersionX", i), view.versionCaption);
    plat::Label &released = *w.label("Released");
    setCaption(released, view.releasedCaption);
    const double vramInner = plat::pixelsToTwips(w.pic("Vram")->contentsRect().width());
    released.Move(view.releasedLeftTwips, released.Top(), std::max(0.0, vramInner - view.releasedLeftTwips));
    for (int i = 0; i < 3; ++i)
        setText(*w.TextIn(i), toQString(view.templateNames[static_cast<std::size_t>(i)]));
    if (w.ImaBackg(0)->text() != w.TextIn(0)->text())
        w.ImaBackg(0)->setText(w.TextIn(0)->text());
    w.TextIn(kRestoreLatestChoice)->setVisible(view.restoreLatestVisible);
    w.pic("SekvesHide")->setVisible(view.menuBackgroundVisible);
    w.pic("Panel3D1")->setVisible(view.infoPanelVisible);
    w.label("DERST", 0)->setVisible(view.instructionsVisible);
    w.DERSTCheck()->setVisible(view.instructionsVisible);
    w.DERSTCheck()->setValue(view.skipMenuTicked ? 1 : 0);
    plat::Label &step = *w.label("Label2Programstart_step_2");
    step.setVisible(view.stepLabelVisible);
    setCaption(step, view.stepLabelText);
    if (view.visible && !startWindowShown_) {
        startWindowShown_ = true;
        CenterForm(formGlobals(), 0, w, [] { yieldOnce(); });
        w.show();
    }
    yieldOnce();
}

StartSequenceWindows::ScreenTwips QtStartSequenceWindows::screenSizeTwips() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QSize size = screen->size();
    const double dpiX = screen->logicalDotsPerInchX() > 0 ? screen->logicalDotsPerInchX() : 96;
    const double dpiY = screen->logicalDotsPerInchY() > 0 ? screen->logicalDotsPerInchY() : 96;
    return {static_cast<float>(1440.0 * size.width() / dpiX),
            static_cast<float>(1440.0 * size.height() / dpiY)};
}

void QtStartSequenceWindows::shrinkOpeningPicture() {
    Present *w = present_.form();
    if (!w)
        return;
    const double inner = plat::pixelsToTwips(w->height());
    w->coverWhileShrinking(true);
    for (double h = inner; h >= 1; h -= 100) {
        if (!present_.isLoaded())
            return;
        w->sizeFront(h);
        yieldOnce();
    }
    if (present_.isLoaded()) {
        w->pic("MyFront")->setVisible(false);
        w->coverWhileShrinking(false);
    }
}

StartChoice QtStartSequenceWindows::waitForStartChoice(const StartMenuWait &wait) {
    Present::State &s = present_.state;
    Present *w = &loadStartWindow();
    auto label = [&](const std::string &text) {
        if (Present *open = present_.form())
            open->label("Label2Programstart_step_2")->setCaption(toQString(text));
    };
    label(wait.timerText);
    if (Present *open = present_.form())
        open->label("Label2Programstart_step_2")->setVisible(true);
    // The one-second timer: the choices are not offered before it has fired.
    const auto due = wait.timerStarted + std::chrono::seconds(1);
    waitUntil([&] { return s.ended || !present_.isLoaded() || currentClock().now() >= due; });
    if (s.ended || !present_.isLoaded())
        return {};
    s.v.TimerBaseV = 1;
    w->pic("Panel3D1")->setVisible(false);
    w->label("DERST", 0)->setVisible(true);
    w->DERSTCheck()->setVisible(true);
    label(wait.menuText);
    yieldOnce();
    label(wait.choiceText);
    waitUntil([&] { return s.ended || !present_.isLoaded() || s.v.SelType != 0; });
    if (s.ended || !present_.isLoaded())
        return {};
    StartChoice choice;
    choice.SelType = s.v.SelType;
    choice.SetMode = s.v.SetMode;
    choice.skipMenuTicked = w->DERSTCheck()->Value() == 1;
    return choice;
}

void QtStartSequenceWindows::closeStartWindow() {
    present_.state.startupRunning = false;
    if (Present *w = present_.form())
        w->closeByProgram();
}

void QtStartSequenceWindows::showFileInformation(const std::string &text) {
    present_.state.v.Go = 0;
    Present *w = present_.form();
    if (!w)
        return;
    w->label("MessageText")->setCaption(toQString(text));
    plat::PictureBox &panel = *w->pic("Message");
    panel.raise();
    panel.setVisible(true);
}

bool QtStartSequenceWindows::fileInformationReleased() {
    return present_.state.v.Go == 1 || !present_.isLoaded();
}

void QtStartSequenceWindows::hideFileInformation() {
    if (Present *w = present_.form())
        w->pic("Message")->setVisible(false);
}

void QtStartSequenceWindows::reopenRecentProject(std::int16_t index) {
    closeStartWindow();
    ReopenCommand(index);
}

void QtStartSequenceWindows::showMainWindow() {
    Grunden &main = mainWindow_();
    installProgramWindows(&main);
    hookStartWindowUnload();
    {
        // The window's load, its first activation and the panel's menu lock each change many entries:
        // the menu bar is laid out once for all of them, before the first paint.
        const MenuBarChanges changes(main.menuBar());
        main.load();
        main.show();
        // The main window loads the welcome panel as it loads itself: at start the panel waits for a choice.
        if (mainModule().WelcomeState != kWelcomeFromMenu)
            mainModule().WelcomeState = kWelcomeStarting;
        showWelcome(main, {popt(), mainModule().WelcomeState});
    }
    yieldOnce();
}

void QtStartSequenceWindows::startGrunTimer() {
    mainWindow_().startGrunTimer();
}

void QtStartSequenceWindows::showProjectTitle(const std::string &ProjectTitle) {
    setResultsCaption(toQString(ProjectTitle));
    if (auto *controls = mainWindowState().controls.get())
        controls->setMousePointer(0);
}

} // namespace qel
