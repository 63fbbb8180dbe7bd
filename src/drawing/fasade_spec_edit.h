#pragma once
// The facade-type editor without its window: the facade types of one surface kind, a working copy of one
// of them with its parts, the part rows and their sum, and Store with its questions about the measures.
// Deleting a facade type renumbers the bodies' references so that each keeps its facade type.
#include "drawing/drawing_list_edit.h"

#include <functional>
#include <string>
#include <vector>

namespace qel::drawing {

class FasadeSpecEdit : public DrawingListEdit<FasadeData> {
public:
    static constexpr int kMaxParts = 255;
    // Part measures.
    static constexpr int kRemaining = 0, kShare = 1, kSquareMetres = 2, kCount = 3;

    // stamp renews the project's change stamp; it runs on every accepted write.
    FasadeSpecEdit(QELArchFile &drawing, Services services, std::function<void()> stamp);

    int Types = 0; // the surface kind listed: 0 roof, 1 wall, 2 base slab, 3 advanced
    // IndexToEdit: the facade type shown, numbered over all kinds.

    // The numbers of the listed facade types, in list order.
    std::vector<int> Listed() const;
    // Shows facade type n, asking first whether to keep edits of the one shown.
    void Select(int n);

    // The part count from a typed number: whole, 1..255; new parts take construction 1.
    void SetPartCount(double typed);
    // "name 'type ..." rows of the parts; a construction number below 1 becomes 1.
    std::vector<std::string> PartRows();
    // The sum of every part's value, whatever its measure.
    float SumPart() const;
    void AddPart(int construct, int measure, float value);
    // Asks, then removes part k (1-based); the only part stays.
    bool DeletePart(int k);
    // The menu type with the temperature it imposes (a base slab has a fixed temperature).
    void SetMenuType(int m);

    // Appends a facade type of the listed kind and shows it; 0 when the list is full.
    int Add();
    // Asks, then deletes the facade type shown.
    bool Delete();
    // Questions about more than two remaining-area parts or shares outside 0..1 (Yes stops), then writes.
    bool Store();
};

} // namespace qel::drawing
