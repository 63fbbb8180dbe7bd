/*
 * Lets the user edit how pressure losses and fan data are spread over an air-handling schematic,
 * and paints that schematic behind the input boxes. An edit collects all inputs into one
 * LossPanel, hands it to DrawLossDistribution, writes the resulting box texts back and applies its
 * visibility and position outputs. Those outputs reach either a child widget or a painted shape,
 * both addressed by the same LossItem key. A writing flag keeps the panel's own text changes from
 * starting another round, and the last LossPanel is kept for the fields no control holds. Painting
 * draws from the stored shapes alone, so changing a shape and calling update is enough.
 */
#include "hvac/forms/panel_loss_distribution.h"

#include "common/forms/form_translation.h"
#include "common/helper_services.h"
#include "platform/qt/form.h"
#include "platform/qt/image_canvas.h"
#include "platform/qt/qt_convert.h"
#include "ui_panel_loss_distribution.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <cmath>

namespace qel {

using plat::toQString;

namespace {

using Kind = SchematicShape::Kind;

using G = LossGroup;

// The members of each fan block, which shows and hides as a whole.
std::vector<LossItem> blockMembers(int fan) {
    // Fan 0 is the supply fan, and any other value gives the exhaust fan's members. The block's
    // frame itself is not in the list, so setShown can call itself for each member without
    // looping.
    const bool supply = fan == 0;
    std::vector<LossItem> m{{supply ? G::InFanEngEff : G::ExhaustFanEngEff},
                            {supply ? G::InFanFanEff : G::ExhaustFanFanEff}};
    // The captions of both blocks share one index run: fan 0 has 0 to 5, fan 1 has 6 * 1 + 0 to 6
    // * 1 + 5, that is 6 to 11.
    for (int i = 0; i < 6; ++i)
        m.push_back({G::InAirFanFramel, 6 * fan + i});
    for (int i = 0; i < 2; ++i)
        m.push_back({supply ? G::InFanPosition : G::ExhaustFanPosition, i});
    for (int i = 0; i < 3; ++i)
        m.push_back({supply ? G::InFanEngHeat : G::ExhaustFanEngHeat, i});
    return m;
}

// Draws a shaft and two head strokes running back from the tip (x2, y2). Each stroke is 0.3 of the
// shaft's length and turned 0.5 radians, about 29 degrees, to its side; a shaft of 480 gets
// strokes of 144.
void arrow(Canvas &c, double x1, double y1, double x2, double y2, RgbColor colour) {
    c.line(x1, y1, x2, y2, colour);
    const double a = std::atan2(y2 - y1, x2 - x1), len = 0.3 * std::hypot(x2 - x1, y2 - y1);
    for (double side : {-0.5, 0.5})
        c.line(x2, y2, x2 - len * std::cos(a + side), y2 - len * std::sin(a + side), colour);
}

} // namespace

// Builds the schematic in twips with the visibility each shape has at the start. The panel's
// constructor sets the starting visibility of widgets only, so for the shapes the last argument
// here decides.
SchematicShapes designSchematicShapes() {
    SchematicShapes s;
    const RgbColor blue = rgbColor(128, 128, 255), red = rgbColor(255, 128, 128),
                   grey = rgbColor(192, 192, 192);
    // For everything but lines, x2 and y2 hold width and height, not a second corner. Changing x1
    // alone therefore moves such a shape without resizing it.
    auto rect = [&](LossItem n, Kind k, double l, double t, double w, double h, RgbColor c, bool v) {
        s[n] = {k, l, t, w, h, c, v};
    };
    // For lines, x2 and y2 are the end point, so changing x1 alone moves one end and tilts or
    // stretches the line.
    auto line = [&](LossItem n, double x1, double y1, double x2, double y2, bool v, RgbColor c = kBlack) {
        s[n] = {Kind::Line, x1, y1, x2, y2, c, v};
    };
    rect({G::ShapeSh, 0}, Kind::Filled, 8280, 3960, 3255, 2295, grey, false);
    rect({G::ShapeSh, 1}, Kind::Filled, 8280, 360, 3255, 2295, grey, true);
    // Both ducts end at the same right edge: 360 + 7095 and 480 + 6975 both give 7455, where the
    // supply arrow below begins. A duct given a new left edge needs a new width to keep that end.
    rect({G::Duct, 1}, Kind::Filled, 360, 1920, 7095, 255, red, true);
    rect({G::Duct, 0}, Kind::Filled, 480, 4080, 6975, 255, blue, false);
    rect({G::Shape1}, Kind::Outline, 7440, 1680, 3015, 2895, kBlack, true);
    rect({G::VVX}, Kind::Outline, 3480, 1680, 975, 3015, kBlack, false);
    // The four bands step left by 240 but are 255 wide, so neighbours overlap by 15 and leave no
    // gap. They run from 3480 to 4200 + 255 = 4455, which are exactly the edges of the VVX
    // outline.
    const RgbColor bands[4] = {red, rgbColor(204, 128, 170), rgbColor(170, 128, 221), blue};
    for (int i = 0; i < 4; ++i)
        rect({G::FCol, i}, Kind::Filled, 4200 - 240 * i, 1680, 255, 3015, bands[i], false);
    // A circle's radius is half its width: 735 gives 367.5, with this centre at 5527.5, 4207.5.
    // The triangle lines of FanPart are placed to fit inside these circles, so a circle and its
    // three lines have to move together.
    rect({G::Fan, 0}, Kind::Circle, 5160, 3840, 735, 735, rgbColor(0, 0, 255), false);
    rect({G::Fan, 1}, Kind::Circle, 2520, 1680, 735, 735, rgbColor(255, 0, 0), true);
    rect({G::Fan, 2}, Kind::Outline, 4680, 3720, 375, 1095, kBlack, false);
    rect({G::Fan, 3}, Kind::Outline, 6000, 3720, 375, 1095, kBlack, false);
    rect({G::Fan, 4}, Kind::Outline, 600, 3720, 375, 1095, kBlack, false);
    rect({G::Fan, 5}, Kind::Outline, 240, 3480, 735, 3135, kBlack, false);
    rect({G::VVXp, 0}, Kind::ArrowDown, 3720, 2760, 480, 480, kBlack, false);
    rect({G::VVXp, 1}, Kind::ArrowDown, 4560, 5400, 480, 480, kBlack, true);
    // Items 0 and 2 share one rectangle, as do 1 and 3; they differ only in the arrow's direction,
    // so showing both of a pair would cross their heads over one shaft.
    rect({G::Fange, 0}, Kind::ArrowDownLeft, 5160, 4320, 360, 345, rgbColor(192, 0, 0), false);
    rect({G::Fange, 1}, Kind::ArrowDownLeft, 2520, 2160, 360, 345, rgbColor(192, 0, 0), false);
    rect({G::Fange, 2}, Kind::ArrowUpRight, 5160, 4320, 360, 345, rgbColor(192, 0, 0), false);
    rect({G::Fange, 3}, Kind::ArrowUpRight, 2520, 2160, 360, 345, rgbColor(192, 0, 0), false);
    // Fan triangles: supply pointing right, exhaust pointing left.
    line({G::FanPart, 0}, 5280, 3960, 5280, 4440, false);
    line({G::FanPart, 1}, 5880, 4200, 5280, 3960, false);
    line({G::FanPart, 2}, 5880, 4200, 5280, 4440, false);
    line({G::FanPart, 3}, 3120, 1800, 3120, 2280, true);
    line({G::FanPart, 4}, 2520, 2040, 3120, 1800, true);
    line({G::FanPart, 5}, 2520, 2040, 3120, 2280, true);
    // The supply air's arrow into the room.
    line({G::Line2}, 7455, 4208, 7920, 4208, true);
    line({G::Line3, 0}, 7920, 4208, 7740, 4080, true);
    line({G::Line3, 1}, 7920, 4208, 7740, 4335, true);
    // Each row is x1, y1, x2, y2, and the row number becomes the Oline index, so rows can't be
    // reordered without changing which line an output addresses.
    const double olines[15][4] = {
        {1440, 3360, 480, 4080},  {2520, 3360, 3360, 4080}, {3240, 4920, 3360, 4320},
        {4560, 4320, 4680, 4920}, {6600, 3120, 7440, 4080}, {5640, 3240, 5880, 4080},
        {6960, 1200, 7440, 1920}, {5640, 1320, 5160, 1920}, {4680, 1920, 4680, 1200},
        {3360, 1920, 3360, 960},  {2040, 1320, 2280, 1920}, {360, 1920, 720, 1320},
        {5640, 3240, 5160, 4080}, {5520, 3120, 4560, 4080}, {7560, 3960, 7800, 3600}};
    for (int i = 0; i < 15; ++i)
        line({G::Oline, i}, olines[i][0], olines[i][1], olines[i][2], olines[i][3], false,
             rgbColor(96, 96, 96));
    return s;
}

// Paints the visible shapes in three passes over the whole collection, because its own order
// follows the keys and not what should lie on top. The draw width and fill style found on entry
// are put back for the caller.
void drawSchematicShapes(const SchematicShapes &shapes, Canvas &c) {
    const int width = c.drawWidth();
    const FillStyle fill = c.fillStyle();
    // Bars and bands first, then the fans' white circles, then outlines and lines over them.
    const auto passOf = [](Kind k) { return k == Kind::Filled ? 0 : k == Kind::Circle ? 1 : 2; };
    for (int pass = 0; pass < 3; ++pass)
        for (const auto &[n, s] : shapes) {
            if (!s.visible || passOf(s.kind) != pass)
                continue;
            switch (s.kind) {
            case Kind::Filled:
                c.box(s.x1, s.y1, s.x1 + s.x2, s.y1 + s.y2, true, s.colour);
                break;
            case Kind::Outline:
                // An earlier circle or caller may have left a solid fill, which would cover the
                // bars inside the outline.
                c.setFillStyle(FillStyle::Transparent);
                c.box(s.x1, s.y1, s.x1 + s.x2, s.y1 + s.y2, false, s.colour);
                break;
            case Kind::Circle:
                c.setDrawWidth(2);
                // The solid white fill hides the duct behind the fan; the width goes back at once
                // so that the lines drawn later stay at the caller's width.
                c.setFillStyle(FillStyle::Solid);
                c.setFillColor(kWhite);
                c.circle(s.x1 + s.x2 / 2, s.y1 + s.y2 / 2, s.x2 / 2, false, s.colour);
                c.setFillStyle(FillStyle::Transparent);
                c.setDrawWidth(width);
                break;
            case Kind::Line:
                c.line(s.x1, s.y1, s.x2, s.y2, s.colour);
                break;
            case Kind::ArrowDown:
                arrow(c, s.x1 + s.x2 / 2, s.y1, s.x1 + s.x2 / 2, s.y1 + s.y2, s.colour);
                break;
            case Kind::ArrowDownLeft:
                // The start is the top right corner and the tip the bottom left one; for the
                // rectangle at 2520, 2160 sized 360 by 345 it runs from 2880, 2160 to 2520, 2505.
                arrow(c, s.x1 + s.x2, s.y1, s.x1, s.y1 + s.y2, s.colour);
                break;
            case Kind::ArrowUpRight:
                arrow(c, s.x1, s.y1 + s.y2, s.x1 + s.x2, s.y1, s.colour);
                break;
            }
        }
    c.setFillStyle(fill);
}

// The panel's controls by the elements its inputs and outputs name, gathered once.
void LossDistributionPanel::gatherControls(const Ui::LossDistributionPanel &u) {
    // The generated form object lives only during the constructor, so the widget pointers needed
    // later are kept here. An item missing from this table is unknown to control(), and setShown
    // and the move methods then pass over it silently.
    controls_ = {{LossItem{LossGroup::InAirFanFrame, 0}, u.InAirFanFrame_0},
                 {LossItem{LossGroup::InAirFanFramel, 0}, u.InAirFanFramel_0},
                 {LossItem{LossGroup::InFanEngEff}, u.InFan_EngEff},
                 {LossItem{LossGroup::InAirFanFramel, 1}, u.InAirFanFramel_1},
                 {LossItem{LossGroup::InAirFanFramel, 2}, u.InAirFanFramel_2},
                 {LossItem{LossGroup::InFanFanEff}, u.InFan_FanEff},
                 {LossItem{LossGroup::InAirFanFramel, 3}, u.InAirFanFramel_3},
                 {LossItem{LossGroup::InAirFanFramel, 4}, u.InAirFanFramel_4},
                 {LossItem{LossGroup::InFanPosition, 0}, u.InFan_position_0},
                 {LossItem{LossGroup::InFanPosition, 1}, u.InFan_position_1},
                 {LossItem{LossGroup::InAirFanFramel, 5}, u.InAirFanFramel_5},
                 {LossItem{LossGroup::InFanEngHeat, 0}, u.InFan_EngHeat_0},
                 {LossItem{LossGroup::InFanEngHeat, 1}, u.InFan_EngHeat_1},
                 {LossItem{LossGroup::InFanEngHeat, 2}, u.InFan_EngHeat_2},
                 {LossItem{LossGroup::InAirFanFrame, 1}, u.InAirFanFrame_1},
                 {LossItem{LossGroup::InAirFanFramel, 6}, u.InAirFanFramel_6},
                 {LossItem{LossGroup::ExhaustFanEngEff}, u.ExhaustFan_EngEff},
                 {LossItem{LossGroup::InAirFanFramel, 7}, u.InAirFanFramel_7},
                 {LossItem{LossGroup::InAirFanFramel, 8}, u.InAirFanFramel_8},
                 {LossItem{LossGroup::ExhaustFanFanEff}, u.ExhaustFan_FanEff},
                 {LossItem{LossGroup::InAirFanFramel, 9}, u.InAirFanFramel_9},
                 {LossItem{LossGroup::InAirFanFramel, 10}, u.InAirFanFramel_10},
                 {LossItem{LossGroup::ExhaustFanPosition, 0}, u.ExhaustFan_position_0},
                 {LossItem{LossGroup::ExhaustFanPosition, 1}, u.ExhaustFan_position_1},
                 {LossItem{LossGroup::InAirFanFramel, 11}, u.InAirFanFramel_11},
                 {LossItem{LossGroup::ExhaustFanEngHeat, 0}, u.ExhaustFan_EngHeat_0},
                 {LossItem{LossGroup::ExhaustFanEngHeat, 1}, u.ExhaustFan_EngHeat_1},
                 {LossItem{LossGroup::ExhaustFanEngHeat, 2}, u.ExhaustFan_EngHeat_2},
                 {LossItem{LossGroup::Label, 30}, u.Label30},
                 {LossItem{LossGroup::AdvancedDefault}, u.AdvancedDefault},
                 {LossItem{LossGroup::AdvancedZero}, u.AdvancedZero},
                 {LossItem{LossGroup::Hlp, 37}, u.hlp_37},
                 {LossItem{LossGroup::PrintL}, u.PrintL},
                 {LossItem{LossGroup::AdvancedOk}, u.AdvancedOk},
                 {LossItem{LossGroup::AdvancedCancel}, u.AdvancedCancel},
                 {LossItem{LossGroup::Label, 29}, u.Label29},
                 {LossItem{LossGroup::Lees, 0}, u.Lees_0},
                 {LossItem{LossGroup::LeesL, 0}, u.LeesL_0},
                 {LossItem{LossGroup::Lees, 1}, u.Lees_1},
                 {LossItem{LossGroup::LeesL, 1}, u.LeesL_1},
                 {LossItem{LossGroup::Lees, 2}, u.Lees_2},
                 {LossItem{LossGroup::LeesL, 2}, u.LeesL_2},
                 {LossItem{LossGroup::Lees, 3}, u.Lees_3},
                 {LossItem{LossGroup::LeesL, 3}, u.LeesL_3},
                 {LossItem{LossGroup::Lees, 4}, u.Lees_4},
                 {LossItem{LossGroup::LeesL, 4}, u.LeesL_4},
                 {LossItem{LossGroup::Lees, 5}, u.Lees_5},
                 {LossItem{LossGroup::LeesL, 5}, u.LeesL_5},
                 {LossItem{LossGroup::Lees, 6}, u.Lees_6},
                 {LossItem{LossGroup::LeesL, 6}, u.LeesL_6},
                 {LossItem{LossGroup::Lees, 7}, u.Lees_7},
                 {LossItem{LossGroup::LeesL, 7}, u.LeesL_7},
                 {LossItem{LossGroup::Lees, 8}, u.Lees_8},
                 {LossItem{LossGroup::LowLimitL, 2}, u.LowLimitL_2},
                 {LossItem{LossGroup::Lees07Label}, u.Lees07Label},
                 {LossItem{LossGroup::Hlp, 38}, u.hlp_38},
                 {LossItem{LossGroup::Label, 27}, u.Label27},
                 {LossItem{LossGroup::Label, 28}, u.Label28},
                 {LossItem{LossGroup::LowLimitL, 0}, u.LowLimitL_0},
                 {LossItem{LossGroup::LowLimit}, u.LowLimit},
                 {LossItem{LossGroup::LowLimitL, 1}, u.LowLimitL_1},
                 {LossItem{LossGroup::DiffTemp, 0}, u.DiffTemp_0},
                 {LossItem{LossGroup::DiffTemp, 1}, u.DiffTemp_1},
                 {LossItem{LossGroup::DiffTemp, 2}, u.DiffTemp_2},
                 {LossItem{LossGroup::DiffTemp, 3}, u.DiffTemp_3},
                 {LossItem{LossGroup::DiffTemp, 4}, u.DiffTemp_4},
                 {LossItem{LossGroup::DiffTemp, 5}, u.DiffTemp_5},
                 {LossItem{LossGroup::DiffTemp, 6}, u.DiffTemp_6},
                 {LossItem{LossGroup::DiffTemp, 7}, u.DiffTemp_7},
                 {LossItem{LossGroup::DiffTemp, 8}, u.DiffTemp_8},
                 {LossItem{LossGroup::DiffTemp, 9}, u.DiffTemp_9},
                 {LossItem{LossGroup::DiffTemp, 10}, u.DiffTemp_10},
                 {LossItem{LossGroup::DiffTemp, 11}, u.DiffTemp_11},
                 {LossItem{LossGroup::Tv, 0}, u.Tv_0},
                 {LossItem{LossGroup::Tv, 1}, u.Tv_1},
                 {LossItem{LossGroup::Tv, 2}, u.Tv_2},
                 {LossItem{LossGroup::Tv, 3}, u.Tv_3},
                 {LossItem{LossGroup::Tv, 5}, u.Tv_5},
                 {LossItem{LossGroup::Tv, 6}, u.Tv_6},
                 {LossItem{LossGroup::Tv, 4}, u.Tv_4}};
}

// Order matters here: the controls and shapes have to be in place before the setShown calls at the
// end, which look items up in both, and lees_ has to be filled before the event filter compares
// against it.
LossDistributionPanel::LossDistributionPanel(const Language &language, const Services &services,
                                             QWidget *parent)
    : QWidget(parent), services_(services) {
    setObjectName("AdvancedPic");
    Ui::LossDistributionPanel u;
    u.setupUi(this);
    gatherControls(u);
    TranslateWidgetTexts(*this, language);
    setObjectName("AdvancedPic");
    shapes_ = designSchematicShapes();
    // The fan blocks lie over the room's outline.
    for (QGroupBox *block : {u.InAirFanFrame_0, u.InAirFanFrame_1})
        block->setAutoFillBackground(true);
    // The third place is null because a fan has two positions but three motor places; equal array
    // sizes let one loop wire both kinds.
    const std::array<std::array<QRadioButton *, 3>, 2> positions{
        {{u.InFan_position_0, u.InFan_position_1, nullptr},
         {u.ExhaustFan_position_0, u.ExhaustFan_position_1, nullptr}}};
    const std::array<std::array<QRadioButton *, 3>, 2> motors{
        {{u.InFan_EngHeat_0, u.InFan_EngHeat_1, u.InFan_EngHeat_2},
         {u.ExhaustFan_EngHeat_0, u.ExhaustFan_EngHeat_1, u.ExhaustFan_EngHeat_2}}};
    const std::array<std::array<QLineEdit *, 2>, 2> efficiencies{
        {{u.InFan_EngEff, u.InFan_FanEff}, {u.ExhaustFan_EngEff, u.ExhaustFan_FanEff}}};
    for (std::size_t fan = 0; fan < 2; ++fan) {
        for (auto [group, buttons] :
             {std::pair{&positions_[fan], positions[fan]}, std::pair{&motorPlaces_[fan], motors[fan]}}) {
            auto *g = new QButtonGroup(this);
            for (int i = 0; i < 3; ++i)
                if (QRadioButton *b = buttons[static_cast<std::size_t>(i)])
                    g->addButton(b, i);
            *group = g;
            // A motor place is a click, a fan position its mouse-up; both redraw.
            connect(g, &QButtonGroup::idClicked, this, [this] {
                if (!writing_)
                    redraw(0);
            });
        }
        for (QLineEdit *eff : efficiencies[fan])
            connect(eff, &QLineEdit::textChanged, this, [this] {
                // Fan inputs pass 0 as the changed index, which is also what the first Lees box
                // passes.
                if (!writing_)
                    redraw(0);
            });
    }
    lees_ = {u.Lees_0, u.Lees_1, u.Lees_2, u.Lees_3, u.Lees_4, u.Lees_5, u.Lees_6, u.Lees_7, u.Lees_8};
    for (int i = 0; i <= 8; ++i) {
        QLineEdit *b = lees_[static_cast<std::size_t>(i)];
        b->installEventFilter(this);
        connect(b, &QLineEdit::textChanged, this, [this, i] {
            // Only the field being typed in redraws; texts the program writes do not.
            if (!writing_ && state_.FocusedFlowBox == "Lees" + std::to_string(i))
                redraw(i);
        });
    }
    // Both buttons fill through the same path: this one with option 0 and a fixed caption, the
    // next with the option of the last LossPanel and a caption in the program's language.
    connect(u.AdvancedZero, &QPushButton::clicked, this, [this] { fillDefaults(0, "inbl.temp="); });
    connect(u.AdvancedDefault, &QPushButton::clicked, this,
            [this] { fillDefaults(state_.option, services_.text(5553)); });
    for (const auto &[i, help] : {std::pair{37, u.hlp_37}, std::pair{38, u.hlp_38}})
        connect(help, &QPushButton::clicked, this, [this, i] { emit helpRequested(i); });
    connect(u.PrintL, &QPushButton::clicked, this, [this] { emit printRequested(); });
    connect(u.AdvancedOk, &QPushButton::clicked, this, [this] { emit okClicked(); });
    connect(u.AdvancedCancel, &QPushButton::clicked, this, [this] { emit cancelClicked(); });

    // What the editor shows at load: the exhaust side only.
    setShown({G::InAirFanFrame, 0}, false);
    // Lees 3, 6 and 8 are not listed and keep the state the form gives them.
    for (const LossItem c : {LossItem{G::Lees, 0},
                             {G::Lees, 1},
                             {G::Lees, 2},
                             {G::Lees, 4},
                             {G::Lees, 5},
                             {G::Lees, 7},
                             {G::LowLimit},
                             {G::LeesL, 0},
                             {G::LeesL, 1},
                             {G::LeesL, 2},
                             {G::LeesL, 5},
                             {G::LeesL, 6},
                             {G::LeesL, 7},
                             {G::Lees07Label},
                             {G::LowLimitL, 0},
                             {G::LowLimitL, 1},
                             {G::Hlp, 38}})
        setShown(c, false);
    for (int i = 0; i <= 11; ++i)
        setShown({G::DiffTemp, i}, i == 3 || i == 7);
    for (int i = 0; i <= 6; ++i)
        setShown({G::Tv, i}, false);
}

LossDistributionPanel::~LossDistributionPanel() = default;

// Returns null for painted shapes too, since they have no widget.
QWidget *LossDistributionPanel::control(LossItem n) const {
    const auto it = controls_.find(n);
    return it == controls_.end() ? nullptr : it->second;
}

// Throws both for an unknown item and for one that is not a line edit, so callers can use the
// result without a check.
QLineEdit *LossDistributionPanel::box(LossItem n) const {
    auto *b = qobject_cast<QLineEdit *>(control(n));
    if (!b)
        throw std::logic_error("no such box on the loss-distribution panel");
    return b;
}

// Records which Lees box has the focus, as the text the change handlers compare with: entering box
// 3 gives "Lees3" and leaving it "unset 3". Moving on to box 4 sends the focus-out first, so the
// field ends as "Lees4". The event is only watched and still reaches the box.
bool LossDistributionPanel::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        for (std::size_t k = 0; k < lees_.size(); ++k)
            if (watched == lees_[k]) {
                const std::string i = std::to_string(k);
                state_.FocusedFlowBox = event->type() == QEvent::FocusIn ? "Lees" + i : "unset " + i;
            }
    }
    return QWidget::eventFilter(watched, event);
}

