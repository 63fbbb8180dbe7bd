// The input help: its tables, and where each value goes: the project, the open users dialog's working
// copies and boxes, or an open envelope dialog's boxes.
#include "common/number_input.h"
#include "loads/input_help.h"
#include "loads/users_dialog.h"
#include "user_loads_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using qel::InputHelp;
using qel::UsersDialog;

// Stands in for the program around the input help. Loads go to a real test host, while window
// values, messages, stamps and runs are just recorded, so a test can tell which way a value went.
class Host : public qel::InputHelpHost {
public:
    qel::UserLoadsData readLoads() override { return loads.data; }
    bool writeLoads(const qel::UserLoadsData &d) override { return loads.writeLoads(d); }
    qel::ShemaGrupp &projectSchedules() override { return *loads.gs; }
    // Null while no users dialog is open. Creating or resetting the member is how the tests switch
    // between the dialog and the project as the destination.
    UsersDialog *openUsersDialog() override { return users.get(); }
    void setLowestIndoorTemp(float c) override { lowest = c; }
    float hotWaterEnergy() override { return hotWater; }
    void setHotWaterEnergy(float v) override { hotWater = v; }
    // Returning false without recording anything means that no envelope dialog took the value; the
    // help then hands it to setWindowValue.
    bool intoOpenEnvelopeDialog(int target, int element, float value) override {
        if (!envelopeOpen)
            return false;
        boxes.push_back({target, element, value});
        return true;
    }
    void setWindowValue(int target, int element, float value) override {
        model.push_back({target, element, value});
    }
    void StampDateTime() override { ++stamps; }
    void runCalculation() override { ++runs; }
    void message(const std::string &text) override { messages.push_back(text); }

    struct Put {
        int target, element;
        float value;
        // Needed for comparing whole vectors of records; the float is compared exactly.
        bool operator==(const Put &) const = default;
    };
    // Declared before users because the dialog is built on it and must be destroyed first.
    qeltest::UserLoadsTestHost loads;
    std::unique_ptr<UsersDialog> users;
    float lowest = 0, hotWater = 30;
    bool envelopeOpen = false;
    std::vector<Put> boxes, model;
    int stamps = 0, runs = 0;
    std::vector<std::string> messages;
};

class InputHelpTest : public ::testing::Test {
protected:
    // Tests put the loads they need into the project before calling this, so that the dialog opens
    // on them.
    void openUsers() {
        host.users = std::make_unique<UsersDialog>(host.loads, qel::programServices());
        host.users->open();
    }
    qeltest::LocaleScope locale;
    Host host;
    InputHelp help{host, qel::programServices()};
};

TEST_F(InputHelpTest, PersonsOfADwellingBuilding) {
    host.loads.data.Qe_Totalyta = 1000;
    help.open();
    EXPECT_EQ(help.AntalPersoner[7], "0,00");
    EXPECT_EQ(help.AntalPersoner[10], "0");
    EXPECT_FALSE(help.hint.empty());
    // The source decides the persons per flat. With ten flats in each row, source 1 gives 16,20
    // for row 2, that is 1.62 a flat.
    help.setSource(1);
    for (int i = 0; i < 7; ++i)
        help.setFlats(i, "10");
    EXPECT_EQ(help.AntalPersoner[0], "*");
    EXPECT_EQ(help.AntalPersoner[2], "16,20");
    EXPECT_EQ(help.AntalPersoner[4], "30,90");
    EXPECT_EQ(help.AntalPersoner[7], "73,60");
    help.setSource(4);
    for (int i = 0; i < 7; ++i)
        help.setFlats(i, i == 1 ? "7,042254" : "0"); // 10 persons at 1.42 a flat
    EXPECT_EQ(help.AntalPersoner[10], "467");
    // The 467 spread over 1000 m² is 0.467 on average. Presence of 30 and 70 percent over two
    // equal parts gives 2 * 0.467 * 0.30 = 0.28 and 2 * 0.467 * 0.70 = 0.65.
    help.setPresenceShare(0, "30");
    EXPECT_EQ(help.PersonDygnsFördelning[1], "70");
    EXPECT_EQ(help.AntalPersoner[11], "0,28");
    EXPECT_EQ(help.AntalPersoner[12], "0,65");
}

TEST_F(InputHelpTest, PersonHeatGoesIntoTheModelOrTheOpenUsersDialog) {
    // A range counts as its middle: 70-100 gives 85, and 85 / 20 = 4.25.
    help.activityHeat = {"70-100", "120"};
    help.activitySelected = 0;
    help.PersonPerM2 = "20";
    help.open();
    EXPECT_DOUBLE_EQ(help.NewValue, 4.25);
    EXPECT_EQ(help.ResultToRoom, "Personvärme i rummet blir 4,25 [W/m²]");

    // Dialog closed: into the project, summer night of the weekday, room type 1.
    help.Set_PersonHeat_2_Click(1);
    // The button number holds the three choices: 1 means weekday, summer, night, and 7 below means
    // holiday, winter, night.
    EXPECT_FLOAT_EQ(host.loads.data.Lv_Load(1, 2, 2, 1, 1), 4.25f);

    // Dialog open with two day types, showing room 1 of the weekday: the holiday's winter night of
    // room 2 goes into its box, not into the project.
    host.loads.data.UserWeekdayHolidaySplit = 1;
    host.loads.data.LI_Different_in_Year(2, 2, 2) = 1;
    const qel::UserLoadsData before = host.loads.data;
    openUsers();
    // The selection counts from 0, so 1 is room type 2.
    help.RoomSelection_Click(1);
    help.Set_PersonHeat_2_Click(7);
    EXPECT_TRUE(host.loads.data == before);
    UsersDialog &u = *host.users;
    // Putting the value in has also moved the dialog to the holiday and to room type 2, so the
    // user sees the box that changed. The project gets it with OK.
    EXPECT_EQ(u.USERDAY_I, 2);
    EXPECT_EQ(u.shownRoom(), 2);
    EXPECT_EQ(u.box(2, UsersDialog::Value, 3), "4,25");
    ASSERT_TRUE(u.OK_knapp_Click());
    EXPECT_FLOAT_EQ(host.loads.data.Lv_Load(2, 2, 2, 2, 2), 4.25f);
}

