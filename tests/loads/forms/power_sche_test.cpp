// The schedule editor driven without a display: opening on a stored or a default schedule, the input
// lines, the point tools, the pattern panel, the archive and its files, and acceptance into the group.
#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "loads/forms/power_sche.h"
#include "loads/loads_globals.h"
#include "loads/schedule_file.h"
#include "settings/language.h"
#include "settings/language_fixture.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/program_state.h"
#include "support/qt_answering_desktop.h"
#include "support/qt_event_waits.h"
#include "support/qt_number_boxes.h"
#include "support/scripted_prompt.h"
#include "support/test_env.h"
#include "ui/forms/grunden_window_inputs.h"
#include "ui/forms/program_desktop.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QTest>

#include <filesystem>

#include "support/figures.h"
#include "support/source_dir.h"
#include <gtest/gtest.h>

namespace {

using qel::PowerSche;
using qel::Shema;

// One switch point: minutes after midnight and the level from then on. Equality is exact, which
// works because the tests compare whole minutes and levels that went through the same float
// conversion.
struct Row {
    float time;
    float level;
    bool operator==(const Row &) const = default;
};

// Lets a failed comparison print the rows as numbers instead of raw bytes.
std::ostream &operator<<(std::ostream &os, const Row &r) {
    return os << "(" << r.time << ", " << r.level << ")";
}

// Ntal counts only the points between the midnight row and the end row, so a schedule has Ntal + 2
// rows: Ntal 2 gives rows 0 to 3.
std::vector<Row> rowsOf(const Shema &s) {
    std::vector<Row> rows;
    for (int i = 0; i <= s.Ntal + 1; ++i)
        rows.push_back({s.Mat(i, 0), s.Mat(i, 1)});
    return rows;
}

// Needs at least the midnight row and the end row. Four rows give Ntal 2. The name and other
// fields are left alone.
void setRows(Shema &s, const std::vector<Row> &rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
        s.Mat(static_cast<int>(i), 0) = rows[i].time;
        s.Mat(static_cast<int>(i), 1) = rows[i].level;
    }
    s.Ntal = static_cast<std::int16_t>(rows.size() - 2);
}

// The zone-users form and the air-handling editor as the editor sees them.
class FakeOpener : public qel::ScheduleEditorOpener {
public:
    // Text, as the form's box would give it. The editor reads it when it opens, and tests change
    // it later to show that the target does not move.
    std::string room = "2";
    int twoZone = 0;
    int timeZone = 1;
    std::map<std::pair<int, int>, std::string> loads;
    std::map<std::string, std::string> air;
    int systemOption = 1;
    int minFlowUnit = 0;
    int userActivations = 0;
    int airActivations = 0;
    bool mainEnabled = true;
    int menusEnabled = 0;
    std::int16_t varies = 0;

    std::string Rumstypsnr() override { return room; }
    int TWOZONE() override { return twoZone; }
    int TimeZone() override { return timeZone; }
    // A box the test did not fill reads as an empty text, since operator[] adds a missing entry.
    // The same goes for airText().
    std::string loadValue(int kind, int index) override { return loads[{kind, index}]; }
    std::int16_t LoadVariesOverYear(int, int, int) override { return varies; }
    void userFormActivate() override { ++userActivations; }
    std::string airText(const std::string &box) override { return air[box]; }
    int SelSortMinFlowIndex() override { return minFlowUnit; }
    std::int16_t SystemValOption(int) override { return static_cast<std::int16_t>(systemOption); }
    void airFormActivate() override { ++airActivations; }
    void setMainWindowEnabled(bool on) override { mainEnabled = on; }
    void SetMenusEnabled() override { ++menusEnabled; }
};

std::string text(int n) {
    return "#" + std::to_string(n);
}

class PowerScheTest : public ::testing::Test {
protected:
    qel::ScopedProgramState programState;
    qeltest::ScriptedPrompt prompt;
    std::shared_ptr<FakeOpener> opener = std::make_shared<FakeOpener>();
    std::shared_ptr<qel::ShemaGrupp> group = std::make_shared<qel::ShemaGrupp>();
    std::shared_ptr<qel::LoadsTables> host = std::make_shared<qel::LoadsTables>();
    // Answers for the file dialog, used from the front. A test must queue one before each file
    // entry it clicks, as the callback takes front() without looking whether there is one.
    std::vector<std::optional<std::string>> dialogAnswers;
    std::vector<qel::ScheduleFileDialog> dialogs;
    plat::FormSlot<PowerSche> slot;
    qeltest::TempDir dir;

    void SetUp() override {
        programState->prompt = &prompt;
        qel::USERDAY_I() = 1;
        group->Initialize(); // the templates "Day" and "Night"
        qel::loadsGlobals().host = host;
    }
    // The window goes first, while the opener, group, host and temporary folder are still there.
    void TearDown() override { slot.unload(); }

    // The program's schedule-editor part, on the fixture's loads host.
    qel::ScheduleEditorProgram program() {
        return {*host,
                qel::popt(),
                qel::programServices(),
                qel::USERDAY_I(),
                programState->messageLoop,
                qel::programScheduleEditorContext};
    }
    // Loads the editor through its context and opens the schedule with the given code. The codes
    // map to load kinds: "0" gives kind 1, "2" gives 2, "4" gives 3 and "9" gives 0, the second
    // index used with the group. A language passed in is held by pointer and must outlive the
    // window.
    PowerSche &open(const std::string &code, const qel::Language *language = nullptr) {
        PowerSche::Context c{.opener = opener,
                             .group = group,
                             .strings = text,
                             .translate = [](plat::Form &) {},
                             .desktop = qel::programDesktop(),
                             .optionalFileDialog =
                                 [this](const qel::ScheduleFileDialog &d) {
                                     dialogs.push_back(d);
                                     auto answer = dialogAnswers.front();
                                     dialogAnswers.erase(dialogAnswers.begin());
                                     return answer;
                                 }};
        // Without a language the texts are the numbered ones and the form keeps the captions it
        // was built with.
        if (language) {
            c.strings = [language](int n) { return language->Strings(n); };
            c.translate = [language](plat::Form &f) { qel::TranslateFormTexts(f, *language); };
        }
        PowerSche &w = slot.load(program(), c);
        w.openSchedule(code);
        return w;
    }

