#include "hvac/forms/panel_loss_distribution.h"

#include "common/forms/form_translation.h"
#include "common/helper_services.h"
#include "platform/qt/form.h"
#include "platform/qt/image_canvas.h"
#include "platform/qt/qt_convert.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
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

std::string name(const char *control, int index) {
    return std::string(control) + "_" + std::to_string(index);
}

// The members of each fan block, which shows and hides as a whole.
std::vector<std::string> blockMembers(int fan) {
    const std::string pre = fan == 0 ? "InFan" : "ExhaustFan";
    std::vector<std::string> m{pre + "_EngEff", pre + "_FanEff"};
    for (int i = 0; i < 6; ++i)
        m.push_back(name("InAirFanFramel", 6 * fan + i));
    for (int i = 0; i < 2; ++i)
        m.push_back(pre + "_position_" + std::to_string(i));
    for (int i = 0; i < 3; ++i)
        m.push_back(pre + "_EngHeat_" + std::to_string(i));
    return m;
}

void arrow(Canvas &c, double x1, double y1, double x2, double y2, RgbColor colour) {
    c.line(x1, y1, x2, y2, colour);
    const double a = std::atan2(y2 - y1, x2 - x1), len = 0.3 * std::hypot(x2 - x1, y2 - y1);
    for (double side : {-0.5, 0.5})
        c.line(x2, y2, x2 - len * std::cos(a + side), y2 - len * std::sin(a + side), colour);
}

} // namespace

SchematicShapes designSchematicShapes() {
    SchematicShapes s;
    const RgbColor blue = rgbColor(128, 128, 255), red = rgbColor(255, 128, 128),
                   grey = rgbColor(192, 192, 192);
    auto rect = [&](const std::string &n, Kind k, double l, double t, double w, double h, RgbColor c,
                    bool v) { s[n] = {k, l, t, w, h, c, v}; };
    auto line = [&](const std::string &n, double x1, double y1, double x2, double y2, bool v,
                    RgbColor c = kBlack) { s[n] = {Kind::Line, x1, y1, x2, y2, c, v}; };
    rect("ShapeSh_0", Kind::Filled, 8280, 3960, 3255, 2295, grey, false);
    rect("ShapeSh_1", Kind::Filled, 8280, 360, 3255, 2295, grey, true);
    rect("Duct_1", Kind::Filled, 360, 1920, 7095, 255, red, true);
    rect("Duct_0", Kind::Filled, 480, 4080, 6975, 255, blue, false);
    rect("Shape1", Kind::Outline, 7440, 1680, 3015, 2895, kBlack, true);
    rect("VVX", Kind::Outline, 3480, 1680, 975, 3015, kBlack, false);
    const RgbColor bands[4] = {red, rgbColor(204, 128, 170), rgbColor(170, 128, 221), blue};
    for (int i = 0; i < 4; ++i)
        rect(name("FCol", i), Kind::Filled, 4200 - 240 * i, 1680, 255, 3015, bands[i], false);
    rect("Fan_0", Kind::Circle, 5160, 3840, 735, 735, rgbColor(0, 0, 255), false);
    rect("Fan_1", Kind::Circle, 2520, 1680, 735, 735, rgbColor(255, 0, 0), true);
    rect("Fan_2", Kind::Outline, 4680, 3720, 375, 1095, kBlack, false);
    rect("Fan_3", Kind::Outline, 6000, 3720, 375, 1095, kBlack, false);
    rect("Fan_4", Kind::Outline, 600, 3720, 375, 1095, kBlack, false);
    rect("Fan_5", Kind::Outline, 240, 3480, 735, 3135, kBlack, false);
    rect("VVXp_0", Kind::ArrowDown, 3720, 2760, 480, 480, kBlack, false);
    rect("VVXp_1", Kind::ArrowDown, 4560, 5400, 480, 480, kBlack, true);
    rect("Fange_0", Kind::ArrowDownLeft, 5160, 4320, 360, 345, rgbColor(192, 0, 0), false);
    rect("Fange_1", Kind::ArrowDownLeft, 2520, 2160, 360, 345, rgbColor(192, 0, 0), false);
    rect("Fange_2", Kind::ArrowUpRight, 5160, 4320, 360, 345, rgbColor(192, 0, 0), false);
    rect("Fange_3", Kind::ArrowUpRight, 2520, 2160, 360, 345, rgbColor(192, 0, 0), false);
    // Fan triangles: supply pointing right, exhaust pointing left.
    line("FanPart_0", 5280, 3960, 5280, 4440, false);
    line("FanPart_1", 5880, 4200, 5280, 3960, false);
    line("FanPart_2", 5880, 4200, 5280, 4440, false);
    line("FanPart_3", 3120, 1800, 3120, 2280, true);
    line("FanPart_4", 2520, 2040, 3120, 1800, true);
    line("FanPart_5", 2520, 2040, 3120, 2280, true);
    // The supply air's arrow into the room.
    line("Line2", 7455, 4208, 7920, 4208, true);
    line("Line3_0", 7920, 4208, 7740, 4080, true);
    line("Line3_1", 7920, 4208, 7740, 4335, true);
    const double olines[15][4] = {
        {1440, 3360, 480, 4080},  {2520, 3360, 3360, 4080}, {3240, 4920, 3360, 4320},
        {4560, 4320, 4680, 4920}, {6600, 3120, 7440, 4080}, {5640, 3240, 5880, 4080},
        {6960, 1200, 7440, 1920}, {5640, 1320, 5160, 1920}, {4680, 1920, 4680, 1200},
        {3360, 1920, 3360, 960},  {2040, 1320, 2280, 1920}, {360, 1920, 720, 1320},
        {5640, 3240, 5160, 4080}, {5520, 3120, 4560, 4080}, {7560, 3960, 7800, 3600}};
    for (int i = 0; i < 15; ++i)
        line(name("Oline", i), olines[i][0], olines[i][1], olines[i][2], olines[i][3], false,
             rgbColor(96, 96, 96));
    return s;
}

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
                c.setFillStyle(FillStyle::Transparent);
                c.box(s.x1, s.y1, s.x1 + s.x2, s.y1 + s.y2, false, s.colour);
                break;
            case Kind::Circle:
                c.setDrawWidth(2);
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
                arrow(c, s.x1 + s.x2, s.y1, s.x1, s.y1 + s.y2, s.colour);
                break;
            case Kind::ArrowUpRight:
                arrow(c, s.x1, s.y1 + s.y2, s.x1 + s.x2, s.y1, s.colour);
                break;
            }
        }
    c.setFillStyle(fill);
}

