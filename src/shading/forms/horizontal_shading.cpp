#include "shading/forms/horizontal_shading.h"

#include "common/forms/file_dialog.h"
#include "common/number_input.h"
#include "platform/qt/form_controls.h"
#include "platform/read_error.h"
#include "shading/forms/horizontal_shading_print.h"
#include "shading/horizon_diagram.h"
#include "shading/horizon_editor_help.h"
#include "shading/horizon_file.h"
#include "shading/part_previews.h"
#include "shading/sun_path_module.h"
#include "ui_horizontal_shading.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStackedWidget>

#include "platform/vb.h"

#include <algorithm>
#include <stdexcept>

namespace qel {

namespace {

constexpr int kTooManyPartsText = 7638; // "A horizon holds at most 257 parts."
constexpr int kNotAHorizonText = 7639;  // "The file could not be read as a horizon: "
constexpr int kNotPrintedText = 7649;   // "The horizon could not be printed."
constexpr int kNotSavedText = 7651;     // "The horizon could not be saved: "

} // namespace

// What the calculation and the diagram reach of the dialog.
class HorizontalShading::Window : public HorizonWindow, public HorizonDiagramSurface {
public:
    explicit Window(HorizontalShading &d) : d_(d) {}
    std::string Name() const override { return "HorizontalShading"; }
    void setMousePointer(std::int16_t pointer) override {
        if (pointer == 11)
            d_.setCursor(Qt::WaitCursor);
        else
            d_.unsetCursor();
    }
    std::int16_t RunV() const override { return runV; }
    void setRunV(std::int16_t value) override { runV = value; }
    std::int16_t Manual() const override { return d_.ui_->Manual->isChecked() ? 1 : 0; }
    void setManualModeVisible(bool visible) override { d_.ui_->ManualMode->setVisible(visible); }
    void setProgressVisible(bool visible) override {
        d_.ui_->ActvC->setVisible(visible);
        d_.ui_->Stop->setVisible(visible);
        d_.ui_->ActV->setVisible(visible);
    }
    void setProgressCaption(const std::string &text) override {
        d_.ui_->ActV->setText(QString::fromStdString(text));
    }
    float progressBaseWidth() const override { return 100; }
    void setProgressBarWidth(float width) override { d_.ui_->ActvC->setValue(static_cast<int>(width)); }
    void yieldOnce() override { QCoreApplication::processEvents(); }
    void drawDiagram(ShadingFactor &horizon, std::int16_t Coarse) override {
        DRAW_(horizon, *this, *this, Coarse, d_.module(), d_.context_.numbers);
        for (plat::PictureBox *p : pictures())
            p->refresh();
    }

    Canvas &DRW() override { return d_.ui_->DRW->canvas(); }
    Canvas &Result(int i) override { return picture(i)->canvas(); }
    void setSomV(int i, float top, const std::string &caption) override {
        place(d_.somV_[static_cast<std::size_t>(i)], i, top, caption, false);
    }
    void setVinV(int i, float top, const std::string &caption) override {
        place(d_.vinV_[static_cast<std::size_t>(i)], i, top, caption, true);
    }
    void setFactorText(int column, int row, const std::string &text) override {
        d_.factor(column, row)->setText(QString::fromStdString(text));
    }

    plat::PictureBox *picture(int i) const { return d_.results_[static_cast<std::size_t>(i)]; }
    std::vector<plat::PictureBox *> pictures() const {
        std::vector<plat::PictureBox *> all{d_.ui_->DRW};
        for (int i = 0; i <= 9; ++i)
            all.push_back(picture(i));
        return all;
    }

    std::int16_t runV = 0;

private:
    // The value labels lie in their picture at the height `top` of its scale: winter left, summer right.
    void place(QLabel *l, int i, float top, const std::string &caption, bool right) {
        l->setText(QString::fromStdString(caption));
        l->adjustSize();
        plat::PictureBox *p = picture(i);
        const int y = static_cast<int>(p->canvas().toPixelY(top));
        l->move(right ? p->width() - l->width() - 2 : 2,
                std::clamp(y, 0, std::max(0, p->height() - l->height())));
    }

