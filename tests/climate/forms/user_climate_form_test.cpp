/*
 * Operates the window in which a user reshapes the outdoor climate, and checks the hours it moves
 * between temperature classes. A class is half a degree, so 10 °C is class 20. The fixture puts a
 * year's hours into the single class -40, builds the window on that working climate and drives it
 * through its own controls; the results are read from the hour tables, the pixels of the curve
 * picture and the scripted prompt. Further tests compare the captions with the language files,
 * open the window through its slot and hand it a desktop, climate or prompt other than the
 * program's.
 */
#include "climate/climate_globals.h"
#include "climate/forms/climate_windows_state.h"
#include "climate/forms/user_climate_form.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/services.h"
#include "platform/qt/form_controls.h"
#include "settings/language.h"
#include "settings/language_fixture.h"
#include "startup/program_state.h"
#include "support/qt_answering_desktop.h"
#include "support/qt_number_boxes.h"
#include "support/scripted_prompt.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/windows_state_access.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "support/source_dir.h"
#include <filesystem>

namespace {

const std::filesystem::path languageFolder = std::filesystem::path(QEL_SOURCE_DIR) / "data" / "Language";

// The window's own design captions, which the Swedish language file must give back.
struct Design {
    // The control's name; a member of a control array has its index after an underscore, as nameOf
    // builds it.
    const char *control;
    const char *caption;
};
// Compared character by character, so the & before an access key and the trailing space of "Natt
// Verklig Utetemp " count.
const Design designCaptions[] = {
    {"PeriodF", "Period"},
    {"Period_0", "Dag och Nattperiod"},
    {"Period_1", "Dagperiod"},
    {"Period_2", "Nattperiod"},
    {"seldiagram", "Typ av diagram som skall ändras"},
    {"Diagram_0", "Fiktivtemperatur och Utetemperatur"},
    {"Diagram_1", "Fiktivtemperatur"},
    {"Diagram_2", "Utetemperatur"},
    {"LockTemp", "Lås utetemperaturen till...."},
    {"Mode_0", "Ett fix värde"},
    {"Mode_1", "Ett antal nivåer"},
    {"Mode_2", "Ett visst värde då den understiger detta värde"},
    {"Mode_3", "Ett visst värde då den överstiger detta värde"},
    {"DoOneLevel", "&Verkställ"},
    {"DoOneLevelCold", "Verkställ"},
    {"Autoscale_0", "Automatisk skala"},
    {"Autoscale_1", "Manuell skala"},
    {"ImpK", "importera tempkurvor"},
    {"ExpK", "exportera tempkurvor"},
    {"load", "hämta klimatmönsterfil"},
    {"store", "spara som klimatmönsterfil"},
    {"Aktivate", "&Verkställ"},
    {"Cancel", "&Lämna menyn"},
    {"tips",
     "För att återställa värdena läs in klimatdata på nytt, genom att välja ort bland standardklimaten "
     "efter att denna meny är lämnad."},
    {"ImpExportChois_0", "Dag Fiktiv Utetemp"},
    {"ImpExportChois_1", "Dag Verklig Utetemp"},
    {"ImpExportChois_2", "Natt Fiktiv Utetemp"},
    {"ImpExportChois_3", "Natt Verklig Utetemp "},
    {"ImpExportOk", "&Ok"},
    {"ImpExportCancel", "&Avbryt"},
};

struct UserClimateWindow : ::testing::Test {
    qel::ScopedProgramState state;
    qeltest::ScriptedPrompt prompt;
    qeltest::FakeLanguageParent parent;
    qel::Language language;
    qel::ClimateGlobals g;
    qel::UserClimate::State windowState;
    // The services below are built from parts of this object and from prompt, so both have to be
    // declared above them.
    qel::UnattendedServices unattended;
    // The window's refusals and questions go to the scripted prompt.
    qel::Services services{unattended.texts, unattended.control, prompt};
    std::unique_ptr<qel::UserClimate> w;

