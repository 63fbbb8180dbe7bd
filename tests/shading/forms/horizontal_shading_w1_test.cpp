/*
 * Drives the simple horizon dialog through its named child widgets and checks the shading data,
 * labels, layout and printed PDF that result. The fixture holds the horizon being edited and a
 * context whose callbacks count acceptances and turn any question or message into a test failure.
 * A test adjusts that context first and then constructs the dialog on it, since number format,
 * print output and language have to be in place by then. The printing tests read the PDF back, one
 * as words with positions and one as rendered pixels.
 */
#include "shading/forms/horizontal_shading_w1.h"

#include "settings/settings_globals.h"
#include "shading/sun_path_module.h"
#include "startup/program_state.h"
#include "support/pdf_words.h"
#include "support/scripted_prompt.h"
#include "support/shipped_program.h"
#include "support/test_env.h"
#include "support/told_where.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/program_page_frame.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

using qel::HorizontalShadingW1;
using qel::ShadingFactor;

class SimpleHorizon : public ::testing::Test {
protected:
    // Runs after the member initializers below, so the context already exists when its latitude is
    // set. GoogleTest builds a new fixture for each test, so a test may change target or context
    // without affecting the next one.
    SimpleHorizon() {
        target.Reset();
        context.latitude = 59;
    }
    // The search covers nested children too. A missing or wrongly typed control throws, which
    // GoogleTest reports as a failure of that test, so callers can use the result without a null
    // check.
    template <class W> W *child(QWidget &w, const char *name) {
        W *found = w.findChild<W *>(QString::fromLatin1(name));
        if (found == nullptr)
            throw std::runtime_error(std::string("no control ") + name);
        return found;
    }
    // Replaces the content the way an edit does: insert deletes the selection and validates the
    // result, which setText does not do. Without selectAll the new digits would be added to the
    // text already in the box.
    void type(QLineEdit *box, const QString &text) {
        box->setFocus();
        box->selectAll();
        box->insert(text);
    }

    // Member order matters from here on. Members are constructed top to bottom, so the program
    // state exists before the context initializer calls programDesktop and popt, and dir exists
    // before noModule takes its path. Destruction runs in reverse.
    qel::ScopedProgramState program; // the printout's settings and page frame
    qeltest::TempDir dir;
    qel::SunPathModule noModule{dir.path() / "none"};
    ShadingFactor target;
    qel::UnattendedServices unattended;
    // Nothing here asks or tells: a message would be a fault.
    qel::HorizontalShading::Context context{
        .services = unattended.services,
        .module = [this]() -> qel::SunPathModule & { return noModule; },
        .accepted = [this] { ++accepted; },
        .ask =
            [](const QString &question) {
                ADD_FAILURE() << question.toStdString();
                return QMessageBox::Cancel;
            },
        .tell = [](const QString &message) { ADD_FAILURE() << message.toStdString(); },
        .text = [](int) { return std::string(); },
        .desktop = qel::programDesktop(),
        .settings = qel::popt(),
        .frameInputs = [] { return qel::programPageFrameInputs(1); }};
    // Declared after the context whose callback increments it. That works because the lambda
    // captures this and touches the counter when called, not when created.
    int accepted = 0;
};

TEST_F(SimpleHorizon, TheAngleHelp) {
    const struct {
        const char *sign;
        const char *distance;
        const char *texts[3];
    } cases[] = {
        {".", "40", {"Vinkel är 26.6 grader", "Vinkel är 0.0 grader", "Vinkel är 45.0 grader"}},
        {".", "0", {"Vinkel är 90.0 grader", "Vinkel är 90.0 grader", "Vinkel är 90.0 grader"}},
        // A decimal-comma machine.
        {",", "40", {"Vinkel är 26,6 grader", "Vinkel är 0,0 grader", "Vinkel är 45,0 grader"}},
    };
    for (const auto &c : cases) {
        // A copy, so the number format of one case does not carry over to the next. It is declared
        // before the dialog and therefore outlives it.
        qel::HorizontalShading::Context onMachine = context;
        onMachine.numbers = qel::NumberFormat{c.sign, " "};
        HorizontalShadingW1 d(target, onMachine);
        child<QLineEdit>(d, "Distance")->setText(c.distance);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(child<QLabel>(d, ("AngleText" + std::to_string(i)).c_str())->text().toStdString(),
                      c.texts[i])
                << c.sign << " " << c.distance << " " << i;
    }
}

