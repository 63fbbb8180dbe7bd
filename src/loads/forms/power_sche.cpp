/*
 * Edits one day's schedule of switch points, each a time in minutes and a level, for the fan or
 * for one internal load. The input lines, the graph and the panels share one working schedule,
 * editShema_; the edit handlers change it and call DraGrafFolder, which refreshes the lines and
 * redraws. openSchedule stores a code that Form_Activate turns into load kind, season and room
 * type, and these decide which schedule is fetched and where OK stores it. Load kind 0 is the fan
 * and selects its own panel, checks and return form. focusCode_ tells the redraw which line box is
 * being typed in, so that its text is left alone.
 */
#include "loads/forms/power_sche.h"

#include "common/forms/control_arrays.h"
#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/helper_services.h"
#include "loads/loads_globals.h"
#include "loads/schedule_graph.h"
#include "loads/schedule_points.h"
#include "loads/schedule_times.h"
#include "platform/qt/control_grid.h"
#include "platform/qt/qt_convert.h"
#include "platform/vb.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "settings/user_messages.h"
#include "ui_power_sche.h"

#include <QCloseEvent>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>

#include <limits>

namespace qel {

namespace {

using plat::toQString;
using plat::toStdString;

// Yellow marks a time box that cannot be edited. The frame around the sort button is red while the
// switch times are out of order and grey otherwise.
constexpr RgbColor kYellow = rgbColor(255, 255, 0);
constexpr RgbColor kRed = rgbColor(255, 0, 0);
constexpr RgbColor kWarningGrey = rgbColor(192, 192, 192);
constexpr RgbColor kGraphBack = rgbColor(255, 192, 128);
constexpr RgbColor kBubble = rgbColor(255, 255, 192);

// The range table's schedule quantities: a switch time in minutes after midnight, and a load level.
constexpr const char *kTimeField = "LShema(1, 1, 1, 1).Mat(1, 0)";
constexpr const char *kLevelField = "LShema(1, 1, 1, 1).Mat(1, 1)";

// Sets a window background or the given colour on a text box.
void paintBox(QWidget *box, std::optional<RgbColor> color) {
    box->setStyleSheet(color ? backgroundStyle(*color) : QString());
}

} // namespace

PowerSche::PowerSche(State &state, ScheduleEditorProgram program, Context context, QWidget *parent)
    : plat::Form(QStringLiteral("PowerSche"), parent), state_(state), program_(program),
      host_(program_.loads), context_(std::move(context)), ui_(std::make_unique<Ui::PowerSche>()) {
    setWindowTitle(QStringLiteral("Schema för internlaster"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    errorTimer_.setObjectName(QStringLiteral("ErrorViewShTimer"));
    errorTimer_.setInterval(1000);
    connect(&errorTimer_, &QTimer::timeout, this, [this] {
        // A QTimer repeats until stopped, so the handler stops it to get a single period of one
        // second; ShowErrorView starts the next one.
        errorTimer_.stop();
        for (int i = 0; i <= 6; ++i)
            at(errorViewSh_, i)->asWidget()->hide();
    });
    // The window must be built first, because Form_Load translates the controls, hides the panels
    // and enables menu entries that build creates.
    build();
    Form_Load();
}

PowerSche::~PowerSche() = default;

void PowerSche::setOkShown(bool shown) {
    ui_->ok->setVisible(shown);
}

std::string PowerSche::Strings(int n) const {
    return context_.strings(n);
}

// Goes through the opener's pointer at each call, so the pointer must be set for as long as the
// window is open.
ShemaGrupp &PowerSche::group() const {
    return *context_.group;
}

void PowerSche::beep() const {
    program_.services.beep(0);
}

std::string PowerSche::levelTextOf(double value) const {
    return vb::CStr(value, program_.services.numberFormat().decimalSign);
}

// ---- Building the window -------------------------------------------------------------------------

void PowerSche::build() {
    // The menu bar lies under the form's controls, as it was made first.
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("MenuBar"));
    ui_->setupUi(this);
    adoptControls();
    errorViewSh_ = {ui_->ErrorViewSh_0, ui_->ErrorViewSh_1, ui_->ErrorViewSh_2, ui_->ErrorViewSh_3,
                    ui_->ErrorViewSh_4, ui_->ErrorViewSh_5, ui_->ErrorViewSh_6};
    input_o_ = {ui_->input_o_0, ui_->input_o_1};
    caple_ = {ui_->caple_0, ui_->caple_1, ui_->caple_2, ui_->caple_3};
    frType_ = {ui_->FrType_0, ui_->FrType_1, ui_->FrType_2, ui_->FrType_3};
    // There is no button 0, so loops over this array must start at 1.
    frår_ = {nullptr, ui_->Frår_1, ui_->Frår_2};
    adFo_samma_ = {ui_->AdFo_samma_0, ui_->AdFo_samma_1};
    label10_ = {ui_->Label10_0, ui_->Label10_1, ui_->Label10_2};
    fan_a_1_ = {ui_->Fan_a_1_0, ui_->Fan_a_1_1, ui_->Fan_a_1_2};
    fan_a_2_ = {ui_->Fan_a_2_0, ui_->Fan_a_2_1, ui_->Fan_a_2_2};
    mönster_Eff_ = {ui_->Mönster_Eff_0, ui_->Mönster_Eff_1};
    mönster_SekvTid_ = {ui_->Mönster_SekvTid_0, ui_->Mönster_SekvTid_1};
    adFo_fan_ = {ui_->AdFo_fan_0, ui_->AdFo_fan_1, ui_->AdFo_fan_2};
    scalMaxAkt_ = {ui_->scalMaxAkt_0, ui_->scalMaxAkt_1};
    scalMaxNew_ = {ui_->scalMaxNew_0, ui_->scalMaxNew_1};
    sh_Sh_ = {ui_->Sh_Sh_0, ui_->Sh_Sh_1};
    // Needs input_o_ and caple_ from above as containers and neighbours for the new boxes;
    // declareBoxes in turn needs the boxes made here.
    buildLineCells();
    declareBoxes();
    auto *client = ui_->Client;

    // textChanged also fires when code sets the text. Loaded is 0 while Form_Load translates the
    // controls, which happens before it makes editShema_, so the name is not written then.
    connect(ui_->Namn, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (Loaded == 1)
            editShema_->Namn = toStdString(text);
    });
    ui_->GrafFolder->setBackColor(kGraphBack);
    connect(ui_->Rem_po, &QPushButton::clicked, this, [this] { Rem_po_Click(); });
    connect(ui_->Add_po, &QPushButton::clicked, this, [this] { Add_po_Click(); });
    connect(ui_->ok, &QPushButton::clicked, this, [this] { ok_Click(); });
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });

    connectInputLines();
    connectZonePanel();
    connectPanels();
    buildMenus();
    // The client area lies below the menu bar, as the original's did.
    const int menuHeight = menuBar_->sizeHint().height();
    menuBar_->setGeometry(0, 0, plat::twipsToPixels(11175), menuHeight);
    client->setGeometry(0, menuHeight, plat::twipsToPixels(11175), plat::twipsToPixels(6500));
}