// The panel's controls by the names its inputs and outputs use, gathered once.
void LossDistributionPanel::gatherControls(const Ui::LossDistributionPanel &u) {
    controls_ = {{"InAirFanFrame_0", u.InAirFanFrame_0},
                 {"InAirFanFramel_0", u.InAirFanFramel_0},
                 {"InFan_EngEff", u.InFan_EngEff},
                 {"InAirFanFramel_1", u.InAirFanFramel_1},
                 {"InAirFanFramel_2", u.InAirFanFramel_2},
                 {"InFan_FanEff", u.InFan_FanEff},
                 {"InAirFanFramel_3", u.InAirFanFramel_3},
                 {"InAirFanFramel_4", u.InAirFanFramel_4},
                 {"InFan_position_0", u.InFan_position_0},
                 {"InFan_position_1", u.InFan_position_1},
                 {"InAirFanFramel_5", u.InAirFanFramel_5},
                 {"InFan_EngHeat_0", u.InFan_EngHeat_0},
                 {"InFan_EngHeat_1", u.InFan_EngHeat_1},
                 {"InFan_EngHeat_2", u.InFan_EngHeat_2},
                 {"InAirFanFrame_1", u.InAirFanFrame_1},
                 {"InAirFanFramel_6", u.InAirFanFramel_6},
                 {"ExhaustFan_EngEff", u.ExhaustFan_EngEff},
                 {"InAirFanFramel_7", u.InAirFanFramel_7},
                 {"InAirFanFramel_8", u.InAirFanFramel_8},
                 {"ExhaustFan_FanEff", u.ExhaustFan_FanEff},
                 {"InAirFanFramel_9", u.InAirFanFramel_9},
                 {"InAirFanFramel_10", u.InAirFanFramel_10},
                 {"ExhaustFan_position_0", u.ExhaustFan_position_0},
                 {"ExhaustFan_position_1", u.ExhaustFan_position_1},
                 {"InAirFanFramel_11", u.InAirFanFramel_11},
                 {"ExhaustFan_EngHeat_0", u.ExhaustFan_EngHeat_0},
                 {"ExhaustFan_EngHeat_1", u.ExhaustFan_EngHeat_1},
                 {"ExhaustFan_EngHeat_2", u.ExhaustFan_EngHeat_2},
                 {"Label30", u.Label30},
                 {"AdvancedDefault", u.AdvancedDefault},
                 {"AdvancedZero", u.AdvancedZero},
                 {"hlp_37", u.hlp_37},
                 {"PrintL", u.PrintL},
                 {"AdvancedOk", u.AdvancedOk},
                 {"AdvancedCancel", u.AdvancedCancel},
                 {"Label29", u.Label29},
                 {"Lees_0", u.Lees_0},
                 {"LeesL_0", u.LeesL_0},
                 {"Lees_1", u.Lees_1},
                 {"LeesL_1", u.LeesL_1},
                 {"Lees_2", u.Lees_2},
                 {"LeesL_2", u.LeesL_2},
                 {"Lees_3", u.Lees_3},
                 {"LeesL_3", u.LeesL_3},
                 {"Lees_4", u.Lees_4},
                 {"LeesL_4", u.LeesL_4},
                 {"Lees_5", u.Lees_5},
                 {"LeesL_5", u.LeesL_5},
                 {"Lees_6", u.Lees_6},
                 {"LeesL_6", u.LeesL_6},
                 {"Lees_7", u.Lees_7},
                 {"LeesL_7", u.LeesL_7},
                 {"Lees_8", u.Lees_8},
                 {"LowLimitL_2", u.LowLimitL_2},
                 {"Lees07Label", u.Lees07Label},
                 {"hlp_38", u.hlp_38},
                 {"Label27", u.Label27},
                 {"Label28", u.Label28},
                 {"LowLimitL_0", u.LowLimitL_0},
                 {"LowLimit", u.LowLimit},
                 {"LowLimitL_1", u.LowLimitL_1},
                 {"DiffTemp_0", u.DiffTemp_0},
                 {"DiffTemp_1", u.DiffTemp_1},
                 {"DiffTemp_2", u.DiffTemp_2},
                 {"DiffTemp_3", u.DiffTemp_3},
                 {"DiffTemp_4", u.DiffTemp_4},
                 {"DiffTemp_5", u.DiffTemp_5},
                 {"DiffTemp_6", u.DiffTemp_6},
                 {"DiffTemp_7", u.DiffTemp_7},
                 {"DiffTemp_8", u.DiffTemp_8},
                 {"DiffTemp_9", u.DiffTemp_9},
                 {"DiffTemp_10", u.DiffTemp_10},
                 {"DiffTemp_11", u.DiffTemp_11},
                 {"Tv_0", u.Tv_0},
                 {"Tv_1", u.Tv_1},
                 {"Tv_2", u.Tv_2},
                 {"Tv_3", u.Tv_3},
                 {"Tv_5", u.Tv_5},
                 {"Tv_6", u.Tv_6},
                 {"Tv_4", u.Tv_4}};
}

