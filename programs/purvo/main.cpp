// Purvo: removes the settings older installations left in the program's registry store.
#include "platform/qt/fonts.h"
#include "purvo_window.h"

#include <QApplication>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    plat::useProgramFont();
    plat::RegistryStore store(plat::RegistryStore::defaultPath());
    purvo::PurvoWindow window(store);
    window.show();
    return app.exec();
}
