// The measure editor's manual savings with their units, costs with their kinds, fixed place and groups,
// scope, detail parameters, horizon and texts, and the effect of the values on this building: each
// reaches the measure (and from there what the analysis reads) only through OK, once every value holds.
#include "analysis/measure_costs.h"
#include "analysis/total_analys_class.h"
#include "batch/analysis_figures.h"
#include "batch/document_case_engine.h"
#include "batch/forms/total_analys.h"
#include "batch/forms/total_analys_atgard.h"
#include "common/forms/file_dialog.h"
#include "heatsupply/primar_energi.h"
#include "heatsupply/primar_energi_units.h"
#include "measures/measure_apply.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/heat_supply_state.h"
#include "startup/program_state.h"
#include "support/figures.h"
#include "support/qt_calculated_program.h"
#include "support/shipped_program.h"
#include "ui/forms/program_desktop.h"
#include "ui/forms/program_total_analys.h"
#include "ui_total_analys_atgard.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QListWidgetItem>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

using namespace qel;

// x with two decimals, in the machine's sign as the editor writes its figures.
QString two(double x) {
    // Two fixed decimals keep the text comparable with what the editor shows: 0.8 becomes "0.80",
    // or "0,80" on a machine whose decimal sign is a comma.
    return qeltest::withDecimalSign(QString::number(x, 'f', 2), qel::machineNumberFormat().decimalSign);
}

// Opens the total analysis dialog on a fresh analysis for each test. The tests drive the measure
// editor from that dialog and then read the result back through analysis(), so what they check is
// what the editor handed over, not what its boxes show.
struct MeasureEditorPanels : qeltest::CalculatedProgram {
    void SetUp() override {
        CalculatedProgram::SetUp();
        // A fatal failure in the base set-up only returns from that function, so it has to be
        // asked for here. Stopping early leaves dialog null, which TearDown allows for.
        if (HasFatalFailure())
            return;
        // The new analysis is put in place before the dialog opens, so the dialog works on it and
        // not on one left from before. It brings five measures, which the tests on places and
        // groups count on.
        projectObjects().CurrentTotalAnalys = TotalAnalysClass::New();
        dialog = &showTotalAnalys(programTotalAnalysContext(2));
    }
    void TearDown() override {
        // The hook is global and the horizon test puts its own functions there. Emptying it here
        // keeps the next test from getting a file answer meant for this one.
        fileDialogHook() = nullptr;
        // Null when SetUp stopped early. Otherwise the dialog is cancelled while the calculated
        // program it belongs to still stands, that is, before the base tears it down.
        if (dialog)
            dialog->Cancel_Click();
        CalculatedProgram::TearDown();
    }
    // Opens the editor on the number one past the last measure, marked as new, and picks the type
    // before the subtype because subtypes belong to a type. The measure count stays as it is until
    // OK. The returned reference holds only while the editor is open: after OK or close it must
    // not be used.
    TotalAnalysAtgard &newMeasure(int type, int subtype) {
        TotalAnalysAtgard &e = showTotalAnalysAtgard(*dialog, analysis().AntalÅtgärder + 1, true);
        e.selectType(type);
        e.selectSubtype(subtype);
        return e;
    }
    // The analysis held by the open dialog. Tests ask for it again after each OK instead of
    // keeping figures from before.
    TotalAnalysClass &analysis() { return dialog->My_TotalAnalysVärde; }
    // The last message shown since `before` messages, "" when none.
    std::string toldSince(std::size_t before) {
        // Only the newest message is returned, so take the count right before the one action under
        // test. With 3 messages before and 3 after, the answer is "", which makes a search for an
        // expected name fail.
        return prompt.asked().size() > before ? prompt.asked().back().text : std::string();
    }
    // Checks that the captions fit and saves a picture in both languages. A failed ASSERT here
    // leaves only this helper, and the calling test goes on.
    static void shots(TotalAnalysAtgard &e, const std::string &what) {
        // Swedish comes last on purpose: the tests go on comparing Swedish messages and captions
        // after the pictures are taken, and with the order turned they would meet English ones.
        for (const char *language : {"English", "Svenska"}) {
            ASSERT_TRUE(qeltest::useShippedLanguage(std::string(language) + ".cod"));
            qeltest::expectWholeCaptions(e, std::string(language) + ".cod");
            qeltest::saveShotAs(e, "TotalAnalysAtgard_" + what + "_" + language);
        }
    }
    // Points at the form showTotalAnalys returned; the fixture closes it but does not delete it.
    // Null until SetUp has got that far.
    TotalAnalys *dialog = nullptr;
};

// Follows three savings from boxes and unit lists into the stored data texts, then through
// SetManuellÅtgärd into energy figures, so a mix-up of row, unit or energy kind shows at one of
// the steps.
TEST_F(MeasureEditorPanels, ManualSavingsWithTheirUnitsReachTheResult) {
    // Taken before the editor opens: it is the number the measure gets on OK, and nr - 1 is the
    // count that must stand after a refusal.
    const int nr = analysis().AntalÅtgärder + 1;
    TotalAnalysAtgard &e = newMeasure(1, 2);
    Ui::TotalAnalysAtgard &u = e.ui();
    const std::array<plat::ComboBox *, 3> lists{u.DataList_1, u.DataList_2, u.DataList_3};
    const char *const captions[] = {"Besparing av värme", "Besparing av el", "Besparing av fjärrkyla"};
    for (int r = 0; r < 3; ++r) {
        // Captions and input rows count from 1, the array of lists from 0, hence r + 1.
        EXPECT_EQ(e.caption(r + 1).toStdString(), captions[r]);
        plat::ComboBox *l = lists[static_cast<std::size_t>(r)];
        ASSERT_TRUE(l->isVisible());
        ASSERT_EQ(l->ListCount(), 3);
        EXPECT_EQ(l->List(0).toStdString(), "%");
        EXPECT_EQ(l->List(1).toStdString(), "MWh/år");
        EXPECT_EQ(l->List(2).toStdString(), "kWh/m².år");
        EXPECT_EQ(l->ListIndex(), 0); // a new measure saves per cent
    }
    EXPECT_FALSE(u.DataLabelSort_1->isVisible()); // the list stands in for the unit
    shots(e, "type1");
    // Heat 10 % less, electricity 2 MWh a year less, cooling 5 kWh/m² a year less.
    qeltest::typeInto(e.input(1, 1), "10");
    // Row 2 gets its figure while its unit still is per cent; choosing the unit afterwards must
    // leave the figure alone.
    qeltest::typeInto(e.input(2, 1), "2");
    qeltest::typeInto(e.input(3, 1), "5");
    u.DataList_2->setListIndex(1);
    u.DataList_3->setListIndex(2);
    // A letter is refused, naming the saving, and nothing is stored.
    qeltest::typeInto(e.input(2, 1), "2x");
    std::size_t before = prompt.asked().size();
    e.ok_Click();
    EXPECT_NE(toldSince(before).find("Besparing av el"), std::string::npos) << toldSince(before);
    // The two other rows were valid, but one bad value holds back the whole measure: the count is
    // unchanged and the editor stays open for a correction.
    EXPECT_EQ(analysis().AntalÅtgärder, nr - 1);
    EXPECT_TRUE(e.isVisible());
    qeltest::typeInto(e.input(2, 1), "2");
    e.ok_Click();
    // Lets the events queued by OK run before the analysis is read.
    QApplication::processEvents();
    ASSERT_EQ(analysis().AntalÅtgärder, nr);
    const TotalAnalysÅtgärdClass &m = analysis().ÅtgärdAt(nr);
    EXPECT_EQ(m.typ, 1);
    EXPECT_EQ(m.UnderTyp, 2);
    // Data 1 to 3 hold the figures as typed, and 5 to 7 the chosen index in the unit list of the
    // same row: "0" is %, "1" MWh/år and "2" kWh/m².år.
    const std::pair<int, const char *> stored[] = {{1, "10"}, {2, "2"}, {3, "5"},
                                                   {5, "0"},  {6, "1"}, {7, "2"}};
    for (const auto &[k, text] : stored)
        EXPECT_EQ(m.DataOr0(k), text) << k;
    // The result of a case of 100 MWh heat, 50 MWh electricity, 20 MWh cooling on 1000 m².
    CaseFigures row;
    // In kWh, with electricity at index 1, heat at 2 and cooling at 3. The editor's rows come in
    // another order (heat, electricity, cooling), so the checks below also cover that mapping.
    row.EnergiResult = {0, 50000, 100000, 20000, 0};
    // The 1000 is the floor area in m². It matters only for the unit per m²: 20000 - 5 * 1000 =
    // 15000, while the electricity goes 50000 - 2 * 1000 = 48000 whatever the area.
    SetManuellÅtgärd(analysis(), nr, 1000, row, programServices());
    EXPECT_FLOAT_EQ(row.EnergiResult[2], 90000); // 10 % of the heat
    EXPECT_FLOAT_EQ(row.EnergiResult[1], 48000); // 2 MWh
    EXPECT_FLOAT_EQ(row.EnergiResult[3], 15000); // 5 kWh on each of 1000 m²
}

