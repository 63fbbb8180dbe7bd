#pragma once
// The main window: one multiple-document frame whose client area hosts the other windows.
#include <QMainWindow>

class QMdiArea;

namespace qel {

class Grunden : public QMainWindow {
    Q_OBJECT
public:
    explicit Grunden(QWidget *parent = nullptr);

    QMdiArea *mdiArea() const { return mdiArea_; }

private:
    QMdiArea *mdiArea_;
};

} // namespace qel