    // A stored persons schedule of room type 2, summer.
    std::shared_ptr<Shema> storedPersons() {
        // The returned pointer shares the group's own schedule, so what OK writes can be read
        // through it without another lookup.
        auto s = group->LShema(1, 2, 1, 2);
        // Level 4 from 08:00 (480 min) to 18:00 (1080 min), otherwise 0.
        setRows(*s, {{0, 0}, {480, 4}, {1080, 0}, {1440, 0}});
        s->Namn = "Kontor";
        return s;
    }

    static void type(plat::TextBox *box, const QString &t) {
        // setText() does not emit textEdited, which Qt keeps for changes by the user, so the
        // signal is sent by hand to make the editor treat the text as typed.
        box->setText(t);
        emit box->textEdited(t);
    }
    static void click(QAction *a) { a->trigger(); }
};

TEST_F(PowerScheTest, OpensAWorkingCopyAndStoresTheEditsOnOk) {
    auto stored = storedPersons();
    PowerSche &w = open("2");
    // The main window is locked while the editor is open, and both OK and Cancel must release it
    // again.
    EXPECT_FALSE(opener->mainEnabled);
    EXPECT_EQ(w.LoadKind(), 2);
    EXPECT_EQ(w.Season(), 1);
    EXPECT_EQ(w.RoomType(), 2);
    // Editing the group's own schedule would make Cancel impossible, so the addresses must differ.
    EXPECT_NE(&w.EditShema(), stored.get());
    EXPECT_EQ(w.ctl<plat::TextBox>("Namn")->text(), QStringLiteral("Kontor"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("#2289"));
    EXPECT_EQ(w.ctl<plat::Label>("Beskrivning")->Caption(), QStringLiteral("#2311"));
    EXPECT_EQ(w.ctl<plat::TextBox>("time_l", 1)->text(), QStringLiteral("08:00"));
    EXPECT_EQ(w.ctl<plat::TextBox>("eff_l", 1)->text(), QStringLiteral("4"));
    EXPECT_FALSE(w.ctl("time_l", 0)->asWidget()->isEnabled()); // midnight is fixed
    EXPECT_FALSE(w.ctl("time_l", 3)->asWidget()->isEnabled()); // so is the end row

    // "+" appends a point 30 minutes after the last; "-" drops it again.
    w.ctl<plat::CommandButton>("Add_l")->click();
    EXPECT_EQ(w.EditShema().Ntal, 3);
    // The last point is at 1080, so the new one comes at 1110. The end row at 1440 moves down one
    // row.
    EXPECT_EQ(w.EditShema().Mat(3, 0), 1110);
    w.ctl<plat::CommandButton>("Sub_l")->click();
    EXPECT_EQ(w.EditShema().Ntal, 2);

    // A point at 12:00 through the add panel, then the one at 08:00 removed from the list.
    w.ctl<plat::CommandButton>("Add_po")->click();
    type(w.ctl<plat::TextBox>("AdFoTime"), QStringLiteral("12:00"));
    type(w.ctl<plat::TextBox>("AdFoEff"), QStringLiteral("6"));
    w.ctl<plat::CommandButton>("AdFoOk")->click();
    EXPECT_FALSE(w.ctl("AdFo")->asWidget()->isVisible());
    // The new point is put at its place in time, between 480 and 1080, not at the end.
    EXPECT_EQ(rowsOf(w.EditShema()), (std::vector<Row>{{0, 0}, {480, 4}, {720, 6}, {1080, 0}, {1440, 0}}));
    w.ctl<plat::CommandButton>("Rem_po")->click();
    auto *list = w.ctl<plat::ListBox>("RPo_List");
    // The schedule has five rows now, but the end row is not offered for removal.
    ASSERT_EQ(list->ListCount(), 4);
    // Two texts, 2364 and 2365, each followed by its value: the time 08:00 and the level 04.00.
    EXPECT_EQ(list->List(1), qeltest::qInMachineSign("#236408:00#236504.00"));
    list->setListIndex(0);
    EXPECT_FALSE(w.ctl("RPo_Ok")->asWidget()->isEnabled()); // midnight cannot go
    list->setListIndex(1);
    w.ctl<plat::CommandButton>("RPo_Ok")->click();
    EXPECT_EQ(rowsOf(w.EditShema()), (std::vector<Row>{{0, 0}, {720, 6}, {1080, 0}, {1440, 0}}));

    // Typing in the input lines: a time and a level.
    type(w.ctl<plat::TextBox>("time_l", 1), QStringLiteral("7:30"));
    type(w.ctl<plat::TextBox>("eff_l", 1), QStringLiteral("2,5"));
    // 7:30 is 7 × 60 + 30 = 450 minutes, and "2,5" is read with a decimal comma.
    EXPECT_EQ(w.EditShema().Mat(1, 0), 450);
    EXPECT_EQ(w.EditShema().Mat(1, 1), 2.5f);
    EXPECT_EQ(rowsOf(*stored)[1], (Row{480, 4})); // the group sees nothing yet
    EXPECT_FALSE(host->inputChanged);

    opener->room = "5"; // the opener shows another room type by now
    w.ctl<plat::CommandButton>("ok")->click();
    EXPECT_EQ(rowsOf(*stored), (std::vector<Row>{{0, 0}, {450, 2.5f}, {1080, 0}, {1440, 0}}));
    // The average counts 600 minutes, all of them at 2.5. It is not the mean over 24 hours, which
    // would be 2.5 × 630 / 1440, about 1.09.
    EXPECT_FLOAT_EQ(stored->Avg(1), (2.5f * 600 - 0) / 600);
    // The room type was fixed when the editor opened, so nothing may turn up under room 5.
    EXPECT_EQ(group->ExistShema(1, 2, 1, 5), 0); // stored where it was opened from
    EXPECT_TRUE(host->inputChanged);
    EXPECT_EQ(host->stamps, 0); // the editor does not touch the change stamp
    EXPECT_TRUE(host->runs.empty());
    EXPECT_EQ(opener->userActivations, 1);
    EXPECT_TRUE(opener->mainEnabled);
    // The window is unloaded through posted events, so the slot is empty only after they have run.
    QCoreApplication::processEvents();
    EXPECT_FALSE(slot.isLoaded());
}

TEST_F(PowerScheTest, OkStoresIntoTheGroupItWasGivenNotTheProgramsGroup) {
    // The program gets a group of its own, so that an editor reaching for the global one would
    // have somewhere to write and be found out.
    qel::createProgramSettings();
    qel::ShemaGrupp &programGroup = qel::popt().GS();
    programGroup.Initialize();
    // Remembered instead of assumed, so the test does not depend on what Initialize() puts there.
    const std::int16_t programHadOne = programGroup.ExistShema(1, 2, 1, 2);
    auto stored = storedPersons();
    PowerSche &w = open("2");
    type(w.ctl<plat::TextBox>("eff_l", 1), QStringLiteral("7"));
    w.ctl<plat::CommandButton>("ok")->click();
    EXPECT_EQ(rowsOf(*stored)[1], (Row{480, 7}));
    EXPECT_EQ(programGroup.ExistShema(1, 2, 1, 2), programHadOne);
}

TEST_F(PowerScheTest, BuildsTheDefaultScheduleFromTheLoadBoxes) {
    opener->room = "3";
    // Box 0 gives the level from 08:00 to 18:00 and box 1 the level outside it, so 5 and 2 become
    // the rows 2, 5, 2. The end row is 0.
    opener->loads[{1, 0}] = "5";
    opener->loads[{1, 1}] = "2";
    opener->twoZone = 1;
    opener->timeZone = 2;
    PowerSche &w = open("0");
    EXPECT_EQ(rowsOf(w.EditShema()), (std::vector<Row>{{0, 2}, {480, 5}, {1080, 2}, {1440, 0}}));
    EXPECT_EQ(w.EditShema().Namn, "3");
    EXPECT_EQ(w.windowTitle(), QStringLiteral("#2285 Helgdagar"));
    EXPECT_EQ(w.EditShema().MaxEVärdeAuto, 1);
    w.ctl<plat::CommandButton>("ok")->click();
    // Nothing was stored for room 3 before, so OK has to create the entry. It is checked for
    // before it is fetched.
    ASSERT_GT(group->ExistShema(1, 1, 1, 3), 0);
    EXPECT_EQ(group->LShema(1, 1, 1, 3)->Mat(1, 1), 5);
}

TEST_F(PowerScheTest, FanScheduleTakesTheFlowsOfTheAirHandlingEditor) {
    // One flow has a decimal comma and the other a point, and both must be read.
    opener->air = {{"MaxFlowExc", "2"}, {"MinFlowExc", "50"}, {"HygDayExc", "0,3"}, {"HygNightExc", "0.1"}};
    opener->minFlowUnit = 9; // the minimum flow in percent of the maximum
    PowerSche &w = open("9");
    const Shema &s = w.EditShema();
    EXPECT_EQ(rowsOf(s), (std::vector<Row>{{0, 0}, {480, 1}, {1080, 0}, {1440, 0}}));
    EXPECT_EQ(s.Vag, qel::True);
    EXPECT_EQ(s.VagHel, 2);
    // The minimum flow is a share of the maximum here: 50 % of 2 gives 1.
    EXPECT_EQ(s.VagHalv, 1);
    EXPECT_EQ(s.VagHygDag, 0.3f);
    EXPECT_EQ(s.VagHygNatt, 0.1f);
    EXPECT_EQ(s.MaxEVärde, 1.2f);
    // The levels of a fan schedule are speed states, not amounts, so rescaling them is not
    // offered.
    EXPECT_FALSE(w.ctl<plat::MenuItem>("MNU_tools_scal")->isVisible());
    EXPECT_TRUE(w.ctl<plat::CheckBox>("helfart", 1)->isChecked());

    // Fan states: checking the hygiene box of line 1 sets the level to 0; a click on the checked box keeps
    // it.
    w.ctl<plat::CheckBox>("hygien", 1)->click();
    // Level 1 goes with the full-speed box and level 0 with the hygiene box, so checking one
    // clears the other.
    EXPECT_EQ(w.EditShema().Mat(1, 1), 0);
    EXPECT_FALSE(w.ctl<plat::CheckBox>("helfart", 1)->isChecked());
    // A plain check box would clear itself on this second click. The line would then have no state
    // at all.
    w.ctl<plat::CheckBox>("hygien", 1)->click();
    EXPECT_TRUE(w.ctl<plat::CheckBox>("hygien", 1)->isChecked());
    EXPECT_EQ(w.EditShema().Mat(1, 1), 0);

    w.ctl<plat::CommandButton>("ok")->click();
    // Stored under room 1 although the opener shows room 2: the fan schedule does not follow the
    // room type.
    ASSERT_GT(group->ExistShema(1, 0, 1, 1), 0);
    // The nights are at level 0, which stands for the hygiene flow, so their average is the night
    // flow of 0.1 and not 0.
    EXPECT_FLOAT_EQ(group->LShema(1, 0, 1, 1)->Avg(2), 0.1f);
    EXPECT_EQ(opener->airActivations, 1);
}

TEST_F(PowerScheTest, FanWithoutFullSpeedFlowSaysSo) {
    // Queued before opening, because the message comes while the schedule is being opened. No air
    // boxes are filled, so the full-speed flow is missing.
    prompt.answer(qel::MsgResult::OK);
    open("9");
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].text, "#2361");
}

