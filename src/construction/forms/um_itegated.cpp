/*
 * Edits point, linear and area bridges of an envelope summary in a working copy and hands the copy
 * back on OK. openBridgeEditor fills the slot's state and copies the summary before the form is
 * built, because the constructor reads that state. The three list pages share one set of methods,
 * with BridgeKind choosing the controls through controlsOf. Add_Click and Edit_Click fill an entry
 * panel, PointOK_Click writes its boxes to the summary and refills the lists, and
 * PointCancel_Click closes it without reading the boxes. Each tab change recalculates the summary
 * page, and ok_Click delivers the copy to the opener or to the summary passed in.
 */
#include "construction/forms/um_itegated.h"

#include "common/forms/form_translation.h"
#include "common/forms/window_slot.h"
#include "common/program_services.h"
#include "construction/bridge_summary_table.h"
#include "construction/construction_globals.h"
#include "construction/forms/construction_windows_state.h"
#include "construction/forms/shown_numbers.h"
#include "platform/qt/control_grid.h"
#include "platform/qt/form_arrays.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"
#include "project/project_model.h"
#include "settings/form_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "ui_um_itegated.h"

#include <QEvent>
#include <QKeyEvent>

#include <algorithm>
#include <cmath>

namespace qel {

using plat::toQString;
using plat::toStdString;

namespace {

// Upper limit for the linear and area lists in fillList; the point list follows the summary's own
// count instead.
constexpr int kMaxListed = 1000;

// The editor's texts and their built-in defaults.
const std::pair<int, const char *> kDefaults[] = {
    {4132, "Köldbryggor är inräknade i de data som finns övriga menyer"},
    {4133, "Beskrivning"},
    {4134, "Punktformiga köldbryggor"},
    {4135, "Linjära köldbryggor"},
    {4136, "Köldbryggor med yta"},
    {4137, "Sammanfattning"},
    {4138, "Skrivut Indata"},
    {4139, "Skrivut sammanfattning"},
    {4140, "Antal grupper av punkformiga köldbryggor"},
    {4141, "Namn"},
    {4142, "Värmegenomgångskoefficient per brygga"},
    {4143, "   Namn ''"},
    {4144, "Värmegenomgångskoefficient per meter brygga"},
    {4145, "Längd per brygga i meter"},
    {4146, "Antal linjära köldbryggor för tak"},
    {4147, "[St]"},
    {4148, "Antal linjära köldbryggor på söder fasad"},
    {4149, "Antal linjära köldbryggor på öster fasad"},
    {4150, "Antal linjära köldbryggor på väster fasad"},
    {4151, "Antal linjära köldbryggor på norr fasad"},
    {4152, "Antal linjära köldbryggor på bottenplatta"},
    {4153, "Vill du ta bort spec nr"},
    {4154, "Du måste välja någon att ta bort"},
    {4155, "kunde inte ta bort den!"},
    {4156, "Du måste välja någon att ändra i"},
    {4157, "Ny punktformig köldbrygga som nr"},
    {4158, "LÄGG TILL EN NY PUNKTFORMIG KÖLDBRYGGA"},
    {4159, "Uvärde"},
    {4160, "Antal punktformiga köldbryggor för tak per yta"},
    {4161, "Antal punktformiga köldbryggor på söder fasad per yta"},
    {4162, "Antal punktformiga köldbryggor på öster fasad per yta"},
    {4163, "Antal punktformiga köldbryggor på väster fasad  per yta"},
    {4164, "Antal punktformiga köldbryggor på norr fasad per yta"},
    {4165, "Antal punktformiga köldbryggor på bottenplatta  per yta"},
    {4166, "[st/m²]"},
    {4167, "Ny ytformad köldbrygga som nr"},
    {4168, "Värmegenomgångskoefficientper m² brygga"},
    {4169, "Yta per brygga"},
    {4170, "Antal ytformade köldbryggor för tak"},
    {4171, "Antal ytformade köldbryggor på söder fasad"},
    {4172, "Antal ytformade köldbryggor på öster fasad"},
    {4173, "Antal ytformade köldbryggor på väster fasad"},
    {4174, "Antal ytformade köldbryggor på norr fasad"},
    {4175, "Antal ytformade köldbryggor på bottenplatta"},
    {4176, "Lägg till"},
    {4177, "Ta bort"},
    {4178, "Ändra"},
    {4179, "Ta bort"},
    {4180, "Tak"},
    {4181, "Söder"},
    {4182, "Öster"},
    {4183, "Väster"},
    {4184, "Norr"},
    {4185, "Bottenplatta"},
    {4186, "Antal per m² för olika fasader"},
    {4187, "Antal per fasad"},
    {4188, "Väster"},
    {4189, "indata enligt"},
    {4190, "Exportera Köldbryggedata"},
    {4191, "Importera Köldbryggedata"},
    {4192, "För en av delytorna är Fönster,Portar och Yta för köldbryggor är större än hela delytan!"},
    {4193, "Lägg till en ny linjär köldbrygga som nr "},
    {4194, "Antal grupper av längdformiga köldbryggor"},
    {4195, "Längd per brygga [m]"},
    {4196, "Yta per brygga [m²]"},
    {4197, "Antal grupper av ytformade köldbryggor"},
    {4198, "Del som består av baskonstruktion [m²]"},
    {4199, "U-värde"},
    {4200, "Del som består av fönster [m²]"},
    {4201, "Antal grupper av köldbryggor"},
    {4202, "Uvärde fönster [W/m²·°C]"},
    {4369, "Del som består av portar [m²]"},
    {4370, "Uvärde portar [W/m²·°C]"},
    {4371, "medel  Uvärde exl.köldbryggor   [W/m²·°C]"},
    {4372, "UAvärde (utan köldbryggor)  [W/°C]"},
    {4373, "UA för punktformiga köldbryggor  [W/°C]"},
    {4374, "UA för linjära köldbryggor  [W/°C]"},
    {4375, "del som består av köldbryggor med yta  [m²]"},
    {4376, "UA för köldbryggor MED YTA  [W/°C]"},
    {4377, "Summa UA  [W/°C]"},
    {4378, "Um  [W/m²·°C]"},
    {4379, "summa areor [m²]"},
    {4380, "Söder vägg"},
    {4381, "Öster vägg"},
    {4382, "Väster vägg"},
    {4383, "Norr vägg"},
    {4384, "Botten platta"},
    {4385, "Skrivut indata"},
    {4386, "Skrivut sammanfattning"},
    {4387, "Summa"},
};

// Summary rows A..O: label array, caption text number.
const std::pair<const char *, int> kSummaryRows[15] = {
    {"SVaArea", 4198},    {"SVaUval", 4199},   {"SVaWin", 4200},   {"SVUvalWin", 4202}, {"SVaPort", 4369},
    {"SVUvalPort", 4370}, {"SVAvgUval", 4371}, {"SVaUAval", 4372}, {"SVaPK", 4373},     {"SVaLK", 4374},
    {"SVa_YK", 4375},     {"SVaYK", 4376},     {"SVa", 4377},      {"SV", 4378},        {"SVaAreaT", 4379}};

// The index is the building part used throughout this form: 0 roof, 1 to 4 the south, east, west
// and north walls, 5 the base plate. PartMarked, the fasad columns and the NumberPerDirection
// calls share this order, so it can't be changed here alone.
const char *const kPartHeads[6] = {"Tak", "söder", "öster", "väster", "norr", "bottenpl."};

} // namespace

// The enum value is the index, so kinds_ must stay in the order point, linear, area. A value
// outside the table throws instead of reading past it.
const UmItegated::KindControls &UmItegated::controlsOf(BridgeKind kind) const {
    return kinds_.at(static_cast<size_t>(kind));
}

// A point bridge has neither length nor area, so its size list is null and code shared by the
// kinds must test c.size before using it. The last number of each group is the text that Add_Click
// starts a new entry's name with.
void UmItegated::gatherKinds() {
    kinds_ = {KindControls{ui_->PK_VName, ui_->PK_VUval, nullptr, ui_->NumreringPK, ui_->PK_Nr, ui_->PKScroll,
                           ui_->PK_NrAdd, ui_->PK_NrEdit, ui_->PK_NrDelete, ui_->PointSc, "PK_Fasadspec",
                           "SelShapePK", 4157},
              KindControls{ui_->LK_VName, ui_->LK_VUval, ui_->LK_VLength, ui_->NumreringLK, ui_->LK_Nr,
                           ui_->LKScroll, ui_->LK_NrAdd, ui_->LK_NrEdit, ui_->LK_NrDelete, ui_->LengthSc,
                           "LK_Fasadspec", "SelShapeLK", 4142},
              KindControls{ui_->YK_VName, ui_->YK_VUval, ui_->YK_VArea, ui_->NumreringYK, ui_->YK_Nr,
                           ui_->YKScroll, ui_->YK_NrAdd, ui_->YK_NrEdit, ui_->YK_NrDelete, ui_->AreaSc,
                           "YK_Fasadspec", "SelShapeYK", 4167}};
}

// Needs state_.inputs to be set, which openBridgeEditor does before it loads the form.
std::string UmItegated::text(int n) const {
    return state_.inputs->language().Strings(n);
}

// The constructor calls this before it reads its first caption through text(), so the numbers are
// known to the language table by then.
void registerBridgeEditorTexts(Language &lang) {
    for (const auto &[n, value] : kDefaults)
        DefaultLanguageString(lang, static_cast<std::int16_t>(n), value);
}

// ---- Building the window -----------------------------------------------------------------------------

UmItegated::UmItegated(State &state)
    : ConstructionForm("UmItegated", state.inputs->services, state.inputs->windows.constructionDialogHooks()),
      state_(state) {
    ui_ = std::make_unique<Ui::UmItegated>();
    ui_->setupUi(this);
    adoptControls();
    Export_ = {ui_->Export_0, ui_->Export_1};
    NewData_ = {ui_->NewData_0, ui_->NewData_1, ui_->NewData_2};
    PointCancel_ = {ui_->PointCancel_0, ui_->PointCancel_1, ui_->PointCancel_2};
    PointOK_ = {ui_->PointOK_0, ui_->PointOK_1, ui_->PointOK_2};
    // The order matters from here: buildPartColumns stores its frames and lists in kinds_,
    // buildEntryRows takes its panels from there, and connectListPage later connects the part
    // lists, which must exist by then.
    gatherKinds();
    buildPartColumns();
    buildEntryRows();
    buildSummaryCells();
    for (plat::CommandButton *help : {ui_->HelpG1_0, ui_->HelpG2_0, ui_->HelpG3_0, ui_->HelpG4_0})
        connect(help, &QPushButton::clicked, this, [this] { ui_->Helpruta->show(); });
    for (int k = 0; k < 3; ++k) {
        connectListPage(static_cast<BridgeKind>(k));
        connect(PointOK_.at(static_cast<size_t>(k)), &QPushButton::clicked, this,
                [this, k] { PointOK_Click(k); });
        connect(PointCancel_.at(static_cast<size_t>(k)), &QPushButton::clicked, this,
                [this, k] { PointCancel_Click(k); });
    }
    auto *exist = ui_->Exist;
    auto *tabs = ui_->VISNINGSDATA;
    auto *descript = ui_->Descript;
    auto *typical = ui_->TypicalValues;
    auto *helpBox = ui_->Helpruta;
    auto *admin = ui_->Adminstratorpanel;

    // Frame handlers.
    connect(exist, &QCheckBox::clicked, this, [this] { Exist_Click(); });
    connect(tabs, &plat::TabControl::Click, this, [this](int previous) { VISNINGSDATA_Click(previous); });
    connect(ui_->ok, &QPushButton::clicked, this, [this] { ok_Click(); });
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
    // Raised as well as shown, since a sibling created later would otherwise cover the panel.
    connect(ui_->DescriptionV, &QPushButton::clicked, this, [this, descript] {
        descript->Move(0, 0);
        descript->show();
        descript->raise();
    });
    connect(ui_->DescriptCancel, &QPushButton::clicked, descript, &QWidget::hide);
    connect(ui_->Hints1, &QPushButton::clicked, typical, [typical] {
        typical->show();
        typical->raise();
    });
    connect(ui_->Command1, &QPushButton::clicked, typical, &QWidget::hide);
    connect(ui_->HelprutaCancel, &QPushButton::clicked, helpBox, &QWidget::hide);
    // The button disappears while its panel is open, and CancelPryrt brings it back when the panel
    // closes.
    connect(ui_->Administera, &QPushButton::clicked, this, [this, admin] {
        admin->show();
        admin->raise();
        ui_->Administera->hide();
    });
    connect(ui_->CancelPryrt, &QPushButton::clicked, this, [this, admin] {
        admin->hide();
        ui_->Administera->show();
    });
    plat::onEach(Export_, &QPushButton::clicked, this, [this](int i) { ask(text(i == 0 ? 4190 : 4191)); });
    connect(ui_->PrinHole, &QPushButton::clicked, this, [this] { PrinHole_Click(); });
    connect(ui_->UMPrint, &QPushButton::clicked, this, [this] { UMPrint_Click(); });

    // Loading.
    registerBridgeEditorTexts(state_.inputs->language());
    for (plat::PictureBox *name : {ui_->PointSc, ui_->LengthSc, ui_->AreaSc})
        name->setTop(0);
    exist->setValue(0);
    for (int k = 0; k < 3; ++k) {
        const KindControls &c = controlsOf(static_cast<BridgeKind>(k));
        c.add->setCaption(toQString(text(4176)));
        c.del->setCaption(toQString(text(4179)));
        c.edit->setCaption(toQString(text(4178)));
    }
    // Must be set before the first setCountLabel, because fillList compares the count with it to
    // decide on scrolling. It matches the 17 rows that buildPartColumns uses for the column
    // height.
    state_.RowsShown = 17;
    setCountLabel(BridgeKind::Linear, working().Length_Bridge_Nr());
    setCountLabel(BridgeKind::Point, working().Point_Bridge_Nr());
    state_.CurrentLK = 0;
    if (working().Exist == 1)
        exist->setValue(1);
    // Runs once Exist has its stored value, because that box decides between the small and the
    // full window.
    applyLayout();
    state_.PartMarked.fill(0);
    // A null opener gives an empty name and no part is marked. Kon_wall marks parts 1 to 4, so all
    // four wall columns get a frame.
    const QString opener = state_.Supervice ? state_.Supervice->objectName() : QString();
    if (opener == "Kon_roof")
        state_.PartMarked[0] = 1;
    else if (opener == "Kon_wall")
        for (int d = 1; d <= 4; ++d)
            state_.PartMarked[static_cast<size_t>(d)] = 1;
    else if (opener == "Kon_base")
        state_.PartMarked[5] = 1;
    MarkRect();
    // The last fill has to come before the selection below, because fillList clears the rows and
    // would lose a chosen one.
    setCountLabel(BridgeKind::Area, working().Area_Bridge_Nr());
    setCountLabel(BridgeKind::Linear, working().Length_Bridge_Nr());
    setCountLabel(BridgeKind::Point, working().Point_Bridge_Nr());
    // Starts with a row chosen on every page that has entries. With 20 entries and 17 rows the row
    // is 16 in each case: the point list is scrolled to offset 3, so select makes entry 20
    // current, while a linear or area list starts at the top and gets entry 17.
    for (BridgeKind kind : {BridgeKind::Point, BridgeKind::Linear, BridgeKind::Area}) {
        const int n = countOf(kind);
        if (n < 1)
            continue;
        current(kind) = static_cast<std::int16_t>(n);
        select(kind, std::min<int>(n, state_.RowsShown) - 1);
    }
    // Works out the summary page for the first time; the argument is not used.
    VISNINGSDATA_Click(0);
}

UmItegated::~UmItegated() = default;

// Each list page's six building-part columns: a marking frame, a head and a list, left to right.
void UmItegated::buildPartColumns() {
    using plat::addGrid;
    // All measures are in twips. The height comes to 3885, and a step of 850 leaves 50 between
    // lists that are 800 wide.
    constexpr double top = 900, height = 17 * 225 + 60, step = 850;
    for (int k = 0; k < 3; ++k) {
        KindControls &c = kinds_.at(static_cast<size_t>(k));
        QWidget *scroll = c.scroll;
        QWidget *page = scroll->parentWidget();
        // Pages with a length or area column need room for it, so their parts start further right:
        // the last column is at 5650 + 5 * 850 = 9900, against 8650 on the point page.
        const double partsLeft = c.size ? 5650 : 4400;
        for (int d = 0; d < 6; ++d) {
            const double left = partsLeft + d * step;
            // The frame surrounds both head and list: it starts 30 to the left and 330 above the
            // list, and ends 30 below its bottom edge.
            c.frames.at(static_cast<size_t>(d)) =
                addGrid<plat::Frame>(*this, QString::fromUtf8(c.framesName),
                                     {1, 1, left - 30, top - 330, 0, 0, 880, height + 360},
                                     {.container = page,
                                      .firstIndex = d,
                                      .before = scroll,
                                      .setup =
                                          [](plat::Frame &frame, int, int) {
                                              frame.setStyleSheet(
                                                  "QGroupBox { border: 2px solid rgb(0, 0, 192); }");
                                              // Stays hidden until MarkRect shows the frames of
                                              // the marked parts.
                                              frame.hide();
                                          }})
                    .front();
            addGrid<plat::Label>(*this, "PartHead" + QString::number(k),
                                 {1, 1, left, top - 270, 0, 0, 800, 255},
                                 {.container = page,
                                  .firstIndex = d,
                                  .before = scroll,
                                  .setup = [d](plat::Label &head, int, int) {
                                      head.setCaption(QString::fromUtf8(kPartHeads[d]));
                                  }});
            // The part lists have no scroll bar of their own because the page's shared bar moves
            // every column together; scrolling one alone would put its rows beside the wrong
            // names.
            c.fasad.at(static_cast<size_t>(d)) =
                addGrid<plat::ListBox>(
                    *this, QString::fromUtf8(c.fasadName), {1, 1, left, top, 0, 0, 800, height},
                    {.container = page,
                     .firstIndex = d,
                     .before = scroll,
                     .setup = [](plat::ListBox &list, int,
                                 int) { list.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff); }})
                    .front();
        }
    }
}

