/*
 * Drives the horizon editor HorizontalShading through its own boxes, buttons and lists and reads
 * back its working copy, the target horizon and what it asked or told. The fixture's Context
 * supplies the outside services, such as answers, messages, texts, desktop and print output, and
 * tests change it before they build the dialog that uses it. Edits gather in working(); the target
 * takes them over on an accepted Ok, and is emptied when the detailed horizon is given up for the
 * simple one. The print tests write real PDF files and read the words back with their places in
 * centimetres.
 */
#include "platform/qt/print_output.h"
#include "shading/forms/horizontal_shading.h"

#include "common/forms/file_dialog.h"
#include "platform/qt/form_controls.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "shading/horizon_editor_help.h"
#include "shading/horizon_file.h"
#include "shading/sun_path_module.h"
#include "startup/program_state.h"
#include "support/test_env.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/program_page_frame.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "support/pdf_words.h"
#include "support/shipped_program.h"
#include "support/told_where.h"
#include "support/qt_answering_desktop.h"
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <stdexcept>

namespace {

using qel::HorizontalShading;
using qel::ShadingFactor;

class HorizonEditor : public ::testing::Test {
protected:
    HorizonEditor() {
        target.Reset();
        target.WorkingMode = 5;
        context.latitude = 59;
    }
    // Finds a control by its object name. A missing one is reported with that name and the null
    // pointer is still returned, because ASSERT_NE cannot be used in a function that returns a
    // value.
    template <class W> W *child(QWidget &w, const char *name) {
        W *found = w.findChild<W *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Stays the first member: context below takes popt() while the fixture is being constructed,
    // and that needs a program state.
    qel::ScopedProgramState program; // the printout's settings and page frame
    qeltest::TempDir dir;
    // Points to a folder that does not exist, so the dialog has to work without the sun-path
    // module.
    qel::SunPathModule noModule{dir.path() / "none"};
    ShadingFactor target;
    qel::UnattendedServices unattended;
    // Without a language file: every text empty, so the dialog's own words.
    HorizontalShading::Context contextOn(qel::WindowDesktop &desktop) {
        // The lambdas hold this and look at the members when they are called, so a test can change
        // answer while a dialog is open and the next question gets the new value.
        HorizontalShading::Context c{.services = unattended.services,
                                     .module = [this]() -> qel::SunPathModule & { return noModule; },
                                     .accepted = [this] { ++accepted; },
                                     .ask = [this](const QString &) { return answer; },
                                     .tell = [this](const QString &t) { told.push_back(t.toStdString()); },
                                     .text = [](int) { return std::string(); },
                                     .desktop = desktop,
                                     .settings = qel::popt(),
                                     .frameInputs = [] { return qel::programPageFrameInputs(1); }};
        c.latitude = 59;
        return c;
    }
    // Initialized before accepted, told and answer, which are declared below it. That works
    // because the lambdas only touch those members when the dialog calls them later.
    HorizontalShading::Context context = contextOn(qel::programDesktop());
    int accepted = 0;
    std::vector<std::string> told;
    QMessageBox::StandardButton answer = QMessageBox::Yes;
};

TEST_F(HorizonEditor, AddsAPartCalculatesAndHandsTheHorizonBackOnOk) {
    HorizontalShading d(target, context);
    auto *list = child<QListWidget>(d, "PointList");
    // The one line is part 0, the whole circle from -180 to 180 degrees. NrOfPart() does not count
    // it, so a horizon with an empty part list still shows one line, and the first added part is
    // Part[1].
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text().toStdString(), "Horizont - 0 -180 grader till 180 grader ");
    d.Add();
    child<QLineEdit>(d, "names")->setText("Skog");
    // Boxes 0 and 1 are the start and stop directions in degrees from south, east negative; they
    // reappear in the list line as "-90 grader till 90 grader".
    d.value(0)->setText("-90");
    d.value(1)->setText("90");
    d.value(2)->setText("20");
    d.value(3)->setText("20");
    child<QPushButton>(d, "ok")->click(); // the part edit: added and calculated, the dialog stays
    // Mode 0 means that no part edit is open. The same button has two meanings: in a part edit it
    // finishes the part, and in mode 0 it hands the horizon back and ends the dialog.
    EXPECT_EQ(d.OkMode(), 0);
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(1)->text().toStdString(), "Skog -90 grader till 90 grader ");
    EXPECT_EQ(d.working().Actual, 1);
    // The indexes mean direct sun, south and winter. At latitude 59 the midwinter sun at noon
    // stands about 90 - 59 - 23.4 = 7.6 degrees high, well below the 20 degrees of the new part,
    // so the factor has to fall.
    EXPECT_LT(d.working().ShadingFactors(1, 1, 2), 0.9f); // the winter sun is low in the south
    EXPECT_EQ(target.NrOfPart(), 0);                      // not yet handed back
    EXPECT_EQ(accepted, 0);