TEST_F(PowerScheTest, TimesOutOfOrderAskBeforeStoring) {
    auto stored = storedPersons();
    PowerSche &w = open("2");
    // A bare "7" means 07:00 = 420 minutes, earlier than the 480 of the point before it. The sort
    // indicator turns red at once, before OK is pressed.
    type(w.ctl<plat::TextBox>("time_l", 2), QStringLiteral("7"));
    EXPECT_EQ(w.ctl("sorteraf")->asWidget()->styleSheet(), qel::backgroundStyle(qel::rgbColor(255, 0, 0)));

    prompt.answer(qel::MsgResult::No);
    w.ctl<plat::CommandButton>("ok")->click();
    EXPECT_EQ(prompt.asked().back().title, "Fel ordingsföljd");
    // The answer No returns to the editor with the wrong order still there, so the user can mend
    // it.
    EXPECT_TRUE(slot.isLoaded());
    EXPECT_EQ(stored->Mat(2, 0), 1080); // nothing stored
    EXPECT_EQ(w.EditShema().Mat(2, 0), 420);

    prompt.answer(qel::MsgResult::Yes);
    w.ctl<plat::CommandButton>("ok")->click();
    // Yes stores the points in their row order: a time that is too early is moved to one minute
    // after the point before it, here 480 + 1 = 481.
    EXPECT_EQ(rowsOf(*stored), (std::vector<Row>{{0, 0}, {480, 4}, {481, 0}, {1440, 0}}));
}

