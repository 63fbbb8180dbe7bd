/*
 * Builds a grid of labels from a finished table of texts and keeps it scrollable inside the
 * window. unitPowerTableOf turns engine, heat supply and project data into that table, and the
 * constructor makes one row of labels for each table row. The column templates must have their
 * final place before the first row is made, because SetCaptionRow copies their geometry. fitBody
 * then sizes the scrolled panel, at load and again on every resize, from the lowest edge the rows
 * reached.
 */
#include "results/forms/power_show.h"

#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "engine/engine_state.h"
#include "heatsupply/primar_energi.h"
#include "platform/qt/qt_convert.h"
#include "project/project_model.h"
#include "ui_power_show.h"

#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>

namespace qel {

using plat::toQString;

namespace {

constexpr int kClientHeight = 4005; // twips, kept whatever the number of rows
constexpr int kRowHeight = 255;

// PowerByUse of the engine's tables; all zero before a run made it.
class EnginePowers : public UnitPowerSource {
public:
    // The table is borrowed, not owned, and must outlive this object; a null pointer is allowed
    // and makes every power read as 0.
    explicit EnginePowers(const PowerByUseTable *table) : table_(table) {}
    float powerByUse(int d, int u, int q, int p, int t) const override {
        return table_ ? (*table_)(d, u, q, p, t) : 0.0f;
    }

private:
    const PowerByUseTable *table_;
};

} // namespace

Power_show::Power_show(State &, const UnitPowerTable &table, QWidget *parent)
    : plat::Form(QStringLiteral("Power_show"), parent), ui_(std::make_unique<Ui::Power_show>()) {
    ui_->setupUi(this);
    adoptControls();
    Ui::Power_show &u = *ui_;
    mall_ = {u.Mall_0, u.Mall_1, u.Mall_2, u.Mall_3, u.Mall_4,  u.Mall_5,
             u.Mall_6, u.Mall_7, u.Mall_8, u.Mall_9, u.Mall_10, u.Mall_11};
    head_ = {u.Head_0, u.Head_1, u.Head_2};
    QPalette black = u.Line1->palette();
    black.setColor(QPalette::Window, Qt::black);
    u.Line1->setPalette(black);
    u.Line1->setAutoFillBackground(true);

    // Form_Load.
    wide_ = table.wide;
    // In the narrow layout columns 4 to 10 and the three headings are hidden, while columns 0 to 3
    // and the kW column 11 stay.
    if (!wide_) {
        for (int j = 4; j <= 10; ++j)
            Mall(j)->hide();
        for (plat::Label *h : head_)
            h->hide();
    }
    // Has to come before the rows are made: they take their left edge from this template, so a
    // later move would leave the kW labels behind.
    Mall(11)->setLeft(table.kwLeft);
    width_ = table.width;
    setWidth(width_);
    for (const UnitPowerRow &r : table.rows) {
        SetCaptionRow(r.row, r.top);
        for (int j = 0; j < kUnitPowerColumns; ++j)
            MyTexts(r.row, j)->setCaption(toQString(r.texts[static_cast<std::size_t>(j)]));
        // Taking the maximum makes the result independent of the order of the rows: tops of 510
        // and 255 give 765 either way.
        lowestEdge_ = std::max(lowestEdge_, r.top + kRowHeight);
    }
    Line1()->setTop(table.lineTop);
    fitBody();
}

Power_show::~Power_show() = default;

// A lookup with find, since operator[] would add an empty row for an unknown number. A column
// outside the array throws std::out_of_range.
plat::Label *Power_show::MyTexts(int row, int column) const {
    const auto found = myTexts_.find(row);
    return found == myTexts_.end() ? nullptr : found->second.at(static_cast<std::size_t>(column));
}

plat::PictureBox *Power_show::Line1() const {
    return ui_->Line1;
}

QWidget *Power_show::tableBody() const {
    return ui_->TableBody;
}

void Power_show::SetCaptionRow(int row, int top) {
    std::array<plat::Label *, kUnitPowerColumns> &labels = myTexts_[row];
    for (int j = 0; j < kUnitPowerColumns; ++j) {
        plat::Label *l = add<plat::Label>(QStringLiteral("MyTexts_%1_%2").arg(row).arg(j), ui_->TableBody);
        labels[static_cast<std::size_t>(j)] = l;
        l->setTop(top);
        l->setWidth(Mall(j)->Width());
        l->setHeight(Mall(j)->Height());
        l->setLeft(Mall(j)->Left());
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->setVisible(true);
        l->setCaption(QStringLiteral("row %1 col %2").arg(row).arg(j));
    }
    labels[11]->setCaption(QStringLiteral("kW"));
    labels[11]->setAlignment(Qt::AlignCenter);
    // Each label was made visible in the loop above, so the narrow layout has to hide columns 4 to
    // 10 again for every row.
    if (!wide_)
        for (int j = 4; j <= 10; ++j)
            labels[static_cast<std::size_t>(j)]->setVisible(false);
}

void Power_show::showEvent(QShowEvent *event) {
    plat::Form::showEvent(event);
    // The width is set again at the first show only, so later shows keep a width the user has
    // chosen.
    if (!shown_) {
        shown_ = true;
        setWidth(width_);
    }
}

void Power_show::resizeEvent(QResizeEvent *event) {
    plat::Form::resizeEvent(event);
    if (ui_)
        fitBody();
}

// The window keeps its design height; rows below it are reached by scrolling.
void Power_show::fitBody() {
    Ui::Power_show &u = *ui_;
    u.TableArea->setGeometry(0, 0, width(), height());
    // The panel is at least as high as the window, and 60 twips are left free below the last row.
    // A scroll bar is needed just when the rows reach further than that.
    const int bodyHeight = std::max(plat::twipsToPixels(lowestEdge_ + 60), height());
    const int bar = bodyHeight > height() ? u.TableArea->verticalScrollBar()->sizeHint().width() : 0;
    // The panel gives up the scroll bar's width so that no sideways scrolling arises; the lower
    // limit of 1 keeps the width positive in a very narrow window.
    u.TableBody->resize(std::max(1, width() - bar), bodyHeight);
}

void showPower_show(plat::FormSlot<Power_show> &slot, const std::function<UnitPowerTable()> &build) {
    if (!slot.isLoaded())
        slot.load(build());
    slot.form()->showInFront();
}

UnitPowerTable unitPowerTableOf(const EngineState &engine, const heat::Primärenergi &supply,
                                const Project &project, const NumberFormat &format) {
    UnitPowerInputs in;
    // Unit i takes place i - 1 in the list. A unit that is absent still adds an empty name,
    // otherwise the names after it would move to the wrong unit's powers.
    for (int i = 1; i <= supply.UnitNr; ++i) {
        const heat::PrimärEnergiUnits *unit = supply.Unit(i);
        in.unitNames.push_back(unit ? unit->Name : std::string());
    }
    in.userSplit = project.UserWeekdayHolidaySplit;
    in.airSplit = project.AirWeekdayHolidaySplit;
    in.hotWaterSplit = project.HotWaterWeekdayHolidaySplit;
    const auto &copied = engine.dayTables.PowerByUseDayTypes;
    in.computed = {copied[1], copied[2]};
    // The EnginePowers object is a temporary that lives until this statement ends, so it serves
    // the build and the finished table cannot rely on it.
    return BuildUnitPowerTable(in, EnginePowers(engine.dayTables.PowerByUse.get()), format);
}

} // namespace qel
