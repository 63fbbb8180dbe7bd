// The measure editor: what each input of a type's panel stores in the measure is what the measure's rule
// reads when it is applied to the building, and the captions name it.
#include "analysis/total_analys_class.h"
#include "batch/document_case_engine.h"
#include "batch/forms/total_analys.h"
#include "batch/forms/total_analys_add_brukstid.h"
#include "batch/forms/total_analys_atgard.h"
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "common/services.h"
#include "heatsupply/primar_energi.h"
#include "heatsupply/primar_energi_units.h"
#include "hotwater/hot_water_globals.h"
#include "measures/measure_apply.h"
#include "platform/binary_io.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "startup/heat_supply_state.h"
#include "support/qt_calculated_program.h"
#include "support/qt_number_boxes.h"
#include "support/shipped_program.h"
#include "ui/forms/program_total_analys.h"
// The form the editor is built from, as the build generates it beside the tests.
#include "../qelforms_autogen/include/ui_total_analys_atgard.h"

#include <QApplication>

#include <filesystem>
#include <fstream>
#include <tuple>

#include <gtest/gtest.h>

namespace {

using namespace qel;

// Fixture for tests that go through the windows: the analysis window is open on a fresh analysis,
// entered() adds a measure to its working copy by way of the editor, and applied() runs that
// measure on a copy of the open building. The open building is left as it was, so project() still
// gives the old values that expected results are worked out from.
struct MeasureEditor : qeltest::CalculatedProgram {
    void SetUp() override {
        CalculatedProgram::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so it has to be asked for
        // here; going on would open the window on a program that did not start. dialog is then
        // still null.
        if (HasFatalFailure())
            return;
        // The fresh analysis is made current before the next line builds the window's context, so
        // the context is made with this analysis in place.
        projectObjects().CurrentTotalAnalys = TotalAnalysClass::New();
        dialog = &showTotalAnalys(programTotalAnalysContext(2));
    }
    void TearDown() override {
        // dialog is null when SetUp stopped early. The window is cancelled before the base takes
        // down the program it works on.
        if (dialog)
            dialog->Cancel_Click();
        CalculatedProgram::TearDown();
    }
    // A new measure of the type and subtype through the editor, the inputs typed in order, the checks
    // ticked, then OK: the measure's number in the working copy.
    int entered(int type, int subtype, const std::vector<int> &checks,
                const std::vector<std::pair<std::pair<int, int>, const char *>> &typed) {
        // One past the count is the number of a new measure. It is taken before OK, because OK
        // raises the count; with 3 measures this gives 4, and after OK measure 4 is the last one.
        const int nr = dialog->My_TotalAnalysVärde.AntalÅtgärder + 1;
        TotalAnalysAtgard &e = showTotalAnalysAtgard(*dialog, nr, true);
        e.selectType(type);
        e.selectSubtype(subtype);
        // The checks come after the subtype and before the typing, because they decide which
        // inputs there are: the second column of the load periods exists only once check 1 is
        // ticked, and input() gives null until then.
        for (int c : checks)
            e.setCheck(c, true);
        for (const auto &[place, text] : typed) {
            plat::TextBox *box = e.input(place.first, place.second);
            // EXPECT and not ASSERT, since a fatal assertion can only stand in a function that
            // returns void. The test is marked as failed and the remaining inputs are still typed.
            EXPECT_NE(box, nullptr) << type << "." << subtype << " row " << place.first;
            if (box)
                qeltest::typeInto(box, text);
        }
        e.ok_Click();
        // Lets the events that OK left in the queue run before the caller looks at the stored
        // measure or opens the next editor.
        QApplication::processEvents();
        return nr;
    }
    // The open building with measure nr applied, in a document of its own.
    std::unique_ptr<ProjectDocument> applied(int nr) {
        std::string error;
        // The open document's parts are turned into an image and a new document is built from it.
        // ApplyMeasure changes the parts it is given, so without this copy one measure would alter
        // the building the next is compared with.
        std::unique_ptr<ProjectDocument> doc = documentOf(imageOf(openDocument().parts()), "case", error,
                                                          &qel::hotWaterClimate(qel::hotWaterGlobals()));
        EXPECT_NE(doc, nullptr) << error;
        if (!doc)
            return doc;
        MeasureApplyInputs in;
        in.library = &heat::PrimEnergy();
        // The measure is read from the window's working copy, so it can be applied as soon as the
        // editor's OK has stored it, without the analysis window itself being confirmed.
        const MeasureApplyResult r = ApplyMeasure(dialog->My_TotalAnalysVärde, nr, doc->parts(), in);
        EXPECT_EQ(r.ApplyOk, 1) << r.ApplyErrorText;
        return doc;
    }
    // Looks in the working copy too, so it shows what the editor stored as text, before any rule
    // has turned it into a number.
    const TotalAnalysÅtgärdClass &measure(int nr) { return dialog->My_TotalAnalysVärde.ÅtgärdAt(nr); }
    TotalAnalys *dialog = nullptr;
};

TEST_F(MeasureEditor, ClimateSystemCaptionsSayWhatTheRuleReads) {
    struct Case {
        int subtype;
        std::vector<std::string> captions, units;
    };
    // The same Swedish texts are expected under both language files: these captions and units do
    // not change with the language. The subtypes run from two rows down to none, so rows that must
    // be cleared come up on the way.
    const Case cases[] = {
        {2, {"Ny verkningsgrad", "Ändring av fläkteffekt"}, {"[%]", "[%]"}},
        {3, {"Nytt maxflöde"}, {"[l/s.m²]"}},
        {4, {"Minskning av SFP"}, {"[kW/(m³/s)]"}},
        {5, {"Nytt SFP-värde"}, {"[kW/(m³/s)]"}},
        {6, {}, {}},
    };
    for (const char *language : {"English.cod", "Svenska.cod"}) {
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        TotalAnalysAtgard &e = showTotalAnalysAtgard(*dialog, 6, true);
        e.selectType(6);
        for (const Case &c : cases) {
            e.selectSubtype(c.subtype);
            for (int row = 1; row <= 4; ++row) {
                const std::size_t k = static_cast<std::size_t>(row - 1);
                // Rows count from 1 and the expected list from 0. A row past the end of the list
                // must be blank, which catches text left from the subtype before: after subtype 2
                // has filled row 2, subtype 3 must empty it again.
                EXPECT_EQ(e.caption(row).toStdString(), k < c.captions.size() ? c.captions[k] : "")
                    << c.subtype;
                EXPECT_EQ(e.unit(row).toStdString(), k < c.units.size() ? c.units[k] : "") << c.subtype;
            }
        }
        // The loop ended on subtype 6, which has no rows. Subtype 2 has the most in this table, so
        // the window is checked with two rows filled.
        e.selectSubtype(2);
        check(e, language);
        // Closed without OK, so no measure is stored and the next language can open the same
        // number as new again.
        e.close();
        QApplication::processEvents();
    }
}

TEST_F(MeasureEditor, ClimateSystemValuesReachTheRule) {
    const Project &p = project();
    const float fan = p.Qe_Fantal(1);
    // Subtype 4 below takes 0.5 off this value, so it must be large enough to leave a sensible
    // SFP. With a fan value of 2.5, ten per cent less gives 2.25 and 0.5 less gives 2.0.
    ASSERT_GT(fan, 1.0f);
    // Subtype 2: efficiency 70 %, fan power 10 % lower.
    int nr = entered(6, 2, {}, {{{1, 1}, "70"}, {{2, 1}, "-10"}});
    EXPECT_EQ(measure(nr).DataOr0(1), "70");
    EXPECT_EQ(measure(nr).DataOr0(2), "-10");
    // Each call starts again from the open building, so the measures in a test do not add up and
    // fan remains the base for all of them.
    auto doc = applied(nr);
    EXPECT_FLOAT_EQ(doc->model->Qe_Verkningsgrad(1), 70.0f);
    // The input is a signed change: "-10" gives the factor 0.9. This differs from the leakage
    // inputs, where a lowering is typed as a positive number.
    EXPECT_FLOAT_EQ(doc->model->Qe_Fantal(1), static_cast<float>(fan * 0.9));
    // Subtype 4 lowers the SFP by the value, subtype 5 sets it.
    nr = entered(6, 4, {}, {{{1, 1}, "0.5"}});
    EXPECT_FLOAT_EQ(applied(nr)->model->Qe_Fantal(2), static_cast<float>(fan - 0.5));
    nr = entered(6, 5, {}, {{{1, 1}, "1.8"}});
    EXPECT_FLOAT_EQ(applied(nr)->model->Qe_Fantal(1), 1.8f);
    // Subtype 6 asks nothing and counts the cooling.
    nr = entered(6, 6, {}, {});
    EXPECT_FLOAT_EQ(applied(nr)->model->Qe_CoolFactor(1), 1.0f);
}

TEST_F(MeasureEditor, EnvelopeCaptionsSayWhatTheRuleReads) {
    struct Case {
        int type, subtype;
        std::vector<std::string> captions, units;
    };
    // The facade subtypes in the table share this second row, the leakage lowering in per cent,
    // while the first row changes its meaning and unit with the subtype.
    const std::string leak = "Minskning av luftläckage i byggnaden pga åtgärden";
    const Case cases[] = {
        {2, 1, {"Ange förhållande mellan nytt uvärde och gammalt", leak}, {"[-]", "[%]"}},
        {2, 2, {"Ange uvärde för material som adderas till vägg", leak}, {"[W/m²·°C]", "[%]"}},
        {2, 5, {"Ange mm mineralull(0.037) som adderas till fasaden", leak}, {"[mm]", "[%]"}},
        {3, 1, {"Solfaktor", "Uvärde", "Glasandel"}, {"[-]", "[W/m²·°C]", "[%]"}},
        {4, 3, {"Ange nytt uvärde för tak"}, {"[W/m²·°C]"}},
        {4, 4, {"Ange förbättring av uvärde"}, {"[%]"}},
        {5, 2, {"Ange uvärde för material som adderas till bottenplatta"}, {"[W/m²·°C]"}},
        {5, 5, {"Ange mm mineralull(0.037) som adderas till bottenplattan"}, {"[mm]"}},
    };
    for (const char *language : {"English.cod", "Svenska.cod"}) {
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        TotalAnalysAtgard &e = showTotalAnalysAtgard(*dialog, 6, true);
        for (const Case &c : cases) {
            e.selectType(c.type);
            e.selectSubtype(c.subtype);
            // Checked for each pair, because one editor is taken through all the types and has to
            // find a layout again after every change.
            EXPECT_TRUE(e.layoutShown()) << c.type << "." << c.subtype;
            for (int row = 1; row <= 4; ++row) {
                const std::size_t k = static_cast<std::size_t>(row - 1);
                EXPECT_EQ(e.caption(row).toStdString(), k < c.captions.size() ? c.captions[k] : "")
                    << c.type << "." << c.subtype;
                EXPECT_EQ(e.unit(row).toStdString(), k < c.units.size() ? c.units[k] : "")
                    << c.type << "." << c.subtype;
            }
            // Inside the loop because each subtype brings texts of other lengths; a caption that
            // fits for one says nothing about the next.
            qeltest::expectWholeCaptions(e, language);
        }
        e.selectType(5);
        e.selectSubtype(5);
        check(e, language);
        e.close();
        QApplication::processEvents();
    }
}

TEST_F(MeasureEditor, EnvelopeValueKeepsItsNumberUnderAnotherSubtype) {
    TotalAnalysAtgard &e = showTotalAnalysAtgard(*dialog, 6, true);
    e.selectType(2);
    e.selectSubtype(2);
    // No OK follows in this test. The text must reach the editor's own Åtgärd by the typing alone,
    // which the last assertion reads.
    qeltest::typeInto(e.input(1, 1), "0.3");
    // Subtype 2 takes a U-value and subtype 5 millimetres of wool. The number is kept as typed and
    // not converted, so 0.3 W/m²·°C becomes 0.3 mm; only the caption tells what it now means.
    e.selectSubtype(5);
    EXPECT_EQ(e.caption(1).toStdString(), "Ange mm mineralull(0.037) som adderas till fasaden");
    // The box is asked for again after the change of subtype instead of keeping the earlier
    // pointer, and a null must stop the test before the next line uses it.
    ASSERT_NE(e.input(1, 1), nullptr);
    EXPECT_EQ(e.input(1, 1)->text().toStdString(), "0.3");
    EXPECT_EQ(e.Åtgärd.DataOr0(1), "0.3");
    e.close();
}

TEST_F(MeasureEditor, EnvelopeValuesReachTheRule) {
    const Project &p = project();
    const float roof = p.Qe_Roof(2);
    const float slab = p.Qe_Base(2);
    const float leaking = p.Qe_Leaking;
    // The roof and slab U-values are divided by below, when a layer is added as a thermal
    // resistance, so zero would make the expected values meaningless.
    ASSERT_GT(roof, 0.0f);
    ASSERT_GT(slab, 0.0f);
    // Facades: new U-value 0.2 on every facade, leakage 20 % lower.
    int nr = entered(2, 3, {}, {{{1, 1}, "0.2"}, {{2, 1}, "20"}});
    EXPECT_EQ(measure(nr).DataOr0(1), "0.2");
    EXPECT_EQ(measure(nr).DataOr0(2), "20");
    auto doc = applied(nr);
    // Facades count from 0 to 3, unlike the rows and measures, which count from 1. Index 2 of a
    // wall is its U-value.
    for (int f = 0; f <= 3; ++f)
        EXPECT_FLOAT_EQ(doc->model->Qe_Wall(f, 2), 0.2f) << f;
    // Here a lowering is typed without a sign: "20" leaves 0.8 of the old leakage.
    EXPECT_FLOAT_EQ(doc->model->Qe_Leaking, leaking * 0.8f);
    // Facades, factor 0.5 of the old U-value.
    nr = entered(2, 1, {}, {{{1, 1}, "0.5"}});
    // Only the first row was typed, so the leakage row stays empty and the measure still has to
    // apply without an error.
    doc = applied(nr);
    for (int f = 0; f <= 3; ++f)
        EXPECT_FLOAT_EQ(doc->model->Qe_Wall(f, 2), p.Qe_Wall(f, 2) * 0.5f) << f;
    // Roof: 100 mm mineral wool of 0.037 W/m·°C adds 0.1 / 0.037 m²·°C/W.
    nr = entered(4, 5, {}, {{{1, 1}, "100"}});
    // Resistances add, U-values do not. A roof of 0.2 has the resistance 5; 100 mm gives 0.1 /
    // 0.037 = 2.70, together 7.70, and the new U-value is 1 / 7.70 = 0.13.
    EXPECT_FLOAT_EQ(applied(nr)->model->Qe_Roof(2), static_cast<float>(1 / (1 / roof + 0.1 / 0.037)));
    // Roof: 25 % better.
    nr = entered(4, 4, {}, {{{1, 1}, "25"}});
    // Better means a lower U-value: 25 per cent takes a roof of 0.2 to 0.15.
    EXPECT_FLOAT_EQ(applied(nr)->model->Qe_Roof(2), roof * 0.75f);
    // Slab: a layer of U 0.5 in series with the slab.
    nr = entered(5, 2, {}, {{{1, 1}, "0.5"}});
    // The 2 is 1 / 0.5, the resistance of the added layer. A slab of 0.25 has the resistance 4, so
    // the result is 1 / (2 + 4) = 0.167.
    EXPECT_FLOAT_EQ(applied(nr)->model->Qe_Base(2), static_cast<float>(1 / (2 + 1 / slab)));
    // Windows: solar factor, U-value and glass share of every facade.
    nr = entered(3, 1, {}, {{{1, 1}, "0.4"}, {{2, 1}, "0.9"}, {{3, 1}, "70"}});
    doc = applied(nr);
    // Rows 1 to 3 land in the window's indexes 1 to 3 in the same order. The glass share is kept
    // in per cent, 70 and not 0.7.
    for (int f = 0; f <= 3; ++f) {
        EXPECT_FLOAT_EQ(doc->model->Qe_Window(f, 1), 0.4f) << f;
        EXPECT_FLOAT_EQ(doc->model->Qe_Window(f, 2), 0.9f) << f;
        EXPECT_FLOAT_EQ(doc->model->Qe_Window(f, 3), 70.0f) << f;
    }
}

TEST_F(MeasureEditor, HeatingSystemFileAndUnitLimitReachTheRule) {
    // A stored system of two units; the second gets a limit of 15 kW.
    heat::Primärenergi stored;
    stored.UnitNr = stored.NrOfUnits = 2;
    for (int i = 1; i <= 2; ++i) {
        auto u = std::make_unique<heat::PrimärEnergiUnits>();
        u->Name = i == 1 ? "Panna" : "Pump";
        // Units count from 1, and the system takes over ownership of the unit.
        stored.Unit(i, std::move(u));
    }
    plat::BinaryWriter w;
    w.writeInt32(201206);
    stored.FileIt(w, 201206.0f, 201206);
    const std::string path = (std::filesystem::temp_directory_path() / "editor_two_units.hsu").string();
    // The stream is a temporary, so the file is flushed and closed at the end of this statement
    // and is complete before the editor or the rule opens it.
    std::ofstream(path, std::ios::binary) << w.bytes();

    // The steps of entered() are written out here because the path belongs in the file box, which
    // that helper does not reach; it types only in inputs given by row and column.
    const int nr = dialog->My_TotalAnalysVärde.AntalÅtgärder + 1;
    TotalAnalysAtgard &e = showTotalAnalysAtgard(*dialog, nr, true);
    e.selectType(8);
    e.selectSubtype(1);
    // Rows 3 and 4 read as one sentence with their inputs: "enhet nr 2 har en maxeffekt på 15
    // [kW]". The unit number and its limit therefore belong together.
    EXPECT_EQ(e.caption(3).toStdString(), "enhet nr");
    EXPECT_EQ(e.caption(4).toStdString(), "har en maxeffekt på");
    EXPECT_EQ(e.unit(4).toStdString(), "[kW]");
    ASSERT_NE(e.fileBox(), nullptr);
    qeltest::typeInto(e.fileBox(), path.c_str());
    qeltest::typeInto(e.input(3, 1), "2");
    qeltest::typeInto(e.input(4, 1), "15");
    e.ok_Click();
    QApplication::processEvents();
    // Data(1) holds the path itself as text, so the file is left in place until the measure has
    // been applied.
    EXPECT_EQ(measure(nr).DataOr0(1), path);
    auto doc = applied(nr);
    ASSERT_EQ(doc->HeatSupply->UnitNr, 2);
    EXPECT_EQ(doc->HeatSupply->Unit(2)->Name, "Pump");
    EXPECT_FLOAT_EQ(doc->HeatSupply->Unit(2)->LimitedPower, 15.0f);
    // The limit goes to the named unit alone; the other keeps 0, the value it had in the stored
    // system.
    EXPECT_FLOAT_EQ(doc->HeatSupply->Unit(1)->LimitedPower, 0.0f);
    std::filesystem::remove(path);
}

TEST_F(MeasureEditor, ShadingFactorsAndTemperaturesReachTheRule) {
    const Project &p = project();
    // A new value: direct and diffuse at low and high temperature, and the two temperatures.
    int nr = entered(
        12, 3, {},
        {{{1, 1}, "0.6"}, {{2, 1}, "0.7"}, {{1, 2}, "0.3"}, {{2, 2}, "0.4"}, {{3, 1}, "20"}, {{3, 2}, "26"}});
    // Which Data number an input has depends on the type. Here row 1, column 2 is Data(3) and row
    // 3, column 2 is Data(6), while for the load periods row 1, column 2 is Data(5). A rule that
    // assumed one common order would read the wrong value.
    EXPECT_EQ(measure(nr).DataOr0(3), "0.3");
    EXPECT_EQ(measure(nr).DataOr0(6), "26");
    auto doc = applied(nr);
    // The last index is the column: 0 for low temperature, 1 for high. Six different values are
    // typed, so any two that changed places would show.
    for (int q = 0; q <= 3; ++q) {
        EXPECT_FLOAT_EQ(doc->model->Qe_ShadeFaktorDir(q, 0), 0.6f) << q;
        EXPECT_FLOAT_EQ(doc->model->Qe_ShadeFaktorDiff(q, 0), 0.7f) << q;
        EXPECT_FLOAT_EQ(doc->model->Qe_ShadeFaktorDir(q, 1), 0.3f) << q;
        EXPECT_FLOAT_EQ(doc->model->Qe_ShadeFaktorDiff(q, 1), 0.4f) << q;
        EXPECT_FLOAT_EQ(doc->model->Qe_ShadeOnTemp(q, 0), 20.0f) << q;
        EXPECT_FLOAT_EQ(doc->model->Qe_ShadeOnTemp(q, 1), 26.0f) << q;
    }
    // 50 % better direct shading at high temperature only.
    nr = entered(12, 4, {}, {{{1, 2}, "50"}});
    doc = applied(nr);
    EXPECT_FLOAT_EQ(doc->model->Qe_ShadeFaktorDir(0, 1), p.Qe_ShadeFaktorDir(0, 1) * 0.5f);
    // The inputs left empty must leave the building's own factors alone and not count as zero.
    EXPECT_FLOAT_EQ(doc->model->Qe_ShadeFaktorDir(0, 0), p.Qe_ShadeFaktorDir(0, 0));
    for (const char *language : {"English.cod", "Svenska.cod"}) {
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        TotalAnalysAtgard &e = showTotalAnalysAtgard(*dialog, 6, true);
        e.selectType(12);
        e.selectSubtype(3);
        EXPECT_EQ(e.caption(3).toStdString(), "Temperatur");
        EXPECT_EQ(e.unit(3).toStdString(), "[°C]");
        qeltest::expectWholeCaptions(e, language);
        qeltest::saveShotAs(e, std::string("TotalAnalysÅtgärd_shading_") +
                                   (language[0] == 'E' ? "English" : "Svenska"));
        e.close();
        QApplication::processEvents();
    }
}

TEST_F(MeasureEditor, HotWaterSealingAndDoorValuesReachTheRule) {
    const Project &p = project();
    const float day = p.QVV.Ene(1), night = p.QVV.Ene(2);
    const float leak = p.Qe_Leaking, leak2 = p.Qe_Leaking2;
    // These guard the sums below: day plus night and the floor area are divided by, and the
    // leakage must still be positive after 0.05 has been taken off.
    ASSERT_GT(day + night, 0.0f);
    ASSERT_GT(leak, 0.1f);
    ASSERT_GT(p.Qe_Totalyta, 0.0f);
    // Hot water: a factor; a new yearly energy per m², 10 of 24 hours by day.
    int nr = entered(11, 1, {}, {{{1, 1}, "0.5"}});
    auto doc = applied(nr);
    EXPECT_FLOAT_EQ(doc->model->QVV.Ene(1), day * 0.5f);
    EXPECT_FLOAT_EQ(doc->model->QVV.Ene(2), night * 0.5f);
    nr = entered(11, 3, {}, {{{1, 1}, "24"}});
    doc = applied(nr);
    // With 24 typed the hours can be read straight off: 24 · 10 / 24 = 10 by day and 24 · 14 / 24
    // = 14 by night.
    EXPECT_FLOAT_EQ(doc->model->QVV.Ene(1), 10.0f);
    EXPECT_FLOAT_EQ(doc->model->QVV.Ene(2), 14.0f);
    // 1 MWh a year less: 1000 kWh over the floor area, taken from day and night by their shares.
    nr = entered(11, 2, {}, {{{1, 1}, "1"}});
    const double less = 1000.0 / p.Qe_Totalyta;
    // The saving must be smaller than the whole need, or the expected values would fall to zero or
    // below. With 2000 m² it is 0.5 kWh/m²; a day value of 10 and a night value of 15 then become
    // 9.8 and 14.7.
    ASSERT_LT(less, day + night);
    doc = applied(nr);
    // The sum and the day value together also settle the night value. The expected figures are
    // worked out in double and the model's are floats, hence a tolerance.
    EXPECT_NEAR(doc->model->QVV.Ene(1) + doc->model->QVV.Ene(2), day + night - less, 1e-4);
    EXPECT_NEAR(doc->model->QVV.Ene(1), day - less * day / (day + night), 1e-4);
    // Sealing: 20 % less, then two new leakage values.
    nr = entered(16, 4, {}, {{{1, 1}, "20"}});
    doc = applied(nr);
    // A percentage lowers both leakage values by the same factor, so their proportion is kept.
    EXPECT_FLOAT_EQ(doc->model->Qe_Leaking, leak * 0.8f);
    EXPECT_FLOAT_EQ(doc->model->Qe_Leaking2, leak2 * 0.8f);
    nr = entered(16, 3, {}, {{{1, 1}, "0.5"}, {{2, 1}, "0.8"}});
    doc = applied(nr);
    EXPECT_FLOAT_EQ(doc->model->Qe_Leaking, 0.5f);
    EXPECT_FLOAT_EQ(doc->model->Qe_Leaking2, 0.8f);
    nr = entered(16, 2, {}, {{{1, 1}, "0.05"}});
    // Subtype 2 is an absolute lowering in air changes per hour, not a share: a leakage of 0.5
    // becomes 0.45.
    EXPECT_FLOAT_EQ(applied(nr)->model->Qe_Leaking, leak - 0.05f);
    // Doors: the new U-value on every facade.
    nr = entered(17, 1, {}, {{{1, 1}, "1.2"}});
    doc = applied(nr);
    for (int f = 0; f <= 3; ++f)
        EXPECT_FLOAT_EQ(doc->model->Qe_PortUVal(f), 1.2f) << f;
}

TEST_F(MeasureEditor, SolarAreaOrShareReachesTheRule) {
    // Collectors of 30 m² on a roof with 1000 m² free.
    int nr = entered(13, 1, {}, {{{1, 1}, "30"}});
    EXPECT_EQ(measure(nr).DataOr0(1), "30");
    std::string error;
    // applied() is not used here, because it gives no free roof area and drops the result, and the
    // result is where the used and remaining areas are found.
    MeasureApplyInputs in;
    in.library = &heat::PrimEnergy();
    in.SolarArea = 1000;
    std::unique_ptr<ProjectDocument> doc = documentOf(imageOf(openDocument().parts()), "case", error,
                                                      &qel::hotWaterClimate(qel::hotWaterGlobals()));
    ASSERT_NE(doc, nullptr) << error;
    MeasureApplyResult r = ApplyMeasure(dialog->My_TotalAnalysVärde, nr, doc->parts(), in);
    ASSERT_EQ(r.ApplyOk, 1) << r.ApplyErrorText;
    EXPECT_FLOAT_EQ(r.solarAreaUsed, 30.0f);
    // What is left is the free area less the area used: 1000 − 30 = 970.
    EXPECT_FLOAT_EQ(r.solarAreaLeft, 970.0f);
    // Cells covering 50 % of a need of 40 kWh/m², at 100 kWh per m² of cells.
    nr = entered(14, 2, {}, {{{1, 1}, "50"}});
    // The 1000 m² in the same inputs still stands; the cells start from the whole roof and not
    // from the 970 left by the collectors.
    in.ElBehov = 40;
    // A new copy of the building, since the collectors have already been applied to the first one.
    doc = documentOf(imageOf(openDocument().parts()), "case", error,
                     &qel::hotWaterClimate(qel::hotWaterGlobals()));
    ASSERT_NE(doc, nullptr) << error;
    const float floor = project().Qe_Totalyta;
    r = ApplyMeasure(dialog->My_TotalAnalysVärde, nr, doc->parts(), in);
    ASSERT_EQ(r.ApplyOk, 1) << r.ApplyErrorText;
    // Half of 40 kWh/m² is 20 kWh/m², which takes 0.2 m² of cells per m² of floor. A floor of 2000
    // m² needs 400 m²; one of 6000 m² would need 1200 and is held to the 1000 there are.
    EXPECT_FLOAT_EQ(r.solarAreaUsed, std::min(0.5f * 40 * floor / 100, 1000.0f));
}

TEST_F(MeasureEditor, LaterTypesCaptionsSayWhatTheRuleReads) {
    struct Case {
        int type, subtype;
        std::vector<std::string> captions, units;
    };
    // The units matter as much as the captions: 16.1 and 16.2 have the same caption, and only [-]
    // against [oms/h] tells a factor from an absolute lowering.
    const Case cases[] = {
        {11, 1, {"Ange förhållande mellan ny varmvattenförbrukning och gammal"}, {"[-]"}},
        {11, 2, {"Ange minskning av varmvattenförbrukning"}, {"[MWh/år]"}},
        {11, 3, {"Ange ny varmvattenförbrukning"}, {"[kWh/år.m²]"}},
        {11, 4, {"Ange minskning av varmvattenförbrukning i procent"}, {"[%]"}},
        {13, 1, {"Ange area för solfångare"}, {"[m²]"}},
        {13, 2, {"Ange andel av varmvattenbehovet som ska täckas av solfångare"}, {"[%]"}},
        {14, 2, {"Ange andel av elbehovet som ska täckas av solceller"}, {"[%]"}},
        {16, 1, {"Ange minskning av läckage"}, {"[-]"}},
        {16, 2, {"Ange minskning av läckage"}, {"[oms/h]"}},
        {16, 3, {"Läckage vid liten tempdiff", "Läckage vid stor tempdiff"}, {"[oms/h]", "[oms/h]"}},
        {17, 1, {"Uvärde"}, {"[W/m²·°C]"}},
    };
    for (const char *language : {"English.cod", "Svenska.cod"}) {
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        TotalAnalysAtgard &e = showTotalAnalysAtgard(*dialog, 6, true);
        for (const Case &c : cases) {
            e.selectType(c.type);
            e.selectSubtype(c.subtype);
            EXPECT_TRUE(e.layoutShown()) << c.type << "." << c.subtype;
            for (int row = 1; row <= 4; ++row) {
                const std::size_t k = static_cast<std::size_t>(row - 1);
                EXPECT_EQ(e.caption(row).toStdString(), k < c.captions.size() ? c.captions[k] : "")
                    << c.type << "." << c.subtype;
                EXPECT_EQ(e.unit(row).toStdString(), k < c.units.size() ? c.units[k] : "")
                    << c.type << "." << c.subtype;
            }
            qeltest::expectWholeCaptions(e, language);
        }
        e.close();
        QApplication::processEvents();
    }
}

TEST_F(MeasureEditor, LoadPeriodsAndTheirChecksReachTheRule) {
    // Lighting, new loads in W/m², rows by day type: Data(1..4) weekday day/night, holiday day/night,
    // Data(9).
    int nr = entered(7, 2, {0}, {{{1, 1}, "10"}, {{2, 1}, "20"}, {{3, 1}, "3"}, {{4, 1}, "4"}});
    // Check 0 is stored as Data(9) and check 1 as Data(10), "1" when ticked and "0" when not, so
    // the rule can tell how the load values are divided.
    EXPECT_EQ(measure(nr).DataOr0(9), "1");
    EXPECT_EQ(measure(nr).DataOr0(10), "0");
    auto doc = applied(nr);
    // Check 1 was not ticked, so there is one set of values for the whole year and both seasons, 1
    // summer and 2 winter, must get it.
    for (int s = 1; s <= 2; ++s) {
        // The first index is the day type, weekday or holiday, the second the kind of load (3
        // lighting, 4 people, 5 appliances), the third day or night and the fourth the season.
        EXPECT_FLOAT_EQ(doc->model->Lv_Load(1, 3, 1, s, 1), 10.0f) << s;
        EXPECT_FLOAT_EQ(doc->model->Lv_Load(1, 3, 2, s, 1), 20.0f) << s;
        EXPECT_FLOAT_EQ(doc->model->Lv_Load(2, 3, 1, s, 1), 3.0f) << s;
        EXPECT_FLOAT_EQ(doc->model->Lv_Load(2, 3, 2, s, 1), 4.0f) << s;
    }
    // People, lowered by per cent with eight values: the second column (winter) is Data(5..8), Data(10).
    const Project &p = project();
    const float winterDay = p.Lv_Load(1, 4, 1, 2, 1);
    const float summerDay = p.Lv_Load(1, 4, 1, 1, 1);
    nr = entered(15, 4, {1}, {{{1, 1}, "10"}, {{1, 2}, "50"}});
    EXPECT_EQ(measure(nr).DataOr0(10), "1");
    EXPECT_EQ(measure(nr).DataOr0(5), "50");
    doc = applied(nr);
    // 10 per cent in the first column leaves 0.9 of the summer load and 50 in the second leaves
    // half of the winter load. The different figures show that the columns are not mixed up.
    EXPECT_FLOAT_EQ(doc->model->Lv_Load(1, 4, 1, 1, 1), summerDay * 0.9f);
    EXPECT_FLOAT_EQ(doc->model->Lv_Load(1, 4, 1, 2, 1), winterDay * 0.5f);
    // Appliances, lowered by W/m² in four periods: Data(1) the summer day.
    const float appliances = p.Lv_Load(1, 5, 1, 1, 1);
    nr = entered(9, 3, {}, {{{1, 1}, "1"}});
    // A load cannot go below zero: 1 W/m² off a load of 0.6 gives 0 and not −0.4.
    EXPECT_FLOAT_EQ(applied(nr)->model->Lv_Load(1, 5, 1, 1, 1), std::max(appliances - 1.0f, 0.0f));
}

TEST_F(MeasureEditor, PeriodCaptionsFollowTheChecks) {
    TotalAnalysAtgard &e = showTotalAnalysAtgard(*dialog, 6, true);
    e.selectType(9);
    e.selectSubtype(2);
    EXPECT_EQ(e.caption(1).toStdString(), "Ny last, Dagtid sommar");
    EXPECT_EQ(e.unit(1).toStdString(), "[W/m²]");
    // Without check 1 there is no second column, and a missing input is reported as null.
    EXPECT_EQ(e.input(1, 2), nullptr);
    e.setCheck(0, true);
    EXPECT_EQ(e.caption(3).toStdString(), "Ny last, Dagtid helg");
    e.setCheck(1, true);
    // With both checks ticked there are four rows in two columns, eight inputs; row 4, column 2 is
    // the last of them.
    EXPECT_NE(e.input(4, 2), nullptr);
    check(e, "Svenska.cod");
    e.close();
}

TEST_F(MeasureEditor, IndoorTemperaturesWithTheirHolidayColumn) {
    // New temperatures, holidays of their own: Data(7) = 1, weekday Data(1, 3, 5), holiday Data(2, 4, 6).
    const int nr = entered(
        10, 2, {0},
        {{{1, 1}, "26"}, {{1, 2}, "27"}, {{2, 1}, "21"}, {{2, 2}, "22"}, {{3, 1}, "18"}, {{3, 2}, "17"}});
    EXPECT_EQ(measure(nr).DataOr0(7), "1");
    auto doc = applied(nr);
    // The editor asks for no day part, so each temperature must reach both. The rows are the
    // highest allowed, the wanted and the lowest allowed temperature, and the first index is 1 for
    // weekdays and 2 for holidays.
    for (int dayPart = 1; dayPart <= 2; ++dayPart) {
        EXPECT_FLOAT_EQ(doc->model->Lv_MaxTillatenTemp(1, dayPart), 26.0f);
        EXPECT_FLOAT_EQ(doc->model->Lv_MaxTillatenTemp(2, dayPart), 27.0f);
        EXPECT_FLOAT_EQ(doc->model->Lv_BörTemp(1, dayPart), 21.0f);
        EXPECT_FLOAT_EQ(doc->model->Lv_BörTemp(2, dayPart), 22.0f);
        EXPECT_FLOAT_EQ(doc->model->Lv_MinTillatenTemp(1, dayPart), 18.0f);
        EXPECT_FLOAT_EQ(doc->model->Lv_MinTillatenTemp(2, dayPart), 17.0f);
    }
}

TEST_F(MeasureEditor, NewMeasureGetsItsSlotOnlyOnOkAndTextsMustBeNumbers) {
    const int n = dialog->My_TotalAnalysVärde.AntalÅtgärder;
    TotalAnalysAtgard &e = showTotalAnalysAtgard(*dialog, n + 1, true);
    e.selectType(6);
    e.selectSubtype(4);
    qeltest::typeInto(e.input(1, 1), "abc");
    e.ok_Click(); // refused with a message: the editor stays and nothing is stored
    QApplication::processEvents();
    EXPECT_EQ(dialog->My_TotalAnalysVärde.AntalÅtgärder, n);
    EXPECT_TRUE(e.isVisible());
    // Closing after a refusal must leave no trace either: the count and EditValues are compared
    // again once the editor has gone.
    e.close();
    QApplication::processEvents();
    EXPECT_EQ(dialog->My_TotalAnalysVärde.AntalÅtgärder, n);
    EXPECT_FALSE(dialog->EditValues);
}

TEST_F(MeasureEditor, AddedLifetimeClassIsListedAndGivenToTheMeasure) {
    // Opened on measure 1 as one that exists, not as a new one, so the lifetime class is given to
    // a measure already in the list.
    TotalAnalysAtgard &e = showTotalAnalysAtgard(*dialog, 1, false);
    const int classes = dialog->My_TotalAnalysVärde.AntalBrukstider;
    ASSERT_EQ(e.lifetimes().size(), classes);
    // The classes count from 1, so index 1 is the first one. Its years serve below as the
    // duplicate that must be refused.
    const float existing = dialog->My_TotalAnalysVärde.BrukstidsTid[1];
    for (const char *language : {"English.cod", "Svenska.cod"}) {
        ASSERT_TRUE(qeltest::useShippedLanguage(language));
        TotalAnalysAddBrukstid &add = showTotalAnalysAddBrukstid(e);
        check(add, language);
        add.close();
    }
    TotalAnalysAddBrukstid &add = showTotalAnalysAddBrukstid(e);
    // Years that are no number, or those of a class there is, are refused and the window stays.
    for (const QString &bad : {QStringLiteral("abc"), QString::number(static_cast<double>(existing))}) {
        add.setYears(bad);
        EXPECT_FALSE(add.ok_Click()) << bad.toStdString();
        EXPECT_EQ(dialog->My_TotalAnalysVärde.AntalBrukstider, classes);
    }
    add.setYears("25");
    add.setColour(QColor(0, 0, 255));
    EXPECT_TRUE(add.ok_Click());
    const TotalAnalysClass &a = dialog->My_TotalAnalysVärde;
    // The class is in the analysis window's working copy as soon as the small window is confirmed,
    // before the measure's own editor has had its OK.
    ASSERT_EQ(a.AntalBrukstider, classes + 1);
    EXPECT_FLOAT_EQ(a.BrukstidsTid[static_cast<std::size_t>(classes + 1)], 25.0f);
    // Blue is in the highest of the three bytes: 255 · 65536 = 16711680.
    EXPECT_EQ(a.BrukstidsFärg[static_cast<std::size_t>(classes + 1)], 16711680); // &HFF0000, blue
    EXPECT_EQ(e.lifetimes().last().toStdString(), "25 år");
    // The measure refers to its class by number, and the new class is the last, so it also becomes
    // the measure's choice without being picked in the list.
    EXPECT_EQ(e.Åtgärd.Brukstid, classes + 1);
    e.close();
}

} // namespace

