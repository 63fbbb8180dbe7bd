// A whole number outside its list that a window sets through options without a frame, a row of check
// boxes or a switch button, held by a file, is named on opening as that window shows
// it in the user's language: the expected caption is read here from the window itself, opened by the
// program as the user opens it, in English and in Swedish.
#include "construction/forms/bygg_kon.h"
#include "construction/forms/envelope_dialogs.h"
#include "heatsupply/forms/dim_effekt.h"
#include "platform/qt/form.h"
#include "project/project_file_host.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "startup/open_project_files.h"
#include "ui/forms/grunden.h"
#include "ui/forms/program_building_dialog.h"
#include "ui/forms/program_construction_windows.h"
#include "ui/forms/program_shading_windows.h"

#include "support/qt_air_system_session.h"
#include "support/qt_captions_fit.h"
#include "support/recording_file_host.h"
#include "support/shipped_program.h"
#include "support/test_env.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace qel;

// The window's title and the captions of the widgets that set the choice, as the window shows them.
std::string shownBy(const QWidget &window, const std::vector<const char *> &widgets) {
    std::string shown = qeltest::plainCaption(window.windowTitle());
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        const QWidget *w = window.findChild<QWidget *>(widgets[i]);
        if (w == nullptr)
            return "no widget " + std::string(widgets[i]);
        QString text;
        if (const auto *label = qobject_cast<const QLabel *>(w))
            text = label->text();
        else if (const auto *frame = qobject_cast<const QGroupBox *>(w))
            text = frame->title();
        else if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            text = button->text();
        shown += (i == 0 ? " \u2013 " : " / ") + qeltest::plainCaption(text);
    }
    return shown;
}

void closeAll() {
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->isVisible() && !qobject_cast<Grunden *>(top))
            top->close();
    QApplication::processEvents();
}

// The design-power window, opened through its menu entry.
std::function<std::string(Grunden &)> designPower(std::vector<const char *> widgets) {
    return [widgets](Grunden &main) {
        main.menuAction("MNU_DimEff")->trigger();
        QApplication::processEvents();
        QWidget *w = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->objectName() == "DimEffekt" && top->isVisible())
                w = top;
        const std::string shown = w ? shownBy(*w, widgets) : "no design-power window";
        closeAll();
        return shown;
    };
}

// A part dialog of the building dialog, opened through its button there.
std::function<std::string(Grunden &)> buildingPart(const char *button, const char *form,
                                                   std::vector<const char *> widgets) {
    return [=](Grunden &) {
        showBygg_kon(programBuildingDialogContext());
        QApplication::processEvents();
        plat::Form *building = openForm("Bygg_kon");
        if (building == nullptr)
            return std::string("no building dialog");
        auto *b = building->find<QAbstractButton>(QString::fromUtf8(button));
        if (b == nullptr)
            return "no button " + std::string(button);
        b->click();
        QApplication::processEvents();
        plat::Form *part = openForm(QString::fromUtf8(form));
        const std::string shown = part ? shownBy(*part, widgets) : "no window " + std::string(form);
        closeAll();
        return shown;
    };
}

// The internal-gains window, opened through its menu entry.
std::function<std::string(Grunden &)> internalGains(std::vector<const char *> widgets) {
    return [widgets](Grunden &main) {
        main.menuAction("MNUBuilding_user")->trigger();
        QApplication::processEvents();
        plat::Form *w = openForm("User");
        const std::string shown = w ? shownBy(*w, widgets) : "no internal-gains window";
        closeAll();
        return shown;
    };
}

struct WindowChoiceCase {
    const char *label; // as the messages name the field
    std::function<std::int16_t &(Project &)> field;
    std::int16_t outside;
    std::function<std::string(Grunden &)> caption; // as the window shows it in the language in use
    bool translated;                               // whether the two languages show it apart
};