TEST_F(PowerScheTest, SortPutsThePointsInOrder) {
    storedPersons();
    PowerSche &w = open("2");
    type(w.ctl<plat::TextBox>("time_l", 1), QStringLiteral("20"));
    w.ctl<plat::CommandButton>("sort")->click();
    // 20:00 is 1200 minutes and changes places with 1080. Each level moves with its time, and the
    // midnight and end rows stay where they are.
    EXPECT_EQ(rowsOf(w.EditShema()), (std::vector<Row>{{0, 0}, {1080, 0}, {1200, 4}, {1440, 0}}));
    EXPECT_EQ(w.ctl("sorteraf")->asWidget()->styleSheet(),
              qel::backgroundStyle(qel::rgbColor(192, 192, 192)));
}

TEST_F(PowerScheTest, UnacceptedEditsSurviveMessageBoxesAndReturningToTheWindow) {
    storedPersons();
    PowerSche &w = open("2");
    type(w.ctl<plat::TextBox>("eff_l", 1), QStringLiteral("9"));
    // A message box (here the question at OK, answered No) and the window's activation afterwards.
    type(w.ctl<plat::TextBox>("time_l", 2), QStringLiteral("7"));
    prompt.answer(qel::MsgResult::No);
    w.ctl<plat::CommandButton>("ok")->click();
    // Sent directly, so the test does not depend on the display moving the focus. An activation
    // that opened the schedule again would bring back level 4 and time 1080.
    QEvent deactivate(QEvent::WindowDeactivate);
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&w, &deactivate);
    QCoreApplication::sendEvent(&w, &activate);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.EditShema().Mat(1, 1), 9);
    EXPECT_EQ(w.EditShema().Mat(2, 0), 420);
}

TEST_F(PowerScheTest, CancelStoresNothing) {
    auto stored = storedPersons();
    PowerSche &w = open("2");
    w.ctl<plat::CommandButton>("Add_l")->click();
    w.ctl<plat::CommandButton>("Cancel")->click();
    // The added point was only in the working copy. Cancel still has to wake the opener, restore
    // the menus and release the main window.
    EXPECT_EQ(stored->Ntal, 2);
    EXPECT_FALSE(host->inputChanged);
    EXPECT_EQ(opener->userActivations, 1);
    EXPECT_EQ(opener->menusEnabled, 1);
    EXPECT_TRUE(opener->mainEnabled);
}

TEST_F(PowerScheTest, ManyPointsScrollThroughTheLines) {
    auto stored = group->LShema(1, 1, 1, 2);
    // Midnight, seven points and the end row make nine rows. Eight lines are visible, so the
    // scroll bar runs from 0 to 1.
    std::vector<Row> rows = {{0, 0}};
    for (int i = 1; i <= 7; ++i)
        rows.push_back({static_cast<float>(i * 60), static_cast<float>(i)});
    rows.push_back({1440, 0});
    setRows(*stored, rows);
    PowerSche &w = open("0");
    auto *scroll = w.ctl<qel::VScrollBar>("VScrol_l");
    EXPECT_FALSE(scroll->isHidden());
    EXPECT_EQ(scroll->Max(), 1);
    EXPECT_FALSE(w.ctl("time_l", 0)->asWidget()->isEnabled());
    EXPECT_TRUE(w.ctl("time_l", 7)->asWidget()->isEnabled());
    scroll->setValue(1); // the user scrolls
    EXPECT_EQ(w.ctl<plat::TextBox>("time_l", 0)->text(), QStringLiteral("01:00"));
    EXPECT_EQ(w.ctl<plat::TextBox>("eff_l", 0)->text(), QStringLiteral("1"));
    EXPECT_EQ(w.ctl<plat::TextBox>("eff_l", 6)->text(), QStringLiteral("7"));
    EXPECT_TRUE(w.ctl("time_l", 0)->asWidget()->isEnabled());
    EXPECT_FALSE(w.ctl("time_l", 7)->asWidget()->isEnabled());
    type(w.ctl<plat::TextBox>("eff_l", 2), QStringLiteral("0,5"));
    EXPECT_EQ(w.EditShema().Mat(3, 1), 0.5f);
}

TEST_F(PowerScheTest, PatternPanelWritesTheDefaultPattern) {
    auto stored = group->LShema(1, 3, 1, 2);
    // Half level all day, so that the rows written by the pattern stand out.
    setRows(*stored, {{0, 0.5f}, {1440, 0.5f}});
    PowerSche &w = open("4");
    click(w.ctl<plat::MenuItem>("MNU_tools_insert"));
    EXPECT_TRUE(w.ctl("mönster")->asWidget()->isVisible());
    EXPECT_TRUE(w.ctl("mönstergraf")->asWidget()->isVisible());
    type(w.ctl<plat::TextBox>("Mönster_Eff", 1), QStringLiteral("1"));
    EXPECT_FALSE(w.ctl("mönstergraf")->asWidget()->isVisible()); // equal levels: no pattern to show
    type(w.ctl<plat::TextBox>("Mönster_Eff", 1), QStringLiteral("0"));
    w.ctl<plat::CommandButton>("m_ok")->click();
    EXPECT_FALSE(w.ctl("mönster")->asWidget()->isVisible());
    // From 08:00 the level is 1 for 45 minutes and 0 for 15, four times over: 480 to 525 on, 525
    // to 540 off, and so on. The last off period has no closing point since the level stays 0
    // after it. The midnight row keeps its 0.5 up to 08:00.
    EXPECT_EQ(rowsOf(w.EditShema()), (std::vector<Row>{{0, 0.5f},
                                                       {480, 1},
                                                       {525, 0},
                                                       {540, 1},
                                                       {585, 0},
                                                       {600, 1},
                                                       {645, 0},
                                                       {660, 1},
                                                       {705, 0},
                                                       {1440, 0}}));
}

