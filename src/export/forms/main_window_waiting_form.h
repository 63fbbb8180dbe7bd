#pragma once
// An export window the main window waits for: the main window is disabled as it opens and enabled again once
// it closes.
#include "platform/qt/form.h"

#include <functional>

namespace qel {

class MainWindowWaitingForm : public plat::Form {
    Q_OBJECT
public:
    MainWindowWaitingForm(const QString &tag, std::function<void(bool)> setMainWindowEnabled,
                          QWidget *parent);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    std::function<void(bool)> setMainWindowEnabled_;
};

} // namespace qel
