/*
 * Shows computed building values beside revised ones and lets the user accept, edit or reject
 * each. The constructor binds the controls by field number, gives each revised box its range and
 * fills the form through Refersh_Click; after that edits and ticks go into choices_, and showField
 * copies a field back to the screen. Accepting writes the choices into reviderat_ and reports
 * status 1, while Cancel or the close box reports 2. Apart from this, SetData takes the building's
 * outline and height levels, and choosing a level in the list draws its plan and side view.
 */
#include "drawing/forms/accknow.h"

#include "common/forms/control_arrays.h"
#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/text_no.h"
#include "platform/qt/form_arrays.h"
#include "platform/qt/image_canvas.h"
#include "project/project_model.h"
#include "ui_accknow.h"

#include <cmath>

namespace qel {

namespace {
constexpr RgbColor kYellow = rgbColor(255, 255, 0);
constexpr RgbColor kLightGrey = rgbColor(192, 192, 192);

// The project field each revised value becomes (its range, and its name with indices for the message),
// or a range of its own.
struct FieldRange {
    InputRange range;
    std::string caption;
};

// Field numbers encode their place. Below 36 they run four facades to a row, so 14 is row 3,
// facade 2: Qe_Window with indices 2 and 0. Numbers 36..44 are the roof, 45..53 single values, and
// from 100 on the shading, five columns to a row.
FieldRange rangeOfField(int i) {
    const auto field = [](const char *name, std::initializer_list<long long> indices) {
        std::string label = fieldLabel(name, indices);
        // The label must be one that FindInputRange knows, since its result is dereferenced
        // without a check. A new field therefore needs its range entry first.
        return FieldRange{*FindInputRange(label), label};
    };
    const auto curtain = [](int facade) {
        return FieldRange{boxRange("WindowIndCur", 0, 1), fieldLabel("WindowIndCur", {facade})};
    };
    if (i < 36) {
        // The nine facade rows: the wall's three values, the window's five and, between them, its curtain.
        struct Row {
            const char *name; // null: the curtain
            int element;
        };
        constexpr Row kRows[9] = {{"Qe_Wall", 0},   {"Qe_Wall", 1},   {"Qe_Wall", 2},
                                  {"Qe_Window", 0}, {"Qe_Window", 3}, {"Qe_Window", 1},
                                  {nullptr, 0},     {"Qe_Window", 4}, {"Qe_Window", 2}};
        const int facade = i % 4;
        const Row &row = kRows[i / 4];
        return row.name ? field(row.name, {facade, row.element}) : curtain(facade);
    }
    if (i < 45) {
        // Indexed by i - 36; the -1 at field 42 marks the roof's curtain, which has its own range
        // and facade index 4.
        constexpr int kRoofField[9] = {0, 1, 2, 3, 4, 5, -1, 8, 6};
        const int k = kRoofField[i - 36];
        return k < 0 ? curtain(4) : field("Qe_Roof", {k});
    }
    switch (i) {
    case 45:
        return field("Qe_Floor", {0});
    case 46:
        return {*FindInputRange("Qe_Totalyta"), "Qe_Totalyta"};
    case 47:
        return {*FindInputRange("Qe_VOLYM"), "Qe_VOLYM"};
    case 48:
        return {*FindInputRange("Lv_MaxStoreEffekt"), "Lv_MaxStoreEffekt"};
    case 49:
        return {*FindInputRange("Qe_Leaking"), "Qe_Leaking"};
    case 50:
        return {*FindInputRange("Qe_Leaking2"), "Qe_Leaking2"};
    case 51:
        return field("Qe_Floor", {3});
    case 52:
        return field("Qe_Base", {2});
    case 53:
        return field("Qe_Base", {3});
    default:
        break;
    }
    // Shading, column 0 the roof and 1..4 the facades: the direct and diffuse factors, and the
    // temperatures they switch at.
    const int kind = drawing::ShadingKindOfRow((i - 100) / 5), where = (i - 100) % 5;
    const char *name = kind == 0 || kind == 2   ? "Qe_ShadeFaktorDir"
                       : kind == 1 || kind == 3 ? "Qe_ShadeFaktorDiff"
                                                : "Qe_ShadeOnTemp";
    // Kinds 0..3 pair up as direct and diffuse, so halving gives the element; 4 and 5 are the two
    // temperatures. In column 2, kind 3 becomes Qe_ShadeFaktorDiff with indices 2 and 1, and kind
    // 5 Qe_ShadeOnTemp with 2 and 1.
    return field(name, {where, kind >= 4 ? kind - 4 : kind / 2});
}

// The tick's yellow, or white; a red box (no value of its quantity) stays red.
void paintBox(plat::TextBox &box, RgbColor colour) {
    if (NumericBoxes::isMarked(&box))
        return;
    box.setStyleSheet(QStringLiteral("background-color: rgb(%1, %2, %3);")
                          .arg(redOf(colour))
                          .arg(greenOf(colour))
                          .arg(blueOf(colour)));
}
} // namespace

Accknow::Accknow(State &, const GraphResultClass &calc, GraphResultClass &reviderat,
                 const QELArchFile &drawing, Project &project, const Language &language,
                 const Services &services, RequiredFunction<void()> resultsStale, Done done, QWidget *parent)
    : plat::Form(QStringLiteral("Accknow"), parent), calc_(calc), reviderat_(reviderat), drawing_(drawing),
      project_(project), language_(language), services_(services), resultsStale_(std::move(resultsStale)),
      done_(std::move(done)), choices_(services) {
    ui_ = std::make_unique<Ui::Accknow>();
    ui_->setupUi(this);
    adoptControls();
    // Must follow setupUi, which creates the controls, and come before the loops below, which look
    // them up by field number.
    gatherControls();
    // Declared before the boxes' own handler, so a box is checked before it is painted.
    NumericBoxes &boxes = numericBoxes(*this, services_);
    for (int i : drawing::AcceptanceFields()) {
        const FieldRange f = rangeOfField(i);
        boxes.number(DataOut_.at(i), f.range, f.caption);
    }
    plat::onEach(DataOut_, &QLineEdit::textChanged, this, [this](int i) { DataOut_Change(i); });
    // Only a change of the tick by the mouse brings the computed value back.
    plat::onEach(DataCC_, &QCheckBox::clicked, this, [this](int i) { DataCC_MouseUp(i); });
    connect(ui_->Refersh, &QPushButton::clicked, this, [this] { Refersh_Click(); });
    connect(ui_->Acnolige, &QPushButton::clicked, this, [this] { Acnolige_Click(); });
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { finish(2); });
    connect(ui_->Intervalllist, &QListWidget::currentRowChanged, this, [this] { Intervalllist_Click(); });
    // The close box is Cancel, so an editor waiting for the answer always gets one.
    connect(this, &plat::Form::unloaded, this, [this] {
        // A status other than 0 means finish has already reported, so the answer is not given
        // twice.
        if (status_ == 0) {
            status_ = 2;
            if (done_)
                done_(status_);
        }
    });
    // Fires once from the event loop, after the constructor has returned, which leaves the owner
    // time to call SetData. Selecting the last row, the lowest level, then draws the first plan
    // and side view through Intervalllist_Click; an empty list is left alone.
    MyTimer.setInterval(100);
    MyTimer.setSingleShot(true);
    connect(&MyTimer, &QTimer::timeout, this, [this] {
        auto *list = ui_->Intervalllist;
        if (list->ListCount() > 0)
            list->setListIndex(list->ListCount() - 1);
    });
    // Form_Load
    Refersh_Click();
    MyTimer.start();
    Form_Activate();
}

