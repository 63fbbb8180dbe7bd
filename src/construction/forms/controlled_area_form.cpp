// The controlled-area editor "Controlled area": the envelope of a separately controlled part beside the
// building and its set points per season and day part. It opens with the stored columns; a set-point
// column follows column 0 only while its enable box is clear and column 0 (or another column) changes.
#include "climate/climate_globals.h"
#include "common/forms/numeric_boxes.h"
#include "common/forms/window_slot.h"
#include "common/helper_services.h"
#include "construction/controlled_area.h"
#include "construction/forms/bygg_kon.h"
#include "construction/forms/construction_form.h"
#include "construction/forms/construction_windows_state.h"
#include "construction/forms/envelope_part_forms.h"
#include "engine/controlled_part.h"
#include "engine/engine_state.h"
#include "platform/qt/form_arrays.h"
#include "platform/qt/form_controls.h"
#include "platform/qt/image_canvas.h"
#include "platform/qt/qt_convert.h"
#include "platform/vb.h"
#include "project/external_building_part.h"
#include "project/field_catalogue.h"
#include "project/project_files.h"
#include "project/project_model.h"
#include "settings/program_settings.h"
#include "settings/settings_globals.h"
#include "shading/sol_last_data.h"
#include "ui_controlled_area.h"

#include <QSignalBlocker>
#include <array>
#include <map>
#include <memory>
#include <string>

namespace qel {

using plat::toQString;
using plat::toStdString;

namespace {

// The order is shared: partBoxes_, partRanges and the parts arrays in values() and show() are all
// indexed by the same row number, so a row moved here must move in each of them.
constexpr const char *kPartRows[] = {"Area", "Uval", "GlasPart", "ShadeWarm", "ShadeCold", "Temp"};
// Each name serves three times: as the row's declared name, as the key periodRow() looks up, and
// as part of the field name whose range declareNumbers() reads. The order must match periodBoxes_.
constexpr const char *kPeriodRows[] = {"LowTemp", "StartAirtempcooltemp", "StopAirtempcooltemp", "AirCooling",
                                       "Maxtemp", "Internalload",         "InternalloadE",       "Flow",
                                       "FlowTemp"};

} // namespace

// The boxes are the working copy: handlers read them all into a ControlledAreaFormValues, change
// the texts there and show them again. The project's part is written only through ok_Click; the
// chart works on a copy of it.
class ControlledArea : public ConstructionForm {
public:
    // Empty because nothing needs to survive from one opening to the next; the constructor takes
    // it only to fit the window slot.
    struct State {};