// The input lines: a time box per line, and on the two input panels a power box or three fan boxes per
// line; the example graph's axis labels.
void PowerSche::buildLineCells() {
    using plat::addGrid;
    constexpr double lineStep = 420;
    QWidget *next = ui_->VScrol_l->asWidget();
    // There are eight time boxes but seven levels: the eighth shows the time that follows the
    // seventh row, either one more switch time or the end of the day, and has no level of its own.
    time_l_ = addGrid<plat::TextBox>(
        *this, "time_l", {8, 1, 8160, 660, 0, lineStep, 900, 330},
        {.container = ui_->time_head->asWidget()->parentWidget(), .before = at(input_o_, 0)->asWidget()});
    eff_l_ = addGrid<plat::TextBox>(*this, "eff_l", {7, 1, 0, 300, 0, lineStep, 1100, 330},
                                    {.container = at(input_o_, 0)->asWidget(), .before = next});
    const char *boxes[] = {"halvfart", "helfart", "hygien"};
    // The columns lie at 60, 470 and 880, in the order of the names; fanColumn maps each name to
    // its vector of boxes.
    for (int c = 0; c < 3; ++c)
        fanColumn(boxes[c]) =
            addGrid<plat::CheckBox>(*this, boxes[c], {7, 1, 60.0 + c * 410, 300, 0, lineStep, 330, 330},
                                    {.container = at(input_o_, 1)->asWidget(),
                                     .before = c < 2 ? at(caple_, c + 2)->asWidget() : next});
    QWidget *graphText = ui_->Fr_g_text->asWidget();
    // Label 0 is the top of the axis and label 10 its zero; zoneLookup fills them in tenths of the
    // previewed schedule's maximum.
    yex_ = addGrid<plat::Label>(*this, "Yex", {11, 1, 2040, 240, 0, 300, 580, 255},
                                {.container = graphText->parentWidget(), .before = graphText});
    const char *hours[] = {"0", "3", "6", "9", "12", "15", "18", "21", "24"};
    addGrid<plat::Label>(*this, "Xex", {1, 9, 2540, 3700, 620, 0, 400, 255},
                         {.container = graphText->parentWidget(),
                          .before = graphText,
                          .setup = [&](plat::Label &label, int, int i) { label.setCaption(hours[i]); }});
}

// Times are clock times of the day, levels those of a load (the fan's levels are its check boxes).
void PowerSche::declareBoxes() {
    // linesValid and the change handlers ask numericBoxes about the boxes declared here, so a line
    // box added to the form must be declared here too.
    NumericBoxes &boxes = numericBoxes(*this, program_.services);
    for (int k = 0; k <= 7; ++k)
        boxes.clock(at(time_l_, k), kTimeField, ui_->time_head->asWidget());
    for (int k = 0; k <= 6; ++k)
        boxes.number(at(eff_l_, k), kLevelField, at(caple_, 0)->asWidget());
    for (plat::TextBox *box : {ui_->Namn, ui_->EffekttypText, ui_->Frame_SameYear})
        boxes.words(box);
    // The opener's code and room type; never typed.
    boxes.words(ui_->ID);
    boxes.words(ui_->zone);
    boxes.number(ui_->Frrum, boxRange("Frrum", 1, ShemaGrupp::kLastRoom), ui_->Framerum->asWidget());
    boxes.clock(ui_->AdFoTime, kTimeField, ui_->AdFoC1->asWidget());
    boxes.number(ui_->AdFoEff, kLevelField, ui_->AdFo_eff_frame->asWidget());
    boxes.number(ui_->AdFoEff_0, kLevelField, ui_->AdFoC3->asWidget());
    boxes.number(ui_->scalMaxAkt_0, kLevelField, ui_->scalC_0->asWidget());
    boxes.number(ui_->scalMaxNew_0, kLevelField, ui_->scalC_1->asWidget());
    boxes.number(ui_->scalMinAkt, kLevelField, ui_->scalC_2->asWidget());
    boxes.number(ui_->scalMinNew, kLevelField, ui_->scalC_3->asWidget());
    boxes.number(ui_->scalMaxAkt_1, kLevelField, ui_->scalC_4->asWidget());
    boxes.number(ui_->scalMaxNew_1, kLevelField, ui_->scalC_5->asWidget());
    boxes.clock(ui_->Kl1, kTimeField, ui_->Kl1_l->asWidget());
    boxes.number(ui_->påsl, boxRange("påsl", 1, 1440), ui_->påsl_l->asWidget());
    // A part may last from nothing up to the 1440 minutes of a whole day.
    const InputRange part = boxRange("Mönster_SekvTid", 0, 1440, "min");
    boxes.number(ui_->Mönster_SekvTid_0, part, ui_->Tidpå_l->asWidget());
    boxes.number(ui_->Mönster_SekvTid_1, part, ui_->tidav_l->asWidget());
    for (int i = 0; i <= 1; ++i)
        boxes.number(at(mönster_Eff_, i), kLevelField, ui_->EffPå_l->asWidget());
}

