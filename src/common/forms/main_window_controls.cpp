/*
 * Carries out requests on the main window, its menu actions and the callbacks installed for the
 * results and start windows. Menu calls share one lookup by name, and a request whose target is
 * absent does nothing. SetCurrentForm separately keeps the current and previous window in the
 * shared FormGlobals.
 */
#include "common/forms/main_window_controls.h"

#include "common/forms/form_translation.h"

#include <QAction>

#include <utility>

namespace qel {

QtMainWindowControls::QtMainWindowControls(QMainWindow *mainWindow, MenuLookup menus)
    : mainWindow_(mainWindow), menus_(std::move(menus)) {}

QAction *QtMainWindowControls::action(const std::string &name) const {
    // Calling an empty std::function would throw, and the QPointer turns null once the main window
    // is destroyed.
    if (!mainWindow_ || !menus_)
        return nullptr;
    return menus_(name);
}

void QtMainWindowControls::setResultsWindowEnabled(bool enabled) {
    if (optionalResultsWindowEnabled)
        optionalResultsWindowEnabled(enabled);
}

void QtMainWindowControls::runResultsView(ResultsView view) {
    if (optionalResultsView)
        optionalResultsView(view);
}

void QtMainWindowControls::setMousePointer(int pointer) {
    if (!mainWindow_)
        return;
    if (pointer == 11)
        mainWindow_->setCursor(Qt::WaitCursor);
    else
        mainWindow_->unsetCursor();
}

void QtMainWindowControls::setMainWindowVisible(bool visible) {
    if (mainWindow_)
        mainWindow_->setVisible(visible);
}

void QtMainWindowControls::setMenuEnabled(const std::string &name, bool enabled) {
    if (QAction *a = action(name))
        a->setEnabled(enabled);
}

void QtMainWindowControls::setMenuVisible(const std::string &name, bool visible) {
    if (QAction *a = action(name))
        a->setVisible(visible);
}

bool QtMainWindowControls::menuChecked(const std::string &name) const {
    const QAction *a = action(name);
    return a && a->isChecked();
}

void QtMainWindowControls::unloadStartWindow() {
    if (optionalStartWindowUnload)
        optionalStartWindowUnload();
}

void SetCurrentForm(FormGlobals &forms, QWidget *form) {
    // The old value must be saved first; making the same window current twice leaves both pointers
    // on it.
    forms.PreviousForm = forms.CurrentForm;
    forms.CurrentForm = form;
}

} // namespace qel