// The control arrays, from the form struct: every field's value label, tick and revised box, named by the
// field's number, in the order of the fields.
void Accknow::gatherControls() {
// Lists 84 controls: fields 0..53 as five tens and four single ones, then 100..129 as three tens.
// The order must match AcceptanceFields, because the loop below pairs the two by position.
#define QEL_FIELDS(stem)                                                                                     \
    {                                                                                                        \
        QEL_TEN(stem##_), QEL_TEN(stem##_1), QEL_TEN(stem##_2), QEL_TEN(stem##_3), QEL_TEN(stem##_4),        \
            stem##_50, stem##_51, stem##_52, stem##_53, QEL_TEN(stem##_10), QEL_TEN(stem##_11),              \
            QEL_TEN(stem##_12)                                                                               \
    }
    const std::array<plat::Label *, 84> values = QEL_FIELDS(ui_->Data);
    const std::array<plat::CheckBox *, 84> ticks = QEL_FIELDS(ui_->DataCC);
    const std::array<plat::TextBox *, 84> revised = QEL_FIELDS(ui_->DataOut);
#undef QEL_FIELDS
    const std::vector<int> &fields = drawing::AcceptanceFields();
    for (std::size_t k = 0; k < fields.size(); ++k) {
        // If the field list outgrows the 84 controls, at() throws here instead of reading past the
        // array.
        Data_[fields[k]] = values.at(k);
        DataCC_[fields[k]] = ticks.at(k);
        DataOut_[fields[k]] = revised.at(k);
    }
}

Accknow::~Accknow() = default;

void Accknow::Form_Activate() {
    TranslateFormTexts(*this, language_);
    auto *tabs = ui_->SNAP;
    // The tab is remembered and set again at the end, so activating the form does not move the
    // user to another one.
    const int shown = tabs->Tab();
    const int texts[] = {TextNo(4002), TextNo(4001), TextNo(7486), TextNo(7487)};
    for (int t = 0; t < 4; ++t)
        tabs->setTabCaption(t, QString::fromStdString(language_.Strings(texts[t])));
    tabs->setTab(shown);
}

void Accknow::showField(int i) {
    const auto &f = choices_.field(i);
    Data_.at(i)->setText(QString::fromStdString(f.computed));
    auto *box = DataOut_.at(i);
    {
        // Without the block, filling the box would reach DataOut_Change and be recorded as an edit
        // by the user. The block also silences the box's own check, so that is run by hand just
        // below, and before paintBox, which relies on its red mark.
        const QSignalBlocker block(box);
        box->setText(QString::fromStdString(f.revised));
    }
    numericBoxes(*this).value(box); // the box's colour for the text shown
    paintBox(*box, f.ticked ? kYellow : kWhite);
    // setChecked does not emit clicked, so this does not run DataCC_MouseUp.
    DataCC_.at(i)->setChecked(f.ticked);
}

// Fills every field anew from the computed and revised results; the constructor also uses it for
// the first display.
void Accknow::Refersh_Click() {
    choices_.Restore(calc_, reviderat_);
    for (int i : drawing::AcceptanceFields())
        showField(i);
}

void Accknow::DataOut_Change(int i) {
    // Every change of text is passed on, even one out of range; Acnolige_Click later refuses to
    // accept while a box is invalid. Whether the text ticks the field is decided in choices_, and
    // the screen only follows it.
    choices_.Edit(i, DataOut_.at(i)->text().toStdString());
    if (choices_.field(i).ticked) {
        paintBox(*DataOut_.at(i), kYellow);
        DataCC_.at(i)->setChecked(true);
    }
}

void Accknow::DataCC_MouseUp(int i) {
    const bool ticked = DataCC_.at(i)->isChecked();
    // Stored before showField, which reads the text and tick to display from choices_. Ticking
    // leaves the text in the box alone.
    choices_.SetTick(i, ticked);
    if (!ticked)
        showField(i);
}

void Accknow::Acnolige_Click() {
    // Nothing is written until all boxes are valid.
    if (!numericBoxes(*this).allValid())
        return;
    try {
        choices_.Accept(reviderat_);
    } catch (const vb::Overflow &) {
        // A value too large for its field keeps the form open: the results are not marked stale
        // and no status is reported.
        besideBox([this] { return services_.ask(services_.text(7658)); });
        return;
    }
    // Reached only after a successful Accept. finish comes last because it unloads the form.
    resultsStale_();
    project_.BuildingInputGraphic = 1;
    finish(1);
}

void Accknow::finish(int status) {
    // Set before Unload, so that the unloaded handler sees an answer and does not call done_
    // again.
    status_ = status;
    MyTimer.stop();
    if (done_)
        done_(status);
    Unload();
}

// An index outside the list gives 0, so the drawing code can ask for any level, even before
// SetData has been called.
float Accknow::height(int interval) const {
    if (interval < 0 || static_cast<size_t>(interval) >= views_.heights.size())
        return 0;
    return views_.heights[static_cast<size_t>(interval)];
}

void Accknow::SetData(const Views &views) {
    views_ = views;
    auto *list = ui_->Intervalllist;
    {
        // Clearing changes the current row, which would otherwise run Intervalllist_Click in the
        // middle of the refill.
        const QSignalBlocker block(list);
        list->Clear();
    }
    const int n = static_cast<int>(views_.heights.size()) - 1;
    const std::string sign = services_.numberFormat().decimalSign;
    // Heights are interval limits, one more than there are intervals, and the rows run from the
    // top down. Heights 0, 3 and 6 give the row for 3 to 6 first, then 0 to 3. An empty vector
    // makes n -1 and adds no row.
    for (int h = n; h >= 1; --h)
        list->AddItem(QString::fromStdString(language_.Strings(4007) + " " + vb::CStr(height(h - 1), sign) +
                                             " " + language_.Strings(4008) + " " + vb::CStr(height(h), sign) +
                                             " m"));
    auto *view = ui_->WievAda;
    plat::ImageCanvas &c = view->canvas();
    c.cls();
    if (views_.lines3d.empty())
        return;
    // The first entry is not a line but the extent of the drawing (least x and y, then greatest x
    // and y), so the drawing loop starts at 1.
    const auto &box = views_.lines3d.front();
    const double dx = box[2] - box[0], dy = box[3] - box[1];
    // A building without extent has nothing to show.
    if (!(dx > 0) || !(dy > 0))
        return;
    // Leaves a fifth of the extent free on every side, with y growing upwards. An extent of 0, 0,
    // 10, 5 gives a left edge of -2, top 6, right 12 and bottom -1.
    c.scale(box[0] - 0.2 * dx, box[3] + 0.2 * dy, box[2] + 0.2 * dx, box[1] - 0.2 * dy);
    for (size_t i = 1; i < views_.lines3d.size(); ++i) {
        const auto &l = views_.lines3d[i];
        c.line(l[0], l[1], l[2], l[3], kBlack);
    }
    view->refresh();
}

namespace {

// draw(line) for every line of level h, group by group; a number without a line is passed over.
template <class Views, class Draw> void eachLevelLine(const Views &views, int h, Draw draw) {
    const auto group = [&views, h](int entry) {
        const auto it = views.groups.find({h, entry});
        return it == views.groups.end() ? 0 : it->second;
    };
    for (int g = 1; g <= group(1); ++g)
        for (int n = group(2 * g + 2); n <= group(2 * g + 3); ++n) {
            const auto it = views.lines.find({h, n});
            if (it != views.lines.end())
                draw(it->second);
        }
}

} // namespace

void Accknow::DrawLevelPlan(plat::PictureBox &view, int h, RgbColor colour) {
    plat::ImageCanvas &c = view.canvas();
    eachLevelLine(views_, h, [&](const auto &l) { c.line(l[0], l[1], l[2], l[3], colour); });
}

// Projects each plan line onto the side view: its x values give the width of a box, its y values
// are ignored, and the level's limits give bottom and top.
void Accknow::DrawLevelSide(plat::PictureBox &view, int h, RgbColor fill, RgbColor border, int width) {
    plat::ImageCanvas &c = view.canvas();
    // The lowest level stands on the ground line at 0, whatever heights[0] says.
    const float bottom = h == 1 ? 0.0f : height(h - 1);
    const float top = height(h);
    c.setDrawWidth(width);
    eachLevelLine(views_, h, [&](const auto &l) {
        // The fill goes first, or it would cover the border.
        c.box(l[0], bottom, l[2], top, true, fill);
        c.box(l[0], bottom, l[2], top, false, border);
    });
}

void Accknow::Intervalllist_Click() {
    auto *list = ui_->Intervalllist;
    if (list->ListIndex() < 0)
        return;
    // Undoes the top-down order of the list: with two rows, row 0 is level 2 and row 1 is level 1.
    const int h = list->ListCount() - list->ListIndex();
    const float w = drawing_.Lot_Width, l = drawing_.Lot_Length;
    auto *plan = ui_->snitt;
    plat::ImageCanvas &p = plan->canvas();
    p.cls();
    // A plot without extent has no plan to show.
    if (w > 0 && l > 0) {
        // Pads the shorter side so that both axes span the same length and the plan is not
        // distorted. A plot of 30 by 20 gives e = 5, so x runs from 0.6 to 30.6 and y from -4.6 to
        // 25.4, 30 each.
        const float e = std::fabs(w - l) / 2;
        if (w > l)
            p.scale(0.02 * w, 1.02 * l + e, 1.02 * w, 0.02 * l - e);
        else
            p.scale(0.02 * w - e, 1.02 * l, 1.02 * w + e, 0.02 * l);
        p.box(0.02 * w, 1.02 * l, 1.02 * w, 0.02 * l, true, kWhite);
        // The lowest level is drawn in grey first as a reference, so the chosen level's black
        // lines lie on top of it.
        DrawLevelPlan(*plan, 1, kLightGrey);
        DrawLevelPlan(*plan, h, kBlack);
    }
    plan->refresh();

    auto *side = ui_->Side;
    plat::ImageCanvas &s = side->canvas();
    s.cls();
    const int n = static_cast<int>(views_.heights.size()) - 1;
    const float topHeight = height(n);
    // The larger of height and plot width sets the scale for both axes, so a tall building and a
    // wide plot both fit.
    const double size = topHeight < w ? w : topHeight;
    if (size > 0) {
        s.scale(-0.02 * size, 1.07 * size, 1.02 * size, -0.02 * size);
        s.box(-0.02 * size, 1.07 * size, 1.02 * size, -0.02 * size, true, kWhite);
        s.setDrawWidth(3);
        s.line(-0.02 * size, 0, 1.02 * size, 0, kBlack);
        for (int k = 1; k <= n; ++k)
            DrawLevelSide(*side, k, kWhite, kBlack, 1);
        // Drawn again after all levels, so its grey boxes are not hidden by the white ones.
        DrawLevelSide(*side, h, kLightGrey, kBlack, 1);
    }
    side->refresh();
}

} // namespace qel
