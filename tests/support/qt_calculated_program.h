#pragma once
// The program as a window test finds it: started on the shipped data in English, its open project
// calculated, messages answered by a script; and what the window tests do with the windows it opens.
#include "platform/qt/form_controls.h"
#include "startup/program_state.h"
#include "support/scripted_message_loop.h"
#include "support/scripted_prompt.h"
#include "support/test_env.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace qeltest {

class CalculatedProgram : public ::testing::Test {
protected:
    // A fixture that adds to these returns at once when HasFatalFailure().
    void SetUp() override;
    // Closes every window left up.
    void TearDown() override;

    // Whole captions and no text shown by its number; then the picture for the closing note.
    static void check(QWidget &w, const std::string &language);

    qeltest::TempDir root;
    qel::ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    qeltest::ScriptedMessageLoop loop;
};

// Whole captions and no text shown by its number, in the language file named.
void expectWholeCaptions(QWidget &w, const std::string &language);

// Keeps a picture of w as <objectName>_<language> (keepPicture).
void saveShot(QWidget &w, const std::string &language);

// Keeps a picture of w as <name> (keepPicture).
void saveShotAs(QWidget &w, const std::string &name);

// Every box is declared, and each is red exactly when its text is no number of its range.
void expectDeclaredAndMarked(plat::Form &w);

// As the keyboard replaces a box's text.
void typeInto(QLineEdit *box, const char *text);

// The visible top-level window of that name, if it is one of W.
template <class W> W *topLevel(const char *name) {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            return dynamic_cast<W *>(w);
    return nullptr;
}

// Runs act on the modal window of that name once the opener shows it, then closes it if act has not (a
// failed assertion returns early).
template <class W> void whenShown(const char *name, std::function<void(W &)> act) {
    QTimer::singleShot(0, [name, act] {
        QPointer<W> w = topLevel<W>(name);
        if (w.isNull()) {
            ADD_FAILURE() << name << " is not shown";
            return;
        }
        act(*w);
        if (!w.isNull() && w->isVisible())
            w->close();
    });
}

} // namespace qeltest