    // The base class is initialised before the members, so services and windows are read from
    // program before it is moved into program_.
    ControlledArea(State &, ExternalBuildingPart &part, ControlledAreaProgram program)
        : ConstructionForm("ControlledArea", program.services, program.windows.constructionDialogHooks()),
          part_(part), program_(std::move(program)) {
        ui_ = std::make_unique<Ui::ControlledArea>();
        // The controls exist only from here on, so the arrays below cannot be filled earlier.
        ui_->setupUi(this);
        adoptControls();
        // The boxes by row, in the order of kPartRows and kPeriodRows.
        partBoxes_ = {
            {{ui_->Area_0, ui_->Area_1, ui_->Area_2, ui_->Area_3, ui_->Area_4, ui_->Area_5, ui_->Area_6},
             {ui_->Uval_0, ui_->Uval_1, ui_->Uval_2, ui_->Uval_3, ui_->Uval_4, ui_->Uval_5, ui_->Uval_6},
             {ui_->GlasPart_0, ui_->GlasPart_1, ui_->GlasPart_2, ui_->GlasPart_3, ui_->GlasPart_4,
              ui_->GlasPart_5, ui_->GlasPart_6},
             {ui_->ShadeWarm_0, ui_->ShadeWarm_1, ui_->ShadeWarm_2, ui_->ShadeWarm_3, ui_->ShadeWarm_4,
              ui_->ShadeWarm_5, ui_->ShadeWarm_6},
             {ui_->ShadeCold_0, ui_->ShadeCold_1, ui_->ShadeCold_2, ui_->ShadeCold_3, ui_->ShadeCold_4,
              ui_->ShadeCold_5, ui_->ShadeCold_6},
             {ui_->Temp_0, ui_->Temp_1, ui_->Temp_2, ui_->Temp_3, ui_->Temp_4, ui_->Temp_5, ui_->Temp_6}}};
        // Nine rows of four columns, in the order of kPeriodRows; the column number is the index k
        // handed to mirror() and columnSwitch().
        periodBoxes_ = {
            {{ui_->LowTemp_0, ui_->LowTemp_1, ui_->LowTemp_2, ui_->LowTemp_3},
             {ui_->StartAirtempcooltemp_0, ui_->StartAirtempcooltemp_1, ui_->StartAirtempcooltemp_2,
              ui_->StartAirtempcooltemp_3},
             {ui_->StopAirtempcooltemp_0, ui_->StopAirtempcooltemp_1, ui_->StopAirtempcooltemp_2,
              ui_->StopAirtempcooltemp_3},
             {ui_->AirCooling_0, ui_->AirCooling_1, ui_->AirCooling_2, ui_->AirCooling_3},
             {ui_->Maxtemp_0, ui_->Maxtemp_1, ui_->Maxtemp_2, ui_->Maxtemp_3},
             {ui_->Internalload_0, ui_->Internalload_1, ui_->Internalload_2, ui_->Internalload_3},
             {ui_->InternalloadE_0, ui_->InternalloadE_1, ui_->InternalloadE_2, ui_->InternalloadE_3},
             {ui_->Flow_0, ui_->Flow_1, ui_->Flow_2, ui_->Flow_3},
             {ui_->FlowTemp_0, ui_->FlowTemp_1, ui_->FlowTemp_2, ui_->FlowTemp_3}}};
        Copy_ = {ui_->Copy_0, ui_->Copy_1, ui_->Copy_2, ui_->Copy_3, ui_->Copy_4};
        FlowTemp_ = {ui_->FlowTemp_0, ui_->FlowTemp_1, ui_->FlowTemp_2, ui_->FlowTemp_3};
        Set_ = {ui_->Set_0, ui_->Set_1, ui_->Set_2, ui_->Set_3, ui_->Set_4, ui_->Set_5};
        // Keys start at 1 because column 0 has no enable box; it is always on.
        Visil_ = {{1, ui_->Visil_1}, {2, ui_->Visil_2}, {3, ui_->Visil_3}};
        Zero_ = {ui_->Zero_0, ui_->Zero_1, ui_->Zero_2, ui_->Zero_3, ui_->Zero_4, ui_->Zero_5};
        setFixedSize(size());
        declareNumbers();
        // Runs before the switches are applied at the end of the constructor, since visibility()
        // reads the two check boxes that this sets.
        fill(part_);
        // Copy only remembers the column number. The texts are read when Set is clicked, so an
        // edit made to the copied column in between is included.
        plat::onEach(Copy_, &QPushButton::clicked, this, [this](int k) { CopyColumn = k; });
        plat::onEach(Set_, &QPushButton::clicked, this, [this](int k) {
            ControlledAreaFormValues v = values();
            // A false return means there was no column to copy from; v is then dropped and the
            // boxes stay as they are.
            if (!setPartColumn(rowsOf(v), k, CopyColumn)) {
                ask("Copy a column first");
                return;
            }
            show(v);
        });
        plat::onEach(Zero_, &QPushButton::clicked, this, [this](int k) {
            ControlledAreaFormValues v = values();
            zeroPartColumn(rowsOf(v), k);
            show(v);
        });
        plat::onEach(Visil_, &QAbstractButton::clicked, this, [this](int k) { columnSwitch(k, true); });
        // textEdited fires for typing but not for setText, so the texts that mirror() writes back
        // do not start it again.
        for (size_t r = 0; r < periodBoxes_.size(); ++r)
            plat::onEach(periodBoxes_[r], &QLineEdit::textEdited, this, [this, r](int k) { mirror(r, k); });
        for (plat::CheckBox *box : {ui_->BuildingtempLoc, ui_->FlowTempLoc})
            connect(box, &QAbstractButton::clicked, this, [this] { visibility(); });
        connect(ui_->ok, &QPushButton::clicked, this, [this] { ok_Click(); });
        connect(ui_->Cancel, &QPushButton::clicked, this, [this] { Unload(); });
        connect(ui_->DrawEffekts, &QPushButton::clicked, this, [this] { DrawEffekts_Click(); });
        // Without copying, so that opening the editor only greys out the columns whose enable box
        // is clear and keeps their stored texts.
        for (int k = 1; k <= 3; ++k)
            columnSwitch(k, false);
        visibility();
    }

