#pragma once
// "Välj tillhörande zon för BBR beräkning": after a climate file without a zone record, the building's
// climate zone by the 2008 and the 2006 zoning, and whether to ask again. Modal.
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"

#include <cstdint>
#include <memory>

namespace Ui {
class BBRASK;
}

namespace qel {

// What the question answers into: the stored zone numbers and the setting that asks it.
struct BbrZoneAnswer {
    std::int16_t *zone2008 = nullptr;
    std::int16_t *zone2006 = nullptr;
    std::int16_t *askAgain = nullptr; // GetBBRZone
};

class BBRASK : public plat::Form {
    Q_OBJECT
public:
    explicit BBRASK(BbrZoneAnswer answer, QWidget *parent = nullptr);
    ~BBRASK() override;

    void Command2_Click(); // Ok
    void Command3_Click(); // Hoppa över

private:
    std::unique_ptr<Ui::BBRASK> ui_;
    BbrZoneAnswer answer_;
};

// Asks modally and returns when the question is closed.
void askBBRZone(std::int16_t &zone2008, std::int16_t &zone2006, std::int16_t &askAgain);

} // namespace qel