LossDistributionPanel::LossDistributionPanel(QWidget *parent) : QWidget(parent) {
    setObjectName("AdvancedPic");
    Ui::LossDistributionPanel u;
    u.setupUi(this);
    gatherControls(u);
    TranslateWidgetTexts(*this, popt().Language());
    setObjectName("AdvancedPic");
    shapes_ = designSchematicShapes();
    // The fan blocks lie over the room's outline.
    for (QGroupBox *block : {u.InAirFanFrame_0, u.InAirFanFrame_1})
        block->setAutoFillBackground(true);
    for (int fan = 0; fan < 2; ++fan) {
        const std::string pre = fan == 0 ? "InFan" : "ExhaustFan";
        for (const char *group : {"_position", "_EngHeat"}) {
            auto *g = new QButtonGroup(this);
            for (int i = 0; i < 3; ++i)
                if (auto *b = qobject_cast<QRadioButton *>(control(pre + group + "_" + std::to_string(i))))
                    g->addButton(b, i);
            groups_[pre + group] = g;
            // A motor place is a click, a fan position its mouse-up; both redraw.
            connect(g, &QButtonGroup::idClicked, this, [this] {
                if (!writing_)
                    redraw(0);
            });
        }
        for (const char *eff : {"_EngEff", "_FanEff"})
            connect(box(toQString(pre + eff)), &QLineEdit::textChanged, this, [this] {
                if (!writing_)
                    redraw(0);
            });
    }
    for (int i = 0; i <= 8; ++i) {
        QLineEdit *b = box(toQString(name("Lees", i)));
        b->installEventFilter(this);
        connect(b, &QLineEdit::textChanged, this, [this, i] {
            // Only the field being typed in redraws; texts the program writes do not.
            if (!writing_ && state_.FocusedFlowBox == "Lees" + std::to_string(i))
                redraw(i);
        });
    }
    connect(u.AdvancedZero, &QPushButton::clicked, this, [this] { fillDefaults(0, "inbl.temp="); });
    connect(u.AdvancedDefault, &QPushButton::clicked, this,
            [this] { fillDefaults(state_.option, languageText(5553)); });
    for (const auto &[i, help] : {std::pair{37, u.hlp_37}, std::pair{38, u.hlp_38}})
        connect(help, &QPushButton::clicked, this, [this, i] { emit helpRequested(i); });
    connect(u.PrintL, &QPushButton::clicked, this, [this] { emit printRequested(); });
    connect(u.AdvancedOk, &QPushButton::clicked, this, [this] { emit okClicked(); });
    connect(u.AdvancedCancel, &QPushButton::clicked, this, [this] { emit cancelClicked(); });

    // What the editor shows at load: the exhaust side only.
    setShown("InAirFanFrame_0", false);
    for (const char *c :
         {"Lees_0", "Lees_1", "Lees_2", "Lees_4", "Lees_5", "Lees_7", "LowLimit", "LeesL_0", "LeesL_1",
          "LeesL_2", "LeesL_5", "LeesL_6", "LeesL_7", "Lees07Label", "LowLimitL_0", "LowLimitL_1", "hlp_38"})
        setShown(c, false);
    for (int i = 0; i <= 11; ++i)
        setShown(name("DiffTemp", i), i == 3 || i == 7);
    for (int i = 0; i <= 6; ++i)
        setShown(name("Tv", i), false);
}