    HorizontalShading &d_;
};

HorizontalShading::HorizontalShading(ShadingFactor &target, Context context, QWidget *parent)
    : plat::Form("HorizontalShading", parent), ui_(std::make_unique<Ui::HorizontalShading>()),
      window_(std::make_unique<Window>(*this)), target_(target), context_(std::move(context)) {
    ui_->setupUi(this);
    adoptControls();
    makeDialogBox();
    gatherArrays();
    edit_.CopyOf(target_);
    edit_.Name = context_.collectors() ? "Horisont för solfångare" : "Horisont för byggnad";
    ui_->Del->hide();
    ui_->Change->hide();
    ui_->PunktEditor->hide();
    // The pictures keep their size, so what is drawn before the window is laid out stays.
    std::vector<plat::PictureBox *> pictures = window_->pictures();
    pictures.insert(pictures.end(), {ui_->Im_0, ui_->Im_1, ui_->Im_2});
    for (plat::PictureBox *p : pictures)
        p->resize(p->minimumSize());
    for (std::size_t i = 0; i <= 9; ++i) {
        somV_[i] = new QLabel(QStringLiteral("1.00"), results_[i]);
        somV_[i]->setObjectName(QStringLiteral("SomV_%1").arg(i));
        vinV_[i] = new QLabel(QStringLiteral("1.00"), results_[i]);
        vinV_[i]->setObjectName(QStringLiteral("VinV_%1").arg(i));
    }
    window_->setProgressVisible(false);
    // The aids float over the window's top left corner until they are asked for.
    for (QWidget *w :
         std::initializer_list<QWidget *>{ui_->AngleHelp, ui_->QuestionAnserFrame, ui_->i1, ui_->I2})
        w->hide();
    ui_->AngleHelp->installEventFilter(this);
    connect(ui_->Command1, &QPushButton::clicked, this, [this] {
        ui_->AngleHelp->adjustSize(); // a panel outside the window's layout takes its size from its own
        ui_->AngleHelp->move(0, 0);
        ui_->AngleHelp->show();
        ui_->AngleHelp->raise();
    });
    connect(ui_->Command2, &QPushButton::clicked, ui_->AngleHelp, &QWidget::hide);
    for (QLineEdit *box : {ui_->Shaddowheight, ui_->Buildingheight, ui_->Distance})
        connect(box, &QLineEdit::textChanged, this, &HorizontalShading::showAngles);
    for (int i = 0; i <= 8; ++i)
        connect(questionmarks_[static_cast<size_t>(i)], &QAbstractButton::clicked, this,
                [this, i] { Questionmark(i); });
    connect(ui_->QuestionAnserCancel, &QPushButton::clicked, this, [this] {
        ui_->QuestionAnserFrame->hide();
        ui_->i1->hide();
        ui_->I2->hide();
    });

    connect(ui_->PointList, &QListWidget::currentRowChanged, this, [this](int row) {
        selected_ = row;
        ui_->Change->setVisible(row >= 0);
        ui_->Del->setVisible(row > 0);
    });
    // A double-click offers both commands for any line; part 0 still cannot go.
    connect(ui_->PointList, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        selected_ = ui_->PointList->row(item);
        ui_->Change->show();
        ui_->Del->show();
    });
    connect(ui_->Add, &QPushButton::clicked, this, &HorizontalShading::Add);
    connect(ui_->Change, &QPushButton::clicked, this, [this] { Change(selected_); });
    connect(ui_->Del, &QPushButton::clicked, this, [this] { Del(selected_); });
    connect(ui_->ok, &QPushButton::clicked, this, &HorizontalShading::okClicked);
    connect(ui_->cancel, &QPushButton::clicked, this, &HorizontalShading::cancelClicked);
    connect(ui_->Simulate, &QPushButton::clicked, this, &HorizontalShading::Simulate);
    connect(ui_->Stop, &QPushButton::clicked, this, [this] { window_->runV = 1; });
    connect(ui_->Check1, &QCheckBox::clicked, this, [this](bool on) { edit_.DLL = on ? -1 : 0; });
    connect(ui_->Manual, &QCheckBox::clicked, this, [this](bool on) {
        edit_.Manual = on ? 1 : 0;
        showManual();
    });
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r <= 4; ++r)
            connect(factor(c, r), &QLineEdit::textEdited, this, [this, c, r](const QString &text) {
                // A typed factor makes the factors manual.
                HorizonFactorOfBox(edit_, c, r) =
                    static_cast<float>(NumValue(text.toStdString(), context_.services));
                ui_->Manual->setChecked(true);
                edit_.Manual = 1;
                showManual();
            });
    connectRows();
    connect(ui_->Print, &QPushButton::clicked, this, [this] { PrintIt(); });
    connect(ui_->Detalj, &QPushButton::clicked, this, &HorizontalShading::switchToSimple);
    connect(ui_->Save, &QPushButton::clicked, this, &HorizontalShading::Save_Click);
    connect(ui_->load, &QPushButton::clicked, this, &HorizontalShading::load_Click);

    showEditCopy();
}

