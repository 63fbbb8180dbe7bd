#pragma once
// "Exportera kurvor": curves of the last run per outdoor-temperature class (the year, a month) or per day
// of the year, to the clipboard, a text file or a workbook, or one scope shown in the day view. Its
// choices are remembered, while the program runs, by each completed export.
#include "common/number_locale.h"
#include "common/required_function.h"
#include "common/services.h"
#include "export/curve_table.h"
#include "export/forms/main_window_waiting_form.h"
#include "platform/qt/form_controls.h"
#include "project/project_file_host.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Ui {
class ExportFK12;
}

namespace qel {

class ShowDetailedDay;

// The choices a completed export leaves for the next opening.
struct CurveExportMemory {
    std::array<int, 15> scope{1}; // ticks of the fourteen scope rows, then the energy box
    int reference = 0;
    std::array<int, 8> columns{};
};

struct CurveExportContext {
    std::shared_ptr<const CurveRunTables> tables;
    CurveList list;
    RequiredFunction<std::string(int)> text;
    NumberFormat format;
    bool weekdayHolidaySplit = false;
    CurveExportMemory &memory;
    RequiredFunction<std::optional<std::string>(const SaveDialogRequest &)> saveDialog;
    RequiredFunction<void(const std::string &)> toClipboard;
    RequiredFunction<void(const std::string &)> tell;
    // Where the workbook is written before it is opened; the documents folder when empty.
    std::string workbookFolder;
    RequiredFunction<void(const std::string &)> openWorkbook;
    RequiredFunction<void(const CurvePreview &)> preview;
    RequiredFunction<void(bool)> setMainWindowEnabled;
    Services services; // the prompt and texts its boxes refuse with
};

class ExportFK12 : public MainWindowWaitingForm {
    Q_OBJECT
public:
    explicit ExportFK12(CurveExportContext context, QWidget *parent = nullptr);
    ~ExportFK12() override;

    plat::ComboBox *Kolumnval0() const;
    plat::ComboBox *Kolumnval(int i) const { return kolumnval_.at(static_cast<std::size_t>(i)); }
    plat::ComboBox *WeekPeriod(int i) const { return weekPeriod_.at(static_cast<std::size_t>(i)); }
    plat::CheckBox *DagPeriodVal(int i) const { return dagPeriodVal_.at(static_cast<std::size_t>(i)); }
    plat::CheckBox *Omfang(int i) const { return omfang_.at(static_cast<std::size_t>(i)); }
    plat::CommandButton *PreShow(int i) const { return preShow_.at(static_cast<std::size_t>(i)); }
    plat::OptionButton *ValAvTEck(int i) const { return valAvTEck_.at(static_cast<std::size_t>(i)); }
    plat::TextBox *ValAvTEckT() const;
    plat::CheckBox *Energi() const;
    plat::CommandButton *SetAll() const;
    plat::CommandButton *Export(int i) const { return export_.at(static_cast<std::size_t>(i)); }
    plat::CommandButton *Cancel() const;

    // The choices as the controls hold them.
    CurveExportChoices choices() const;
    void SetButtons();
    void SetAll_Click();
    void Export_Click(int target);
    void PreShow_Click(int scope);

private:
    void load();
    void remember();
    std::string exportText(const std::string &lineEnd, const CurveExportChoices &c);

    std::unique_ptr<Ui::ExportFK12> ui_;
    CurveExportContext ctx_;
    std::array<int, 9> columnWeek_{};
    std::string delimiter_;
    std::array<plat::ComboBox *, 8> kolumnval_{};
    std::array<plat::ComboBox *, 8> weekPeriod_{};
    std::array<plat::CheckBox *, 4> dagPeriodVal_{};
    std::array<plat::CheckBox *, 14> omfang_{};
    std::array<plat::CommandButton *, 14> preShow_{};
    std::array<plat::OptionButton *, 9> valAvTEck_{};
    std::array<plat::CommandButton *, 3> export_{};
};

// Opens the window modally and returns when it is closed.
void showExportFK12(CurveExportContext context);

// The day view as the preview fills it.
void fillDayViewFromPreview(ShowDetailedDay &view, const CurvePreview &preview);

} // namespace qel
