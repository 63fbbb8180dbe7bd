/*
 * Fills six labels once, in the constructor, with lines that PersolLines makes from a plain set of
 * inputs. persolInputsOf copies those inputs out of the result store and the project, so the
 * window itself holds no link to either. A later run therefore changes nothing in a window that is
 * already open.
 */
#include "results/forms/persol.h"

#include "common/forms/window_slot.h"
#include "platform/qt/qt_convert.h"
#include "project/project_model.h"
#include "results/result_store.h"
#include "ui_persol.h"

#include <stdexcept>

namespace qel {

using plat::toQString;

Persol::Persol(State &, const PersolInputs &in, const NumberFormat &format, QWidget *parent)
    : plat::Form(QStringLiteral("Persol"), parent), ui_(std::make_unique<Ui::Persol>()) {
    ui_->setupUi(this);
    adoptControls();
    Ui::Persol &u = *ui_;
    tr_ = {u.Tr_0, u.Tr_1, u.Tr_2, u.Tr_3, u.Tr_4, u.Tr_5, u.Tr_6, u.Tr_7};
    connect(u.Command1, &QPushButton::clicked, this, [this] { Unload(); });
    const std::array<std::string, 6> lines = PersolLines(in, format);
    // The six lines go to Tr(0) to Tr(5); Tr(6) and Tr(7) are not written here.
    for (int i = 0; i < 6; ++i)
        Tr(i)->setCaption(toQString(lines[static_cast<std::size_t>(i)]));
}

Persol::~Persol() = default;

void showPersol(plat::FormSlot<Persol> &slot, const std::function<PersolInputs()> &source,
                const NumberFormat &format) {
    if (!slot.isLoaded())
        slot.load(source(), format);
    slot.form()->showInFront();
}

PersolInputs persolInputsOf(const ResultStore &store, const Project &project, int currentDayType) {
    PersolInputs in;
    for (int d = 1; d <= 2; ++d)
        for (int p = 1; p <= 2; ++p) {
            // The store counts from 1 and the inputs from 0, so d = 2, p = 1 lands in [1][0].
            in.solar[d - 1][p - 1] = store.PersolData.at(d).at(8).at(p);
            in.person[d - 1][p - 1] = store.PersolData.at(d).at(4).at(p);
        }
    in.computed = {store.DayTypesComputed[1], store.DayTypesComputed[2]};
    in.userSplit = project.UserWeekdayHolidaySplit != 0;
    in.airSplit = project.AirWeekdayHolidaySplit != 0;
    in.currentDayType = currentDayType;
    return in;
}

} // namespace qel
