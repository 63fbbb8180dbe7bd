#pragma once
// "Exportera indata": the project's input as a readable text, section by section, to a text file or the
// clipboard. It reads the project and changes nothing of it.
#include "common/number_locale.h"
#include "common/required_function.h"
#include "export/forms/main_window_waiting_form.h"
#include "export/input_data_export.h"
#include "platform/qt/form_controls.h"
#include "project/project_file_host.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Ui {
class Exportf;
}

namespace qel {

class Language;
class ShemaGrupp;

struct InputExportContext {
    const Project &project;
    std::string climateName;
    std::string yearText;
    ShemaGrupp &schedules;
    int dayType = 1;          // the current day type, whose loads and schedules are written
    const Language &language; // the captions' texts
    RequiredFunction<std::string(int)> text;
    NumberFormat format;
    RequiredFunction<std::optional<std::string>(const SaveDialogRequest &)> saveDialog;
    RequiredFunction<void(const std::string &)> toClipboard;
    RequiredFunction<void(const std::string &)> tell;
    RequiredFunction<void(bool)> setMainWindowEnabled;
};

class Exportf : public MainWindowWaitingForm {
    Q_OBJECT
public:
    explicit Exportf(InputExportContext context, QWidget *parent = nullptr);
    ~Exportf() override;

    plat::OptionButton *POption(int i) const;
    plat::OptionButton *KOption(int i) const;
    plat::OptionButton *IVOption(int i) const;
    plat::CheckBox *sammanlagring() const;
    plat::CheckBox *Rumsfordelning() const;
    plat::CommandButton *Minne() const;
    plat::CommandButton *ok() const;
    plat::CommandButton *cancel() const;

    InputExportChoices choices() const;
    void IVOption_Click(int index);
    void ok_Click();
    void Minne_Click();

private:
    // The export text, or nothing when a section cannot be written (the cause is told).
    std::optional<std::string> build();

    std::unique_ptr<Ui::Exportf> ui_;
    InputExportContext ctx_;
};

// Opens the window modally and returns when it is closed.
void showExportf(InputExportContext context);

} // namespace qel
