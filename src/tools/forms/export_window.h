#pragma once
// The variable-table window: the air side's class table of the last run in a grid of four classes and six
// columns, scrolled by class and by column, and written to "QEL_VAR.TXT" in the work folder. Modeless.
#include "platform/qt/form.h"

#include <array>
#include <filesystem>
#include <memory>
#include <string>

class QLabel;
class QPushButton;
class QScrollBar;

namespace Ui {
class Export;
}

namespace qel {
class Language;
class Prompt;
struct RunTableInputs;

struct ExportContext {
    // The class table, its column names and the climate's lowest and highest class, as the last run
    // left them.
    const RunTableInputs &tables;
    const Language &language;
    std::filesystem::path workFolder;
    std::string decimalSign = ".";
    Prompt &prompt; // tells when the file cannot be written
};

class ExportWindow : public plat::Form {
    Q_OBJECT
public:
    explicit ExportWindow(ExportContext context, QWidget *parent = nullptr);
    ~ExportWindow() override;

    // Grid column 0 the class temperatures, 1..6 the values; row 0 the headers.
    QLabel *cell(int column, int row) const;
    QScrollBar *VS() const;
    QScrollBar *HS() const;
    QPushButton *File() const;
    QPushButton *Copy() const;
    QPushButton *ok() const;
    void File_Click();

private:
    void fill();
    std::unique_ptr<Ui::Export> ui_;
    ExportContext c_;
    std::array<std::array<QLabel *, 5>, 7> cells_{};
};

// The main window's variable-export entry; brings an open window forward.
ExportWindow &showExport(QPointer<ExportWindow> &shown, ExportContext context);

} // namespace qel
