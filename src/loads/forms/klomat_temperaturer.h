#pragma once
// The indoor-climate temperatures dialog (KlomatTemperaturer, "Temperaturer på inneklimat"): the lowest
// and highest allowed indoor temperatures and the cooling set-point, for weekdays and holidays and the day
// and night parts, in one grid. A limit of 999 does not exist and its box is not shown. On acceptance the
// calculation's tables are written, the project is stamped as changed and recalculated twice.
#include "common/services.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"

namespace Ui {
class KlomatTemperaturer;
}

namespace qel {

class LoadsHost;

class KlomatTemperaturer : public plat::Form {
    Q_OBJECT
public:
    struct State {};
    struct Context {
        LoadsHost &host;   // the project side of the loads, whose temperature limits are shown and edited
        Services services; // numbers typed and shown, the refusal of a limit
    };
    KlomatTemperaturer(State &state, Context context, QWidget *parent = nullptr);
    ~KlomatTemperaturer() override;

private:
    LoadsHost &host_;
    Services services_;
    void Form_Load();
    void ok_Click();
    // The control arrays of the form, gathered once.
    std::array<plat::TextBox *, 12> value_{};
    std::array<plat::Label *, 3> label1_{};
    std::unique_ptr<Ui::KlomatTemperaturer> ui_;
};

} // namespace qel
