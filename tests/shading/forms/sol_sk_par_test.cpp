/*
 * Drives a SolSkPar dialog through its Qt controls, found by object name, and checks what reaches
 * the caller's data. The fixture owns the working table, the device types, the same-for-all flag
 * and a stamp counter; context() ties them to a dialog, so a test reads the outcome straight from
 * the fixture. Typing in the factor boxes fills the dialog's buffer, which ok writes to the
 * groups, while a standard device or a cell in the table of facades writes to the working table at
 * once. A scripted prompt gives the user's answers.
 */
#include "shading/forms/sol_sk_par.h"

#include "support/helper_fakes.h"
#include "support/scripted_prompt.h"
#include "support/test_env.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace {

using qel::MsgResult;
using qel::SolSkPar;

// Throws instead of returning null, so a wrong name or widget type ends the test with the name and
// not with a null dereference.
template <class W> W *child(QWidget &w, const QString &name) {
    W *found = w.findChild<W *>(name);
    if (found == nullptr)
        throw std::runtime_error("no control " + name.toStdString());
    return found;
}

// As the user types: the box gets the focus, then the text.
void type(QLineEdit *box, const QString &text) {
    // sendEvent delivers the event at once and needs no shown window, so the dialog can know the
    // active box before setText changes it.
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(box, &in);
    box->setText(text);
}

void leave(QLineEdit *box) {
    // Sent by hand because type() moves no real focus; a dialog that acts when a box is left would
    // otherwise see nothing.
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(box, &out);
}

class ShadingDevices : public ::testing::Test {
protected:
    ShadingDevices() {
        // Group -1 belongs to a construction type, 0 is the roof and 1 to 4 are the facades. Index
        // 0 is the low limit or cold part, 1 the high limit or warm part. The direct warm factor
        // starts at 0, so that a value typed for it stands out.
        for (int g = -1; g <= 4; ++g) {
            working.OnTemp(g, 0) = 10;
            working.OnTemp(g, 1) = 15;
            working.FaktorDir(g, 0) = 1;
            working.FaktorDir(g, 1) = 0;
            working.FaktorDiff(g, 0) = 1;
            working.FaktorDiff(g, 1) = 1;
        }
    }
    SolSkPar::Context context(int group, float climateLow = 8, float climateHigh = 16,
                              qel::LocaleTexts *machine = nullptr) {
        // The program's part for the opener's prompt, as the openers' builders give it.
        qel::LocaleTexts &texts = machine ? *machine : unattended.texts;
        // The climate limits are captured by reference to this function's parameters, so the
        // lambda may be called only until context() returns.
        const auto program = [&](qel::Prompt &asker) {
            return SolSkPar::ProgramContext{.services = qel::Services(texts, unattended.control, asker),
                                            .text = [](int) { return std::string(); },
                                            .climateLow = climateLow,
                                            .climateHigh = climateHigh};
        };
        SolSkPar::Context c = SolSkPar::contextOf(program, prompt, working, types, sameAll, group);
        // The captured fixture has to outlive the dialog, which holds when the dialog is a local
        // of the test body.
        c.optionalStamp = [this] { ++stamps; };
        return c;
    }
    QLineEdit *box(SolSkPar &d, const char *name) { return child<QLineEdit>(d, QString::fromLatin1(name)); }
    void click(SolSkPar &d, const QString &name) { child<QAbstractButton>(d, name)->click(); }

    qel::ShadeDeviceLevel working;
    // Indexed by facade and holding the number of the chosen device: standard(4, 3) followed by ok
    // gives types[4] == 3.
    std::array<float, 6> types{};
    std::int16_t sameAll = 1;
    int stamps = 0;
    qeltest::ScriptedPrompt prompt;
    qel::UnattendedServices unattended; // the texts and number format of a program not started
};