    void declareNumbers() {
        NumericBoxes &boxes = numericBoxes(*this, services());
        // One range for the Temp row of the part grid and for the temperature rows of the period
        // grid.
        const auto temperature = boxRange("temperature", -60, 100, "°C");
        const InputRange partRanges[] = {boxRange("Area", 0, 1e7, "m²"), boxRange("Uval", 0, 100, "W/(m²·K)"),
                                         boxRange("GlasPart", 0, 1),     boxRange("ShadeWarm", 0, 1),
                                         boxRange("ShadeCold", 0, 1),    temperature};
        // Row r takes partRanges[r]; the GlasPart and shade rows are therefore fractions from 0 to
        // 1, not percentages.
        for (size_t r = 0; r < partBoxes_.size(); ++r)
            for (plat::TextBox *box : partBoxes_[r])
                boxes.number(box, partRanges[r], kPartRows[r]);
        auto periodRange = [&](const char *row) {
            // Looked up before the name is tested, so every name in kPeriodRows needs an entry in
            // the field catalogue, even a temperature row that does not use the result. For Flow
            // the key is "ControlledAreas.Flow(0)"; column 0's limit applies to all four columns.
            const std::string_view name = row;
            // A flow and a load take no more than the run takes of the period's field.
            const double most = RangeOfField("ControlledAreas." + std::string(name) + "(0)")->high;
            if (name == "Flow")
                return boxRange(row, 0, most, "l/s");
            if (name == "AirCooling")
                return boxRange(row, 0, 1);
            if (name == "Internalload" || name == "InternalloadE")
                return boxRange(row, 0, most, "W");
            // Reached by LowTemp, StartAirtempcooltemp, StopAirtempcooltemp, Maxtemp and FlowTemp.
            return temperature;
        };
        // In the order the rows were declared before: FlowTemp, Flow, then the others.
        for (size_t r : {8, 7, 0, 1, 2, 4, 3, 5, 6})
            for (plat::TextBox *box : periodBoxes_[r])
                boxes.number(box, periodRange(kPeriodRows[r]), kPeriodRows[r]);
        // The energies of the power diagram.
        for (plat::TextBox *figure : {ui_->HeatingDay, ui_->Heatingnight, ui_->Coolingday, ui_->Coolingnight})
            boxes.figure(figure);
    }

    // Two checks stand before the window closes: each box's own number and range, then ReadForm on
    // the values together. If either fails, the window stays open with the typed texts.
    void ok_Click() {
        if (!numericBoxes(*this).allValid())
            return;
        // A local reference to the caller's object rather than the member, so it can still be used
        // after Unload().
        ExternalBuildingPart &part = part_;
        // Kept for the comparison below: an OK that changes nothing neither renews the change
        // stamp nor starts a calculation.
        const ExternalBuildingPart before = part;
        const ControlledAreaFormCheck check = part.ReadForm(values(), services().numberFormat());
        if (!check.accepted()) {
            ask(check.message);
            return;
        }
        // Unload ends the window: what runs after it is taken first.
        const auto stamp = program_.stamp;
        const auto runProject = program_.run;
        Unload();
        // From here on only locals are used; part, before, stamp and runProject do not depend on
        // the window.
        if (part == before)
            return;
        stamp();
        runProject("Byggnadsyta");
    }