TEST_F(PowerScheTest, TemplatesAreStoredLoadedAndDeleted) {
    storedPersons();
    PowerSche &w = open("2");
    click(w.ctl<plat::MenuItem>("MNU_Arch_Sto_Mall_new"));
    EXPECT_TRUE(w.ctl("Arkiv_ok")->asWidget()->isEnabled());
    w.ctl<plat::TextBox>("EffekttypText")->setText(QStringLiteral("Mall A"));
    w.ctl<plat::CommandButton>("Arkiv_ok")->click();
    // The group starts with "Day" and "Night", so the new template is number 3. Templates count
    // from 1, while the list box counts from 0.
    ASSERT_EQ(group->G_Antal, 3);
    EXPECT_EQ(group->GShema(3)->Namn, "Mall A");
    EXPECT_EQ(group->GShema(3)->Mat(1, 1), 4);
    w.EditShema().Mat(1, 1) = 7; // later edits do not reach the template
    EXPECT_EQ(group->GShema(3)->Mat(1, 1), 4);

    // Loading template 1 ("Day") keeps the edited name with the template's behind it.
    click(w.ctl<plat::MenuItem>("MNU_Arch_Loa_Mall"));
    // Loading needs a choice from the list first, whereas storing a new template only needs a
    // name.
    EXPECT_FALSE(w.ctl("Arkiv_ok")->asWidget()->isEnabled());
    w.ctl<plat::ListBox>("Effekttyp")->setListIndex(0);
    w.ctl<plat::CommandButton>("Arkiv_ok")->click();
    EXPECT_EQ(w.EditShema().Namn, "Kontor (Day)");
    EXPECT_EQ(w.EditShema().Mat(1, 0), 480);
    EXPECT_EQ(w.EditShema().Mat(1, 1), 1);

    // Delete answered No leaves the frame open; Yes moves the later templates up.
    click(w.ctl<plat::MenuItem>("MNU_Arch_Del"));
    w.ctl<plat::ListBox>("Effekttyp")->setListIndex(1);
    prompt.answer(qel::MsgResult::No);
    w.ctl<plat::CommandButton>("Arkiv_ok")->click();
    // The question is built from text 2282, the template's name and text 2283, so it shows that
    // list index 1 means template 2.
    EXPECT_EQ(prompt.asked().back().text, "#2282Night#2283");
    EXPECT_TRUE(w.ctl("Arkiv")->asWidget()->isVisible());
    EXPECT_EQ(group->G_Antal, 3);
    prompt.answer(qel::MsgResult::Yes);
    w.ctl<plat::CommandButton>("Arkiv_ok")->click();
    EXPECT_EQ(group->G_Antal, 2);
    // "Mall A" moves from place 3 to 2, and place 3 then reads as empty.
    EXPECT_EQ(group->GShema(2)->Namn, "Mall A");
    EXPECT_EQ(group->GShemaS(3), 0);
}

// With no file dialog of its own the archive asks the desktop its opener gave it, never the program's
// dialog, and stores and reads the file it answered.
TEST_F(PowerScheTest, TheArchiveAsksTheDesktopItWasGiven) {
    storedPersons();
    qeltest::AnsweringDesktop desktop;
    // No file dialog callback is set here, unlike in open(), so the editor must turn to the
    // desktop.
    const PowerSche::Context c{.opener = opener,
                               .group = group,
                               .strings = text,
                               .translate = [](plat::Form &) {},
                               .desktop = desktop};
    PowerSche &w = slot.load(program(), c);
    w.openSchedule("2");
    desktop.answers = {(dir / "kontor").string()};
    click(w.ctl<plat::MenuItem>("MNU_Arch_Stoa_Mall_file"));
    ASSERT_EQ(desktop.asked.size(), 1u);
    EXPECT_TRUE(desktop.asked[0].save);
    EXPECT_EQ(desktop.asked[0].title, "#2358");
    ASSERT_TRUE(std::filesystem::exists(dir / "kontor.bsm")) << "the extension added to the name answered";

    // Changed away from the stored 4, so that finding 4 again can only come from the file.
    w.EditShema().Mat(1, 1) = 8;
    desktop.answers = {(dir / "kontor.bsm").string()};
    click(w.ctl<plat::MenuItem>("MNU_Arch_Loa_Mall_file"));
    ASSERT_EQ(desktop.asked.size(), 2u);
    EXPECT_FALSE(desktop.asked[1].save);
    EXPECT_EQ(w.EditShema().Mat(1, 1), 4) << "read back from the file stored";
}

TEST_F(PowerScheTest, ScheduleFilesRoundTripAndABadFileChangesNothing) {
    storedPersons();
    PowerSche &w = open("2");
    const std::string file = (dir / "kontor.bsm").string();
    dialogAnswers = {file};
    click(w.ctl<plat::MenuItem>("MNU_Arch_Stoa_Mall_file"));
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_TRUE(dialogs.back().save);
    EXPECT_EQ(dialogs.back().title, "#2358");

    // Storing over it answered No leaves the file as it was.
    const std::string before = qeltest::readAll(file);
    // Differs from the file's 4, so both an overwrite and the later load would show.
    w.EditShema().Mat(1, 1) = 8;
    dialogAnswers = {file};
    prompt.answer(qel::MsgResult::No);
    click(w.ctl<plat::MenuItem>("MNU_Arch_Stoa_Mall_file"));
    EXPECT_EQ(prompt.asked().back().text, "#2359");
    EXPECT_EQ(qeltest::readAll(file), before);

    dialogAnswers = {file};
    click(w.ctl<plat::MenuItem>("MNU_Arch_Loa_Mall_file"));
    EXPECT_EQ(w.EditShema().Mat(1, 1), 4);
    EXPECT_EQ(w.EditShema().Namn, "Kontor");

    // A file whose count lies beyond the rows, and one cut short: a message, the schedule stays.
    std::string bad = before;
    bad[2] = 120;
    const std::string badFile = (dir / "bad.bsm").string();
    qeltest::writeAll(badFile, bad);
    const std::string cutFile = (dir / "cut.bsm").string();
    qeltest::writeAll(cutFile, before.substr(0, before.size() - 3));
    // Neither the 4 in the files nor the 8 from before: a partly loaded file would replace it.
    w.EditShema().Mat(1, 1) = 3;
    // The two faults have reasons of their own, 2368 for the count and 2367 for the short file.
    // Both messages start with text 2366 and name the file.
    for (const auto &[path, reason] : {std::pair{badFile, "#2368"}, std::pair{cutFile, "#2367"}}) {
        dialogAnswers = {path};
        prompt.answer(qel::MsgResult::OK);
        click(w.ctl<plat::MenuItem>("MNU_Arch_Loa_Mall_file"));
        const std::string message = prompt.asked().back().text;
        EXPECT_EQ(message.rfind("#2366", 0), 0u) << message;
        EXPECT_NE(message.find(path), std::string::npos) << message;
        EXPECT_NE(message.find(reason), std::string::npos) << message;
        EXPECT_EQ(w.EditShema().Ntal, 2);
        EXPECT_EQ(w.EditShema().Mat(1, 1), 3);
    }
    EXPECT_EQ(qeltest::readAll(badFile), bad); // nothing written over
}