TEST_F(ShadingDevices, OkRoutesTheBufferBySameAndTheFacadeBoxes) {
    const struct {
        const char *name;
        bool clearSame;
        std::vector<int> facades;
        // The groups that must hold 0.3 after OK. With Same set these include the roof and the
        // other facades, although the dialog is opened on group 1.
        std::vector<int> written;
    } cases[] = {
        {"same for all, the roof too", false, {}, {0, 1, 2, 3, 4}},
        {"two facades", true, {2, 4}, {2, 4}},
        {"no facade", true, {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one working table, so the factors stored by the case before are set back
        // first.
        working.FaktorDir(-1, 1) = 0;
        for (int g = 0; g <= 4; ++g)
            working.FaktorDir(g, 1) = 0;
        sameAll = 1;
        stamps = 0;
        SolSkPar d(context(1));
        EXPECT_TRUE(child<QCheckBox>(d, "Same")->isChecked());
        // isHidden reads the control's own hide flag and works in a dialog that is not shown;
        // isVisible would be false here for any control.
        EXPECT_TRUE(child<QCheckBox>(d, "Facade_3")->isHidden());
        if (c.clearSame) {
            click(d, "Same");
            EXPECT_FALSE(child<QCheckBox>(d, "Facade_3")->isHidden());
            for (int f : c.facades)
                click(d, QStringLiteral("Facade_%1").arg(f));
        }
        type(box(d, "Solv_1"), "0.3"); // direct, warm part
        click(d, "ok");
        EXPECT_EQ(d.result(), QDialog::Accepted);
        for (int g = 0; g <= 4; ++g) {
            const bool written = std::find(c.written.begin(), c.written.end(), g) != c.written.end();
            EXPECT_EQ(working.FaktorDir(g, 1), written ? 0.3f : 0.0f) << g;
        }
        // The group of a construction type is outside the facades and must not be reached by "same
        // for all".
        EXPECT_EQ(working.FaktorDir(-1, 1), 0);
        EXPECT_EQ(sameAll, c.clearSame ? 0 : 1);
        // With no facade chosen OK still accepts and clears sameAll, but as no group is written
        // there is no stamp.
        EXPECT_EQ(stamps, c.written.empty() ? 0 : 1);
    }
}

// On a decimal-comma machine the limits and factors are shown with the comma, and an OK with the boxes
// untouched keeps them.
TEST_F(ShadingDevices, TheFiguresAreShownInTheMachinesDecimalSign) {
    qeltest::SettingsOnMachine comma(qel::NumberFormat{",", " "});
    for (int g = -1; g <= 4; ++g) {
        // These figures are exact in binary, so showing and reading them back can be compared with
        // == against the copy taken below.
        working.OnTemp(g, 0) = 10.5f;
        working.OnTemp(g, 1) = 15.5f;
        working.FaktorDir(g, 0) = 0.75f;
        working.FaktorDiff(g, 1) = 0.25f;
    }
    const qel::ShadeDeviceLevel before = working;
    {
        SolSkPar d(context(1, 8, 16, &comma));
        // Solv_0 and Solv_1 are the direct factors for the cold and warm part, Solv_2 and Solv_3
        // the diffuse ones in the same order.
        const struct {
            const char *box, *shown;
        } cases[] = {{"Temp_Low", "10,5"}, {"Temp_High", "15,5"}, {"Solv_0", "0,75"}, {"Solv_3", "0,25"}};
        for (const auto &c : cases)
            EXPECT_EQ(box(d, c.box)->text().toStdString(), c.shown) << c.box;
        click(d, "ok");
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_TRUE(prompt.asked().empty());
        EXPECT_EQ(working, before);
    }
    SolSkPar d(context(1, 8, 16, &comma));
    d.standard(1, 2)->click(); // fixed dense, south
    EXPECT_EQ(box(d, "TA_4")->text().toStdString(), "0,61");
    EXPECT_EQ(box(d, "Solv_1")->text().toStdString(), "0,61");
}

TEST_F(ShadingDevices, AConstructionTypeHasItsOwnGroupAndKeepsItsLimits) {
    SolSkPar d(context(-1));
    EXPECT_TRUE(child<QWidget>(d, "LimitRow")->isHidden());
    click(d, "ok"); // nothing changed: no stamp
    EXPECT_EQ(stamps, 0);

    SolSkPar again(context(-1));
    type(box(again, "Solv_0"), "0.4");
    click(again, "ok");
    EXPECT_EQ(working.FaktorDir(-1, 0), 0.4f);
    EXPECT_EQ(working.OnTemp(-1, 0), 10);
    // sameAll is 1 here as well, yet the typed 0.4 must stay in group -1 and leave the facades at
    // 1.
    for (int g = 0; g <= 4; ++g)
        EXPECT_EQ(working.FaktorDir(g, 0), 1) << g;
    EXPECT_EQ(stamps, 1);
}

TEST_F(ShadingDevices, OkRefusesReversedLimitsAndAsksAboutOddFactors) {
    // The message about the limits gets no scripted answer; the Yes/No question further down needs
    // prompt.answer before the click that raises it.
    prompt.okBoxesAnswerThemselves();
    SolSkPar d(context(2));
    // Shown so that isVisible can tell whether ok closed the window.
    d.show();
    // 20 lies above the high limit of 15, which is marked while typing, before any OK.
    type(box(d, "Temp_Low"), "20");
    EXPECT_EQ(box(d, "Temp_Low")->palette().color(QPalette::Base), QColor(255, 0, 0));
    type(box(d, "Solv_2"), "1.5"); // diffuse, cold part: taken while reasonable values are not asked for
    click(d, "ok");
    EXPECT_TRUE(d.isVisible()); // only the limits are told
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(working.OnTemp(2, 0), 10);

    // 12 is below 15, so the limits pass and OK gets as far as the question about the factor 1.5.
    type(box(d, "Temp_Low"), "12");
    prompt.answer(MsgResult::Yes); // yes, change the values
    click(d, "ok");
    ASSERT_EQ(prompt.asked().size(), 2u);
    EXPECT_NE(prompt.asked().back().text.find("P2=1.5"), std::string::npos);
    EXPECT_TRUE(d.isVisible());
    // No keeps the odd factor: this time the dialog closes and the buffer is stored.
    prompt.answer(MsgResult::No);
    click(d, "ok");
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(working.FaktorDiff(2, 0), 1.5f);
    EXPECT_EQ(working.OnTemp(2, 0), 12);

    // Reasonable values only: an odd factor turns its box red and is not taken.
    SolSkPar strict(context(2));
    click(strict, "Rim");
    // Just over 1 is already refused, and the edit buffer keeps the 1 that the fixture set for the
    // diffuse warm part.
    type(box(strict, "Solv_3"), "1.01");
    EXPECT_EQ(box(strict, "Solv_3")->palette().color(QPalette::Base), QColor(255, 0, 0));
    EXPECT_EQ(strict.editor().EditFactor[3], 1);
}

TEST_F(ShadingDevices, StandardDevicesAndCancel) {
    {
        SolSkPar d(context(1, -999, -999)); // before the first calculation
        EXPECT_TRUE(child<QWidget>(d, "ValueTable")->isHidden());
        // The choice is stored without OK, and the limits of this device are the climate limits
        // given to the dialog, here -999.
        d.standard(1, 2)->click(); // fixed dense, south
        EXPECT_FALSE(child<QWidget>(d, "ValueTable")->isHidden());
        EXPECT_EQ(working.OnTemp(1, 0), -999);
        EXPECT_EQ(working.OnTemp(1, 1), -999);
        EXPECT_EQ(working.FaktorDir(1, 1), 0.61f);
        EXPECT_EQ(box(d, "TA_4")->text().toStdString(), "0.61");
        EXPECT_EQ(box(d, "Solv_1")->text().toStdString(), "0.61");
        EXPECT_EQ(box(d, "Temp_Low")->text().toStdString(), "-999");
        EXPECT_EQ(child<QLabel>(d, "Direction")->text().toStdString(), "Söder");
        // A typed value is the facade's own.
        type(box(d, "TA_1"), "0.5");
        // The typed factor is stored, and choice 5, the facade's own values, takes over from the
        // device clicked before.
        leave(box(d, "TA_1"));
        EXPECT_TRUE(d.standard(1, 5)->isChecked());
        EXPECT_EQ(working.FaktorDiff(1, 0), 0.5f);
        d.standard(3, 4)->click(); // awning, west
        // This device brings limits of its own, 15 and 17, and does not take the climate's -999.
        EXPECT_EQ(working.OnTemp(3, 0), 15);
        click(d, "cancel");
    }
    EXPECT_EQ(types, (std::array<float, 6>{})); // the choices go with Cancel
    EXPECT_EQ(working.OnTemp(3, 1), 17);        // what the choices stored stays
    SolSkPar d(context(1));
    d.standard(4, 3)->click();
    click(d, "ok");
    EXPECT_EQ(types[4], 3);
}

TEST_F(ShadingDevices, TheTableOfAllFacades) {
    SolSkPar d(context(1));
    click(d, "Lookatall");
    EXPECT_EQ(child<QStackedWidget>(d, "Panels")->currentWidget()->objectName().toStdString(), "AllData");
    EXPECT_EQ(d.cell(0, 0)->palette().color(QPalette::Base), QColor(255, 255, 192)); // the roof is current
    // Opening the table moves the current group from 1, on which the dialog was opened, to the
    // roof.
    EXPECT_EQ(d.editor().Group(), 0);
    click(d, "OK2"); // nothing edited: back to the tabs
    EXPECT_EQ(d.result(), 0);

    // "Set" before any "Read" empties the row and stores 0.
    click(d, "Lookatall");
    click(d, "SetData_3");
    EXPECT_EQ(d.cell(3, 2)->text().toStdString(), "");
    EXPECT_EQ(working.OnTemp(3, 0), 0);
    EXPECT_EQ(d.editor().Group(), 3);
    // Read fetches a row and Set puts it into another: row 1's low limit 10 replaces the 0 stored
    // in row 3.
    click(d, "ReadData_1");
    click(d, "SetData_3");
    EXPECT_EQ(working.OnTemp(3, 0), 10);
    d.cell(2, 4)->setFocus();
    // insert replaces the selected text and emits textEdited as typing does; without selectAll the
    // figure would be added to the old text.
    d.cell(2, 4)->selectAll();
    d.cell(2, 4)->insert("0.7"); // direct, warm part of the east
    EXPECT_EQ(working.FaktorDir(2, 1), 0.7f);
    // setChecked emits toggled but not clicked. The types are still zeros after OK2.
    d.standard(2, 1)->setChecked(true);
    click(d, "OK2");
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(sameAll, 0);
    EXPECT_EQ(types, (std::array<float, 6>{}));
    EXPECT_EQ(stamps, 0);
}

TEST_F(ShadingDevices, LooksLikeAWorkingWindow) {
    SolSkPar d(context(1));
    click(d, "Same"); // the facade boxes shown
    d.show();
    for (const char *tab : {"tabAdvanced", "tabStandard"}) {
        child<QTabWidget>(d, "SSTab1")->setCurrentWidget(child<QWidget>(d, tab));
        d.standard(2, 3)->click();
        // Lets the pending layout and paint events run, so that the picture and the measured
        // rectangles belong to the tab just chosen.
        QApplication::processEvents();
        const std::filesystem::path png = std::filesystem::path(::testing::TempDir()) /
                                          (std::string("qel_shading_devices_") + tab + ".png");
        ASSERT_TRUE(d.grab().toImage().save(QString::fromStdString(png.string())));
        qeltest::keepFile(png, png.filename().string());
        std::vector<QWidget *> controls;
        for (QWidget *w : d.findChildren<QWidget *>())
            if (w->isVisible() && (qobject_cast<QLineEdit *>(w) || qobject_cast<QAbstractButton *>(w) ||
                                   qobject_cast<QLabel *>(w)))
                controls.push_back(w);
        // Guards the loops below, which would pass without checking anything if few or no controls
        // were found.
        ASSERT_GT(controls.size(), 15u);
        // The controls have different parents, so their rectangles are compared in the dialog's
        // coordinates.
        auto rectOf = [&](QWidget *w) { return QRect(w->mapTo(&d, QPoint(0, 0)), w->size()); };
        for (QWidget *w : controls)
            EXPECT_TRUE(d.rect().contains(rectOf(w))) << w->objectName().toStdString();
        for (size_t i = 0; i < controls.size(); ++i)
            for (size_t j = i + 1; j < controls.size(); ++j)
                EXPECT_FALSE(rectOf(controls[i]).intersects(rectOf(controls[j])))
                    << controls[i]->objectName().toStdString() << " and "
                    << controls[j]->objectName().toStdString();
        for (QPushButton *b : d.findChildren<QPushButton *>())
            if (b->isVisible()) {
                // A button narrower than its size hint would cut its caption.
                EXPECT_GE(b->width(), b->sizeHint().width()) << b->objectName().toStdString();
            }
    }
}

} // namespace