void PowerSche::connectInputLines() {
    for (int k = 0; k <= 7; ++k) {
        auto *t = at(time_l_, k);
        // The filter keeps focusCode_ in step with the focus; without it a redraw would overwrite
        // the box being typed in.
        t->installEventFilter(this);
        // textEdited fires for typing but not for setText, so refreshInputLines can fill the boxes
        // without running the change handlers.
        connect(t, &QLineEdit::textEdited, this, [this, k] { time_l_Change(k); });
    }
    for (int k = 0; k <= 6; ++k) {
        auto *e = at(eff_l_, k);
        e->installEventFilter(this);
        connect(e, &QLineEdit::textEdited, this, [this, k] { eff_l_Change(k); });
    }
    for (const char *box : {"halvfart", "helfart", "hygien"})
        for (int k = 0; k <= 6; ++k)
            connect(at(fanColumn(box), k), &QCheckBox::clicked, this,
                    [this, box, k] { fanState_MouseUp(box, k); });
    auto *scroll = ui_->VScrol_l;
    scroll->installEventFilter(this);
    connect(scroll, &QScrollBar::valueChanged, this, [this] {
        // refreshInputLines changes the scroll bar's range and value itself; without this test
        // that would start a redraw inside the redraw.
        if (!redrawing_)
            DraGrafFolder(4695, 7800);
    });
    connect(ui_->Add_l, &QPushButton::clicked, this, [this] { Add_l_Click(); });
    connect(ui_->Sub_l, &QPushButton::clicked, this, [this] { Sub_l_Click(); });
    connect(ui_->sort, &QPushButton::clicked, this, [this] { sort_Click(); });
}

void PowerSche::buildMenus() {
    // Entries appear in the order of the calls, and the action is returned so that it can be
    // connected or kept. The captions are text numbers, so the menus must exist before Form_Load
    // calls translate.
    auto item = [this](const char *name, const char *caption, QMenu *menu) {
        auto *a = add<plat::MenuItem>(QString::fromUtf8(name));
        a->setCaption(QString::fromUtf8(caption));
        menu->addAction(a);
        return a;
    };
    auto *arch = add<plat::MenuItem>(QStringLiteral("MNU_Arch"));
    arch->setCaption(QStringLiteral("2258"));
    auto *archMenu = new QMenu(this);
    arch->setMenu(archMenu);
    menuBar_->addAction(arch);
    connect(item("MNU_Arch_New", "2259", archMenu), &QAction::triggered, this,
            [this] { MNU_Arch_New_Click(); });
    archMenu->addSeparator();
    auto *mnu1 = item("mnu1", "2260", archMenu);
    auto *templates = new QMenu(this);
    mnu1->setMenu(templates);
    archiveEntries_[1] = item("MNU_Arch_Loa_Mall", "2261", templates);
    connect(archiveEntries_[1], &QAction::triggered, this, [this] { openArchive(5); });
    connect(item("MNU_Arch_Sto_Mall_new", "2262", templates), &QAction::triggered, this,
            [this] { openArchive(1); });
    archiveEntries_[2] = item("MNU_Arch_Sto_Mall", "2263", templates);
    connect(archiveEntries_[2], &QAction::triggered, this, [this] { openArchive(2); });
    archiveEntries_[0] = item("MNU_Arch_Del", "2264", templates);
    connect(archiveEntries_[0], &QAction::triggered, this, [this] { openArchive(3); });
    archMenu->addSeparator();
    connect(item("MNU_Arch_Loa_lok", "2265", archMenu), &QAction::triggered, this,
            [this] { MNU_Arch_Loa_lok_Click(); });
    archMenu->addSeparator();
    auto *mnu2 = item("mnu2", "2266", archMenu);
    auto *files = new QMenu(this);
    mnu2->setMenu(files);
    connect(item("MNU_Arch_Loa_Mall_file", "2267", files), &QAction::triggered, this,
            [this] { loadFromFile(); });
    connect(item("MNU_Arch_Stoa_Mall_file", "2268", files), &QAction::triggered, this,
            [this] { storeToFile(); });

    auto *tools = add<plat::MenuItem>(QStringLiteral("MNU_tools"));
    tools->setCaption(QStringLiteral("2269"));
    auto *toolsMenu = new QMenu(this);
    tools->setMenu(toolsMenu);
    menuBar_->addAction(tools);
    connect(item("MNU_tools_insert", "2270", toolsMenu), &QAction::triggered, this,
            [this] { MNU_tools_insert_Click(); });
    // Kept as a member because the fan schedule hides this entry and a load schedule shows it
    // again.
    scaleEntry_ = item("MNU_tools_scal", "2271", toolsMenu);
    connect(scaleEntry_, &QAction::triggered, this, [this] { MNU_tools_scal_Click(); });
}

void PowerSche::connectZonePanel() {
    auto *frrum = ui_->Frrum;
    // Reacts to text set by code as well, so the arrow buttons need no lookup of their own.
    connect(frrum, &QLineEdit::textChanged, this, [this] { zoneLookup(); });
    connect(frrum, &QLineEdit::editingFinished, this, [this, frrum] {
        // On leaving the box the number is brought into 0 to 99 and made whole, so 140 becomes 99.
        // zoneLookup applies the same limits while typing, without touching the text.
        const double r = std::clamp(numberOfText(toStdString(frrum->text()), program_.services), 0.0, 99.0);
        frrum->setText(toQString(vb::CStr(static_cast<double>(vb::CInt(r)))));
    });
    connect(ui_->frrum_Up, &QPushButton::clicked, this, [this] { frrum_Up_Click(); });
    connect(ui_->frrum_Ned, &QPushButton::clicked, this, [this] { frrum_Ned_Click(); });
    for (int i : {1, 2})
        connect(at(frår_, i), &QRadioButton::clicked, this, [this] { zoneLookup(); });
    for (int i = 0; i <= 3; ++i)
        connect(at(frType_, i), &QRadioButton::clicked, this, [this, i] { FrType_Click(i); });
    connect(ui_->fr_ok, &QPushButton::clicked, this, [this] { fr_ok_Click(); });
    connect(ui_->fr_cancel, &QPushButton::clicked, this, [this] { closePanel(ui_->FR); });
}

// ---- Loading and opening -------------------------------------------------------------------------

