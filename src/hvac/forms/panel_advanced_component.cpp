/*
 * Fills the loss-distribution schematic from the caller's component data and writes it back on OK.
 * The open call keeps pointers to that data and a copy of the editor's texts, which OK and the
 * part-flow button use later. The opening calculation returns what to show, where to place
 * captions and which texts to set, and open applies this to the controls. Closing only hides the
 * panel, so one instance serves repeated openings.
 */
#include "hvac/forms/panel_advanced_component.h"
#include "platform/qt/print_output.h"

#include "hvac/forms/panel_part_flow.h"
#include "hvac/forms/panel_system_temperatures.h"
#include "hvac/forms/system_description_print.h"
#include "platform/qt/form.h"
#include "platform/qt/qt_convert.h"

#include <QLabel>
#include <QPushButton>

#include <utility>

namespace qel {

using plat::toQString;

namespace {

// The panel is taller than the schematic: the temperature view and the part-flow button lie below it.
constexpr int kPanelWidthTwips = 11535, kPanelHeightTwips = 8460;
// The tops of the fan blocks, which their captions' places count from (0 supply, 1 exhaust).
constexpr double kBlockTop[2] = {3720, 120};

using G = LossGroup;

} // namespace

QSize AdvancedComponentPanel::contentSize() {
    return {plat::twipsToPixels(kPanelWidthTwips), plat::twipsToPixels(kPanelHeightTwips)};
}

AdvancedComponentPanel::AdvancedComponentPanel(const Language &language, const Services &services,
                                               SystemDescriptionPrint descriptionPrint, QWidget *editor)
    : LossDistributionPanel(language, services, editor), print_(std::move(descriptionPrint)) {
    setFixedSize(contentSize());
    setAutoFillBackground(true);
    temperatures_ = new SystemTemperaturesPanel(services, this);
    temperatures_->move(plat::twipsToPixels(120), plat::twipsToPixels(7320));
    auto *look = new QPushButton(QStringLiteral("Visa temperaturer"), this);
    look->setObjectName("Look");
    look->setToolTip(QStringLiteral("Visa temperaturer"));
    look->setGeometry(plat::twipsToPixels(3000), plat::twipsToPixels(7440), plat::twipsToPixels(2400),
                      plat::twipsToPixels(375));
    partFlow_ = new PartFlowPanel(language, services, this);
    connect(look, &QPushButton::clicked, this, [this] {
        // The three flows are the texts taken at the last open, while Lees[8] is read from the
        // panel at the click.
        partFlow_->open(texts_.maxFlow, texts_.hygieneDay, texts_.hygieneNight, values().Lees[8]);
    });
    connect(this, &LossDistributionPanel::okClicked, this, [this] { accept(); });
    connect(this, &LossDistributionPanel::cancelClicked, this, [this] { cancel(); });
    // The returned path is dropped here; lastPrint_ keeps it for the caller to ask for.
    connect(this, &LossDistributionPanel::printRequested, this, [this] { print(); });
    hide();
}

void AdvancedComponentPanel::open(ComponentData &data, float &lowLimit, std::int16_t systemType,
                                  const AdvancedPanelEditorTexts &texts) {
    data_ = &data;
    lowLimit_ = &lowLimit;
    systemType_ = systemType;
    texts_ = texts;
    // The values start from the controls as they stand and go back to them in setValues below.
    LossPanel p = values();
    const AdvancedPanelOpening o = OpenAdvancedPanel(p, data, lowLimit, systemType, texts.fantal,
                                                     texts.supplyTemp, texts.efficiency, services());
    // The blocks first: a block shows or hides with its contents, and the position options follow.
    for (const LossItem block : {LossItem{G::InAirFanFrame, 0}, {G::InAirFanFrame, 1}})
        if (auto it = o.visible.find(block); it != o.visible.end())
            setShown(block, it->second);
    for (const auto &[item, v] : o.visible)
        if (item.group != G::InAirFanFrame)
            setShown(item, v);
    // The shadow follows the state the supply block really has, even when this opening did not
    // mention the block. It also brings back the shadow that print hides.
    setShown({G::ShapeSh, 0}, shown({G::InAirFanFrame, 0}));
    const LossItem supplyCaption{G::InAirFanFramel, 4}, exhaustCaption{G::InAirFanFramel, 10};
    // Tops are given relative to a block, in twips: a top of 300 puts the supply caption at 3720 +
    // 300 = 4020, and an item that is not the supply caption at 120 + 300 = 420.
    for (const auto &[item, top] : o.top)
        setTopTwips(item, kBlockTop[item == supplyCaption ? 0 : 1] + top);
    // Without new ends the duct line keeps those it had.
    if (o.exhaustDuct) {
        shapes()[{G::Duct, 1}].x1 = (*o.exhaustDuct)[0];
        shapes()[{G::Duct, 1}].x2 = (*o.exhaustDuct)[1];
    }
    for (const LossItem caption : {supplyCaption, exhaustCaption})
        qobject_cast<QLabel *>(control(caption))->setText(toQString(o.positionCaption));
    // An empty line means no new text, and the label is left as it is.
    if (!o.efficiencyLine.empty())
        qobject_cast<QLabel *>(control({G::Tv, 4}))->setText(toQString(o.efficiencyLine));
    setValues(p);
    temperatures_->showTemps();
    show();
    raise();
}

void AdvancedComponentPanel::accept() {
    // Before the first open there is nowhere to store, and OK then only hides the panel. Otherwise
    // the data is written first, so the callback finds it already stored.
    if (data_ && lowLimit_) {
        std::string fantal;
        StoreAdvancedPanel(values(), *data_, *lowLimit_, systemType_, fantal, services());
        if (onStored)
            onStored(fantal);
    }
    hide();
}

// The caller's data is untouched until OK, so discarding takes no more than hiding. The typed
// values stay in the controls until the next open.
void AdvancedComponentPanel::cancel() {
    hide();
}

QString AdvancedComponentPanel::print(const std::string &folder) {
    // The page is made before the shadow is hidden, so the print is taken with the panel as the
    // user sees it.
    lastPrint_ = PrintSystemDescriptionToPdf(*this, services(), print_, plat::PrintOutput(folder));
    // The supply-fan block's shadow is gone from the screen until the panel opens again.
    setShown({G::ShapeSh, 0}, false);
    return lastPrint_;
}

AdvancedComponentPanel &openAdvancedComponentPanel(QPointer<AdvancedComponentPanel> &panel, QWidget *editor,
                                                   const Language &language, const Services &services,
                                                   const SystemDescriptionPrint &print, ComponentData &data,
                                                   float &lowLimit, std::int16_t systemType,
                                                   const AdvancedPanelEditorTexts &texts,
                                                   std::function<void(const std::string &fantal)> onStored) {
    if (!panel) {
        panel = new AdvancedComponentPanel(language, services, print, editor);
        panel->move(0, 0);
    }
    // The callback, data and texts are renewed at each call, but language, services and print
    // description are those given when the panel was made.
    panel->onStored = std::move(onStored);
    panel->open(data, lowLimit, systemType, texts);
    return *panel;
}

} // namespace qel
