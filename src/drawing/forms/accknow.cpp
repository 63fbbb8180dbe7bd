#include "drawing/forms/accknow.h"

#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/helper_services.h"
#include "common/program_services.h"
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
        case 0:
            return field("Qe_Wall", {facade, 0});
        case 1:
            return field("Qe_Wall", {facade, 1});
        case 2:
            return field("Qe_Wall", {facade, 2});
        case 3:
            return field("Qe_Window", {facade, 0});
        case 4:
            return field("Qe_Window", {facade, 3});
        case 5:
            return field("Qe_Window", {facade, 1});
        case 6:
            return curtain(facade);
        case 7:
            return field("Qe_Window", {facade, 4});
        default:
            return field("Qe_Window", {facade, 2});
        }
    }
    if (i < 45) {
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
    ui_ = std::make_unique<Ui::Accknow>();
    ui_->setupUi(this);
    adoptControls();
    gatherControls();
    // Declared before the boxes' own handler, so a box is checked before it is painted.
    NumericBoxes &boxes = numericBoxes(*this);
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
        if (status_ == 0) {
            status_ = 2;
            if (done_)
                done_(status_);
        }
    });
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

// The control arrays, from the form struct.
void Accknow::gatherControls() {
    Data_ = {{0, ui_->Data_0},     {1, ui_->Data_1},     {2, ui_->Data_2},     {3, ui_->Data_3},
             {4, ui_->Data_4},     {5, ui_->Data_5},     {6, ui_->Data_6},     {7, ui_->Data_7},
             {8, ui_->Data_8},     {9, ui_->Data_9},     {10, ui_->Data_10},   {11, ui_->Data_11},
             {12, ui_->Data_12},   {13, ui_->Data_13},   {14, ui_->Data_14},   {15, ui_->Data_15},
             {16, ui_->Data_16},   {17, ui_->Data_17},   {18, ui_->Data_18},   {19, ui_->Data_19},
             {20, ui_->Data_20},   {21, ui_->Data_21},   {22, ui_->Data_22},   {23, ui_->Data_23},
             {24, ui_->Data_24},   {25, ui_->Data_25},   {26, ui_->Data_26},   {27, ui_->Data_27},
             {28, ui_->Data_28},   {29, ui_->Data_29},   {30, ui_->Data_30},   {31, ui_->Data_31},
             {32, ui_->Data_32},   {33, ui_->Data_33},   {34, ui_->Data_34},   {35, ui_->Data_35},
             {36, ui_->Data_36},   {37, ui_->Data_37},   {38, ui_->Data_38},   {39, ui_->Data_39},
             {40, ui_->Data_40},   {41, ui_->Data_41},   {42, ui_->Data_42},   {43, ui_->Data_43},
             {44, ui_->Data_44},   {45, ui_->Data_45},   {46, ui_->Data_46},   {47, ui_->Data_47},
             {48, ui_->Data_48},   {49, ui_->Data_49},   {50, ui_->Data_50},   {51, ui_->Data_51},
             {52, ui_->Data_52},   {53, ui_->Data_53},   {100, ui_->Data_100}, {101, ui_->Data_101},
             {102, ui_->Data_102}, {103, ui_->Data_103}, {104, ui_->Data_104}, {105, ui_->Data_105},
             {106, ui_->Data_106}, {107, ui_->Data_107}, {108, ui_->Data_108}, {109, ui_->Data_109},
             {110, ui_->Data_110}, {111, ui_->Data_111}, {112, ui_->Data_112}, {113, ui_->Data_113},
             {114, ui_->Data_114}, {115, ui_->Data_115}, {116, ui_->Data_116}, {117, ui_->Data_117},
             {118, ui_->Data_118}, {119, ui_->Data_119}, {120, ui_->Data_120}, {121, ui_->Data_121},
             {122, ui_->Data_122}, {123, ui_->Data_123}, {124, ui_->Data_124}, {125, ui_->Data_125},
             {126, ui_->Data_126}, {127, ui_->Data_127}, {128, ui_->Data_128}, {129, ui_->Data_129}};
    DataCC_ = {
        {0, ui_->DataCC_0},     {1, ui_->DataCC_1},     {2, ui_->DataCC_2},     {3, ui_->DataCC_3},
        {4, ui_->DataCC_4},     {5, ui_->DataCC_5},     {6, ui_->DataCC_6},     {7, ui_->DataCC_7},
        {8, ui_->DataCC_8},     {9, ui_->DataCC_9},     {10, ui_->DataCC_10},   {11, ui_->DataCC_11},
        {12, ui_->DataCC_12},   {13, ui_->DataCC_13},   {14, ui_->DataCC_14},   {15, ui_->DataCC_15},
        {16, ui_->DataCC_16},   {17, ui_->DataCC_17},   {18, ui_->DataCC_18},   {19, ui_->DataCC_19},
        {20, ui_->DataCC_20},   {21, ui_->DataCC_21},   {22, ui_->DataCC_22},   {23, ui_->DataCC_23},
        {24, ui_->DataCC_24},   {25, ui_->DataCC_25},   {26, ui_->DataCC_26},   {27, ui_->DataCC_27},
        {28, ui_->DataCC_28},   {29, ui_->DataCC_29},   {30, ui_->DataCC_30},   {31, ui_->DataCC_31},
        {32, ui_->DataCC_32},   {33, ui_->DataCC_33},   {34, ui_->DataCC_34},   {35, ui_->DataCC_35},
        {36, ui_->DataCC_36},   {37, ui_->DataCC_37},   {38, ui_->DataCC_38},   {39, ui_->DataCC_39},
        {40, ui_->DataCC_40},   {41, ui_->DataCC_41},   {42, ui_->DataCC_42},   {43, ui_->DataCC_43},
        {44, ui_->DataCC_44},   {45, ui_->DataCC_45},   {46, ui_->DataCC_46},   {47, ui_->DataCC_47},
        {48, ui_->DataCC_48},   {49, ui_->DataCC_49},   {50, ui_->DataCC_50},   {51, ui_->DataCC_51},
        {52, ui_->DataCC_52},   {53, ui_->DataCC_53},   {100, ui_->DataCC_100}, {101, ui_->DataCC_101},
        {102, ui_->DataCC_102}, {103, ui_->DataCC_103}, {104, ui_->DataCC_104}, {105, ui_->DataCC_105},
        {106, ui_->DataCC_106}, {107, ui_->DataCC_107}, {108, ui_->DataCC_108}, {109, ui_->DataCC_109},
        {110, ui_->DataCC_110}, {111, ui_->DataCC_111}, {112, ui_->DataCC_112}, {113, ui_->DataCC_113},
        {114, ui_->DataCC_114}, {115, ui_->DataCC_115}, {116, ui_->DataCC_116}, {117, ui_->DataCC_117},
        {118, ui_->DataCC_118}, {119, ui_->DataCC_119}, {120, ui_->DataCC_120}, {121, ui_->DataCC_121},
        {122, ui_->DataCC_122}, {123, ui_->DataCC_123}, {124, ui_->DataCC_124}, {125, ui_->DataCC_125},
        {126, ui_->DataCC_126}, {127, ui_->DataCC_127}, {128, ui_->DataCC_128}, {129, ui_->DataCC_129}};
    DataOut_ = {
        {0, ui_->DataOut_0},     {1, ui_->DataOut_1},     {2, ui_->DataOut_2},     {3, ui_->DataOut_3},
        {4, ui_->DataOut_4},     {5, ui_->DataOut_5},     {6, ui_->DataOut_6},     {7, ui_->DataOut_7},
        {8, ui_->DataOut_8},     {9, ui_->DataOut_9},     {10, ui_->DataOut_10},   {11, ui_->DataOut_11},
        {12, ui_->DataOut_12},   {13, ui_->DataOut_13},   {14, ui_->DataOut_14},   {15, ui_->DataOut_15},
        {16, ui_->DataOut_16},   {17, ui_->DataOut_17},   {18, ui_->DataOut_18},   {19, ui_->DataOut_19},
        {20, ui_->DataOut_20},   {21, ui_->DataOut_21},   {22, ui_->DataOut_22},   {23, ui_->DataOut_23},
        {24, ui_->DataOut_24},   {25, ui_->DataOut_25},   {26, ui_->DataOut_26},   {27, ui_->DataOut_27},
        {28, ui_->DataOut_28},   {29, ui_->DataOut_29},   {30, ui_->DataOut_30},   {31, ui_->DataOut_31},
        {32, ui_->DataOut_32},   {33, ui_->DataOut_33},   {34, ui_->DataOut_34},   {35, ui_->DataOut_35},
        {36, ui_->DataOut_36},   {37, ui_->DataOut_37},   {38, ui_->DataOut_38},   {39, ui_->DataOut_39},
        {40, ui_->DataOut_40},   {41, ui_->DataOut_41},   {42, ui_->DataOut_42},   {43, ui_->DataOut_43},
        {44, ui_->DataOut_44},   {45, ui_->DataOut_45},   {46, ui_->DataOut_46},   {47, ui_->DataOut_47},
        {48, ui_->DataOut_48},   {49, ui_->DataOut_49},   {50, ui_->DataOut_50},   {51, ui_->DataOut_51},
        {52, ui_->DataOut_52},   {53, ui_->DataOut_53},   {100, ui_->DataOut_100}, {101, ui_->DataOut_101},
        {102, ui_->DataOut_102}, {103, ui_->DataOut_103}, {104, ui_->DataOut_104}, {105, ui_->DataOut_105},
        {106, ui_->DataOut_106}, {107, ui_->DataOut_107}, {108, ui_->DataOut_108}, {109, ui_->DataOut_109},
        {110, ui_->DataOut_110}, {111, ui_->DataOut_111}, {112, ui_->DataOut_112}, {113, ui_->DataOut_113},
        {114, ui_->DataOut_114}, {115, ui_->DataOut_115}, {116, ui_->DataOut_116}, {117, ui_->DataOut_117},
        {118, ui_->DataOut_118}, {119, ui_->DataOut_119}, {120, ui_->DataOut_120}, {121, ui_->DataOut_121},
        {122, ui_->DataOut_122}, {123, ui_->DataOut_123}, {124, ui_->DataOut_124}, {125, ui_->DataOut_125},
        {126, ui_->DataOut_126}, {127, ui_->DataOut_127}, {128, ui_->DataOut_128}, {129, ui_->DataOut_129}};
}