TEST_F(PowerScheTest, RescalingRefusesZeroAndNegativeValues) {
    storedPersons();
    PowerSche &w = open("2");
    // The refusal label hides itself by this timer. Ten milliseconds keeps the wait below short.
    w.ErrorViewShTimer().setInterval(10);
    click(w.ctl<plat::MenuItem>("MNU_tools_scal"));
    EXPECT_EQ(w.ctl<plat::TextBox>("scalMaxAkt", 0)->text(), qeltest::qInMachineSign("4.000"));
    EXPECT_EQ(w.ctl<plat::TextBox>("scalMinAkt")->text(), qeltest::qInMachineSign("0.000"));
    EXPECT_TRUE(w.ctl("Sh_Sh", 0)->asWidget()->isVisible());
    w.ctl<plat::TextBox>("scalMaxNew", 0)->setText(QStringLiteral("0"));
    w.ctl<plat::CommandButton>("scal_ok")->click();
    EXPECT_TRUE(w.ctl("ErrorViewSh", 4)->asWidget()->isVisible());
    // A new maximum of 0 is refused and the levels stay as they were.
    EXPECT_EQ(w.EditShema().Mat(1, 1), 4);
    qeltest::untilEvents([&] { return !w.ctl("ErrorViewSh", 4)->asWidget()->isVisible(); });
    EXPECT_FALSE(w.ctl("ErrorViewSh", 4)->asWidget()->isVisible());

    w.ctl<plat::TextBox>("scalMaxNew", 0)->setText(QStringLiteral("5"));
    w.ctl<plat::TextBox>("scalMinNew")->setText(QStringLiteral("2"));
    w.ctl<plat::CommandButton>("scal_ok")->click();
    EXPECT_FALSE(w.ctl("scal")->asWidget()->isVisible());
    // The range 0 to 4 is stretched to 2 to 5, so a level v becomes 2 + v × 3 / 4: 0 gives 2 and 4
    // gives 5. The end row is scaled too.
    EXPECT_EQ(rowsOf(w.EditShema()), (std::vector<Row>{{0, 2}, {480, 5}, {1080, 2}, {1440, 2}}));
}

TEST_F(PowerScheTest, ZonePanelTakesAnotherRoomTypesSchedule) {
    // Same load kind as the schedule to be opened but room type 1, while the editor is opened for
    // room 3.
    auto other = group->LShema(1, 2, 1, 1);
    setRows(*other, {{0, 1}, {600, 3}, {1440, 3}});
    other->Namn = "Rum 1";
    other->MaxEVärde = 20;
    opener->room = "3";
    PowerSche &w = open("2");
    click(w.ctl<plat::MenuItem>("MNU_Arch_Loa_lok"));
    EXPECT_TRUE(w.ctl("Framerum")->asWidget()->isVisible());
    w.ctl<plat::OptionButton>("FrType", 2)->click();
    w.ctl<plat::TextBox>("Frrum")->setText(QStringLiteral("1"));
    // OK opens only when the chosen kind and room have a stored schedule, whose name is then
    // shown.
    EXPECT_TRUE(w.ctl("fr_ok")->asWidget()->isEnabled());
    EXPECT_EQ(w.ctl<plat::Label>("Fr_g_text")->Caption(), QStringLiteral("Rum 1"));
    w.ctl<plat::CommandButton>("frrum_Up")->click();
    w.ctl<plat::CommandButton>("frrum_Up")->click();
    w.ctl<plat::CommandButton>("frrum_Up")->click();
    EXPECT_EQ(w.ctl<plat::TextBox>("Frrum")->text(), QStringLiteral("3")); // not beyond the room types
    EXPECT_FALSE(w.ctl("fr_ok")->asWidget()->isEnabled());                 // nothing stored there
    w.ctl<plat::TextBox>("Frrum")->setText(QStringLiteral("1"));
    w.ctl<plat::CommandButton>("fr_ok")->click();
    EXPECT_EQ(rowsOf(w.EditShema()), (std::vector<Row>{{0, 1}, {600, 3}, {1440, 3}}));
    // The rows are copied. Sharing the object would let edits for room 3 change room 1.
    EXPECT_NE(&w.EditShema(), other.get());
}

TEST_F(PowerScheTest, NewScheduleStartsOver) {
    storedPersons();
    PowerSche &w = open("2");
    click(w.ctl<plat::MenuItem>("MNU_Arch_New"));
    EXPECT_EQ(w.ArchiveMode(), -1);
    // Only the midnight and end rows are left, at level 1 all day. With no point between them
    // there is nothing to remove.
    EXPECT_EQ(rowsOf(w.EditShema()), (std::vector<Row>{{0, 1}, {1440, 1}}));
    EXPECT_FALSE(w.ctl("Rem_po")->asWidget()->isEnabled());
}

// The local-cooling schedules keep the description label the form gets from its texts at load; the
// shipped language files must give it a description, not another word.
TEST_F(PowerScheTest, LocalCoolingShowsTheDescriptionLabelOfTheShippedTexts) {
    const auto folder = std::filesystem::path(QEL_SOURCE_DIR) / "data" / "Language";
    qeltest::FakeLanguageParent parent;
    parent.folder = folder.string();
    const std::pair<const char *, const char *> files[] = {{"English.cod", "Description"},
                                                           {"Svenska.cod", "Beskrivning"}};
    for (auto [file, label] : files) {
        qel::Language language;
        language.Parent = &parent;
        std::string name = file;
        ASSERT_EQ(language.SetLanguage(name), 2) << file;
        for (const char *code : {"6", "7"}) {
            PowerSche &w = open(code, &language);
            // These two codes give no load kind of the ordinary sort, hence -1.
            EXPECT_EQ(w.LoadKind(), -1);
            EXPECT_EQ(w.ctl<plat::Label>("Beskrivning")->Caption(), QString::fromUtf8(label)) << file << code;
            // The window's callbacks point at this round's language object, so the window must be
            // gone before that object is.
            slot.unload();
        }
    }
}