// The working copy on every control: the parts, part zero, the manual switch, the zero lines and the
// diagram.
void HorizontalShading::showEditCopy() {
    WriteParts();
    showPartZero();
    ui_->Manual->setChecked(edit_.Manual == 1);
    showManual();
    Zero_(edit_, *window_);
    window_->setProgressVisible(false);
    drawDiagram();
}

// The control arrays, gathered from the form once.
void HorizontalShading::gatherArrays() {
    values_ = {ui_->PunktEditor_Value0,
               ui_->PunktEditor_Value1,
               ui_->PunktEditor_Value2,
               ui_->PunktEditor_Value3,
               ui_->PunktEditor_Value4,
               ui_->PunktEditor_Value5,
               ui_->PunktEditor_Value6,
               ui_->PunktEditor_Value7,
               nullptr,
               nullptr,
               ui_->PunktEditor_Value10,
               ui_->PunktEditor_Value11};
    factors_ = {{{ui_->ShFak1_0, ui_->ShFak1_1, ui_->ShFak1_2, ui_->ShFak1_3, ui_->ShFak1_4},
                 {ui_->ShFak2_0, ui_->ShFak2_1, ui_->ShFak2_2, ui_->ShFak2_3, ui_->ShFak2_4},
                 {ui_->ShFak3_0, ui_->ShFak3_1, ui_->ShFak3_2, ui_->ShFak3_3, ui_->ShFak3_4},
                 {ui_->ShFak4_0, ui_->ShFak4_1, ui_->ShFak4_2, ui_->ShFak4_3, ui_->ShFak4_4}}};
    results_ = {ui_->Result_0, ui_->Result_1, ui_->Result_2, ui_->Result_3, ui_->Result_4,
                ui_->Result_5, ui_->Result_6, ui_->Result_7, ui_->Result_8, ui_->Result_9};
    questionmarks_ = {ui_->Questionmark_0, ui_->Questionmark_1, ui_->Questionmark_2,
                      ui_->Questionmark_3, ui_->Questionmark_4, ui_->Questionmark_5,
                      ui_->Questionmark_6, ui_->Questionmark_7, ui_->Questionmark_8};
}

// The rows of buttons and boxes: putting a row to the program, the point values, the directions.
void HorizontalShading::connectRows() {
    const std::array<QPushButton *, 5> putButtons{ui_->PutToTheProgram0, ui_->PutToTheProgram1,
                                                  ui_->PutToTheProgram2, ui_->PutToTheProgram3,
                                                  ui_->PutToTheProgram4};
    for (int r = 0; r <= 4; ++r) {
        QPushButton *put = putButtons[static_cast<size_t>(r)];
        put->setVisible(static_cast<bool>(context_.optionalPutToProgram));
        connect(put, &QPushButton::clicked, this, [this, r] { PutToTheProgram(r); });
    }
    for (int i = 0; i <= 11; ++i)
        if (QLineEdit *box = value(i))
            connect(box, &QLineEdit::textChanged, this, &HorizontalShading::Draw);
    const std::array<QRadioButton *, 5> directions{ui_->DirSt_0, ui_->DirSt_1, ui_->DirSt_2, ui_->DirSt_3,
                                                   ui_->DirSt_4};
    for (int i = 0; i <= 4; ++i)
        connect(directions[static_cast<size_t>(i)], &QRadioButton::clicked, this,
                [this] { calculate(false); });
}

HorizontalShading::~HorizontalShading() = default;

bool HorizontalShading::eventFilter(QObject *watched, QEvent *event) {
    if (watched == ui_->AngleHelp && event->type() == QEvent::MouseButtonPress)
        showAngles();
    return plat::Form::eventFilter(watched, event);
}

QString HorizontalShading::text(int n, const char *swedish) const {
    const std::string t = context_.text(n);
    return t.empty() ? QString::fromUtf8(swedish) : QString::fromStdString(t);
}

void HorizontalShading::showAngles() {
    auto read = [this](const QLineEdit *box) {
        return NumValue(box->text().toStdString(), context_.services);
    };
    const auto texts = ElevationAngleTexts(read(ui_->Shaddowheight), read(ui_->Buildingheight),
                                           read(ui_->Distance), context_.numbers);
    const std::array<QLabel *, 3> angles{ui_->AngleText_0, ui_->AngleText_1, ui_->AngleText_2};
    for (int i = 0; i < 3; ++i)
        angles[static_cast<size_t>(i)]->setText(QString::fromStdString(texts[static_cast<size_t>(i)]));
}

