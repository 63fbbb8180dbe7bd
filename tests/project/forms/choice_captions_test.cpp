// A whole number that a window sets through option buttons or a check box, held by a file outside its list,
// is named on opening as that window captions the choice, in the user's language: the caption is read
// here from the window's own form as its load translates it.
#include "common/forms/form_translation.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"
#include "project/field_captions.h"
#include "project/field_catalogue.h"
#include "project/input_ranges.h"
#include "project/project_file_host.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/open_project_files.h"
#include "startup/program_state.h"

#include "support/qt_captions_fit.h"
#include "support/recording_file_host.h"
#include "support/shipped_program.h"
#include "support/test_env.h"

#include "ui_aktivnattkyla_form.h"
#include "ui_bygg_kon.h"
#include "ui_byggnad.h"
#include "ui_ekonomi.h"
#include "ui_hot_water_form.h"
#include "ui_sel_ort_int.h"
#include "ui_user.h"
#include "ui_v_cav.h"
#include "ui_v_val.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using RecordingHost = qeltest::RecordingFileHost;

// The window's title and the caption of one of its widgets, as the form shows them once translated.
template <typename Ui>
std::string shownCaption(const char *formName, const char *widget) {
    plat::Form form(formName);
    Ui ui;
    ui.setupUi(&form);
    form.adoptControls();
    qel::TranslateFormTexts(form, qel::popt().Language());
    const QWidget *w = form.findChild<QWidget *>(widget);
    if (w == nullptr)
        return "no widget " + std::string(widget);
    QString text;
    if (const auto *label = qobject_cast<const QLabel *>(w))
        text = label->text();
    else if (const auto *frame = qobject_cast<const QGroupBox *>(w))
        text = frame->title();
    else if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        text = button->text();
    return qeltest::plainCaption(form.windowTitle()) + " \u2013 " + qeltest::plainCaption(text);
}

// The window's title and the captions of the options or check boxes that set one choice together.
template <typename Ui>
std::string shownCaptions(const char *formName, const std::vector<const char *> &widgets) {
    std::string shown;
    for (const char *widget : widgets) {
        const std::string one = shownCaption<Ui>(formName, widget);
        const std::size_t dash = one.find(" \u2013 ");
        shown += shown.empty() ? one : " / " + (dash == std::string::npos ? one : one.substr(dash + 5));
    }
    return shown;
}

struct ChoiceCase {
    const char *label; // as the messages name the field
    std::function<std::int16_t &(qel::Project &)> field;
    std::int16_t outside;
    std::function<std::string()> caption; // as the window shows it in the language in use
};

