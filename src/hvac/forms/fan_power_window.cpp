#include "hvac/forms/fan_power_window.h"

#include "common/forms/numeric_boxes.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"

namespace qel::fanpower {

using plat::toQString;

bool allNumbers(plat::Form &form) {
    NumericBoxes &boxes = numericBoxes(form);
    for (const NumericBoxes::Entry &e : boxes.entries())
        if (!boxes.value(e.box))
            return false;
    return true;
}

void showShared(plat::Form &form, const FanPowerDialogBase &m, const char *limitBox,
                std::initializer_list<const char *> breakFlowControls) {
    form.ctl<plat::ComboBox>("SelectSFPMode")->setListIndex(m.kind);
    auto *freq = form.ctl<plat::CheckBox>("FreqContr");
    freq->setValue(m.FreqContr);
    freq->setVisible(m.FreqContrVisible);
    for (const char *c : {"Label4", limitBox})
        form.ctl(c)->asWidget()->setVisible(m.limitVisible);
    form.ctl("godtalsort", 4)->asWidget()->setVisible(m.limitVisible);
    form.ctl<plat::Label>("Label4")->setCaption(toQString(m.limitCaption));
    form.ctl("Label6")->asWidget()->setVisible(m.breakFlowVisible);
    for (const char *c : breakFlowControls)
        form.ctl(c)->asWidget()->setVisible(m.breakFlowVisible);
    form.ctl("Flowinfo", 0)->asWidget()->setVisible(m.breakFlowVisible);
    form.ctl("Label7", 0)->asWidget()->setVisible(m.breakFlowVisible);
    form.ctl<plat::Label>("Flowinfo", 0)->setCaption(toQString(m.Flowinfo[0]));
    form.ctl<plat::Label>("Flowinfo", 1)->setCaption(toQString(m.Flowinfo[1]));
    form.ctl<plat::Label>("TestResultat")->setCaption(toQString(m.TestResultat));
}

void connectShared(plat::Form &form, std::function<void(int)> kind,
                   std::function<void(std::int16_t)> speedControl,
                   std::function<void(FanPowerStoreMode)> store) {
    QObject::connect(form.ctl<plat::ComboBox>("SelectSFPMode"), &QComboBox::currentIndexChanged, &form,
                     std::move(kind));
    auto *freq = form.ctl<plat::CheckBox>("FreqContr");
    QObject::connect(freq, &QCheckBox::clicked, &form, [freq, speedControl = std::move(speedControl)] {
        speedControl(static_cast<std::int16_t>(freq->Value()));
    });
    const std::pair<plat::CommandButton *, FanPowerStoreMode> buttons[] = {
        {form.ctl<plat::CommandButton>("ok", 0), FanPowerStoreMode::Ok},
        {form.ctl<plat::CommandButton>("SaveTest", 0), FanPowerStoreMode::TestSfp},
        {form.ctl<plat::CommandButton>("SaveTest", 1), FanPowerStoreMode::TestFlowAndSfp}};
    for (auto [button, mode] : buttons)
        QObject::connect(button, &QPushButton::clicked, &form, [store, mode] { store(mode); });
    QObject::connect(form.ctl<plat::CommandButton>("Cancel", 0), &QPushButton::clicked, &form,
                     [&form] { form.Unload(); });
}

void storeAndClose(plat::Form &form, const FanPowerStored &stored, const FanPowerEditorSide &editor,
                   const std::function<void()> &write) {
    if (!numericBoxes(form).allValid())
        return;
    write();
    if (stored)
        stored(editor);
    form.Unload();
}

} // namespace qel::fanpower
