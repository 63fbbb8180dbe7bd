#include "ui/forms/grunden.h"

#include <QMdiArea>

namespace qel {

Grunden::Grunden(QWidget *parent) : QMainWindow(parent), mdiArea_(new QMdiArea(this)) {
    setObjectName("Grunden");
    mdiArea_->setObjectName("MdiArea");
    setCentralWidget(mdiArea_);
    resize(1024, 720);
}

} // namespace qel