const ChoiceCase kCases[] = {
    // The system type: a group of option buttons in a frame, one for each day type.
    {"Qe_Systemval(1)", [](qel::Project &p) -> std::int16_t & { return p.Qe_Systemval(1); }, 9,
     [] { return shownCaption<Ui::V_VAL>("V_VAL", "SystemFrame"); }},
    {"Qe_Systemval(2)", [](qel::Project &p) -> std::int16_t & { return p.Qe_Systemval(2); }, -1,
     [] { return shownCaption<Ui::V_VAL>("V_VAL", "SystemFrame"); }},
    // A check box captions itself.
    {"AirWeekdayHolidaySplit", [](qel::Project &p) -> std::int16_t & { return p.AirWeekdayHolidaySplit; }, 2,
     [] { return shownCaption<Ui::V_VAL>("V_VAL", "workholi"); }},
    {"Bl_AC(1)", [](qel::Project &p) -> std::int16_t & { return p.Bl_AC(1); }, 2,
     [] { return shownCaption<Ui::V_CAV>("V_CAV", "AC"); }},
    {"Bl_TwoFlow(2)", [](qel::Project &p) -> std::int16_t & { return p.Bl_TwoFlow(2); }, -2,
     [] { return shownCaption<Ui::V_CAV>("V_CAV", "TwoFS"); }},
    // The night cooling's start choices, in a translated frame of a window of its own.
    {"NightCoolStartMode", [](qel::Project &p) -> std::int16_t & { return p.NightCoolStartMode; }, 6,
     [] { return shownCaption<Ui::AktivnattkylaForm>("AktivnattkylaForm", "StartFrame"); }},
    // A check box named by the label above it, as its caption reads like another's.
    {"NightCoolMaxInAirAuto", [](qel::Project &p) -> std::int16_t & { return p.NightCoolMaxInAirAuto; }, 2,
     [] { return shownCaption<Ui::AktivnattkylaForm>("AktivnattkylaForm", "Label6"); }},
    {"MassModel", [](qel::Project &p) -> std::int16_t & { return p.MassModel; }, 4,
     [] { return shownCaption<Ui::Bygg_kon>("Bygg_kon", "Frame3D3"); }},
    // The hot-water window's options of the building type, in a translated frame.
    {"QVV.HotWaterBuildingType", [](qel::Project &p) -> std::int16_t & { return p.QVV.HotWaterBuildingType; },
     3, [] { return shownCaption<Ui::HotWater>("HotWater", "typ"); }},
    // A row's "Auto" check box, by the label of its row; the results for the whole building or per area.
    {"QVV.LagenhAuto", [](qel::Project &p) -> std::int16_t & { return p.QVV.LagenhAuto; }, 2,
     [] { return shownCaption<Ui::HotWater>("HotWater", "Cap_2"); }},
    {"QVV.QtvvPowAuto", [](qel::Project &p) -> std::int16_t & { return p.QVV.QtvvPowAuto; }, -4,
     [] { return shownCaption<Ui::HotWater>("HotWater", "Allmäntext_9"); }},
    {"QVV.HotWaterWholeBuilding",
     [](qel::Project &p) -> std::int16_t & { return p.QVV.HotWaterWholeBuilding; }, 3,
     [] {
         return shownCaptions<Ui::HotWater>("HotWater", {"sorv_1", "sorv_0"});
     }},
    // A list is captioned by the label before it.
    {"BuildingInfo(0)", [](qel::Project &p) -> std::int16_t & { return p.BuildingInfo(0); }, 12,
     [] { return shownCaption<Ui::Byggnad>("Byggnad", "Label1"); }},
    // The air-handling editor's check boxes of the supply air, of either day type.
    {"SpecialFlag(1, 2)", [](qel::Project &p) -> std::int16_t & { return p.SpecialFlag(1, 2); }, 2,
     [] { return shownCaption<Ui::V_CAV>("V_CAV", "outdtcaf"); }},
    {"SpecialFlag(2, 4)", [](qel::Project &p) -> std::int16_t & { return p.SpecialFlag(2, 4); }, -3,
     [] { return shownCaption<Ui::V_CAV>("V_CAV", "STemp"); }},
    {"Qe_DiffrentInAirTemp(0, 2)",
     [](qel::Project &p) -> std::int16_t & { return p.Qe_DiffrentInAirTemp(0, 2); }, -2,
     [] { return shownCaption<Ui::V_CAV>("V_CAV", "DiffrentInAirTemp_0"); }},
    // The fan curve's kinds: four options, named together in the order of their values.
    {"Qe_SFP_ExponentType(1)", [](qel::Project &p) -> std::int16_t & { return p.Qe_SFP_ExponentType(1); }, 4,
     [] {
         return shownCaptions<Ui::V_CAV>("V_CAV", {"SFP_ExponentType_M_0", "SFP_ExponentType_M_1",
                                                   "SFP_ExponentType_M_2", "SFP_ExponentType_M_3"});
     }},
    // A flow's unit list, by the label of the flow's row.
    {"Qe_FlowExcSort(1, 1)", [](qel::Project &p) -> std::int16_t & { return p.Qe_FlowExcSort(1, 1); }, 12,
     [] { return shownCaption<Ui::V_CAV>("V_CAV", "maxflowtext"); }},
    {"Qe_FlowExcSort(2, 0)", [](qel::Project &p) -> std::int16_t & { return p.Qe_FlowExcSort(2, 0); }, -1,
     [] { return shownCaption<Ui::V_CAV>("V_CAV", "selflowfrcap_0"); }},
    {"Qe_FlowExcSort(1, 4)", [](qel::Project &p) -> std::int16_t & { return p.Qe_FlowExcSort(1, 4); }, 20,
     [] { return shownCaption<Ui::V_CAV>("V_CAV", "Hygtext_1"); }},
    // The internal-gains window's check boxes, and its two ways of spreading the load.
    {"Qe_A_Sam", [](qel::Project &p) -> std::int16_t & { return p.Qe_A_Sam; }, 2,
     [] { return shownCaption<Ui::User>("User", "A_Sam"); }},
    {"UserWeekdayHolidaySplit", [](qel::Project &p) -> std::int16_t & { return p.UserWeekdayHolidaySplit; },
     -5, [] { return shownCaption<Ui::User>("User", "TWOZONE"); }},
    {"Ll_diff_area_m2", [](qel::Project &p) -> std::int16_t & { return p.Ll_diff_area_m2; }, 2,
     [] {
         return shownCaptions<Ui::User>("User", {"meas_0", "meas_1"});
     }},
    // The site window's correction of the temperatures, untranslated.
    {"SpecialClimateFlag(2)", [](qel::Project &p) -> std::int16_t & { return p.SpecialClimateFlag(2); }, 3,
     [] { return shownCaption<Ui::SelOrtInt>("SelOrtInt", "Specialeclimate"); }},
    // The economy window's locks.
    {"Prisfix", [](qel::Project &p) -> std::int16_t & { return p.Prisfix; }, 3,
     [] { return shownCaption<Ui::Ekonomi>("Ekonomi", "prisfix"); }},
    {"Ökningsfix", [](qel::Project &p) -> std::int16_t & { return p.Ökningsfix; }, -2,
     [] { return shownCaption<Ui::Ekonomi>("Ekonomi", "Ökningsfix"); }},
};