void PowerSche::Form_Load() {
    Loaded = 0;
    context_.translate(*this);
    Loaded = 1;
    context_.opener->setMainWindowEnabled(false);
    // Both pointers get an empty schedule here, so that the name box and the drawing have
    // something to work on before a schedule is fetched.
    editShema_ = std::make_shared<Shema>();
    previewShema_ = std::make_shared<Shema>();
    setWidth(11175);
    setHeight(6500);
    // The panels share the top left corner of their parent and start hidden; showing and raising
    // one lays it over the schedule, and closePanel hides it again.
    for (plat::PictureBox *panel : {ui_->RPo, ui_->AdFo, ui_->scal, ui_->mönster, ui_->Arkiv, ui_->FR}) {
        QWidget *w = panel->asWidget();
        w->move(0, 0);
        w->hide();
    }
    enableArchiveEntries();
}

// The entries kept in archiveEntries_, openArchive modes 5, 2 and 3, need a schedule in the group
// to work on. Mode 1 is not among them and stays available for an empty group.
void PowerSche::enableArchiveEntries() {
    const bool any = group().G_Antal != 0;
    for (plat::MenuItem *entry : archiveEntries_)
        entry->setEnabled(any);
}

// The code travels through the ID box: Form_Activate reads it back from there, so the text must be
// set before that call.
void PowerSche::openSchedule(const std::string &code) {
    ui_->ID->setText(toQString(code));
    show();
    raise();
    Form_Activate();
}

// Code 9 is the fan and codes 0 to 7 are loads. Any other text returns early with load kind and
// season 0, and neither the template list nor the graph is touched.
void PowerSche::Form_Activate() {
    season_ = 0;
    loadKind_ = 0;
    const std::string code = toStdString(ui_->ID->text());
    int loadCode = -1;
    if (code == "9") {
        setUpFanSchedule();
    } else if (code.size() == 1 && code[0] >= '0' && code[0] <= '7') {
        loadCode = code[0] - '0';
        setUpLoadSchedule(loadCode);
    } else {
        return; // not opened for a schedule
    }

    // The list shows the group's schedules in order from 1, so list position 0 is schedule 1.
    auto *list = ui_->Effekttyp;
    list->Clear();
    ShemaGrupp &g = group();
    for (int n = 1; n <= g.G_Antal; ++n)
        list->AddItem(toQString(g.GShema(n)->Namn));
    // With an empty group the name given during setup is replaced for languages 0 and 1 and kept
    // for others. It goes into the schedule here and reaches the name box in the redraw at the
    // end.
    if (g.G_Antal == 0) {
        const std::int16_t language = program_.settings.MenyLanguageNr;
        if (language == 0)
            editShema_->Namn = "New name for new schedule";
        else if (language == 1)
            editShema_->Namn = Strings(2304);
    }

    ScheduleEditorOpener &o = *context_.opener;
    std::string suffix;
    // Weekday or weekend is added when the opener works with two time zones, and not for the fan.
    if (code != "9" && o.TWOZONE() == 1)
        suffix = o.TimeZone() == 1 ? " Vardagar" : " Helgdagar";
    int description = 0;
    switch (loadCode) {
    // loadCode is still -1 here when the fan was opened.
    case -1:
        description = 2317;
        suffix.clear();
        break;
    case 0:
        description = 2308;
        break;
    case 1:
        description = 2310;
        break;
    case 2:
        description = o.vbel(1) != 1 ? 2311 : 2312;
        break;
    case 3:
        description = 2313;
        break;
    case 4:
        description = o.vbel(2) != 1 ? 2314 : 2315;
        break;
    case 5:
        description = 2316;
        break;
    default:
        break; // local cooling keeps the text it was given at load
    }
    if (description)
        ui_->Beskrivning->setCaption(toQString(Strings(description) + suffix));
    // Comes after the setup and the naming, since it is this redraw that puts the working schedule
    // into the lines and the graph.
    DraGrafFolder(4695, 7800);
    ui_->Nrl->setCaption(QString::number(state_.ScheNr));
}

void PowerSche::setUpFanSchedule() {
    ScheduleEditorOpener &o = *context_.opener;
    scaleEntry_->setVisible(false);
    setWindowTitle(toQString(Strings(2297)));
    roomType_ = 1;
    loadKind_ = 0;
    season_ = 1;
    const int day = program_.dayType;
    ShemaGrupp &g = group();
    // The fan is looked up under load kind 0, season 1 and room 1, the same key under which
    // ok_Click stores it. A default schedule is used when the group has none for the day.
    editShema_ =
        g.ExistShema(day, 0, 1, 1) > 0 ? g.LShema(day, 0, 1, 1)->Tilldela_shema() : defaultFanSchedule();
    ui_->Namn->setText(toQString(editShema_->Namn));
    ui_->EffekttypText->setText(toQString(editShema_->Namn));
    Shema &s = *editShema_;
    s.Vag = True;
    auto flow = [&](const char *box) { return numberOfText(o.airText(box), program_.services); };
    // In this setting the lower flow is a percentage of the largest flow: a maximum of 500 with 40
    // percent gives 500 * 40 / 100 = 200. Otherwise the box holds the flow itself.
    const bool percent = o.SelSortMinFlowIndex() == 9;
    // With system option 3 the percentage comes from invalueMinFlow and the full flow from
    // invalueHygDay; with the others they come from MinFlowExc and MaxFlowExc.
    if (o.SystemValOption(day) == 3) {
        s.VagHalv =
            vb::toSingle(percent ? flow("MaxFlowExc") * flow("invalueMinFlow") / 100 : flow("MinFlowExc"));
        s.VagHel = vb::toSingle(flow("invalueHygDay"));
    } else {
        s.VagHalv =
            vb::toSingle(percent ? flow("MaxFlowExc") * flow("MinFlowExc") / 100 : flow("MinFlowExc"));
        s.VagHel = vb::toSingle(flow("MaxFlowExc"));
    }
    s.VagHygDag = vb::toSingle(flow("HygDayExc"));
    s.VagHygNatt = vb::toSingle(flow("HygNightExc"));
    s.MaxEVärdeAuto = 0;
    // A full flow of 0 is reported, but the answer is not used and the schedule still opens.
    if (s.VagHel == 0)
        program_.services.ask(Strings(2361));
    // refreshInputLines shows the halvfart column only at 0.5, so with 1 the column hidden below
    // stays hidden.
    s.UppEVärde = 1.0f;
    at(caple_, 3)->setCaption(toQString(Strings(2299)));
    at(caple_, 2)->setCaption(toQString(Strings(2302)));
    at(caple_, 1)->asWidget()->hide();
    for (int k = 0; k <= 6; ++k)
        at(halvfart_, k)->asWidget()->hide();
    at(input_o_, 0)->asWidget()->hide();
    at(input_o_, 1)->asWidget()->show();
}

