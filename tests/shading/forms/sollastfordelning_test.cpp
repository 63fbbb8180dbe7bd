/*
 * Runs the Sollastfordelning dialog on a table of solar-load shares and checks its opening state,
 * its edits, its layout and its calculation aids. A test builds its own live table with defaults()
 * and its inputs with building(), then works the controls by name or through the dialog's
 * accessors. Edits go to a working copy inside the dialog; Ok_1 copies that to the live table and
 * calls the calculation callback, while the Cancel buttons leave the live table as it was. The
 * number format comes from the services handed in, which decides how figures are shown and read.
 */
#include "shading/forms/sollastfordelning.h"

#include "common/format_pattern.h"
#include "common/services.h"
#include "support/helper_fakes.h"
#include "support/test_env.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>

namespace {

using qel::Sollastfordelning;

// Returned by value so that a test may let the dialog write to its table without disturbing the
// next test.
qel::SolLastData defaults() {
    qel::SolLastData d;
    qel::FillSolLastTable(d.SolLastDayShare, d.SolLastArray);
    return d;
}

// The services of a program not started: the boxes read "." as decimal sign.
qel::UnattendedServices &unattended() {
    // One static instance for the tests: the dialogs are given its services and must not outlive
    // them.
    static qel::UnattendedServices services;
    return services;
}

// A dialog whose Ok the test does not follow.
void notCalculated() {}

Sollastfordelning::Inputs building(float heaviness, float internalShade = 0) {
    Sollastfordelning::Inputs in;
    in.latitude = 59;
    in.heaviness = heaviness;
    in.internalShade = internalShade;
    // The windows differ in their first figure only, apart from the empty last one. South has 10
    // of 10 + 5 + 5 + 0, which is the 50% that DirInfo1 shows.
    in.windows = {{{10, 0.5f, 80}, {5, 0.5f, 80}, {5, 0.5f, 80}, {0, 0.5f, 80}, {0, 0, 0}}};
    return in;
}

template <class W> W *child(QWidget &dialog, const char *name) {
    W *w = dialog.findChild<W *>(QString::fromLatin1(name));
    // A missing control is reported by name; the callers use the result without a check.
    if (w == nullptr)
        throw std::runtime_error(std::string("no control ") + name);
    return w;
}

void type(QLineEdit *box, const QString &text) {
    box->setFocus();
    // insert replaces the selection, so the old figure must be selected first. setText would emit
    // textChanged but not textEdited.
    box->selectAll();
    box->insert(text); // as the user types: textEdited
}

TEST(SolarLoadDialog, OpensOnTheBuildingsClassAndSouth) {
    // The figures lie on both sides of the class limits: class 1 gives way to 2 between 250000 and
    // 300000, and 2 to 3 between 1250000 and 1300000.
    const struct {
        float heaviness;
        int storageClass;
    } cases[] = {{250000, 1}, {300000, 2}, {1250000, 2}, {1300000, 3}};
    for (const auto &c : cases) {
        qel::SolLastData live = defaults();
        Sollastfordelning dialog(live, building(c.heaviness), unattended().services, notCalculated);
        EXPECT_TRUE(dialog.storageClass(c.storageClass)->isChecked()) << c.heaviness;
        EXPECT_TRUE(dialog.direction(1)->isChecked());
    }
    qel::SolLastData live = defaults();
    Sollastfordelning dialog(live, building(250000), unattended().services, notCalculated);
    // The building opened class 1; a click on class 0 must refill the grid, whose cells are
    // addressed by column and then row.
    dialog.storageClass(0)->click();
    for (int r = 0; r <= 3; ++r)
        EXPECT_EQ(dialog.cell(0, r)->text(), "97") << r;
    EXPECT_EQ(dialog.cell(1, 9)->text(), "93");
    EXPECT_EQ(dialog.cell(2, 5)->text(), "100");
    EXPECT_EQ(child<QLabel>(dialog, "InfoText")->text(), "Orginal, solens del på dagtid = 83 %");
    EXPECT_EQ(child<QLabel>(dialog, "DirInfo1")->text(), "Andel av sol = 50%");
    EXPECT_EQ(child<QLabel>(dialog, "MyLat6")->text(), "->");
}

TEST(SolarLoadDialog, EditsReachTheTablesOnlyOnOk) {
    qel::SolLastData live = defaults();
    const qel::SolLastData before = live;
    int calculations = 0;
    {
        Sollastfordelning dialog(live, building(500000), unattended().services, [&] { ++calculations; });
        dialog.direction(3)->click();
        // Shares are kept as whole numbers: 97.5 is stored as 98, and the text 96,5 ends as 96.
        type(dialog.cell(2, 4), "97.5"); // west, normal, winter direct at 40°
        type(dialog.cell(1, 0), "96,5");
        // The indexes are kind of radiation (1 direct, 2 diffuse), direction, season (1 summer, 2
        // winter), storage class and row. Class 2 is the one that heaviness 500000 opened.
        EXPECT_EQ(dialog.editor().Working().SolLastDayShare.at(1, 3, 2, 2, 4), 98);
        EXPECT_EQ(dialog.editor().Working().SolLastDayShare.at(2, 3, 1, 2, 0), 96);
        type(child<QLineEdit>(dialog, "SolarStorage"), "0.3");
        child<QPushButton>(dialog, "alldirsame")->click();
        // Cancel must drop the two typed shares as well as the storage figure copied to the other
        // directions.
        child<QPushButton>(dialog, "Cancel_1")->click();
    }
    EXPECT_TRUE(live.SolLastDayShare == before.SolLastDayShare);
    EXPECT_EQ(calculations, 0);

    // Opened anew on the same live table, which the cancelled dialog has left at the defaults.
    Sollastfordelning dialog(live, building(500000), unattended().services, [&] { ++calculations; });
    child<QPushButton>(dialog, "LoadOld")->click();
    dialog.direction(5)->click();
    dialog.storageClass(3)->click();
    // ASSERT ends the test at the first wrong cell, so a grid that was not refilled does not
    // report forty failures.
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r <= 9; ++r)
            ASSERT_EQ(dialog.cell(c, r)->text(), "65");
    type(child<QLineEdit>(dialog, "SolarStorage"), "0.3");
    // Copies the 0.3 typed for direction 5 to directions 0 to 5, but within storage class 3 only:
    // class 2 still has 0.1 below.
    child<QPushButton>(dialog, "alldirsame")->click();
    child<QPushButton>(dialog, "Ok_1")->click();
    EXPECT_EQ(calculations, 1);
    // This share was 97 in the defaults, so 83 shows that the loaded table reached the live one,
    // also for a class and direction not on display.
    EXPECT_EQ(live.SolLastDayShare.at(1, 1, 1, 0, 0), 83);
    for (int d = 0; d <= 5; ++d)
        EXPECT_EQ(live.SolLastArray.at(3).at(d), 0.3f) << d;
    EXPECT_EQ(live.SolLastArray.at(2).at(1), 0.1f);
}

