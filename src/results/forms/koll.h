#pragma once
// "Visa Frekvens": the climate's hours in the outdoor-temperature class chosen with the scroll bar, in
// its five frequency tables for the day and the night part, each count coloured by its size; and the
// climate's highest and lowest outdoor temperature. Modal.
#include "common/services.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"

#include <array>
#include <memory>

class QScrollBar;

namespace Ui {
class koll;
}

namespace qel {

struct ClimateStepState;
class Language;

class koll : public plat::Form {
    Q_OBJECT
public:
    // The climate of the run shown, the texts in the user's language, the services' number format.
    koll(const ClimateStepState &climate, const Language &language, Services services,
         QWidget *parent = nullptr);
    ~koll() override;

    QScrollBar *HScroll1() const;
    plat::TextBox *Text1(int i) const { return text1_.at(i); }
    plat::TextBox *Text2(int i) const { return text2_.at(i); }
    plat::TextBox *Text3(int i) const { return text3_.at(i); }

    void HScroll1_Change();
    void Text2_Change(int index);

private:
    std::unique_ptr<Ui::koll> ui_;
    const ClimateStepState &climate_;
    Services services_;
    std::array<plat::TextBox *, 2> text1_{};
    std::array<plat::TextBox *, 10> text2_{};
    std::array<plat::TextBox *, 2> text3_{};
};

// What the program gives the view: the climate of the run shown, the texts in the user's language and the
// services for the number format.
struct KollContext {
    const ClimateStepState &climate;
    const Language &language;
    Services services;
};

// Opens the view of the run's climate modally and returns when it is closed.
void showKoll(const KollContext &context);

} // namespace qel