const WindowChoiceCase kCases[] = {
    // Options without a frame, named together in the order of their values.
    {"DimDUTChoice", [](Project &p) -> std::int16_t & { return p.DimDUTChoice; }, 3,
     designPower({"DUT_0", "DUT_1", "DUT_2"}), true},
    // Options under a label of their own.
    {"DimEUTChoice", [](Project &p) -> std::int16_t & { return p.DimEUTChoice; }, -1,
     designPower({"Label3_5"}), true},
    // One check box a bit, in the order of the bits.
    {"DimFreeEffChoice", [](Project &p) -> std::int16_t & { return p.DimFreeEffChoice; }, -1,
     designPower({"FreeEff", "FreeEff_EGS_0", "FreeEff_EGS_1", "FreeEff_EGS_2", "FreeEff_EGS_3",
                  "FreeEff_EGS_4", "FreeEff_EGS_5"}),
     true},
    {"DimFreeEffChoice", [](Project &p) -> std::int16_t & { return p.DimFreeEffChoice; }, 1024,
     designPower({"FreeEff", "FreeEff_EGS_0", "FreeEff_EGS_1", "FreeEff_EGS_2", "FreeEff_EGS_3",
                  "FreeEff_EGS_4", "FreeEff_EGS_5"}),
     true},
    // Check boxes of the window whose title its code sets.
    {"DimUAAuto", [](Project &p) -> std::int16_t & { return p.DimUAAuto; }, 2, designPower({"UA_Qe"}), true},
    {"DimStaticOutTemp", [](Project &p) -> std::int16_t & { return p.DimStaticOutTemp; }, -2,
     designPower({"Temptyp"}), true},
    // Two buttons: locked to the values shown, or left to the program.
    {"DimEffektManual", [](Project &p) -> std::int16_t & { return p.DimEffektManual; }, 4,
     designPower({"ok", "Use_st"}), true},
    // How a group of the facades' and the windows' values is given: the group's title above its options.
    {"Bl_Wall(0)", [](Project &p) -> std::int16_t & { return p.Bl_Wall(0); }, 5,
     buildingPart("FASADER", "Kon_wall", {"SectionTitle_0"}), true},
    {"Bl_Wall(2)", [](Project &p) -> std::int16_t & { return p.Bl_Wall(2); }, -1,
     buildingPart("FASADER", "Kon_wall", {"SectionTitle_2"}), true},
    {"Bl_Window(0)", [](Project &p) -> std::int16_t & { return p.Bl_Window(0); }, 5,
     buildingPart("WINDOWS", "Kon_win", {"SectionTitle_0"}), false},
    {"Bl_Window(1)", [](Project &p) -> std::int16_t & { return p.Bl_Window(1); }, 7,
     buildingPart("WINDOWS", "Kon_win", {"SectionTitle_1"}), true},
    // The facades' heaviness: the check box for an own value, and the three classes in the order of their
    // values.
    {"Pl_NoSimp", [](Project &p) -> std::int16_t & { return p.Pl_NoSimp; }, 2,
     buildingPart("FASADER", "Kon_wall", {"Nonsimp"}), true},
    {"Pv_SimpVal", [](Project &p) -> std::int16_t & { return p.Pv_SimpVal; }, 5,
     buildingPart("FASADER", "Kon_wall", {"heavyness_0", "heavyness_1", "heavyness_2"}), true},
    // The outer shading of a facade's windows.
    {"Bl_Avskuggning(2)", [](Project &p) -> std::int16_t & { return p.Bl_Avskuggning(2); }, 2,
     buildingPart("WINDOWS", "Kon_win", {"skugg_af"}), true},
    // A switch button whose caption the window's code sets.
    {"Qe_PortFlag(1)", [](Project &p) -> std::int16_t & { return p.Qe_PortFlag(1); }, 3,
     buildingPart("DOORS", "Kon_Port", {"EqUval"}), true},
    // A kind of load's check box "varying over the year", by the label of its row, of either day type; the
    // window shows these in its own texts in every language.
    {"LI_Different_in_Year(1, 2, 1)",
     [](Project &p) -> std::int16_t & { return p.LI_Different_in_Year(1, 2, 1); }, 2,
     internalGains({"textvbel_4", "vbel_1"}), false},
    {"LI_Different_in_Year(2, 3, 1)",
     [](Project &p) -> std::int16_t & { return p.LI_Different_in_Year(2, 3, 1); }, -2,
     internalGains({"textvbel_5", "vbel_2"}), false},
    // The persons given as a count.
    {"PersonAntalPerZon", [](Project &p) -> std::int16_t & { return p.PersonAntalPerZon; }, 2,
     internalGains({"vbel_4"}), false},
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

class WindowChoiceCaptions : public qeltest::AirSystemSession {
protected:
    WindowChoiceCaptions() { withResultsWindow = false; }
};

TEST_F(WindowChoiceCaptions, AChoiceOutsideItsListIsNamedOnOpeningAsItsWindowShowsIt) {
    popt().SDECIMAL = ".";
    const std::string file = (root / "choice.qel").string();
    const auto programHost = projectFileGlobals().host;
    for (const WindowChoiceCase &c : kCases) {
        std::vector<std::string> captions;
        for (const char *language : {"English.cod", "Svenska.cod"}) {
            const std::string what =
                std::string(c.label) + " = " + std::to_string(c.outside) + ", " + language;
            ASSERT_TRUE(qeltest::useShippedLanguage(language));
            NewProject(1);
            project().Qe_PortFlag(0) = project().Qe_PortFlag(1) = 0; // the switches show "the same for all"
            const std::string shown = c.caption(*window);
            NewProject(1);
            c.field(project()) = c.outside;
            project().Ps_AktuelProjectFile = file;
            ASSERT_TRUE(SaveProjectFile()) << what;
            NewProject(1);
            auto host = std::make_shared<qeltest::RecordingFileHost>();
            projectFileGlobals().host = host;
            const int read = ReadProjectFile(file, 0);
            projectFileGlobals().host = programHost;
            ASSERT_EQ(read, 1) << what;
            EXPECT_EQ(c.field(project()), c.outside) << what;
            EXPECT_EQ(captionLine(host->said, c.label), shown + ":") << what;
            captions.push_back(shown);
        }
        if (c.translated)
            EXPECT_NE(captions[0], captions[1]) << c.label;
        else
            EXPECT_EQ(captions[0], captions[1]) << c.label;
    }
}

} // namespace