// Each entry panel's rows of caption, box and unit, one below the other: name, U-value, the length or area
// of a linear or area bridge, and the six building parts.
void UmItegated::buildEntryRows() {
    for (int k = 0; k < 3; ++k) {
        QWidget *panel = controlsOf(static_cast<BridgeKind>(k)).panel;
        QWidget *next = NewData_.at(static_cast<size_t>(k))->asWidget();
        // A row's names are head + "L", "T" or "A" + tail: MM_NameL, MM_FasadeL0.
        std::vector<std::pair<QString, QString>> rows = {{"MM_Name", ""}, {"MM_Uval", ""}};
        // The extra row has to come third, since the assignment of rows below goes by position.
        if (k == 1)
            rows.emplace_back("MM_Length", "");
        if (k == 2)
            rows.emplace_back("MM_Area", "");
        for (int d = 0; d < 6; ++d)
            rows.emplace_back("MM_Fasade", QString::number(d));
        // Rows are 360 apart, so the nine rows of a linear bridge run from 120 to 3000.
        double top = 120;
        EntryPanel &entry = entries_.at(static_cast<size_t>(k));
        for (size_t r = 0; r < rows.size(); ++r) {
            const auto &[head, tail] = rows[r];
            // The three panels reuse the same control names; the first index k tells them apart.
            const plat::GridCells<plat::Label> label{.container = panel, .firstIndex = k, .before = next};
            // Name and U-value, the length or area where the kind has one, then the six parts.
            const size_t parts = rows.size() - 6;
            // A linear bridge has 9 rows, so parts is 3: row 2 is the length and rows 3 to 8 are
            // building parts 0 to 5. A point bridge has 8 rows and parts is 2, so row 2 is already
            // part 0 and entry.size gets no controls.
            EntryRow &row = r == 0      ? entry.name
                            : r == 1    ? entry.uval
                            : r < parts ? entry.size
                                        : entry.fasade.at(r - parts);
            row.L =
                plat::addGrid<plat::Label>(*this, head + "L" + tail, {1, 1, 120, top, 0, 0, 5800, 285}, label)
                    .front();
            row.T = plat::addGrid<plat::TextBox>(*this, head + "T" + tail, {1, 1, 6000, top, 0, 0, 2200, 285},
                                                 {.container = panel, .firstIndex = k, .before = next})
                        .front();
            row.A = plat::addGrid<plat::Label>(*this, head + "A" + tail, {1, 1, 8300, top, 0, 0, 1500, 285},
                                               label)
                        .front();
            top += 360;
        }
    }
}

