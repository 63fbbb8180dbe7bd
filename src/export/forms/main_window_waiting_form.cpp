/*
 * Hands the given callback false on construction and true on an accepted close.
 */
#include "export/forms/main_window_waiting_form.h"

#include <QCloseEvent>

namespace qel {

MainWindowWaitingForm::MainWindowWaitingForm(const QString &tag,
                                             RequiredFunction<void(bool)> setMainWindowEnabled,
                                             QWidget *parent)
    : plat::Form(tag, parent), setMainWindowEnabled_(std::move(setMainWindowEnabled)) {
    setMainWindowEnabled_(false);
}

// The base handler runs first because it may refuse the close, and then the main window must stay
// disabled.
void MainWindowWaitingForm::closeEvent(QCloseEvent *event) {
    plat::Form::closeEvent(event);
    if (event->isAccepted())
        setMainWindowEnabled_(true);
}

} // namespace qel
