// The building dialog typed into with keys and clicked with the mouse, as a user does: its area panel,
// its angle box, the facades it takes over and what its closing renews.
#include "common/forms/numeric_boxes.h"
#include "common/helper_services.h"
#include "construction/forms/bygg_kon.h"
#include "construction/forms/construction_windows_state.h"
#include "construction/forms/envelope_dialogs.h"
#include "platform/qt/form_controls.h"
#include "project/project_model.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/program_state.h"
#include "support/figures.h"
#include "support/helper_fakes.h"
#include "support/scripted_message_loop.h"
#include "support/scripted_prompt.h"
#include "support/source_dir.h"
#include "support/test_env.h"
#include "ui/forms/program_building_dialog.h"
#include "ui/forms/program_window_contexts.h"
#include "ui/forms/windows_state_access.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

namespace {

namespace fs = std::filesystem;
using namespace qel;

class BuildingDialogKeys : public ::testing::Test {
protected:
    // The building dialog as the program opens it, its runs counted here rather than calculated.
    BuildingDialogProgram building() {
        BuildingDialogProgram p = programBuildingDialogContext();
        p.run = [this](const std::string &) { ++runs; };
        return p;
    }
    BuildingDialogKeys() {
        state->prompt = &prompt;
        state->messageLoop = &loop;
        prompt.okBoxesAnswerThemselves();
        createProgramSettings();
        popt().GetAdress().Language().Dir = (fs::path(QEL_SOURCE_DIR) / "data" / "Language").string();
        popt().GetAdress().Language().Filename = "English.cod";
        std::string file = "English.cod";
        popt().Language().SetLanguage(file);
        helperServices().texts = std::make_shared<qeltest::SettingsOnMachine>(NumberFormat{".", ","});
        Project &p = project();
        p.Qe_Roof(0) = 100;
        p.Qe_Roof(1) = 0.02f;
        p.Qe_Roof(2) = 0.2f;
        for (int d = 0; d <= 3; ++d) {
            p.Qe_Wall(d, 0) = 50;
            p.Qe_Wall(d, 1) = 0.05f;
            p.Qe_Wall(d, 2) = 0.3f;
            p.Bl_Wall(d) = 4;
            p.Bl_Window(d) = 4;
            p.Qe_Window(d, 0) = 5;
            p.Qe_Window(d, 1) = 0.6f;
            p.Qe_Window(d, 2) = 1.2f;
            p.Qe_Window(d, 3) = 80;
        }
        p.Qe_Totalyta = 200;
        p.Qe_VOLYM = 500;
        p.Qe_Floor(0) = 200;
        p.Qe_Floor(3) = 1;
        p.Qe_Leaking = 0.1f;
        p.Qe_Leaking2 = 0.2f;
        p.Kv_MarkReflektion = 0.2f;
        p.Lv_MaxStoreEffekt = 5e5f;
    }
    ~BuildingDialogKeys() override {
        for (QWidget *top : QApplication::topLevelWidgets())
            top->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    template <class T> static T *control(const char *name) {
        plat::Form *w = openForm("Bygg_kon");
        return w ? w->findChild<T *>(QString::fromUtf8(name)) : nullptr;
    }
    // Clicks into the box, selects its text and types over it, as the keyboard does.
    static void typeInto(const char *name, const QString &text) {
        auto *box = control<plat::TextBox>(name);
        ASSERT_NE(box, nullptr) << name;
        QTest::mouseClick(box, Qt::LeftButton);
        box->selectAll();
        QTest::keyClicks(box, text);
        QApplication::processEvents();
    }
    static void clickWithMouse(const char *name) {
        auto *b = control<QAbstractButton>(name);
        ASSERT_NE(b, nullptr) << name;
        QTest::mouseClick(b, Qt::LeftButton);
        QApplication::processEvents();
    }
    size_t messages() const { return prompt.asked().size(); }

    qeltest::TempDir root;
    ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    qeltest::ScriptedMessageLoop loop;
    int runs = 0;
};

// The area panel covers the whole dialog: what lies under it neither shows nor takes a click, and it has one
// OK and one Cancel of its own.
TEST_F(BuildingDialogKeys, TheAreaPanelCoversTheDialog) {
    for (const char *language : {"English.cod", "Svenska.cod"}) {
        SCOPED_TRACE(language);
        std::string file = language;
        popt().Language().SetLanguage(file);
        Bygg_kon &w = showBygg_kon(building());
        w.Form_Activate();
        QApplication::processEvents();
        clickWithMouse("FLOOR");
        auto *panel = control<plat::PictureBox>("AREAS");
        ASSERT_TRUE(panel->isVisible());
        EXPECT_EQ(panel->geometry(), panel->parentWidget()->rect());
        const QImage shot = w.grab().toImage();
        shot.save(QString::fromStdString((root.path() / ("area_panel_" + file + ".png")).string()));
        qeltest::keepFile(root.path() / ("area_panel_" + file + ".png"), "area_panel_" + file + ".png");
        // Under the panel: the leakage texts and the dialog's own OK and Cancel.
        for (const char *under : {"leakingexpl", "leakfaktexpl", "ua_text_0", "CalcLeak"}) {
            auto *c = control<QWidget>(under);
            ASSERT_NE(c, nullptr) << under;
            const QRect r(c->mapTo(&w, QPoint(0, 0)), c->size());
            const QWidget *hit = w.childAt(r.center());
            EXPECT_TRUE(hit == panel || panel->isAncestorOf(hit)) << under << " takes the click";
            const QRgb background = panel->palette().color(QPalette::Window).rgb();
            // Where no control of the panel lies, the panel's own background.
            int drawn = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    drawn += panel->childAt(panel->mapFrom(&w, QPoint(x, y))) == nullptr &&
                             shot.pixel(x, y) != background;
            EXPECT_EQ(drawn, 0) << under << " shows through the panel";
        }
        auto *ok = control<QWidget>("ok");
        auto *cancel = control<QWidget>("Cancel");
        EXPECT_EQ(w.childAt(ok->geometry().center()), control<QWidget>("OK_AREAS"));
        EXPECT_EQ(w.childAt(cancel->geometry().center()), control<QWidget>("Cancel_AREAS"));
        EXPECT_EQ(control<QAbstractButton>("Cancel_AREAS")->text(),
                  QString::fromStdString(popt().Language().Strings(287)));
        w.close();
        QApplication::processEvents();
    }
}

// Typed storeys and area per storey give the total area and the volume; the panel's Cancel puts back what it
// showed, so the dialog's OK then changes nothing; its OK keeps them for the dialog's OK.
TEST_F(BuildingDialogKeys, TheAreaPanelsCancelPutsBackWhatItShowed) {
    const Project before = project();
    Bygg_kon &w = showBygg_kon(building());
    w.activateWindow();
    clickWithMouse("FLOOR");
    typeInto("fvarde_3", "3");
    typeInto("fvarde_0", "150");
    // 3 storeys × 150 m²; the volume follows the room height 500 / 200 = 2.5 m: 2.5 × 450 = 1125 m³.
    EXPECT_EQ(control<plat::TextBox>("totyta")->text(), "450");
    EXPECT_EQ(control<plat::TextBox>("voltext")->text(), "1125");
    typeInto("hpp", "abc"); // refused, red
    clickWithMouse("Cancel_AREAS");
    EXPECT_FALSE(control<QWidget>("AREAS")->isVisible());
    EXPECT_TRUE(prompt.asked().empty()) << "Cancel asks nothing: " << prompt.asked().front().text;
    const std::pair<const char *, const char *> shown[] = {{"totyta", "200"}, {"voltext", "500"},
                                                           {"hpp", "2.5"},    {"fvarde_0", "200"},
                                                           {"fvarde_3", "1"}, {"floor_ov", "1"}};
    for (auto [box, text] : shown) {
        EXPECT_EQ(control<plat::TextBox>(box)->text(), text) << box;
        EXPECT_FALSE(NumericBoxes::isMarked(control<plat::TextBox>(box))) << box;
    }
    EXPECT_EQ(control<plat::CheckBox>("AreaPerPlane_0")->Value(), 0);
    EXPECT_EQ(control<plat::CheckBox>("AreaPerPlane_1")->Value(), 1);
    EXPECT_FALSE(control<QWidget>("kant_1")->isVisibleTo(&w));
    EXPECT_TRUE(control<QWidget>("totyta")->isEnabled());
    clickWithMouse("ok");
    EXPECT_FALSE(openBygg_kon(constructionWindows()));
    EXPECT_EQ(project(), before);
    EXPECT_EQ(runs, 0);

    // Cancelled again, then another edit makes the OK take the dialog over: the area as it was.
    showBygg_kon(building()).activateWindow();
    clickWithMouse("FLOOR");
    typeInto("fvarde_3", "3");
    typeInto("fvarde_0", "150");
    clickWithMouse("Cancel_AREAS");
    typeInto("leaking", "0.15");
    clickWithMouse("ok");
    EXPECT_FALSE(openBygg_kon(constructionWindows()));
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(project().Qe_Leaking, 0.15f);
    EXPECT_EQ(project().Qe_Totalyta, 200.0f);
    EXPECT_EQ(project().Qe_VOLYM, 500.0f);
    EXPECT_EQ(project().Qe_Floor(0), 200.0f);
    EXPECT_EQ(project().Qe_Floor(3), 1.0f);
    EXPECT_EQ(project().AreaPerPlaneChoice, 0);

    runs = 0;
    showBygg_kon(building()).activateWindow();
    clickWithMouse("FLOOR");
    typeInto("fvarde_3", "3");
    typeInto("fvarde_0", "150");
    clickWithMouse("OK_AREAS");
    clickWithMouse("ok");
    EXPECT_FALSE(openBygg_kon(constructionWindows()));
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(project().Qe_Totalyta, 450.0f);
    EXPECT_EQ(project().Qe_VOLYM, 1125.0f);
    EXPECT_EQ(project().Qe_Floor(0), 150.0f);
    EXPECT_EQ(project().Qe_Floor(3), 3.0f);
    EXPECT_EQ(project().AreaPerPlaneChoice, 1);
}

// Typed with the keys and left with a mouse click on OK, a refused entry gives its message at that first
// click, in every box of the dialog and of its area panel; the box keeps what was typed and nothing is
// stored.
TEST_F(BuildingDialogKeys, TheFirstClickOnOkAfterARefusedEntryGivesTheMessage) {
    const Project before = project();
    for (bool panel : {false, true}) {
        Bygg_kon &w = showBygg_kon(building());
        w.activateWindow();
        QApplication::processEvents();
        if (panel)
            clickWithMouse("FLOOR");
        QWidget *areas = control<QWidget>("AREAS");
        const char *ok = panel ? "OK_AREAS" : "ok";
        std::vector<plat::TextBox *> boxes;
        for (plat::TextBox *box : w.findChildren<plat::TextBox *>())
            if (box->isVisible() && box->isEnabled() && areas->isAncestorOf(box) == panel &&
                !box->property("outOfSight").toBool())
                boxes.push_back(box);
        ASSERT_GE(boxes.size(), 3u);
        for (plat::TextBox *box : boxes)
            for (const char *typed : {"abc", "1e39", "-1e39"}) {
                SCOPED_TRACE(box->objectName().toStdString() + " = " + typed);
                const QString own = box->text();
                const size_t asked = messages();
                typeInto(qPrintable(box->objectName()), QString::fromUtf8(typed));
                clickWithMouse(ok);
                ASSERT_TRUE(openBygg_kon(constructionWindows()));
                ASSERT_EQ(messages(), asked + 1) << "no message at the first click";
                EXPECT_NE(prompt.asked().back().text.find("(" + std::string(typed) + ")"), std::string::npos)
                    << prompt.asked().back().text;
                EXPECT_EQ(box->text(), QString::fromUtf8(typed));
                EXPECT_EQ(QApplication::focusWidget(), box);
                box->setText(own);
            }
        clickWithMouse("Cancel");
        ASSERT_FALSE(openBygg_kon(constructionWindows()));
    }
    EXPECT_EQ(project(), before);
    EXPECT_EQ(runs, 0);
}

// A building turned 315° or more opens as the angle less a whole turn, so the box shows -45..45.
TEST_F(BuildingDialogKeys, TheAngleBoxShowsATurnFromTheSouthEitherWay) {
    const std::pair<float, const char *> cases[] = {{315, "-45"}, {350, "-10"}, {314, "314"},
                                                    {45, "45"},   {0, "0"},     {-20, "-20"}};
    for (auto [stored, shown] : cases) {
        project().Omgivning.ByggnadsVinkel = stored;
        showBygg_kon(building());
        EXPECT_EQ(control<plat::TextBox>("vink")->text(), shown) << stored;
        clickWithMouse("Cancel");
        ASSERT_FALSE(openBygg_kon(constructionWindows()));
    }
}

// The facade dialog counts a value as changed when it moved by more than 0.001; only then does the building
// dialog's OK take the facades over and calculate.
TEST_F(BuildingDialogKeys, AFacadeValueCountsAsChangedBeyondAThousandth) {
    project().Pl_NoSimp = 1; // the heaviness as values: opening the facade dialog changes nothing itself
    struct Case {
        const char *typed; // the south wall's area, stored 50 m²
        bool changed;
    };
    for (const Case c : {Case{"50.002", true}, Case{"49.998", true}, Case{"50.0005", false},
                         Case{"49.9995", false}, Case{"50", false}}) {
        SCOPED_TRACE(c.typed);
        runs = 0;
        project().Qe_Wall(0, 0) = 50;
        project().Pl_stdkomp(0) = 1;
        showBygg_kon(building());
        clickWithMouse("FASADER");
        plat::Form *facades = openForm("Kon_wall");
        ASSERT_TRUE(facades);
        auto *south = facades->find<plat::TextBox>("vs0", 0);
        ASSERT_NE(south, nullptr);
        QTest::mouseClick(south, Qt::LeftButton);
        south->selectAll();
        QTest::keyClicks(south, c.typed);
        QTest::mouseClick(facades->find<QAbstractButton>("ok", -1), Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_FALSE(openForm("Kon_wall"));
        clickWithMouse("ok");
        ASSERT_FALSE(openBygg_kon(constructionWindows()));
        EXPECT_EQ(runs, c.changed ? 2 : 0);
        EXPECT_EQ(project().Qe_Wall(0, 0), c.changed ? qeltest::parseFloat(c.typed) : 50.0f);
        EXPECT_EQ(project().Pl_stdkomp(0), c.changed ? 0 : 1);
    }
}

// An accepted dialog renews the results' column choice when it closes, a cancelled one does not; the close
// box renews it when the dialog's last closing was an OK.
TEST_F(BuildingDialogKeys, OnlyAnAcceptedDialogRenewsTheResults) {
    struct Step {
        const char *close; // the button, or "" for the close box
        std::int16_t renewed;
    };
    for (const Step s : {Step{"Cancel", 0}, Step{"", 0}, Step{"ok", 1}, Step{"", 1}, Step{"Cancel", 0}}) {
        SCOPED_TRACE(*s.close ? s.close : "close box");
        projectGlobals().ResultsRefresh = 0;
        showBygg_kon(building());
        if (*s.close)
            clickWithMouse(s.close);
        else
            openBygg_kon(constructionWindows())->close();
        QApplication::processEvents();
        ASSERT_FALSE(openBygg_kon(constructionWindows()));
        EXPECT_EQ(projectGlobals().ResultsRefresh, s.renewed);
        EXPECT_EQ(runs, 0);
    }
}

} // namespace
