/*
 * Turns help numbers into texts and shows them in one reused window, or, for number 29, shows a
 * panel of example flow diagrams instead. EditorHelp chooses between the two and passes on the
 * system type and a caption, which some of the texts depend on. The system dialog has a switch of
 * its own that gives the same kind of result, a text with an optional heading. The last function
 * decides which of the editor's numbers are offered, so its cases must be kept in step with the
 * editor's switch.
 */
#include "hvac/forms/panel_help_texts.h"

#include "common/forms/form_translation.h"
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "hvac/air_flow_diagrams.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"
#include "settings/language.h"
#include "ui_panel_help_texts.h"
#include "ui_panel_help_texts_info.h"

#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace qel {

using plat::toQString;

// Empty braces as the second value mean no heading. Numbers without a case, such as 23 to 31, get
// text 302; of these, 29 is caught by EditorHelp::help before it gets here.
HelpText EditorHelpText(int index, int S, const std::string &inAirCaption, const Services &services) {
    const auto t = [&services](int n) { return services.text(n); };
    switch (index) {
    case 0:
        return {"När denna box är icheckad används bara uteluft utan kyla", {}};
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
        // Numbers 1 to 8 map to consecutive texts: 1 reads 3287 and 8 reads 3294.
        return {t(3286 + index), {}};
    case 9:
    case 10:
        return {t(S == 2 ? 3295 : 3296), {}};
    case 11:
        return {t(S == 3 ? 3297 : 3298), {}};
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
        // The offset is one higher than for 1 to 8, because numbers 9 to 11 use four texts between
        // them, 3295 to 3298. Number 12 therefore reads 3299 and 16 reads 3303.
        return {t(3287 + index), {}};
    case 17:
        return {t(S == 1 ? 3304 : 3305), {}};
    case 18:
        return {t(3306), {}};
    case 19:
        return {t(3307), {}};
    case 20:
    case 22:
        return {t(1523) + "\n" + t(3310), {}};
    case 21:
        return {t(3309), {}};
    case 32:
        // Numbers 32 and 33 share the first and last piece and differ in the middle one. The
        // pieces are joined without a separator, so the spacing has to be in the texts.
        return {t(5565) + t(5575) + t(5566), {}};
    case 33:
        return {t(5565) + t(5576) + t(5566), {}};
    case 34:
        return {t(5567), {}};
    case 35:
        return {"Det går att ställa avancerad data för värmeåtervinningen.",
                "Verkningsgrad värmeåtervinnare"};
    case 36:
        return {t(387), {}};
    case 37:
        return {t(5537), {}};
    case 38:
        return {t(5568), {}};
    case 39:
    case 40:
        return {t(5569) + inAirCaption + t(5570), {}};
    default:
        return {t(302), {}};
    }
}

// These numbers are separate from the editor's: 5 here is text 3379, there 3291. Number 8 has no
// case and falls to text 302, and none of the results carries a heading.
HelpText SystemDialogHelpText(int index, const Services &services) {
    const auto text = [&services](int n) { return HelpText{services.text(n), {}}; };
    switch (index) {
    case 0:
        return text(3374);
    case 1:
        return {services.text(3375) + "\n" +
                    " Väljs Behovstyrd temperatur kommer inblåsningstemperaturen varieras så aktuellt flöde "
                    "ger rätt kylbehovet, dock lägst enligt indata.",
                {}};
    case 2:
        return text(3376);
    case 3:
        return text(3377);
    case 4:
        return text(3378);
    case 5:
        return text(3379);
    case 6:
        return text(3145);
    case 7:
        return text(3146);
    case 9:
        // The natural draught's help has a text of its own; text 0 is never read from a language file.
        return text(3387);
    case 10:
        return text(3380);
    default:
        return text(302);
    }
}

HelpInfoBox::HelpInfoBox(State &, const HelpInfoProgram &program, QWidget *owner)
    : plat::Form("Infobox", owner) {
    setWindowFlags(Qt::Window);
    // The layout object lives only in the constructor. The two labels showText writes to are kept
    // as pointers, and the widgets themselves belong to the form.
    Ui::HelpInfoBox u;
    u.setupUi(this);
    text_ = u.Ifotxt;
    heading_ = u.Label1;
    adoptControls();
    TranslateFormTexts(*this, program.language);
    // The reset function is copied into the connection, so the click does not depend on program
    // still existing.
    connect(u.Cancel, &QPushButton::clicked, this, [this, reset = program.resetPointer] {
        // A pointer left busy by the caller must not stay.
        reset();
        Unload();
    });
}

void HelpInfoBox::showText(const HelpText &help) {
    text_->setCaption(toQString(help.text));
    if (help.heading)
        heading_->setCaption(toQString(*help.heading));
    showInFront();
}