// Every box of the editor is declared; the input lines are walked with letters, an empty box, -1, 1e30 and
// the ends of their ranges, and OK stores nothing while one is red.
TEST_F(PowerScheTest, EveryBoxIsCheckedAndOkWaitsForTimesAndLevels) {
    prompt.okBoxesAnswerThemselves();
    auto stored = storedPersons();
    const std::vector<Row> before = rowsOf(*stored);
    PowerSche &w = open("2");
    for (const std::string &line : qeltest::undeclaredBoxes(w))
        ADD_FAILURE() << line;
    for (const std::string &line : qeltest::wrongMarks(w))
        ADD_FAILURE() << line;
    for (const std::string &line : qeltest::okRefusesBadBoxes(
             w, "ok", [&] { return rowsOf(*stored) == before && !host->inputChanged; }))
        ADD_FAILURE() << line;
    ASSERT_TRUE(slot.isLoaded());
    // After the walk the boxes hold their own texts again, so the working copy must be back at the
    // start as well.
    EXPECT_EQ(rowsOf(w.EditShema()), before);
}

// A switch at 30 h or at -600 min used to be stored (as 24:00 and 00:00) without a word; a negative level
// as 0.
TEST_F(PowerScheTest, ATimeOutsideTheDayOrANegativeLevelIsRefused) {
    prompt.okBoxesAnswerThemselves();
    auto stored = storedPersons();
    const std::vector<Row> before = rowsOf(*stored);
    PowerSche &w = open("2");
    struct Case {
        const char *box;
        const char *text;
        const char *message;
    };
    // Bare numbers are hours, so "30" is 30:00 and "-10" is 600 minutes before midnight. 24:01 is
    // one minute past the upper end, which itself is allowed.
    const Case cases[] = {
        {"time_l", "30", "(30)  [00:00, 24:00]"},       {"time_l", "-10", "(-10)  [00:00, 24:00]"},
        {"time_l", "24:01", "(24:01)  [00:00, 24:00]"}, {"time_l", "abc", "(abc)  [00:00, 24:00]"},
        {"time_l", "", "()  [00:00, 24:00]"},           {"eff_l", "-10", "(-10)  [0, 200]"},
        {"eff_l", "1e30", "(1e30)  [0, 200]"},          {"eff_l", "", "()  [0, 200]"},
    };
    for (const Case &c : cases) {
        auto *box = w.ctl<plat::TextBox>(c.box, 1);
        // Put back at the end of each round, so that only one box is bad at a time.
        const QString own = box->text();
        type(box, QString::fromUtf8(c.text));
        EXPECT_TRUE(qel::NumericBoxes::isMarked(box)) << c.box << " " << c.text;
        EXPECT_EQ(rowsOf(w.EditShema()), before) << c.text; // nothing of it taken
        const size_t asked = prompt.asked().size();
        w.ctl<plat::CommandButton>("ok")->click();
        ASSERT_TRUE(slot.isLoaded()) << c.text;
        EXPECT_EQ(rowsOf(*stored), before) << c.text;
        EXPECT_FALSE(host->inputChanged) << c.text;
        // One OK asks one question, even though the box was already red from the typing.
        ASSERT_EQ(prompt.asked().size(), asked + 1) << c.text;
        EXPECT_NE(prompt.asked().back().text.find(c.message), std::string::npos)
            << prompt.asked().back().text;
        type(box, own);
    }
    // Times in the forms the lines take.
    type(w.ctl<plat::TextBox>("time_l", 1), QStringLiteral("7,5"));
    // 7.5 hours × 60 = 450 minutes.
    EXPECT_EQ(w.EditShema().Mat(1, 0), 450);
    type(w.ctl<plat::TextBox>("time_l", 2), QStringLiteral("24:00"));
    EXPECT_EQ(w.EditShema().Mat(2, 0), 1440);
    // With nothing before the colon the number is minutes alone, so this is 16:40.
    type(w.ctl<plat::TextBox>("time_l", 2), QStringLiteral(":1000"));
    EXPECT_EQ(w.EditShema().Mat(2, 0), 1000);
    w.ctl<plat::CommandButton>("ok")->click();
    EXPECT_EQ(rowsOf(*stored), (std::vector<Row>{{0, 0}, {450, 4}, {1000, 0}, {1440, 0}}));
}

// A time typed key by key that ends refused leaves nothing of its first keystrokes ("3" of "30" would be
// 03:00): the schedule and its chart stay as they were, and the box stays red. The same for a level.
TEST_F(PowerScheTest, ARefusedEntryTypedKeyByKeyLeavesTheScheduleAndItsChartAsTheyWere) {
    prompt.okBoxesAnswerThemselves();
    storedPersons(); // 00:00 0, 08:00 4, 18:00 0
    PowerSche &w = open("2");
    // Shown and activated because the test sends mouse and key events and takes a picture of the
    // chart.
    w.show();
    w.activateWindow();
    QApplication::processEvents();
    const auto chart = [&] { return w.ctl("GrafFolder")->asWidget()->grab().toImage(); };
    const QImage before = chart();
    // Selecting all first lets the first key replace the old text. The keys arrive one at a time,
    // so the editor sees each half-typed entry on the way.
    const auto typeKeys = [&](plat::TextBox *box, const char *text) {
        QTest::mouseClick(box, Qt::LeftButton);
        box->selectAll();
        QTest::keyClicks(box, QString::fromUtf8(text));
        QApplication::processEvents();
    };
    struct Case {
        const char *box, *typed, *own;
        int column;
        float stored;
    };
    // Each entry begins with something valid by itself: "2" and "24" before "24:5", "7" before
    // "7:3x", "1" before "1e30". The editor may take those for a moment but must go back to the
    // stored value once the whole is refused.
    for (const Case c : {Case{"time_l", "30", "08:00", 0, 480}, Case{"time_l", "24:5", "08:00", 0, 480},
                         Case{"time_l", "7:3x", "08:00", 0, 480}, Case{"eff_l", "1e30", "4", 1, 4},
                         Case{"eff_l", "2-", "4", 1, 4}}) {
        SCOPED_TRACE(c.typed);
        auto *box = w.ctl<plat::TextBox>(c.box, 1);
        typeKeys(box, c.typed);
        EXPECT_EQ(box->text(), QString::fromUtf8(c.typed));
        EXPECT_TRUE(qel::NumericBoxes::isMarked(box));
        EXPECT_EQ(w.EditShema().Mat(1, c.column), c.stored);
        EXPECT_TRUE(chart() == before) << "the chart shows what the first keystrokes made";
        typeKeys(box, c.own);
        EXPECT_FALSE(qel::NumericBoxes::isMarked(box));
    }
    // Taken, a time typed the same way moves the switch and the chart follows.
    typeKeys(w.ctl<plat::TextBox>("time_l", 1), "7:30");
    EXPECT_EQ(w.EditShema().Mat(1, 0), 450);
    // Shows that the picture does react to a change, without which the equal pictures above would
    // prove nothing.
    EXPECT_FALSE(chart() == before);
}