// Gives -1 when no button of the group is selected; any fan other than 0 means the exhaust fan.
int LossDistributionPanel::position(int fan) const {
    return positions_.at(fan == 0 ? 0 : 1)->checkedId();
}

int LossDistributionPanel::motorPlace(int fan) const {
    return motorPlaces_.at(fan == 0 ? 0 : 1)->checkedId();
}

LossPanel LossDistributionPanel::values() const {
    // Starting from the last state carries along what no control shows, such as the option, the
    // focus field and the previous outputs. The inputs are then overwritten from the widgets,
    // which hold the current values.
    LossPanel p = state_;
    auto text = [this](LossGroup g) { return box({g})->text().toStdString(); };
    p.InFan_EngEff = text(G::InFanEngEff);
    p.InFan_FanEff = text(G::InFanFanEff);
    p.ExhaustFan_EngEff = text(G::ExhaustFanEngEff);
    p.ExhaustFan_FanEff = text(G::ExhaustFanFanEff);
    p.InFan_position = static_cast<std::int16_t>(position(0));
    p.InFan_EngHeat = static_cast<std::int16_t>(motorPlace(0));
    p.ExhaustFan_position = static_cast<std::int16_t>(position(1));
    p.ExhaustFan_EngHeat = static_cast<std::int16_t>(motorPlace(1));
    for (std::size_t i = 0; i <= 8; ++i)
        p.Lees[i] = lees_[i]->text().toStdString();
    p.LowLimit = text(G::LowLimit);
    return p;
}

