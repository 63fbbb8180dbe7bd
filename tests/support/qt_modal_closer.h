#pragma once
// The user who cancels every modal window the moment it shows: the window's name is noted and its close
// is queued to its own event loop, so the command that waits on it goes on, whatever the clock says.
#include <QDialog>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <string>
#include <vector>

namespace qeltest {

class ModalCloser : public QObject {
public:
    // While armed, every modal window shown is noted and closed.
    bool armed = true;
    std::vector<std::string> closed;

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (!armed || event->type() != QEvent::Show)
            return false;
        auto *w = qobject_cast<QWidget *>(watched);
        if (!w || !w->isWindow() || !w->isModal())
            return false;
        closed.push_back(w->objectName().toStdString());
        QMetaObject::invokeMethod(
            w,
            [w = QPointer<QWidget>(w)] {
                if (w.isNull() || !w->isVisible())
                    return;
                if (auto *dialog = qobject_cast<QDialog *>(w.data()))
                    dialog->reject();
                else
                    w->close();
            },
            Qt::QueuedConnection);
        return false;
    }
};

} // namespace qeltest
