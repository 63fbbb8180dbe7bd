#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QMainWindow frame;
    frame.setObjectName("QELMain");
    frame.setCentralWidget(new QMdiArea(&frame));
    frame.resize(1024, 720);
    frame.show();
    return app.exec();
}