// The summary page's rows A..O of seven building-part values each.
void UmItegated::buildSummaryCells() {
    using plat::addGrid;
    // Row r lies at 480 + 330 * r and column p at 4300 + 1100 * p, so the last row is at 5100 and
    // the last column at 10900.
    constexpr double rowTop = 480, rowStep = 330, cell = 1100, left0 = 4300;
    QWidget *help = ui_->HelpG4_0->asWidget();
    QWidget *page = help->parentWidget();
    addGrid<plat::Label>(*this, "ID", {15, 1, 120, rowTop, 0, rowStep, 250, 255},
                         {.container = page, .before = help, .setup = [](plat::Label &id, int r, int) {
                              id.setCaption(QString(QChar('A' + r)));
                          }});
    // One grid per row keeps the labels reachable as summaryRows_[row][column], which is how
    // refreshSummary writes them.
    for (int r = 0; r < 15; ++r)
        summaryRows_.at(static_cast<size_t>(r)) = addGrid<plat::Label>(
            *this, QString::fromUtf8(kSummaryRows[r].first),
            {1, 7, left0, rowTop + r * rowStep, cell, 0, cell - 60, 255},
            {.container = page, .before = help, .setup = [](plat::Label &value, int, int) {
                 value.setCaption("0");
                 value.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
             }});
}

