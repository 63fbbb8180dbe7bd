#pragma once
// The main window: one multiple-document frame whose client area hosts the other windows, with the whole
// menu tree of the main menu table. It translates the menu captions, shows and hides entries by the
// program's state at each activation, and runs the command of the entry the user chooses. An entry whose
// window or command is not built yet stays disabled.
#include <QMainWindow>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QMdiArea;
class QMenu;
class QMenuBar;
class QTimer;
class QUrl;

namespace Ui {
class Grunden;
}

namespace qel {

struct MainMenuEntry;
class QtMainWindowControls;

// Holds the menu bar's layout while many entries change at once: each changed title lays the whole bar
// out anew, measuring every title again. The bar is laid out once when the changes are done. A native
// menu bar follows every change itself and is left alone.
class MenuBarChanges : public QObject {
public:
    explicit MenuBarChanges(QMenuBar *bar);
    ~MenuBarChanges() override;
    MenuBarChanges(const MenuBarChanges &) = delete;
    MenuBarChanges &operator=(const MenuBarChanges &) = delete;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QMenuBar *bar_;
    bool changed_ = false;
};

class Grunden : public QMainWindow {
    Q_OBJECT
public:
    explicit Grunden(QWidget *parent = nullptr);
    ~Grunden() override;

    QMdiArea *mdiArea() const { return mdiArea_; }

    // The entry at that position of the main menu table: its action (for a submenu, the menu's action).
    QAction *menuAction(std::size_t position) const { return actions_.at(position); }
    // By name (letter case ignored) and element; nullptr when there is none.
    QAction *menuAction(std::string_view name, int element = -1) const;
    QMenu *menu(std::string_view name) const;
    // By the action's object name: the entry's name, with "_<element>" for an element.
    QAction *menuActionNamed(std::string_view objectName) const;
    // Whether choosing the entry runs something today: a command whose window or calculation exists.
    bool commandAvailable(std::size_t position) const;
    // By the entry's name; false for a name the menu does not have.
    bool commandAvailable(std::string_view name) const;
    // Runs the command of the entry of that name as its routine does, whether the menu shows the entry or
    // not: the start panel's tools are entries the menu hides. Nothing while it is not available.
    void runCommand(std::string_view name);

    // Once, before the window is first shown (at the latest as it shows); then at every activation.
    void Form_Load();
    void Form_Activate();
    // Loads the window unless it is loaded: placed and sized before it has a window of its own, it is laid
    // out at its own size once.
    void load();
    // Starts `grunTimer` again: its tick, 100 ms on, unloads the start window.
    void startGrunTimer();
    // Leaves the text-number display mode: the language file is read again and the captions translated.
    void Menu_SetLanguageTexts_Click();
    // Registers a built-in text n for a language file that lacks it ("<n>").
    static void SetString(int n, const std::string &text);

    // Set to 2 by the life-cycle-cost window while it is open; the price command reads it.
    std::int16_t CostTo = 0;
    // Release flag of the project reader's information wait.
    std::int16_t Go = 0;

    // How the calculator program is started and the manual opened; true when it worked. A test replaces
    // them so nothing outside the test starts.
    std::function<bool(const QString &program)> startProgram;
    std::function<bool(const QUrl &document)> openDocument;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildMenus();
    void installCommands();
    // The windows built so far, by the name the menu table gives them.
    using WindowOpeners = std::map<std::string_view, std::function<void()>>;
    WindowOpeners windowOpeners();
    // The command of the entry, or nothing when it is not built yet.
    std::function<void()> commandFor(const MainMenuEntry &entry, const WindowOpeners &openers);
    void runEntry(std::size_t position);
    // Keeps an entry disabled that has nothing to run, whoever enables it.
    void keepUnavailableDisabled(std::size_t position);
    // The designed captions back, translated, then the captions of the current activation.
    void restoreCaptions();
    void applyActivationCaptions();
    void applyActivationVisibility();
    void fillRecentFiles();
    void setVisible(std::string_view name, bool visible);
    void setChecked(std::string_view name, bool checked);
    void showMessage(const std::string &text);
    // The window's placement into the settings, in twips; with its state (0 normal, 1 minimised, 2
    // maximised).
    void storePlacement(bool withState);
    QPoint onScreen(QPoint topLeft) const;
    // The window's size bounded by the free area of the screen at topLeft, and its place inside it.
    void fitScreen(QPoint topLeft);
    // Asks first; Yes clears the detailed horizon to the simple one and calculates again.
    void startCalculator();
    void openManual();
    // A printout's PDF files opened for the user.
    void showPrinted(const QStringList &files);
    // The results window is a child window of the frame, filling its client area while in its normal
    // state; it is taken in wherever it was made.
    void hostResultsWindow(QWidget *results);
    void fitResultsWindow();

    std::unique_ptr<Ui::Grunden> ui_;
    QMdiArea *mdiArea_ = nullptr;
    QTimer *grunTimer_;
    std::vector<QAction *> actions_;
    std::vector<std::function<void()>> commands_;
    bool loaded_ = false;
    bool shownOnce_ = false;
    std::string activationError_; // the error the last activation told, while it lasts
};

// The program's main-window procedures on this window, its menus reached through its menu table.
std::shared_ptr<QtMainWindowControls> mainWindowControls(Grunden &window);

} // namespace qel