LossDistributionPanel::~LossDistributionPanel() = default;

QWidget *LossDistributionPanel::control(const std::string &n) const {
    const auto it = controls_.find(n);
    return it == controls_.end() ? nullptr : it->second;
}

QLineEdit *LossDistributionPanel::box(const QString &n) const {
    auto *b = qobject_cast<QLineEdit *>(control(n.toStdString()));
    if (!b)
        throw std::logic_error("no box " + n.toStdString() + " on the loss-distribution panel");
    return b;
}

bool LossDistributionPanel::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        const QString n = watched->objectName();
        if (n.startsWith("Lees_")) {
            const std::string i = n.mid(5).toStdString();
            state_.FocusedFlowBox = event->type() == QEvent::FocusIn ? "Lees" + i : "unset " + i;
        }
    }
    return QWidget::eventFilter(watched, event);
}

int LossDistributionPanel::position(int fan) const {
    return groups_.at(fan == 0 ? "InFan_position" : "ExhaustFan_position")->checkedId();
}

int LossDistributionPanel::motorPlace(int fan) const {
    return groups_.at(fan == 0 ? "InFan_EngHeat" : "ExhaustFan_EngHeat")->checkedId();
}

LossPanel LossDistributionPanel::values() const {
    LossPanel p = state_;
    auto text = [this](const char *n) { return box(n)->text().toStdString(); };
    p.InFan_EngEff = text("InFan_EngEff");
    p.InFan_FanEff = text("InFan_FanEff");
    p.ExhaustFan_EngEff = text("ExhaustFan_EngEff");
    p.ExhaustFan_FanEff = text("ExhaustFan_FanEff");
    p.InFan_position = static_cast<std::int16_t>(position(0));
    p.InFan_EngHeat = static_cast<std::int16_t>(motorPlace(0));
    p.ExhaustFan_position = static_cast<std::int16_t>(position(1));
    p.ExhaustFan_EngHeat = static_cast<std::int16_t>(motorPlace(1));
    for (int i = 0; i <= 8; ++i)
        p.Lees[static_cast<size_t>(i)] = box(toQString(name("Lees", i)))->text().toStdString();
    p.LowLimit = text("LowLimit");
    return p;
}