Accknow::~Accknow() = default;

void Accknow::Form_Activate() {
    TranslateFormTexts(*this, language_);
    auto *tabs = ui_->SNAP;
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
        const QSignalBlocker block(box);
        box->setText(QString::fromStdString(f.revised));
    }
    numericBoxes(*this).value(box); // the box's colour for the text shown
    paintBox(*box, f.ticked ? kYellow : kWhite);
    DataCC_.at(i)->setChecked(f.ticked);
}

void Accknow::Refersh_Click() {
    choices_.Restore(calc_, reviderat_);
    for (int i : drawing::AcceptanceFields())
        showField(i);
}

void Accknow::DataOut_Change(int i) {
    choices_.Edit(i, DataOut_.at(i)->text().toStdString());
    if (choices_.field(i).ticked) {
        paintBox(*DataOut_.at(i), kYellow);
        DataCC_.at(i)->setChecked(true);
    }
}

void Accknow::DataCC_MouseUp(int i) {
    const bool ticked = DataCC_.at(i)->isChecked();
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
    auto *list = ui_->Intervalllist;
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
    auto *view = ui_->WievAda;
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
    auto *list = ui_->Intervalllist;
    if (list->ListIndex() < 0)
        return;
    const int h = list->ListCount() - list->ListIndex();
    const float w = drawing_.Lot_Width, l = drawing_.Lot_Length;
    auto *plan = ui_->snitt;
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

    auto *side = ui_->Side;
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
