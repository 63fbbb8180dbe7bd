/*
 * Merges the lower and upper heights of the bodies into one ascending list, then marks which
 * storeys each body fills. SetAll runs both stages: AddHeight grows the list body by body and
 * clears Aktuell, and Create fills the presence table from the finished list and sets Aktuell.
 * Create has to come last, since an inserted level shifts the numbers of those above it.
 */
#include "drawing/body_levels.h"

#include "platform/vb.h"

namespace qel::drawing {

namespace {
void check(int index, int last) {
    if (index < 1 || index > last)
        throw vb::SubscriptOutOfRange();
}
} // namespace

std::int16_t LevelClass::Exist(int body, int level) const {
    check(body, kMaxBodies);
    check(level, kMaxLevels);
    // Each body has a row of 100 entries, so body 2 at level 3 is entry 203; row 0 and column 0
    // are unused.
    return exist_[static_cast<size_t>(body * (kMaxLevels + 1) + level)];
}

void LevelClass::setExist(int body, int level, std::int16_t value) {
    check(body, kMaxBodies);
    check(level, kMaxLevels);
    exist_[static_cast<size_t>(body * (kMaxLevels + 1) + level)] = value;
}

float LevelClass::Level(int i) const {
    check(i, kMaxLevels);
    return level_[static_cast<size_t>(i)];
}

void LevelClass::setLevel(int i, float height) {
    check(i, kMaxLevels);
    level_[static_cast<size_t>(i)] = vb::CInt(height);
}

// Moves entries i..LevelNr up one place and puts the height at i.
void LevelClass::insertAt(int i, float height) {
    const int n = static_cast<int>(LevelNr);
    check(n + 1, kMaxLevels);
    // Runs from the top down so that no level is overwritten before it has moved. The check above
    // throws on a full list before anything changes.
    for (int k = n; k >= i; --k)
        setLevel(k + 1, Level(k));
    LevelNr = static_cast<float>(n + 1);
    setLevel(i, height);
}

bool LevelClass::AddHeight(float low, float high, Prompt &prompt) {
    if (low == high)
        prompt.messageBox("En enhet med höjden 0");
    if (low > high) {
        prompt.messageBox("Error: En enhet med negativ höjd");
        return false;
    }
    if (LevelNr == 0) {
        LevelNr = 2;
        setLevel(1, low);
        setLevel(2, high);
        Aktuell = false;
        return true;
    }
    // Between two levels; a height equal to a level, or outside the list, adds nothing here.
    const auto placeBetween = [this](float h) {
        const int n = static_cast<int>(LevelNr);
        for (int i = 2; i <= n; ++i) {
            if (Level(i - 1) < h && h < Level(i)) {
                insertAt(i, h);
                return;
            }
        }
    };
    if (low < Level(1))
        insertAt(1, low);
    else
        placeBetween(low);
    // LevelNr is read afresh because the low height may just have been inserted. With levels 0 and
    // 3, a body from 1 to 5 gives 0, 1, 3 and then 0, 1, 3, 5.
    if (high > Level(static_cast<int>(LevelNr)))
        insertAt(static_cast<int>(LevelNr) + 1, high);
    else
        placeBetween(high);
    Aktuell = false;
    return true;
}

void LevelClass::Create(std::span<const std::pair<float, float>> bodies) {
    const int n = static_cast<int>(LevelNr);
    for (size_t b = 0; b < bodies.size(); ++b) {
        const int body = static_cast<int>(b) + 1;
        const auto [ground, top] = bodies[b];
        // With levels 0, 3, 6, a body from 0 to 3 gets -1 at level 1 and 0 at level 2. The last
        // level starts no storey, so it gets 0 below.
        for (int h = 1; h <= n - 1; ++h)
            setExist(body, h, ground <= Level(h) && top >= Level(h + 1) ? -1 : 0);
        if (n >= 1)
            setExist(body, n, 0);
    }
    Aktuell = true;
}

void LevelClass::SetAll(std::span<const std::pair<float, float>> bodies, Prompt &prompt) {
    for (size_t b = 0; b < bodies.size(); ++b) {
        if (!AddHeight(bodies[b].first, bodies[b].second, prompt)) {
            prompt.messageBox("Error in creating level for cube " + std::to_string(b + 1));
            return;
        }
    }
    Create(bodies);
}

} // namespace qel::drawing