// Writes the measure straight into the analysis, past the editor, to get a unit the editor's own
// list could not give.
TEST_F(MeasureEditorPanels, ManualUnitOutsideTheListIsAskedFor) {
    // A stored unit the list does not hold shows no choice; OK asks for one.
    TotalAnalysÅtgärdClass &stored = analysis().ÅtgärdAt(1);
    stored.typ = 1;
    stored.UnderTyp = 1;
    // The list has indexes 0 to 2, so "7" matches none of them.
    stored.SetData(5, "7");
    // A copy, not a reference: it is compared with the measure after the refused OK, which must
    // leave even the unknown unit as it was.
    const TotalAnalysÅtgärdClass kept = stored;
    TotalAnalysAtgard &e = showTotalAnalysAtgard(*dialog, 1, false);
    EXPECT_EQ(e.ui().DataList_1->ListIndex(), -1);
    const std::size_t before = prompt.asked().size();
    e.ok_Click();
    EXPECT_EQ(toldSince(before), "Välj enhet för Besparing av värme");
    EXPECT_EQ(analysis().ÅtgärdAt(1), kept);
    // Index 1 is a valid choice, so the same editor now accepts OK and the unit is stored as the
    // text "1".
    e.ui().DataList_1->setListIndex(1);
    e.ok_Click();
    EXPECT_EQ(analysis().ÅtgärdAt(1).DataOr0(5), "1");
}