void HorizontalShading::Questionmark(int i) {
    QWidget *frame = ui_->QuestionAnserFrame;
    const HorizonHelpText help = HorizonQuestionText(i);
    if (!help.text.empty())
        ui_->QuestionAnser->setText(QString::fromStdString(help.text));
    if (help.picture == 1)
        ui_->i1->show();
    if (help.picture == 2)
        ui_->I2->show();
    frame->setFixedWidth(300);
    frame->adjustSize();
    if (QAbstractButton *button = i >= 0 && i <= 8 ? questionmarks_[static_cast<size_t>(i)] : nullptr) {
        const QPoint at = button->mapTo(this, QPoint(0, 0));
        frame->move(std::max(0, std::min(at.x(), width() - frame->width())), at.y());
    }
    frame->show();
    frame->raise();
}

// Part 0, the whole circle, as the boxes beside the list show it; what is typed there is not read.
void HorizontalShading::showPartZero() {
    const ShadingFactorData &zero = edit_.Part.at(0);
    const std::string &sign = context_.numbers.decimalSign;
    auto put = [&sign](QLineEdit *box, float v) { box->setText(QString::fromStdString(vb::CStr(v, sign))); };
    put(ui_->GAV_0, zero.TopAngleLow);
    put(ui_->GLV_0, zero.BottomAngleLow);
    put(ui_->GAV_1, zero.OpacTopAngleLow);
    put(ui_->GAV_3, zero.OpacBottomAngleLow);
}

QLineEdit *HorizontalShading::value(int i) const {
    return i >= 0 && i < 12 ? values_[static_cast<std::size_t>(i)] : nullptr;
}

QLineEdit *HorizontalShading::factor(int column, int row) const {
    return factors_[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
}

// Read as the typing read it, with either decimal sign, so what a box took and shows is what it hands on;
// the figures the table writes itself, with the machine's "," or ".", read as written.
double HorizontalShading::typedFactor(int column, int row) const {
    return NumValue(factor(column, row)->text().toStdString(), context_.services);
}

void HorizontalShading::WriteParts() {
    ui_->PointList->blockSignals(true);
    ui_->PointList->clear();
    for (const std::string &line : HorizonPartLines(edit_, context_.numbers))
        ui_->PointList->addItem(QString::fromStdString(line));
    ui_->PointList->blockSignals(false);
    selected_ = -1;
    const auto texts = HorizonFactorTexts(edit_, context_.numbers);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r <= 4; ++r)
            factor(c, r)->setText(
                QString::fromStdString(texts[static_cast<size_t>(c)][static_cast<size_t>(r)]));
}

SunPathModule &HorizontalShading::moduleOf(const Context &context) {
    return context.module();
}

SunPathModule &HorizontalShading::module() const {
    return moduleOf(context_);
}

void HorizontalShading::drawDiagram() {
    try {
        window_->drawDiagram(edit_, ui_->Coarse->isChecked() ? 1 : 0);
    } catch (const std::exception &e) {
        tell(QString::fromStdString(e.what()));
    }
    window_->setProgressVisible(false);
}

void HorizontalShading::Draw() {
    std::array<double, 12> v{};
    for (int i = 0; i <= 11; ++i)
        if (const QLineEdit *box = value(i))
            v[static_cast<size_t>(i)] = NumValue(box->text().toStdString(), context_.services);
    DrawPartPreviews(ui_->Im_2->canvas(), ui_->Im_0->canvas(), ui_->Im_1->canvas(), v);
    for (plat::PictureBox *p : {ui_->Im_0, ui_->Im_1, ui_->Im_2})
        p->refresh();
}

void HorizontalShading::showManual() {
    const bool manual = edit_.Manual == 1;
    ui_->ManualMode->setVisible(manual);
    ui_->Simulate->setVisible(!manual);
    // Typed factors leave nothing to build or calculate: the parts and the sun curves are covered.
    ui_->partsStack->setCurrentWidget(manual ? static_cast<QWidget *>(ui_->Hide3) : ui_->partsPage);
    ui_->curvesStack->setCurrentWidget(manual ? static_cast<QWidget *>(ui_->Hide2) : ui_->curvesPage);
}

