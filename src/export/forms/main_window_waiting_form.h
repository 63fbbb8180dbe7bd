#pragma once
// An export window the main window waits for: the main window is disabled as it opens and enabled again once
// it closes.
#include "common/required_function.h"
#include "platform/qt/form.h"

namespace qel {

class MainWindowWaitingForm : public plat::Form {
    Q_OBJECT
public:
    MainWindowWaitingForm(const QString &tag, RequiredFunction<void(bool)> setMainWindowEnabled,
                          QWidget *parent);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    RequiredFunction<void(bool)> setMainWindowEnabled_;
};

} // namespace qel
