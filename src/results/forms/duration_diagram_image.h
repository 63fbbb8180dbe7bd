#pragma once
// A duration diagram painted for a picture box: the frame with its title, the climate line, the value
// scale on both sides, the duration axis in per cent, the curves and their legend.
#include "results/duration_curves.h"

#include <QImage>
#include <QSize>

#include <cstdint>
#include <functional>
#include <string>

namespace qel {

// The box is 800 diagram units wide and the plot runs from 100 to 700, as the reading at a click takes it.
inline constexpr double kDurationDiagramUnits = 800;

// fontPixels: the height of the texts; text(n) gives language text n.
QImage paintDurationDiagram(const DurationDiagram &diagram, QSize size, int fontPixels,
                            const std::function<std::string(std::int16_t)> &text,
                            const std::string &climateName);

} // namespace qel