// Sets a cost, a running cost, a fixed place, a group and a prerequisite in one editor, tries a
// refusal at both levels (group panel and editor), and ends with the kronor the analysis counts
// from the stored kinds.
TEST_F(MeasureEditorPanels, CostKindsPlaceAndGroupsReachTheAnalysis) {
    const float floor = project().Qe_Totalyta;
    // With no floor area the costs per m² would all be 0 and the comparisons below would prove
    // nothing.
    ASSERT_GT(floor, 0.0f);
    const int n = analysis().AntalÅtgärder;
    // The length of the place list and the numbers of the measures named below follow from this
    // count.
    ASSERT_EQ(n, 5);
    TotalAnalysAtgard &e = newMeasure(7, 1);
    Ui::TotalAnalysAtgard &u = e.ui();
    ASSERT_EQ(u.KostnadSortVal->ListCount(), 11);
    EXPECT_EQ(u.KostnadSortVal->List(10).toStdString(), "kr/m² solceller/solfångare");
    ASSERT_EQ(u.DKostList->ListCount(), 24);
    EXPECT_EQ(u.DKostList->List(23).toStdString(), "kr/m² solceller/solfångare per månad");
    EXPECT_EQ(u.DKostList->ListIndex(), 1); // "Kkr/År" for a new measure
    // 200 kr per m² of floor; 5 kr a month per m² of floor.
    u.KostnadSortVal->setListIndex(3);
    qeltest::typeInto(u.kostnad, "200");
    EXPECT_EQ(u.KostnadLabel->text(),
              "= " +
                  qeltest::withDecimalSign(QString::number(200.0 * floor / 1000, 'f', 1),
                                           qel::machineNumberFormat().decimalSign) +
                  " kkr (" + QString::number(floor, 'f', 0) + "m²)");
    // Kind 6 is a monthly figure per m², shown for a whole year. With 1000 m² of floor, 5 kr gives
    // 12 * 5 * 1000 / 1000 = 60.0 kkr a year.
    u.DKostList->setListIndex(6);
    qeltest::typeInto(u.DKostnad, "5");
    EXPECT_EQ(u.DKostLabel->text(),
              "= " +
                  qeltest::withDecimalSign(QString::number(12.0 * 5 * floor / 1000, 'f', 1),
                                           qel::machineNumberFormat().decimalSign) +
                  " kkr/år (" + QString::number(floor, 'f', 0) + "m²)");
    // Kind 1 has no area to multiply by, so the label is emptied instead of keeping the sum of the
    // former kind. Kind 3 is then chosen again, since that is what must be stored.
    u.KostnadSortVal->setListIndex(1);
    EXPECT_EQ(u.KostnadLabel->text(), "");
    u.KostnadSortVal->setListIndex(3);
    // Five measures: none, first, last, places 2 to 4 from the start and from the end.
    ASSERT_EQ(u.FixOrdningsplats->ListCount(), 9);
    EXPECT_EQ(u.FixOrdningsplats->List(8).toStdString(), "Plats 4 från slutet");
    // The list index itself is what gets stored: 4 here comes back as Prioritet 4.
    u.FixOrdningsplats->setListIndex(4);
    // Combination group 3, renamed with a set-up cost of 50 kkr.
    u.Grupp_1->setListIndex(3);
    EXPECT_TRUE(u.GruppChance_1->isVisible());
    EXPECT_EQ(e.groupMarker(1), QColor(255, 128, 0));
    EXPECT_FALSE(u.GruppChance_0->isVisible());
    u.Grupp_3->setListIndex(2);
    EXPECT_FALSE(u.GruppChance_3->isVisible()); // a prerequisite has no group to change
    // The entry is put together from the number and the present name of measure 2, so it follows
    // the analysis and is not a fixed text.
    EXPECT_EQ(u.Grupp_3->List(2).toStdString(),
              "Åtgärd nr 2 är genomförd. (" + analysis().ÅtgärdAt(2).Namn + ")");
    // The argument is the number of the group box. The panel opens on the group chosen there, here
    // number 3 of Grupp_1.
    e.GruppChance_Click(1);
    ASSERT_TRUE(u.GruppÄndring->isVisible());
    EXPECT_EQ(u.GruppÄndringNamn->text().toStdString(), "Kombinationsgrupp nr 3");
    qeltest::typeInto(u.GruppÄndringNamn, "Tak och fönster");
    // The name is valid and only the cost is not. The list must still show the old name after the
    // refusal, so the panel has to check everything before it takes over anything.
    qeltest::typeInto(u.GruppÄndringKostnad, "5x");
    std::size_t before = prompt.asked().size();
    u.GruppÄndringOk->click();
    EXPECT_NE(toldSince(before).find("Ställkostnad för grupp"), std::string::npos) << toldSince(before);
    EXPECT_TRUE(u.GruppÄndring->isVisible());
    EXPECT_EQ(u.Grupp_1->List(3).toStdString(), "Kombinationsgrupp nr 3");
    qeltest::typeInto(u.GruppÄndringKostnad, "50");
    // Kind 1 is a sum in kkr and needs only its unit; kind 3 is per m² of floor, so the same label
    // shows the resulting sum. For 1000 m², 50 gives 50.0 kkr.
    u.GruppÄndringKostnadSort->setListIndex(1);
    EXPECT_EQ(u.GruppÄndringUnit->text().toStdString(), "kkr");
    u.GruppÄndringKostnadSort->setListIndex(3);
    EXPECT_EQ(u.GruppÄndringUnit->text(),
              "Ställkostnaden för gruppen blir " +
                  qeltest::withDecimalSign(QString::number(50.0 * floor / 1000, 'f', 1),
                                           qel::machineNumberFormat().decimalSign) +
                  " kkr (area=" + QString::number(floor, 'f', 0) + "m²)");
    // Back to the plain sum before the panel's OK, as the stored kind is expected to be 1.
    u.GruppÄndringKostnadSort->setListIndex(1);
    shots(e, "groups");
    // The panel's OK changes only what the editor holds. The entry is renamed in the list, and the
    // choice must stay on 3 although the list text was replaced.
    u.GruppÄndringOk->click();
    EXPECT_FALSE(u.GruppÄndring->isVisible());
    EXPECT_EQ(u.Grupp_1->List(3).toStdString(), "Tak och fönster");
    EXPECT_EQ(u.Grupp_1->ListIndex(), 3);
    // Nothing reaches the analysis before OK; a running cost that is no number stops OK.
    EXPECT_EQ(analysis().GruppAt(2, 3).Gruppnamn, "Kombinationsgrupp nr 3");
    qeltest::typeInto(u.DKostnad, "fem");
    before = prompt.asked().size();
    e.ok_Click();
    EXPECT_NE(toldSince(before).find("Underhålls kostnader"), std::string::npos) << toldSince(before);
    // A refused OK holds back the accepted group change too, so measure and groups reach the
    // analysis together or not at all.
    EXPECT_EQ(analysis().AntalÅtgärder, n);
    EXPECT_EQ(analysis().GruppAt(2, 3).Gruppnamn, "Kombinationsgrupp nr 3");
    qeltest::typeInto(u.DKostnad, "5");
    shots(e, "costs");
    e.ok_Click();
    QApplication::processEvents();
    ASSERT_EQ(analysis().AntalÅtgärder, n + 1);
    // Read from the analysis after OK. The choices come back as list indexes: 3 and 6 for the cost
    // kinds, 3 for the group and 2 for the measure that must come first.
    TotalAnalysÅtgärdClass &m = analysis().ÅtgärdAt(n + 1);
    EXPECT_EQ(m.KostnadSort, 3);
    EXPECT_FLOAT_EQ(m.kostnad, 200);
    EXPECT_EQ(m.DriftKostnadSort, 6);
    EXPECT_FLOAT_EQ(m.DriftKostnad, 5);
    EXPECT_FLOAT_EQ(m.Prioritet, 4);
    EXPECT_EQ(m.KombinationsIndex, 3);
    EXPECT_EQ(m.EfterAnnanÅtgärd, 2);
    EXPECT_EQ(analysis().GruppAt(2, 3).Gruppnamn, "Tak och fönster");
    EXPECT_FLOAT_EQ(analysis().GruppAt(2, 3).GruppKostnad, 50);
    EXPECT_EQ(analysis().GruppAt(2, 3).GruppKostnadsSort, 1);
    // In kronor as the analysis counts them.
    const MeasureAreas areas = AreasOf(project(), LastResult{});
    // Whole kronor, where the editor's label shows thousands: for 1000 m² this is 200000 against
    // "200.0 kkr".
    EXPECT_FLOAT_EQ(TotalKostnad(m, areas), 200 * floor);
    EXPECT_FLOAT_EQ(NormDriftKostnad(m, areas), 12 * 5 * floor);
}

// Changes one value of each sort (cost, group choice, group name, day type, text) and cancels;
// whatever the editor wrote straight into the analysis would break the comparison with the copy.
TEST_F(MeasureEditorPanels, CancelLeavesMeasureAndGroupsAsTheyWere) {
    // Copied by value before the editor opens; a reference would follow any change and always
    // compare equal.
    const TotalAnalysÅtgärdClass kept = analysis().ÅtgärdAt(1);
    TotalAnalysAtgard &e = showTotalAnalysAtgard(*dialog, 1, false);
    Ui::TotalAnalysAtgard &u = e.ui();
    u.DKostList->setListIndex(0);
    qeltest::typeInto(u.DKostnad, "99");
    u.Grupp_2->setListIndex(4);
    e.GruppChance_Click(2);
    qeltest::typeInto(u.GruppÄndringNamn, "Annat namn");
    // The group panel is accepted with its own OK, so only the editor's Cancel stands between the
    // new name and the analysis.
    u.GruppÄndringOk->click();
    u.WorkDayAction->setChecked(!u.WorkDayAction->isChecked());
    qeltest::typeInto(u.Info_Screen_Text_2, "ändrad");
    u.Cancel->click();
    QApplication::processEvents();
    EXPECT_EQ(analysis().ÅtgärdAt(1), kept);
    EXPECT_EQ(analysis().GruppAt(3, 4).Gruppnamn, "Ej Kombinationsgrupp nr 4");
}

