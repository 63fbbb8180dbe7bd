// Relocor: moves or copies one file into a chosen folder.
#include "platform/qt/fonts.h"
#include "relocor_window.h"

#include <QApplication>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    plat::useProgramFont();
    relocor::RelocorWindow window;
    window.show();
    return app.exec();
}
