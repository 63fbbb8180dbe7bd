// The yardstick of the start-up time: a bare Qt MDI main window with as many menu entries as the program's
// main window (240), shown and painted once. It says "started 1" and ends at its first paint, as the
// program does with QEL_END_WHEN_STARTED, so the two are timed the same way.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>

#include <cstdio>

namespace {

constexpr int kMenus = 12;
constexpr int kEntriesPerMenu = 20;

class PaintedOnce : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool done_ = false;
};

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Bare MDI window");
    auto *area = new QMdiArea(&window);
    window.setCentralWidget(area);
    for (int m = 1; m <= kMenus; ++m) {
        QMenu *menu = window.menuBar()->addMenu(QString("Menu %1").arg(m));
        for (int e = 1; e <= kEntriesPerMenu; ++e)
            menu->addAction(QString("Entry %1 of menu %2").arg(e).arg(m));
    }
    PaintedOnce painted;
    area->viewport()->installEventFilter(&painted);
    window.resize(800, 600);
    window.show();
    const int status = app.exec();
    std::printf("started 1\n");
    return status;
}