    // The curves of the typed values over the last run's classes. The boxes are read into a copy, so the
    // project keeps its values until OK.
    void DrawEffekts_Click() {
        // Null until the project has been calculated; without a run there are no temperature
        // classes to draw over.
        const EngineState *lastRun = program_.lastRun();
        if (lastRun == nullptr) {
            ask(program_.text(kNoRunYetText));
            return;
        }
        // Starts from the stored part, so whatever the form does not show keeps its project value.
        // The evaluations below also write to this copy and not to the project.
        ExternalBuildingPart part = part_;
        const ControlledAreaFormCheck check = part.ReadForm(values(), services().numberFormat());
        if (!check.accepted()) {
            ask(check.message);
            return;
        }
        const EngineState &e = *lastRun;
        const Project &project = program_.project;
        // A project without a holiday of its own is calculated for the weekday only; the holiday's tables
        // then hold nothing to draw.
        const std::int16_t U = program_.dayType() == 2 && project.WeekdayHolidaySplit != 0 ? 2 : 1;
        const ClimateGlobals &c = program_.climate;
        // Mixes two sources: the storage class and middle temperature come from the last run, the
        // sun table choice from the project as it is now.
        const SunCurve sun{c.SunTable,
                           project.SunTableChoice,
                           c.ClimateMonthAverage(0),
                           program_.solarLoad.SolLastArray,
                           e.climate.SolarStorageClass,
                           e.climate.ClimateTempRange.Mid,
                           c.SolarLoadOn};
        const ControlledPartInputs in{e.climate.TempOfClass, e.climate.Kv_FikPartOfYear,
                                      e.tables.ReturnTemp_2, U,
                                      project.Qe_Base(3),    sun};
        // The lambdas hold the run's state by reference, so this table must not outlive the
        // function. The class limits are those at index 0.
        const ControlledAreaRunTables t{
            .first = e.climate.TempClassMin[0],
            .last = e.climate.TempClassMax[0],
            .TempOfClass = [&e](int dp, int k) { return e.climate.TempOfClass[dp][k]; },
            .MonthClassHours = [&e](int dp, int k) { return e.climate.MonthClassHours[dp][k]; },
            .IndoorTemp = [&e, U](int dp, int k) { return e.roomTemps.ReturnTemp_Room[U][dp][k]; },
            .ReturnTemp = [&e, U](int dp, int k) { return e.tables.ReturnTemp_2[U][dp][k]; }};
        // One evaluation for day part dp and class k. It captures part by reference, so successive
        // calls work on the same copy.
        const ControlledAreaAt at = [&](float building, float start, int dp, int k) {
            ControlledAreaClass a;
            // Must come first: heat and cool below are read from the entries for class k in the
            // same part that GetATemp was given.
            a.T = GetATemp(part, in, building, start, dp, k);
            a.heat = part.Heat[k];
            a.cool = part.Cool[k];
            // The set points are read at negative indexes, apart from the form's columns 0 to 3:
            // dp 2 reads entry -2, any other dp entry -1.
            const int now = dp == 2 ? -2 : -1;
            a.setPoints = {part.LowTemp[now], part.StartAirtempcooltemp[now], part.StopAirtempcooltemp[now],
                           part.Maxtemp[now]};
            return a;
        };
        // Declared outside the try block so the drawing below can use it. After an error the
        // function returns first, and the earlier picture and energies remain on the form.
        ControlledAreaCurves curves;
        try {
            // A few hundred evaluations: quick enough to need no yield, which would let the dialog close
            // under the drawing.
            curves = controlledAreaCurves(t, part.LowTemp[1], part.LowTemp[0], at, {});
        } catch (const vb::RuntimeError &error) {
            ask(error.what());
            return;
        }
        auto *picture = ui_->Picture1;
        drawControlledAreaChart(picture->canvas(), curves, services().numberFormat());
        picture->refresh();
        // The four energies come from the same curves as the picture, in MWh, and are set only
        // after the drawing has succeeded.
        ui_->Heatingnight->setText(
            toQString(energyText(curves.night.energy.heatingMWh, services().numberFormat())));
        ui_->Coolingnight->setText(
            toQString(energyText(curves.night.energy.coolingMWh, services().numberFormat())));
        ui_->HeatingDay->setText(toQString(energyText(curves.day.energy.heatingMWh, services().numberFormat())));
        ui_->Coolingday->setText(toQString(energyText(curves.day.energy.coolingMWh, services().numberFormat())));
    }

