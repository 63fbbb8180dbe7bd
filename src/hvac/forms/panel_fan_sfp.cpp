/*
 * Gathers the fan-power inputs, redraws the diagram when a text box changes, and keeps three SFP
 * boxes showing one text. The open call converts the editor's flows into flows_, which later
 * drawings reuse, while the other inputs are read from the controls at each drawing. Much of the
 * control runs through signals: an exponent type writes the exponent box, whose change redraws,
 * and a changed SFP leaves through sfpTyped. Controls are looked up by object name, so renaming
 * one in the layout breaks the lookup.
 */
#include "hvac/forms/panel_fan_sfp.h"

#include "common/format_pattern.h"
#include "common/helper_services.h"
#include "common/number_input.h"
#include "hvac/air_flow_diagrams.h"
#include "hvac/air_flow_units.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"
#include "platform/vb.h"
#include "ui_panel_fan_sfp.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace qel {

using plat::toQString;

namespace {

double number(const QLineEdit *box) {
    return NumValue(box->text().toStdString());
}

} // namespace

FanSfpPanel::FanSfpPanel(QWidget *parent) : QFrame(parent) {
    // The layout object is temporary; the widgets it makes belong to the panel and are found by
    // name afterwards.
    Ui::FanSfpPanel().setupUi(this);
    setObjectName("SFPSpec");
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    hide();
    findChild<plat::PictureBox *>("FanPower")->setBlankWhite(true);
    exponentType_ = new QButtonGroup(this);
    // The button ids are what checkedId returns in exponentTypeClicked: 0 for a typed exponent, 1
    // to 3 for the fixed ones.
    for (int i = 0; i < 4; ++i)
        exponentType_->addButton(findChild<QRadioButton *>(QString("SFP_ExponentType_M_%1").arg(i)), i);
    // A switch of type toggles two buttons, one off and one on; acting on the one that goes on
    // handles the switch once.
    connect(exponentType_, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            exponentTypeClicked();
    });
    for (int i = 0; i < 3; ++i)
        connect(findChild<QLineEdit *>(QString("SFP_FlowData_M_%1").arg(i)), &QLineEdit::textChanged, this,
                [this, i](const QString &text) {
                    // The signal goes out before the drawing. It also comes when the text is set
                    // by code, and the comparison in linkSfpMirrors is what stops the echo.
                    if (i == 0)
                        emit sfpTyped(text);
                    drawFanPower();
                });
    for (const char *box : {"SFP_Exponent_M", "SFP_ZeroFlow_M"})
        connect(findChild<QLineEdit *>(box), &QLineEdit::textChanged, this, [this] { drawFanPower(); });
    // The panel's Ok has no action of its own; Cancel closes it, and the values wait for the editor's OK.
    connect(findChild<QPushButton *>("SpecFanCancel"), &QPushButton::clicked, this, [this] { hide(); });
}

QLineEdit &FanSfpPanel::sfpBox() const {
    return *findChild<QLineEdit *>("SFP_FlowData_M_0");
}

void FanSfpPanel::exponentTypeClicked() {
    auto *exponent = findChild<QLineEdit *>("SFP_Exponent_M");
    const int chosen = exponentType_->checkedId();
    // Type 0 opens the box for typing and leaves the previous exponent there as a starting value.
    exponent->setEnabled(chosen == 0);
    if (chosen == 1)
        exponent->setText("2");
    else if (chosen == 2)
        exponent->setText(toQString(vb::CStr(2.5, machineNumberFormat().decimalSign)));
    else if (chosen == 3)
        exponent->setText("3");
    // Type 0 changes no text, and neither does a type whose number already stands in the box, so
    // no textChanged would redraw; hence the direct call.
    drawFanPower();
}

void FanSfpPanel::open(const FanSfpPanelFlows &f) {
    // The maximum flow is already per m² and is only parsed, while the hygiene flows are converted
    // from the unit chosen for each.
    flows_[0] = vb::toSingle(NumValue(f.maxFlowBase));
    flows_[1] = ParseAirFlowValue(f.hygieneDay, f.hygieneDayUnit, f.floorArea, f.volume, f.percentBase);
    flows_[2] = ParseAirFlowValue(f.hygieneNight, f.hygieneNightUnit, f.floorArea, f.volume, f.percentBase);
    // The captions name the flows in m³/s, the unit they say.
    const int texts[3] = {5577, 5578, 5579};
    for (int i = 0; i < 3; ++i) {
        // A flow of 1.5 l/s m² over 200 m² is 300 l/s, and 300 / 1000 gives 0.3 m³/s.
        const double m3s = static_cast<double>(flows_[static_cast<size_t>(i)]) * f.floorArea / 1000;
        findChild<QLabel *>(QString("SFPSpecLabel_%1").arg(i + 1))
            ->setText(toQString(languageText(texts[i]) + " (" + Format(m3s, "0.0", machineNumberFormat()) +
                                " m3/s)"));
    }
    show();
    raise();
    // New flows alone change no box and raise no signal, so the diagram is drawn here, after
    // flows_ is set.
    drawFanPower();
}

void FanSfpPanel::drawFanPower() {
    FanPowerDiagramInputs in;
    in.sfp = number(&sfpBox());
    in.zeroFlowShare = number(findChild<QLineEdit *>("SFP_ZeroFlow_M"));
    in.exponent = number(findChild<QLineEdit *>("SFP_Exponent_M"));
    in.flows = {flows_[0], flows_[1], flows_[2]};
    // The hygiene controls are numbered 1 and 2, since box 0 is the full flow; index 0 here reads
    // SFP_FlowData_M_1.
    for (int i = 0; i < 2; ++i) {
        // A ticked box means the law gives the hygiene flow's SFP.
        in.ownHygieneSfp[static_cast<size_t>(i)] =
            !findChild<QCheckBox *>(QString("SFP_FlowData_MCH_%1").arg(i + 1))->isChecked();
        in.hygieneSfp[static_cast<size_t>(i)] =
            number(findChild<QLineEdit *>(QString("SFP_FlowData_M_%1").arg(i + 1)));
    }
    in.flowCaption = "l/s,m²";
    const FanPowerDiagram d = DrawFanPowerDiagram(in);
    auto *picture = findChild<plat::PictureBox *>("FanPower");
    // A new plot replaces the picture, a cleared result empties it, and with neither the earlier
    // picture stays.
    if (d.plot.drawn)
        drawPlot(d.plot, picture->canvas());
    else if (d.cleared)
        picture->canvas().cls();
    picture->refresh();
    if (d.sharesSet)
        for (int i = 0; i < 4; ++i)
            findChild<QLabel *>(QString("SFPSpechelp_M_%1").arg(i))
                ->setText(toQString(d.sfpAtShares[static_cast<size_t>(i)]));
}

void linkSfpMirrors(QLineEdit &fantal, QLineEdit &fantal2, FanSfpPanel &panel) {
    // An equal text raises no change, so the three settle after one round.
    auto copy = [](QLineEdit &to, const QString &text) {
        if (to.text() != text)
            to.setText(text);
    };
    QObject::connect(&fantal, &QLineEdit::textChanged, &panel, [&fantal2, &panel, copy](const QString &t) {
        copy(fantal2, t);
        copy(panel.sfpBox(), t);
    });
    QObject::connect(&fantal2, &QLineEdit::textChanged, &panel,
                     [&fantal, copy](const QString &t) { copy(fantal, t); });
    QObject::connect(&panel, &FanSfpPanel::sfpTyped, &panel,
                     [&fantal, copy](const QString &t) { copy(fantal, t); });
}

} // namespace qel
