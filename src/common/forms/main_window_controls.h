#pragma once
// The main-window procedures on Qt: menus are the main window's actions, found through the lookup the main
// window gives (its menu table); the results window and the start window are reached through the
// functions their windows install.
#include "common/main_window_interface.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <string_view>

namespace qel {

struct FormGlobals;

class QtMainWindowControls : public MainWindowControls {
public:
    // The action of a menu or menu item of that name (letter case ignored), nullptr for none.
    using MenuLookup = std::function<QAction *(std::string_view name)>;

    // Without a lookup the window has no menus to reach.
    explicit QtMainWindowControls(QMainWindow *mainWindow, MenuLookup menus = {});

    // The program installs the results window's (mainWindowControls) and the start window its unload once
    // it exists; without them (a main window alone) there is nothing to enable, show or unload.
    std::function<void(bool)> optionalResultsWindowEnabled;
    std::function<void(ResultsView)> optionalResultsView;
    std::function<void()> optionalStartWindowUnload;

    void setResultsWindowEnabled(bool enabled) override;
    void runResultsView(ResultsView view) override;
    void setMousePointer(int pointer) override;
    void setMainWindowVisible(bool visible) override;
    void setMenuEnabled(const std::string &name, bool enabled) override;
    void setMenuVisible(const std::string &name, bool visible) override;
    bool menuChecked(const std::string &name) const override;
    void unloadStartWindow() override;

private:
    // The action of a menu or menu item of that name; nullptr when the window has none.
    QAction *action(const std::string &name) const;

    QPointer<QMainWindow> mainWindow_;
    MenuLookup menus_;
};

// Makes the window current; the one before becomes PreviousForm.
void SetCurrentForm(FormGlobals &forms, QWidget *form);

} // namespace qel
