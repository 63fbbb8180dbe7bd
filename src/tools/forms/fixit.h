#pragma once
// The option-choice dialog: a question and up to five answer buttons; the pressed button's index is the
// answer, -1 when the dialog is closed without one. Modal. The system-selection dialog asks through it
// when its temperature requirements are out of order.
#include "hvac/setpoint_order.h"

#include "platform/qt/form.h"

#include <array>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;

namespace Ui {
class Fixit;
}

namespace qel {
class Language;

class Fixit : public plat::Form {
    Q_OBJECT
public:
    explicit Fixit(const Language &language, QWidget *parent = nullptr);
    ~Fixit() override;

    QLabel *Texts() const;
    QPushButton *Select(int i) const { return select_.at(static_cast<std::size_t>(i)); }
    int answer() const { return answer_; }

private:
    std::unique_ptr<Ui::Fixit> ui_;
    std::array<QPushButton *, 5> select_{};
    int answer_ = -1;
};

// Asks the order questions through Fixit: the three mends on buttons 0 to 2, the decline on button 4;
// button 3, and any answer without a text, stays hidden. shown runs while the dialog is up (for tests).
class FixitChooser : public SetpointOrderChooser {
public:
    explicit FixitChooser(const Language &language) : language_(language) {}
    int choose(int question, const std::array<int, 4> &buttons) override;
    std::function<void(Fixit &)> shown;

private:
    const Language &language_;
};

} // namespace qel
