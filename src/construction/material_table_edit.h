#pragma once
// The material-table editor without its window: a working table of the material library, edited by
// name, value, thickness and kind, with add, remove, numbered variants, a sort by name and a restore of
// the built-in materials. Only Accept writes the library, and it tells where every material went so that
// the layer types keep pointing at the same materials.
#include "common/prompt.h"
#include "common/services.h"
#include "construction/material.h"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace qel {

struct MaterialEntry {
    std::string name;
    float value = 0;            // kind 0: conductivity; kind 2: fixed resistance
    std::int16_t thickness = 0; // mm
    std::int16_t kind = kConductive;
    std::optional<int> initial; // the material number when the table was loaded
    bool operator==(const MaterialEntry &) const = default;
};

class MaterialTableEdit {
public:
    static constexpr int kMaxN = Material::kLast; // n, the highest position, is at most 250
    static constexpr int kRemoved = -99;

    explicit MaterialTableEdit(Services services) : services_(services) {}

    // Position i holds material i - 1.
    std::vector<MaterialEntry> entries;
    int selected = 0;
    int n() const { return static_cast<int>(entries.size()) - 1; }

    void Load(const Material &library);
    // The thickness from a typed number, whole millimetres; false with a message beyond 16 bits.
    bool SetThickness(double typed);
    // False with a message when the table is full.
    bool Add();
    // False (nothing changed) for the last remaining material.
    bool Remove();
    // A copy of the selected entry behind it, with the next variant mark; false at either limit.
    bool Variant();
    static std::string NextVariantName(const std::string &name);
    // Ascending by upper-cased name, equal names keeping their order.
    void Sort();
    // Replaces the working table by the built-in materials; the library itself changes only at Accept,
    // and the layer types keep their numbers.
    void Restore(const Material &builtIn);
    // Writes the table into the library; answers the new number of every loaded material, kRemoved for
    // a removed one.
    std::map<int, int> Accept(Material &library) const;
    // A layer type on material nr follows its material; on a removed one it becomes 0 and absent.
    static void FollowMaterial(const std::map<int, int> &moved, std::int16_t &nr, bool &exists);

private:
    Services services_;
};

} // namespace qel
