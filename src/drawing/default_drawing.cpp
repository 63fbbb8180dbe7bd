/*
 * Fills a drawing from the project's table input: it resets the lists, then adds constructions,
 * facade types, leakage data and one body. Items start at index 1, so slot 0 is a filler and MyNr
 * equals the index. The order of steps matters: the roof and slab step sizes the lists, walls
 * continue the numbering at 3, windows follow the walls, and the facade types need the
 * construction numbers both steps return. Input that would cause a division by zero adds a message
 * to the returned list and leaves that item at its defaults.
 */
#include "drawing/default_drawing.h"

#include "common/services.h"
#include "drawing/plane_geometry.h"
#include "engine/clamped_interpolation.h"
#include "platform/vb.h"
#include "project/project_model.h"

#include <array>
#include <cmath>

namespace qel::drawing {

namespace {

// A single group keeps the plain text; with more groups the number is added, so group 2 of 4 ends
// in " Nr2".
std::string numbered(int text, int count, int g, const Services &services) {
    return count == 1 ? services.text(text) : services.text(text) + " Nr" + std::to_string(g);
}

// The lot, the lists, and the roof and slab with their constructions and facade types.
void setUpRoofAndSlab(QELArchFile &d, Project &p, const Services &services) {
    d.UserRights = 1;
    d.EditRights = 1;
    d.Lot_Length = 62;
    d.Lot_Width = 100;
    d.Lot_Direction = 0;
    p.DrawingInUse = 1;

    // Each list is one longer than its item count because slot 0 is unused. The body at index 1
    // exists from here on, which sizeBody relies on.
    d.Cube.assign(2, CubeClass{});
    d.Construct.assign(3, ConstructData{});
    d.FasadeDataList.assign(3, FasadeData{});
    d.Leakage.assign(2, LeakageData{});
    d.CombiData.assign(1, 0);
    d.CombiDataNr = 0;

    ConstructData &roof = d.Construct[1];
    roof.MyNr = 1;
    roof.Name = services.text(4087);
    roof.Uval = p.Qe_Roof(2);
    ConstructData &base = d.Construct[2];
    base.MyNr = 2;
    base.MenuType = 2;
    base.Name = services.text(4088);
    base.Uval = p.Qe_Base(2);
    FasadeData &roofType = d.FasadeDataList[1];
    roofType.MyNr = 1;
    roofType.Name = services.text(4037);
    roofType.MenuType = 0;
    // The first number of a part is the construction's index and the last its share of the facade,
    // so this type is entirely construction 1, the roof.
    roofType.Parts = {{1, 1, 1}};
    FasadeData &baseType = d.FasadeDataList[2];
    baseType.MyNr = 2;
    baseType.Name = services.text(4039);
    baseType.MenuType = 2;
    baseType.Parts = {{2, 1, 1}};
    baseType.Temp = p.Qe_Base(3);
    baseType.TempType = 2;
    d.ConstructNr = 2;
}

// Wall constructions; the construction each direction's wall uses.
std::array<std::int16_t, 4> addWallConstructions(QELArchFile &d, const Project &p, const Services &services) {
    const int walls = p.Bl_Wall(2);
    std::array<std::int16_t, 4> wallMap{};
    // Any other group count, 3 included, adds nothing: the map stays all zero and ConstructNr
    // stays 2.
    if (walls == 1 || walls == 2 || walls == 4) {
        for (int g = 1; g <= walls; ++g) {
            ConstructData c;
            c.MyNr = static_cast<std::int16_t>(2 + g);
            c.MenuType = 1;
            c.Name = numbered(4091, walls, g, services);
            c.Uval = p.Qe_Wall(g - 1, 2);
            c.heavyness = HeavinessClass(p.Qe_Wall(g - 1, 1));
            d.Construct.push_back(c);
        }
        // Directions 0 and 3 share the first of two groups, directions 1 and 2 the second.
        // sizeBody pairs the directions the same way.
        wallMap = walls == 1   ? std::array<std::int16_t, 4>{3, 3, 3, 3}
                  : walls == 2 ? std::array<std::int16_t, 4>{3, 4, 4, 3}
                               : std::array<std::int16_t, 4>{3, 4, 5, 6};
        d.ConstructNr = static_cast<std::int16_t>(2 + walls);
    }
    return wallMap;
}

// Window constructions after the walls, their shading from their shading group; the construction each
// direction's windows use.
std::array<std::int16_t, 4> addWindowConstructions(QELArchFile &d, const Project &p,
                                                   const Services &services) {
    const int windows = static_cast<int>(MaxOf(p.Bl_Window(1), p.Bl_Window(2)));
    std::array<std::int16_t, 4> windowMap{};
    if (windows == 1 || windows == 2 || windows == 4) {
        // Taken before the loop as the base for numbering: with two wall constructions ConstructNr
        // is 4, so the windows become 5 and up. The numbers must equal the positions push_back
        // gives the items.
        const int n = d.ConstructNr;
        for (int k = 0; k < windows; ++k) {
            // One group takes its U-value from direction 0 and the rest from direction 1.
            const int source = windows == 1 ? 1 : k;
            const int uSource = windows == 1 ? 0 : k;
            const int shadeChoice = windows == 4 ? k : 1;
            const int w = k + 1;
            ConstructData c;
            c.MyNr = static_cast<std::int16_t>(n + 1 + k);
            c.MenuType = 3;
            c.heavyness = 0;
            c.Name = numbered(4092, windows, w, services);
            c.InternalShades = vb::CInt(p.Lv_InternalShade);
            c.Uval = p.Qe_Window(uSource, 2);
            // The input is in percent and the construction holds a fraction: 70 becomes 0.7.
            c.GlasPart = p.Qe_Window(source, 3) / 100;
            c.SolarFactor = p.Qe_Window(source, 1);
            c.Shades = p.Bl_Avskuggning(shadeChoice);
            c.solarParDir1 = p.Qe_ShadeFaktorDir(w, 0);
            c.solarParDir2 = p.Qe_ShadeFaktorDir(w, 1);
            c.solarParDiff1 = p.Qe_ShadeFaktorDiff(w, 0);
            c.solarParDiff2 = p.Qe_ShadeFaktorDiff(w, 1);
            c.solarParTemp1 = p.Qe_ShadeOnTemp(w, 0);
            c.solarParTemp2 = p.Qe_ShadeOnTemp(w, 1);
            d.Construct.push_back(c);
        }
        const auto at = [n](int i) { return static_cast<std::int16_t>(n + i); };
        windowMap = windows == 1   ? std::array<std::int16_t, 4>{at(1), at(1), at(1), at(1)}
                    : windows == 2 ? std::array<std::int16_t, 4>{at(1), at(2), at(2), at(1)}
                                   : std::array<std::int16_t, 4>{at(1), at(2), at(3), at(4)};
        d.ConstructNr = static_cast<std::int16_t>(n + windows);
    }
    return windowMap;
}

// Wall facade types: one per direction when any grouping asks for it, else two.
void addWallFacadeTypes(QELArchFile &d, const Project &p, const std::array<std::int16_t, 4> &wallMap,
                        const std::array<std::int16_t, 4> &windowMap, std::vector<std::string> &messages) {
    const int walls = p.Bl_Wall(2);
    const bool perDirection =
        p.Bl_Wall(0) == 4 || p.Bl_Window(0) == 4 || p.Bl_Window(1) == 4 || p.Bl_Window(2) == 4;
    const int wallTypes = perDirection ? 4 : 2;
    for (int dir = 0; dir < wallTypes; ++dir) {
        FasadeData t;
        t.MyNr = static_cast<std::int16_t>(3 + dir);
        t.Name = "Wall Nr" + std::to_string(3 + dir);
        t.MenuType = 1;
        t.Parts = {{1, 1, 1}};
        const float wallArea = p.Qe_Wall(dir, 0);
        const bool wallPart = walls == 1 || walls == 2 || (walls == 4 && perDirection);
        // The map is filled for all four directions at once with numbers of at least 3, so a zero
        // in the first entry means there are no window constructions.
        const bool windowPart = windowMap[0] != 0;
        if ((wallPart || windowPart) && wallArea == 0) {
            messages.push_back("Facade type " + std::to_string(3 + dir) +
                               " has no wall area in the input: it keeps its default part.");
        } else {
            // A window part follows a wall part only; an unused second part would point at no
            // construction and take the rest of the facade.
            if (wallPart) {
                // The wall area includes its windows, so the two shares add up to 1: a wall of 50
                // with windows of 10 gives 0.8 and 0.2.
                t.Parts = {
                    {wallMap[static_cast<size_t>(dir)], 1, (wallArea - p.Qe_Window(dir, 0)) / wallArea}};
                if (windowPart)
                    t.Parts.push_back(
                        {windowMap[static_cast<size_t>(dir)], 1, p.Qe_Window(dir, 0) / wallArea});
            }
        }
        d.FasadeDataList.push_back(t);
    }
    // The roof and base types come first, so the last index is 6 with one type per direction and 4
    // with two types.
    d.FasadeDataNr = static_cast<std::int16_t>(2 + wallTypes);
}

// The building body sized from the floor and wall areas.
void sizeBody(QELArchFile &d, const Project &p, std::vector<std::string> &messages,
              const Services &services) {
    d.CubeNr = 1;
    CubeClass &body = d.Cube[1];
    body.MyNr = 1;
    body.Name = services.text(4093) + " 1";
    const float area = p.Qe_Floor(0);
    const auto w = [&p](int dir) { return p.Qe_Wall(dir, 0); };
    const int grouping = p.Bl_Wall(0);
    if (p.Qe_Floor(3) > 0 && (grouping == 1 || grouping == 2 || grouping == 4)) {
        // Two adjacent walls have the areas X*h and Y*h, so their product divided by the floor
        // area X*Y is the height squared. Walls of 36 and 24 on a floor of 96 give 864 / 96 = 9, a
        // height of 3. With four separate areas each pair is averaged first.
        const float product = grouping == 1   ? w(0) * w(0)
                              : grouping == 2 ? w(1) * w(0)
                                              : (w(2) + w(1)) * (w(3) + w(0)) / 4;
        const float height = area > 0 ? std::sqrt(product / area) : 0.0f;
        // The negated comparison also catches NaN, which a negative quotient under the root
        // yields; isfinite stops an infinite height.
        if (!(height > 0) || !std::isfinite(height)) {
            messages.push_back(
                "The floor and wall areas give the building no height: the body keeps its default size.");
        } else {
            body.Height = height;
            const float h = body.Height;
            if (grouping == 1) {
                body.XL = w(0) / h;
                body.YL = body.XL;
            } else if (grouping == 2) {
                body.XL = w(0) / h;
                body.YL = w(1) / h;
            } else {
                body.XL = (w(3) + w(0)) / h / 2;
                body.YL = (w(2) + w(1)) / h / 2;
            }
            // Xo and Yo are the body's centre, so a body 12 long spans 6 to 18 along x and stays
            // clear of the origin.
            body.Xo = body.XL;
            body.Yo = body.YL;
        }
    }
}

} // namespace

std::vector<std::string> BuildDefaultDrawing(QELArchFile &d, Project &p, const Services &services) {
    std::vector<std::string> messages;
    setUpRoofAndSlab(d, p, services);
    const std::array<std::int16_t, 4> wallMap = addWallConstructions(d, p, services);
    const std::array<std::int16_t, 4> windowMap = addWindowConstructions(d, p, services);
    addWallFacadeTypes(d, p, wallMap, windowMap, messages);

    d.LeakageNr = 1;
    d.Leakage[1].MyNr = 1;
    d.Leakage[1].Data1 = p.Qe_Leaking;
    d.Leakage[1].Data2 = p.Qe_Leaking2;

    sizeBody(d, p, messages, services);

    // Text 4103 + i goes to the slot listed at position i: 4103 to slot 9, 4109 to slot 0. Slots
    // 5, 6 and 8 are not written.
    const int descriptionSlots[] = {9, 7, 1, 3, 2, 4, 0};
    for (int i = 0; i < 7; ++i)
        d.Description[static_cast<size_t>(descriptionSlots[i])] = services.text(4103 + i);
    return messages;
}

} // namespace qel::drawing