// The line before the field's own in what the opening said; "" when the field is not named.
std::string captionLine(const std::vector<std::string> &said, const std::string &label) {
    for (const std::string &m : said) {
        const std::size_t at = m.find("\n" + label + " = ");
        if (at == std::string::npos)
            continue;
        const std::size_t start = m.rfind('\n', at - 1);
        return start == std::string::npos ? m.substr(0, at) : m.substr(start + 1, at - start - 1);
    }
    return {};
}

TEST(ChoiceCaptions, AChoiceOutsideItsListIsNamedOnOpeningAsItsWindowCaptionsIt) {
    qel::ScopedProgramState state;
    qel::popt().SDECIMAL = ".";
    qeltest::TempDir dir;
    const std::string file = (dir / "choice.qel").string();
    for (const ChoiceCase &c : kCases) {
        std::set<std::string> captions;
        for (const char *language : {"English.cod", "Svenska.cod"}) {
            const std::string what = std::string(c.label) + ", " + language;
            ASSERT_TRUE(qeltest::useShippedLanguage(language));
            qel::NewProject(1);
            c.field(qel::project()) = c.outside;
            qel::project().Ps_AktuelProjectFile = file;
            ASSERT_TRUE(qel::SaveProjectFile()) << what;
            qel::NewProject(1);
            auto host = std::make_shared<RecordingHost>();
            qel::projectFileGlobals().host = host;
            ASSERT_EQ(qel::ReadProjectFile(file, 0), 1) << what;
            EXPECT_EQ(c.field(qel::project()), c.outside) << what;
            const std::string shown = c.caption();
            EXPECT_EQ(captionLine(host->said, c.label), shown + ":") << what;
            captions.insert(shown);
        }
        // These are translated: the two languages name them apart.
        const std::set<std::string> translated{"Bl_AC(1)",
                                               "QVV.HotWaterBuildingType",
                                               "NightCoolStartMode",
                                               "Qe_FlowExcSort(1, 1)",
                                               "Prisfix",
                                               "Qe_A_Sam",
                                               "NightCoolMaxInAirAuto",
                                               "AirWeekdayHolidaySplit",
                                               "QVV.LagenhAuto",
                                               "QVV.HotWaterWholeBuilding"};
        if (translated.count(c.label)) {
            EXPECT_EQ(captions.size(), 2u) << c.label;
        }
    }
}

// Every whole number that a window's choice captions is a field the file holds under that name, so that
// the refusal of a value of it finds the caption.
TEST(ChoiceCaptions, EveryCaptionedChoiceIsAFieldOfTheFile) {
    std::set<std::string> held;
    for (const qel::CataloguedField &f : qel::ReadBackProjectWholeAndTextFields())
        held.insert(f.label);
    int choices = 0;
    for (const qel::FieldCaption &c : qel::FieldCaptions()) {
        if (!qel::WholeRangeOfField(c.field).has_value())
            continue;
        ++choices;
        EXPECT_TRUE(held.count(c.field)) << c.field << " in " << c.form;
    }
    EXPECT_GT(choices, 0);
}

} // namespace
