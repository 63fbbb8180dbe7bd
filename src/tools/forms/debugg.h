#pragma once
// The debug-flag window: five diagram debug switches and the shading values of window group 1. OK stores
// them (and renews the change stamp when a shading value changed); Cancel drops the edits. Modal.
#include "common/required_function.h"
#include "platform/offset_array.h"
#include "platform/qt/form.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace Ui {
class debugg;
}

namespace qel {
class Language;
class Prompt;
struct Project;
struct RunTableInputs;

struct DebuggContext {
    vb::OffsetArray<std::int16_t, 0, 30> &flags;
    Project &project;
    const Language &language;
    RequiredFunction<void()> stamp; // renews the project's change stamp
    // The air side's class flags and the climate's lowest and highest class, as the last run left them;
    // before any run there are none and the dump's button is off.
    const RunTableInputs *optionalTables = nullptr;
    std::filesystem::path workFolder; // where the flag dump goes
    Prompt &prompt;                   // tells when the dump cannot be written
};

class Debugg : public plat::Form {
    Q_OBJECT
public:
    explicit Debugg(DebuggContext context, QWidget *parent = nullptr);
    ~Debugg() override;

    QCheckBox *flag(int i) const { return flags_.at(static_cast<std::size_t>(i)); }
    // 0, 1 shon; 2..5 sueff 0..3.
    QLineEdit *value(int i) const { return values_.at(static_cast<std::size_t>(i)); }
    QPushButton *ok() const;
    QPushButton *Balfile() const;
    void ok_Click();
    void Balfile_Click();

private:
    std::unique_ptr<Ui::debugg> ui_;
    DebuggContext c_;
    std::array<QCheckBox *, 5> flags_{};
    std::array<QLineEdit *, 6> values_{};
};

// The Help menu's debug entry.
void showDebugg(DebuggContext context);

} // namespace qel