HelpInfoBox &showHelpInfo(const HelpText &help, const HelpInfoProgram &program) {
    plat::FormSlot<HelpInfoBox> &slot = program.box;
    QWidget *main = program.mainWindow;
    // This must be read before load, after which the slot holds a box and a first opening can no
    // longer be told from a repeated one.
    const bool opening = !slot.isLoaded();
    HelpInfoBox &box = slot.load(program, main);
    // It opens at the main window's top-left corner, and stays where the user moves it.
    if (opening && main)
        box.move(main->geometry().topLeft());
    box.showText(help);
    return box;
}

ExampleFlowPanel::ExampleFlowPanel(const Language &language, const Services &services, QWidget *parent)
    : QFrame(parent) {
    Ui::ExampleFlowPanel ui;
    ui.setupUi(this);
    TranslateWidgetTexts(*this, language);
    setObjectName("Förkl1");
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    hide();
    // The descriptions' texts; the first keeps its own.
    ui.Beskrfan0->setProperty("text", toQString(services.text(3242)));
    const std::array<QWidget *, 6> descriptions{ui.Beskrfan_0, ui.Beskrfan_1, ui.Beskrfan_2,
                                                ui.Beskrfan_3, ui.Beskrfan_4, ui.Beskrfan_5};
    // The text numbers run backwards: description 1 gets 3247 and description 5 gets 3243.
    for (int i = 1; i < 6; ++i)
        descriptions[static_cast<size_t>(i)]->setProperty("text", toQString(services.text(3248 - i)));
    // The example diagrams, drawn by the editor's own diagram from flows that match each description.
    struct Example {
        std::int16_t systemType;
        bool nightFan, twoSpeed;
        double hygieneDay, hygieneNight;
    };
    // Each row belongs to the description and picture with the same index. Rows 0 and 1 differ
    // only in the night fan, and row 2 keeps it off but gives day and night unequal hygiene flows,
    // 0.5 and 0.2.
    const Example examples[6] = {{2, true, false, 0.3, 0.3},  {2, false, false, 0.3, 0.3},
                                 {2, false, false, 0.5, 0.2}, {1, true, false, 0.3, 0.3},
                                 {1, false, false, 0.3, 0.3}, {1, true, true, 0.3, 0.3}};
    const std::array<plat::PictureBox *, 6> pictures{ui.Image1_0, ui.Image1_1, ui.Image1_2,
                                                     ui.Image1_3, ui.Image1_4, ui.Image1_5};
    for (int i = 0; i < 6; ++i) {
        const Example &e = examples[i];
        AirFlowDiagramInputs in;
        // With the maximum flow and the percent base both 1, the other flows can be read as
        // shares: 0.4 is 40 % of the maximum and 0.3 is 30 %.
        in.maxFlow = 1;
        in.minFlow = 0.4;
        in.hygieneDay = e.hygieneDay;
        in.hygieneNight = e.hygieneNight;
        in.percentBase = 1;
        in.systemType = e.systemType;
        in.nightFan = e.nightFan;
        in.twoSpeed = e.twoSpeed;
        plat::PictureBox *picture = pictures[static_cast<size_t>(i)];
        picture->setBlankWhite(true);
        // The examples depend on no project data, so they are drawn once here, and later the panel
        // is only shown and hidden.
        const Plot plot = AirFlowDiagram(in);
        if (plot.drawn)
            drawPlot(plot, picture->canvas());
    }
    connect(ui.CancelBeskrfan, &QPushButton::clicked, this, [this] { hide(); });
}

// The example panel is built from program_, since the parameter has been moved from by then;
// program_ must therefore stay declared before examples_ in the class. The editor is the Qt parent
// of both this object and the panel and deletes them with itself.
EditorHelp::EditorHelp(QWidget *editor, HelpInfoProgram program)
    : QObject(editor), editor_(editor), program_(std::move(program)),
      examples_(new ExampleFlowPanel(program_.language, program_.services, editor)) {}

void EditorHelp::help(int index, int systemType, const std::string &inAirCaption) {
    // Number 29 has no text; the panel is laid over the editor's top-left corner and raised above
    // its sibling widgets.
    if (index == 29) {
        examples_->move(0, 0);
        examples_->show();
        examples_->raise();
        return;
    }
    showHelpInfo(EditorHelpText(index, systemType, inAirCaption, program_.services), program_);
}

// With the input hidden no help is offered, whatever the number. Otherwise S = 3 drops 5, 12, 15,
// 29 and 35 but keeps 0, 11, 14 and 40, while S = 2 drops 0, 12 and 40. Numbers without a case are
// offered for every S, so a new number that suits only some system types needs a case here.
bool EditorHelpShown(int index, int S, bool inputShown, bool noUpperIndoorLimit) {
    if (!inputShown)
        return false;
    switch (index) {
    case 5:
    case 15:
    case 29:
    case 35:
        return S == 1 || S == 2;
    case 12:
        return S == 1;
    case 14:
        return S >= 1 && S <= 3;
    case 0:
    case 40:
        return S == 1 || S == 3;
    case 11:
        // With water-borne cooling the cooling panel explains itself even without an upper limit.
        return S == 3 || !noUpperIndoorLimit;
    case 18:
        return !noUpperIndoorLimit;
    default:
        return true;
    }
}

} // namespace qel