void LossDistributionPanel::setValues(const LossPanel &p) {
    writing_ = true;
    auto text = [this](const char *n, const std::string &v) {
        QLineEdit *b = box(n);
        if (b->text().toStdString() != v)
            b->setText(toQString(v));
    };
    text("InFan_EngEff", p.InFan_EngEff);
    text("InFan_FanEff", p.InFan_FanEff);
    text("ExhaustFan_EngEff", p.ExhaustFan_EngEff);
    text("ExhaustFan_FanEff", p.ExhaustFan_FanEff);
    text("LowLimit", p.LowLimit);
    for (int i = 0; i <= 8; ++i)
        text(name("Lees", i).c_str(), p.Lees[static_cast<size_t>(i)]);
    auto select = [this](const std::string &group, int i) {
        // A code outside the options leaves the selection as it is.
        if (QAbstractButton *b = groups_.at(group)->button(i))
            b->setChecked(true);
    };
    select("InFan_position", p.InFan_position);
    select("InFan_EngHeat", p.InFan_EngHeat);
    select("ExhaustFan_position", p.ExhaustFan_position);
    select("ExhaustFan_EngHeat", p.ExhaustFan_EngHeat);
    const std::string focused = state_.FocusedFlowBox;
    state_ = p;
    state_.FocusedFlowBox = focused;
    writing_ = false;
    applyOutputs(p);
}

void LossDistributionPanel::redraw(int changedIndex) {
    LossPanel p = values();
    DrawLossDistribution(p, changedIndex);
    writing_ = true;
    for (int i = 0; i <= 7; ++i) {
        QLineEdit *b = box(toQString(name("Lees", i)));
        if (b->text().toStdString() != p.Lees[static_cast<size_t>(i)])
            b->setText(toQString(p.Lees[static_cast<size_t>(i)]));
    }
    writing_ = false;
    state_ = p;
    applyOutputs(p);
}

void LossDistributionPanel::fillDefaults(int option, const std::string &caption) {
    LossPanel p = values();
    FillLossPanelDefaults(p, option, caption);
    state_.FocusedFlowBox = p.FocusedFlowBox;
    setValues(p);
}

void LossDistributionPanel::applyOutputs(const LossPanel &p) {
    for (int i = 0; i <= 11; ++i)
        if (!p.DiffTemp[static_cast<size_t>(i)].empty())
            qobject_cast<QLabel *>(control(name("DiffTemp", i)))
                ->setText(toQString(p.DiffTemp[static_cast<size_t>(i)]));
    for (const auto &[n, v] : p.visible)
        setShown(n, v);
    for (const auto &[n, l] : p.left)
        setLeftTwips(n, l);
    for (const auto &[n, x] : p.xEnds) {
        shapes_[n].x1 = x[0];
        shapes_[n].x2 = x[1];
    }
    for (const auto &[n, x] : p.x2)
        shapes_[n].x2 = x;
    update();
}

void LossDistributionPanel::setShown(const std::string &n, bool visible) {
    if (n == "InAirFanFrame_0" || n == "InAirFanFrame_1") {
        const int fan = n.back() - '0';
        for (const std::string &m : blockMembers(fan))
            setShown(m, visible);
    }
    if (auto it = shapes_.find(n); it != shapes_.end()) {
        it->second.visible = visible;
        update();
        return;
    }
    if (auto *w = control(n))
        w->setVisible(visible);
}

bool LossDistributionPanel::shown(const std::string &n) const {
    if (auto it = shapes_.find(n); it != shapes_.end())
        return it->second.visible;
    auto *w = control(n);
    return w && !w->isHidden();
}

void LossDistributionPanel::setLeftTwips(const std::string &n, double left) {
    if (auto it = shapes_.find(n); it != shapes_.end()) {
        it->second.x1 = left;
        update();
    } else if (auto *w = control(n)) {
        w->move(plat::twipsToPixels(left), w->y());
    }
}

void LossDistributionPanel::setTopTwips(const std::string &n, double top) {
    if (auto it = shapes_.find(n); it != shapes_.end()) {
        it->second.y1 = top;
        update();
    } else if (auto *w = control(n)) {
        w->move(w->x(), plat::twipsToPixels(top));
    }
}

void LossDistributionPanel::paintEvent(QPaintEvent *) {
    plat::ImageCanvas canvas(width(), height());
    canvas.scaleTwips();
    drawSchematicShapes(shapes_, canvas);
    QPainter painter(this);
    painter.drawImage(0, 0, canvas.image());
}

} // namespace qel
