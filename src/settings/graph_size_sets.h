#pragma once
// The named size sets of the graph copy window, kept in the program settings: set 0 is the window's own
// last state, sets 1 to stapleSizeDataNrOf the sets the user saves, loads and deletes (at most 100).
// The questions the window asks before each change, and the changes after a Yes.
#include "settings/printer_prop.h"

#include <string>
#include <vector>

namespace qel {

class ProgramSettings;

inline constexpr int kMaxNamedSizeSets = 100;

enum class SizeSetMode { Save, Load, Delete };

// The window's texts around the numbers and names; the defaults are the Swedish ones.
struct SizeSetTexts {
    std::string newEntry = "New";
    std::string saveNew = "Vill du spara aktuella data på plats ";
    std::string saveOver = "Vill du spara aktuella data på plats (gamla värden skrivs över)";
    std::string load = "Vill du hämta värden från plats ";
    std::string remove = "Vill du ta bort värden från plats ";
    std::string withName = " med namn ";
    std::string saveTitle = "SPARA";
    std::string loadTitle = "HÄMTA";
    std::string deleteTitle = "TA BORT";
    std::string usedNote = "Ett använt set. Nr = ";
    std::string newNote = "Ett nytt set. Nytt nr = ";
    std::string full = "Det finns redan 100 sparade storlekar. Ta bort en innan du sparar en ny.";
};

// The list of the size-set panel: the entry for a new set, then the names of sets 1 to
// stapleSizeDataNrOf, so that position k shows set k.
std::vector<std::string> SizeSetList(ProgramSettings &s, const SizeSetTexts &t);

// The note under the list for a position (0 or below: a new set).
std::string SizeSetNote(const ProgramSettings &s, int position, const SizeSetTexts &t);

// OK is offered in every mode, except Delete with the new entry chosen.
bool SizeSetOkEnabled(SizeSetMode mode, int position);

// The Yes/No question before a change; refused: no question, the message in text, nothing may change
// (saving a new set when all 100 places are taken, or a position outside the list).
struct SizeSetQuestion {
    std::string text;
    std::string title;
    bool refused = false;
};
SizeSetQuestion AskSizeSet(ProgramSettings &s, SizeSetMode mode, int position, const SizeSetTexts &t);

// After a Yes. Save: position 0 makes a new set after the last one; values' name, font, size and legend
// go into the set (its black-and-white switch stays); returns the set's number. Load: a copy of the set
// (position 0: the window's last state). Delete: removes set position (1 or more) and moves the sets
// above it down by one.
int SaveSizeSet(ProgramSettings &s, int position, const CopySizeClass &values);
CopySizeClass LoadSizeSet(ProgramSettings &s, int position);
void DeleteSizeSet(ProgramSettings &s, int position);

} // namespace qel
