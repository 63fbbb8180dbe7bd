#pragma once
// The print page of the design water temperatures: one block per circuit curve (radiators, then
// ventilation) with its end points, its break points, its settings and a small chart, and a line for the
// hot-water supply temperature. Drawn on any canvas in centimetres, 18.4 × 22.9 cm.
namespace qel {
class Canvas;
}

namespace qel::heat {

class Primärenergi;

constexpr double kSupplyPageWidth = 18.4, kSupplyPageHeight = 22.9; // cm
// The break-point rows a block has room for.
constexpr int kPrintedBreakPoints = 8;

void paintSupplyTemperaturePage(Canvas &canvas, const Primärenergi &supply);

} // namespace qel::heat
