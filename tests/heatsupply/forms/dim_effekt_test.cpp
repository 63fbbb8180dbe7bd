// The design-power window driven without a display (typing stands for the user's edit signal): it opens on
// the stored choices, a typed own temperature switches the choice, and "Lock" fixes the design power in both
// units.
#include "common/forms/form_translation.h"
#include "heatsupply/forms/dim_effekt.h"
#include "platform/folders.h"
#include "project/project_model.h"
#include "startup/program_state.h"
#include "support/qt_captions_fit.h"
#include "support/qt_kept_pictures.h"
#include "support/shipped_program.h"
#include "ui/forms/program_design_power.h"
#include "ui/forms/program_desktop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QString>

namespace {

using namespace qel;
using namespace qel::heat;

TEST(DimEffektWindow, OpensCentredOnTheMainWindow) {
    ScopedProgramState scoped;
    project().Qe_Totalyta = 1000.0f;
    plat::Form main{"Grunden"};
    // The main window fills the screen, as the program fits it there; its windows open over it.
    main.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    formGlobals().Grunden = &main;
    auto *w = new DimEffekt(project(), programDesignPowerServices(), &main);
    w->show();
    QApplication::processEvents();
    const QPoint mainCentre(main.frameGeometry().width() / 2, main.frameGeometry().height() / 2);
    EXPECT_LE((w->frameGeometry().center() - mainCentre).manhattanLength(), 2) << w->x() << "," << w->y();
    w->close();
    QApplication::processEvents();
    formGlobals().Grunden = nullptr;
}

TEST(DimEffektWindow, ShowsItsWholeCaptionsInBothLanguages) {
    for (const char *file : {"English.cod", "Svenska.cod"}) {
        ScopedProgramState scoped;
        ASSERT_TRUE(qeltest::useShippedLanguage(file));
        project().Qe_Totalyta = 1000.0f;
        auto *w = new DimEffekt(project(), programDesignPowerServices());
        w->show();
        QApplication::processEvents();
        EXPECT_EQ(qeltest::captionsCut(*w), std::vector<std::string>{}) << file;
        EXPECT_EQ(qeltest::textNumbersShown(*w), std::vector<std::string>{}) << file;
        // No caption of the other language; the day and night column heads are the window's own.
        const std::filesystem::path languages = plat::folders::dataFolder() / "Language";
        const std::string chosen = file;
        auto others = qeltest::textsOnlyIn(
            languages / (chosen == "English.cod" ? "Svenska.cod" : "English.cod"), languages / chosen);
        for (const char *kept : {"Dag", "Natt", "Day", "Night"})
            others.erase(QString::fromUtf8(kept));
        EXPECT_EQ(qeltest::captionsAmong(*w, others), std::vector<std::string>{}) << file;
        qeltest::keepPicture(*w, "design_power_" + QString(file).section('.', 0, 0).toStdString());
        w->close();
        QApplication::processEvents();
    }
}

TEST(DimEffektWindow, OpensOnTheStoredChoicesAndLockFixesThePower) {
    ScopedProgramState scoped;
    Project &p = project();
    p.Qe_Totalyta = 1000.0f;
    p.DimWholeBuilding = 1;
    p.DimFreeEffChoice = 256 + 1; // the own gain alone
    p.DimEffValues(designPowerSlot(1, 1)) = 4.0f;
    auto *w = new DimEffekt(project(), programDesignPowerServices());
    EXPECT_TRUE(w->findChild<QCheckBox *>("sort")->isChecked());
    EXPECT_TRUE(w->findChild<QCheckBox *>("FreeEff")->isChecked());
    EXPECT_FALSE(w->findChild<QCheckBox *>("FreeEff_EGS_2")->isChecked());
    EXPECT_EQ(w->findChild<QLineEdit *>("FreeEff_Eg_1")->text(), "4");

    // Typing an own design temperature leaves the program's choice.
    QLineEdit *own = w->findChild<QLineEdit *>("TempDUT_Eg_1");
    own->setText("-22");
    emit own->textEdited(own->text());
    EXPECT_EQ(w->values().DUT, 1);
    EXPECT_TRUE(w->findChild<QRadioButton *>("DUT_1")->isChecked());
    EXPECT_FALSE(w->findChild<QRadioButton *>("DUT_0")->isChecked());
    EXPECT_EQ(w->findChild<QLineEdit *>("TempDUT_Eg_3")->text(), "-22");

    QLineEdit *gain = w->findChild<QLineEdit *>("FreeEff_Eg_1");
    gain->setText("5");
    emit gain->textEdited(gain->text());
    w->ok_Click();
    EXPECT_EQ(p.DimEffektManual, 1);
    EXPECT_EQ(p.DimDUTChoice, 1);
    EXPECT_FLOAT_EQ(p.DimTempDUT(1), -22.0f);
    EXPECT_FLOAT_EQ(p.DimEffValues(designPowerSlot(1, 1)), 5.0f);
    EXPECT_FLOAT_EQ(p.DimEffValues(designPowerSlot(1, 0)), 5.0f);
}

} // namespace