// A schedule read from a file or a template can hold a switch time beyond the day or a negative level in
// a row the lines do not show: OK brings the row into the lines, names it there and stores nothing.
TEST_F(PowerScheTest, ARowOutOfRangeBeyondTheLinesIsShownAndRefused) {
    prompt.okBoxesAnswerThemselves();
    struct Case {
        int row;
        Row bad;
        const char *box;
        const char *message;
    };
    // 1800 minutes is 30:00 and -600 is -10:00. The second case keeps row 8 at its own 480
    // minutes, so only the level is wrong. Row 2 is visible from the start and needs no scrolling.
    const Case cases[] = {{8, {1800, 8}, "time_l", "(30:00)  [00:00, 24:00]"},
                          {8, {480, -5}, "eff_l", "(-5)  [0, 200]"},
                          {2, {-600, 2}, "time_l", "(-10:00)  [00:00, 24:00]"}};
    for (const Case &c : cases) {
        auto stored = group->LShema(1, 1, 1, 2);
        std::vector<Row> rows = {{0, 0}};
        // Nine points plus the two fixed rows make eleven, more than the eight lines, so row 8 is
        // out of sight when the editor opens.
        for (int i = 1; i <= 9; ++i)
            rows.push_back({static_cast<float>(i * 60), static_cast<float>(i)});
        rows.push_back({1440, 0});
        rows[static_cast<size_t>(c.row)] = c.bad;
        setRows(*stored, rows);
        PowerSche &w = open("0");
        w.ctl<plat::CommandButton>("ok")->click();
        ASSERT_TRUE(slot.isLoaded()) << c.row;
        // Compared with the rows including the bad one: OK must not quietly correct the stored
        // schedule.
        EXPECT_EQ(rowsOf(*stored), rows) << c.row;
        EXPECT_FALSE(host->inputChanged);
        ASSERT_FALSE(prompt.asked().empty());
        EXPECT_NE(prompt.asked().back().text.find(c.message), std::string::npos)
            << prompt.asked().back().text;
        const int line = c.row - w.ctl<qel::VScrollBar>("VScrol_l")->Value();
        ASSERT_GE(line, 0);
        ASSERT_LE(line, 6);
        EXPECT_TRUE(qel::NumericBoxes::isMarked(w.ctl<plat::TextBox>(c.box, line))) << c.row;
        // The refused OK left the window open, and the next case needs one opened on its own rows.
        slot.unload();
    }
}

// The tool panels take nothing while one of their boxes is red.
TEST_F(PowerScheTest, ThePanelsTakeNothingWhileABoxIsRed) {
    prompt.okBoxesAnswerThemselves();
    storedPersons();
    PowerSche &w = open("2");
    const std::vector<Row> before = rowsOf(w.EditShema());
    struct Case {
        const char *open; // the menu entry or button that shows the panel
        const char *panel;
        const char *box;
        const char *text;
        const char *ok;
    };
    const Case cases[] = {
        {"MNU_tools_insert", "mönster", "Kl1", "25:00", "m_ok"},
        {"MNU_tools_insert", "mönster", "påsl", "0", "m_ok"},
        {"MNU_tools_insert", "mönster", "Mönster_SekvTid_0", "-45", "m_ok"},
        {"MNU_tools_insert", "mönster", "Mönster_Eff_0", "abc", "m_ok"},
        {"Add_po", "AdFo", "AdFoTime", "30", "AdFoOk"},
        {"Add_po", "AdFo", "AdFoEff", "-1", "AdFoOk"},
        {"MNU_tools_scal", "scal", "scalMaxNew_0", "abc", "scal_ok"},
        {"MNU_tools_scal", "scal", "scalMinNew", "-2", "scal_ok"},
    };
    for (const Case &c : cases) {
        // Some panels open from a menu entry and others from a button, so the name is tried as an
        // action first.
        if (auto *entry = w.findChild<QAction *>(QString::fromUtf8(c.open)))
            click(entry);
        else
            w.ctl<plat::CommandButton>(QString::fromUtf8(c.open))->click();
        // Good values in the add panel, so that its OK can fail only because of the box under
        // test, not because of one left bad by an earlier case.
        type(w.ctl<plat::TextBox>("AdFoTime"), QStringLiteral("12:00"));
        type(w.ctl<plat::TextBox>("AdFoEff"), QStringLiteral("6"));
        auto *box = w.findChild<plat::TextBox *>(QString::fromUtf8(c.box));
        ASSERT_NE(box, nullptr) << c.box;
        type(box, QString::fromUtf8(c.text));
        EXPECT_TRUE(qel::NumericBoxes::isMarked(box)) << c.box;
        const size_t asked = prompt.asked().size();
        w.ctl<plat::CommandButton>(QString::fromUtf8(c.ok))->click();
        EXPECT_TRUE(w.ctl(QString::fromUtf8(c.panel))->asWidget()->isVisible()) << c.box;
        EXPECT_EQ(rowsOf(w.EditShema()), before) << c.box;
        // One question for each refusal, and the panel stays open so the entry can be corrected.
        EXPECT_EQ(prompt.asked().size(), asked + 1) << c.box;
        // Closed by hand, since its own OK refused, so that the next case opens its panel afresh.
        w.ctl(QString::fromUtf8(c.panel))->asWidget()->hide();
    }
    // With good boxes again, the pattern panel writes its pattern.
    click(w.findChild<QAction *>("MNU_tools_insert"));
    for (auto [name, text] :
         {std::pair{"Kl1", "8:00"}, {"påsl", "1"}, {"Mönster_SekvTid_0", "45"}, {"Mönster_Eff_0", "1"}}) {
        auto *box = w.findChild<plat::TextBox *>(QString::fromUtf8(name));
        ASSERT_NE(box, nullptr) << name;
        type(box, QString::fromUtf8(text));
        EXPECT_FALSE(qel::NumericBoxes::isMarked(box)) << name;
    }
    w.ctl<plat::CommandButton>("m_ok")->click();
    EXPECT_FALSE(w.ctl("mönster")->asWidget()->isVisible());
    // The refusals above were due to the red boxes: with the same panel and good values, the
    // schedule does change.
    EXPECT_NE(rowsOf(w.EditShema()), before);
}

} // namespace
