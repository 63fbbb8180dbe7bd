/*
 * Fills a window with eleven rows of figures for one outdoor temperature and one day type, each
 * row with a day value and a night value. The window knows nothing of the engine: it asks a source
 * function for one number at a time, and showDataSource makes such a function over the engine's
 * tables. A change in the temperature box runs Temp_Change, which turns the text into a table
 * class and rewrites the rows. showShowData keeps a single window in the caller's slot.
 */
#include "hvac/forms/show_data.h"

#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/number_input.h"
#include "engine/engine_state.h"
#include "hvac/air_flow_profile.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"
#include "ui_show_data.h"

#include <QPointer>

#include <optional>

namespace qel {

using plat::toQString;

namespace {
// The form has twelve controls in each column, 0 to 11, but only 0 to 10 carry a row, so the
// source is not asked for row 11.
constexpr int kRows = 11;
} // namespace

ShowData::ShowData(Source source, Services services, QWidget *owner)
    : plat::Form("ShowData", owner), source_(std::move(source)), services_(services) {
    // Qt::Window makes this a top-level window even when an owner is given.
    setWindowFlags(Qt::Window);
    ui_ = std::make_unique<Ui::ShowData>();
    ui_->setupUi(this);
    adoptControls();
    Data1_ = {ui_->Data1_0, ui_->Data1_1, ui_->Data1_2, ui_->Data1_3, ui_->Data1_4,  ui_->Data1_5,
              ui_->Data1_6, ui_->Data1_7, ui_->Data1_8, ui_->Data1_9, ui_->Data1_10, ui_->Data1_11};
    Data2_ = {ui_->Data2_0, ui_->Data2_1, ui_->Data2_2, ui_->Data2_3, ui_->Data2_4,  ui_->Data2_5,
              ui_->Data2_6, ui_->Data2_7, ui_->Data2_8, ui_->Data2_9, ui_->Data2_10, ui_->Data2_11};
    Namn_ = {ui_->Namn_0, ui_->Namn_1, ui_->Namn_2, ui_->Namn_3, ui_->Namn_4,  ui_->Namn_5,
             ui_->Namn_6, ui_->Namn_7, ui_->Namn_8, ui_->Namn_9, ui_->Namn_10, ui_->Namn_11};
    sort_ = {ui_->sort_0, ui_->sort_1, ui_->sort_2, ui_->sort_3, ui_->sort_4,  ui_->sort_5,
             ui_->sort_6, ui_->sort_7, ui_->sort_8, ui_->sort_9, ui_->sort_10, ui_->sort_11};
    // The position in this list is the row number handed to the source, so a name moved here must
    // also move in the switch of showDataSource.
    static const char *const names[kRows] = {
        "Flöde",         "InAirTemp_1(",    "InAirTemp_2(",     "InAirTemp_3(",
        "InAirTemp_4(",  "InAirTemp_Room(", "ReturnTemp_Room(", "ReturnTemp_0(",
        "ReturnTemp_1(", "ReturnTemp_2(",   "ReturnTemp_3("};
    for (int i = 0; i < kRows; ++i) {
        Namn_.at(static_cast<size_t>(i))->setText(toQString(names[i]));
        sort_.at(static_cast<size_t>(i))->setText(toQString(i == 0 ? "[l/s,m2]" : "[°C]"));
    }
    // The outdoor temperature asked for, within the tables; the values shown are the run's.
    NumericBoxes &boxes = numericBoxes(*this, services_);
    boxes.number(ui_->Temp, boxRange("Temp", -50, 50, "°C"), ui_->TempNamn);
    // Runs to kRows inclusive, so the twelfth pair of boxes, which has no row, is declared too.
    for (int i = 0; i <= kRows; ++i) {
        boxes.words(Data1_.at(static_cast<size_t>(i)));
        boxes.words(Data2_.at(static_cast<size_t>(i)));
    }
    connect(ui_->Temp, &QLineEdit::textChanged, this, [this] { Temp_Change(); });
    connect(ui_->Cancel, &QPushButton::clicked, this, [this] { Unload(); });
    // The text the form was built with gave no signal to the connection made above, so the first
    // filling is called directly.
    Temp_Change();
}

ShowData::~ShowData() = default;

void ShowData::Temp_Change() {
    // Stays empty both when the temperature has no class and when the number overflows, so the two
    // cases share one path below.
    std::optional<int> klass;
    try {
        klass = temperatureClass(ValDot(ui_->Temp->text().toStdString()));
    } catch (const vb::Overflow &) {
        // A number beyond any range: no class, as outside the tables.
    }
    const int d = ui_->Week_0->Value() ? 1 : 2;
    const std::string sign = services_.numberFormat().decimalSign;
    for (int i = 0; i < kRows; ++i) {
        // Beyond -50..50 °C the tables end: the boxes stay empty rather than show a neighbour's value.
        auto shown = [&](int part) {
            return klass ? toQString(vb::CStr(source_(i, d, part, *klass), sign)) : QString();
        };
        Data1_.at(static_cast<size_t>(i))->setText(shown(1));
        Data2_.at(static_cast<size_t>(i))->setText(shown(2));
    }
}

// The function returned holds a reference to the engine state, not a copy. The state must
// therefore outlive the window, and the figures of a later run appear at the next refilling. The
// class indexes the tables as it is, negative values included: row 6, day type 2, part 1, class -5
// reads roomTemps.ReturnTemp_Room[2][1][-5].
ShowData::Source showDataSource(const EngineState &e) {
    return [&e](int row, int d, int part, int c) -> float {
        switch (row) {
        case 0:
            return e.tables.AirFlowByClass[d][part][c];
        case 1:
            return e.tables.InAirTemp_1[d][part][c];
        case 2:
            return e.tables.InAirTemp_2[d][part][c];
        case 3:
            return e.tables.InAirTemp_3[d][part][c];
        case 4:
            return e.tables.InAirTemp_4[d][part][c];
        case 5:
            return e.tables.InAirTemp_Room[d][part][c];
        case 6:
            return e.roomTemps.ReturnTemp_Room[d][part][c];
        case 7:
            return e.tables.ReturnTemp_0[d][part][c];
        case 8:
            return e.tables.ReturnTemp_1[d][part][c];
        case 9:
            return e.tables.ReturnTemp_2[d][part][c];
        case 10:
            return e.tables.ReturnTemp_3[d][part][c];
        default:
            return 0;
        }
    };
}

ShowData &showShowData(QPointer<ShowData> &window, ShowData::Source source, Services services,
                       QWidget *owner) {
    // An open window keeps the source and services it was made with; those passed now count only
    // when the slot is empty. The QPointer turns null when the window is deleted, so the next call
    // makes a new one.
    if (!window)
        window = new ShowData(std::move(source), services, owner);
    window->showInFront();
    return *window;
}

} // namespace qel