void UmItegated::connectListPage(BridgeKind kind) {
    const KindControls &c = controlsOf(kind);
    // Every column of a page gets the same handlers, so a press in any of them selects the whole
    // entry. Key events pass through eventFilter, which reads the kind back from the bridgeKind
    // property.
    auto column = [this, kind](plat::ListBox *list) {
        connect(list, &QListWidget::itemPressed, this,
                [this, kind, list] { select(kind, list->currentRow()); });
        connect(list, &QListWidget::itemDoubleClicked, this, [this, kind] { Edit_Click(kind); });
        list->installEventFilter(this);
        list->setProperty("bridgeKind", static_cast<int>(kind));
    };
    column(c.name);
    column(c.value);
    if (c.size)
        column(c.size);
    // Needs the lists that buildPartColumns created; the size column above is skipped for point
    // bridges, where it is null.
    for (int d = 0; d < 6; ++d)
        column(c.fasad.at(static_cast<size_t>(d)));
    // The bar's value is the number of entries skipped above the first shown row.
    connect(c.scroll, &QScrollBar::valueChanged, this, [this, kind](int p) { scrollList(kind, p); });
    connect(c.add, &QPushButton::clicked, this, [this, kind] { Add_Click(kind); });
    connect(c.edit, &QPushButton::clicked, this, [this, kind] { Edit_Click(kind); });
    connect(c.del, &QPushButton::clicked, this, [this, kind] { Delete_Click(kind); });
}

// ---- Lists -----------------------------------------------------------------------------------------

std::int16_t &UmItegated::current(BridgeKind kind) {
    // Returns a reference so that callers can assign through it. The number is one-based, and 0
    // means that no entry is current.
    switch (kind) {
    case BridgeKind::Point:
        return state_.CurrentPK;
    case BridgeKind::Linear:
        return state_.CurrentLK;
    case BridgeKind::Area:
        break;
    }
    return state_.CurrentYK;
}

std::int16_t UmItegated::countOf(BridgeKind kind) {
    switch (kind) {
    case BridgeKind::Point:
        return working().Point_Bridge_Nr();
    case BridgeKind::Linear:
        return working().Length_Bridge_Nr();
    case BridgeKind::Area:
        break;
    }
    return working().Area_Bridge_Nr();
}

// The caption has to be written first, because fillList reads the count back from it.
void UmItegated::setCountLabel(BridgeKind kind, int count) {
    controlsOf(kind).count->setCaption(QString::number(count));
    fillList(kind);
}

// Clears the numbering along with the columns, since addRow appends to its caption and old numbers
// would otherwise stay above the new ones.
void UmItegated::clearList(BridgeKind kind) {
    const KindControls &c = controlsOf(kind);
    for (plat::ListBox *list : {c.name, c.value, c.size})
        if (list)
            list->Clear();
    for (int d = 0; d < 6; ++d)
        c.fasad.at(static_cast<size_t>(d))->Clear();
    c.numbering->setCaption("");
}

void UmItegated::addRow(BridgeKind kind, int b) {
    const KindControls &c = controlsOf(kind);
    BridgeRowTexts row;
    // The second sign is a space when the decimal sign is a comma and a comma otherwise, so the
    // two are never the same character.
    const std::string sign = decimalSign(services());
    try {
        // All texts are made before any control is touched, so an entry that throws leaves no half
        // row and the columns keep equal lengths.
        row = bridgeRowTexts(working(), kind, b, {sign, sign == "," ? " " : ","},
                             state_.inputs->host.envelopeValues(working().Mode), services().prompt());
    } catch (const vb::SubscriptOutOfRange &) {
        return; // a point entry beyond the tables is not listed
    }
    auto *numbering = c.numbering;
    // The row numbers are one growing text with a line per row, so this must run exactly once for
    // each row added.
    numbering->setCaption(numbering->Caption() + QString::number(b) + "\n\r");
    c.name->AddItem(toQString(row.name));
    c.value->AddItem(toQString(row.value));
    if (c.size)
        c.size->AddItem(toQString(row.size));
    for (int d = 0; d < 6; ++d)
        c.fasad.at(static_cast<size_t>(d))->AddItem(toQString(row.quantity[static_cast<size_t>(d)]));
}