// The members are put in the analysis before the editor opens, since the description is built from
// what the other measures hold.
TEST_F(MeasureEditorPanels, NotCombinableGroupNamesItsMembers) {
    analysis().ÅtgärdAt(2).EjKombinationsIndex = 4;
    analysis().ÅtgärdAt(5).EjKombinationsIndex = 4;
    TotalAnalysAtgard &e = showTotalAnalysAtgard(*dialog, 2, false);
    Ui::TotalAnalysAtgard &u = e.ui();
    EXPECT_EQ(u.Grupp_2->ListIndex(), 4);
    EXPECT_EQ(u.GruppBeskr_2->text().toStdString(), "I gruppen ingår åtgärderna 2 och 5");
    EXPECT_EQ(e.groupMarker(2), QColor(128, 255, 128));
    // No other measure is in group 7, so the text names no numbers. Group 0 means no group at all:
    // no text, and no button to change it.
    u.Grupp_2->setListIndex(7);
    EXPECT_EQ(u.GruppBeskr_2->text().toStdString(), "Endast denna åtgärd ingår i gruppen");
    u.Grupp_2->setListIndex(0);
    EXPECT_EQ(u.GruppBeskr_2->text(), "");
    EXPECT_FALSE(u.GruppChance_2->isVisible());
}

// Limits a lighting measure to weekdays and one room type in the editor, then applies it to a copy
// of the document to see that only those loads change.
TEST_F(MeasureEditorPanels, DayTypesAndRoomsReachTheRule) {
    // Three room types in the building.
    Project &p = project();
    // Set before the editor opens: the room list gets one entry for each type, named after
    // Ps_Typename.
    p.Ll_Max_rumstyper = 3;
    p.Ps_Typename(1) = "Kontor";
    p.Ps_Typename(2) = "Korridor";
    p.Ps_Typename(3) = "Förråd";
    // The first index is the day type (1 weekday, 2 holiday) and the last the room type. These two
    // loads lie just outside the chosen scope, one by room and one by day, and must come out
    // unchanged.
    const float office = p.Lv_Load(1, 3, 1, 1, 1);
    const float corridorHoliday = p.Lv_Load(2, 3, 1, 1, 2);
    TotalAnalysAtgard &e = newMeasure(7, 2);
    Ui::TotalAnalysAtgard &u = e.ui();
    EXPECT_FALSE(u.PartOfBatch->isVisible()); // no composite building
    ASSERT_TRUE(u.WorkDayAction->isEnabled());
    // The two day types exclude each other: ticking one disables the other, and unticking frees it
    // again. Three clicks in all leave the weekday box ticked.
    u.WorkDayAction->click();
    EXPECT_FALSE(u.WeekEndAction->isEnabled());
    EXPECT_FALSE(u.WeekEndAction->isChecked());
    u.WorkDayAction->click();
    EXPECT_TRUE(u.WeekEndAction->isEnabled());
    // With both boxes unticked neither day type is stored as chosen.
    EXPECT_EQ(e.Åtgärd.WorkDayAction, 0);
    EXPECT_EQ(e.Åtgärd.WeekEndAction, 0);
    u.WorkDayAction->click();
    ASSERT_TRUE(u.TotalAnalysÅtgärdSetRum->isVisible());
    u.ParthOfRoom->click();
    // The second room type chosen; then all ticked and cancelled.
    e.TotalAnalysÅtgärdSetRum_Click();
    ASSERT_TRUE(u.TotalAnalysÅtgärdFrame->isVisible());
    ASSERT_EQ(u.ScopeBoxes->count(), 3);
    EXPECT_EQ(u.ScopeBoxes->item(0)->text().toStdString(), "Rumstyp 1 Kontor");
    EXPECT_EQ(u.ScopeBoxes->item(2)->text().toStdString(), "Rumstyp 3 Förråd");
    u.ScopeBoxes->item(1)->setCheckState(Qt::Checked);
    shots(e, "rooms");
    // The room list shares its OK and Cancel buttons with the choice of zones, which explains
    // their names.
    u.PartOfBatchOk->click();
    EXPECT_FALSE(u.TotalAnalysÅtgärdFrame->isVisible());
    // Opened again, the list must show the stored choice. Ticking every room and cancelling then
    // has to leave that choice as it was.
    e.TotalAnalysÅtgärdSetRum_Click();
    EXPECT_EQ(u.ScopeBoxes->item(1)->checkState(), Qt::Checked);
    u.TotalAnalysÅtgärdFrame_SelectAll_1->click();
    u.PartOfBatchCancel->click();
    // Rooms count from 1 in the rule but from 0 in the list, so the tick on item 1 is room type 2.
    for (int r = 1; r <= 3; ++r)
        EXPECT_FLOAT_EQ(e.Åtgärd.RumValAt(r), r == 2 ? 1.0f : 0.0f) << r;
    // A new lighting load of 10 W/m² in every period.
    for (int row = 1; row <= 4; ++row)
        qeltest::typeInto(e.input(row, 1), "10");
    shots(e, "scope");
    const int nr = analysis().AntalÅtgärder + 1;
    e.ok_Click();
    QApplication::processEvents();
    const TotalAnalysÅtgärdClass &m = analysis().ÅtgärdAt(nr);
    EXPECT_EQ(m.WorkDayAction, 1);
    EXPECT_EQ(m.PartOfRoom, 1);
    std::string error;
    // Builds a second document from an image of the open one. The measure is applied to that copy,
    // so the open project stays as it was and its loads can serve as the expected values.
    std::unique_ptr<ProjectDocument> doc = documentOf(imageOf(openDocument().parts()), "case", error,
                                                      &qel::hotWaterClimate(qel::hotWaterGlobals()));
    ASSERT_NE(doc, nullptr) << error;
    MeasureApplyInputs in;
    // ApplyMeasure gets the program's library of heat supply units through its inputs.
    in.library = &heat::PrimEnergy();
    const MeasureApplyResult r = ApplyMeasure(analysis(), nr, doc->parts(), in);
    ASSERT_EQ(r.ApplyOk, 1) << r.ApplyErrorText;
    // Weekdays of the corridor only.
    EXPECT_FLOAT_EQ(doc->model->Lv_Load(1, 3, 1, 1, 2), 10.0f);
    EXPECT_FLOAT_EQ(doc->model->Lv_Load(1, 3, 1, 1, 1), office);
    EXPECT_FLOAT_EQ(doc->model->Lv_Load(2, 3, 1, 1, 2), corridorHoliday);
}

