#include "drawing/forms/options_graf.h"

#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "drawing/drawing_settings.h"
#include "platform/qt/form_arrays.h"
#include "project/project_model.h"
#include "ui_options_graf.h"

namespace qel {

namespace {
const char *const kInnerMassText[] = {"2000000", "500000", "100000"};
} // namespace

OptionsGraf::OptionsGraf(State &, QELArchFile &drawing, Project &project, const Language &language,
                         const Services &services, const drawing::DrawingWorkspace *editor, std::function<void()> closed,
                         QWidget *parent)
    : plat::Form(QStringLiteral("OptionsGraf"), parent), drawing_(drawing), project_(project),
      language_(language), services_(services), editor_(editor) {
    ui_ = std::make_unique<Ui::OptionsGraf>();
    ui_->setupUi(this);
    adoptControls();
    Tyngd_ = {ui_->Tyngd_0, ui_->Tyngd_1, ui_->Tyngd_2};
    // A plot has a length, a grid is finer than a few hundred metres, a direction is within a turn.
    NumericBoxes &boxes = numericBoxes(*this, services_);
    InputRange plot = boxRange("Lot_Length", 0, 1e5, "m");
    plot.lowOpen = true;
    boxes.number(ui_->Lot_Length, plot, ui_->Label1);
    boxes.number(ui_->Lot_Width, plot, ui_->Label2);
    boxes.number(ui_->Lot_Angle, boxRange("Lot_Angle", -360, 360, "°"), ui_->Label3);
    boxes.number(ui_->Grid, boxRange("Grid", 0, 1000, "m"), ui_->Label7);
    boxes.number(ui_->GridDraw, boxRange("GridDraw", 0, 1000, "m"), ui_->Label8);
    boxes.number(ui_->GridDrawThick, boxRange("GridDrawThick", 0, 1000), ui_->Label9);
    boxes.number(ui_->fleffekt, "Lv_MaxStoreEffekt", ui_->Frame3D3);
    boxes.number(ui_->leaking, "Qe_Leaking", ui_->leakingtext);
    boxes.number(ui_->leakfakt, "Qe_Leaking2", ui_->leakfakttext);
    boxes.words(ui_->LotBa); // the background picture's file
    connect(ui_->ok, &QPushButton::clicked, this, [this] { ok_Click(); });
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { Unload(); });
    // The lock applies when the user ticks it, not when the dialog fills the box.
    connect(ui_->LockValues, &QCheckBox::clicked, this, [this] { SetRights(); });
    plat::onEach(Tyngd_, &QRadioButton::clicked, this, [this](int i) { Tyngd_Click(i); });
    if (closed)
        connect(this, &plat::Form::unloaded, this, std::move(closed));
    Form_Load();
    Form_Activate();
}

OptionsGraf::~OptionsGraf() = default;

void OptionsGraf::Form_Load() {
    ui_->LockValues->setEnabled(true);
    const int choice = drawing::InnerMassChoiceOf(project_.Lv_MaxStoreEffekt);
    Tyngd_.at(static_cast<size_t>(choice))->setChecked(true);
    Tyngd_Click(choice);
    SetMyForm();
}

void OptionsGraf::Form_Activate() {
    TranslateFormTexts(*this, language_);
    auto *tabs = ui_->Tabbs;
    tabs->setTab(0);
    tabs->setTabCaption(0, QString::fromStdString(language_.Strings(3546)));
    tabs->setTab(1);
    tabs->setTabCaption(1, QString::fromStdString(language_.Strings(3547)));
}

void OptionsGraf::SetMyForm() {
    const drawing::DrawingSettingsEntries e =
        drawing::DrawingSettingsOf(drawing_, project_, services_.numberFormat());
    const auto put = [this](plat::TextBox *box, const std::string &text) {
        box->setText(QString::fromStdString(text));
    };
    put(ui_->Grid, e.grid);
    put(ui_->GridDrawThick, e.gridDrawThick);
    put(ui_->GridDraw, e.gridDraw);
    put(ui_->Lot_Length, e.lotLength);
    put(ui_->Lot_Width, e.lotWidth);
    put(ui_->Lot_Angle, e.lotAngle);
    put(ui_->leaking, e.leaking);
    put(ui_->leakfakt, e.leakingVariation);
    ui_->LockValues->setChecked(e.locked);
}

void OptionsGraf::SetRights() {
    const bool locked = ui_->LockValues->isChecked();
    // The grid and the lot stay as they are while the values are locked.
    for (QWidget *box : std::initializer_list<QWidget *>{ui_->Grid, ui_->GridDrawThick, ui_->GridDraw,
                                                         ui_->Lot_Length, ui_->Lot_Width, ui_->Lot_Angle})
        box->setEnabled(!locked);
}

void OptionsGraf::Tyngd_Click(int index) {
    if (index >= 0 && index <= 2)
        ui_->fleffekt->setText(QString::fromLatin1(kInnerMassText[index]));
}

void OptionsGraf::ok_Click() {
    if (!numericBoxes(*this).allValid())
        return;
    drawing::DrawingSettingsEntries e;
    const auto text = [this](plat::TextBox *box) { return box->text().toStdString(); };
    e.grid = text(ui_->Grid);
    e.gridDraw = text(ui_->GridDraw);
    e.gridDrawThick = text(ui_->GridDrawThick);
    e.lotLength = text(ui_->Lot_Length);
    e.lotWidth = text(ui_->Lot_Width);
    e.lotAngle = text(ui_->Lot_Angle);
    e.leaking = text(ui_->leaking);
    e.leakingVariation = text(ui_->leakfakt);
    e.innerMassText = text(ui_->fleffekt);
    for (int i = 0; i <= 2; ++i)
        if (Tyngd_.at(static_cast<size_t>(i))->isChecked())
            e.innerMass = i;
    e.locked = ui_->LockValues->isChecked();
    if (const auto refused =
            drawing::StoreDrawingSettings(e, drawing_, project_, services_.numberFormat(), editor_)) {
        besideBox([&] { return services_.ask(*refused); });
        return;
    }
    Unload();
}

} // namespace qel
