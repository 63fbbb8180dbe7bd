/*
 * Turns five typed levels into counted hours and extremes, and writes them to controls owned by a
 * window. Nearly everything ends in inputv_Change: typing, loading and a choice of value all lead
 * there, and it checks the boxes, lets the owner redraw, stores the changed level and recounts.
 * Typeofvalues_Click sets the value type and the captions before it writes new levels, because the
 * recount reads that type.
 */
#include "results/forms/indoor_temp_table.h"

#include "common/forms/form_translation.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_desktop.h"
#include "common/number_input.h"
#include "platform/qt/qt_convert.h"
#include "project/project_model.h"
#include "results/forms/indoor_run_tables.h"
#include "settings/language.h"
#include "settings/program_settings.h"

namespace qel {

using plat::toQString;

// The handlers hold this object's address, so it must stay in place for as long as the form can
// send signals. The form is their context, and Qt drops them when it is destroyed.
IndoorTempTable::IndoorTempTable(const IndoorTempTableControls &c, IndoorTempSources sources,
                                 std::function<void()> beforeChange)
    : c_(c), sources_(std::move(sources)), beforeChange_(std::move(beforeChange)) {
    for (int i = 0; i < 5; ++i)
        QObject::connect(c_.inputv[i], &QLineEdit::textChanged, c_.form, [this, i] { inputv_Change(i); });
    for (int i = 0; i < 4; ++i)
        QObject::connect(c_.Typeofvalues[i], &QRadioButton::clicked, c_.form,
                         [this, i] { Typeofvalues_Click(i); });
    c_.Hideit->setAutoFillBackground(true);
    // Checking the button from code does not emit clicked, so Typeofvalues_Click does not run yet.
    c_.Typeofvalues[2]->setChecked(true);
}

bool IndoorTempTable::split() const {
    const Project &p = sources_.project;
    // One of the two settings is enough: 0 and 1 give a split, 0 and 0 give none.
    return p.UserWeekdayHolidaySplit == 1 || p.AirWeekdayHolidaySplit == 1;
}

void IndoorTempTable::Form_Load() {
    ValueType = DurationValue::Indoor;
    sources_.settings.FixTyp = 1;
    // Levels count from 1 in the settings and from 0 among the boxes. The text is written with the
    // same decimal sign that the services use when it is read back.
    for (int r = 1; r <= 5; ++r)
        c_.inputv[r - 1]->setBoxText(toQString(
            vb::CStr(sources_.settings.LimitValue(r, 1), sources_.services.numberFormat().decimalSign)));
    // Writing a text that a box already holds sends no signal, so the count is asked for directly.
    inputv_Change(0);
}

void IndoorTempTable::Form_Activate() {
    TranslateFormTexts(*c_.form, sources_.settings.Language());
    centreOnMainWindow(sources_.desktop.forms(), *c_.form);
    // Comes after the translation, so that the captions chosen for the value are the ones that
    // remain. It also replaces the levels that Form_Load took from the settings with the defaults.
    Typeofvalues_Click(2);
}

// index must be 0 to 3: it is converted to the value type, picks the row of default levels and is
// added to a text number, so that 2 takes text 1076.
void IndoorTempTable::Typeofvalues_Click(int index) {
    const auto text = [this](int n) { return toQString(sources_.settings.Language().Strings(n)); };
    c_.form->setCaption(text(1074 + index));
    ValueType = static_cast<DurationValue>(index);
    const bool solar = ValueType == DurationValue::Solar;
    c_.timframe->setCaption(text(solar ? 1059 : 1078));
    // Text 1058 of the language files is another text: the extremes keep their own captions.
    c_.Maxbeskr[0]->setCaption(solar ? text(1061) : QStringLiteral("Max temp"));
    c_.Maxbeskr[1]->setCaption(solar ? text(1062) : QStringLiteral("Min temp"));
    for (int i = 2; i <= 6; ++i)
        c_.Maxbeskr[i]->setCaption(solar ? QStringLiteral("W/m²") : text(1067));
    static constexpr const char *kLevels[4][5] = {{"25", "20", "15", "10", "5"},
                                                  {"25", "20", "15", "10", "5"},
                                                  {"40", "35", "30", "25", "20"},
                                                  {"16", "8", "4", "2", "1"}};
    for (int i = 0; i < 5; ++i)
        c_.inputv[i]->setBoxText(QString::fromLatin1(kLevels[index][i]));
    // Needed when no box text changes. Rows 0 and 1 hold the same levels, 25 to 5, so going from
    // one to the other with untouched defaults sends no signal, yet the hours must be counted for
    // the other value.
    inputv_Change(0);
}

void IndoorTempTable::inputv_Change(int index) {
    // A level is stored and counted only from texts the level boxes take; while one is red the figures
    // of the last levels taken stay.
    if (const NumericBoxes *boxes = c_.form ? findNumericBoxes(*c_.form) : nullptr)
        for (const plat::TextBox *box : c_.inputv)
            if (boxes->isNumber(box) && !boxes->takes(box, plat::toStdString(box->BoxText())))
                return;
    // Runs after the check above, so a refused text leaves the owner's drawing unchanged as well.
    if (beforeChange_)
        beforeChange_();
    // Stores just the level that changed, as a float; box 2 goes to level 3. The count below reads
    // all five boxes again as doubles.
    sources_.settings.setLimitValue(
        index + 1, 1,
        static_cast<float>(NumValue(plat::toStdString(c_.inputv[index]->BoxText()), sources_.services)));
    std::array<double, 5> levels{};
    for (int i = 0; i < 5; ++i)
        levels[i] = NumValue(plat::toStdString(c_.inputv[i]->BoxText()), sources_.services);
    DurationFigures f;
    if (const std::optional<DurationTables> tables = sources_.tables()) {
        f = DurationFiguresOf(*tables, ValueType, levels, split(),
                              sources_.services.numberFormat().decimalSign);
    } else {
        // No completed run: nothing to count.
        f.dayExtreme = f.nightExtreme = {"-", "-"};
        f.day.fill("-");
        f.night.fill("-");
    }
    c_.dvardet[0]->setBoxText(toQString(f.dayExtreme[0]));
    c_.dvardet[1]->setBoxText(toQString(f.dayExtreme[1]));
    c_.nvardet[0]->setBoxText(toQString(f.nightExtreme[0]));
    c_.nvardet[1]->setBoxText(toQString(f.nightExtreme[1]));
    // Hideit is visible exactly when there are no day-type figures. The loop then skips those
    // boxes, and they keep their earlier texts.
    c_.Hideit->setVisible(!f.dayTypeColumns);
    for (int i = 0; i < 5; ++i) {
        c_.dvarde[i]->setBoxText(toQString(f.day[i]));
        c_.nvarde[i]->setBoxText(toQString(f.night[i]));
        if (f.dayTypeColumns) {
            c_.dvardev[i]->setBoxText(toQString(f.dayWeekday[i]));
            c_.nvardev[i]->setBoxText(toQString(f.nightWeekday[i]));
            c_.dvardeh[i]->setBoxText(toQString(f.dayHoliday[i]));
            c_.nvardeh[i]->setBoxText(toQString(f.nightHoliday[i]));
        }
    }
}

} // namespace qel