// The code must be 0 to 7, as it indexes both tables below. Form_Activate checks this before the
// call.
void PowerSche::setUpLoadSchedule(int code) {
    ScheduleEditorOpener &o = *context_.opener;
    std::string suffix;
    if (o.TWOZONE() == 1)
        suffix = o.TimeZone() == 1 ? " Vardagar" : " Helgdagar";
    // Text outside the range is brought to its nearest end, and the result is a whole number. This
    // room type is kept for storing, even if the opener shows another one later.
    roomType_ = vb::CInt(std::clamp(numberOfText(o.Rumstypsnr(), program_.services), 0.0, 100.0));
    // A window opened for the fan before hid the rescaling; load schedules have it.
    scaleEntry_->setVisible(true);
    ui_->Frrum->setText(QString::number(roomType_));
    auto *caple = at(caple_, 0);
    static constexpr int kCaptions[] = {2285, 2285, 2289, 2289, 2293, 2293, 2321, 2324};
    static constexpr int kKinds[] = {1, 1, 2, 2, 3, 3, -1, -1};
    if (code <= 5)
        caple->setCaption(toQString(Strings(2233)));
    if (code == 2 && o.PersonsAsCount() == 1)
        caple->setCaption(QStringLiteral("Personer"));
    setWindowTitle(toQString(Strings(kCaptions[code]) + suffix));
    // Codes come in pairs, one load kind per pair with the even code as season 1 and the odd as
    // season 2. Code 3 gives kind 2, season 2; codes 6 and 7 give kind -1, the cooling.
    loadKind_ = static_cast<std::int16_t>(kKinds[code]);
    season_ = static_cast<std::int16_t>(code % 2 == 0 ? 1 : 2);

    const int day = program_.dayType;
    ShemaGrupp &g = group();
    if (g.ExistShema(day, loadKind_, season_, roomType_) > 0) {
        editShema_ = g.LShema(day, loadKind_, season_, roomType_)->Tilldela_shema();
    } else {
        // A default schedule for a room type above 1 is named by its number; for room type 1 or
        // lower the name is empty.
        const std::string name = roomType_ > 1 ? std::to_string(roomType_) : std::string();
        // The opener's values lie in pairs per season: season 1 reads values 0 and 1, season 2
        // reads values 2 and 3. Cooling has no such values and passes empty texts.
        const int first = season_ == 1 ? 0 : 2;
        const bool cooling = loadKind_ == -1;
        editShema_ =
            defaultLoadSchedule(name, cooling ? "" : o.loadValue(loadKind_, first),
                                cooling ? "" : o.loadValue(loadKind_, first + 1), cooling, program_.services);
    }
    ui_->Namn->setText(toQString(editShema_->Namn));
    ui_->EffekttypText->setText(toQString(editShema_->Namn));
    editShema_->MaxEVärdeAuto = 1;
    // Clears the mark that setUpFanSchedule sets, since a schedule fetched or made here belongs to
    // a load.
    editShema_->Vag = False;
    at(input_o_, 0)->asWidget()->show();
    at(input_o_, 1)->asWidget()->hide();
}

// ---- Acceptance ----------------------------------------------------------------------------------

// OK takes the schedule only while every line holds a time of the day and a level of its range; a row
// that holds neither (read from a file or a template) is brought into the lines first, to be named there.
bool PowerSche::linesValid() {
    // The visible boxes are checked first, because text that was refused while typing is not in
    // the schedule and the row check below would not notice it.
    NumericBoxes &boxes = numericBoxes(*this);
    std::vector<const QLineEdit *> lines;
    for (int k = 0; k <= 7; ++k)
        lines.push_back(at(time_l_, k));
    for (int k = 0; k <= 6; ++k)
        lines.push_back(at(eff_l_, k));
    if (!boxes.allValid(lines))
        return false;
    const Shema &s = *editShema_;
    // The lookup result is used without a test, so both names must be present in the range table.
    const InputRange &time = *FindInputRange(kTimeField);
    const InputRange &level = *FindInputRange(kLevelField);
    for (int r = 0; r <= s.Ntal; ++r) {
        // The lines show whole minutes.
        const bool badTime = r >= 1 && !time.contains(std::nearbyint(s.Mat(r, 0)));
        // The fan's levels are set by check boxes and are not checked. Row 0 is left out of the
        // time check above because its time is fixed.
        const bool badLevel = loadKind_ != 0 && !level.contains(s.Mat(r, 1));
        if (badTime || badLevel) {
            auto *scroll = ui_->VScrol_l;
            // Scrolling to r - 6 puts the row on the lowest level line: row 9 gives position 3,
            // which shows rows 3 to 9. With a hidden scroll bar all rows are already in the lines.
            if (!scroll->isHidden())
                scroll->setValue(std::clamp(r - 6, 0, static_cast<int>(scroll->Max())));
            // Called directly, because the scroll bar sends no signal when its value is unchanged,
            // and DraGrafFolder skips the lines while one of them has the focus.
            refreshInputLines();
            return boxes.allValid(lines);
        }
    }
    return true;
}

