#pragma once
// The economy dialog ("Ekonomi"): the current building's yearly energies and costs priced with the
// project's economy values, beside a stored reference object, with the difference reference minus
// current and the pay-back time. Modal. Its fields are loaded once per opening; OK stores them in the
// project and the settings and refreshes the economy pair, Cancel stores nothing.
#include "common/forms/window_desktop.h"
#include "common/required_function.h"
#include "common/services.h"
#include "economy/economy_dialog.h"
#include "platform/qt/print_output.h"
#include "printing/page_frame.h"

#include "platform/qt/form.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <string>

class QLabel;
class QLineEdit;
class QCheckBox;
class QWidget;

namespace Ui {
class Ekonomi;
}

namespace qel {

class ProgramSettings;

// What the dialog reads and writes besides its own boxes.
struct EkonomiContext {
    Project &project;
    ProgramSettings &settings;
    RunEnergies run;                      // the last run's energies per m² and the floor area
    bool coolingDay = true;               // the current day type's cooling factor is exactly 1
    RequiredFunction<void()> stamp;       // the project's change stamp, after OK changed it
    RequiredFunction<void()> refreshPair; // Economy.SetPrecent, then EconomyRef.SetRef
    RequiredFunction<PageFrameInputs()> frameInputs;
    // The numbers typed and shown, as the program reads and writes them, and its prompt.
    Services services;
    plat::PrintOutput print; // where the printout's PDF goes, and the user told so
    WindowDesktop &desktop;  // the main window it opens centred on
};

class Ekonomi : public plat::Form {
    Q_OBJECT
public:
    Ekonomi(EkonomiContext context, QWidget *parent = nullptr);
    ~Ekonomi() override;

    const EconomyEntries &entries() const { return entries_; }
    const EconomyFigures &figures() const { return figures_; }
    const ReferenceRecord &workingRecord() const { return working_; }

    void ShowAll_MouseUp();
    void showref_Click();
    void återgå_Click();
    void Lockit_Click();
    // The help panel with the text for the button's index, by the menu language.
    void Help_Click(int index);
    void ok_Click();
    // The printout as a PDF; its path, or empty when it could not be written (the user is told).
    QString Skrivut_Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void declareBoxes();
    // Every number box holds a number of its quantity; otherwise the user is told and false.
    bool entriesValid();
    void Opening();
    void readEntries();
    void Calc();
    void showFigures();
    void showReferenceCoolingRow(bool on);

    std::unique_ptr<Ui::Ekonomi> ui_;
    EkonomiContext ctx_;
    EconomyEntries entries_;
    EconomyFigures figures_;
    ReferenceRecord working_;
    bool opened_ = false;
    bool filling_ = false;
    std::array<QLabel *, 13> energiv_{};
    std::array<QLineEdit *, 3> EnergyCost_{};
    std::array<QLineEdit *, 4> Energiprisökning_{};
    std::array<QLabel *, 3> kostnad_{};
    std::array<QLabel *, 11> Refkostnad_{};
};

// The main window's economy entry: the dialog, modal; returns when it closes.
void showEkonomi(EkonomiContext context, QWidget *parent = nullptr);

} // namespace qel