    child<QPushButton>(d, "ok")->click();
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(target.NrOfPart(), 1);
    EXPECT_EQ(target.Part[1].Name, "Skog");
    EXPECT_EQ(target.EditData, 1);
    EXPECT_EQ(target.Name, "Horisont för byggnad");
}

TEST_F(HorizonEditor, CancelAndAnUnansweredQuestionKeepTheHorizon) {
    // A full copy, compared after the dialog is gone; the inner block makes sure that its
    // destructor has run by then.
    const ShadingFactor before = target;
    {
        HorizontalShading d(target, context);
        d.Add();
        child<QPushButton>(d, "cancel")->click(); // drops the part edit only
        EXPECT_EQ(d.working().NrOfPart(), 0);
        // Marks the working horizon as not calculated. Ok then asks a question, and Cancel as the
        // answer must neither accept the horizon nor change it.
        d.working().Actual = 0;
        answer = QMessageBox::Cancel;
        child<QPushButton>(d, "ok")->click();
        EXPECT_EQ(accepted, 0);
        // No part edit is open any more, so this second click on the same button leaves the dialog
        // itself.
        child<QPushButton>(d, "cancel")->click();
    }
    EXPECT_TRUE(target == before);
}

TEST_F(HorizonEditor, TypedFactorsAreManualAndDamagedFilesAreRefused) {
    HorizontalShading d(target, context);
    // Rows of factor() are 0 diffuse winter, 1 direct winter, 2 diffuse summer and 3 direct
    // summer; column 1 is south. insert() replaces the selected text like typing over it, and this
    // alone ticks Manual and reaches the working copy.
    d.factor(1, 1)->setFocus();
    d.factor(1, 1)->selectAll();
    d.factor(1, 1)->insert("0.5"); // direct winter, south
    EXPECT_TRUE(child<QCheckBox>(d, "Manual")->isChecked());
    EXPECT_EQ(d.working().ShadingFactors(1, 1, 2), 0.5f);

    ShadingFactor other;
    other.Reset();
    other.Part[0].Name = "Åsen";
    ASSERT_TRUE(qel::WriteHorizonFile(dir / "h.txt", other));
    std::string bytes = plat::readFileBytes(dir / "h.txt");
    // Keeps the first 300 bytes only. The temporary stream is closed at the end of the statement,
    // so the short file is complete on disk before loadFile opens it.
    std::ofstream(dir / "short.txt", std::ios::binary) << bytes.substr(0, 300);
    // A refused file gives one message and leaves the typed factor in place, which is checked
    // before a good file is loaded over it.
    EXPECT_FALSE(d.loadFile(dir / "short.txt"));
    EXPECT_EQ(told.size(), 1u);
    EXPECT_EQ(d.working().ShadingFactors(1, 1, 2), 0.5f); // nothing changed
    ASSERT_TRUE(d.loadFile(dir / "h.txt"));
    EXPECT_EQ(child<QListWidget>(d, "PointList")->item(0)->text().toStdString(),
              "Åsen -180 grader till 180 grader ");
    // Writing and reading once more shows that the Å in the name survives the trip through the
    // file.
    EXPECT_TRUE(d.saveFile(dir / "again.txt"));
    EXPECT_EQ(qel::ReadHorizonFile(dir / "again.txt").Part[0].Name, "Åsen");
}

TEST_F(HorizonEditor, AFileWithValuesThatAreNoNumbersOpensAndNamesThem) {
    HorizontalShading d(target, context);
    ShadingFactor other;
    other.Reset();
    // Unlike a file that is cut short, a file with NaN or infinity in it is opened: such values
    // are replaced and listed in one message.
    other.Part[0].AngleHigh = std::numeric_limits<float>::quiet_NaN();
    other.ShadingFactors(1, 1, 2) = std::numeric_limits<float>::infinity();
    ASSERT_TRUE(qel::WriteHorizonFile(dir / "h.txt", other));
    ASSERT_TRUE(d.loadFile(dir / "h.txt"));
    ASSERT_EQ(told.size(), 1u);
    // The two lines must follow each other directly, the part's value before the factor, so
    // nothing else is named between them.
    EXPECT_NE(told[0].find("\nPart(0).AngleHigh = NaN\nShadingFactors(1, 1, 2) = inf"), std::string::npos)
        << told[0];
    // NaN compares unequal to everything, so equality with 0 also proves that the value was
    // replaced.
    EXPECT_EQ(d.working().Part[0].AngleHigh, 0); // a new horizon's value
    EXPECT_EQ(d.working().ShadingFactors(1, 1, 2), 1);
}

