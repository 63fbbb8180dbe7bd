/*
 * Asks for the building's climate zone and writes the answers straight into the caller's
 * variables. A click on a zone stores its number at once, so Ok has only the ask-again setting
 * left to store, while skipping sets both zones back to 0. A null pointer in the answer means that
 * value is not wanted and is passed over.
 */
#include "compliance/forms/bbr_ask.h"

#include "ui_bbr_ask.h"

#include <array>

namespace qel {

BBRASK::BBRASK(BbrZoneAnswer answer, QWidget *parent)
    : plat::Form(QStringLiteral("BBRASK"), parent), ui_(std::make_unique<Ui::BBRASK>()), answer_(answer) {
    ui_->setupUi(this);
    adoptControls();
    makeDialogBox();
    Ui::BBRASK &u = *ui_;
    u.BBRZon->setValue(answer_.askAgain && *answer_.askAgain == 1 ? 1 : 0);
    // A click answers at once; both zonings can be answered in one visit.
    const std::array<plat::OptionButton *, 3> zones2008{u.BBR2008_Option_0, u.BBR2008_Option_1,
                                                        u.BBR2008_Option_2};
    // Zone numbers start at 1, so option 0 stores 1 and option 2 stores 3; 0 is left to mean no
    // zone.
    for (int i = 0; i < 3; ++i)
        connect(zones2008[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] {
            if (answer_.zone2008)
                *answer_.zone2008 = static_cast<std::int16_t>(i + 1);
        });
    const std::array<plat::OptionButton *, 2> zones2006{u.BBR2006_Option_0, u.BBR2006_Option_1};
    for (int i = 0; i < 2; ++i)
        connect(zones2006[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] {
            if (answer_.zone2006)
                *answer_.zone2006 = static_cast<std::int16_t>(i + 1);
        });
    connect(u.Command2, &QPushButton::clicked, this, &BBRASK::Command2_Click);
    connect(u.Command3, &QPushButton::clicked, this, &BBRASK::Command3_Click);
}

BBRASK::~BBRASK() = default;

void BBRASK::Command2_Click() {
    if (answer_.askAgain)
        *answer_.askAgain = static_cast<std::int16_t>(ui_->BBRZon->Value() == 1 ? 1 : 0);
    Unload();
}

// The ask-again setting keeps its old value here, even if the box was changed during the visit.
void BBRASK::Command3_Click() {
    if (answer_.zone2008)
        *answer_.zone2008 = 0;
    if (answer_.zone2006)
        *answer_.zone2006 = 0;
    Unload();
}

void askBBRZone(std::int16_t &zone2008, std::int16_t &zone2006, std::int16_t &askAgain) {
    plat::showModal(new BBRASK(BbrZoneAnswer{&zone2008, &zone2006, &askAgain}));
}

} // namespace qel