// Puts a whole LossPanel on screen without recalculating: it writes the inputs, stores the panel
// as the new state and applies the outputs it already carries.
void LossDistributionPanel::setValues(const LossPanel &p) {
    // setText signals at once, so without this flag the first text written would start a redraw
    // from a half-filled panel.
    writing_ = true;
    auto text = [](QLineEdit *b, const std::string &v) {
        // Writing an equal text would still move the caret to the end and drop the selection.
        if (b->text().toStdString() != v)
            b->setText(toQString(v));
    };
    text(box({G::InFanEngEff}), p.InFan_EngEff);
    text(box({G::InFanFanEff}), p.InFan_FanEff);
    text(box({G::ExhaustFanEngEff}), p.ExhaustFan_EngEff);
    text(box({G::ExhaustFanFanEff}), p.ExhaustFan_FanEff);
    text(box({G::LowLimit}), p.LowLimit);
    for (std::size_t i = 0; i <= 8; ++i)
        text(lees_[i], p.Lees[i]);
    auto select = [](QButtonGroup *group, int i) {
        // A code outside the options leaves the selection as it is.
        if (QAbstractButton *b = group->button(i))
            b->setChecked(true);
    };
    select(positions_[0], p.InFan_position);
    select(motorPlaces_[0], p.InFan_EngHeat);
    select(positions_[1], p.ExhaustFan_position);
    select(motorPlaces_[1], p.ExhaustFan_EngHeat);
    // The focus field describes the real keyboard focus and not the data being loaded, so the
    // panel's own value outlives the assignment.
    const std::string focused = state_.FocusedFlowBox;
    state_ = p;
    state_.FocusedFlowBox = focused;
    writing_ = false;
    applyOutputs(p);
}