TEST_F(HorizonEditor, AddStartsFromTheLanguageTextsAndKeepsTheLowerBoxes) {
    context.text = [](int n) {
        return n == 7596 ? std::string("New part") : n == 7595 ? "New part no." : "";
    };
    // The target holds one part from the start, so the part begun by Add is number 2 in the label.
    target.AddPart(qel::ShadingFactorData{});
    HorizontalShading d(target, context);
    d.Change(0); // part 0: name and directions are not editable
    EXPECT_FALSE(child<QLineEdit>(d, "names")->isEnabled());
    EXPECT_FALSE(d.value(0)->isEnabled());
    // Ends the edit of part 0. Its name and direction boxes were locked, and Add has to unlock
    // them again, as checked below.
    child<QPushButton>(d, "cancel")->click();
    // Typed outside an edit, to tell the two groups of boxes apart: Add sets boxes 0 to 3 back to
    // 0, so the 7 disappears, but keeps what stands in 4 and 6.
    d.value(3)->setText("7");
    d.value(4)->setText("3");
    d.value(6)->setText("0.5");
    d.Add();
    EXPECT_EQ(d.OkMode(), 1);
    EXPECT_EQ(child<QLineEdit>(d, "names")->text().toStdString(), "New part");
    EXPECT_TRUE(child<QLineEdit>(d, "names")->isEnabled());
    EXPECT_EQ(child<QLabel>(d, "PunktEditor_descript")->text().toStdString(), "New part no. 2");
    for (int i = 0; i <= 3; ++i) {
        EXPECT_EQ(d.value(i)->text().toStdString(), "0") << i;
        EXPECT_TRUE(d.value(i)->isEnabled()) << i;
    }
    EXPECT_EQ(d.value(4)->text().toStdString(), "3");
    EXPECT_EQ(d.value(6)->text().toStdString(), "0.5");

    // Without a language file the dialog's own words.
    context.text = [](int) { return std::string(); };
    // Again number 2: the part begun in the first dialog was not accepted, so the target still
    // holds just one.
    HorizontalShading plain(target, context);
    plain.Add();
    EXPECT_EQ(child<QLineEdit>(plain, "names")->text().toStdString(), "Ny del");
    EXPECT_EQ(child<QLabel>(plain, "PunktEditor_descript")->text().toStdString(), "Ny del nr 2");
}

TEST_F(HorizonEditor, ThePartZeroBoxesShowTheWholeCircleAsLoaded) {
    target.Part[0].TopAngleLow = 12.5f;
    target.Part[0].BottomAngleLow = 2;
    target.Part[0].OpacTopAngleLow = 0.75f;
    target.Part[0].OpacBottomAngleLow = 0.5f;
    // The boxes write numbers with the sign given here, so 12.5 is shown as "12,5".
    context.numbers.decimalSign = ",";
    HorizontalShading d(target, context);
    const std::pair<const char *, const char *> shown[] = {{"GAV_0", "12,5"}, {"GLV_0", "2"},
                                                           {"GAV_1", "0,75"}, {"GAV_3", "0,5"},
                                                           {"GAV_2", "1"},    {"GAV_4", "1"}};
    for (const auto &[name, text] : shown)
        EXPECT_EQ(child<QLineEdit>(d, name)->text().toStdString(), text) << name;

    ShadingFactor other;
    other.Reset();
    other.Part[0].TopAngleLow = 4;
    ASSERT_TRUE(qel::WriteHorizonFile(dir / "h.txt", other));
    // isVisible() is false for a child of a window that is not shown, so the checks of the buttons
    // need this.
    d.show();
    child<QListWidget>(d, "PointList")->setCurrentRow(0);
    EXPECT_TRUE(child<QPushButton>(d, "Change")->isVisible());
    EXPECT_FALSE(child<QPushButton>(d, "Del")->isVisible()) << "a click on part 0 offers no deletion";
    auto *list = child<QListWidget>(d, "PointList");
    // The signal is sent directly in place of a mouse double-click on the line of part 0.
    emit list->itemDoubleClicked(list->item(0));
    EXPECT_TRUE(child<QPushButton>(d, "Del")->isVisible()) << "a double-click offers both";
    // The button can be seen now, but for part 0 it must do nothing: no edit opens and the 12.5
    // stays.
    child<QPushButton>(d, "Del")->click();
    EXPECT_EQ(d.OkMode(), 0) << "part 0 is never up for deletion";
    EXPECT_EQ(d.working().Part[0].TopAngleLow, 12.5f);
    ASSERT_TRUE(d.loadFile(dir / "h.txt"));
    EXPECT_EQ(child<QLineEdit>(d, "GAV_0")->text().toStdString(), "4");
    EXPECT_FALSE(child<QPushButton>(d, "Change")->isVisible()); // until a line is clicked again
    EXPECT_FALSE(child<QPushButton>(d, "Del")->isVisible());
}

TEST_F(HorizonEditor, ManualFactorsCoverThePartsAndTheSunCurves) {
    HorizontalShading d(target, context);
    d.show();
    // Compares both sides at once: the two covers are visible exactly while the part list, a box
    // of part 0, the diagram and the Simulate button are not. Called before, during and after
    // Manual, it also shows that the switch can be undone.
    auto covered = [&](bool manual) {
        EXPECT_EQ(child<QWidget>(d, "Hide3")->isVisible(), manual);
        EXPECT_EQ(child<QWidget>(d, "Hide2")->isVisible(), manual);
        EXPECT_EQ(child<QListWidget>(d, "PointList")->isVisible(), !manual);
        EXPECT_EQ(child<QWidget>(d, "GAV_0")->isVisible(), !manual);
        EXPECT_EQ(child<QWidget>(d, "DRW")->isVisible(), !manual);
        EXPECT_EQ(child<QPushButton>(d, "Simulate")->isVisible(), !manual);
    };
    covered(false);
    child<QCheckBox>(d, "Manual")->click();
    covered(true);
    EXPECT_EQ(d.working().Manual, 1);
    child<QCheckBox>(d, "Manual")->click();
    covered(false);
}

