#include "drawing/forms/accknow.h"

#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/helper_services.h"
#include "common/program_services.h"
#include "common/text_no.h"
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

FieldRange rangeOfField(int i) {
    const auto field = [](const char *name, std::initializer_list<long long> indices) {
        std::string label = fieldLabel(name, indices);
        return FieldRange{*FindInputRange(label), label};
    };
    const auto curtain = [](int facade) {
        return FieldRange{boxRange("WindowIndCur", 0, 1), fieldLabel("WindowIndCur", {facade})};
    };
    if (i < 36) {
        const int facade = i % 4, row = i / 4;
        switch (row) {
        case 0: return field("Qe_Wall", {facade, 0});
        case 1: return field("Qe_Wall", {facade, 1});
        case 2: return field("Qe_Wall", {facade, 2});
        case 3: return field("Qe_Window", {facade, 0});
        case 4: return field("Qe_Window", {facade, 3});
        case 5: return field("Qe_Window", {facade, 1});
        case 6: return curtain(facade);
        case 7: return field("Qe_Window", {facade, 4});
        default: return field("Qe_Window", {facade, 2});
        }
    }
    if (i < 45) {
        constexpr int kRoofField[9] = {0, 1, 2, 3, 4, 5, -1, 8, 6};
        const int k = kRoofField[i - 36];
        return k < 0 ? curtain(4) : field("Qe_Roof", {k});
    }
    switch (i) {
    case 45: return field("Qe_Floor", {0});
    case 46: return {*FindInputRange("Qe_Totalyta"), "Qe_Totalyta"};
    case 47: return {*FindInputRange("Qe_VOLYM"), "Qe_VOLYM"};
    case 48: return {*FindInputRange("Lv_MaxStoreEffekt"), "Lv_MaxStoreEffekt"};
    case 49: return {*FindInputRange("Qe_Leaking"), "Qe_Leaking"};
    case 50: return {*FindInputRange("Qe_Leaking2"), "Qe_Leaking2"};
    case 51: return field("Qe_Floor", {3});
    case 52: return field("Qe_Base", {2});
    case 53: return field("Qe_Base", {3});
    default: break;
    }
    // Shading, column 0 the roof and 1..4 the facades: the direct and diffuse factors, and the
    // temperatures they switch at.
    const int kind = drawing::ShadingKindOfRow((i - 100) / 5), where = (i - 100) % 5;
    const char *name = kind == 0 || kind == 2   ? "Qe_ShadeFaktorDir"
                       : kind == 1 || kind == 3 ? "Qe_ShadeFaktorDiff"
                                                : "Qe_ShadeOnTemp";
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
                 const QELArchFile &drawing, Project &project, const Language &language, Done done,
                 QWidget *parent)
    : plat::Form(QStringLiteral("Accknow"), parent), calc_(calc), reviderat_(reviderat), drawing_(drawing),
      project_(project), language_(language), done_(std::move(done)) {
    Ui::Accknow().setupUi(this);
    adoptControls();
    // Declared before the boxes' own handler, so a box is checked before it is painted.
    NumericBoxes &boxes = numericBoxes(*this);
    for (int i : drawing::AcceptanceFields()) {
        const FieldRange f = rangeOfField(i);
        boxes.number(ctl<plat::TextBox>("DataOut", i), f.range, f.caption);
    }
    array<plat::TextBox>("DataOut").on(&QLineEdit::textChanged, [this](int i) { DataOut_Change(i); });
    // Only a change of the tick by the mouse brings the computed value back.
    array<plat::CheckBox>("DataCC").on(&QCheckBox::clicked, [this](int i) { DataCC_MouseUp(i); });
    connect(ctl<plat::CommandButton>("Refersh"), &QPushButton::clicked, this, [this] { Refersh_Click(); });
    connect(ctl<plat::CommandButton>("Acnolige"), &QPushButton::clicked, this, [this] { Acnolige_Click(); });
    connect(ctl<plat::CommandButton>("Cancel"), &QPushButton::clicked, this, [this] { finish(2); });
    connect(ctl<plat::ListBox>("Intervalllist"), &QListWidget::currentRowChanged, this,
            [this] { Intervalllist_Click(); });
    // The close box is Cancel, so an editor waiting for the answer always gets one.
    connect(this, &plat::Form::unloaded, this, [this] {
        if (status_ == 0) {
            status_ = 2;
            if (done_)
                done_(status_);
        }
    });
    MyTimer.setInterval(100);
    MyTimer.setSingleShot(true);
    connect(&MyTimer, &QTimer::timeout, this, [this] {
        auto *list = ctl<plat::ListBox>("Intervalllist");
        if (list->ListCount() > 0)
            list->setListIndex(list->ListCount() - 1);
    });
    // Form_Load
    Refersh_Click();
    MyTimer.start();
    Form_Activate();
}