    // The column chosen by the last click on a Copy button, 0 to 4; -1 until one has been clicked
    // in this window.
    int CopyColumn = -1;

    // "Calculate the project first": the chart needs the tables of a run.
    static constexpr std::int16_t kNoRunYetText = 7790;

private:
    // The controlled areas the editor edits; OK writes them only after every box was read.
    ExternalBuildingPart &part_;
    // The window's own copy, because the functions in it are called long after the constructor has
    // returned.
    ControlledAreaProgram program_;

    // Leaves out Temp, so Set and Zero do not touch the temperature row. The result holds pointers
    // into v, which must therefore outlive it.
    template <class Rows> static PartGridRows rowsOf(Rows &v) {
        return {&v.Area, &v.Uval, &v.GlasPart, &v.ShadeWarm, &v.ShadeCold};
    }

    static std::string text(const plat::TextBox *box) { return toStdString(box->text()); }

    // Takes the texts as typed, without converting them; conversion and checking are left to
    // ReadForm. Boxes that are hidden or disabled are read too.
    ControlledAreaFormValues values() const {
        ControlledAreaFormValues v;
        // Pointers in the order of kPartRows, so that row r of the boxes lands in the matching
        // member.
        ControlledAreaFormValues::PartTexts *parts[] = {&v.Area,      &v.Uval,      &v.GlasPart,
                                                        &v.ShadeWarm, &v.ShadeCold, &v.Temp};
        for (size_t r = 0; r < partBoxes_.size(); ++r)
            for (int i = 0; i <= 6; ++i)
                (*parts[r])[i] = text(partBoxes_[r][static_cast<size_t>(i)]);
        v.BuildingtempLoc = static_cast<std::int16_t>(ui_->BuildingtempLoc->Value());
        v.FlowTempLoc = static_cast<std::int16_t>(ui_->FlowTempLoc->Value());
        for (size_t r = 0; r < periodBoxes_.size(); ++r) {
            auto &t = periodRow(v, kPeriodRows[r]);
            for (int k = 0; k <= 3; ++k)
                t[k] = text(periodBoxes_[r][static_cast<size_t>(k)]);
        }
        return v;
    }

    // Returns a reference so that the same lookup serves reading and writing. A name not listed
    // falls through to FlowTemp, so a new period row needs its own test here.
    static ControlledAreaFormValues::PeriodTexts &periodRow(ControlledAreaFormValues &v,
                                                            std::string_view row) {
        if (row == "LowTemp")
            return v.LowTemp;
        if (row == "StartAirtempcooltemp")
            return v.StartAirtempcooltemp;
        if (row == "StopAirtempcooltemp")
            return v.StopAirtempcooltemp;
        if (row == "AirCooling")
            return v.AirCooling;
        if (row == "Maxtemp")
            return v.Maxtemp;
        if (row == "Internalload")
            return v.Internalload;
        if (row == "InternalloadE")
            return v.InternalloadE;
        if (row == "Flow")
            return v.Flow;
        return v.FlowTemp;
    }

    // Writes all boxes, not only the changed ones, so v must be complete: callers fill it through
    // values() or SetForm first. It is not const because periodRow() takes a modifiable reference.
    void show(ControlledAreaFormValues &v) {
        const ControlledAreaFormValues::PartTexts *parts[] = {&v.Area,      &v.Uval,      &v.GlasPart,
                                                              &v.ShadeWarm, &v.ShadeCold, &v.Temp};
        for (int r = 0; r < 6; ++r)
            for (int i = 0; i <= 6; ++i)
                partBoxes_[static_cast<size_t>(r)][static_cast<size_t>(i)]->setText(
                    toQString((*parts[r])[i]));
        ui_->BuildingtempLoc->setValue(v.BuildingtempLoc);
        ui_->FlowTempLoc->setValue(v.FlowTempLoc);
        for (size_t r = 0; r < periodBoxes_.size(); ++r) {
            const auto &t = periodRow(v, kPeriodRows[r]);
            for (int k = 0; k <= 3; ++k) {
                plat::TextBox *box = periodBoxes_[r][static_cast<size_t>(k)];
                // Holds back the box's signals, textChanged among them, for this one setText; the
                // block ends with each pass of the loop.
                const QSignalBlocker block(box);
                box->setText(toQString(t[k]));
            }
        }
    }