// Rebuilds one page from its count label and the summary. Point bridges and the other two kinds
// differ: a long point list opens at its end, a long linear or area list at its start.
void UmItegated::fillList(BridgeKind kind) {
    const KindControls &c = controlsOf(kind);
    auto *scroll = c.scroll;
    const int rows = state_.RowsShown;
    // The label's text is clamped to 16 bits before conversion and then to the kind's own limit:
    // 1500 gives 1000 for linear and area bridges, and a negative number gives 0.
    const double label = textValue(toStdString(c.count->Caption()), services());
    const int n = std::clamp<int>(vb::CInt(std::clamp(label, -32768.0, 32767.0)), 0,
                                  kind == BridgeKind::Point ? 32767 : kMaxListed);
    // setRange and setValue would otherwise emit valueChanged and run scrollList in the middle of
    // the fill. The block lasts until the method returns.
    const QSignalBlocker quiet(scroll);
    clearList(kind);
    if (kind == BridgeKind::Point) {
        const int count = working().Point_Bridge_Nr();
        // With 20 entries and 17 rows the range is 0 to 3 and the bar goes to 3, so entries 4 to
        // 20 are listed and the newest is visible. Signals are blocked, so scrollList has to be
        // called directly.
        if (count > rows) {
            scroll->setRange(0, count - rows);
            scroll->setValue(count - rows);
            scroll->show();
            scrollList(kind, count - rows);
        } else {
            scroll->hide();
            for (int b = 1; b <= n; ++b)
                addRow(kind, b);
        }
        // Leaves before the button lines below, so a refill of the point page does not change its
        // edit and delete buttons.
        return;
    }
    // The refill leaves no row chosen, so the commands that need one are hidden until select shows
    // them again.
    c.del->hide();
    c.edit->hide();
    c.add->show();
    int last = n;
    // A long list starts at the top: 20 entries give a range of 0 to 3 with entries 1 to 17
    // listed, and moving the bar then runs scrollList.
    if (n > rows) {
        scroll->setRange(0, n - rows);
        scroll->setValue(0);
        scroll->show();
        last = rows;
    } else {
        scroll->hide();
    }
    for (int b = 1; b <= last; ++b)
        addRow(kind, b);
}

// An offset of 3 lists entries 4 to 20. The rows are rebuilt without a selection, and
// current(kind) keeps its old number until a row is chosen again.
void UmItegated::scrollList(BridgeKind kind, int p) {
    clearList(kind);
    for (int b = p + 1; b <= p + state_.RowsShown; ++b)
        addRow(kind, b);
}

void UmItegated::select(BridgeKind kind, int row) {
    // Stops a nested call while the columns are being set to the same row below.
    if (listFilling_)
        return;
    const KindControls &c = controlsOf(kind);
    auto *scroll = c.scroll;
    // A hidden bar can still hold a value from when the list was longer, so it counts as 0.
    const int p = scroll->isHidden() ? 0 : scroll->value();
    // Offset 3 and row 2 give entry 6. Without a row the current entry becomes 0, and the columns
    // and buttons stay as they are.
    current(kind) = row >= 0 ? static_cast<std::int16_t>(p + row + 1) : std::int16_t{0};
    if (row < 0)
        return;
    auto *name = c.name;
    listFilling_ = true;
    name->setListIndex(row);
    // Keeps the other columns' index within the shown rows, at most 16.
    const int same = std::min(row, state_.RowsShown - 1);
    for (plat::ListBox *other : {c.value, c.size})
        if (other)
            other->setListIndex(same);
    for (int d = 0; d < 6; ++d)
        c.fasad.at(static_cast<size_t>(d))->setListIndex(same);
    // With an entry chosen, the edit and delete commands that fillList may have hidden have
    // something to work on.
    c.del->show();
    c.edit->show();
    listFilling_ = false;
}

// These three fix the kind for select. The row is zero-based within the rows now shown, not an
// entry number, and a negative one means none.
void UmItegated::setPK(int row) {
    select(BridgeKind::Point, row);
}
void UmItegated::setLK(int row) {
    select(BridgeKind::Linear, row);
}
void UmItegated::setyk(int row) {
    select(BridgeKind::Area, row);
}

// Uses the same sum as select but starts from the row marked in the name list, not from
// current(kind), which can keep an older number after scrolling. Returns 0 when no row is marked.
int UmItegated::selectedEntry(BridgeKind kind) const {
    const KindControls &c = controlsOf(kind);
    const int row = c.name->ListIndex();
    if (row < 0)
        return 0;
    auto *scroll = c.scroll;
    const int p = scroll->isHidden() ? 0 : scroll->value();
    return p + row + 1;
}

// ---- Entry commands ----------------------------------------------------------------------------------

void UmItegated::Add_Click(BridgeKind kind) {
    const KindControls &c = controlsOf(kind);
    const int k = static_cast<int>(kind);
    // Tells PointOK_Click that the entry is new and that the count must be raised when it is
    // accepted.
    NewData_.at(static_cast<size_t>(k))->setValue(true);
    const std::int16_t before = countOf(kind);
    // Recorded only when nothing is pending. If Add is pressed at 4 entries and again before the
    // first is accepted, the value stays 4, the count from before the first press.
    if (state_.pendingAddCount[static_cast<size_t>(k)] < 0)
        state_.pendingAddCount[static_cast<size_t>(k)] = before;
    const std::int16_t n = static_cast<std::int16_t>(before + 1);
    current(kind) = n;
    UmClass &u = working();
    switch (kind) {
    case BridgeKind::Linear:
        // The check for entry n comes before the setters that write to it; keep that order when
        // adding a field.
        u.Length_Bridge_Check(n);
        u.setLength_Bridge_Uvalue(n, 1.0f);
        u.setLength_Bridge_Length(n, 1.0f);
        for (int d = 0; d < 6; ++d)
            u.setLength_Bridge_NumberPerDirection(d, n, 0);
        u.setLength_Bridge_Name(n, text(c.newNameText) + std::to_string(n));
        // The panel is filled after the setters so that its boxes show the new entry's starting
        // values.
        SkrivLinje(n);
        break;
    case BridgeKind::Point:
        u.Point_Bridge_Check(n);
        u.setPoint_Bridge_Uvalue(n, 1.0f);
        for (int d = 0; d < 6; ++d)
            u.setPoint_Bridge_NumberPerDirection(d, n, 0);
        // With the built-in text, entry 5 is named "Ny punktformig köldbrygga som nr5"; no space
        // is put in between.
        u.setPoint_Bridge_Name(n, text(c.newNameText) + std::to_string(n));
        SkrivPunkt(n);
        break;
    case BridgeKind::Area:
        u.Area_Bridge_Check(n);
        u.setArea_Bridge_Uvalue(n, 1.0f);
        u.setArea_Bridge_Area(n, 1.0f);
        for (int d = 0; d < 6; ++d)
            u.setArea_Bridge_NumberPerDirection(d, n, 0);
        u.setArea_Bridge_Name(n, text(c.newNameText) + std::to_string(n));
        SkrivArea(n);
        break;
    }
    auto *panel = c.panel;
    panel->show();
    panel->raise();
}