TEST_F(SimpleHorizon, OkCalculatesTheTypedAngleAndCancelKeepsTheHorizon) {
    const ShadingFactor before = target;
    {
        HorizontalShadingW1 d(target, context);
        type(child<QLineEdit>(d, "Hights"), "15");
        // Typing alone must update the working horizon, before any button is pressed.
        EXPECT_EQ(d.working().Part[0].TopAngleLow, 15);
        EXPECT_EQ(d.working().EditData, 1);
        child<QPushButton>(d, "Cancel")->click();
    }
    EXPECT_TRUE(target == before);

    HorizontalShadingW1 d(target, context);
    type(child<QLineEdit>(d, "Hights"), "15");
    child<QPushButton>(d, "ok")->click();
    // The count runs over both dialogs, so 1 also proves that Cancel did not call accepted.
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(target.Part[0].TopAngleHigh, 15);
    EXPECT_EQ(target.Actual, 1);
    EXPECT_LT(target.ShadingFactors(1, 1, 2), 1); // the low winter sun is shaded
    // A second dialog on the same target must show the stored angle, which checks the way back
    // from data to text box.
    HorizontalShadingW1 again(target, context);
    EXPECT_EQ(child<QLineEdit>(again, "Hights")->text(), "15");
}

TEST_F(SimpleHorizon, LooksLikeAWorkingWindow) {
    HorizontalShadingW1 d(target, context);
    // Until the window is shown, isVisible is false for its children and the loop below would
    // collect nothing.
    d.show();
    child<QPushButton>(d, "Command1")->click();
    QApplication::processEvents();
    std::vector<QWidget *> controls;
    // Containers are left out because they naturally overlap the controls inside them.
    for (QWidget *w : d.findChildren<QWidget *>())
        if (w->isVisible() &&
            (qobject_cast<QLineEdit *>(w) || qobject_cast<QPushButton *>(w) || qobject_cast<QLabel *>(w)))
            controls.push_back(w);
    // Controls may have different parents, so positions are mapped to dialog coordinates before
    // they are compared.
    auto rectOf = [&](QWidget *w) { return QRect(w->mapTo(&d, QPoint(0, 0)), w->size()); };
    for (size_t i = 0; i < controls.size(); ++i) {
        EXPECT_TRUE(d.rect().contains(rectOf(controls[i]))) << controls[i]->objectName().toStdString();
        for (size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(rectOf(controls[i]).intersects(rectOf(controls[j])))
                << controls[i]->objectName().toStdString() << " and "
                << controls[j]->objectName().toStdString();
    }
}

TEST_F(SimpleHorizon, PrintsInTheProgramsPageFrameUnderItsNameNamedInTheSessionsLanguage) {
    // The detailed editor's page: the frame's title box (5.5 to 11 cm across, its upper line above 0.6
    // cm) holds the horizon's name, the foot "sida 1 (1)"; an English session names the file in English.
    ASSERT_TRUE(qeltest::useShippedLanguage("English.cod"));
    qeltest::ScriptedPrompt told;
    // PrintIt reports where the file went through this prompt, not through the context's tell,
    // which would fail the test.
    told.okBoxesAnswerThemselves();
    context.print = plat::PrintOutput(dir.path().string(), told);
    HorizontalShadingW1 d(target, context);
    child<QPushButton>(d, "PrintIt")->click();
    const std::filesystem::path pdf = dir / "qel-horizon.pdf";
    ASSERT_TRUE(qeltest::toldWhere(told, pdf.string()));
    const qeltest::PdfReadBack back = qeltest::readPdf(pdf);
    ASSERT_TRUE(back.opened);
    EXPECT_EQ(back.pages, 1);
    const qeltest::PdfWord *title = back.find("byggnad");
    ASSERT_NE(title, nullptr);
    EXPECT_GT(title->left, 5.5);
    EXPECT_LT(title->right, 11);
    EXPECT_LT(title->bottom, 0.7);
    const qeltest::PrintedPageNumber n = qeltest::printedPageNumber(back, 1, "-");
    EXPECT_EQ(n.foot, 1);
    EXPECT_EQ(n.footTotal, 1);
}

TEST_F(SimpleHorizon, ThePrintedSunCurveDiagramShowsTheOpenSkyAboveTheTypedAngleAndTheHorizonBelowIt) {
    // The diagram lies at (1.6, 15) cm, 17.5 x 7.5 cm, in the coordinates (-190, 110)-(190, -10): azimuth
    // across, elevation up. The open sky is white, the horizon all round black up to the typed 15 degrees.
    const auto x = [](double azimuth) { return 1.6 + (azimuth + 190) / 380 * 17.5; };
    // Page y grows downwards while elevation grows upwards. The typed 15 degrees lies at 15 + 95 /
    // 120 * 7.5 = 20.94 cm, the sky sample from 25 to 18 degrees at 20.31 to 20.75 cm, and the
    // horizon sample from 12 to 3 degrees at 21.13 to 21.69 cm.
    const auto y = [](double elevation) { return 15 + (110 - elevation) / 120 * 7.5; };
    // Between the north and east axes, clear of the sun paths and the ticks; a few degrees off the
    // band's edge.
    const double west = x(-150), east = x(-110);
    ShadingFactor fresh; // a new project's horizon, never calculated
    const struct {
        const char *horizon;
        ShadingFactor *start;
    } horizons[] = {{"a new project's", &fresh}, {"a reset", &target}};
    const struct {
        const char *language;
        const char *file;
    } languages[] = {{"English.cod", "qel-horizon.pdf"}, {"Svenska.cod", "qel-horisont.pdf"}};
    for (const auto &h : horizons)
        for (const auto &l : languages) {
            SCOPED_TRACE(std::string(h.horizon) + " horizon, " + l.language);
            ASSERT_TRUE(qeltest::useShippedLanguage(l.language));
            qeltest::ScriptedPrompt told;
            told.okBoxesAnswerThemselves();
            context.print = plat::PrintOutput(dir.path().string(), told);
            HorizontalShadingW1 d(*h.start, context);
            type(child<QLineEdit>(d, "Hights"), "15");
            // Printed without pressing ok, so the diagram has to come from the angle as typed, not
            // from an accepted horizon.
            child<QPushButton>(d, "PrintIt")->click();
            const std::filesystem::path pdf = dir / l.file;
            ASSERT_TRUE(qeltest::toldWhere(told, pdf.string()));
            const qeltest::PdfPageImage page = qeltest::renderPdfPage(pdf, 1, 150);
            ASSERT_GT(page.width, 0);
            // The darkest pixel must still be light, so one stray line in the area fails the
            // check. The horizon check below is the reverse: its lightest pixel must still be
            // dark.
            EXPECT_GT(page.darkest(west, y(80), east, y(30)), 200) << "the sky high up";
            EXPECT_GT(page.darkest(west, y(25), east, y(18)), 200) << "the sky just above the angle";
            EXPECT_LT(page.lightest(west, y(12), east, y(3)), 60) << "the horizon below the angle";
            qeltest::keepFile(pdf, std::string("simple_horizon_") + l.language + ".pdf");
            // Both horizons print to the same file name in a given language. Removing the file
            // keeps the second round from passing on the PDF of the first.
            std::filesystem::remove(pdf);
        }
}

} // namespace
