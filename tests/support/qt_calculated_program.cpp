/*
 * Brings the program to a calculated project for window tests and holds the checks they share.
 * SetUp stops at the first step that fails, so a calculation is only tried on a program that has
 * started. The checks report through non-fatal expectations, so one failure does not hide the
 * next.
 */
#include "support/qt_calculated_program.h"

#include "engine/run_driver.h"
#include "startup/calculation_run.h"
#include "startup/init_program.h"
#include "support/qt_captions_fit.h"
#include "support/qt_kept_pictures.h"
#include "support/qt_number_boxes.h"
#include "support/shipped_program.h"

#include <QCoreApplication>

namespace qeltest {

void CalculatedProgram::SetUp() {
    state->prompt = &prompt;
    state->messageLoop = &loop;
    prompt.okBoxesAnswerThemselves();
    ASSERT_TRUE(qeltest::useShippedDataInEnglish(root.path()));
    qel::InitProgram();
    ASSERT_TRUE(qel::initProgram().completed);
    ASSERT_NE(qel::CalculateOpenProject({.startedFrom = "test"}).status, qel::RunStatus::Failed);
}

void CalculatedProgram::TearDown() {
    for (QWidget *top : QApplication::topLevelWidgets())
        top->close();
    // Runs the deletions that closing the windows may have posted, before the fixture's members
    // go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void CalculatedProgram::check(QWidget &w, const std::string &language) {
    expectWholeCaptions(w, language);
    saveShot(w, language);
}

void expectWholeCaptions(QWidget &w, const std::string &language) {
    // Comparing with an empty list, not testing empty(), makes a failure print the captions found.
    EXPECT_EQ(qeltest::captionsCut(w), std::vector<std::string>{}) << language;
    EXPECT_EQ(qeltest::textNumbersShown(w), std::vector<std::string>{}) << language;
}

void saveShot(QWidget &w, const std::string &language) {
    // The language file's name is cut at its first dot: "a.b" gives "a", and a name without a dot
    // is kept whole.
    saveShotAs(w, w.objectName().toStdString() + "_" + language.substr(0, language.find('.')));
}

void saveShotAs(QWidget &w, const std::string &name) { keepPicture(w, name); }

void expectDeclaredAndMarked(plat::Form &w) {
    for (const std::string &line : qeltest::undeclaredBoxes(w))
        ADD_FAILURE() << w.objectName().toStdString() << ": " << line;
    for (const std::string &line : qeltest::wrongMarks(w))
        ADD_FAILURE() << w.objectName().toStdString() << ": " << line;
}

void typeInto(QLineEdit *box, const char *text) {
    // With all the text selected, insert replaces it instead of adding to it.
    box->selectAll();
    box->insert(QString::fromUtf8(text));
}

} // namespace qeltest
