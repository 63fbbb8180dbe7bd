#pragma once
// The energy-concept help figure: its built-in texts and what its explanation panel shows for each of the
// question-mark pictures.
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace qel::tools {

// The built-in texts in the order they are offered to the language table (5281 twice).
const std::vector<std::pair<int, std::string>> &energyConceptDefaults();

// The question-mark pictures: indices 0 to 4 and 6 to 9, 4 the large one on the panel.
inline constexpr std::array<int, 9> kAskMeIndices = {0, 1, 2, 3, 4, 6, 7, 8, 9};
// Where picture i lies (twips; on the panel for 4).
std::pair<int, int> askMePlace(int index);

struct ConceptExplanation {
    std::string header;
    std::array<std::string, 4> text;    // ExplainText 1 to 4
    std::array<std::string, 4> heading; // ExplainTextH 1 to 4
};

// What the panel shows for picture index; text gives a language text by number.
ConceptExplanation energyConceptExplanation(int index, const std::function<std::string(int)> &text);

} // namespace qel::tools