void PowerSche::ok_Click() {
    if (!linesValid())
        return;
    Shema &s = *editShema_;
    // The question is handed over as a callback, so that prepareForStoring decides whether it has
    // to be asked. If the schedule is not ready, the window stays open with its state redrawn.
    const bool ready = prepareForStoring(s, [this] {
        return program_.services.ask("Fel i ordningsföljd på tider! Vill du ändra tider automatiskt?",
                                     MsgButtons::YesNo, MsgIcon::None, "Fel ordingsföljd") == MsgResult::Yes;
    });
    if (!ready) {
        DraGrafFolder(4695, 7800);
        return;
    }
    // The schedule goes back where it was opened from, whatever room type the opener shows by now.
    const int room = loadKind_ == 0 ? 1 : roomType_;
    // The average must be worked out before the schedule is handed to the group; the fan has its
    // own calculation.
    if (loadKind_ == 0)
        s.CalcAverFan();
    else
        s.CalcAver();
    group().Tilldela_PShema(program_.dayType, loadKind_, season_, room, s);
    // The host, the load kind and the opener are held in locals, because they are used after
    // Unload has closed the window.
    LoadsHost &host = host_;
    host.setInputChanged();
    const std::int16_t kind = loadKind_;
    auto opener = context_.opener;
    Unload();
    opener->setMainWindowEnabled(true);
    if (kind == 0)
        opener->airFormActivate();
    else
        opener->userFormActivate();
    host.setInputChanged();
}

void PowerSche::Cancel_Click() {
    // Kind and opener are read before Unload, as in ok_Click. The kind then tells which form to
    // enable and bring back: the air form for the fan, the user form for a load.
    const std::int16_t kind = loadKind_;
    auto opener = context_.opener;
    Unload();
    if (kind != 0) {
        opener->setUserFormEnabled(true);
        opener->userFormActivate();
    } else {
        opener->setAirFormEnabled(true);
        opener->airFormActivate();
    }
    opener->SetMenusEnabled();
}

void PowerSche::closeEvent(QCloseEvent *event) {
    plat::Form::closeEvent(event);
    // Enables the main window for closing by the window frame too, and leaves it disabled when the
    // close was refused.
    if (event->isAccepted())
        context_.opener->setMainWindowEnabled(true);
}

// ---- The graph and the input lines ---------------------------------------------------------------

void PowerSche::DraGrafFolder(double height, double width) {
    Shema &s = *editShema_;
    // Run first, as the maximum read on the next line sets the scale of the whole graph.
    s.SetMax();
    float M = s.MaxEVärde;
    // A maximum of zero, below zero or NaN gives no usable scale. The return also skips the input
    // lines, so they keep their earlier contents.
    if (!(M > 0))
        return;
    // With Ntal 0 there are just the two fixed ends of the day and no switch point to remove.
    ui_->Rem_po->asWidget()->setEnabled(s.Ntal != 0);
    // 9701 is a level box and 9702 a time box with the focus. Rewriting the lines then would
    // replace half-typed text and move the cursor.
    if (focusCode_ != 9701 && focusCode_ != 9702)
        refreshInputLines();
    paintBox(ui_->sorteraf->asWidget(), switchTimesOutOfOrder(s) ? kRed : kWarningGrey);

    auto *folder = ui_->GrafFolder;
    folder->resize(plat::twipsToPixels(width), plat::twipsToPixels(height));
    plat::ImageCanvas &c = folder->canvas();
    c.setBackColor(kGraphBack);
    c.cls();
    c.setDrawWidth(1);
    // The fan's levels set by the check boxes end at 1, so a fixed axis up to 1.2 leaves some
    // space above the curve. It comes after SetMax so that the fixed value is the one used for the
    // drawing.
    if (loadKind_ == 0) {
        s.MaxEVärde = 1.2f;
        M = 1.2f;
    }
    drawScheduleGraphAxes(
        c, s, loadKind_ == 0, M, [this](int n) { return Strings(n); }, program_.services);
    auto *graf = ui_->Graf;
    // The curve's picture is laid over the plot area, from minute 0 to 1440 and from level 0 to M.
    // The corners are asked for after the axes are drawn, and the size is kept at one pixel or
    // more.
    const int left = static_cast<int>(std::lround(c.toPixelX(0)));
    const int right = static_cast<int>(std::lround(c.toPixelX(1440)));
    const int top = static_cast<int>(std::lround(c.toPixelY(M)));
    const int bottom = static_cast<int>(std::lround(c.toPixelY(0)));
    graf->setGeometry(left, top, std::max(right - left, 1), std::max(bottom - top, 1));
    s.DrawShema(graf->canvas(), program_.services);
    graf->setEnabled(true);
    folder->refresh();
    graf->refresh();
}

