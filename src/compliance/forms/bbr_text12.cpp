/*
 * Runs the compliance window: project settings and the last run go in, and a drawn table, a day
 * and night table and printouts come out. The constructor loads the limits and lets Form_Load fill
 * the controls. After that a changed setting ends in BuildingTypeAuto, which gathers inputs(),
 * builds a ComplianceView and, if it is accepted, keeps it in view_ for screen and print alike.
 * Category and zone are held in state_, since the editions show them through different controls.
 * Except for a zone that Form_Load takes from the site, the project is written in ok_Click.
 */
#include "compliance/forms/bbr_text12.h"

#include "climate/climate_class.h"
#include "climate/sveby16_data.h"
#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "common/number_input.h"
#include "common/program_services.h"
#include "engine/engine_state.h"
#include "platform/qt/image_canvas.h"
#include "platform/qt/print_output.h"
#include "platform/qt/printer_canvas.h"
#include "platform/qt/qt_convert.h"
#include "printing/compliance_page.h"
#include "printing/print_job.h"
#include "project/project_document.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "results/result_store.h"
#include "results/resultat_class.h"
#include "settings/language.h"
#include "settings/program_settings.h"
#include "ui_bbr_text12.h"

#include <QDesktopServices>
#include <QEvent>
#include <QEventLoop>
#include <QPainter>
#include <QSignalBlocker>

