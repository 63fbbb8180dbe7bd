#include "common/forms/main_window_controls.h"

#include "common/forms/form_translation.h"

#include <QAction>
#include <QMenu>

namespace qel {

QtMainWindowControls::QtMainWindowControls(QMainWindow *mainWindow) : mainWindow_(mainWindow) {}

QAction *QtMainWindowControls::action(const std::string &name) const {
    if (!mainWindow_)
        return nullptr;
    const QString wanted = QString::fromStdString(name);
    if (auto *menu = mainWindow_->findChild<QMenu *>(wanted))
        return menu->menuAction();
    if (auto *a = mainWindow_->findChild<QAction *>(wanted))
        return a;
    // Menu names ignore letter case, as the original's names did.
    for (auto *menu : mainWindow_->findChildren<QMenu *>())
        if (menu->objectName().compare(wanted, Qt::CaseInsensitive) == 0)
            return menu->menuAction();
    for (auto *a : mainWindow_->findChildren<QAction *>())
        if (a->objectName().compare(wanted, Qt::CaseInsensitive) == 0)
            return a;
    return nullptr;
}

void QtMainWindowControls::setResultsWindowEnabled(bool enabled) {
    if (resultsWindowEnabled)
        resultsWindowEnabled(enabled);
}

void QtMainWindowControls::runResultsView(ResultsView view) {
    if (resultsView)
        resultsView(view);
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
    if (startWindowUnload)
        startWindowUnload();
}

void SetCurrentForm(QWidget *form) {
    FormGlobals &g = formGlobals();
    g.PreviousForm = g.CurrentForm;
    g.CurrentForm = form;
}

} // namespace qel
