/*
 * Edits a horizon that is one elevation angle all round, on a working copy. A typed angle goes
 * into the copy's first part, then into its sky view and the picture. Ok runs the calculation
 * through the nested Window, copies the result into the target and only then calls the context's
 * accepted callback; Detalj copies to the target uncalculated and opens the detailed editor. The
 * free functions at the end pick the dialog from the horizon's WorkingMode, keep one open at a
 * time and handle the removal of a detailed horizon.
 */
#include "shading/forms/horizontal_shading_w1.h"

#include "common/format_pattern.h"
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "common/number_input.h"
#include "common/program_services.h"
#include "project/project_model.h"
#include "settings/settings_globals.h"
#include "shading/forms/horizontal_shading_print.h"
#include "shading/horizon_commands.h"
#include "shading/sun_path_module.h"
#include "ui_horizontal_shading_w1.h"

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

namespace qel {

namespace {

constexpr int kNotPrintedText = 7649; // "The horizon could not be printed."

} // namespace

// The calculation's view of this dialog: it passes progress and the Manual box through to the
// form. Mouse pointer and diagram calls do nothing here, as the dialog draws its own picture in
// drawSky. It holds a reference to the form, so it is created after setupUi.
class HorizontalShadingW1::Window : public HorizonWindow {
public:
    explicit Window(Ui::HorizontalShadingW1 &ui) : ui_(ui) {}
    std::string Name() const override { return "HorizontalShadingW1"; }
    void setMousePointer(std::int16_t) override {}
    std::int16_t RunV() const override { return runV; }
    void setRunV(std::int16_t value) override { runV = value; }
    std::int16_t Manual() const override { return ui_.Manual->isChecked() ? 1 : 0; }
    void setManualModeVisible(bool visible) override { ui_.ManualMode->setVisible(visible); }
    void setProgressVisible(bool visible) override {
        ui_.ActvC->setVisible(visible);
        ui_.ActV->setVisible(visible);
        ui_.Stop->setVisible(visible);
    }
    void setProgressCaption(const std::string &text) override {
        ui_.ActV->setText(QString::fromStdString(text));
    }
    // Bar widths are relative to 100, and setProgressBarWidth drops the fraction: 37.9 sets the
    // value 37.
    float progressBaseWidth() const override { return 100; }
    void setProgressBarWidth(float width) override { ui_.ActvC->setValue(static_cast<int>(width)); }
    // Delivers waiting events, a click on Stop among them, while the calculation holds the thread.
    void yieldOnce() override { QCoreApplication::processEvents(); }
    void drawDiagram(ShadingFactor &, std::int16_t) override {}