// Goes through types in one open editor, so each case also checks that the former type's boxes are
// switched off again, not just that the right ones come on.
TEST_F(MeasureEditorPanels, DayTypesAndRoomsAreOfferedByType) {
    Project &p = project();
    p.Ll_Max_rumstyper = 2;
    // Days and rooms vary apart: types 6 and 13 can be limited to day types but not to rooms,
    // while 7 and 9 take both.
    const struct {
        int type;
        bool days, rooms;
    } cases[] = {{2, false, false}, {6, true, false},  {7, true, true},   {8, false, false},
                 {9, true, true},   {13, true, false}, {14, false, false}};
    TotalAnalysAtgard &e = newMeasure(1, 1);
    for (const auto &c : cases) {
        e.selectType(c.type);
        EXPECT_EQ(e.ui().WorkDayAction->isEnabled(), c.days) << c.type;
        EXPECT_EQ(e.ui().WeekEndAction->isEnabled(), c.days) << c.type;
        EXPECT_EQ(e.ui().ParthOfRoom->isEnabled(), c.rooms) << c.type;
        EXPECT_EQ(e.ui().TotalAnalysÅtgärdSetRum->isVisible(), c.rooms) << c.type;
        EXPECT_EQ(e.ui().Sheild->isVisible(), c.type == 13 || c.type == 14) << c.type;
    }
    EXPECT_FALSE(e.ui().PartOfBatch->isVisible());
    // Closed before the building is changed, so the next editor reads the new room count and
    // building type when it opens.
    e.close();
    // A composite building: zones for every type, rooms for lighting even with one room type.
    p.Ll_Max_rumstyper = 1;
    analysis().typ = 1;
    TotalAnalysAtgard &z = newMeasure(2, 1);
    ASSERT_TRUE(z.ui().PartOfBatch->isVisible());
    z.ui().PartOfBatch->click();
    EXPECT_EQ(z.Åtgärd.PartOfBatch, 1);
    EXPECT_FALSE(z.ui().ParthOfRoom->isEnabled());
    // The same editor, moved from facade to lighting: rooms become available and the zones stay.
    z.selectType(7);
    EXPECT_TRUE(z.ui().ParthOfRoom->isEnabled());
    EXPECT_TRUE(z.ui().PartOfBatch->isVisible());
}

// Takes a solar collector measure through the detail panel, the horizon file and the text panel,
// each with a refusal or a cancel on the way, and ends in the collector added to a copy of the
// document.
TEST_F(MeasureEditorPanels, DetailsHorizonAndTextsReachTheRule) {
    TotalAnalysAtgard &e = newMeasure(2, 1);
    Ui::TotalAnalysAtgard &u = e.ui();
    EXPECT_FALSE(u.Detajed_indata->isEnabled());
    e.selectType(13);
    e.selectSubtype(1);
    qeltest::typeInto(e.input(1, 1), "30");
    ASSERT_TRUE(u.Detajed_indata->isEnabled());
    EXPECT_FALSE(u.Detalj->isVisible());
    u.Detajed_indata->click();
    ASSERT_TRUE(u.Detalj->isVisible());
    e.Detalj_Click();
    ASSERT_TRUE(u.Detaljer->isVisible());
    EXPECT_EQ(u.DetaljLabel_0->text().toStdString(), "Väderstreck (söder=0,Väster=180 öster=-180)");
    EXPECT_EQ(u.DetaljSort_7->text().toStdString(), "W/°C.m²");
    EXPECT_TRUE(u.DetaljData_8->isVisible());
    // Fills the rows with standard values: 45, -20 and "ingen" among them. The tilt of 45 is not
    // touched again and turns up in the collector at the end.
    u.DetaljSet->click();
    EXPECT_EQ(u.DetaljData_1->text().toStdString(), "45");
    EXPECT_EQ(u.DetaljData_2->text().toStdString(), "-20");
    EXPECT_EQ(u.DetaljData_5->text().toStdString(), "ingen");
    // A letter in the direction is refused, naming it, and nothing of the rows is stored.
    qeltest::typeInto(u.DetaljData_2, "-15");
    qeltest::typeInto(u.DetaljData_0, "syd");
    const std::size_t before = prompt.asked().size();
    u.DetaljOk->click();
    EXPECT_NE(toldSince(before).find("Väderstreck"), std::string::npos) << toldSince(before);
    EXPECT_TRUE(u.Detaljer->isVisible());
    EXPECT_FLOAT_EQ(e.Åtgärd.Detalj[3], -20);
    // An efficiency above 1 cannot be.
    qeltest::typeInto(u.DetaljData_0, "20");
    qeltest::typeInto(u.DetaljData_3, "1.2");
    const std::size_t then = prompt.asked().size();
    u.DetaljOk->click();
    EXPECT_NE(toldSince(then).find("Optisk verkningsgrad för diffus solstrålning"), std::string::npos)
        << toldSince(then);
    // The direction of 20 was valid this time, yet it is not stored either, because the efficiency
    // in another row was refused.
    EXPECT_FLOAT_EQ(e.Åtgärd.Detalj[1], 0);
    qeltest::typeInto(u.DetaljData_3, "0.7");
    // An emptied text row is not stored empty but as "ingen".
    qeltest::typeInto(u.DetaljData_5, "");
    shots(e, "details");
    u.DetaljOk->click();
    EXPECT_FALSE(u.Detaljer->isVisible());
    EXPECT_FLOAT_EQ(e.Åtgärd.Detalj[1], 20);
    EXPECT_FLOAT_EQ(e.Åtgärd.Detalj[3], -15);
    EXPECT_FLOAT_EQ(e.Åtgärd.Detalj[4], 0.7f);
    EXPECT_EQ(e.Åtgärd.DetaljText[6], "ingen");
    // The own horizon file: chosen through the dialog; a cancelled dialog changes nothing.
    u.Sheild->setListIndex(2);
    ASSERT_TRUE(u.UseHorisontFile->isVisible());
    const std::string projectFolder = popt().GetAdress().Project().Dir;
    // Answers in place of the file dialog. The folder is captured by value because the function
    // stays in the global hook after this statement.
    fileDialogHook() = [projectFolder](const FileDialogRequest &r) {
        EXPECT_EQ(r.title, "Välj horisontbeskrivningsfil");
        EXPECT_EQ(r.folder, projectFolder); // the dialogs start in the project folder
        return std::string("/data/horisont.qeh");
    };
    u.SheildSet->click();
    EXPECT_EQ(e.Åtgärd.UseHorisontFile, "/data/horisont.qeh");
    // An empty path is how a cancelled dialog answers; the file chosen before must remain.
    fileDialogHook() = [](const FileDialogRequest &) { return std::string(); };
    u.SheildSet->click();
    EXPECT_EQ(u.UseHorisontFile->text().toStdString(), "/data/horisont.qeh");
    // Another choice hides the path but does not clear it, so the file is still there if the user
    // goes back.
    u.Sheild->setListIndex(1);
    EXPECT_FALSE(u.UseHorisontFile->isVisible());
    EXPECT_EQ(e.Åtgärd.UseHorisontFile, "/data/horisont.qeh");
    // The texts are stored as typed.
    qeltest::typeInto(u.Info_Screen_Text_2, "Plana solfångare");
    qeltest::typeInto(u.Info_Screen_Text_3, "Offert 12");
    // The text panel shows them; what is typed there is kept only by its OK.
    e.InfoText_Click();
    ASSERT_TRUE(u.Info_Screen->isVisible());
    EXPECT_EQ(u.Info_Screen_Text_0->text().toStdString(), "Plana solfångare");
    EXPECT_EQ(u.Info_Screen_Text_1->text().toStdString(), "Offert 12");
    qeltest::typeInto(u.Info_Screen_Text_1, "Offert 13");
    u.Cancel_Info_Screen->click();
    EXPECT_EQ(e.Åtgärd.HelpAt(2), "Offert 12");
    e.InfoText_Click();
    EXPECT_EQ(u.Info_Screen_Text_1->text().toStdString(), "Offert 12");
    qeltest::typeInto(u.Info_Screen_Text_1, "Offert 14");
    u.Ok_Info_Screen->click();
    EXPECT_FALSE(u.Info_Screen->isVisible());
    EXPECT_EQ(e.Åtgärd.HelpAt(2), "Offert 14");
    // The panel's OK also writes back to the editor's own box; otherwise the two would show
    // different texts.
    EXPECT_EQ(u.Info_Screen_Text_3->text().toStdString(), "Offert 14");
    e.showSummary(true);
    EXPECT_TRUE(u.Info_Screen_TextRR->isVisible());
    EXPECT_NE(u.Info_Screen_TextR->text().indexOf("Plana solfångare"), -1)
        << u.Info_Screen_TextR->text().toStdString();
    e.showSummary(false);
    const int nr = analysis().AntalÅtgärder + 1;
    e.ok_Click();
    QApplication::processEvents();
    const TotalAnalysÅtgärdClass &m = analysis().ÅtgärdAt(nr);
    EXPECT_EQ(m.Detajed_indata, 1);
    EXPECT_EQ(m.UseHorisont, 1);
    EXPECT_EQ(m.HelpAt(3), "Plana solfångare");
    EXPECT_EQ(m.HelpAt(2), "Offert 14");
    // The collector the measure adds works from 15 °C below zero, tilted 45°.
    std::string error;
    std::unique_ptr<ProjectDocument> doc = documentOf(imageOf(openDocument().parts()), "case", error,
                                                      &qel::hotWaterClimate(qel::hotWaterGlobals()));
    ASSERT_NE(doc, nullptr) << error;
    MeasureApplyInputs in;
    in.library = &heat::PrimEnergy();
    // The collector area is given to the measure from outside, as it is not among the values typed
    // above.
    in.SolarArea = 1000;
    const MeasureApplyResult r = ApplyMeasure(analysis(), nr, doc->parts(), in);
    ASSERT_EQ(r.ApplyOk, 1) << r.ApplyErrorText;
    const heat::PrimärEnergiUnits *unit = doc->HeatSupply->Unit(1);
    ASSERT_NE(unit, nullptr);
    EXPECT_FLOAT_EQ(unit->SolarOutTempLowLimit, -15.0f);
    EXPECT_EQ(unit->SolarInClin, 45);
    // The details count a quarter turn to the west as 180, twice the ordinary degrees, so the
    // typed 20 is halved to 10.
    EXPECT_EQ(unit->SolarDirection, 10); // 20° in the details' count is 10 in the unit's
    EXPECT_FLOAT_EQ(unit->SolarEfficiencyDiffuse, 0.7f);
}