void UmItegated::Edit_Click(BridgeKind kind) {
    const KindControls &c = controlsOf(kind);
    const int k = static_cast<int>(kind);
    const int e = selectedEntry(kind);
    // Without a selected row there is no entry to change: entry 0 is never calculated or stored.
    if (e < 1) {
        ask(text(4156));
        return;
    }
    // An existing entry must not change the count, so the flag is cleared in case an Add left it
    // set.
    NewData_.at(static_cast<size_t>(k))->setValue(false);
    // PointOK_Click writes to current(kind), so it has to name the entry whose values are put in
    // the panel.
    current(kind) = static_cast<std::int16_t>(e);
    auto *panel = c.panel;
    panel->show();
    panel->raise();
    const std::int16_t n = static_cast<std::int16_t>(e);
    if (kind == BridgeKind::Point)
        SkrivPunkt(n);
    else if (kind == BridgeKind::Linear)
        SkrivLinje(n);
    else
        SkrivArea(n);
}

void UmItegated::Delete_Click(BridgeKind kind) {
    UmClass &u = working();
    const int p = selectedEntry(kind);
    if (p < 1) {
        ask(text(4154));
    } else {
        const std::string name = kind == BridgeKind::Point    ? u.Point_Bridge_Name(p)
                                 : kind == BridgeKind::Linear ? u.Length_Bridge_Name(p)
                                                              : u.Area_Bridge_Name(p);
        // The question joins the fixed texts with the entry's number and name. An answer other
        // than Yes leaves the summary and the lists as they are.
        if (ask(text(4153) + std::to_string(p) + text(4189) + name, MsgButtons::YesNo) != MsgResult::Yes)
            return;
        // A result of 0 means that nothing was removed, and the user is told so.
        const std::int16_t removed = kind == BridgeKind::Point    ? u.Point_Bridge_Delete(p)
                                     : kind == BridgeKind::Linear ? u.Length_Bridge_Delete(p)
                                                                  : u.yk_Delete(p);
        if (removed == 0)
            ask(text(4155));
    }
    // Also reached when no row was chosen or the removal failed; the lists are then simply rebuilt
    // from the unchanged count.
    setCountLabel(kind, countOf(kind));
}

// Stores one entry panel. The index k is both the panel's number and the value of BridgeKind, and
// an index outside 0 to 2 is ignored.
void UmItegated::PointOK_Click(int k) {
    if (k < 0 || k > 2)
        return;
    const BridgeKind kind = static_cast<BridgeKind>(k);
    UmClass &u = working();
    // This is the entry that Add_Click or Edit_Click made current when it opened the panel.
    const std::int16_t e = current(kind);
    // For a new entry its own number becomes the count: accepting entry 5 makes it 5.
    if (NewData_.at(static_cast<size_t>(k))->Value()) {
        if (kind == BridgeKind::Point)
            u.setPoint_Bridge_Nr(e);
        else if (kind == BridgeKind::Linear)
            u.setLength_Bridge_Nr(e);
        else
            u.setArea_Bridge_Nr(e);
        // The label has to follow the count here, because fillList takes the number of linear and
        // area rows from it.
        controlsOf(kind).count->setCaption(QString::number(e));
        NewData_.at(static_cast<size_t>(k))->setValue(false);
    }
    // The entry is accepted, so a later cancel must find nothing pending for this kind.
    state_.pendingAddCount[static_cast<size_t>(k)] = -1;
    const EntryPanel &entry = entries_.at(static_cast<size_t>(k));
    auto field = [](const EntryRow &row) { return toStdString(row.T->text()); };
    // The boxes were filled with singleText and are read back with the same services, so both
    // directions follow the same number settings.
    auto number = [this, &field](const EntryRow &row) {
        return static_cast<float>(textValue(field(row), services()));
    };
    // The point branch has no size value, since its panel has no such row.
    if (kind == BridgeKind::Point) {
        u.setPoint_Bridge_Name(e, field(entry.name));
        u.setPoint_Bridge_Uvalue(e, number(entry.uval));
        for (int d = 0; d < 6; ++d)
            u.setPoint_Bridge_NumberPerDirection(d, e, number(entry.fasade.at(static_cast<size_t>(d))));
    } else if (kind == BridgeKind::Linear) {
        u.setLength_Bridge_Name(e, field(entry.name));
        u.setLength_Bridge_Uvalue(e, number(entry.uval));
        u.setLength_Bridge_Length(e, number(entry.size));
        for (int d = 0; d < 6; ++d)
            u.setLength_Bridge_NumberPerDirection(d, e, number(entry.fasade.at(static_cast<size_t>(d))));
    } else {
        u.setArea_Bridge_Name(e, field(entry.name));
        u.setArea_Bridge_Uvalue(e, number(entry.uval));
        u.setArea_Bridge_Area(e, number(entry.size));
        for (int d = 0; d < 6; ++d)
            u.setArea_Bridge_NumberPerDirection(d, e, number(entry.fasade.at(static_cast<size_t>(d))));
    }
    // Runs after the setters so that the rows show the values just stored.
    fillList(kind);
    controlsOf(kind).panel->hide();
}

// Cancel hides every panel and writes nothing. An entry that Add prepared and that was never accepted
// leaves the list again, so the summary holds no default entry the user did not ask for.
void UmItegated::PointCancel_Click(int) {
    UmClass &u = working();
    // Goes through all three kinds whichever Cancel button was pressed, so no panel stays open and
    // no new-entry flag stays set.
    for (int k = 0; k < 3; ++k) {
        const std::int16_t before = state_.pendingAddCount[static_cast<size_t>(k)];
        // Zero is a real count, that of an empty list, so -1 is the value that means nothing is
        // pending.
        if (before >= 0) {
            if (k == 0)
                u.setPoint_Bridge_Nr(before);
            else if (k == 1)
                u.Length_Bridge_Check(before);
            state_.pendingAddCount[static_cast<size_t>(k)] = -1;
            // The current entry goes back to the last one from before the Add, or to 0 if the list
            // was empty.
            current(static_cast<BridgeKind>(k)) = before > 0 ? before : std::int16_t{0};
        }
        NewData_.at(static_cast<size_t>(k))->setValue(false);
        controlsOf(static_cast<BridgeKind>(k)).panel->hide();
    }
}