TEST_F(MeasureEditor, FanPowerLawListsItsMethodsAndTheValueFollowsTheLaw) {
    const float fan = project().Qe_Fantal(1);
    ASSERT_GT(fan, 1.0f);
    TotalAnalysClass &a = dialog->My_TotalAnalysVärde;
    const int nr = a.AntalÅtgärder + 1;
    // The measure is written straight into the place after the last one instead of being chosen in
    // the editor. The count is raised once its values are set, and the editor is then opened on it
    // as an existing measure.
    TotalAnalysÅtgärdClass &stored = a.ÅtgärdAt(nr);
    stored.typ = 6;
    stored.UnderTyp = kFanPowerLawSubtype;
    stored.SetData(1, "20");
    stored.SetData(4, "3");
    a.AntalÅtgärder = static_cast<std::int16_t>(nr);
    TotalAnalysAtgard &e = showTotalAnalysAtgard(*dialog, nr, false);
    Ui::TotalAnalysAtgard &u = e.ui();
    ASSERT_TRUE(e.layoutShown());
    ASSERT_TRUE(u.DataList_2->isVisible());
    EXPECT_EQ(u.DataLabel_2->text().toStdString(), "Metod för SFP");
    const char *const methods[] = {"Nytt värde i W/l/s", "minskning enligt flödesminskning upphöjt till 1.5",
                                   "minskning enligt flödesminskning", "minskning i %"};
    ASSERT_EQ(u.DataList_2->ListCount(), 4);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(u.DataList_2->List(k).toStdString(), methods[k]);
    // The place in the list is the law's number: Data(4) is "3", so the fourth entry is chosen
    // when the editor opens.
    EXPECT_EQ(u.DataList_2->ListIndex(), 3);
    for (const char *language : {"English", "Svenska"}) {
        ASSERT_TRUE(qeltest::useShippedLanguage(std::string(language) + ".cod"));
        qeltest::expectWholeCaptions(e, std::string(language) + ".cod");
        qeltest::saveShotAs(e, std::string("TotalAnalysAtgard_fanlaw_") + language);
    }
    // What Data(1) means under each law.
    const struct {
        int law;
        const char *caption;
        const char *unit;
    } laws[] = {{0, "Nytt SFP-värde", "[kW/(m³/s)]"},
                {1, "Nytt maxflöde", "[l/s.m²]"},
                {2, "Nytt maxflöde", "[l/s.m²]"},
                {3, "Minskning av SFP", "[%]"}};
    // Choosing a law writes Data(4) and gives the first input another caption and unit. The table
    // ends with law 3 on purpose of the steps below: OK stores the law chosen last, and the 20
    // must then mean per cent.
    for (const auto &l : laws) {
        u.DataList_2->setListIndex(l.law);
        EXPECT_EQ(e.Åtgärd.DataOr0(4), std::to_string(l.law));
        EXPECT_EQ(e.caption(1).toStdString(), l.caption) << l.law;
        EXPECT_EQ(e.unit(1).toStdString(), l.unit) << l.law;
        EXPECT_NE(e.input(1, 1), nullptr);
    }
    // 20 % lower: 0.8 of the building's SFP on both day types.
    e.ok_Click();
    QApplication::processEvents();
    EXPECT_EQ(measure(nr).UnderTyp, kFanPowerLawSubtype);
    auto doc = applied(nr);
    EXPECT_FLOAT_EQ(doc->model->Qe_Fantal(1), static_cast<float>(fan * 0.8));
    EXPECT_FLOAT_EQ(doc->model->Qe_Fantal(2), static_cast<float>(fan * 0.8));
    // The catalogue's subtypes read no method and show no list.
    for (int sub = 1; sub <= 6; ++sub) {
        TotalAnalysAtgard &other = showTotalAnalysAtgard(*dialog, a.AntalÅtgärder + 1, true);
        other.selectType(6);
        other.selectSubtype(sub);
        EXPECT_FALSE(other.ui().DataList_2->isVisible()) << sub;
        other.close();
    }
}