void PowerSche::refreshInputLines() {
    // Row 0 and row Ntal + 1 are the fixed ends of the day, with the Ntal switch points between
    // them. Fewer than 7 points fit in the lines without scrolling; from 7 on, the lines are a
    // window that starts at the scroll position.
    Shema &s = *editShema_;
    auto *scroll = ui_->VScrol_l;
    auto time = [this](int k) { return at(time_l_, k); };
    auto visible = [](const auto &column, int k, bool on) { at(column, k)->asWidget()->setVisible(on); };
    auto fixed = [&](int k) {
        time(k)->setEnabled(false);
        paintBox(time(k), kYellow);
    };
    auto editable = [&](int k) {
        time(k)->setEnabled(true);
        paintBox(time(k), std::nullopt);
    };
    auto showLevel = [&](int k, int row, const char *pattern) {
        const float level = s.Mat(row, 1);
        at(eff_l_, k)->setText(toQString(Format_Level(level, pattern, program_.services)));
        // Exact comparison works because 1, 0.5 and 0 are the very values fanState_MouseUp stores
        // and a float holds them exactly. Any other level leaves the three boxes unchecked.
        at(helfart_, k)->setChecked(level == 1.0f);
        at(halvfart_, k)->setChecked(level == 0.5f);
        at(hygien_, k)->setChecked(level == 0.0f);
    };
    const bool half = s.UppEVärde == 0.5f;

    ui_->Namn->setText(toQString(s.Namn));
    ui_->Sub_l->asWidget()->setVisible(s.Ntal != 0);
    ui_->sorteraf->asWidget()->setVisible(s.Ntal >= 2);
    // Held until the end of the method, since both branches can move the scroll bar.
    redrawing_ = true;
    if (s.Ntal < 7) {
        scroll->setValue(0);
        scroll->hide();
        fixed(0);
        for (int k = 1; k <= s.Ntal; ++k) {
            visible(time_l_, k, true);
            visible(eff_l_, k, true);
            visible(hygien_, k, true);
            visible(helfart_, k, true);
            if (half)
                visible(halvfart_, k, true);
            editable(k);
        }
        const int end = s.Ntal + 1;
        visible(time_l_, end, true);
        fixed(end);
        if (s.Ntal <= 5) {
            visible(eff_l_, end, false);
            visible(hygien_, end, false);
            visible(helfart_, end, false);
            visible(halvfart_, end, false);
        }
        for (int k = s.Ntal + 2; k <= 6; ++k) {
            visible(time_l_, k, false);
            visible(eff_l_, k, false);
            visible(hygien_, k, false);
            visible(helfart_, k, false);
            visible(halvfart_, k, false);
        }
        if (s.Ntal <= 5)
            visible(time_l_, 7, false);
        for (int k = 0; k <= end; ++k) {
            time(k)->setText(toQString(Klockslag(s.Mat(k, 0))));
            if (k <= 6)
                showLevel(k, k, "0.00");
        }
    } else {
        scroll->show();
        scroll->setMax(s.Ntal - 6);
        const int first = scroll->Value();
        for (int k = 0; k <= 6; ++k) {
            const int r = first + k;
            time(k)->setText(toQString(Klockslag(s.Mat(r, 0))));
            visible(time_l_, k, true);
            showLevel(k, r, "00.00");
            visible(eff_l_, k, true);
            visible(helfart_, k, true);
            visible(hygien_, k, true);
            if (half)
                visible(halvfart_, k, true);
            editable(k);
        }
        time(7)->setText(toQString(Klockslag(s.Mat(first + 7, 0))));
        visible(time_l_, 7, true);
        if (first != 0)
            editable(0);
        else
            fixed(0);
        if (first == scroll->Max())
            fixed(7);
        else
            editable(7);
    }
    redrawing_ = false;
}

bool PowerSche::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        const bool in = event->type() == QEvent::FocusIn;
        const QString name = watched->objectName();
        // Entering a line box forgets the value remembered for the previous one, so that
        // refusedTyping takes a new starting value at the first edit.
        if (in && (name.startsWith(QStringLiteral("eff_l_")) || name.startsWith(QStringLiteral("time_l_"))))
            typedFrom_ = {};
        // Qt sends the focus-out of the old box before the focus-in of the new one, so moving
        // between lines ends with the new box's code and not with 0.
        if (name.startsWith(QStringLiteral("eff_l_")))
            focusCode_ = in ? 9701 : 0;
        else if (name.startsWith(QStringLiteral("time_l_")))
            focusCode_ = in ? 9702 : 0;
        else if (name == QStringLiteral("VScrol_l"))
            focusCode_ = in ? 3289 : 0;
    }
    return plat::Form::eventFilter(watched, event);
}

namespace {

// The box being typed in has the focus while its own edit runs, so the redraw leaves its text alone.
class TypingGuard {
public:
    TypingGuard(std::int16_t &code, std::int16_t mine) : code_(code), before_(code) { code_ = mine; }
    ~TypingGuard() { code_ = before_; }

private:
    std::int16_t &code_;
    std::int16_t before_;
};

} // namespace

// Remembers the value a cell had before typing began and returns true when the text was refused.
// If a level of 50 is typed over with 12, the schedule holds 12; if the text then becomes
// unreadable, the schedule goes back to 50 while the box keeps the text.
bool PowerSche::refusedTyping(bool taken, int r, int c) {
    Shema &s = *editShema_;
    if (typedFrom_.row != r || typedFrom_.column != c)
        typedFrom_ = {r, c, s.Mat(r, c)};
    if (taken)
        return false;
    if (s.Mat(r, c) != typedFrom_.value) {
        // Marks the box as being typed in, so that the redraw below leaves the refused text
        // standing.
        TypingGuard typing(focusCode_, c == 0 ? 9702 : 9701);
        // The end row repeats the level of the last row, so both have to be put back together.
        if (c == 1 && r == s.Ntal)
            s.Mat(r + 1, 1) = typedFrom_.value;
        s.Mat(r, c) = typedFrom_.value;
        DraGrafFolder(4695, 7800);
    }
    return true;
}

void PowerSche::eff_l_Change(int k) {
    // Only a level taken reaches the schedule; the box stays red with what was typed.
    const std::optional<double> taken = numericBoxes(*this).value(at(eff_l_, k));
    // The line number plus the scroll position gives the schedule row; the position is 0 while the
    // scroll bar is hidden.
    const int r = k + ui_->VScrol_l->Value();
    if (refusedTyping(taken.has_value(), r, 1))
        return;
    TypingGuard typing(focusCode_, 9701);
    Shema &s = *editShema_;
    double v = *taken;
    // The level must stay a single-precision number.
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Limited before the cast, because converting a double outside the range of a float is
    // undefined.
    v = std::clamp(v, -kLargest, kLargest);
    const float level = static_cast<float>(v);
    // The end of the day has no level box to edit and takes the level of the last row.
    if (r == s.Ntal)
        s.Mat(r + 1, 1) = level;
    s.Mat(r, 1) = level;
    DraGrafFolder(4695, 7800);
}

void PowerSche::time_l_Change(int k) {
    // Only a time of the day reaches the schedule; the box stays red with what was typed.
    const int r = k + ui_->VScrol_l->Value();
    if (refusedTyping(numericBoxes(*this).value(at(time_l_, k)).has_value(), r, 0))
        return;
    TypingGuard typing(focusCode_, 9702);
    // The schedule keeps minutes after midnight, so half past six is stored as 390. The rows are
    // not reordered here; the redraw colours the sort frame red when the order is broken.
    editShema_->Mat(r, 0) = Klockslag_till_minuter(toStdString(at(time_l_, k)->text()), program_.services);
    DraGrafFolder(4695, 7800);
}

std::vector<plat::CheckBox *> &PowerSche::fanColumn(std::string_view name) {
    // Any name other than the first two gives the hygien column.
    return name == "helfart" ? helfart_ : name == "halvfart" ? halvfart_ : hygien_;
}