    // The run flag shared by the Stop button, which sets it to 1, and the calculation, which
    // reaches it through RunV and setRunV.
    std::int16_t runV = 0;

private:
    Ui::HorizontalShadingW1 &ui_;
};

HorizontalShadingW1::HorizontalShadingW1(ShadingFactor &target, HorizontalShading::Context context,
                                         QWidget *parent)
    : plat::Form("HorizontalShadingW1", parent), ui_(std::make_unique<Ui::HorizontalShadingW1>()),
      target_(target), context_(std::move(context)) {
    ui_->setupUi(this);
    adoptControls();
    makeDialogBox();
    window_ = std::make_unique<Window>(*ui_);
    ui_->Picture1->setScaledContents(true);
    ui_->AngleHelp->hide();
    ui_->ManualMode->hide();
    window_->setProgressVisible(false);
    edit_.CopyOf(target_);
    edit_.Name = context_.collectors() ? "Horisont för solfångare" : "Horisont för byggnad";
    // Part 0 alone describes the simple horizon: the full circle from -180 to 180 degrees, from
    // the ground up, with all opacities 1. Only its top angle is kept from the target.
    ShadingFactorData &p = edit_.Part.at(0);
    p.AngleLow = -180;
    p.AngleHigh = 180;
    p.BottomAngleLow = p.BottomAngleHigh = 0;
    p.OpacTopAngleLow = p.OpacTopAngleHigh = p.OpacBottomAngleLow = p.OpacBottomAngleHigh = 1;
    ui_->Hights->setText(QString::number(static_cast<double>(p.TopAngleHigh)));
    ui_->Manual->setChecked(edit_.Manual == 1);

    // Only what the user types counts; texts the program puts in change nothing.
    connect(ui_->Hights, &QLineEdit::textEdited, this, [this](const QString &text) {
        // Both ends take the same angle, which keeps the top edge level all round.
        ShadingFactorData &part = edit_.Part.at(0);
        part.TopAngleHigh = part.TopAngleLow =
            static_cast<float>(NumValue(text.toStdString(), context_.services));
        edit_.EditData = 1;
        // The print draws the working copy's sky view: it follows the angle as the picture does.
        SkyFromParts(edit_);
        drawSky();
    });
    // These boxes only feed the help texts; the working copy is not touched by them.
    for (QLineEdit *box : {ui_->Buildingheight, ui_->Distance, ui_->Shaddowheight})
        connect(box, &QLineEdit::textChanged, this, &HorizontalShadingW1::computeHelpAngles);
    connect(ui_->Command1, &QPushButton::clicked, this, [this] {
        ui_->AngleHelp->show();
        computeHelpAngles();
    });
    connect(ui_->Command2, &QPushButton::clicked, ui_->AngleHelp, &QWidget::hide);
    connect(ui_->Stop, &QPushButton::clicked, this, [this] { window_->runV = 1; });
    connect(ui_->Manual, &QCheckBox::clicked, this, [this](bool on) { edit_.Manual = on ? 1 : 0; });
    connect(ui_->Cancel, &QPushButton::clicked, this, &QWidget::close);
    connect(ui_->ok, &QPushButton::clicked, this, [this] {
        // If the calculation throws, the message is told and the dialog stays open with the target
        // unchanged.
        try {
            Draw(edit_, *window_, 0, context_.latitude, HorizontalShading::moduleOf(context_));
        } catch (const std::exception &e) {
            context_.tell(QString::fromStdString(e.what()));
            return;
        }
        // Marked as current only after the calculation has returned. The copy must reach the
        // target before accepted(), because that callback recalculates the project from it.
        edit_.Actual = 1;
        target_.CopyOf(edit_);
        context_.accepted();
        // Set before close(), since the unloaded handler in showHorizonEditor reads it.
        accepted_ = true;
        close();
    });
    connect(ui_->PrintIt, &QPushButton::clicked, this, [this] {
        const plat::PagePdf out =
            PrintHorizonToPdf(edit_, 0, HorizontalShading::moduleOf(context_),
                              {.settings = context_.settings, .frameInputs = context_.frameInputs},
                              context_.print, context_.numbers);
        // A successful print has already been told to the user by PrintHorizonToPdf.
        if (!out.file.isEmpty())
            return;
        std::string failed = context_.text(kNotPrintedText);
        if (failed.empty())
            failed = "Horisonten kunde inte skrivas ut.";
        context_.tell(QString::fromStdString(plat::printFailedMessage(failed, out.error)));
    });
    connect(ui_->Detalj, &QPushButton::clicked, this, [this] {
        // The target takes the uncalculated copy at once, before the detailed editor is built on
        // it. With a WorkingMode other than 1, showHorizonEditor opens the detailed editor the
        // next time.
        target_.CopyOf(edit_);
        target_.WorkingMode = 5;
        auto *detailed = new HorizontalShading(target_, context_, parentWidget());
        hide();
        plat::showModal(detailed);
        accepted_ = true;
        close();
    });
    computeHelpAngles();
    // A horizon never calculated (a new project's) holds no sky view yet.
    SkyFromParts(edit_);
    drawSky();
}

HorizontalShadingW1::~HorizontalShadingW1() = default;

// Gives the angle to the top of the shading object for three viewer heights, in the order of the
// labels. A building height of 10 gives viewers at 5, 10 and 0.
void HorizontalShadingW1::computeHelpAngles() {
    const double building = NumValue(ui_->Buildingheight->text().toStdString(), context_.services);
    const double distance = NumValue(ui_->Distance->text().toStdString(), context_.services);
    const double shadow = NumValue(ui_->Shaddowheight->text().toStdString(), context_.services);
    const double viewers[3] = {building / 2, building, 0};
    QLabel *labels[3] = {ui_->AngleText0, ui_->AngleText1, ui_->AngleText2};
    for (int i = 0; i < 3; ++i)
        labels[i]->setText(
            QStringLiteral("Vinkel är") +
            QString::fromStdString(Format(HorizonAngleFromHeights(shadow, viewers[i], distance), " 0.0 ",
                                          context_.numbers)) +
            QStringLiteral("grader"));
}

// The horizon all round: the sky above the angle light, below it dark.
void HorizontalShadingW1::drawSky() {
    // One pixel per degree, with row 0 at elevation 90. An angle of 30 darkens elevations 0 to 29,
    // which are rows 90 to 61. The clamp affects the picture only; the part keeps the angle as
    // typed.
    const float top = std::clamp(edit_.Part.at(0).TopAngleHigh, 0.0f, 90.0f);
    QImage image(361, 91, QImage::Format_RGB32);
    for (int e = 0; e <= 90; ++e)
        for (int a = 0; a <= 360; ++a)
            image.setPixel(a, 90 - e, e < top ? qRgb(45, 50, 60) : qRgb(190, 220, 250));
    ui_->Picture1->setPixmap(QPixmap::fromImage(image));
}

namespace {

// The main window's entry that removes the detailed horizon is there while the horizon was edited.
void showRemoveEntry(const ShadingFactor &horizon, const HorizonProgram &program) {
    // Looks at the target's flag, not the dialog's copy, so typing in a dialog that is then
    // cancelled does not count. It only ever shows the entry; removeDetailedHorizon hides it.
    if (horizon.EditData == 1)
        program.showRemoveEntry(true);
}

} // namespace

void showHorizonEditor(HorizonDialogShown &shown, ShadingFactor &horizon,
                       const HorizontalShading::Context &context, const HorizonProgram &program,
                       QWidget *parent) {
    // One window for the program run, kept in the windows' state.
    QPointer<plat::Form> &open = shown.dialog;
    // A dialog that is closing (hidden, not yet deleted) gives way to the new one.
    if (open && open->isVisible()) {
        // The open dialog comes to the front as it is; the horizon and context of this call are
        // not used.
        open->raise();
        open->activateWindow();
        return;
    }
    if (horizon.WorkingMode == 1) {
        auto *simple = new HorizontalShadingW1(horizon, context, parent);
        // The dialog is not modal and outlives this call, so the handler holds its own copy of
        // program. The horizon is held by reference and must outlive the dialog.
        QObject::connect(simple, &plat::Form::unloaded, [simple, &horizon, program] {
            if (!simple->accepted())
                showRemoveEntry(horizon, program);
        });
        open = simple;
    } else {
        open = new HorizontalShading(horizon, context, parent);
    }
    // Deletion on closing also clears the QPointer in shown, which lets the next call open a new
    // dialog.
    open->setAttribute(Qt::WA_DeleteOnClose);
    open->show();
}

void removeDetailedHorizon(ShadingFactor &horizon, const HorizonProgram &program) {
    // When this returns false, the menu entry, the stamp and the results stay as they are.
    if (!RemoveDetailedHorizon(horizon, program.prompt))
        return;
    program.showRemoveEntry(false);
    program.stamp();
    program.recalculate();
}

} // namespace qel