// Checks the texts that set old and new values side by side while the user types. The old figures
// are read from the project first, and the last check makes sure the preview did not write to it.
TEST_F(MeasureEditorPanels, EffectPreviewComparesWithThisBuilding) {
    const Project &p = project();
    const float wall = p.Qe_Wall(0, 2);
    const float l1 = p.Qe_Leaking, l2 = p.Qe_Leaking2;
    const float door = p.Qe_PortUVal(0);
    ASSERT_GT(wall, 0.0f);
    TotalAnalysAtgard &e = newMeasure(2, 1);
    Ui::TotalAnalysAtgard &u = e.ui();
    // Here the figure is a factor on the present U-value: with a wall of 0.50, 0.8 gives "0.40".
    // It is typed with the machine's decimal sign so that it reads as a number there.
    qeltest::typeInto(e.input(1, 1), qeltest::inMachineSign("0.8").c_str());
    EXPECT_EQ(u.Hjälptext->text(), "Gammalt uvärde är " + two(wall) + " [W/m²·°C] Nytt uvärde blir " +
                                       two(0.8 * wall) + " [W/m²·°C]");
    shots(e, "preview");
    // New windows start from the building's own; the new U-value then shows against the old.
    e.selectType(3);
    EXPECT_FALSE(u.doit->isHidden());
    // Copies the building's three window values into Data 1 to 3, giving the user a starting point
    // to change one at a time.
    u.doit->click();
    EXPECT_FLOAT_EQ(e.Åtgärd.DataSgn(1), p.Qe_Window(0, 1));
    EXPECT_FLOAT_EQ(e.Åtgärd.DataSgn(2), p.Qe_Window(0, 2));
    EXPECT_FLOAT_EQ(e.Åtgärd.DataSgn(3), p.Qe_Window(0, 3));
    // Row 2 is the U-value, given as a new value and not as a factor, so 0.9 is shown as it is.
    qeltest::typeInto(e.input(2, 1), qeltest::inMachineSign("0.9").c_str());
    EXPECT_EQ(u.Hjälptext->text(), "Gammalt uvärde är " + two(p.Qe_Window(0, 2)) +
                                       " [W/m²·°C] Nytt uvärde blir " + two(0.9) + " [W/m²·°C]");
    // A type without an effect text shows none of another type's.
    e.selectType(7);
    EXPECT_EQ(u.Hjälptext->text(), "");
    e.selectType(16);
    e.selectSubtype(4);
    // Twenty per cent less, so both leakage figures are multiplied by 0.8: 0.50 would become 0.40.
    qeltest::typeInto(e.input(1, 1), "20");
    EXPECT_EQ(u.Hjälptext->text(), "Gammalt läckage är " + two(l1) + " [oms/tim] Nytt läckage blir " +
                                       two(0.8 * l1) + " [oms/tim] \nGammalt läckage är vid stor tempdiff " +
                                       two(l2) + " [oms/tim] Nytt läckage blir här blir " + two(0.8 * l2) +
                                       " [oms/tim] ");
    // Doors: half of the south doors get 1.2.
    e.selectType(17);
    // Typed with a comma whatever the machine's sign; the share must still be read as 0.5.
    qeltest::typeInto(u.FacadePart1, "0,5");
    EXPECT_FLOAT_EQ(e.Åtgärd.fasad[1], 0.5f);
    qeltest::typeInto(e.input(1, 1), qeltest::inMachineSign("1.2").c_str());
    ASSERT_TRUE(u.Label_Info_1->isVisible());
    // The mean over treated and untreated doors. With present doors of 2.0 it is 0.5 * 1.2 + 0.5 *
    // 2.0 = 1.60.
    EXPECT_EQ(u.Label_Info_1->text(), "Uvärde=" + two(static_cast<float>(0.5 * 1.2 + 0.5 * door)));
    // The share of the second facade was not changed and is the whole, so it shows the new value
    // alone.
    EXPECT_EQ(u.Label_Info_2->text(), qeltest::qInMachineSign("Uvärde=1.20"));
    shots(e, "doors");
    // Half of the building: a quarter of the south doors.
    qeltest::typeInto(u.Andel, qeltest::inMachineSign("0.5").c_str());
    EXPECT_EQ(u.Label_Info_1->text(), "Uvärde=" + two(static_cast<float>(0.25 * 1.2 + 0.75 * door)));
    e.selectType(2);
    EXPECT_FALSE(u.Label_Info_1->isVisible());
    // The preview changes nothing of the building.
    EXPECT_FLOAT_EQ(project().Qe_Wall(0, 2), wall);
}

