#pragma once
// The drawing sums: per-facade values and the drawing's totals, first summed (areas, and every other
// value as value times area or volume), then averaged; the split of the wall total over the four
// directions; and the transfer of a reviewed set of sums into the calculation input of a project.
//
// Facade items: 0 roof, 1..4 the walls south, east, west, north, 5 base. The drawing editor numbers the
// directions its own way; FacadeItemOfEditorDirection maps its numbering to the items.
#include "construction/qel_arch_file.h"

#include <string>
#include <vector>

namespace qel {
struct Project;
}

namespace qel::drawing {

// ---- One facade ----
void ClearFacade(WallClass &w);
// Adds another facade's values, area-weighted, into this facade's sums.
void AddFacade(WallClass &sum, const WallClass &w);
// Turns the sums into averages (the glass share becomes a percentage); no wall gives heaviness 0.02 and
// U 1, no window the neutral window values.
void AverageFacade(WallClass &w);
// Clearing keeps a facade's revision values, and copying neither takes nor changes them.
// The core values of another facade (every value the facade files).
void CopyFacadeFrom(WallClass &w, const WallClass &from);
// Divides the wall sums by wallArea when it is at least 0.05.
void AverageFacadeByWallArea(WallClass &w, float wallArea);

// ---- The totals ----
// The horizontal values of one body for a height interval: base from the body's base facade type (the
// temperature below from body 1's), floor area, storeys in proportion to the interval's height, usable
// area, volume and indoor heaviness by the body's heaviness class. A body of no height gets 0 storeys
// and a message instead of a division by zero.
std::vector<std::string> SetBodyHorizontal(const QELArchFile &d, GraphResultClass &sums, int body,
                                           float baseArea, float intervalHeight);

void ClearSums(GraphResultClass &g);
// The facades, the totals and the first four roof-window shading values of another set of sums; the
// identity, the ticks, the wall shading values and the last two roof-window ones stay.
void CopySumsFrom(GraphResultClass &g, const GraphResultClass &from);
// Adds one group of bodies into the total; roof, base temperature and heaviness are not added.
void AddGroup(GraphResultClass &total, const GraphResultClass &group);
void ZeroBase(GraphResultClass &g);
void ZeroRoof(GraphResultClass &g);
// Walls, roof, volume and base all at least 0.05.
bool SumsExist(const GraphResultClass &g);
// Averages the horizontal values of a group (floors, roof, base, indoor heaviness), each by its own area.
void AverageGroupHorizontal(GraphResultClass &g);
// Turns the total's sums into averages. A drawing without walls is left as it is, with a message. A roof with
// no area outside its windows, or no base, gets zero values for that part and a message for each; no value
// becomes infinite or not a number.
std::vector<std::string> AverageTotal(GraphResultClass &g);

// The item of the editor's direction 1..4 (1 -> 4, 2 -> 2, 3 -> 1, 4 -> 3); 0 and 5 stay.
int FacadeItemOfEditorDirection(int direction);

// Spreads rev's wall total over the four directions: the editor's directions 1 and 3 take the share xa
// of half the total, 2 and 4 the share ya; then the U-value and heaviness of the opaque walls follow
// from the windows of the four directions (windows count with heaviness 0.05).
void SplitFacades(GraphResultClass &g, float xa, float ya, const GraphResultClass &rev);

// Writes the sums into the calculation input of the project: walls, windows and their shading per
// direction, no doors, roof and roof windows, floors, volume, base, leakage and thermal storage.
void TransferToProject(const GraphResultClass &g, Project &p);

} // namespace qel::drawing