void Accknow::Form_Activate() {
    TranslateFormTexts(*this, language_);
    auto *tabs = ctl<plat::TabControl>("SNAP");
    const int shown = tabs->Tab();
    const int texts[] = {TextNo(4002), TextNo(4001), TextNo(7486), TextNo(7487)};
    for (int t = 0; t < 4; ++t)
        tabs->setTabCaption(t, QString::fromStdString(language_.Strings(texts[t])));
    tabs->setTab(shown);
}

void Accknow::showField(int i) {
    const auto &f = choices_.field(i);
    ctl<plat::Label>("Data", i)->setText(QString::fromStdString(f.computed));
    auto *box = ctl<plat::TextBox>("DataOut", i);
    {
        const QSignalBlocker block(box);
        box->setText(QString::fromStdString(f.revised));
    }
    numericBoxes(*this).value(box); // the box's colour for the text shown
    paintBox(*box, f.ticked ? kYellow : kWhite);
    ctl<plat::CheckBox>("DataCC", i)->setChecked(f.ticked);
}

void Accknow::Refersh_Click() {
    choices_.Restore(calc_, reviderat_);
    for (int i : drawing::AcceptanceFields())
        showField(i);
}

void Accknow::DataOut_Change(int i) {
    choices_.Edit(i, ctl<plat::TextBox>("DataOut", i)->text().toStdString());
    if (choices_.field(i).ticked) {
        paintBox(*ctl<plat::TextBox>("DataOut", i), kYellow);
        ctl<plat::CheckBox>("DataCC", i)->setChecked(true);
    }
}

void Accknow::DataCC_MouseUp(int i) {
    const bool ticked = ctl<plat::CheckBox>("DataCC", i)->isChecked();
    choices_.SetTick(i, ticked);
    if (!ticked)
        showField(i);
}

void Accknow::Acnolige_Click() {
    if (!numericBoxes(*this).allValid())
        return;
    try {
        choices_.Accept(reviderat_);
    } catch (const vb::Overflow &) {
        besideBox([] { return currentPrompt().messageBox(languageText(7658)); });
        return;
    }
    projectGlobals().ResultsRefresh = 1;
    project_.BuildingInputGraphic = 1;
    finish(1);
}

void Accknow::finish(int status) {
    status_ = status;
    MyTimer.stop();
    if (done_)
        done_(status);
    Unload();
}

float Accknow::height(int interval) const {
    if (interval < 0 || static_cast<size_t>(interval) >= views_.heights.size())
        return 0;
    return views_.heights[static_cast<size_t>(interval)];
}

void Accknow::SetData(const Views &views) {
    views_ = views;
    auto *list = ctl<plat::ListBox>("Intervalllist");
    {
        const QSignalBlocker block(list);
        list->Clear();
    }
    const int n = static_cast<int>(views_.heights.size()) - 1;
    const std::string sign = machineNumberFormat().decimalSign;
    for (int h = n; h >= 1; --h)
        list->AddItem(QString::fromStdString(language_.Strings(4007) + " " + vb::CStr(height(h - 1), sign) +
                                             " " + language_.Strings(4008) + " " + vb::CStr(height(h), sign) +
                                             " m"));
    auto *view = ctl<plat::PictureBox>("WievAda");
    plat::ImageCanvas &c = view->canvas();
    c.cls();
    if (views_.lines3d.empty())
        return;
    const auto &box = views_.lines3d.front();
    const double dx = box[2] - box[0], dy = box[3] - box[1];
    // A building without extent has nothing to show.
    if (!(dx > 0) || !(dy > 0))
        return;
    c.scale(box[0] - 0.2 * dx, box[3] + 0.2 * dy, box[2] + 0.2 * dx, box[1] - 0.2 * dy);
    for (size_t i = 1; i < views_.lines3d.size(); ++i) {
        const auto &l = views_.lines3d[i];
        c.line(l[0], l[1], l[2], l[3], kBlack);
    }
    view->refresh();
}