void HorizontalShading::writePart(const ShadingFactorData &p, const QString &heading, bool editableEnds) {
    ui_->SSTab1->setCurrentIndex(0);
    ui_->names->setText(QString::fromStdString(p.Name));
    ui_->PunktEditor_descript->setText(heading);
    const float values[12] = {p.AngleLow,
                              p.AngleHigh,
                              p.TopAngleLow,
                              p.TopAngleHigh,
                              p.BottomAngleLow,
                              p.BottomAngleHigh,
                              p.OpacBottomAngleLow,
                              p.OpacBottomAngleHigh,
                              0,
                              0,
                              p.OpacTopAngleLow,
                              p.OpacTopAngleHigh};
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 10, 11})
        value(i)->setText(QString::number(static_cast<double>(values[i])));
    ui_->names->setEnabled(editableEnds);
    value(0)->setEnabled(editableEnds);
    value(1)->setEnabled(editableEnds);
    ui_->PunktEditor->show();
}

void HorizontalShading::readPart(ShadingFactorData &p) const {
    auto v = [this](int i) {
        return static_cast<float>(NumValue(value(i)->text().toStdString(), context_.services));
    };
    p.Name = ui_->names->text().toStdString();
    p.AngleLow = v(0);
    p.AngleHigh = v(1);
    p.TopAngleLow = v(2);
    p.TopAngleHigh = v(3);
    p.BottomAngleLow = v(4);
    p.BottomAngleHigh = v(5);
    p.OpacBottomAngleLow = v(6);
    p.OpacBottomAngleHigh = v(7);
    p.OpacTopAngleLow = v(10);
    p.OpacTopAngleHigh = v(11);
}

void HorizontalShading::Add() {
    ui_->SSTab1->setCurrentIndex(0);
    okMode_ = 1;
    ui_->names->setText(text(7596, "Ny del"));
    ui_->names->setEnabled(true);
    // The number the new part will have.
    ui_->PunktEditor_descript->setText(text(7595, "Ny del nr") + QLatin1Char(' ') +
                                       QString::number(edit_.NrOfPart() + 1));
    // The directions and upper angles start at 0; the lower angles and opacities keep what they held.
    for (int i = 0; i <= 3; ++i) {
        value(i)->setText(QStringLiteral("0"));
        value(i)->setEnabled(true);
    }
    ui_->PunktEditor->show();
}

void HorizontalShading::Change(int i) {
    if (i < 0 || i > edit_.NrOfPart())
        return;
    writePart(edit_.Part.at(static_cast<size_t>(i)), QStringLiteral("Ändra värden för del nr %1").arg(i),
              i > 0);
    selected_ = i;
    okMode_ = 3;
}

void HorizontalShading::Del(int i) {
    if (i < 1 || i > edit_.NrOfPart())
        return;
    writePart(edit_.Part.at(static_cast<size_t>(i)), QStringLiteral("Ta bort värden för del nr %1").arg(i),
              true);
    selected_ = i;
    okMode_ = 2;
}

void HorizontalShading::Simulate() {
    calculate(true);
}

void HorizontalShading::calculate(bool makesCurrent) {
    try {
        qel::Draw(edit_, *window_, ui_->Coarse->isChecked() ? 1 : 0, context_.latitude, module());
        if (makesCurrent)
            edit_.Actual = 1;
    } catch (const std::exception &e) {
        tell(QString::fromStdString(e.what()));
    }
    window_->setProgressVisible(false);
    WriteParts();
    drawDiagram();
}

QString HorizontalShading::PrintIt() {
    const plat::PagePdf out =
        PrintHorizonToPdf(edit_, ui_->Coarse->isChecked() ? 1 : 0, module(),
                          {.settings = context_.settings, .frameInputs = context_.frameInputs},
                          context_.print, context_.numbers);
    if (out.file.isEmpty())
        tell(QString::fromStdString(plat::printFailedMessage(
            text(kNotPrintedText, "Horisonten kunde inte skrivas ut.").toStdString(), out.error)));
    return out.file;
}

void HorizontalShading::PutToTheProgram(int row) {
    if (!context_.optionalPutToProgram || row < 0 || row > 4)
        return;
    auto box = [this, row](int column) { return static_cast<float>(typedFactor(column, row)); };
    context_.optionalPutToProgram(row, box(1), box(3), box(0), box(2));
}

// Yes to the question that the advanced horizon's parts may go.
bool HorizontalShading::mayDropParts(const QString &question) {
    return context_.ask(question) == QMessageBox::Yes;
}