TEST_F(HorizonEditor, TheAngleHelpAndTheQuestionMarksOpenAndClose) {
    HorizontalShading d(target, context);
    d.show();
    auto *help = child<QWidget>(d, "AngleHelp");
    EXPECT_FALSE(help->isVisible());
    child<QPushButton>(d, "Command1")->click();
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->pos(), QPoint(0, 0));
    EXPECT_GT(help->width(), 200);
    EXPECT_TRUE(help->rect().contains(child<QWidget>(d, "AngleText_2")->geometry()));
    // At distance 0 the angle has to be 90 degrees without a division by zero.
    child<QLineEdit>(d, "Distance")->setText("0");
    for (int i = 0; i <= 2; ++i)
        EXPECT_EQ(d.findChild<QLabel *>(QStringLiteral("AngleText_%1").arg(i))->text().toStdString(),
                  "Vinkel är 90.0 grader");
    child<QLineEdit>(d, "Distance")->setText("40");
    // tan 45 = 1, so a distance of 40 gives 45.0 degrees for a height of 40.
    EXPECT_EQ(child<QLabel>(d, "AngleText_2")->text().toStdString(), "Vinkel är 45.0 grader");
    child<QPushButton>(d, "Command2")->click();
    EXPECT_FALSE(help->isVisible());

    auto *frame = child<QWidget>(d, "QuestionAnserFrame");
    // Button and text numbers part here: Questionmark_7 shows text 6, while for the buttons 0 to 4
    // in the loop below both numbers are the same.
    child<QAbstractButton>(d, "Questionmark_7")->click();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(child<QLabel>(d, "QuestionAnser")->text().toStdString(), qel::HorizonQuestionText(6).text);
    EXPECT_TRUE(child<QWidget>(d, "i1")->isVisible());
    EXPECT_FALSE(child<QWidget>(d, "I2")->isVisible());
    EXPECT_EQ(frame->width(), 300);
    EXPECT_TRUE(frame->rect().contains(child<QWidget>(d, "QuestionAnser")->geometry()));
    // The frame opens beside its button but must not reach past the right edge of the dialog.
    EXPECT_LE(frame->x() + frame->width(), d.width());
    child<QPushButton>(d, "QuestionAnserCancel")->click();
    EXPECT_FALSE(frame->isVisible());
    EXPECT_FALSE(child<QWidget>(d, "i1")->isVisible());
    // The frame is not closed between the clicks: a click on another mark replaces the text and
    // moves the frame.
    for (int i = 0; i <= 4; ++i) {
        auto *button = d.findChild<QAbstractButton *>(QStringLiteral("Questionmark_%1").arg(i));
        button->click();
        EXPECT_EQ(child<QLabel>(d, "QuestionAnser")->text().toStdString(), qel::HorizonQuestionText(i).text);
        // mapTo turns the button's place into the dialog's coordinates, since a button may lie
        // inside another widget; the frame has to open level with it.
        EXPECT_EQ(frame->y(), button->mapTo(&d, QPoint(0, 0)).y()) << i;
    }
}

TEST_F(HorizonEditor, LoadingAsksFirstAndBothFileCommandsOfferTextFiles) {
    qel::ScopedProgramState state; // the file dialogs' hook
    ShadingFactor other;
    other.Reset();
    other.Part[0].Name = "Berget";
    ASSERT_TRUE(qel::WriteHorizonFile(dir / "h.txt", other));
    std::vector<qel::FileDialogRequest> asked;
    std::string chosen = (dir / "h.txt").string();
    // The comma operator stores the request and then returns the file. Both variables are captured
    // by reference, so a new value in chosen is what the next dialog answers.
    qel::fileDialogHook() = [&](const qel::FileDialogRequest &r) { return asked.push_back(r), chosen; };
    HorizontalShading d(target, context);
    // With No the command has to stop before the file dialog, which the empty list of requests
    // shows.
    answer = QMessageBox::No;
    d.load_Click();
    EXPECT_TRUE(asked.empty()) << "No keeps the parts and chooses no file";
    answer = QMessageBox::Yes;
    d.load_Click();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_FALSE(asked[0].save);
    EXPECT_EQ(asked[0].filter, "Textfil (*.txt)|*.txt|Alla filer (*.*)|*.*");
    EXPECT_EQ(d.working().Part[0].Name, "Berget");
    chosen = (dir / "saved.txt").string();
    d.Save_Click();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_TRUE(asked[1].save);
    EXPECT_EQ(asked[1].defaultExtension, "txt");
    EXPECT_EQ(qel::ReadHorizonFile(dir / "saved.txt").Part[0].Name, "Berget");
    // The hook refers to local variables of this test, so it is cleared before they are gone.
    qel::fileDialogHook() = nullptr;
}

