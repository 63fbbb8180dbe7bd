#pragma once
// The choices of the drawing values acceptance dialog: per field the computed value beside a revised one
// with a tick. A ticked field takes the typed value, an unticked one the computed value as shown. The
// ticks live in the revised sums, so the next opening shows the same choices.
//
// Field indexes: 4·r + d − 1 for row r 0..8 of facade direction d 1..4 (south, east, west, north);
// 36 + r the roof; 45..53 the base, volume, mass, leakage and storey values; 100 + 5·s + c the shading
// factors of row s 0..5 and column c 0..4 (roof, south, east, west, north).
#include "common/services.h"
#include "construction/qel_arch_file.h"

#include <map>
#include <string>
#include <vector>

namespace qel::drawing {

bool IsAcceptanceField(int index);
// Every field index: the direction grid, the roof, the scalar fields, the shading factors.
const std::vector<int> &AcceptanceFields();
// The fields in the order OK writes them (the scalars as 45, 46, 48, 47, 49..53).
const std::vector<int> &AcceptanceWriteOrder();
// The shading kind of shading row s (rows are not in kind order).
int ShadingKindOfRow(int row);

float AcceptanceFieldValue(const GraphResultClass &g, int index);
void SetAcceptanceFieldValue(GraphResultClass &g, int index, float value);

class AcceptanceChoices {
public:
    // The values are shown and read in the number format of services.
    explicit AcceptanceChoices(Services services) : services_(services) {}

    struct Field {
        std::string computed; // the computed value as shown
        std::string revised;  // the text of the revised box
        bool ticked = false;  // the revised text is the accepted value
    };

    // Every field from the two sums, as the dialog opens and on restore: a field ticked at the last OK
    // shows its revised value, any other the computed one.
    void Restore(const GraphResultClass &calc, const GraphResultClass &rev);
    // The user typed into a revised box: a text other than the computed one ticks the field.
    void Edit(int index, const std::string &text);
    // The user set or cleared a tick with the mouse; a cleared tick brings the computed value back.
    void SetTick(int index, bool ticked);

    const Field &field(int index) const;
    // The accepted value: the typed text when ticked, else the computed text; read with either sign.
    // A value beyond the Single range raises vb::Overflow.
    float Accepted(int index) const;
    // OK: every field's accepted value and tick into rev; on vb::Overflow rev is left as it was.
    void Accept(GraphResultClass &rev) const;

private:
    Field &at(int index);
    Services services_;
    std::map<int, Field> fields_;
};

} // namespace qel::drawing