// Fills panel 0 from entry n. The size row has no controls in this panel and must not be used
// here.
void UmItegated::SkrivPunkt(std::int16_t n) {
    const int k = 0;
    UmClass &u = working();
    EntryPanel &e = entries_.at(static_cast<size_t>(k));
    e.name.L->setCaption(toQString(text(4141)));
    e.name.T->setText(toQString(u.Point_Bridge_Name(n)));
    e.name.A->setCaption("");
    e.uval.L->setCaption(toQString(text(4159)));
    e.uval.T->setText(toQString(singleText(u.Point_Bridge_Uvalue(n), services())));
    e.uval.A->setCaption("[W/°C]");
    const int captions[6] = {4160, 4161, 4162, 4163, 4164, 4165};
    for (int d = 0; d < 6; ++d) {
        e.fasade.at(static_cast<size_t>(d)).L->setCaption(toQString(text(captions[d])));
        e.fasade.at(static_cast<size_t>(d))
            .T->setText(toQString(singleText(u.Point_Bridge_NumberPerDirection(d, n), services())));
        // Point bridges are counted per square metre of each part, while the other two kinds use a
        // plain number.
        e.fasade.at(static_cast<size_t>(d)).A->setCaption(toQString(text(4166)));
    }
}

void UmItegated::SkrivLinje(std::int16_t n) {
    const int k = 1;
    UmClass &u = working();
    EntryPanel &e = entries_.at(static_cast<size_t>(k));
    e.name.L->setCaption(toQString(text(4141)));
    e.name.T->setText(toQString(u.Length_Bridge_Name(n)));
    e.name.A->setCaption("");
    e.uval.L->setCaption(toQString(text(4144)));
    e.uval.T->setText(toQString(singleText(u.Length_Bridge_Uvalue(n), services())));
    e.uval.A->setCaption("[W/°C,m]");
    e.size.L->setCaption(toQString(text(4145)));
    e.size.T->setText(toQString(singleText(u.Length_Bridge_Length(n), services())));
    e.size.A->setCaption("[m]");
    // The text numbers are listed because they are not consecutive: 4147 is the unit shown behind
    // the boxes, not a caption.
    const int captions[6] = {4146, 4148, 4149, 4150, 4151, 4152};
    for (int d = 0; d < 6; ++d) {
        e.fasade.at(static_cast<size_t>(d)).L->setCaption(toQString(text(captions[d])));
        e.fasade.at(static_cast<size_t>(d))
            .T->setText(toQString(singleText(u.Length_Bridge_NumberPerDirection(d, n), services())));
        e.fasade.at(static_cast<size_t>(d)).A->setCaption(toQString(text(4147)));
    }
}

void UmItegated::SkrivArea(std::int16_t n) {
    const int k = 2;
    UmClass &u = working();
    EntryPanel &e = entries_.at(static_cast<size_t>(k));
    e.name.L->setCaption(toQString(text(4141)));
    e.name.T->setText(toQString(u.Area_Bridge_Name(n)));
    e.name.A->setCaption("");
    e.uval.L->setCaption(toQString(text(4168)));
    e.uval.T->setText(toQString(singleText(u.Area_Bridge_Uvalue(n), services())));
    e.uval.A->setCaption("[W/°C,m²]");
    e.size.L->setCaption(toQString(text(4169)));
    e.size.T->setText(toQString(singleText(u.Area_Bridge_Area(n), services())));
    e.size.A->setCaption("[m²]");
    for (int d = 0; d < 6; ++d) {
        // These texts are consecutive in part order, so d = 0 to 5 gives 4170 to 4175.
        e.fasade.at(static_cast<size_t>(d)).L->setCaption(toQString(text(4170 + d)));
        e.fasade.at(static_cast<size_t>(d))
            .T->setText(toQString(singleText(u.Area_Bridge_NumberPerDirection(d, n), services())));
        e.fasade.at(static_cast<size_t>(d)).A->setCaption(toQString(text(4147)));
    }
}

// ---- Frame -------------------------------------------------------------------------------------------

plat::TabControl *UmItegated::tabs() const {
    return ui_->VISNINGSDATA;
}

// Switches between two window shapes. With Exist ticked, the tabs and tool buttons disappear and a
// small window with OK and Cancel remains; otherwise the full editor is shown.
void UmItegated::applyLayout() {
    const bool included = ui_->Exist->Value() == 1;
    tabs()->setVisible(!included);
    // Two buttons have a further condition: UMPrint needs the summary tab, number 3, and Hints1 a
    // program year after 2010, so 2010 itself hides it.
    for (plat::CommandButton *button :
         {ui_->PrinHole, ui_->UMPrint, ui_->DescriptionV, ui_->Administera, ui_->Hints1})
        button->setVisible(!included && (button != ui_->UMPrint || tabs()->Tab() == 3) &&
                           (button != ui_->Hints1 || state_.inputs->programYear() > 2010));
    auto *ok = ui_->ok;
    auto *cancel = ui_->Cancel;
    if (included)
        ok->Move(2160, 480);
    else
        ok->Move(9600, 6600);
    // Placed from OK's position, so it must come after OK has moved: the full window puts it at
    // 9600 + 1500 = 11100.
    cancel->Move(ok->Left() + 1500, ok->Top());
    // Form_Activate repeats the same four numbers when it centres the window, so both places must
    // change together.
    const double w = included ? 5565 : 12720, h = included ? 1545 : 7620;
    resize(plat::twipsToPixels(w), plat::twipsToPixels(h));
}

void UmItegated::Exist_Click() {
    applyLayout();
}

void UmItegated::MarkRect() {
    // Sets every frame, not just the marked ones, so a part whose mark was removed loses its frame
    // again.
    for (int k = 0; k < 3; ++k)
        for (int d = 0; d < 6; ++d)
            controlsOf(static_cast<BridgeKind>(k))
                .frames.at(static_cast<size_t>(d))
                ->setVisible(state_.PartMarked[static_cast<size_t>(d)] == 1);
}

// Brings the texts and layout up to date and leaves the summary page open. It reads the language
// and the program year anew at each call.
void UmItegated::Form_Activate() {
    ui_->Hints1->setVisible(state_.inputs->programYear() > 2010 && !tabs()->isHidden());
    TranslateFormTexts(*this, state_.inputs->language());
    // Selecting the pages in turn leaves the summary page current; the summary is worked out once.
    cyclingTabs_ = true;
    // Tabs 0 to 3 take texts 4134 to 4137, in that order. They are set after the general
    // translation, so these captions are the ones that remain.
    for (int p = 0; p < 4; ++p) {
        tabs()->setTab(p);
        tabs()->setTabCaption(p, toQString(text(4134 + p)));
    }
    cyclingTabs_ = false;
    // The flag is down again, so this call does the work that the loop held back. The argument
    // stands for the page left last.
    VISNINGSDATA_Click(2);
    // Needed again because the loop ended on tab 3, which is the one where UMPrint may show.
    applyLayout();
    const bool included = ui_->Exist->Value() == 1;
    // Centred on the main window when there is one (a run without it keeps the size only).
    centreOnMainWindow(state_.inputs->desktop.forms(), *this, included ? 5565 : 12720, included ? 1545 : 7620);
}