// Gives each facade its own share, checks the upper limit of a share, and compares the walls of a
// copy with those of the open building after the measure is applied.
TEST_F(MeasureEditorPanels, SharesReachTheRuleAndStayWithinTheWhole) {
    const Project &p = project();
    const int nr = analysis().AntalÅtgärder + 1;
    TotalAnalysAtgard &e = newMeasure(2, 3);
    Ui::TotalAnalysAtgard &u = e.ui();
    ASSERT_TRUE(u.FacadePart1->isVisible());
    EXPECT_FALSE(u.GroundPart->isVisible());
    EXPECT_FALSE(u.RoofPart->isVisible());
    // A new U-value of 0.2 on the whole south facade and half of the north facade; the east stays.
    qeltest::typeInto(e.input(1, 1), "0.2");
    // The box number is one above the wall's index: FacadePart2 belongs to Qe_Wall(1, 2) and
    // FacadePart4 to Qe_Wall(3, 2). FacadePart1 keeps the whole share it starts with.
    qeltest::typeInto(u.FacadePart2, "0");
    qeltest::typeInto(u.FacadePart4, "0.5");
    // A share above the whole is refused, naming it.
    qeltest::typeInto(u.Andel, "1.5");
    const std::size_t before = prompt.asked().size();
    e.ok_Click();
    EXPECT_NE(toldSince(before).find("Andel av byggnad"), std::string::npos) << toldSince(before);
    EXPECT_EQ(analysis().AntalÅtgärder, nr - 1);
    qeltest::typeInto(u.Andel, "1");
    e.ok_Click();
    QApplication::processEvents();
    ASSERT_EQ(analysis().AntalÅtgärder, nr);
    std::string error;
    // Applied to a copy, so p still gives the walls as they were before the measure.
    std::unique_ptr<ProjectDocument> doc = documentOf(imageOf(openDocument().parts()), "case", error,
                                                      &qel::hotWaterClimate(qel::hotWaterGlobals()));
    ASSERT_NE(doc, nullptr) << error;
    MeasureApplyInputs in;
    in.library = &heat::PrimEnergy();
    const MeasureApplyResult r = ApplyMeasure(analysis(), nr, doc->parts(), in);
    ASSERT_EQ(r.ApplyOk, 1) << r.ApplyErrorText;
    EXPECT_FLOAT_EQ(doc->model->Qe_Wall(0, 2), 0.2f);
    EXPECT_FLOAT_EQ(doc->model->Qe_Wall(1, 2), p.Qe_Wall(1, 2));
    // Half of the wall keeps its old value: an old 0.50 would give 0.25 + 0.10 = 0.35.
    EXPECT_FLOAT_EQ(doc->model->Qe_Wall(3, 2), static_cast<float>(0.5 * p.Qe_Wall(3, 2) + 0.5 * 0.2));
    // Hot water treats roof and slab, heating no share of the building. (The editor above closed on OK and
    // is gone.)
    TotalAnalysAtgard &h = newMeasure(11, 1);
    EXPECT_TRUE(h.ui().GroundPart->isVisible());
    EXPECT_TRUE(h.ui().RoofPart->isVisible());
    EXPECT_FALSE(h.ui().FacadePart1->isVisible());
    h.selectType(8);
    EXPECT_FALSE(h.ui().Andel->isVisible());
}

} // namespace

// Follows who owns the name: a new measure is named by the program until the user enters the name
// box, the tick box hands it back to the program, and a stored measure is not renamed unasked.
TEST_F(MeasureEditorPanels, AutomaticNameFollowsTypeSubtypeAndFile) {
    // A new measure opens as a manual one, named so.
    TotalAnalysAtgard &fresh = showTotalAnalysAtgard(*dialog, analysis().AntalÅtgärder + 1, true);
    EXPECT_EQ(fresh.Åtgärd.typ, 1);
    EXPECT_EQ(fresh.Åtgärd.UnderTyp, 1);
    EXPECT_EQ(fresh.Åtgärd.Namn, "Manuell Manuell indata");
    fresh.close();
    TotalAnalysAtgard &e = newMeasure(2, 3);
    Ui::TotalAnalysAtgard &u = e.ui();
    // The box is unticked although the name is still automatic: for a new measure the naming runs
    // without it.
    EXPECT_FALSE(u.AutoName->isChecked());
    EXPECT_EQ(u.Namn->text().toStdString(), "Fasadåtgärder Ange nytt uvärde");
    EXPECT_EQ(e.Åtgärd.Namn, "Fasadåtgärder Ange nytt uvärde");
    // Once the user enters the name box the name is the user's.
    QFocusEvent entered(QEvent::FocusIn, Qt::MouseFocusReason);
    // The focus event is sent by hand, as entering the box is what makes the name the user's.
    QApplication::sendEvent(u.Namn, &entered);
    qeltest::typeInto(u.Namn, "Tilläggsisolering");
    e.selectSubtype(5);
    EXPECT_EQ(e.Åtgärd.Namn, "Tilläggsisolering");
    // Ticked, every subtype chosen names it again, and a chosen system file adds its name.
    u.AutoName->click();
    // The name is renewed when a subtype is chosen, so another one is picked after the tick.
    e.selectSubtype(4);
    EXPECT_EQ(e.Åtgärd.Namn, "Fasadåtgärder Ange förbättrad isolerng i procent av tidigare u-värde");
    e.selectType(6);
    e.selectSubtype(1);
    // Only the file's own name is added, without folder and extension: "C:\Data\Vent2.qes" gives
    // "Vent2".
    qeltest::typeInto(e.fileBox(), "C:\\Data\\Vent2.qes");
    const std::string named = "Åtgärder på klimathållningssystem Byte av ventilationssystem Vent2";
    EXPECT_EQ(u.Namn->text().toStdString(), named);
    const int nr = analysis().AntalÅtgärder + 1;
    e.ok_Click();
    QApplication::processEvents();
    ASSERT_EQ(analysis().AntalÅtgärder, nr);
    EXPECT_EQ(analysis().ÅtgärdAt(nr).Namn, named);
    // An existing measure keeps its name under another subtype.
    TotalAnalysAtgard &again = showTotalAnalysAtgard(*dialog, nr, false);
    again.selectType(2);
    again.selectSubtype(2);
    EXPECT_EQ(again.Åtgärd.Namn, named);
}