// One full round after a user's edit: read the inputs, calculate, write changed texts back, store
// the state, apply the outputs. changedIndex tells the calculation which Lees box was edited.
void LossDistributionPanel::redraw(int changedIndex) {
    LossPanel p = values();
    DrawLossDistribution(p, changedIndex, services_);
    writing_ = true;
    // Boxes 0 to 7 can be changed by the calculation; box 8 is left as it stands and is read again
    // from its widget next time. Skipping equal texts keeps the caret in place in the box being
    // typed in.
    for (std::size_t i = 0; i <= 7; ++i) {
        QLineEdit *b = lees_[i];
        if (b->text().toStdString() != p.Lees[i])
            b->setText(toQString(p.Lees[i]));
    }
    writing_ = false;
    state_ = p;
    applyOutputs(p);
}

void LossDistributionPanel::fillDefaults(int option, const std::string &caption) {
    LossPanel p = values();
    FillLossPanelDefaults(p, option, caption, services_);
    // setValues keeps the focus field of state_ over the one in p, so a value set while filling
    // the defaults has to be copied here first or it would be lost.
    state_.FocusedFlowBox = p.FocusedFlowBox;
    setValues(p);
}

// Outputs are changes and not a full picture: an item that is not named keeps its earlier text,
// visibility and place, and an empty DiffTemp text leaves its label as it was.
void LossDistributionPanel::applyOutputs(const LossPanel &p) {
    for (int i = 0; i <= 11; ++i)
        if (!p.DiffTemp[static_cast<size_t>(i)].empty())
            qobject_cast<QLabel *>(control({G::DiffTemp, i}))
                ->setText(toQString(p.DiffTemp[static_cast<size_t>(i)]));
    // An entry for a fan frame also sets all of that block's members, so where a member has its
    // own entry, the later of the two wins.
    for (const auto &[n, v] : p.visible)
        setShown(n, v);
    for (const auto &[n, l] : p.left)
        setLeftTwips(n, l);
    // These two lists have to name painted shapes, since indexing adds an entry for an unknown
    // key. For a line x2 is the end point, but for a bar it is the width: 480 and 6975 make a duct
    // that ends at 7455.
    for (const auto &[n, x] : p.xEnds) {
        shapes_[n].x1 = x[0];
        shapes_[n].x2 = x[1];
    }
    for (const auto &[n, x] : p.x2)
        shapes_[n].x2 = x;
    update();
}