TEST_F(MeasureEditor, LoadAndSealingSubtypesSayWhatTheyAskFor) {
    // The two electrical loads, types 7 and 9, share their wording and people have their own. The
    // last two pairs expect no text and come after the sealing texts, so a description left
    // standing would be noticed.
    const std::tuple<int, int, const char *> cases[] = {
        {7, 1, "Ange faktor för minskad elförbrukning"},
        {9, 2, "Ange ny elförbrukning"},
        {7, 3, "Ange borttagen elförbrukning"},
        {9, 4, "Ange minskad elförbrukning med en viss procentsats"},
        {15, 1, "Ange faktor för minskad personförbrukning"},
        {15, 2, "Ange ny personförbrukning"},
        {15, 3, "Ange borttagen personförbrukning"},
        {15, 4, "Ange minskad personförbrukning med en viss procentsats"},
        {16, 1, "Ange hur mycket tätare byggnaden blir efter åtgärden i faktor av ursprungligt läckage."},
        {16, 2, "Ange minskningen i läckage i omsättningar per timme pga tätningen."},
        {16, 3, "Ange nya värden på luftläckage i byggnad."},
        {16, 4, "Ange hur mycket tätare byggnaden blir efter åtgärden i procent av ursprungligt läckage."},
        {2, 1, ""},
        {6, 2, ""},
    };
    TotalAnalysAtgard &e =
        showTotalAnalysAtgard(*dialog, dialog->My_TotalAnalysVärde.AntalÅtgärder + 1, true);
    for (const auto &[type, subtype, text] : cases) {
        e.selectType(type);
        e.selectSubtype(subtype);
        EXPECT_EQ(e.ui().ÅtgDescript->text().toStdString(), text) << type << "." << subtype;
    }
    qeltest::expectWholeCaptions(e, "Svenska.cod");
    e.selectType(16);
    e.selectSubtype(1);
    qeltest::saveShotAs(e, "TotalAnalysAtgard_sealing_Svenska");
    e.selectType(9);
    e.selectSubtype(4);
    // Check 1 brings out the second column, so the picture shows the panel with its wider layout.
    e.setCheck(1, true);
    qeltest::saveShotAs(e, "TotalAnalysAtgard_periods_Svenska");
}