TEST_F(InputHelpTest, PersonsPerZoneFollowTheDialogsMode) {
    host.loads.data.Qe_Totalyta = 400;
    host.loads.data.Lv_diff_area(1) = 25;
    host.loads.data.PersonAntalPerZon = 1;
    help.activityHeat = {"100"};
    help.activitySelected = 0;
    help.PersonPerM2 = "10";
    help.open();
    // Room type 1 has 25 percent of 400 m², and 100 / 10 = 10 W/m² over 100 m² is 1000 W. The 12.5
    // persons correspond to 80 W each; over the full 400 m², 4000 W likewise gives 50.
    EXPECT_DOUBLE_EQ(help.NewValue, 12.5);
    EXPECT_EQ(help.ResultToRoom, "Personvärme i rummet blir 12,50 [antal personer per zon]");
    help.Set_PersonHeat_2_Click(0);
    // Counts of persons are kept under kind 5, apart from the W/m² values under kind 2.
    EXPECT_FLOAT_EQ(host.loads.data.Lv_Load(1, 5, 1, 1, 1), 12.5f);
    host.loads.data.Ll_Max_rumstyper = 1; // the one room type is the whole 400 m²
    help.PersonPerM2_Change();
    EXPECT_DOUBLE_EQ(help.NewValue, 50);

    openUsers();
    // The project still says persons per zone, so the 10 below shows that the open dialog's mode
    // takes precedence over the stored one.
    host.users->setVbel(4, 0); // the open dialog now takes W/m²
    help.PersonPerM2_Change();
    EXPECT_DOUBLE_EQ(help.NewValue, 10);
}

TEST_F(InputHelpTest, BuildingButtonWritesTheOpenDialogsWorkingCopies) {
    host.loads.data.Qe_Totalyta = 100;
    help.open();
    help.setFlats(2, "10"); // 16.3 persons
    help.Intervärme = 1;
    openUsers();
    const qel::UserLoadsData before = host.loads.data;
    help.Set_PersonHeat_1_Click();
    EXPECT_TRUE(host.loads.data == before);
    // The expected number is read from the displayed text, so it has the same rounding as the
    // value written, and the checks can be exact.
    const float day = static_cast<float>(qel::NumValue(help.AntalPersoner[11]));
    EXPECT_EQ(host.users->Lvt_Load(2, 2, 1, 2, 2), day);
    EXPECT_EQ(host.users->box(2, UsersDialog::Value, 0), help.AntalPersoner[11]);
    // With the dialog gone, the same click has to write to the project instead.
    host.users.reset();
    help.Set_PersonHeat_1_Click();
    EXPECT_EQ(host.loads.data.Lv_Load(2, 2, 1, 2, 2), day);
    help.close();
    // Two clicks, one into the dialog and one into the project, still end in two runs and a single
    // stamp once the help is closed.
    EXPECT_EQ(host.runs, 2);
    EXPECT_EQ(host.stamps, 1);
}

TEST_F(InputHelpTest, NormRowsAndWindowValues) {
    help.open();
    help.close();
    EXPECT_EQ(host.runs, 0) << "nothing put in: no run";

    help.DataSelect = {0, 0, 1, 0};
    help.Set_HotWater_Click();
    // A second click must leave 24 as it is and not take the saving off again.
    help.Set_HotWater_Click();
    EXPECT_FLOAT_EQ(host.hotWater, 24) << "the saving applies once";
    help.DataSelect = {1, 1, 1, 0};
    help.Set_HotWater_Click();
    EXPECT_FLOAT_EQ(host.hotWater, 20);
    help.Set_IndoorTemp_Click();
    EXPECT_EQ(host.lowest, 21);

    // A null text means that there is no value to put in: a message appears and nothing is
    // recorded, as the single entry in model confirms later.
    help.Set_Window_Click(0, 2, nullptr);
    EXPECT_EQ(host.messages.size(), 1u);
    const std::string u = "2,9";
    const std::string g = "0.60-0.70";
    help.Set_Window_Click(0, 2, &u);
    // From here the value goes to the dialog's boxes and model stays as it was. The text
    // "0.60-0.70" is again taken at its middle, 0.65, and is read with decimal points although
    // "2,9" had a comma.
    host.envelopeOpen = true;
    help.Set_Window_Click(4, 1, &g);
    EXPECT_EQ(host.model, (std::vector<Host::Put>{{0, 2, 2.9f}}));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_FLOAT_EQ(host.boxes[0].value, 0.65f);
    help.close();
    EXPECT_EQ(host.runs, 2);
}

} // namespace
