/*
 * Carries the steps that two windows on the same kind of model have in common. A change travels
 * from a control through a handler given to connectShared into the model, and showShared then
 * writes the model back onto the controls. Storing runs the other way, from the boxes through the
 * model to the editor's values, and ends with the window closing.
 */
#include "hvac/forms/fan_power_window.h"

#include "common/forms/numeric_boxes.h"
#include "hvac/air_flow_units.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"

#include <QSignalBlocker>

namespace qel::fanpower {

using plat::toQString;

bool allNumbers(plat::Form &form) {
    NumericBoxes &boxes = numericBoxes(form);
    for (const NumericBoxes::Entry &e : boxes.entries())
        if (!boxes.value(e.box))
            return false;
    return true;
}

void showShared(const SharedControls &c, const FanPowerDialogBase &m) {
    c.kind->setListIndex(m.kind);
    c.speedControl->setValue(m.FreqContr);
    c.speedControl->setVisible(m.FreqContrVisible);
    // The cast gives the braced list one element type, QWidget *, which the loop needs to deduce
    // it.
    for (QWidget *w : {static_cast<QWidget *>(c.limitLabel), c.limitBox, c.limitUnit})
        w->setVisible(m.limitVisible);
    c.limitLabel->setCaption(toQString(m.limitCaption));
    c.breakLabel->setVisible(m.breakFlowVisible);
    for (QWidget *w : c.breakFlowControls)
        w->setVisible(m.breakFlowVisible);
    c.flowInfo[0]->setVisible(m.breakFlowVisible);
    c.flowUnit->setVisible(m.breakFlowVisible);
    c.flowInfo[0]->setCaption(toQString(m.Flowinfo[0]));
    c.flowInfo[1]->setCaption(toQString(m.Flowinfo[1]));
    c.testResult->setCaption(toQString(m.TestResultat));
}

void connectShared(plat::Form &form, const SharedControls &c, RequiredFunction<void(int)> kind,
                   RequiredFunction<void(std::int16_t)> speedControl,
                   RequiredFunction<void(FanPowerStoreMode)> store) {
    QObject::connect(c.kind, &QComboBox::currentIndexChanged, &form, kind);
    plat::CheckBox *freq = c.speedControl;
    // QCheckBox::clicked follows a user's click, while currentIndexChanged above also follows an
    // index set by code; that is why the window's kind handler tests filling_ and this one
    // doesn't.
    QObject::connect(freq, &QCheckBox::clicked, &form,
                     [freq, speedControl] { speedControl(static_cast<std::int16_t>(freq->Value())); });
    const std::pair<plat::CommandButton *, FanPowerStoreMode> buttons[] = {
        {c.ok, FanPowerStoreMode::Ok},
        {c.testSfp, FanPowerStoreMode::TestSfp},
        {c.testFlowAndSfp, FanPowerStoreMode::TestFlowAndSfp}};
    for (auto [button, mode] : buttons)
        QObject::connect(button, &QPushButton::clicked, &form, [store, mode] { store(mode); });
    QObject::connect(c.cancel, &QPushButton::clicked, &form, [&form] { form.Unload(); });
}

void storeAndClose(plat::Form &form, const FanPowerStored &stored, const FanPowerEditorSide &editor,
                   const std::function<void()> &write) {
    if (!numericBoxes(form).allValid())
        return;
    // write fills the object that editor refers to, so it must run before stored reads it.
    write();
    stored(editor);
    form.Unload();
}

void fillUnits(plat::ComboBox &list, const Services &services) {
    // Clear and the first AddItem change the current index, which would otherwise run the handlers
    // of a change.
    QSignalBlocker quiet(&list);
    list.Clear();
    for (std::int16_t u = 0; u <= 11; ++u)
        list.AddItem(toQString(AirFlowUnitText(u, services)));
}

void showText(plat::TextBox *box, const std::string &text) {
    if (box->text().toStdString() != text)
        box->setText(toQString(text));
}

} // namespace qel::fanpower
