#include "hvac/forms/panel_part_flow.h"

#include "common/forms/form_translation.h"
#include "platform/qt/qt_convert.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "ui_panel_part_flow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qel {

using plat::toQString;

PartFlowPanel::PartFlowPanel(QWidget *parent) : QFrame(parent) {
    Ui::PartFlowPanel().setupUi(this);
    TranslateWidgetTexts(*this, popt().Language());
    setObjectName("ViewTemp");
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    hide();
    for (int row = 0; row < 5; ++row)
        connect(findChild<QLineEdit *>(QString("ViewTempFlow_%1").arg(row)), &QLineEdit::textChanged, this,
                [this, row](const QString &text) {
                    if (writing_)
                        return;
                    SetPartFlow(view_, row, text.toStdString());
                    showView();
                });
    const std::pair<const char *, std::string PartFlowView::*> inputs[] = {
        {"ViewTempPart", &PartFlowView::part},
        {"ViewTempMinEff", &PartFlowView::minEff},
        {"ViewTempExponent", &PartFlowView::exponent},
        {"ViewTempSFPI", &PartFlowView::sfp}};
    for (const auto &[box, field] : inputs)
        connect(findChild<QLineEdit *>(box), &QLineEdit::textChanged, this,
                [this, field](const QString &text) {
                    if (writing_)
                        return;
                    view_.*field = text.toStdString();
                    RecomputePartFlowView(view_);
                    showView();
                });
    connect(findChild<QPushButton *>("ViewTempCancel"), &QPushButton::clicked, this, [this] { hide(); });
}

void PartFlowPanel::open(const std::string &maxFlow, const std::string &hygieneDay,
                         const std::string &hygieneNight, const std::string &sfp) {
    OpenPartFlowView(view_, maxFlow, hygieneDay, hygieneNight, sfp);
    showView();
    move(0, 0);
    show();
    raise();
}

void PartFlowPanel::showView() {
    writing_ = true;
    auto text = [this](const QString &name, const std::string &value) {
        auto *b = findChild<QLineEdit *>(name);
        if (b->text().toStdString() != value)
            b->setText(toQString(value));
    };
    text("ViewTempPart", view_.part);
    text("ViewTempMinEff", view_.minEff);
    text("ViewTempExponent", view_.exponent);
    text("ViewTempSFPI", view_.sfp);
    for (int row = 0; row < 5; ++row) {
        text(QString("ViewTempFlow_%1").arg(row), view_.flow[static_cast<size_t>(row)]);
        findChild<QLabel *>(QString("ViewTempTemp_%1").arg(row))
            ->setText(toQString(view_.riseText[static_cast<size_t>(row)]));
        if (row > 0)
            findChild<QLabel *>(QString("ViewTempSFP_%1").arg(row))
                ->setText(toQString(view_.sfpText[static_cast<size_t>(row)]));
    }
    writing_ = false;
}

} // namespace qel
