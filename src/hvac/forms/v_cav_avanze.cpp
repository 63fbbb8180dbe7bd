// The editor's advanced component panel: the loss distribution, fan data and lowest temperature before
// the heat recovery of the day type being edited. The panel writes the editor's copies, so the editor's
// Cancel undoes its OK and the editor's OK takes it into the system dialog's working set.
#include "hvac/forms/panel_advanced_component.h"
#include "hvac/forms/v_cav.h"
#include "platform/qt/form.h"

#include <QPointer>

#include <algorithm>

namespace qel {

namespace {

using A = AirControl;

// The panel lies over the editor below its system-name line, as wide and as high as the editor leaves
// (twips), and never smaller than its own contents.
constexpr int kPanelLeft = 100, kPanelTop = 480, kWidthMargin = 200, kHeightMargin = 580;

} // namespace

void V_CAV::Avanze_Click() {
    AirEditor &e = *editor_;
    const int d = e.dayType();
    SystemEditorCopies &copies = e.copies();
    AdvancedPanelEditorTexts texts;
    texts.fantal = e.c(A::fantal).text;
    texts.supplyTemp = e.c(A::invalue, 1).text;
    texts.efficiency = e.c(A::invalue, 5).text;
    texts.maxFlow = e.c(A::MaxFlowExc).text;
    texts.hygieneDay = e.c(A::HygDayExc, 0).text;
    texts.hygieneNight = e.c(A::HygNightExc, 0).text;
    QPointer<V_CAV> self(this);
    AdvancedComponentPanel &panel = openAdvancedComponentPanel(
        advanced_, this, context_.program.language, context_.services, context_.program.descriptionPrint,
        copies.ComponentEnergyCav[d], copies.LowLimitCav[d], static_cast<std::int16_t>(e.systemType()), texts,
        [self](const std::string &fantal) {
            if (!self)
                return;
            // Set from code, the SFP box runs its own handling as if typed.
            self->editor().typeText(A::fantal, -1, fantal);
            self->refresh();
        });
    const QSize own = AdvancedComponentPanel::contentSize();
    const int width =
        std::max(own.width(), plat::twipsToPixels(plat::pixelsToTwips(this->width()) - kWidthMargin));
    const int height =
        std::max(own.height(), plat::twipsToPixels(plat::pixelsToTwips(this->height()) - kHeightMargin));
    panel.setFixedSize(width, height);
    panel.move(plat::twipsToPixels(kPanelLeft), plat::twipsToPixels(kPanelTop));
}

AdvancedComponentPanel *V_CAV::advancedPanel() const {
    return advanced_.data();
}

} // namespace qel