// Works for shapes and widgets alike. For a fan frame it sets the block's members first and then
// falls through to the frame itself.
void LossDistributionPanel::setShown(LossItem n, bool visible) {
    if (n.group == G::InAirFanFrame)
        for (const LossItem m : blockMembers(n.index))
            setShown(m, visible);
    if (auto it = shapes_.find(n); it != shapes_.end()) {
        it->second.visible = visible;
        update();
        return;
    }
    if (auto *w = control(n))
        w->setVisible(visible);
}

bool LossDistributionPanel::shown(LossItem n) const {
    if (auto it = shapes_.find(n); it != shapes_.end())
        return it->second.visible;
    auto *w = control(n);
    // isHidden gives the widget's own flag, matching what setShown set even before the panel is on
    // screen; an unknown item counts as not shown.
    return w && !w->isHidden();
}

// Shapes stay in twips and are scaled when painted, while widgets are placed in pixels and need
// converting. Only the left value changes: a bar keeps its width and a widget its size and height
// on the panel, but a line keeps its other end.
void LossDistributionPanel::setLeftTwips(LossItem n, double left) {
    if (auto it = shapes_.find(n); it != shapes_.end()) {
        it->second.x1 = left;
        update();
    } else if (auto *w = control(n)) {
        w->move(plat::twipsToPixels(left), w->y());
    }
}

// The vertical counterpart of setLeftTwips, with the same difference between lines and other
// shapes.
void LossDistributionPanel::setTopTwips(LossItem n, double top) {
    if (auto it = shapes_.find(n); it != shapes_.end()) {
        it->second.y1 = top;
        update();
    } else if (auto *w = control(n)) {
        w->move(w->x(), plat::twipsToPixels(top));
    }
}

void LossDistributionPanel::paintEvent(QPaintEvent *) {
    // The schematic is drawn anew from shapes_ on every paint, into an image as large as the
    // panel, so no trace of a moved or hidden shape remains. Child widgets are painted after their
    // parent and so lie on top of it.
    plat::ImageCanvas canvas(width(), height());
    canvas.scaleTwips();
    drawSchematicShapes(shapes_, canvas);
    QPainter painter(this);
    painter.drawImage(0, 0, canvas.image());
}

} // namespace qel