namespace {

// The analysis window's texts: only the refusal's heading is its own.
struct RefusalTexts : LocaleTexts {
    // One number alone gets words, and they are this test's own, so finding them in the message
    // shows which texts the refusal was built from.
    std::string languageText(int n) override { return n == 2744 ? "Fel i rutan" : std::string(); }
};

using MeasureEditorRefusal = qeltest::CalculatedProgram;

// Letters in a measure's cost are refused by the prompt the analysis window's opener gave it, headed by
// the text of the texts it was given, and the editor it opens refuses through them too; the program's
// prompt, which has no answer, is never asked, and no measure is stored.
TEST_F(MeasureEditorRefusal, LettersAreRefusedByThePromptTheAnalysisWindowWasGiven) {
    prompt.okBoxesAnswerThemselves(false);
    RefusalTexts texts;
    ProgramControl control;
    qeltest::ScriptedPrompt given;
    given.answer(MsgResult::OK);
    projectObjects().CurrentTotalAnalys = TotalAnalysClass::New();
    TotalAnalysContext c = programTotalAnalysContext(2);
    // Only the services are exchanged; the rest of the context stays as the program makes it.
    c.services = Services{texts, control, given};
    TotalAnalys &analysis = showTotalAnalys(std::move(c));
    const int n = analysis.My_TotalAnalysVärde.AntalÅtgärder;
    TotalAnalysAtgard &e = showTotalAnalysAtgard(analysis, n + 1, true);
    e.selectType(6);
    e.selectSubtype(4);
    // A valid value goes into the measure's input, so the cost is the one thing left to refuse and
    // exactly one question is expected.
    qeltest::typeInto(e.input(1, 1), "1");
    auto *cost = e.findChild<QLineEdit *>("kostnad");
    ASSERT_NE(cost, nullptr);
    qeltest::typeInto(cost, "abc");
    e.ok_Click();
    QApplication::processEvents();

    // Fatal, because the next line reads the first question and there must be one.
    ASSERT_EQ(given.asked().size(), 1u);
    const std::string &text = given.asked()[0].text;
    // rfind with position 0 matches at the start only: the heading must come first, on a line of
    // its own, with the refused text in parentheses somewhere after it.
    EXPECT_EQ(text.rfind("Fel i rutan\n", 0), 0u) << text;
    EXPECT_NE(text.find("(abc)"), std::string::npos) << text;
    EXPECT_TRUE(prompt.asked().empty());
    EXPECT_EQ(analysis.My_TotalAnalysVärde.AntalÅtgärder, n);
    EXPECT_TRUE(e.isVisible());
    // Both windows are closed before the test ends, since the texts, control and prompt they were
    // given are local to it.
    e.close();
    analysis.Cancel_Click();
    QApplication::processEvents();
}

// A measure's costs are money the run takes: the boxes take no cost beyond it.
TEST_F(MeasureEditorRefusal, TheCostBoxesTakeOnlyWhatTheRunTakes) {
    projectObjects().CurrentTotalAnalys = TotalAnalysClass::New();
    TotalAnalys &analysis = showTotalAnalys(programTotalAnalysContext(2));
    TotalAnalysAtgard &e = showTotalAnalysAtgard(analysis, analysis.My_TotalAnalysVärde.AntalÅtgärder + 1, true);
    // Each pair is a box's object name and the field its value goes to. The helper's answer is
    // compared with an empty list, so a failure prints the entries and not merely that there were
    // some.
    EXPECT_EQ(qeltest::boxesBeyondTheirFields(e, {{"kostnad", "CurrentTotalAnalys.Åtgärd(1).kostnad"},
                                                  {"DKostnad", "CurrentTotalAnalys.Åtgärd(1).DriftKostnad"},
                                                  {"GruppÄndringKostnad", "CurrentTotalAnalys.Grupp(1, 1).GruppKostnad"}}),
              std::vector<std::string>{});
    e.close();
    analysis.Cancel_Click();
    QApplication::processEvents();
}

} // namespace
