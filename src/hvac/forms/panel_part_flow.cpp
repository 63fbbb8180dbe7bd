/*
 * Builds the part-flow calculator from its form and keeps one PartFlowView as the state behind the
 * boxes. Typing goes into view_, through SetPartFlow for a flow row or by direct assignment and
 * RecomputePartFlowView for the other inputs, and showView then copies the view back to the
 * widgets. writing_ is raised during that copy, so the textChanged signals it causes are not taken
 * as new input.
 */
#include "hvac/forms/panel_part_flow.h"

#include "common/forms/form_translation.h"
#include "platform/qt/qt_convert.h"
#include "ui_panel_part_flow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qel {

using plat::toQString;

PartFlowPanel::PartFlowPanel(const Language &language, const Services &services, QWidget *parent)
    : QFrame(parent), services_(services) {
    Ui::PartFlowPanel ui;
    ui.setupUi(this);
    ViewTempPart = ui.ViewTempPart;
    ViewTempMinEff = ui.ViewTempMinEff;
    ViewTempExponent = ui.ViewTempExponent;
    ViewTempSFPI = ui.ViewTempSFPI;
    ViewTempFlow = {ui.ViewTempFlow_0, ui.ViewTempFlow_1, ui.ViewTempFlow_2, ui.ViewTempFlow_3,
                    ui.ViewTempFlow_4};
    ViewTempTemp = {ui.ViewTempTemp_0, ui.ViewTempTemp_1, ui.ViewTempTemp_2, ui.ViewTempTemp_3,
                    ui.ViewTempTemp_4};
    // Row 0 has no SFP label; its slot stays null and showView must skip it.
    ViewTempSFP = {nullptr, ui.ViewTempSFP_1, ui.ViewTempSFP_2, ui.ViewTempSFP_3, ui.ViewTempSFP_4};
    TranslateWidgetTexts(*this, language);
    setObjectName("ViewTemp");
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    hide();
    for (int row = 0; row < 5; ++row)
        connect(ViewTempFlow[static_cast<size_t>(row)], &QLineEdit::textChanged, this,
                [this, row](const QString &text) {
                    if (writing_)
                        return;
                    SetPartFlow(view_, row, text.toStdString(), services_);
                    showView();
                });
    // Each pair ties a box to the view_ member it edits, so one handler body serves them all. The
    // lambda copies the member pointer, because this array is gone once the constructor returns.
    const std::pair<QLineEdit *, std::string PartFlowView::*> inputs[] = {
        {ViewTempPart, &PartFlowView::part},
        {ViewTempMinEff, &PartFlowView::minEff},
        {ViewTempExponent, &PartFlowView::exponent},
        {ViewTempSFPI, &PartFlowView::sfp}};
    for (const auto &[box, field] : inputs)
        connect(box, &QLineEdit::textChanged, this, [this, field](const QString &text) {
            if (writing_)
                return;
            view_.*field = text.toStdString();
            RecomputePartFlowView(view_, services_);
            showView();
        });
    connect(ui.ViewTempCancel, &QPushButton::clicked, this, [this] { hide(); });
}

void PartFlowPanel::open(const std::string &maxFlow, const std::string &hygieneDay,
                         const std::string &hygieneNight, const std::string &sfp) {
    OpenPartFlowView(view_, maxFlow, hygieneDay, hygieneNight, sfp, services_);
    showView();
    move(0, 0);
    show();
    raise();
}

void PartFlowPanel::showView() {
    writing_ = true;
    // A box that already holds the value is left alone: setText would throw the cursor to the end
    // while the user is typing in the middle of a number.
    auto text = [](QLineEdit *b, const std::string &value) {
        if (b->text().toStdString() != value)
            b->setText(toQString(value));
    };
    text(ViewTempPart, view_.part);
    text(ViewTempMinEff, view_.minEff);
    text(ViewTempExponent, view_.exponent);
    text(ViewTempSFPI, view_.sfp);
    for (int row = 0; row < 5; ++row) {
        const auto r = static_cast<size_t>(row);
        text(ViewTempFlow[r], view_.flow[r]);
        ViewTempTemp[r]->setText(toQString(view_.riseText[r]));
        if (row > 0)
            ViewTempSFP[r]->setText(toQString(view_.sfpText[r]));
    }
    writing_ = false;
}

} // namespace qel
