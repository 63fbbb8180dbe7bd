#pragma once
// The storey levels of the drawing: one ascending list of whole-metre heights gathered from the ground and
// top levels of all bodies, and for every body and level whether the body fills the storey that starts
// there. The list holds 99 levels; the presence table holds every body a drawing can have.
#include "common/prompt.h"

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace qel::drawing {

class LevelClass {
public:
    static constexpr int kMaxLevels = 99;
    static constexpr int kMaxBodies = 999;

    float LevelNr = 0;
    bool Aktuell = false;

    // Body 1..999, level 1..99; -1 when the body fills the storey from the level to the next.
    std::int16_t Exist(int body, int level) const;
    void setExist(int body, int level, std::int16_t value);
    // Level i (1..99), stored rounded to a whole metre, halves to even.
    float Level(int i) const;
    void setLevel(int i, float height);

    // Adds a body's lower and upper height (m); false, and nothing changed, for a negative height.
    bool AddHeight(float low, float high, Prompt &prompt);
    // bodies[b - 1] = (ground level, top level) of body b.
    void Create(std::span<const std::pair<float, float>> bodies);
    // Adds every body's heights in order, then fills the presence table; stops at a body it cannot add.
    void SetAll(std::span<const std::pair<float, float>> bodies, Prompt &prompt);
    void Reset() { LevelNr = 0; }

private:
    void insertAt(int i, float height);

    std::array<std::int16_t, kMaxLevels + 1> level_{};
    std::vector<std::int16_t> exist_ = std::vector<std::int16_t>((kMaxBodies + 1) * (kMaxLevels + 1));
};

} // namespace qel::drawing
