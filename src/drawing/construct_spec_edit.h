#pragma once
// The construction editor without its window: a working copy of one construction of the drawing, the
// question about unsaved edits when another one is chosen, the type choice, and add, delete and store.
// Deleting renumbers the facade types' references so that each keeps its construction.
#include "drawing/drawing_list_edit.h"

#include <functional>
#include <string>
#include <vector>

namespace qel::drawing {

class ConstructSpecEdit : public DrawingListEdit<ConstructData> {
public:
    // stamp renews the project's change stamp; it runs on every accepted write.
    ConstructSpecEdit(QELArchFile &drawing, Services services, std::function<void()> stamp);

    std::vector<std::string> List() const;
    // Chooses construction n (1-based), asking first whether to keep edits of the one shown.
    void Select(int n);
    // Construction types: 0 roof, 1 wall, 2 slab, 3 window, 4 door, 5 advanced. All but windows and
    // advanced ones have no glass.
    void SetType(int menuType);
    // A heaviness option 10 × panel + class.
    void SetHeavinessOption(int option);
    // Appends a construction and shows it; 0 when the list is full.
    int Add();
    // Asks, then deletes the chosen construction and shows the one that took its place.
    bool Delete();
    // Writes the working copy; false, with a message, while none is chosen.
    bool Store();
};

} // namespace qel::drawing