void PowerSche::fanState_MouseUp(const char *box, int k) {
    auto *clicked = at(fanColumn(box), k);
    // The signal comes after the box has changed, so this is the new state. The three boxes act as
    // one choice: checking one clears the others, and unchecking the active one is undone below so
    // that a level remains chosen.
    if (clicked->isChecked()) {
        for (const char *other : {"helfart", "halvfart", "hygien"})
            if (std::string_view(other) != box)
                at(fanColumn(other), k)->setChecked(false);
        const std::string_view b = box;
        const float level = b == "helfart" ? 1.0f : b == "halvfart" ? 0.5f : 0.0f;
        editShema_->Mat(k + ui_->VScrol_l->Value(), 1) = level;
    } else {
        clicked->setChecked(true);
    }
    DraGrafFolder(4695, 7800);
}

void PowerSche::sort_Click() {
    // The times are put in order on request, not during typing, where rows changing places would
    // move the line under the user's cursor.
    sortSwitchPoints(*editShema_);
    DraGrafFolder(4695, 7800);
}

// ---- Error bubbles -------------------------------------------------------------------------------

bool PowerSche::ShowErrorView(bool show, int index) {
    // One timer hides all seven bubbles together, so a bubble shown 0.8 seconds after the first is
    // visible for about 0.2 seconds. The argument is handed back, so a caller can use the call as
    // its condition.
    if (show) {
        QWidget *bubble = at(errorViewSh_, index)->asWidget();
        bubble->show();
        bubble->raise();
        // A second bubble does not restart the period of the first.
        if (!errorTimer_.isActive())
            errorTimer_.start();
    }
    return show;
}

// ---- Zone panel ----------------------------------------------------------------------------------

void PowerSche::MNU_Arch_Loa_lok_Click() {
    archiveMode_ = 4;
    auto *fr = ui_->FR->asWidget();
    fr->show();
    fr->raise();
    ui_->Framerum->asWidget()->setVisible(roomType_ >= 2);
    // Must come after the panel is shown, as zoneLookup does nothing while it is not visible.
    zoneLookup();
}

// Finds the stored schedule for the chosen load kind, season and room, previews it and enables the
// panel's OK. When there is none, the notice is shown and OK is disabled, so fr_ok_Click takes a
// schedule that was found.
void PowerSche::zoneLookup() {
    if (!ui_->FR->asWidget()->isVisible())
        return;
    auto *none = ui_->Fr_no_gr->asWidget();
    auto *ok = ui_->fr_ok->asWidget();
    const double typed =
        std::clamp(numberOfText(toStdString(ui_->Frrum->text()), program_.services), 0.0, 99.0);
    const int r = vb::CInt(typed);
    // Rooms above the room type this window was opened for are not offered.
    if (r < 1 || r > roomType_) {
        none->show();
        ok->setEnabled(false);
        return;
    }
    // Stays 0, the fan, when none of buttons 1 to 3 is checked.
    int k = 0;
    for (int i = 1; i <= 3; ++i)
        if (at(frType_, i)->isChecked())
            k = i;
    const int day = program_.dayType;
    // The opener is asked about loads only; the fan counts as the same all year. Season 2 is
    // looked up just when the load varies and the second season button is checked.
    const bool varies = k >= 1 && context_.opener->LoadVariesOverYear(day, k, r) == 1;
    int s = 1;
    ui_->Frame_SameYear->asWidget()->setVisible(!varies);
    if (varies && at(frår_, 2)->isChecked())
        s = 2;
    if (program_.optionalMessageLoop)
        program_.optionalMessageLoop->yieldOnce();
    ShemaGrupp &g = group();
    if (g.ExistShema(day, k, s, r) > 0) {
        none->hide();
        ok->setEnabled(true);
        previewShema_ = g.LShema(day, k, s, r);
        ui_->Fr_g_text->setCaption(toQString(previewShema_->Namn));
        auto *example = ui_->exempel;
        previewShema_->DrawShema(example->canvas(), program_.services);
        example->refresh();
        // A maximum of 50 gives 50.0 at label 0, 35.0 at label 3 and 0.0 at label 10.
        for (int i = 0; i <= 10; ++i)
            at(yex_, i)->setCaption(toQString(formatNumber(
                static_cast<double>(previewShema_->MaxEVärde) * (10 - i) / 10, "0.0", program_.services)));
    } else {
        none->show();
        none->raise();
        ok->setEnabled(false);
    }
}

void PowerSche::frrum_Up_Click() {
    auto *box = ui_->Frrum;
    double v = numberOfText(toStdString(box->text()), program_.services) + 1;
    // The upper limit is the same as in zoneLookup, so the arrow does not step to a room that
    // would be refused. Setting the text runs the lookup.
    if (v > roomType_)
        v = roomType_;
    box->setText(toQString(vb::CStr(v)));
}

void PowerSche::frrum_Ned_Click() {
    auto *box = ui_->Frrum;
    const double v = numberOfText(toStdString(box->text()), program_.services) - 1;
    // An empty or lower number also ends at 1, the first room.
    box->setText(v < 1 ? QStringLiteral("1") : toQString(vb::CStr(v)));
}

void PowerSche::FrType_Click(int index) {
    auto *room = ui_->Framerum->asWidget();
    if (index >= 1) {
        room->setVisible(roomType_ >= 2);
    } else {
        auto *box = ui_->Frrum;
        // zoneLookup refuses room 0, and the user could not correct it once the room frame is
        // hidden.
        if (box->text() == QStringLiteral("0"))
            box->setText(QStringLiteral("1"));
        room->hide();
    }
    zoneLookup();
}

void PowerSche::fr_ok_Click() {
    // Replaces the working schedule but leaves load kind, season and room type as they are, so OK
    // still stores under the key the window was opened with.
    editShema_ = previewShema_->Tilldela_shema();
    closePanel(ui_->FR);
}

void PowerSche::closePanel(plat::PictureBox *panel) {
    panel->asWidget()->hide();
    // The redraw brings the lines and the graph up to date with what the panel did to the working
    // schedule.
    DraGrafFolder(4695, 7800);
}

} // namespace qel