namespace qel {

using namespace compliance;
using plat::toQString;
using plat::toStdString;

namespace {

constexpr int kTitleText = 7450;
// The printouts' file names, in the language of the moment: the table's and the picture's.
constexpr int kTablePrintFileText = 9497;
constexpr int kPicturePrintFileText = 9498;

const char *const kCategories[6] = {"Småhus",         "Småhus mindre än 50m²",
                                    "Flerbostadshus", "Flerbostadshus med lägenheter mindre än 35m²",
                                    "Lokaler",        "Lokaler mindre än 50m²"};
// The names of the edition list's entries while it is scrolled.
const char *const kScrollNames[6] = {"BBR 12",        "BBR 15 (2010)", "BBR 19 (2011)",
                                     "BBR 20 (2013)", "BBR 21 (2014)", "BBR 22 (2015)"};
const char *const kBbr16ZoneHelp =
    "Om byggnaden är belägen i Norrbottens län, Västerbottens län, Jämtlands län tillhör byggnaden klimatzon "
    "I "
    "\n\rOm byggnaden är belägen i Västernorrlands län, Gävleborgs län, Dalarnas län eller Värmlands län, "
    "tillhör byggnaden klimatzon II. \n\rÖvriga län tillhör klimatzon III. ";
constexpr int kHelpMs = 10000;
// Indexed by the BBR 22 option. Editions with three zones start one entry further on, so their
// option 0 is "Klimatzonen III".
const char *const kZoneCaptions[4] = {"Klimatzonen IV", "Klimatzonen III", "Klimatzonen II", "Klimatzonen I"};
// Lets a result object created in this file read the window's language. Without a language the
// number itself is shown: 7450 gives "<7450>".
struct LanguageTexts : UserTexts {
    const Language *language = nullptr;
    std::string Strings(std::int16_t n) const override {
        return language ? language->Strings(n) : "<" + std::to_string(n) + ">";
    }
};

// Removes every ampersand, also both of a doubled pair: "A&&B" becomes "AB".
std::string withoutAccelerator(std::string s) {
    std::erase(s, '&');
    return s;
}

QColor colourOf(const Rgb &c) {
    return QColor(c.red, c.green, c.blue);
}

// A box without a size would give a null image that cannot be filled, so the image is at least 1
// by 1 pixel.
void paint(plat::PictureBox *box, const QColor &colour) {
    QImage image(box->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(colour);
    box->setPicture(image);
}

float number(const plat::TextBox *box, const Services &services) {
    return static_cast<float>(NumValue(toStdString(box->text()), services));
}

} // namespace

// The order matters. The control arrays are set first because Form_Load indexes them, limits_ is
// set before Form_Load because that ends in a calculation, and the refresh connections come last,
// so that filling the controls does not start a calculation for each value.
BBRText12::BBRText12(State &state, ComplianceWindowContext context, QWidget *parent)
    : plat::Form(QStringLiteral("BBRText12"), parent), ui_(std::make_unique<Ui::BBRText12>()), state_(state),
      ctx_(std::move(context)) {
    ui_->setupUi(this);
    adoptControls();
    Ui::BBRText12 &u = *ui_;
    ZonSel_ = {u.ZonSel_0, u.ZonSel_1, u.ZonSel_2, u.ZonSel_3};
    Picture3_ = {u.Picture3_0, u.Picture3_1, u.Picture3_2, u.Picture3_3};
    BuildingTypes_ = {u.BuildingTypes_0, u.BuildingTypes_1};
    FlowSel_ = {u.FlowSel_0, u.FlowSel_1, u.FlowSel_2, u.FlowSel_3};
    u.PicBox->setBlankWhite(true);
    u.Settings->setBlankWhite(true);
    u.NoMaps->hide();
    u.DayNight->setTextFormat(Qt::RichText); // a table of its own, not a caption
    Help_ = {u.Help_0, u.Help_1, u.Help_2, u.Help_3, u.Help_4, u.Help_5, u.Help_6, u.Help_7};
    {
        // white under a plain border
        QPalette white = u.Helpruta->palette();
        white.setColor(QPalette::Window, Qt::white);
        u.Helpruta->setPalette(white);
        u.Helpruta->setAutoFillBackground(true);
        u.Helpruta->setFrameStyle(QFrame::Box | QFrame::Plain);
    }
    u.Helpruta->hide();
    u.BostadInfo->setBlankWhite(true);
    u.Lokalinfo->setBlankWhite(true);
    u.BostadInfo->hide();
    u.Lokalinfo->hide();
    // The help box closes by itself; the timer also runs from the start.
    HelpTimer_.setInterval(kHelpMs);
    connect(&HelpTimer_, &QTimer::timeout, this, &BBRText12::HelpTimer_Timer);
    HelpTimer_.start();
    Timer1_.setInterval(1000);
    // Stopping in its own handler makes this a single shot. The cleared flag is what ends the wait
    // in CmdPrint_Click.
    connect(&Timer1_, &QTimer::timeout, this, [this] {
        Timer1_.stop();
        WaitForTimer_ = false;
    });

    NumericBoxes &boxes = numericBoxes(*this, ctx_.services);
    boxes.number(u.Atemp, "Qe_Totalyta", u.AtempData);
    boxes.number(u.InstallPower, boxRange("InstallPower", 0, 1e6, "kW"), u.InstdPw);
    boxes.number(u.q, boxRange("q", 0, 100, "l/s,m²"), u.qData);
    boxes.number(u.AvFlow, boxRange("AvFlow", 0, 100, "l/s,m²"), u.FlowSelCH_0);
    boxes.number(u.LightPartFVal, boxRange("LightPartFVal", 0, 100, "%"), u.LightPartFLab);
    boxes.number(u.AuxPartFVal, boxRange("AuxPartFVal", 0, 100, "%"), u.AuxPartFLab);

    const LimitTableLoad load = loadLimitTable(
        ctx_.limitTableFile.empty() ? shippedLimitTableFile() : std::filesystem::path(ctx_.limitTableFile));
    limits_ = load.table;
    Form_Load();
    // Told after Form_Load, whose calculation writes its own notice to the same message line and
    // would replace this one.
    if (!load.error.empty())
        tell(load.error);

    const auto refresh = [this] { BuildingTypeAuto(); };
    // The activated and clicked signals come from the user's choices, while stateChanged and
    // textChanged below also come when the program sets a value. BuildingTypeAuto therefore blocks
    // the signals of the boxes it fills.
    connect(u.Site, qOverload<int>(&QComboBox::activated), this, [this](int) { editionChanged(); });
    for (int i = 0; i < 4; ++i)
        connect(ZonSel_[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] {
            state_.ZoneIndex = i;
            BuildingTypeAuto();
        });
    connect(u.BuildType_Combo, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        state_.CategoryIndex = i;
        BuildingTypeAuto();
    });
    for (int i = 0; i < 2; ++i)
        connect(BuildingTypes_[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] {
            // The two options stand for whole groups of categories: premises become 4 and
            // dwellings 2, the first "Lokaler" and the "Flerbostadshus" entry of the list.
            state_.CategoryIndex = i == 0 ? 4 : 2;
            BuildingTypeAuto();
        });
    for (plat::CheckBox *box : {u.ElectricHeat, u.BBRhelp, u.Primenergy, u.qsame, u.Edi_0, u.Edi_1})
        connect(box, &QCheckBox::stateChanged, this, refresh);
    for (plat::TextBox *box : {u.Atemp, u.InstallPower, u.q, u.AvFlow, u.LightPartFVal, u.AuxPartFVal})
        connect(box, &QLineEdit::textChanged, this, refresh);
    for (int i = 0; i < 4; ++i)
        connect(FlowSel_[static_cast<size_t>(i)], &QRadioButton::clicked, this, refresh);
    connect(u.ok, &QPushButton::clicked, this, &BBRText12::ok_Click);
    connect(u.OK_Settings, &QPushButton::clicked, this, &BBRText12::OK_Settings_Click);
    connect(u.ShowSetting, &QPushButton::clicked, this, &BBRText12::ShowSetting_Click);
    connect(u.ViewInfo_BBR, &QPushButton::clicked, this, &BBRText12::ViewInfo_BBR_Click);
    connect(u.Site, qOverload<int>(&QComboBox::highlighted), this, &BBRText12::Site_Scroll);
    for (int i = 0; i < 8; ++i)
        connect(Help_[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { Help_Click(i); });
    connect(u.Helpok_0, &QPushButton::clicked, this, [this] { HelpOk_Click(0); });
    connect(u.ViewInfo, &QPushButton::clicked, this, &BBRText12::ViewInfo_Click);
    connect(u.BostadInfoCommand, &QPushButton::clicked, u.BostadInfo, &QWidget::hide);
    connect(u.LokalinfoCommand, &QPushButton::clicked, u.Lokalinfo, &QWidget::hide);
    connect(u.Print, &QPushButton::clicked, this, [this] { Print_Click(); });
    connect(u.CmdPrint, &QPushButton::clicked, this, [this] { CmdPrint_Click(); });
}

BBRText12::~BBRText12() = default;

std::string BBRText12::text(int n) const {
    return ctx_.language.Strings(n);
}

// There is one message line, so each message replaces the last and an empty one clears it.
void BBRText12::tell(const std::string &message) {
    ui_->Message->setCaption(toQString(message));
}

// A list without a valid choice counts as Estonia, so callers get an edition they can use without
// a check of their own.
int BBRText12::edition() const {
    const int i = ui_->Site->ListIndex();
    return i >= 0 && i < kEditionCount ? i : Estonia;
}

// Fills the controls from the project. While loading_ is set BuildingTypeAuto returns at once, so
// the half-filled window is not calculated; one calculation follows when everything is in place.
void BBRText12::Form_Load() {
    Ui::BBRText12 &u = *ui_;
    loading_ = true;
    for (const char *c : kCategories)
        u.BuildType_Combo->AddItem(QString::fromUtf8(c));
    for (int e = 0; e < kEditionCount; ++e)
        u.Site->AddItem(toQString(editionListText(e)));
    TranslateFormTexts(*this, ctx_.language);
    setCaption(toQString(withoutAccelerator(text(kTitleText))));

    Project &p = ctx_.project;
    // Reads settings by the same numbers that ok_Click writes: 0 and 1 for the shares, 3 for the
    // power, 7 to 9 for the check boxes, 10 and 11 for the flows. A change here needs the same
    // change there.
    const auto S = [&p](int k) { return requirementSetting(p, k); };
    const NumberFormat &nf = ctx_.format;
    u.LightPartFVal->setBoxText(toQString(vb::CStr(S(0), nf.decimalSign)));
    u.AuxPartFVal->setBoxText(toQString(vb::CStr(S(1), nf.decimalSign)));
    u.InstallPower->setBoxText(toQString(vb::CStr(S(3), nf.decimalSign)));
    u.ElectricHeat->setValue(S(7) == 1 ? 1 : 0);
    u.BBRhelp->setValue(S(8) == 1 ? 1 : 0);
    u.Primenergy->setValue(S(9) == 1 ? 1 : 0);
    u.q->setBoxText(toQString(vb::CStr(S(10), nf.decimalSign)));
    u.AvFlow->setBoxText(toQString(vb::CStr(S(11), nf.decimalSign)));
    const int flow = p.BbrTable(2);
    if (flow >= 0 && flow <= 3)
        FlowSel_[static_cast<size_t>(flow)]->setValue(true);

    const int e = editionOnLoad(S(kEditionElement));
    // Under BBR 22 the zone follows a site chosen from the catalogue.
    if (e == Bbr22)
        if (const auto option = bbr22OptionOfSiteZone(ctx_.siteZone())) {
            // The site's zone goes into the project before BbrTable(1) is read for ZoneIndex
            // below. It is also in place before ok_Click takes its picture of the old values, so
            // it does not count there as a change by the user.
            p.BbrTable(1) = static_cast<std::int16_t>(*option);
            requirementSetting(p, kZoneElement) = static_cast<float>(*option);
        }
    // What this number means depends on the edition. From BBR 22 on it is a category from 0 to 5,
    // and anything else becomes 0. For older editions ok_Click stores 0 for premises and 1 for
    // dwellings, which are turned into 4 and 2 here.
    const int category = p.BbrTable(0);
    if (e >= Bbr22)
        state_.CategoryIndex = category >= 0 && category <= 5 ? category : 0;
    else
        state_.CategoryIndex = premisesBeforeBbr22(category) ? 4 : 2;
    // The options stand for the category also under BBR 22, for a later change to an older edition.
    BuildingTypes_[state_.CategoryIndex >= 4 ? 0 : 1]->setValue(true);
    u.BuildType_Combo->setListIndex(state_.CategoryIndex);
    state_.ZoneIndex = zoneOptionOnLoad(e, ctx_.zone2006, ctx_.zone2008, p.BbrTable(1));
    // The list must show the edition before layoutForEdition runs, since edition() reads it from
    // there.
    u.Site->setListIndex(e);
    layoutForEdition();
    loading_ = false;
    state_.WindowLoaded = 1;
    BuildingTypeAuto();
    u.ViewInfo->setVisible(e >= Bbr19 && e <= Bbr21);
    rememberInfoPanel();
}

void BBRText12::changeEvent(QEvent *event) {
    plat::Form::changeEvent(event);
    // The title is the language's text without its access key: a switch of language gives it anew.
    if (event->type() == QEvent::LanguageChange && ui_)
        setCaption(toQString(withoutAccelerator(text(kTitleText))));
}

// Taken when the window loads and when the settings are closed, not at each click on a type.
// ViewInfo_Click opens the panel that was right at that moment.
void BBRText12::rememberInfoPanel() {
    infoForDwellings_ = BuildingTypes_[1]->Value();
}

// Finds the zone option for the newly chosen edition. The stored option is first carried over from
// the stored edition's list; a known zone number (1 or more) for the edition's zoning, or under
// BBR 22 the site's zone, then takes its place.
void BBRText12::editionChanged() {
    const int e = edition();
    const Project &p = ctx_.project;
    // The stored option is one of the stored edition's list.
    const int stored = zoneOptionIn(e, editionOnLoad(requirementSetting(p, kEditionElement)), p.BbrTable(1));
    int option = stored;
    if (e == Bbr15 && ctx_.zone2006 >= 1)
        option = ZI2006(ctx_.zone2006, stored);
    else if (e >= Bbr16 && e <= Bbr21 && ctx_.zone2008 >= 1)
        option = ZI2008(ctx_.zone2008, stored);
    else if (e == Bbr22)
        option = bbr22OptionOfSiteZone(ctx_.siteZone()).value_or(stored);
    // The zone numbers are passed as 0 because they have already been used above; option holds the
    // outcome.
    state_.ZoneIndex = zoneOptionOnLoad(e, 0, 0, option);
    // The category is carried to the control that the edition shows. Category 5 ticks the premises
    // option and category 3 the dwellings option, while state_ is not narrowed here.
    if (e == Bbr22)
        ui_->BuildType_Combo->setListIndex(state_.CategoryIndex);
    else
        BuildingTypes_[state_.CategoryIndex >= 4 ? 0 : 1]->setValue(true);
    layoutForEdition();
    BuildingTypeAuto();
}

// Fits captions, tips, swatches and visibility to the edition in the list. It must run after each
// change of edition or of state_.ZoneIndex made by the program, since inputs() takes the zone's
// caption from these buttons.
void BBRText12::layoutForEdition() {
    Ui::BBRText12 &u = *ui_;
    const int e = edition();
    u.ShowType->setCaption(toQString(editionShortName(e)));
    const int count = zoneOptionCount(e);
    for (int i = 0; i < 4; ++i) {
        const size_t k = static_cast<size_t>(i);
        QString caption;
        if (e == Bbr15)
            caption = toQString(text(i == 0 ? 7436 : 7437));
        else if (e == Bbr22)
            caption = QString::fromUtf8(kZoneCaptions[i]);
        else if (i < 3)
            caption = QString::fromUtf8(kZoneCaptions[i + 1]);
        ZonSel_[k]->setCaption(caption);
        ZonSel_[k]->setToolTip(toQString(countiesOfZone(e, i)));
        ZonSel_[k]->setVisible(i < count);
        // Swatches: BBR 22's four colours; the three-zone editions red, green, blue; BBR 15 red, blue.
        int colour = -1;
        // The colour numbers run parallel to kZoneCaptions, so a zone keeps its colour across
        // editions: "Klimatzonen III" is number 1 both as option 1 of BBR 22 and as option 0 of
        // BBR 16.
        if (e == Bbr22)
            colour = i;
        else if (e >= Bbr16 && e <= Bbr21 && i < 3)
            colour = i + 1;
        else if (e == Bbr15 && i < 2)
            colour = i == 0 ? 1 : 3;
        Picture3_[k]->setVisible(colour >= 0);
        if (colour >= 0)
            paint(Picture3_[k], colourOf(zoneColour(colour)));
    }
    const int z = state_.ZoneIndex;
    // An option that the edition does not offer is not ticked. With two options, an index of 2
    // leaves the buttons as they were.
    if (z >= 0 && z < 4 && z < count) {
        QSignalBlocker block(ZonSel_[static_cast<size_t>(z)]);
        ZonSel_[static_cast<size_t>(z)]->setValue(true);
    }
    u.BuildType_Combo->setVisible(e == Bbr22);
    for (plat::OptionButton *b : BuildingTypes_)
        b->setVisible(e < Bbr22);
    u.ZonSelCH->setVisible(e != Estonia);
}

// Collects what one calculation needs from the controls, the project and the context, and changes
// none of them. BuildingTypeAuto must have brought the boxes up to date first, because the texts
// are read as they stand.
ComplianceInputs BBRText12::inputs() const {
    const Ui::BBRText12 &u = *ui_;
    const Project &p = ctx_.project;
    ComplianceInputs in;
    RequirementInput &r = in.requirement;
    r.edition = edition();
    // Only BBR 22 tells six categories apart. Older editions give 4 or 2 from the option buttons,
    // and the remaining case is always 2.
    if (r.edition == Bbr22)
        r.category = state_.CategoryIndex;
    else if (r.edition < Bbr22)
        r.category = BuildingTypes_[0]->Value() ? 4 : 2;
    else
        r.category = 2;
    r.zoneOption = state_.ZoneIndex;
    r.electric = u.ElectricHeat->Value() == 1;
    // Both areas are handed on for the requirement, the one in the box and the project's own,
    // while the energy table below is given the project's.
    r.typedAtemp = number(u.Atemp, ctx_.services);
    r.projectAtemp = p.Qe_Totalyta;
    r.maxFlow = number(u.q, ctx_.services);
    r.averageFlow = number(u.AvFlow, ctx_.services);
    r.averageFlowText = toStdString(u.AvFlow->text());
    r.installedPowerText = toStdString(u.InstallPower->text());
    r.um = CalcUm(ctx_.envelope()).um;
    for (int i = 0; i < 4; ++i)
        if (FlowSel_[static_cast<size_t>(i)]->Value()) {
            const auto s = flowSource(i, ctx_.runFlows(), r.averageFlow,
                                      toStdString(FlowSel_[static_cast<size_t>(i)]->Caption()), ctx_.format);
            if (s)
                r.flowSourceText = s->sourceText;
            break;
        }
    EnergyTableInput &t = in.table;
    t.electricHeat = r.electric;
    t.lightShare = number(u.LightPartFVal, ctx_.services);
    t.auxShare = number(u.AuxPartFVal, ctx_.services);
    // The fuel uses are asked for only when the table is to be worked out from the units.
    t.fromUnits = u.Primenergy->Value() == 1;
    if (t.fromUnits)
        t.units = ctx_.fuelUses();
    t.atemp = p.Qe_Totalyta;
    t.coolFactor = ctx_.coolFactor();
    in.showRequirement = u.BBRhelp->Value() == 1;
    in.lightShareText = toStdString(u.LightPartFVal->text());
    in.auxShareText = toStdString(u.AuxPartFVal->text());
    if (r.zoneOption >= 0 && r.zoneOption < 4)
        in.zoneCaption = toStdString(ZonSel_[static_cast<size_t>(r.zoneOption)]->Caption());
    in.climateName = ctx_.climateName();
    return in;
}

// The one path to new figures: it sets which controls are shown and open, refreshes the derived
// boxes, calculates and draws. It can be called at any time after loading, also by a finished run,
// and a repeated call starts again from the current controls.
void BBRText12::BuildingTypeAuto() {
    if (loading_)
        return;
    Ui::BBRText12 &u = *ui_;
    const int e = edition();
    const bool electric = u.ElectricHeat->Value() == 1;
    // The premises choice lies in state_ under BBR 22 and in the option button before it. For
    // Estonia this is false.
    const bool premises = e == Bbr22 ? state_.CategoryIndex >= 4 : e < Bbr22 && BuildingTypes_[0]->Value();
    const bool powerEdition = e >= Bbr16 && e <= Bbr22;
    u.AtempData->setVisible(powerEdition && electric);
    u.InstdPw->setVisible(powerEdition && electric);
    u.qData->setVisible(powerEdition && electric && premises);
    u.FlowSelCH_0->setVisible(premises);
    u.qsame->setCaption(premises ? QStringLiteral("lås värdet") : QStringLiteral("Samma som nedanstående"));
    {
        // The boxes that follow the project or the heat supply change without a refresh of their own.
        const QSignalBlocker a(u.Atemp), i(u.InstallPower), q(u.q), f(u.AvFlow);
        // Without the tick in Edi_1 the box is locked and shows the project's area, so a typed
        // value is replaced at the next refresh.
        u.Atemp->setEnabled(u.Edi_1->Value() == 1);
        if (u.Edi_1->Value() != 1)
            u.Atemp->setBoxText(toQString(vb::CStr(ctx_.project.Qe_Totalyta, ctx_.format.decimalSign)));
        // Edi_0 works the other way round from Edi_1: a tick locks the box and fills it with the
        // sum from the electric units.
        u.InstallPower->setEnabled(u.Edi_0->Value() == 0);
        if (u.Edi_0->Value() != 0)
            u.InstallPower->setBoxText(
                toQString(vb::CStr(installedElectricPower(ctx_.electricUnits()), ctx_.format.decimalSign)));
        // A source that is not editable, such as a flow taken from the run, overwrites and locks
        // the box; an editable one leaves the typed text alone. If flowSource gives nothing, the
        // box is locked with its old text.
        for (int k = 0; k < 4; ++k)
            if (FlowSel_[static_cast<size_t>(k)]->Value()) {
                const auto s =
                    flowSource(k, ctx_.runFlows(), requirementSetting(ctx_.project, 11),
                               toStdString(FlowSel_[static_cast<size_t>(k)]->Caption()), ctx_.format);
                if (s && !s->editable)
                    u.AvFlow->setBoxText(toQString(s->averageFlowText));
                u.AvFlow->setEnabled(s && s->editable);
                break;
            }
        // Must come after the average flow has been refreshed, since the locked box copies that
        // text. The other way round it would lag one refresh behind.
        u.q->setEnabled(u.qsame->Value() != 1);
        if (u.qsame->Value() == 1)
            u.q->setBoxText(u.AvFlow->text());
    }
    // The blocker kept the boxes' own checks from the texts just written: they are marked here.
    NumericBoxes &boxes = numericBoxes(*this);
    for (QLineEdit *box : {u.Atemp, u.InstallPower, u.q, u.AvFlow})
        (void)boxes.value(box);

    // Before the first run an empty result is calculated instead, so the requirement can still be
    // shown. The texts are declared ahead of the result that was created with them and therefore
    // outlive it.
    LanguageTexts texts;
    texts.language = &ctx_.language;
    ResultatRef empty;
    ResultatClass *result = ctx_.result();
    if (!result) {
        empty = ResultatClass::create(texts);
        result = empty.get();
    }
    // Built as a local and moved into view_ only when accepted. After a refused input the
    // printouts therefore still use the last accepted table, as the screen does.
    ComplianceView v = buildComplianceView(
        limits_, *result, inputs(), [this](int n) { return text(n); }, ctx_.format);
    if (!v.error.empty()) {
        // The table keeps what it showed; the box that is out of range says so.
        tell(v.error);
        return;
    }
    view_ = std::move(v);
    // The requirement may word the check box itself; without such a caption the present one stays.
    if (view_.requirement.electricHeatCaption)
        u.ElectricHeat->setCaption(toQString(*view_.requirement.electricHeatCaption));
    // Also told when empty, which clears an error left by an earlier refused input.
    tell(view_.table.notice);
    plat::ImageCanvas &canvas = u.PicBox->canvas();
    canvas.cls();
    canvas.scaleCentimetres(0, 0);
    DrawPageForm(canvas, ComplianceSheetForm(view_), 0, 0);
    u.PicBox->refresh();
    showDayNight();
}

// Writes the day and night values of view_ as a small HTML table. It reads the rows in its own
// order, so a new row must be added to kOrder to appear here.
void BBRText12::showDayNight() {
    // The daytime and night-time parts of every row that has them, beside the year's table.
    QString html = QStringLiteral(
        "<table cellspacing=\"0\" cellpadding=\"2\"><tr><th></th><th align=\"right\">Dagtid</th>"
        "<th align=\"right\">Natttid</th></tr>");
    // In the order of the table: heat, cooling, property electricity, specific energy use, user electricity.
    static const int kOrder[] = {
        RowHeatRad,  RowHeatBatt,        RowHotWater,   RowHeatSum,     RowDistrictCool,
        RowCoolSum,  RowCoolMachWaterEl, RowCoolMachEl, RowLight,       RowAux,
        RowFan,      RowExtraEl,         RowSolar,      RowPropertySum, RowPropertyAfterSolar,
        RowSpecific, RowUserAux,         RowUserLight,  RowUserSum};
    for (const int r : kOrder) {
        const auto &c = view_.cell[static_cast<size_t>(r)];
        // A row is left out only when both periods are empty; with one of them the other cell
        // stays blank.
        if (c[1].empty() && c[2].empty())
            continue;
        // The name is language text and is escaped, while the cells are formatted numbers. All
        // three go into one arg() call, so a "%2" inside a name would not be taken for a
        // placeholder.
        html += QStringLiteral("<tr><td>%1</td><td align=\"right\">%2</td><td align=\"right\">%3</td></tr>")
                    .arg(toQString(view_.rowName[static_cast<size_t>(r)]).toHtmlEscaped(), toQString(c[1]),
                         toQString(c[2]));
    }
    ui_->DayNight->setText(html + QStringLiteral("</table>"));
}

// Stores the window's choices in the project and closes it. With a box out of range nothing is
// stored and the window stays open.
void BBRText12::ok_Click() {
    if (!numericBoxes(*this).allValid())
        return;
    Ui::BBRText12 &u = *ui_;
    Project &p = ctx_.project;
    // The stamp is renewed only by a change of what the project stores: an OK that changes nothing leaves
    // a new project new. The boxes that show the run's air flow or the units' power store what the run and
    // the heat supply gave, which is no change of the user's.
    std::vector<int> derived;
    // Collects the settings whose boxes show derived figures: 11 for a flow from the run, 10 as
    // well when it is tied to that flow, and 3 for the power of the units.
    for (int k = 0; k < 4; ++k)
        if (FlowSel_[static_cast<size_t>(k)]->Value()) {
            const auto source = flowSource(k, ctx_.runFlows(), requirementSetting(p, 11),
                                           toStdString(FlowSel_[static_cast<size_t>(k)]->Caption()), ctx_.format);
            if (source && !source->editable) {
                derived.push_back(11);
                if (u.qsame->Value() == 1)
                    derived.push_back(10);
            }
            break;
        }
    if (u.Edi_0->Value() != 0)
        derived.push_back(3);
    const auto storedBefore = p.BbrRequirement;
    // Gives the stored values with the derived ones put back to what they were, so a comparison
    // does not see them. If the run moved setting 11 from 0.35 to 0.40, both pictures hold 0.35
    // although 0.40 is saved. Setting k lies at index k + 1 in the array.
    const auto stored = [&p, &derived, &storedBefore, this] {
        auto requirement = p.BbrRequirement;
        for (const int k : derived)
            requirement(k + 1) = storedBefore(k + 1);
        return std::make_tuple(requirement, p.BbrTable, ctx_.zone2006, ctx_.zone2008);
    };
    // Must be taken before the first set() below, or the changes would be missing from the
    // comparison.
    const auto before = stored();
    const auto set = [&p](int k, float v) { requirementSetting(p, k) = v; };
    set(0, number(u.LightPartFVal, ctx_.services));
    set(1, number(u.AuxPartFVal, ctx_.services));
    for (int i = 0; i < 2; ++i)
        if (BuildingTypes_[static_cast<size_t>(i)]->Value())
            set(2, static_cast<float>(i));
    const int e = edition();
    const int z = state_.ZoneIndex;
    // An edition without zone options still accepts index 0, because the limit is at least 1.
    // Another index outside the list leaves the stored zone setting unchanged.
    if (z >= 0 && z < std::max(zoneOptionCount(e), 1))
        set(kZoneElement, static_cast<float>(z));
    // The flow source is stored in two places, setting 6 and BbrTable(2), and Form_Load reads the
    // second. They must be written together.
    for (int i = 0; i < 4; ++i)
        if (FlowSel_[static_cast<size_t>(i)]->Value()) {
            set(6, static_cast<float>(i));
            p.BbrTable(2) = static_cast<std::int16_t>(i);
        }
    set(3, number(u.InstallPower, ctx_.services));
    set(kEditionElement, static_cast<float>(e));
    set(7, static_cast<float>(u.ElectricHeat->Value()));
    set(8, static_cast<float>(u.BBRhelp->Value()));
    set(9, static_cast<float>(u.Primenergy->Value()));
    set(10, number(u.q, ctx_.services));
    set(11, number(u.AvFlow, ctx_.services));
    // Uses the numbering that Form_Load expects for this edition: category 4 is stored as 4 under
    // BBR 22, but premises as 0 under BBR 21.
    if (e >= Bbr22)
        p.BbrTable(0) = static_cast<std::int16_t>(state_.CategoryIndex);
    else
        p.BbrTable(0) = BuildingTypes_[0]->Value() ? 0 : 1;
    // Estonia has no zone choice, so the option stored in the table for a Swedish edition is left
    // as it is.
    if (e != Estonia)
        p.BbrTable(1) = static_cast<std::int16_t>(z);
    // The zone numbers follow the chosen option.
    if (e == Bbr15)
        ctx_.zone2006 = static_cast<std::int16_t>(zone2006OfOption(z).value_or(0));
    else if (e >= Bbr16 && e <= Bbr21)
        ctx_.zone2008 = static_cast<std::int16_t>(zone2008OfOption(z).value_or(0));
    else if (e == Bbr22)
        ctx_.zone2008 = 0; // the zone chosen by hand, not the climate's, is the stored option's
    // Compared after the last write, because the two zone numbers are part of the picture too.
    if (stored() != before)
        ctx_.stampChange();
    Unload();
}

void BBRText12::ShowSetting_Click() {
    ui_->Settings->show();
    ui_->Settings->raise();
}

// Closes only the settings panel. The choices already act on the table, but they reach the project
// first when ok_Click runs.
void BBRText12::OK_Settings_Click() {
    const int e = edition();
    // The Estonian rules have no zone to derive.
    if (e == Estonia)
        tell("icke vald enhet!");
    ui_->ViewInfo->setVisible(e >= Bbr19 && e <= Bbr22);
    rememberInfoPanel();
    ui_->Settings->hide();
}

// The panel is fitted to the window at each opening, so it covers the controls also after a change
// of size.
void BBRText12::ViewInfo_Click() {
    plat::PictureBox *panel = infoForDwellings_ ? ui_->BostadInfo : ui_->Lokalinfo;
    panel->setGeometry(rect());
    panel->show();
    panel->raise();
}

// Shows the name of the entry under the pointer before it is chosen. Indexes beyond the six names,
// as for the last entry, read "ESTONIAN".
void BBRText12::Site_Scroll(int index) {
    ui_->ValInfo->setCaption(QString::fromUtf8(index >= 0 && index < 6 ? kScrollNames[index] : "ESTONIAN"));
}

void BBRText12::Help_Click(int i) {
    Ui::BBRText12 &u = *ui_;
    // Starting a running timer begins the interval anew, so each new help text gets its full ten
    // seconds.
    HelpTimer_.start(kHelpMs);
    // The 0 in place 3 is not read: that button's text depends on the edition and is handled
    // first.
    static const int kTexts[7] = {7443, 7444, 7445, 0, 7447, 7448, 7449};
    if (i == 3) {
        const int e = edition();
        if (e == Bbr15)
            u.TextInHelp->setCaption(toQString(text(7446)));
        else if (e == Bbr16)
            u.TextInHelp->setCaption(QString::fromUtf8(kBbr16ZoneHelp));
    } else if (i >= 0 && i < 7) {
        u.TextInHelp->setCaption(toQString(text(kTexts[i])));
    }
    if (i >= 0 && i < 7) {
        u.Helpruta->show();
        u.Helpruta->raise();
    }
}

// Stops the timer as well, so an old interval cannot close a box opened later. The next Help_Click
// starts it again.
void BBRText12::HelpOk_Click(int) {
    HelpTimer_.stop();
    HelpTimer_.setInterval(kHelpMs);
    ui_->Helpruta->hide();
}

void BBRText12::HelpTimer_Timer() {
    HelpOk_Click(0);
}

void BBRText12::SetMenuEs(bool shown) {
    Ui::BBRText12 &u = *ui_;
    for (QWidget *w :
         std::initializer_list<QWidget *>{u.ShowSetting, u.Print, u.CmdPrint, u.ViewInfo_BBR, u.ok})
        w->setVisible(shown);
}

void BBRText12::ViewInfo_BBR_Click() {
    // A failed launch is not told.
    (void)ctx_.openAddress(QUrl(toQString(ctx_.authorityAddress)));
}

// Prints the accepted view_ without calculating again and returns the file's name. Without print
// settings it tells so and returns an empty name, which callers must expect.
QString BBRText12::printToPdf(int fileText) {
    if (!ctx_.optionalPrintSettings) {
        tell(text(2730));
        return {};
    }
    return ctx_.print
        .printPage(
            text(fileText), *ctx_.optionalPrintSettings, 1,
            [this](PrintJob &job, plat::PrinterCanvas &) {
                const PageFrameInputs frame = ctx_.frameInputs();
                return PrintCompliancePage(job, view_, frame, withoutAccelerator(text(kTitleText)));
            },
            text(2730))
        .file;
}

// Goes straight to the page, without the printer choice or the debug pause of CmdPrint_Click.
QString BBRText12::Print_Click() {
    return printToPdf(kPicturePrintFileText);
}

QString BBRText12::CmdPrint_Click() {
    // The choice controls are away while the page is made, and back whatever happens.
    SetMenuEs(false);
    struct Restore {
        BBRText12 *w;
        ~Restore() { w->SetMenuEs(true); }
    } restore{this};
    if (ctx_.debugMode()) {
        // Debug mode shows the table alone for a second and prints nothing.
        WaitForTimer_ = true;
        Timer1_.start(1000);
        // A local event loop keeps the window painting during the wait. The constructor's handler
        // was connected first and so clears the flag before quit ends the loop; if the loop ends
        // for another reason, the flag sends it round again.
        QEventLoop wait;
        connect(&Timer1_, &QTimer::timeout, &wait, &QEventLoop::quit);
        while (WaitForTimer_)
            wait.exec();
        return {};
    }
    // A cancelled printer dialog prints nothing.
    if (ctx_.optionalChoosePrinter && !ctx_.optionalChoosePrinter())
        return {};
    return printToPdf(kTablePrintFileText);
}

// The slot and the two functions are taken out before the context is moved into the window, as
// they are needed afterwards. If the window is already loaded, the new context is dropped and only
// the figures are refreshed.
void showBBRText12(ComplianceWindowContext context) {
    plat::FormSlot<BBRText12> &slot = context.kept;
    if (!slot.isLoaded()) {
        auto follow = context.followRuns;
        auto stop = context.stopFollowing;
        BBRText12 &w = slot.load(std::move(context));
        // An open window follows the runs.
        follow(&w, [&slot] { refreshBBRText12AfterRun(slot); });
        // When this signal comes the object is no longer a whole window, so its address is kept as
        // a bare key to end the following and is not used to reach the window.
        QObject::connect(&w, &QObject::destroyed, [key = static_cast<const void *>(&w), stop] { stop(key); });
    } else {
        // A window kept while closed shows the figures of the run there is now.
        refreshBBRText12AfterRun(slot);
    }
    slot.form()->showInFront();
}

// Unloading first makes the next call build a new window from the project, so choices not
// confirmed with OK are lost.
void showBBRText12Afresh(ComplianceWindowContext context) {
    context.kept.unload();
    showBBRText12(std::move(context));
}

// Called for each run that is followed; without a window in the slot there is nothing to do.
void refreshBBRText12AfterRun(plat::FormSlot<BBRText12> &kept) {
    if (BBRText12 *w = kept.form())
        w->BuildingTypeAuto();
}

} // namespace qel