void UmItegated::VISNINGSDATA_Click(int) {
    if (cyclingTabs_)
        return;
    // UMPrint belongs to the summary page and must also stay hidden while the tabs are.
    ui_->UMPrint->setVisible(tabs()->Tab() == 3 && !tabs()->isHidden());
    // Done for whichever tab was chosen, so the figures are current before the summary page is
    // looked at.
    refreshSummary();
}

// Recalculates the summary and writes the 15 rows of 7 values to the labels that buildSummaryCells
// made.
void UmItegated::refreshSummary() {
    UmClass &u = working();
    // The calculation must come first, because the table is made from the same summary object
    // afterwards.
    u.IntegratedCalc(1, state_.inputs->host.envelopeValues(kBuildingDialog));
    const BridgeSummaryTable t =
        makeBridgeSummaryTable(state_.inputs->host.envelopeValues(kBuildingDialog), u);
    const std::string sign = decimalSign(services());
    for (int r = 0; r < 15; ++r) {
        const std::vector<plat::Label *> &labels = summaryRows_.at(static_cast<size_t>(r));
        for (int p = 0; p < 7; ++p) {
            plat::Label *l = labels.at(static_cast<size_t>(p));
            l->setCaption(
                toQString(summaryCellText(t.value[static_cast<size_t>(r)][static_cast<size_t>(p)], sign)));
            // Rows are shown unless the table says otherwise for a building part: row B follows
            // showU, C and D follow showWindows, E and F follow showDoors. A hidden label still
            // gets its text, so it is current when it appears again.
            bool shown = true;
            if (r == BridgeSummaryTable::B)
                shown = t.showU[static_cast<size_t>(p)];
            else if (r == BridgeSummaryTable::C || r == BridgeSummaryTable::D)
                shown = t.showWindows[static_cast<size_t>(p)];
            else if (r == BridgeSummaryTable::E || r == BridgeSummaryTable::F)
                shown = t.showDoors[static_cast<size_t>(p)];
            l->setVisible(shown);
        }
    }
    // Asked after the cells are written, so the figures are behind the message. It returns at each
    // tab change for as long as the table reports a negative area.
    if (t.negativeArea)
        ask(text(4192));
}

// Hands the working copy over and closes. Exist and CheckData come first, so the receiver gets the
// final state.
void UmItegated::ok_Click() {
    UmClass &u = working();
    u.Exist = ui_->Exist->Value() == 1 ? 1 : 0;
    u.CheckData();
    // The extra shared pointer keeps the edited summary alive when LocalCooldbrige is replaced
    // further down.
    std::shared_ptr<UmClass> copy = state_.LocalCooldbrige;
    // A null opener, or one that holds no summary of its own, gives null here and the result goes
    // to *state_.summary.
    auto *holder = dynamic_cast<BridgeSummaryHolder *>(state_.Supervice.data());
    if (!state_.superviceIsMain && holder) {
        holder->setLocalCooldbrige(nullptr);
        // The opener receives the edited object itself, not a duplicate. The other branch assigns
        // by value, so the target object stays at its address and pointers to it remain valid.
        holder->setLocalCooldbrige(copy);
    } else {
        *state_.summary = *copy;
    }
    // A fresh object ends the sharing with the opener, so nothing done later through this state
    // can change what was handed over.
    state_.LocalCooldbrige = std::make_shared<UmClass>(&services().texts());
    Unload();
}

void UmItegated::Cancel_Click() {
    // Replacing the copy drops the edits; neither the opener nor *state_.summary is touched.
    state_.LocalCooldbrige = std::make_shared<UmClass>(&services().texts());
    Unload();
}

// The key and mouse events of the list columns make the row under them current.
bool UmItegated::eventFilter(QObject *watched, QEvent *event) {
    // Arrow keys move the row without a mouse press, so the selection is brought up to date on key
    // release. Widgets without the bridgeKind property are passed over, and the event goes on to
    // the base class either way.
    if (event->type() == QEvent::KeyRelease)
        if (auto *list = dynamic_cast<plat::ListBox *>(watched);
            list && list->property("bridgeKind").isValid())
            select(static_cast<BridgeKind>(list->property("bridgeKind").toInt()), list->currentRow());
    return ConstructionForm::eventFilter(watched, event);
}

UmItegated &openBridgeEditor(QWidget *supervice, UmClass &summary, BridgeEditorInputs inputs) {
    auto &slot = inputs.windows.umItegated();
    // An editor that is already open comes to the front with its edits intact; the opener, summary
    // and inputs of this call are then ignored.
    if (slot.isLoaded()) {
        UmItegated &open = *slot.form();
        open.showInFront();
        return open;
    }
    UmItegated::State &s = slot.state;
    s.Supervice = supervice;
    // Kept as a plain pointer and possibly written by ok_Click, so the caller's summary must live
    // as long as the editor is open.
    s.summary = &summary;
    auto *holder = dynamic_cast<BridgeSummaryHolder *>(supervice);
    // Decides where OK delivers: no opener, the window named Grunden or an opener that is no
    // holder means *summary, any other opener gets the object itself. The null test stands first
    // because objectName is called on the opener.
    s.superviceIsMain = !supervice || supervice->objectName() == QLatin1String("Grunden") || !holder;
    s.LocalCooldbrige = std::make_shared<UmClass>(&inputs.services.texts());
    // An opener with a summary of its own is the starting point, so its earlier changes are kept;
    // otherwise the passed summary is copied. Either way the editor works on its own object.
    if (!s.superviceIsMain && holder && holder->LocalCooldbrige())
        s.LocalCooldbrige->CopyOf(*holder->LocalCooldbrige());
    else
        s.LocalCooldbrige->CopyOf(summary);
    // Clears counts that an earlier session may have left pending, which a cancel would otherwise
    // apply to this summary.
    s.pendingAddCount = {-1, -1, -1};
    // The inputs are moved from here, so the services were read above and nothing below may use
    // the parameter. It must also happen before load, because the constructor dereferences
    // state_.inputs.
    s.inputs.emplace(std::move(inputs));
    UmItegated &form = slot.load();
    form.show();
    // Called directly so that the texts, tabs and summary are ready when this function returns;
    // the next activation is then told to be skipped, as its work is already done.
    form.Form_Activate();
    form.ignoreNextActivation();
    return form;
}

} // namespace qel