void Accknow::DrawLevelPlan(plat::PictureBox &view, int h, RgbColor colour) {
    plat::ImageCanvas &c = view.canvas();
    const auto group = [this, h](int entry) {
        const auto it = views_.groups.find({h, entry});
        return it == views_.groups.end() ? 0 : it->second;
    };
    for (int g = 1; g <= group(1); ++g)
        for (int n = group(2 * g + 2); n <= group(2 * g + 3); ++n) {
            const auto it = views_.lines.find({h, n});
            if (it != views_.lines.end())
                c.line(it->second[0], it->second[1], it->second[2], it->second[3], colour);
        }
}

void Accknow::DrawLevelSide(plat::PictureBox &view, int h, RgbColor fill, RgbColor border, int width) {
    plat::ImageCanvas &c = view.canvas();
    const float bottom = h == 1 ? 0.0f : height(h - 1);
    const float top = height(h);
    c.setDrawWidth(width);
    const auto group = [this, h](int entry) {
        const auto it = views_.groups.find({h, entry});
        return it == views_.groups.end() ? 0 : it->second;
    };
    for (int g = 1; g <= group(1); ++g)
        for (int n = group(2 * g + 2); n <= group(2 * g + 3); ++n) {
            const auto it = views_.lines.find({h, n});
            if (it == views_.lines.end())
                continue;
            c.box(it->second[0], bottom, it->second[2], top, true, fill);
            c.box(it->second[0], bottom, it->second[2], top, false, border);
        }
}

void Accknow::Intervalllist_Click() {
    auto *list = ctl<plat::ListBox>("Intervalllist");
    if (list->ListIndex() < 0)
        return;
    const int h = list->ListCount() - list->ListIndex();
    const float w = drawing_.Lot_Width, l = drawing_.Lot_Length;
    auto *plan = ctl<plat::PictureBox>("snitt");
    plat::ImageCanvas &p = plan->canvas();
    p.cls();
    // A plot without extent has no plan to show.
    if (w > 0 && l > 0) {
        const float e = std::fabs(w - l) / 2;
        if (w > l)
            p.scale(0.02 * w, 1.02 * l + e, 1.02 * w, 0.02 * l - e);
        else
            p.scale(0.02 * w - e, 1.02 * l, 1.02 * w + e, 0.02 * l);
        p.box(0.02 * w, 1.02 * l, 1.02 * w, 0.02 * l, true, kWhite);
        DrawLevelPlan(*plan, 1, kLightGrey);
        DrawLevelPlan(*plan, h, kBlack);
    }
    plan->refresh();

    auto *side = ctl<plat::PictureBox>("Side");
    plat::ImageCanvas &s = side->canvas();
    s.cls();
    const int n = static_cast<int>(views_.heights.size()) - 1;
    const float topHeight = height(n);
    const double size = topHeight < w ? w : topHeight;
    if (size > 0) {
        s.scale(-0.02 * size, 1.07 * size, 1.02 * size, -0.02 * size);
        s.box(-0.02 * size, 1.07 * size, 1.02 * size, -0.02 * size, true, kWhite);
        s.setDrawWidth(3);
        s.line(-0.02 * size, 0, 1.02 * size, 0, kBlack);
        for (int k = 1; k <= n; ++k)
            DrawLevelSide(*side, k, kWhite, kBlack, 1);
        DrawLevelSide(*side, h, kLightGrey, kBlack, 1);
    }
    side->refresh();
}

} // namespace qel
