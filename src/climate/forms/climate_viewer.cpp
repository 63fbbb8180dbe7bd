/*
 * Writes the labels of a climate data dialog from one of three sources: the climate in use, a
 * design record or an energy record of the library. The dialog hands over its controls with adopt,
 * then calls fillLists and after that connectLists. ShowClimateFileStatistics and SelectOrt_Click
 * write largely the same labels, so each must also undo what the other hid or filled. The
 * histogram behind the temperature figures is taken at construction and again each time the
 * climate in use is shown.
 */
#include "climate/forms/climate_viewer.h"

#include "climate/climate_globals.h"
#include "climate/climate_lib.h"
#include "common/format_pattern.h"
#include "common/forms/control_arrays.h"
#include "common/helper_services.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/qt_convert.h"
#include "platform/vb.h"
#include "settings/language.h"

#include <algorithm>
#include <cmath>

namespace qel {

using plat::toQString;

namespace {

std::string oneDecimal(double v, const NumberFormat &format) {
    return Format(v, "0.0", format);
}
std::string general(double v, const NumberFormat &format) {
    return vb::CStr(static_cast<float>(v), format.decimalSign);
}
// The period of years packed as first * 100 + last two digits: "61 - 90".
std::string period(double packed) {
    // 6190 gives 61 here and 6190 - 6100 = 90 below. The pattern "00" keeps a leading zero, so 105
    // reads "01 - 05".
    const int a = static_cast<int>(std::trunc(packed / 100));
    const int b = static_cast<int>(packed - 100.0 * a);
    return Format(a, "00") + " - " + Format(b, "00");
}

} // namespace

// Keeps references to the form, globals and language, which must outlive the viewer. The control
// pointers are still null here; adopt sets them.
ClimateViewer::ClimateViewer(plat::Form &form, const ClimateGlobals &g, ClimateLibClass *library,
                             const Language &language, const Services &services)
    : form_(form), g_(g), library_(library), language_(language), services_(services),
      histogram_(climstats::hourHistogram(g.TempLevelHours)) {}

std::string ClimateViewer::text(int n) const {
    return language_.Strings(n);
}

namespace {

void setCaption(plat::Label *label, const std::string &value) {
    label->setCaption(toQString(value));
}

} // namespace

// Relies on the signals not being connected yet: the first entries are shown by calling the
// handlers directly. With a null library both loops are skipped and the lists stay as they are.
void ClimateViewer::fillLists() {
    auto *select = c_.SelectOrt;
    auto *energy = c_.EnergyList;
    if (library_) {
        // Design records count from 0, so the list position is the record index.
        for (int i = 0; i < library_->AshraeNr; ++i)
            select->AddItem(toQString(library_->Ashrae(i).Name));
        // Energy records count from 1, so list position 0 stands for record 1; EnergyList_Click
        // adds the 1 back.
        for (int i = 1; i <= library_->EnergyNr; ++i)
            energy->AddItem(toQString(library_->Energy(i).Name));
    }
    if (select->ListCount() < 1) {
        c_.Mode0->hide();
    } else {
        select->setListIndex(0);
        SelectOrt_Click();
        c_.WMO->setToolTip(toQString(text(514)));
    }
    if (energy->ListCount() > 0) {
        energy->setListIndex(0);
        EnergyList_Click();
    }
}

// The form is the context object, so the connections end with it. The handlers capture this
// viewer, which must therefore live as long as they can fire.
void ClimateViewer::connectLists() {
    QObject::connect(c_.SelectOrt, &QComboBox::currentIndexChanged, &form_,
                     [this](int) { SelectOrt_Click(); });
    QObject::connect(c_.EnergyList, &QComboBox::currentIndexChanged, &form_,
                     [this](int) { EnergyList_Click(); });
}

// Shows the climate in use and makes the fields that SelectOrt_Click hides visible again.
void ClimateViewer::ShowClimateFileStatistics() {
    // The climate in use may have been replaced since the dialog opened.
    histogram_ = climstats::hourHistogram(g_.TempLevelHours);
    const ClimateClass &pc = *g_.ProjectClimate;
    setCaption(c_.Longitud, general(pc.Longitude, services_.numberFormat()));
    setCaption(c_.WMOL, text(500));
    setCaption(c_.WMO, pc.WMO < 1 ? text(538) : std::to_string(pc.WMO));
    setCaption(c_.Latitud, general(pc.Latitude, services_.numberFormat()));
    // An altitude of -1 means that none is known; the value and its caption Label18 then disappear
    // together.
    const bool altitude = pc.Altitude != -1;
    c_.Altitud->setVisible(altitude);
    c_.Label18->setVisible(altitude);
    if (altitude)
        setCaption(c_.Altitud, general(pc.Altitude, services_.numberFormat()));
    setCaption(c_.beskriv, pc.Description);
    // Years has several forms: above 1000 it is a packed period (6190), from 1 to 1000 a plain
    // number, and -1 calls for the short description. Zero and other negative values get the
    // general text 539.
    if (pc.Years > 1000)
        setCaption(c_.Dates, period(pc.Years));
    else if (pc.Years > 0)
        setCaption(c_.Dates, Format(pc.Years, "00"));
    else if (pc.Years == -1)
        setCaption(c_.Dates, pc.DescriptionSmall);
    else
        setCaption(c_.Dates, text(539));

    const auto &rows = g_.ClimateTempTable;
    for (plat::Label *l : c_.temperatureHeads)
        l->setVisible(true);
    at(c_.TemperaturTimma, 0)->setVisible(true);
    at(c_.TemperaturTimma, 10)->setVisible(true);
    // The lowest value is the smaller of rows 3 and 4, and the highest below the larger of rows 1
    // and 2, each in column 0.
    setCaption(at(c_.TemperaturTimma, 0),
               general(std::min(rows(3)(0), rows(4)(0)), services_.numberFormat()));
    setCaption(at(c_.TemperaturTimma, 10),
               general(std::max(rows(1)(0), rows(2)(0)), services_.numberFormat()));
    // The fields run from cold to warm by index, with the mean in 3. Indexes 4, 6 and 8 have no
    // label and must not be written.
    if (const auto e = climstats::exceedanceTemperatures(histogram_)) {
        setCaption(at(c_.TemperaturTimma, 1), oneDecimal(e->cold04, services_.numberFormat()));
        setCaption(at(c_.TemperaturTimma, 2), oneDecimal(e->cold1, services_.numberFormat()));
        setCaption(at(c_.TemperaturTimma, 3), oneDecimal(histogram_.meanTemp, services_.numberFormat()));
        setCaption(at(c_.TemperaturTimma, 9), oneDecimal(e->warm04, services_.numberFormat()));
        setCaption(at(c_.TemperaturTimma, 7), oneDecimal(e->warm1, services_.numberFormat()));
        setCaption(at(c_.TemperaturTimma, 5), oneDecimal(e->warm2, services_.numberFormat()));
    } else {
        // A climate without hours has no shares of them.
        for (int i : {1, 2, 3, 9, 7, 5})
            setCaption(at(c_.TemperaturTimma, i), "-");
    }
}

void ClimateViewer::EnergyList_Click() {
    const int i = c_.EnergyList->ListIndex();
    // Index -1 means no selection. The upper check uses the list position, so the last one allowed
    // is EnergyNr - 1.
    if (!library_ || i < 0 || i >= library_->EnergyNr)
        return;
    const ClimateRefEnergyClass &r = library_->Energy(i + 1);
    // -999 marks a missing figure, which is shown as text 512.
    auto value = [this](float v) { return v == -999 ? text(512) : oneDecimal(v, services_.numberFormat()); };
    // Each data index is the field index plus 2; fields 3 and 4 have no label and are left out.
    for (auto [field, data] : {std::pair{0, 2}, {1, 3}, {2, 4}, {5, 7}, {6, 8}})
        setCaption(at(c_.EData, field), value(r.Data(data)));
}

// Shows a design record in the labels also used for the climate in use. Its temperatures come
// ready from the record, not from the histogram.
void ClimateViewer::SelectOrt_Click() {
    const int i = c_.SelectOrt->ListIndex();
    if (!library_ || i < 0 || i >= library_->AshraeNr)
        return;
    const ClimateRefAshraeClass &r = library_->Ashrae(i);
    setCaption(c_.WMO, r.Data(2) > 0 ? general(r.Data(2), services_.numberFormat()) : text(538));
    setCaption(c_.Longitud, general(r.Data(3), services_.numberFormat()));
    setCaption(c_.Latitud, general(r.Data(4), services_.numberFormat()));
    const bool altitude = r.Data(5) != -1;
    c_.Altitud->setVisible(altitude);
    c_.Label18->setVisible(altitude);
    if (altitude)
        setCaption(c_.Altitud, general(r.Data(5), services_.numberFormat()));
    // The period of a record is taken as packed in every case, without the other forms that Years
    // can have.
    setCaption(c_.Dates, period(r.Data(7)));
    // No lowest or highest temperature is shown for a record, so both fields and the headings are
    // hidden, and the fields emptied of the values of the climate in use.
    for (plat::Label *l : c_.temperatureHeads)
        l->setVisible(false);
    at(c_.TemperaturTimma, 0)->setVisible(false);
    at(c_.TemperaturTimma, 10)->setVisible(false);
    setCaption(at(c_.TemperaturTimma, 0), "");
    setCaption(at(c_.TemperaturTimma, 10), "");
    // Pairs of label and data index. They fill the same six fields as the histogram figures, but
    // with the decimals the record has.
    for (auto [field, data] : {std::pair{1, 8}, {2, 9}, {3, 46}, {9, 25}, {7, 27}, {5, 29}})
        setCaption(at(c_.TemperaturTimma, field), general(r.Data(data), services_.numberFormat()));
    // Cleared so that the description of the climate in use does not stand beside the record.
    setCaption(c_.beskriv, "");
}

} // namespace qel