// Replaces the colour dialog with functions that record the colour offered and return an answer,
// once a colour and once a cancel.
TEST_F(MeasureEditorPanels, ColourIsChosenKeptOnCancelAndHiddenForLifetimeColours) {
    // Set before the editor opens, since the flag decides whether the colour button is shown.
    analysis().AnvändBrukstidsfärg = 0; // measures have colours of their own
    TotalAnalysAtgard &e = newMeasure(4, 1);
    Ui::TotalAnalysAtgard &u = e.ui();
    ASSERT_TRUE(u.Färg->isVisible());
    EXPECT_EQ(e.colour(), QColor(0, 0, 0)); // a new measure is black
    QColor offered;
    // Captures the local variable by reference, so it may only be called while this test runs.
    e.chooseColour = [&](const QColor &c) {
        offered = c;
        return QColor(0x12, 0x34, 0x56);
    };
    u.Färg->click();
    // Red lies in the lowest byte and blue in the highest: 0x12, 0x34, 0x56 become 0x563412.
    EXPECT_EQ(e.Åtgärd.Färg, 0x563412); // &HBBGGRR
    EXPECT_EQ(e.colour(), QColor(0x12, 0x34, 0x56));
    shots(e, "colour");
    // Cancelled in the dialog: the colour stays, and the dialog started from it.
    e.chooseColour = [&](const QColor &c) {
        offered = c;
        // A QColor without values is invalid, which is how a cancelled colour dialog answers.
        return QColor();
    };
    u.Färg->click();
    EXPECT_EQ(offered, QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(e.Åtgärd.Färg, 0x563412);
    const int nr = analysis().AntalÅtgärder + 1;
    e.ok_Click();
    QApplication::processEvents();
    EXPECT_EQ(analysis().ÅtgärdAt(nr).Färg, 0x563412);
    // With lifetime colours in use, a measure's own colour has no effect, so an editor opened now
    // hides both button and label, though the colour stays stored.
    analysis().AnvändBrukstidsfärg = 1;
    TotalAnalysAtgard &coloured = showTotalAnalysAtgard(*dialog, nr, false);
    EXPECT_FALSE(coloured.ui().Färg->isVisible());
    EXPECT_FALSE(coloured.ui().FärgLabel->isVisible());
}

// Stores a measure directly in the analysis, opens it, and checks what the viewer shows, that each
// copy button takes its own text, and that viewing leaves the measure alone.
TEST_F(MeasureEditorPanels, ViewerShowsNameAndDescriptionAndCopiesOne) {
    const int nr = analysis().AntalÅtgärder + 1;
    TotalAnalysÅtgärdClass &m = analysis().ÅtgärdAt(nr);
    m.typ = 4;
    m.UnderTyp = 5;
    m.SetData(1, "200");
    m.Namn = "Vindsbjälklag";
    m.Beskrivning = "200 mm lösull på vinden";
    // Raised only after the measure is filled in; from here on it counts as an existing one and
    // can be opened as such.
    analysis().AntalÅtgärder = static_cast<std::int16_t>(nr);
    TotalAnalysAtgard &e = showTotalAnalysAtgard(*dialog, nr, false);
    Ui::TotalAnalysAtgard &u = e.ui();
    EXPECT_FALSE(u.TextViewer->isVisible());
    u.Imp->click();
    ASSERT_TRUE(u.TextViewer->isVisible());
    EXPECT_EQ(u.TextViewerText_0->toPlainText().toStdString(), "Vindsbjälklag");
    EXPECT_EQ(u.TextViewerText_1->toPlainText().toStdString(), "");
    EXPECT_EQ(u.TextViewerText_2->toPlainText().toStdString(), "200 mm lösull på vinden");
    shots(e, "viewer");
    const std::pair<QPushButton *, const char *> copies[] = {{u.CopyT_2, "200 mm lösull på vinden"},
                                                             {u.CopyT_0, "Vindsbjälklag"}};
    for (const auto &[button, text] : copies) {
        u.Imp->click();
        // Other text is put on the clipboard first, so a button that copied nothing would be found
        // out.
        QGuiApplication::clipboard()->setText("något annat");
        button->click();
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), text);
        // Copying also closes the viewer, which is why each round opens it again.
        EXPECT_FALSE(u.TextViewer->isVisible());
    }
    u.Imp->click();
    // The way out without copying.
    u.OkApop->click();
    EXPECT_FALSE(u.TextViewer->isVisible());
    EXPECT_EQ(e.Åtgärd.Namn, "Vindsbjälklag"); // the viewer changes nothing
}

// The button must read the shading group named by ShadeEditLast, for both subtypes, and must
// refuse when that names no group of the building.
TEST_F(MeasureEditorPanels, ShadingReadsTheGroupTheShadingWindowLastWorkedOn) {
    Project &p = project();
    // Group 1 holds other values, so a wrong group shows.
    for (int g = 0; g <= 4; ++g) {
        // Every group gets the same filler values, and group 2 then gets six different ones, so
        // both a wrong group and two swapped values show.
        p.Qe_ShadeFaktorDir(g, 0) = 0.9f;
        p.Qe_ShadeFaktorDiff(g, 0) = 0.9f;
        p.Qe_ShadeFaktorDir(g, 1) = 0.9f;
        p.Qe_ShadeFaktorDiff(g, 1) = 0.9f;
        p.Qe_ShadeOnTemp(g, 0) = 1;
        p.Qe_ShadeOnTemp(g, 1) = 2;
    }
    p.ShadeEditLast = 2;
    p.Qe_ShadeFaktorDir(2, 0) = 0.6f;
    p.Qe_ShadeFaktorDiff(2, 0) = 0.7f;
    p.Qe_ShadeFaktorDir(2, 1) = 0.25f;
    p.Qe_ShadeFaktorDiff(2, 1) = 0.5f;
    p.Qe_ShadeOnTemp(2, 0) = 12;
    p.Qe_ShadeOnTemp(2, 1) = 18;
    // Data(1..6): direct and diffuse at the low temperature, at the high, then the two temperatures.
    const std::array<const char *, 6> read{"0.6", "0.7", "0.25", "0.5", "12", "18"};
    // Both subtypes read the same six values, each in an editor of its own, so nothing carries
    // over from one to the next.
    for (int sub : {3, 1}) {
        TotalAnalysAtgard &e = newMeasure(12, sub);
        Ui::TotalAnalysAtgard &u = e.ui();
        ASSERT_TRUE(u.doit->isVisible()) << sub;
        EXPECT_EQ(u.doit->text().toStdString(), "Läs in aktuell solskydd");
        u.doit->click();
        for (int k = 1; k <= 6; ++k)
            EXPECT_EQ(e.Åtgärd.DataOr0(k), read[static_cast<std::size_t>(k - 1)]) << sub << " Data " << k;
        // The figures run down the columns: the first column takes Data 1 and 2, so Data 3 stands
        // in row 1 of column 2.
        EXPECT_EQ(e.input(1, 2)->text().toStdString(), "0.25");
        if (sub == 3)
            shots(e, "shading");
        e.close();
    }
    // Last at a construction type's values, which the building does not keep: said, nothing read.
    p.ShadeEditLast = -1;
    TotalAnalysAtgard &e = newMeasure(12, 3);
    // A figure typed beforehand shows whether the refused reading overwrote anything: it must
    // still be "0.5", and Data 5, never filled, must still read "0".
    qeltest::typeInto(e.input(1, 1), "0.5");
    const std::size_t before = prompt.asked().size();
    e.ui().doit->click();
    EXPECT_NE(toldSince(before).find("solskydd"), std::string::npos);
    EXPECT_EQ(e.Åtgärd.DataOr0(1), "0.5");
    EXPECT_EQ(e.Åtgärd.DataOr0(5), "0");
}
