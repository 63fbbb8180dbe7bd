#include "common/program_state.h"
#include "platform/qt/fonts.h"
#include "platform/qt/qt_message_loop.h"
#include "platform/qt/qt_prompt.h"
#include "ui/forms/grunden.h"

#include <QApplication>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("QEL");
    plat::installFontSubstitutions();

    plat::QtPrompt prompt;
    plat::QtMessageLoop messageLoop;
    qel::ScopedProgramState state;
    state->prompt = &prompt;
    state->messageLoop = &messageLoop;

    qel::Grunden mainWindow;
    mainWindow.show();
    return app.exec();
}