    // Formats the stored part into texts with the program's number format. The enable boxes of the
    // columns are not part of the values and stay as they are.
    void fill(const ExternalBuildingPart &part) {
        ControlledAreaFormValues v;
        part.SetForm(v, services().numberFormat());
        show(v);
    }

    // Index is the column number. With only the second enable box set the result is {true, false,
    // true, false}.
    std::array<bool, 4> enabled() const {
        std::array<bool, 4> on{true, false, false, false};
        for (int k = 1; k <= 3; ++k)
            on[k] = Visil_.at(k)->Value() != 0;
        return on;
    }

    // Column k of one row has changed; the columns that follow take its text. For example, typing
    // in LowTemp column 0 with only column 2 enabled carries the text to columns 1 and 3.
    void mirror(size_t row, int k) {
        ControlledAreaFormValues v = values();
        mirrorSetPointColumn(periodRow(v, kPeriodRows[row]), k, enabled());
        show(v);
    }

    // Column k enabled or not; a column switched off takes column 0's texts (not when the editor opens,
    // so the stored columns show as they are).
    void columnSwitch(int k, bool copy) {
        // By the time clicked is emitted the check box already has its new state, so this is the
        // state after the click.
        const bool on = Visil_.at(k)->Value() != 0;
        for (const auto &row : periodBoxes_)
            row[static_cast<size_t>(k)]->setEnabled(on);
        // Passing 0 treats column 0 as the one just changed, row by row, so the column switched
        // off gets its texts back from there. A column switched on keeps the texts it has and can
        // then be edited.
        if (copy && !on)
            for (size_t r = 0; r < periodBoxes_.size(); ++r)
                mirror(r, 0);
    }

    void visibility() {
        // A set box hides the whole FlowTemp row. Hiding does not clear the texts: values() still
        // reads them, and they reappear unchanged when the box is cleared.
        const bool flow = ui_->FlowTempLoc->Value() != 0;
        for (int k = 0; k <= 3; ++k)
            FlowTemp_.at(static_cast<size_t>(k))->setVisible(!flow);
        // Hides only the last two boxes of the Temp row together with their label; Temp_0 to
        // Temp_4 stay visible.
        const bool building = ui_->BuildingtempLoc->Value() != 0;
        ui_->Label9->setVisible(!building);
        ui_->Temp_5->setVisible(!building);
        ui_->Temp_6->setVisible(!building);
    }
    std::unique_ptr<Ui::ControlledArea> ui_;
    // First index the row, second the column. The pointers do not own the controls, which belong
    // to the window as their parent.
    std::array<std::array<plat::TextBox *, 7>, 6> partBoxes_{};
    std::array<std::array<plat::TextBox *, 4>, 9> periodBoxes_{};
    std::array<plat::CommandButton *, 5> Copy_{};
    // The same four boxes as the last row of periodBoxes_, kept separately so visibility() can
    // reach them without a row number.
    std::array<plat::TextBox *, 4> FlowTemp_{};
    std::array<plat::CommandButton *, 6> Set_{};
    // Read with at() because enabled() is const and operator[] could insert an entry.
    std::map<int, plat::CheckBox *> Visil_;
    std::array<plat::CommandButton *, 6> Zero_{};
};

// The window keeps part by reference, so the caller's object must live until the window has closed
// and ok_Click has finished. program is copied.
plat::Form &showControlledArea(ExternalBuildingPart &part, const ControlledAreaProgram &program) {
    ControlledArea &w = program.windows.controlledArea().load(part, program);
    w.showInFront();
    return w;
}

} // namespace qel
