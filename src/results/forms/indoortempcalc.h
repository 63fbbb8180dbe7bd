#pragma once
// "inomhustemperaturer": the highest allowed daytime indoor temperature at which the chillers' power meets
// the power the user allows, found by repeated calculation runs. Modal. OK keeps the temperature found;
// Cancel and the close box put back what the dialog opened with and recalculate.
#include "common/services.h"
#include "engine/cooling_limit_search.h"
#include "platform/offset_array.h"
#include "platform/qt/form.h"
#include "platform/qt/form_controls.h"

#include <array>
#include <memory>
#include <optional>

namespace Ui {
class Indoortempcalc;
}

namespace qel {

class Language;

// What the dialog works on: the values of the day type shown, the runs and what OK does besides.
class CoolingLimitHost {
public:
    virtual ~CoolingLimitHost() = default;
    virtual CoolingLimitValues values() const = 0;
    // The reading of the last run as its tables and result stand.
    virtual CoolingRunReading current() const = 0;
    // Writes the values into the project and runs once.
    virtual CoolingRunReading run(const CoolingLimitValues &v) = 0;
    // OK: the results are refreshed, the change stamp renewed, one run, the diagrams redrawn.
    virtual void accept(const CoolingLimitValues &v) = 0;
};

// The system dialog's flow choice per day type; that dialog fills its own from the project's flow
// selection when it opens, so only the selection reaches a run.
struct CoolingLimitFlowChoice {
    vb::OffsetArray<std::int16_t, 1, 2> AutoFlow{};
};

class Indoortempcalc : public plat::Form {
    Q_OBJECT
public:
    // The services give the figures' number format and tell the end of a search.
    Indoortempcalc(std::shared_ptr<CoolingLimitHost> host, const Language &language, Services services,
                   QWidget *parent = nullptr);
    ~Indoortempcalc() override;

    plat::TextBox *kylmask() const;
    plat::Label *indoortemp() const;
    plat::Label *aktuell_coolm() const;
    plat::CommandButton *opt1() const;
    plat::CommandButton *ok() const;
    plat::CommandButton *cancel() const;
    plat::PictureBox *Step() const;
    plat::PictureBox *StepG() const;

    void opt1_Click();
    void ok_Click();
    void cancel_Click();
    // A determination is going on: its steps run from the event loop.
    bool searching() const { return search_.running(); }
    const CoolingLimitSearch &search() const { return search_; }

protected:
    bool queryUnload() override;

private:
    void advance();
    // The highest indoor temperature the last run reached.
    void show(const CoolingRunReading &r);
    void endOfSearch();
    void restoreAndClose();

    std::unique_ptr<Ui::Indoortempcalc> ui_;
    const Language &language_;
    Services services_;
    std::shared_ptr<CoolingLimitHost> host_;
    CoolingLimitSearch search_;
    bool cancelPending_ = false;
    bool closing_ = false;
};

// What the program gives the dialog: the host of the day type shown (never null), the texts in the user's
// language, and the services for the figures' number format and the end of a search.
struct IndoortempcalcContext {
    std::shared_ptr<CoolingLimitHost> host;
    const Language &language;
    Services services;
};

// Opens the dialog modally over the host's project and returns when it is closed.
void showIndoortempcalc(const IndoortempcalcContext &context);

} // namespace qel