    void SetUp() override {
        state->prompt = &prompt;
        prompt.okBoxesAnswerThemselves();
        for (int p = 1; p <= 2; ++p) {
            // Together 8760 hours, a year of 365 days: 10 hours a day in the first period and 14
            // in the second.
            const int hours = p == 1 ? 3650 : 5110;
            for (int k = 1; k <= 5; ++k)
                qel::programRun().Work.ClimateHours[p][k][-40] = static_cast<std::int16_t>(hours);
            // With all hours in class -40, the share of the year jumps from 0 to 100 % there, so
            // the curve is a level line at -20 °C. The classes run from -100 to 100, that is -50
            // to 50 °C.
            for (int c = -100; c <= 100; ++c)
                qel::programRun().Work.Kv_FikPartOfYear[p][c] =
                    qel::programRun().Work.Kv_UtePartOfYear[p][c] = c < -40 ? 0.0f : 100.0f;
            // The extremes have to agree with the hours above, since the window's automatic scale
            // is taken from them.
            qel::programRun().Work.TempClassMin[p] = qel::programRun().Work.TempClassMax[p] = -40;
            qel::programRun().Work.HourClassMin[p] = qel::programRun().Work.HourClassMax[p] = -40;
        }
        load("Svenska.cod");
    }
    // Loads the window anew in the language of the shipped file.
    void load(const std::string &file) {
        // The old window goes before the language table it was given is filled anew, and only then
        // is the next one built with the new texts.
        w.reset();
        parent.folder = languageFolder.string();
        language.Parent = &parent;
        std::string name = file;
        ASSERT_EQ(language.SetLanguage(name), 2);
        w = std::make_unique<qel::UserClimate>(windowState, g, qel::programRun().Work, language, services, qel::programDesktop());
        w->show();
    }
    template <class T> T *find(const char *name) {
        T *c = w->findChild<T *>(QString::fromUtf8(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // Whether the colour is drawn within a pixel of the map point.
    bool drawnNear(double x, double y, double top, double bottom, QColor color) {
        const QImage &img = w->curveImage();
        // The picture spans x from -5 to 107, and y from 1.1 · top down to 1.15 · bottom. With top
        // 40 and bottom -60 the edges are 44 and -69, so class -40 lies at 84 / 113, about 0.74 of
        // the height.
        int px = static_cast<int>((x + 5) / 112 * img.width());
        int py = static_cast<int>((y - 1.1 * top) / (1.15 * bottom - 1.1 * top) * img.height());
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (img.valid(px + dx, py + dy) && img.pixelColor(px + dx, py + dy) == color)
                    return true;
        return false;
    }
};

TEST_F(UserClimateWindow, DesignChoicesAtLoad) {
    EXPECT_TRUE(find<QRadioButton>("Period_0")->isChecked());
    EXPECT_TRUE(find<QRadioButton>("Diagram_0")->isChecked());
    EXPECT_TRUE(find<QRadioButton>("Mode_0")->isChecked());
    EXPECT_TRUE(find<QRadioButton>("Autoscale_1")->isChecked());
    EXPECT_EQ(find<QLineEdit>("maxv")->text(), "20");
    EXPECT_EQ(find<QLineEdit>("minv")->text(), "-30");
    // A mode is already checked, but its panel appears only once an option is clicked.
    for (const char *panel : {"Modescreen_0", "Modescreen_1", "Modescreen_2", "Modescreen_3"})
        EXPECT_FALSE(find<QWidget>(panel)->isVisible()) << panel;
    // isHidden() looks at the widget's own flag. isVisible() would be false too when merely the
    // panel around the cover is hidden.
    EXPECT_FALSE(find<QWidget>("DontshowSelect2")->isHidden()) << "the cover over the level list";
    // The curves of -20 °C: red at class -40 across the diagram.
    EXPECT_TRUE(drawnNear(50, -40, 40, -60, QColor(255, 0, 0)));
}

TEST_F(UserClimateWindow, FixedLevelForBothPartsAndKinds) {
    // The option is already checked. A click still emits clicked in Qt, though not toggled, and
    // brings up the panel.
    find<QRadioButton>("Mode_0")->click();
    EXPECT_TRUE(find<QWidget>("Modescreen_0")->isVisible());
    find<QLineEdit>("OneLevelTemp")->setText("10");
    find<QPushButton>("DoOneLevel")->click();
    for (int p = 1; p <= 2; ++p)
        for (int k = 1; k <= 5; ++k) {
            // All hours have moved from class -40 to class 20, twice the 10 °C typed, and each
            // period keeps its own total.
            EXPECT_EQ(qel::programRun().Work.ClimateHours[p][k][20], p == 1 ? 3650 : 5110);
            EXPECT_EQ(qel::programRun().Work.ClimateHours[p][k][-40], 0);
        }
    EXPECT_EQ(g.ClimateTempTable[1][0], 10.0f);
    // The red lines at 10 degrees across the width, under the manual scale 20 / -30.
    EXPECT_TRUE(drawnNear(5, 20, 40, -60, QColor(255, 0, 0)));
    EXPECT_TRUE(drawnNear(95, 20, 40, -60, QColor(255, 0, 0)));
    // The earlier line at class -40 has to be gone: the curve is redrawn, not added to.
    EXPECT_FALSE(drawnNear(50, -40, 40, -60, QColor(255, 0, 0)));
}

// Only the chosen period and kind may change. Every hour lies at -20 °C, below the limit of 12.5,
// so all 3650 of the day move to class 25; the comma is read as the decimal sign.
TEST_F(UserClimateWindow, LowerCutOffOnTheDayOutdoorTemperature) {
    find<QRadioButton>("Period_1")->click();
    find<QRadioButton>("Diagram_2")->click();
    find<QRadioButton>("Mode_2")->click();
    find<QLineEdit>("OneLevelColdTemp")->setText("12,5");
    find<QPushButton>("DoOneLevelCold")->click();
    EXPECT_EQ(qel::programRun().Work.ClimateHours[1][1][25], 3650);
    EXPECT_EQ(qel::programRun().Work.ClimateHours[1][1][-40], 0);
    EXPECT_EQ(qel::programRun().Work.ClimateHours[1][2][-40], 3650); // fictive untouched
    EXPECT_EQ(qel::programRun().Work.ClimateHours[2][1][-40], 5110); // night untouched
    // The lowest class follows the hours; left at -40 it would stretch the automatic scale over an
    // empty range.
    EXPECT_EQ(qel::programRun().Work.HourClassMin[1], 25);
}

TEST_F(UserClimateWindow, LevelListAndCover) {
    find<QRadioButton>("Mode_1")->click();
    auto *list = find<QComboBox>("nivånr");
    auto *cover = find<QWidget>("DontshowSelect2");
    EXPECT_EQ(list->count(), 2);
    EXPECT_FALSE(cover->isVisible());
    find<QLineEdit>("Text3")->setText("4");
    ASSERT_EQ(list->count(), 4);
    EXPECT_EQ(list->itemText(3), QString::fromUtf8("Nivå 4"));
    EXPECT_EQ(list->currentIndex(), 0);
    // Too few, too many, empty and a lone sign: the cover returns over the list, and the list
    // keeps its four entries instead of being emptied.
    for (const char *bad : {"1", "1000", "", "-"}) {
        find<QLineEdit>("Text3")->setText(bad);
        EXPECT_TRUE(cover->isVisible()) << bad;
        EXPECT_EQ(list->count(), 4);
    }
}

TEST_F(UserClimateWindow, AutomaticScaleAndImportPanel) {
    // Set before the click that turns the automatic scale on, because the redraw takes its limits
    // from here: the highest class of one period's temperatures and the lowest of the other's
    // hours, 60 and -80.
    qel::programRun().Work.TempClassMax[1] = 60;
    qel::programRun().Work.HourClassMin[2] = -80;
    find<QRadioButton>("Autoscale_0")->click();
    // Top edge 1.1 * 60, bottom edge 1.15 * -80: grid lines every degree down to -40 °C.
    EXPECT_TRUE(drawnNear(50, -78, 60, -80, QColor(224, 224, 224)));
    // The zero line is black. Class 60, which is 30 °C, has a darker grey than the line at class
    // -78, or -39 °C.
    EXPECT_TRUE(drawnNear(50, 0, 60, -80, QColor(0, 0, 0)));
    EXPECT_TRUE(drawnNear(50, 60, 60, -80, QColor(192, 192, 192)));
    find<QPushButton>("ImpK")->click();
    EXPECT_TRUE(find<QWidget>("ImpExpPic")->isVisible());
    // While the panel is open the rest of the window is disabled, and leaving the panel enables it
    // again.
    EXPECT_FALSE(find<QGroupBox>("PeriodF")->isEnabled());
    find<QPushButton>("ImpExportCancel")->click();
    EXPECT_FALSE(find<QWidget>("ImpExpPic")->isVisible());
    EXPECT_TRUE(find<QGroupBox>("LockTemp")->isEnabled());
    find<QPushButton>("Cancel")->click();
    EXPECT_FALSE(w->isVisible());
}

// Every control whose tag is a text number, as (control, caption shown).
std::vector<std::pair<plat::Control *, QString>> taggedCaptions(qel::UserClimate &w) {
    std::vector<std::pair<plat::Control *, QString>> out;
    // The pointers belong to the window, so the list is good only until the window is loaded anew.
    for (plat::Control *c : w.controls())
        if (!c->Tag().isEmpty())
            out.emplace_back(c, c->Caption());
    return out;
}

QString nameOf(const plat::Control *c) {
    // A negative index means that the control is not part of an array, and its name stands alone.
    return c->Index() < 0 ? c->Name() : c->Name() + "_" + QString::number(c->Index());
}

TEST_F(UserClimateWindow, TheSwedishFileGivesBackTheDesignCaptions) {
    EXPECT_EQ(w->Caption(), QString::fromUtf8("Användarbaserat klimat"));
    for (const Design &d : designCaptions) {
        // findChild searches for QObjects, and the cast goes from there to the control interface.
        // A missing name gives null in both steps and is caught by the next line.
        auto *c = dynamic_cast<plat::Control *>(w->findChild<QObject *>(QString::fromUtf8(d.control)));
        ASSERT_NE(c, nullptr) << d.control;
        EXPECT_EQ(c->Caption(), QString::fromUtf8(d.caption)) << d.control;
    }
    for (const char *unit : {"Label2_1", "Label2_2", "Label2_3"})
        EXPECT_EQ(find<QLabel>(unit)->text(), "grC") << unit;
    // Without a tag no text is looked up, so the unit from the design stays, while the three
    // labels above take the file's "grC".
    EXPECT_EQ(find<QLabel>("Label2_0")->text(), QString::fromUtf8("°C")) << "panel 0 has no tag";
}

TEST_F(UserClimateWindow, EveryTextNumberOfTheWindowIsInBothLanguageFiles) {
    for (const char *file : {"Svenska.cod", "English.cod"}) {
        load(file);
        // A text number that the file lacks is shown in angle brackets, so a leading < gives it
        // away.
        EXPECT_FALSE(w->Caption().startsWith('<')) << file;
        for (auto [control, caption] : taggedCaptions(*w))
            EXPECT_FALSE(caption.isEmpty() || caption.startsWith('<'))
                << file << ": " << nameOf(control).toStdString() << " shows " << caption.toStdString();
    }
}

TEST_F(UserClimateWindow, TheEnglishFileTranslatesTheWindow) {
    load("English.cod");
    EXPECT_EQ(w->Caption(), "User-defined climate");
    EXPECT_EQ(find<QRadioButton>("Period_0")->text(), "Day and night period");
    EXPECT_EQ(find<QRadioButton>("Diagram_2")->text(), "Outdoor temperature");
    EXPECT_EQ(find<QPushButton>("ImpExportCancel")->text(), "&Cancel");
    EXPECT_EQ(find<QLabel>("Label2_2")->text(), QString::fromUtf8("°C"));
    // Text boxes keep their design texts.
    EXPECT_EQ(find<QLineEdit>("OneLevelTemp")->text(), "10");
    EXPECT_EQ(find<QLineEdit>("Text3")->text(), "2");
    find<QRadioButton>("Mode_1")->click();
    EXPECT_EQ(find<QComboBox>("nivånr")->itemText(1), "Level 2");
}

// A level beyond any climate's (1e39) is refused; the highest one taken (60 °C) is limited to the class
// range.
TEST_F(UserClimateWindow, ALevelBeyondTheNumberRangeIsLimitedToTheClassRange) {
    find<QRadioButton>("Period_1")->click();
    find<QRadioButton>("Diagram_2")->click();
    find<QRadioButton>("Mode_0")->click();
    // 1e39 is above the largest float, about 3.4e38. It is refused, and both the hours and the
    // lowest class stay at -40.
    find<QLineEdit>("OneLevelTemp")->setText("1e39");
    find<QPushButton>("DoOneLevel")->click();
    EXPECT_EQ(qel::programRun().Work.HourClassMin[1], -40);
    EXPECT_EQ(qel::programRun().Work.ClimateHours[1][1][-40], 3650);
    find<QLineEdit>("OneLevelTemp")->setText("60");
    find<QPushButton>("DoOneLevel")->click();
    // 60 °C would be class 120, but the tables end at 100, so all 3650 hours of the day land in
    // that last class.
    EXPECT_EQ(qel::programRun().Work.HourClassMin[1], 100);
    EXPECT_EQ(qel::programRun().Work.ClimateHours[1][1][100], 3650);
}

// The import and export panel's Load and Store ask the desktop the window was given, never the program's
// dialog: Load an open dialog, Store a save dialog.
TEST_F(UserClimateWindow, LoadAndStoreAskTheWindowsDesktop) {
    // The fixture's window goes first, since the new one uses the same windowState.
    w.reset();
    // Declared before the form, so that it is still there when the form is destroyed.
    qeltest::AnsweringDesktop desktop;
    qel::UserClimate form(windowState, g, qel::programRun().Work, language, services, desktop);
    form.show();
    form.findChild<QPushButton *>("ImpK")->click();
    form.findChild<QPushButton *>("load")->click();
    form.findChild<QPushButton *>("store")->click();
    ASSERT_EQ(desktop.asked.size(), 2u);
    EXPECT_FALSE(desktop.asked[0].save);
    EXPECT_TRUE(desktop.asked[1].save);
}

TEST_F(UserClimateWindow, LoadingAgainStartsFromTheDesignChoices) {
    w.reset();
    qel::UserClimate &first =
        qel::showUserClimate(qel::climateWindows(), g, qel::programRun().Work, language, services, qel::programDesktop());
    // Two choices that differ from the design, so that the next window would show it if they had
    // been remembered.
    first.find<plat::OptionButton>("Period", 2)->click();
    first.find<plat::OptionButton>("Autoscale", 0)->click();
    first.find<plat::CommandButton>("Aktivate")->click();
    auto &slot = qel::climateWindows().userClimate();
    // Aktivate has also closed the window; the slot is free although the object itself waits for
    // its deferred deletion.
    EXPECT_FALSE(slot.isLoaded());
    // Carries out that deletion now, as no event loop runs here. The reference first is not valid
    // afterwards.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    qel::UserClimate &again =
        qel::showUserClimate(qel::climateWindows(), g, qel::programRun().Work, language, services, qel::programDesktop());
    EXPECT_TRUE(again.isVisible());
    EXPECT_TRUE(again.find<plat::OptionButton>("Period", 0)->Value());
    EXPECT_TRUE(again.find<plat::OptionButton>("Autoscale", 1)->Value());
    EXPECT_EQ(&qel::showUserClimate(qel::climateWindows(), g, qel::programRun().Work, language, services, qel::programDesktop()),
              &again)
        << "a loaded window is brought forward";
}

TEST_F(UserClimateWindow, WorksOnTheWorkingClimateItWasGiven) {
    w.reset();
    // A copy with the same hours as the program's climate. The window gets the copy, so a change
    // in the program's own climate would mean that it wrote to the wrong one.
    auto other = std::make_unique<qel::WorkingClimate>(qel::programRun().Work);
    // A second copy that nobody changes, against which the program's climate is compared at the
    // end.
    const auto openBefore = std::make_unique<qel::WorkingClimate>(qel::programRun().Work);
    qel::UserClimate &form = qel::showUserClimate(qel::climateWindows(), g, *other, language, services, qel::programDesktop());
    form.find<plat::OptionButton>("Mode", 0)->click();
    form.find<plat::TextBox>("OneLevelTemp")->setText("10");
    form.find<plat::CommandButton>("DoOneLevel")->click();
    EXPECT_EQ(other->ClimateHours[1][1][20], 3650);
    EXPECT_EQ(other->ClimateHours[1][1][-40], 0);
    EXPECT_EQ(qel::programRun().Work.ClimateHours[1][1][-40], openBefore->ClimateHours[1][1][-40]);
    EXPECT_EQ(qel::programRun().Work.ClimateHours[1][1][20], openBefore->ClimateHours[1][1][20]);
    // The form writes into *other, so it is unloaded while that object still exists.
    form.Unload();
}

} // namespace

namespace {

// Every number box walked with letters, empty, -1, 1e30 and its bounds; a level that is no temperature of
// a climate is refused with a message naming it, and the hours stay where they were.
TEST_F(UserClimateWindow, TheNumberBoxesTakeOnlyNumbersOfTheirRange) {
    EXPECT_EQ(qeltest::undeclaredBoxes(*w), std::vector<std::string>{});
    EXPECT_EQ(qeltest::wrongMarks(*w), std::vector<std::string>{});

    find<QRadioButton>("Mode_0")->click();
    auto *level = find<QLineEdit>("OneLevelTemp");
    // Taken before the refusals: a refused level must leave the table of typed levels alone as
    // well as the hours.
    const float table = g.ClimateTempTable[1][0];
    // Letters, nothing, a number far too large, one just above the bound of 60, and a number
    // followed by a letter; the last shows that the whole text has to be a number.
    for (const char *bad : {"abc", "", "1e30", "61", "10x"}) {
        level->setText(bad);
        EXPECT_TRUE(qel::NumericBoxes::isMarked(level)) << bad;
        // Counted anew for each text, so each refusal has to bring exactly one message, neither
        // none nor two.
        const std::size_t asked = prompt.asked().size();
        find<QPushButton>("DoOneLevel")->click();
        EXPECT_EQ(qel::programRun().Work.ClimateHours[1][1][-40], 3650) << bad;
        EXPECT_EQ(g.ClimateTempTable[1][0], table) << bad;
        EXPECT_EQ(prompt.asked().size(), asked + 1) << bad;
    }
    // The message repeats the text as it was typed, followed by the allowed range.
    EXPECT_NE(prompt.asked().back().text.find("(10x)  [-60, 60] °C"), std::string::npos)
        << prompt.asked().back().text;
    // The bound itself belongs to the range: the hours leave class -40.
    level->setText("60");
    find<QPushButton>("DoOneLevel")->click();
    EXPECT_EQ(qel::programRun().Work.ClimateHours[1][1][-40], 0);
}

} // namespace

namespace {

// The window's texts: only the refusal's heading is its own.
struct RefusalTexts : qel::LocaleTexts {
    // Every other number gives an empty text, so the heading seen in the message can only have
    // come from these texts.
    std::string languageText(int n) override { return n == 2744 ? "Fel i rutan" : std::string(); }
};

// Letters in a level are refused by the prompt the opener gave the window, headed by the text of the texts
// it was given; the program's prompt, which has no answer, is never asked, and nothing is stored.
TEST_F(UserClimateWindow, ARefusalIsShownByThePromptItsOpenerGaveIt) {
    // Removes the window built with the fixture's services before one with other services is
    // opened.
    w.reset();
    qeltest::ScriptedPrompt program;
    state->prompt = &program;
    RefusalTexts texts;
    qeltest::ScriptedPrompt given;
    // One answer for the one message expected; the program's prompt gets none.
    given.answer(qel::MsgResult::OK);
    const qel::Services own{texts, unattended.control, given};
    qel::UserClimate &form =
        qel::showUserClimate(qel::climateWindows(), g, qel::programRun().Work, language, own, qel::programDesktop());
    form.findChild<QRadioButton *>("Mode_0")->click();
    form.findChild<QLineEdit *>("OneLevelTemp")->setText("abc");
    form.findChild<QPushButton *>("DoOneLevel")->click();

    ASSERT_EQ(given.asked().size(), 1u);
    const std::string &text = given.asked()[0].text;
    // The heading stands first and on a line of its own, followed by the typed text and the range.
    EXPECT_EQ(text.rfind("Fel i rutan\n", 0), 0u) << text;
    EXPECT_NE(text.find("(abc)  [-60, 60] °C"), std::string::npos) << text;
    EXPECT_TRUE(program.asked().empty());
    EXPECT_EQ(qel::programRun().Work.ClimateHours[1][1][-40], 3650);
    form.Unload();
}

} // namespace