TEST(SolarLoadDialog, InternalShadingHighlightsNoStorage) {
    qel::SolLastData live = defaults();
    Sollastfordelning shaded(live, building(1300000, 0.6f), unattended().services, notCalculated);
    // Internal shading of 0.6 outweighs the heaviness, which by itself gives class 3. At 0.5,
    // below, the heaviness still decides.
    EXPECT_TRUE(shaded.storageClass(0)->autoFillBackground());
    EXPECT_FALSE(shaded.storageClass(3)->autoFillBackground());
    Sollastfordelning half(live, building(1300000, 0.5f), unattended().services, notCalculated);
    EXPECT_TRUE(half.storageClass(3)->autoFillBackground());
}

TEST(SolarLoadDialog, LooksLikeAWorkingWindow) {
    qel::SolLastData live = defaults();
    Sollastfordelning dialog(live, building(500000), unattended().services, notCalculated);
    dialog.show();
    // Lets layout and painting finish before the picture is taken and the controls are measured.
    QApplication::processEvents();
    const QImage picture = dialog.grab().toImage();
    const std::filesystem::path png =
        std::filesystem::path(::testing::TempDir()) / "qel_solar_load_dialog.png";
    ASSERT_TRUE(picture.save(QString::fromStdString(png.string())));
    std::cout << "solar-load dialog picture: " << png.string() << "\n";
    qeltest::keepFile(png, png.filename().string());

    // Every visible control inside the window, none on another, every caption present.
    std::vector<QWidget *> controls;
    for (QWidget *w : dialog.findChildren<QWidget *>())
        if (w->isVisible() && (qobject_cast<QLineEdit *>(w) || qobject_cast<QPushButton *>(w) ||
                               qobject_cast<QRadioButton *>(w) || qobject_cast<QLabel *>(w)))
            controls.push_back(w);
    // The grid alone has 4 x 10 boxes; the limit keeps the checks below from passing on a window
    // that is mostly empty.
    ASSERT_GT(controls.size(), 60u);
    // Controls may sit in nested containers, so positions are mapped to the dialog before they are
    // compared.
    auto rectOf = [&](QWidget *w) { return QRect(w->mapTo(&dialog, QPoint(0, 0)), w->size()); };
    for (QWidget *w : controls) {
        EXPECT_TRUE(dialog.rect().contains(rectOf(w))) << w->objectName().toStdString();
        if (auto *b = qobject_cast<QPushButton *>(w)) {
            EXPECT_FALSE(b->text().isEmpty()) << b->objectName().toStdString();
        }
    }
    // Starting at i + 1 compares a pair once and never a control with itself.
    for (size_t i = 0; i < controls.size(); ++i)
        for (size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(rectOf(controls[i]).intersects(rectOf(controls[j])))
                << controls[i]->objectName().toStdString() << " and "
                << controls[j]->objectName().toStdString();
    // Unlike the list above, this includes buttons that are not visible, such as those of the
    // hidden aids.
    for (QPushButton *b : dialog.findChildren<QPushButton *>())
        EXPECT_GE(b->width(), b->sizeHint().width()) << "the caption fits: " << b->objectName().toStdString();
}

TEST(SolarLoadDialog, SolarEnergyOfTheWarmestAndColdestFifth) {
    qel::SolLastData live = defaults();
    Sollastfordelning::Inputs in = building(500000);
    // Ten hours in each of the classes -2..2; south gets T + 1000 direct and 500 diffuse, the roof 7.
    in.optionalLastRun = Sollastfordelning::Inputs::LastRun{
        .monthClassHours = [](int part, int k) { return part == 1 && k >= -2 && k <= 2 ? 10.0f : 0.0f; },
        .tempOfClass = [](int, int k) { return k * 10.0f; },
        .sunAngleFactor =
            [](int direction, int kind, float T) {
                if (direction == 0)
                    return 7.0f;
                return kind == 1 ? T + 1000 : 500.0f;
            }};
    Sollastfordelning dialog(live, in, unattended().services, notCalculated);
    auto label = [&](const char *name) { return child<QLabel>(dialog, name)->text().toStdString(); };
    EXPECT_EQ(label("InSol0"), "Sol");
    EXPECT_EQ(label("InSol1"), "20.3"); // (1020 + 1010) * 10 / 1000
    EXPECT_EQ(label("InSol2"), "10.0");
    EXPECT_EQ(label("InSol3"), "19.7"); // (980 + 990) * 10 / 1000
    EXPECT_EQ(label("InSol4"), "10.0");
    EXPECT_EQ(label("InSol5"), "kWh");
    dialog.direction(5)->click(); // horizontal asks for sun direction 0
    // Two classes of ten hours at 7 give 2 * 7 * 10 / 1000 = 0.14, shown with one decimal.
    EXPECT_EQ(label("InSol1"), "0.1");

    // Without a last run the optional is empty and the labels stay blank; no zeros are shown.
    Sollastfordelning beforeAnyRun(live, building(500000), unattended().services, notCalculated);
    EXPECT_EQ(child<QLabel>(beforeAnyRun, "InSol1")->text().toStdString(), "");
}

TEST(SolarLoadDialog, TheHiddenAidsChangeNothingOutside) {
    qel::SolLastData live = defaults();
    const qel::SolLastData before = live;
    Sollastfordelning dialog(live, building(500000), unattended().services, notCalculated);
    // The dialog is not shown, so isVisible would be false anyway. isVisibleTo asks whether the
    // aids would appear if it were.
    EXPECT_FALSE(child<QWidget>(dialog, "HiddenAids")->isVisibleTo(&dialog));

    child<QLineEdit>(dialog, "Daynr")->setText("172");
    child<QLineEdit>(dialog, "Lat")->setText("80");
    child<QPushButton>(dialog, "Calc")->click();
    // The expected sums come from the same function, so this checks that the day and latitude
    // boxes, Calc and the format are connected, not the astronomy.
    const qel::SunPathAidResult r = qel::SunPathAid(172, 80);
    EXPECT_EQ(child<QLineEdit>(dialog, "resa_0")->text().toStdString(), qel::Format(r.nightSum, "0.00"));
    EXPECT_EQ(child<QLineEdit>(dialog, "resa_1")->text().toStdString(), qel::Format(r.daySum, "0.00"));

    child<QLineEdit>(dialog, "NICDiff_7")->setText("0.6");
    // Setting the diffuse box carries the figure over to the direct box with the same number.
    EXPECT_EQ(child<QLineEdit>(dialog, "NICDir_7")->text().toStdString(), "0.6");
    for (int k = 5; k <= 9; ++k)
        child<QLineEdit>(dialog, ("NICDir_" + std::to_string(k)).c_str())->setText("0.6");
    child<QLineEdit>(dialog, "Auto")->setText("0.5");
    child<QPushButton>(dialog, "Autoset_1")->click();
    // The winter boxes lie 20 above the summer ones. With 0.5 in Auto and 0.6 in summer they get 1
    // - (1 - 0.5)(1 - 0.6) = 0.80.
    for (int k = 25; k <= 29; ++k)
        EXPECT_EQ(child<QLineEdit>(dialog, ("NICDiff_" + std::to_string(k)).c_str())->text().toStdString(),
                  "0.80")
            << k;
    child<QPushButton>(dialog, "Autoset_6")->click(); // summer row 2 gets the day part's 10/24
    EXPECT_EQ(child<QLineEdit>(dialog, "NICDir_12")->text().toStdString(), "0.416666666666667");
    // A row has five boxes: 12 lies in row 2 (10 to 14), while 7 in row 1 must keep its 0.6.
    EXPECT_EQ(child<QLineEdit>(dialog, "NICDir_7")->text().toStdString(), "0.6");
    child<QPushButton>(dialog, "Cancel_2")->click();
    EXPECT_TRUE(live.SolLastDayShare == before.SolLastDayShare);
}

// On a decimal-comma machine the grid's filled figures and the aids' sums have the comma, and the filled
// texts read back as the figures they show.
TEST(SolarLoadDialog, TheFilledFiguresAreInTheMachinesDecimalSign) {
    qeltest::SettingsOnMachine comma(qel::NumberFormat{",", " "});
    // Texts and number format come from the comma machine, control and prompt from the shared
    // services. comma is declared before the dialog and so outlives it.
    const qel::Services onComma{comma, unattended().control, unattended().prompt};
    qel::SolLastData live = defaults();
    Sollastfordelning dialog(live, building(500000), onComma, notCalculated);
    for (int k = 5; k <= 9; ++k)
        child<QLineEdit>(dialog, ("NICDir_" + std::to_string(k)).c_str())->setText("0,6");
    child<QLineEdit>(dialog, "Auto")->setText("0,5");
    child<QPushButton>(dialog, "Autoset_1")->click();
    EXPECT_EQ(child<QLineEdit>(dialog, "NICDiff_25")->text().toStdString(), "0,80");
    child<QPushButton>(dialog, "Autoset_6")->click(); // summer row 2 gets the day part's 10/24
    EXPECT_EQ(child<QLineEdit>(dialog, "NICDir_12")->text().toStdString(), "0,416666666666667");
    // The filled summer row read back: 1 - (1 - 0.5)(1 - 10/24) = 0.71 in the winter row.
    child<QPushButton>(dialog, "Autoset_2")->click();
    EXPECT_EQ(child<QLineEdit>(dialog, "NICDir_32")->text().toStdString(), "0,71");
    child<QLineEdit>(dialog, "Daynr")->setText("172");
    child<QLineEdit>(dialog, "Lat")->setText("80");
    child<QPushButton>(dialog, "Calc")->click();
    const qel::SunPathAidResult r = qel::SunPathAid(172, 80);
    EXPECT_EQ(child<QLineEdit>(dialog, "resa_1")->text().toStdString(),
              qel::Format(r.daySum, "0.00", qel::NumberFormat{",", " "}));
    // Makes sure that the comparison above really involved a comma.
    EXPECT_TRUE(child<QLineEdit>(dialog, "resa_1")->text().contains(','));
}

} // namespace
