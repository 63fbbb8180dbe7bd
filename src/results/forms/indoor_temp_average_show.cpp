/*
 * Shows nine mean temperatures for a period picked from a list. The constructor fills the list,
 * and from then on a new period or a toggle of the decimals goes through PeriodInd_Click, which
 * asks the context for the means anew and so picks up a later run. Form_Activate is separate from
 * the figures: it only colours the columns by the project's day split.
 */
#include "results/forms/indoor_temp_average_show.h"

#include "common/forms/window_slot.h"
#include "engine/indoor_temp_views.h"
#include "platform/qt/qt_convert.h"
#include "project/project_document.h"
#include "project/project_model.h"
#include "ui_indoor_temp_average_show.h"

namespace qel {

using plat::toQString;

IndoorTempAverageShow::IndoorTempAverageShow(State &, IndoorMeansContext context, QWidget *parent)
    : plat::Form(QStringLiteral("IndoorTempAverageShow"), parent),
      ui_(std::make_unique<Ui::IndoorTempAverageShow>()), context_(std::move(context)) {
    ui_->setupUi(this);
    adoptControls();
    heads_ = {ui_->MedelinomhustemperaturHead_0, ui_->MedelinomhustemperaturHead_1,
              ui_->MedelinomhustemperaturHead_2};
    values_ = {ui_->MedelinomhustemperaturValue_0, ui_->MedelinomhustemperaturValue_1,
               ui_->MedelinomhustemperaturValue_2, ui_->MedelinomhustemperaturValue_3,
               ui_->MedelinomhustemperaturValue_4, ui_->MedelinomhustemperaturValue_5,
               ui_->MedelinomhustemperaturValue_6, ui_->MedelinomhustemperaturValue_7,
               ui_->MedelinomhustemperaturValue_8};
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { Unload(); });
    connect(dec(), &QCheckBox::toggled, this, [this] { PeriodInd_Click(); });
    // Connected before the list is filled, so filling it can already call PeriodInd_Click, which
    // has to cope with a half-filled list.
    connect(PeriodInd(), &QComboBox::currentIndexChanged, this, [this] { PeriodInd_Click(); });

    // Form_Load: the periods in index order, then the whole year.
    PeriodInd()->Clear();
    for (const std::string &period : IndoorMeanPeriods())
        PeriodInd()->AddItem(toQString(period));
    PeriodInd()->setListIndex(0);
    // Qt selects the first item added to an empty list, so setting index 0 may change nothing and
    // send no signal. The direct call fills the grid in either case.
    PeriodInd_Click();
    Form_Activate();
}

IndoorTempAverageShow::~IndoorTempAverageShow() = default;

plat::ComboBox *IndoorTempAverageShow::PeriodInd() const {
    return ui_->PeriodInd;
}
plat::CheckBox *IndoorTempAverageShow::dec() const {
    return ui_->dec;
}

void IndoorTempAverageShow::PeriodInd_Click() {
    // The index is negative while no period is chosen, as in an empty list; the captions then stay
    // as they are.
    const int p = PeriodInd()->ListIndex();
    if (p < 0)
        return;
    // The table goes along with filled(), which tells whether a completed run stands behind its
    // numbers.
    const IndoorMeansGrid g =
        IndoorMeansOf(context_.means(), p, dec()->isChecked(), context_.decimalSign(), context_.filled());
    heads_[2]->setCaption(toQString(g.allDaysHead));
    for (int i = 0; i < 9; ++i)
        values_[i]->setCaption(toQString(g.values[i]));
}

void IndoorTempAverageShow::Form_Activate() {
    // Without a weekday/holiday split the weekday and holiday columns repeat the all-days column: grey.
    const bool split = context_.document.model->WeekdayHolidaySplit != 0;
    // An empty style sheet takes the grey away again, so a split switched on later shows at the
    // next activation. Values 0 to 5 belong to heads 0 and 1; values 6 to 8, under head 2, keep
    // their colour.
    const QString colour = split ? QString() : QStringLiteral("color: rgb(192, 192, 192);");
    for (int i = 0; i < 6; ++i)
        values_[i]->setStyleSheet(colour);
    heads_[0]->setStyleSheet(colour);
    heads_[1]->setStyleSheet(colour);
}

// The context refers to the document without owning it, and this call returns while the window is
// still open, so the document must outlive the window.
void showIndoorTempAverageShow(plat::FormSlot<IndoorTempAverageShow> &slot,
                               const IndoorMeansContext &context) {
    slot.load(context).showInFront();
}

} // namespace qel