TEST_F(HorizonEditor, LoadAndSaveAskTheWindowsOwnDesktop) {
    qel::ScopedProgramState state;
    qeltest::AnsweringDesktop desktop; // the program's file dialog fails the test if asked
    ShadingFactor other;
    other.Reset();
    other.Part[0].Name = "Berget";
    ASSERT_TRUE(qel::WriteHorizonFile(dir / "given.txt", other));
    // Here the context gets a desktop of its own in place of the program's, and the file questions
    // must go there.
    HorizontalShading d(target, contextOn(desktop));
    // The two file names answer the two questions in turn: the first for loading, the second for
    // saving.
    desktop.answers = {(dir / "given.txt").string(), (dir / "written.txt").string()};
    d.load_Click();
    ASSERT_EQ(desktop.asked.size(), 1u);
    EXPECT_FALSE(desktop.asked[0].save);
    EXPECT_EQ(d.working().Part[0].Name, "Berget");
    d.Save_Click();
    ASSERT_EQ(desktop.asked.size(), 2u);
    EXPECT_TRUE(desktop.asked[1].save);
    EXPECT_EQ(qel::ReadHorizonFile(dir / "written.txt").Part[0].Name, "Berget");
    // Loading and saving only ask for file names; they open nothing through the desktop.
    EXPECT_TRUE(desktop.opened.empty());
}

