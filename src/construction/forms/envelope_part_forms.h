#pragma once
// The dialogs behind the building dialog, each in its own file: facades "Kon_wall", roof "Kon_roof",
// slab on ground "Kon_base", windows "Kon_win", doors "Kon_Port", the window key figures "InfoWin", the
// orientation "Val_ori" with its facade swap "skift_fasad", and the main window's building type "Byggnad"
// and internal-mass curve "BerInreTyngd", the window-type list "WinList" and the controlled-area editor
// "ControlledArea". A part dialog locks the building dialog while it is open and
// edits only its working copies, which its opener gives it; its OK checks everything before it writes.
#include "common/required_function.h"
#include "common/services.h"
#include "construction/forms/controlled_area_program.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace plat {
class Form;
}

namespace qel {

struct BuildingDialogProgram;
struct ClimateGlobals;
struct ConstructionWindowsState;
struct EnvelopeWorkingCopies;
class ExternalBuildingPart;
class Language;
struct Project;

plat::Form &showKon_wall(const BuildingDialogProgram &program);
plat::Form &showKon_roof(const BuildingDialogProgram &program);
// The slab dialog reads the building dialog's project (indoor temperatures, the slab calculator's target),
// envelope dialog mode, which it marks while open, and day type shown.
plat::Form &showKon_base(const BuildingDialogProgram &program);
plat::Form &showKon_win(const BuildingDialogProgram &program);
plat::Form &showKon_Port(const BuildingDialogProgram &program);
// Modal over its owner; the window areas are the window dialog's boxes (south, east, west, north).
// copies: the building dialog's working copies the figures are read from.
// windows: where the building dialog, whose floor area it shows, is kept.
void showInfoWin(QWidget *owner, const std::array<std::string, 4> &windowAreas,
                 const EnvelopeWorkingCopies &copies, const Language &language, const Services &services,
                 ConstructionWindowsState &windows);
// Modal over the building dialog, on its working copies.
void showVal_ori(EnvelopeWorkingCopies &working, const Project &project, const Language &language,
                 const Services &services, ConstructionWindowsState &windows, QWidget *owner);
// Modal over the orientation dialog; true when the facades of working were turned.
bool showSkift_fasad(EnvelopeWorkingCopies &working, const Language &language, const Services &services,
                     ConstructionWindowsState &windows, QWidget *owner);
// The building type, modeless, on the project and climate it edits.
// stamp: the project's change stamp, after OK changed it.
plat::Form &showByggnad(ConstructionWindowsState &windows, Project &project, ClimateGlobals &climate,
                        const Services &services, RequiredFunction<void()> stamp);
// The window-type list of library, modeless; nothing when the library holds no type. Opened by a
// construction window (supervisor), its OK hands that window the type's U-value and solar factor and
// writes nothing else; else the values go into the open building dialog, or into project.
// A line of the window library as its file writes it; a line without values heads the types below it.
struct WindowType {
    std::string name;
    std::string uValue;      // W/m²K
    std::string solarFactor; // total solar energy transmittance g, 0..1
};
// What the list takes of the program: the library's lines (its end entry among them), its texts, the
// services it reads numbers and shows them with, the mark that the results shown no longer match the
// project, the project's change stamp and the run its OK asks for.
struct WinListProgram {
    std::vector<WindowType> library;
    const Language &language;
    RequiredFunction<void()> resultsStale;
    EnvelopeWorkingCopies &buildingCopies; // written while the building dialog is open
    Services services;
    RequiredFunction<void(Project &)> stamp;
    RequiredFunction<void(const std::string &startedFrom)> run;
    // The one list the program keeps, and the building dialog's session it writes into while that is open.
    ConstructionWindowsState &windows;
};
plat::Form *showWinList(Project &project, WinListProgram program, QWidget *supervisor = nullptr);
// Loads the window-type list without showing it (its opening runs: a library without a type unloads it).
void loadWinList(Project &project, WinListProgram program);
// The controlled-area editor, modeless, on the controlled areas it edits.
plat::Form &showControlledArea(ExternalBuildingPart &part, const ControlledAreaProgram &program);
// The internal-mass curve of a typed factor, to look at.
plat::Form &showBerInreTyngd(ConstructionWindowsState &windows, const Language &language,
                             const Services &services);

} // namespace qel