void HorizontalShading::switchToSimple() {
    if (!mayDropParts(QStringLiteral("De data som är inlagda i den avanserade horisonten kommer att "
                                     "försvinna vid övergång till förenklad horisont. Vill du forsätta?")))
        return;
    target_.Reset();
    target_.WorkingMode = 1;
    close();
    if (context_.optionalSwitchToSimple)
        context_.optionalSwitchToSimple();
}

void HorizontalShading::okClicked() {
    if (okMode_ != 0) {
        edit_.EditData = 1;
        edit_.Actual = 0;
        try {
            if (okMode_ == 1) {
                ShadingFactorData part;
                readPart(part);
                edit_.AddPart(part);
            } else if (okMode_ == 2) {
                edit_.DelPart(selected_);
            } else {
                readPart(edit_.Part.at(static_cast<size_t>(selected_)));
            }
        } catch (const vb::RuntimeError &) {
            tell(text(kTooManyPartsText, "En horisont rymmer högst 257 delar."));
        }
        cancelClicked();
        Simulate();
        return;
    }
    if (edit_.Actual == 0) {
        const QString question = QStringLiteral("Dina ändringar är inte beräknade. Vill du beräkna?");
        const QMessageBox::StandardButton answer = context_.ask(question);
        if (answer == QMessageBox::Cancel)
            return;
        if (answer == QMessageBox::Yes)
            Simulate();
    }
    target_.CopyOf(edit_);
    target_.Manual = ui_->Manual->isChecked() ? 1 : 0;
    if (context_.collectors()) {
        // The collectors take the factors as the boxes show them, spread over the outdoor temperatures.
        try {
            for (int c = 0; c < 4; ++c)
                for (int r = 0; r <= 4; ++r)
                    HorizonFactorOfBox(target_, c, r) = vb::toSingle(typedFactor(c, r));
            target_.TempDistrube_SFT(*context_.collectorsPartOfYear);
        } catch (const std::exception &e) {
            tell(QString::fromStdString(e.what()));
        }
    }
    context_.accepted();
    close();
}

void HorizontalShading::cancelClicked() {
    if (okMode_ == 0) {
        close();
        return;
    }
    ui_->Del->hide();
    ui_->Change->hide();
    WriteParts();
    ui_->PunktEditor->hide();
    okMode_ = 0;
}

bool HorizontalShading::loadFile(const std::filesystem::path &file) {
    RejectedValues rejected;
    try {
        ShadingFactor read = ReadHorizonFile(file, &rejected);
        edit_.CopyOf(read);
    } catch (const plat::ReadError &e) {
        tell(text(kNotAHorizonText, "Filen kunde inte läsas som en horisont: ") +
             QString::fromStdString(e.what()));
        return false;
    }
    if (!rejected.empty())
        tell(text(2741, "Dessa värden i filen är inga tal och har inte lästs in; varje fält behåller sitt "
                        "tidigare värde:") +
             QString::fromStdString(rejectedLines(rejected)));
    ui_->Del->hide();
    ui_->Change->hide();
    showEditCopy();
    return true;
}

namespace {

// Both file commands offer text files, as the horizon files always were, under the same title.
FileDialogRequest horizonFileRequest(bool save) {
    FileDialogRequest r;
    r.save = save;
    r.title = "Hämta horisont";
    r.filter = "Textfil (*.txt)|*.txt|Alla filer (*.*)|*.*";
    r.defaultExtension = "txt";
    return r;
}

} // namespace

void HorizontalShading::load_Click() {
    if (!mayDropParts(QStringLiteral("De data som är inlagda i den avanserade horisonten kommer att "
                                     "försvinna när data läses från fil. Vill du forsätta?")))
        return;
    if (const std::string file = context_.desktop.askFile(this, horizonFileRequest(false)); !file.empty())
        loadFile(file);
}

void HorizontalShading::Save_Click() {
    if (const std::string file = context_.desktop.askFile(this, horizonFileRequest(true)); !file.empty())
        saveFile(file);
}

bool HorizontalShading::saveFile(const std::filesystem::path &file) {
    const plat::WriteResult written = WriteHorizonFile(file, edit_);
    if (!written)
        tell(text(kNotSavedText, "Horisonten kunde inte sparas: ") + QString::fromStdString(written.error));
    return written.ok;
}

void HorizontalShading::tell(const QString &text) {
    context_.tell(text);
}

} // namespace qel