TEST_F(HorizonEditor, LooksLikeAWorkingWindow) {
    target.AddPart([] {
        qel::ShadingFactorData p;
        p.Name = "Hus";
        p.AngleLow = -30;
        p.AngleHigh = 30;
        p.TopAngleLow = p.TopAngleHigh = 25;
        p.OpacTopAngleLow = p.OpacTopAngleHigh = p.OpacBottomAngleLow = p.OpacBottomAngleHigh = 1;
        return p;
    }());
    HorizontalShading d(target, context);
    d.show();
    d.Simulate(); // the diagram of a calculated horizon
    // Opens the edit of part 1, so that the picture and the checks below include the part's boxes
    // and buttons.
    d.Change(1);
    QApplication::processEvents();
    const QImage picture = d.grab().toImage();
    const std::filesystem::path png = std::filesystem::path(::testing::TempDir()) / "qel_horizon_editor.png";
    ASSERT_TRUE(picture.save(QString::fromStdString(png.string())));
    std::cout << "horizon editor picture: " << png.string() << "\n";
    qeltest::keepFile(png, png.filename().string());

    std::vector<QWidget *> controls;
    for (QWidget *w : d.findChildren<QWidget *>())
        if (w->isVisible() &&
            (qobject_cast<QLineEdit *>(w) || qobject_cast<QPushButton *>(w) || qobject_cast<QCheckBox *>(w) ||
             qobject_cast<QLabel *>(w) || qobject_cast<QListWidget *>(w)))
            controls.push_back(w);
    // Guards the loops that follow: with few or no controls found they would pass without checking
    // much.
    ASSERT_GT(controls.size(), 25u);
    // geometry() counts from the parent widget, so controls in different frames can be compared
    // only after their corners are mapped to the dialog.
    auto rectOf = [&](QWidget *w) { return QRect(w->mapTo(&d, QPoint(0, 0)), w->size()); };
    for (QWidget *w : controls)
        EXPECT_TRUE(d.rect().contains(rectOf(w))) << w->objectName().toStdString();
    // Starting j at i + 1 takes each pair once and keeps a control from being compared with
    // itself.
    for (size_t i = 0; i < controls.size(); ++i)
        for (size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(rectOf(controls[i]).intersects(rectOf(controls[j])))
                << controls[i]->objectName().toStdString() << " and "
                << controls[j]->objectName().toStdString();
    for (QPushButton *b : d.findChildren<QPushButton *>())
        if (b->isVisible()) {
            // A button narrower than its size hint would cut off its caption.
            EXPECT_GE(b->width(), b->sizeHint().width()) << b->objectName().toStdString();
        }
}

TEST_F(HorizonEditor, DrawsTheDiagramsAndThePartPreviews) {
    target.ShadingFactors(1, 1, 2) = 0.3f; // direct, south, cold part
    HorizontalShading d(target, context);
    d.show();
    auto *somV = child<QLabel>(d, "SomV_1");
    auto *vinV = child<QLabel>(d, "VinV_1");
    // This label shows the factor set above, rounded to two decimals; the box factor(1, 1) shows
    // the same number with four.
    EXPECT_EQ(somV->text().toStdString(), "0.30");
    EXPECT_EQ(vinV->text().toStdString(), "1.00");
    // A low value's label sits high in its picture, a high value's low.
    EXPECT_LT(somV->y(), vinV->y());
    EXPECT_EQ(somV->parentWidget()->objectName().toStdString(), "Result_1");
    EXPECT_EQ(d.factor(1, 1)->text().toStdString(), "0.3000");
    const QImage sky = child<plat::PictureBox>(d, "DRW")->image();
    ASSERT_FALSE(sky.isNull());
    // Looks a little right of the middle and a third of the way down, where no part of this
    // horizon covers the sky.
    EXPECT_EQ(sky.pixelColor(sky.width() * 6 / 10, sky.height() / 3), QColor(Qt::white)); // an open sky

    d.Change(0);
    const QImage plan = child<plat::PictureBox>(d, "Im_2")->image();
    ASSERT_FALSE(plan.isNull());
    // A point 30 degrees west of south, half way out: inside the fan of part 0, which goes all round.
    const QPoint southWest(plan.width() * 625 / 1000, plan.height() * 283 / 1000);
    // From the centre the point is 0.125 of the picture to the right and 0.217 up. That is a
    // radius of 0.25, half of the 0.5 to the edge, and atan(0.125 / 0.217) = 30 degrees, so south
    // is up and west to the right.
    EXPECT_EQ(plan.pixelColor(southWest), QColor(Qt::black));
    // Part 0 now runs from -180 to -170 degrees, a narrow fan at the north. Typing alone redraws
    // the preview; no Ok is needed.
    d.value(1)->setText("-170"); // the span shrinks to the east: nothing left at the south
    const QImage narrow = child<plat::PictureBox>(d, "Im_2")->image();
    EXPECT_EQ(narrow.pixelColor(southWest), QColor(Qt::white));
}

TEST_F(HorizonEditor, FactorRowsGoToTheProjectsWindowGroups) {
    std::vector<std::vector<float>> put;
    // The callback takes both direct factors before both diffuse ones, each pair winter first,
    // while the rows of boxes go diffuse winter, direct winter, diffuse summer, direct summer.
    context.optionalPutToProgram = [&](int g, float dirCold, float dirWarm, float diffCold, float diffWarm) {
        put.push_back({static_cast<float>(g), dirCold, dirWarm, diffCold, diffWarm});
    };
    HorizontalShading d(target, context);
    d.factor(0, 2)->setText("0.1"); // diffuse winter
    d.factor(1, 2)->setText("0.2"); // direct winter
    d.factor(2, 2)->setText("0.3"); // diffuse summer
    d.factor(3, 2)->setText("x");   // direct summer: no number
    child<QPushButton>(d, "PutToTheProgram2")->click();
    ASSERT_EQ(put.size(), 1u);
    // Group 2 comes from the button's number. The rows 0.1, 0.2, 0.3 and "x" arrive as 0.2, 0,
    // 0.1, 0.3: put in the callback's order, with 0 for the text that is no number.
    EXPECT_EQ(put[0], (std::vector<float>{2, 0.2f, 0, 0.1f, 0.3f}));
}

TEST_F(HorizonEditor, PrintsToAPdfAndSwitchesToTheSimpleHorizon) {
    ASSERT_TRUE(qeltest::useShippedLanguage("Svenska.cod"));
    // Hides the fixture's told inside this test: the place of the PDF is announced through the
    // prompt of the print output and not through context.tell.
    qeltest::ScriptedPrompt told;
    told.okBoxesAnswerThemselves();
    context.print = plat::PrintOutput(dir.path().string(), told);
    int switched = 0;
    context.optionalSwitchToSimple = [&] { ++switched; };
    // Gives the horizon something to lose, so the two answers below can be told apart by the
    // number of parts.
    target.AddPart(qel::ShadingFactorData{});
    HorizontalShading d(target, context);
    child<QPushButton>(d, "Print")->click();
    EXPECT_TRUE(qeltest::toldWhere(told, (dir / "qel-horisont.pdf").string()));

    answer = QMessageBox::No;
    child<QPushButton>(d, "Detalj")->click();
    EXPECT_EQ(target.NrOfPart(), 1);
    EXPECT_EQ(switched, 0);
    answer = QMessageBox::Yes;
    // On Yes the target itself is emptied and set to mode 1 before the dialog is accepted, and the
    // switch is called once.
    child<QPushButton>(d, "Detalj")->click();
    EXPECT_EQ(target.NrOfPart(), 0);
    EXPECT_EQ(target.WorkingMode, 1);
    EXPECT_EQ(switched, 1);
    EXPECT_EQ(accepted, 0); // the reset horizon is no accepted edit
}

TEST_F(HorizonEditor, PrintsInTheProgramsPageFrameUnderItsNameAndNamesTheFileInTheSessionsLanguage) {
    // Layout centimetres as the frame places them: its title box from 5.5 to 11 cm across, its title in
    // the upper line, 0.1 to 0.6 cm; the foot "sida 1 (1)" at 28 cm; the table's heading at 5 cm.
    const struct {
        const char *language;
        const char *file;
    } cases[] = {{"English.cod", "qel-horizon.pdf"}, {"Svenska.cod", "qel-horisont.pdf"}};
    for (const auto &c : cases) {
        ASSERT_TRUE(qeltest::useShippedLanguage(c.language));
        qeltest::ScriptedPrompt told;
        told.okBoxesAnswerThemselves();
        context.print = plat::PrintOutput(dir.path().string(), told);
        HorizontalShading d(target, context);
        child<QPushButton>(d, "Print")->click();
        const std::filesystem::path pdf = dir / c.file;
        ASSERT_TRUE(qeltest::toldWhere(told, pdf.string())) << c.language;
        const qeltest::PdfReadBack back = qeltest::readPdf(pdf);
        ASSERT_TRUE(back.opened) << c.language;
        EXPECT_EQ(back.pages, 1) << c.language;
        // The window names the building's horizon "Horisont för byggnad".
        const qeltest::PdfWord *title = back.find("byggnad");
        // The reader gives single words and "byggnad" is the last of the title, so its right edge
        // shows that the whole name ends inside the title box.
        ASSERT_NE(title, nullptr) << c.language;
        EXPECT_GT(title->left, 5.5) << c.language;
        EXPECT_LT(title->right, 11) << c.language;
        // The title's line ends at 0.6 cm; the limit leaves a tenth of a centimetre for the
        // letters' lower edge.
        EXPECT_LT(title->bottom, 0.7) << c.language;
        EXPECT_NE(back.find("QEL"), nullptr) << c.language << ": the frame's product box";
        const qeltest::PrintedPageNumber n = qeltest::printedPageNumber(back, 1, "-");
        EXPECT_EQ(n.foot, 1) << c.language;
        EXPECT_EQ(n.footTotal, 1) << c.language;
        const qeltest::PdfWord *foot = back.find("sida");
        ASSERT_NE(foot, nullptr) << c.language;
        EXPECT_NEAR(foot->top, 28, 0.3) << c.language;
        const qeltest::PdfWord *heading = back.find("Stopp");
        ASSERT_NE(heading, nullptr) << c.language;
        EXPECT_NEAR(heading->top, 5, 0.1) << c.language;
        qeltest::keepFile(pdf, std::string("horizon_page_") + c.language + ".pdf");
        std::filesystem::remove(pdf);
    }
}

TEST_F(HorizonEditor, PrintedTableHeadingsStandApartAndItsLastColumnEndsInsideTheFrame) {
    // A part with a value in every column, the stop end's low density (the last column) too.
    qel::ShadingFactorData forest;
    // The last column gets 0.75, which occurs nowhere else in the part, so a value from a wrong
    // column cannot pass for it.
    forest.Name = "Skog";
    forest.AngleLow = -90;
    forest.TopAngleLow = 20;
    forest.OpacTopAngleLow = 0.85f;
    forest.BottomAngleLow = 5;
    forest.OpacBottomAngleLow = 0.95f;
    forest.AngleHigh = 90;
    forest.TopAngleHigh = 25;
    forest.OpacTopAngleHigh = 0.8f;
    forest.BottomAngleHigh = 4;
    forest.OpacBottomAngleHigh = 0.75f;
    target.AddPart(forest);
    // The frame's border runs at 19.7 cm; the headings' line at 5.45 cm, part 1's row at 6.5 cm.
    constexpr double border = 19.7;
    for (const char *language : {"English.cod", "Svenska.cod"}) {
        // Adds the language to failure messages of the loop, which otherwise would not say which
        // round they come from.
        SCOPED_TRACE(language);
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        qeltest::ScriptedPrompt printed;
        printed.okBoxesAnswerThemselves();
        context.print = plat::PrintOutput(dir.path().string(), printed);
        HorizontalShading d(target, context);
        child<QPushButton>(d, "Print")->click();
        ASSERT_EQ(printed.asked().size(), 1u);
        const std::string &tellsPdf = printed.asked()[0].text;
        const std::filesystem::path pdf =
            dir / (std::string(language) == "Svenska.cod" ? "qel-horisont.pdf" : "qel-horizon.pdf");
        ASSERT_NE(tellsPdf.find(pdf.string()), std::string::npos) << tellsPdf;
        const qeltest::PdfReadBack back = qeltest::readPdf(pdf);
        ASSERT_TRUE(back.opened);
        qeltest::keepFile(pdf, std::string("horizon_table_") + language + ".pdf");
        std::vector<qeltest::PdfWord> headings, row;
        for (const qeltest::PdfWord &w : back.words) {
            // Lines are told apart by their height on the page. The bands reach from 5.3 to 5.6 cm
            // and from 6.35 to 6.65 cm, so the row of part 0 at 6 cm falls into neither.
            if (std::fabs(w.top - 5.45) < 0.15)
                headings.push_back(w);
            if (std::fabs(w.top - 6.5) < 0.15)
                row.push_back(w);
        }
        const auto byLeft = [](const qeltest::PdfWord &a, const qeltest::PdfWord &b) {
            return a.left < b.left;
        };
        // The words are put in order from left to right, so that index c means column c and back()
        // is the last column.
        std::sort(headings.begin(), headings.end(), byLeft);
        std::sort(row.begin(), row.end(), byLeft);
        // After number and name come five headings for the start direction and the same five for
        // the stop direction, twelve in all.
        const std::vector<std::string> expected = {"Nr",        "Namn",      "Vinkel",    "Högvinkel",
                                                   "HögTäthet", "LågVinkel", "LågTäthet", "Vinkel",
                                                   "Högvinkel", "HögTäthet", "LågVinkel", "LågTäthet"};
        std::string line; // headings that touch read back as one word
        for (const auto &h : headings)
            line += "[" + h.text + "]";
        // Has to stop the test on a difference, as the loop below uses the same index for both
        // lists.
        ASSERT_EQ(headings.size(), expected.size()) << line;
        for (size_t c = 0; c < headings.size(); ++c) {
            EXPECT_EQ(headings[c].text, expected[c]) << c;
            if (c + 1 < headings.size()) {
                EXPECT_LT(headings[c].right, headings[c + 1].left)
                    << "\"" << headings[c].text << "\" runs into \"" << headings[c + 1].text << "\"";
            }
        }
        EXPECT_LT(headings.back().right, border);
        // The name "Skog" is a single word, so a full row gives twelve words, one under each
        // heading.
        ASSERT_EQ(row.size(), 12u);
        // The decimal sign may follow the language, so both forms are accepted.
        EXPECT_TRUE(row.back().text == "0.75" || row.back().text == "0,75") << row.back().text;
        // Allows a hundredth of a centimetre for rounding in the PDF.
        EXPECT_GE(row.back().left, headings.back().left - 0.01) << "under its heading";
        EXPECT_LT(row.back().right, border);
        std::filesystem::remove(pdf);
    }
}

TEST_F(HorizonEditor, APreviewLeftOnInTheSettingsStillPrintsThePageAndKeepsIt) {
    // The window has no preview page: its print goes to the PDF, and the settings keep what they said.
    ASSERT_TRUE(qeltest::useShippedLanguage("English.cod"));
    qeltest::ScriptedPrompt printed;
    printed.okBoxesAnswerThemselves();
    context.print = plat::PrintOutput(dir.path().string(), printed);
    // Set before the dialog is built. Printing has to go to the file in spite of it, and the last
    // check shows that the setting has not been changed on the way.
    qel::popt().prints().preview = qel::True;
    HorizontalShading d(target, context);
    child<QPushButton>(d, "Print")->click();
    EXPECT_TRUE(qeltest::toldWhere(printed, (dir / "qel-horizon.pdf").string()));
    // told is the fixture's list here, so no message came through context.tell. front() is
    // evaluated only when the check fails, when the list has an entry.
    EXPECT_TRUE(told.empty()) << told.front();
    EXPECT_EQ(qel::popt().prints().preview, qel::True);
}

TEST_F(HorizonEditor, TheCollectorsTakeTheFactorsAsTheBoxesShowThem) {
    int spreads = 0;
    // This function is what makes the horizon the collectors'. Its share grows evenly with k:
    // 1/201 at -100, 101/201 or about a half at 0, and 1 at 100.
    context.collectorsPartOfYear = [&](int, int k) {
        ++spreads;
        return static_cast<float>(k + 101) / 201;
    };
    HorizontalShading d(target, context);
    d.factor(1, 1)->setText("abc");  // no number: 0, without a message
    d.factor(3, 1)->setText("0.75"); // direct summer, south
    child<QPushButton>(d, "ok")->click();
    EXPECT_EQ(accepted, 1);
    // The name given to the target on Ok depends on the context too: with the shares set it is the
    // collectors' horizon, otherwise the building's.
    EXPECT_EQ(target.Name, "Horisont för solfångare");
    // "abc" arrives as 0 in the direct winter factor; the summer factor has 1 as its last index
    // and keeps the typed 0.75.
    EXPECT_EQ(target.ShadingFactors(1, 1, 2), 0);
    EXPECT_EQ(target.ShadingFactors(1, 1, 1), 0.75f);
    EXPECT_GT(spreads, 0);
    EXPECT_EQ(target.SFT(1, 1, 100), 0.75f); // the warmest class takes the summer factor
}

// The year's shares are what makes a context the collectors', so their dialog cannot be made without them.
// The building's horizon spreads nothing and needs none: it opens, and the horizon is left as it was.
TEST_F(HorizonEditor, TheBuildingsHorizonOpensWithoutTheYearsShares) {
    ASSERT_FALSE(context.collectors());
    target.ShadingFactors(1, 1, 2) = 0.5f;
    // The extra parentheses are needed: the comma inside the braces would otherwise split the
    // expression into two macro arguments.
    EXPECT_NO_THROW((HorizontalShading{target, context}));
    // Opening alone calculates nothing into the target, so the factor set by hand is still there.
    EXPECT_EQ(target.ShadingFactors(1, 1, 2), 0.5f);
    EXPECT_EQ(accepted, 0);
}

} // namespace
