#pragma once
// The drawing editor's working geometry, without any window: the point, line and body-facade tables with
// their counts and scratch entries, the grid steps, the abort flag of a splitting pass, the storey levels
// and height intervals, and the computed state of every building body (corners, handles, extent and
// outline facades). The editor window only views and edits this; the bodies, facade types, constructions
// and leakage descriptions stay in the drawing itself.
//
// Bodies and lines hold point numbers, never coordinates: a point shared by two bodies or several lines is
// one entry of the point table, and its owner lists say who uses it.
#include "common/canvas.h"
#include "common/prompt.h"
#include "common/services.h"
#include "construction/qel_arch_file.h"
#include "drawing/body_levels.h"
#include "platform/vb.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qel::drawing {

inline constexpr int kFirstScratch = -5;
inline constexpr int kLastTableEntry = 999;
// The point, line and body-facade tables grow as the drawing needs, up to this number (16-bit numbers),
// so that a drawing of 999 bodies with its cut lines fits.
inline constexpr int kLastPlanEntry = 32000;

// One point of the plan drawing and the bodies and lines that use it.
struct PointClass {
    float MyNr = 0;
    float X = 0, Y = 0; // m
    bool free = false;
    std::int16_t OwnerNr = 0;
    std::int16_t LineOwnerNr = 0;
    std::vector<std::int16_t> Owner = std::vector<std::int16_t>(kLastTableEntry + 1);     // 1..999
    std::vector<std::int16_t> LineOwner = std::vector<std::int16_t>(kLastTableEntry + 1); // 1..999

    // Remove a body (line) owner; the point becomes free when it loses its last owner of both kinds.
    bool CubeRemove(int ownerToDelete);
    bool RemoveLineOwner(int ownerToDelete);
    // Remove the first matching entry; free is not touched.
    bool DelOwner(int owner);
    bool DelLineOwner(int owner);
    // Coordinates and owner lists onto another point; its number and free flag stay.
    void Copy(PointClass &to) const;
    bool SameAs(float xi, float yi) const { return X == xi && Y == yi; }
};

// One straight wall segment between two points, owned by a body facade, with a cache of what its end
// points give. The cache is refreshed by Set_myPrimValues, never by itself when a point moves.
struct LineClass {
    float PA_X = 0, PA_Y = 0;
    bool free = false;
    std::int16_t MyNr = 0;
    std::int16_t P1 = 0, P2 = 0;
    std::int16_t Used = 0, UsedSec = 0;
    double Xp1 = 0, Xp2 = 0, Yp1 = 0, Yp2 = 0;
    float Xmax = 0, Ymax = 0, Xmin = 0, Ymin = 0;
    std::int16_t XmaxP = 0, YmaxP = 0, XminP = 0, YminP = 0;
    float Xcenter = 0, Ycenter = 0;
    bool Indoors = false;
    float Length = 0; // m
    float Height = 0; // m
    std::int16_t LineType = 0;
    float LineOffset = 0, LineTilt = 0;

    std::int16_t Owner() const { return owner_; }
    void setOwner(int facade) {
        owner_ = static_cast<std::int16_t>(facade);
        free = false;
    }
    void releaseOwner() {
        owner_ = 0;
        free = true;
    }
    // Exposed area (m²) per facade index 1..4 and height step 1..999, and a reference per height step.
    float ExposedArea(int fasad, int height) const;
    void setExposedArea(int fasad, int height, float area);
    std::int16_t HeightRef(int height) const;
    void setHeightRef(int height, std::int16_t value);

    // The other end point of p, or 0 when p is neither end.
    int OtherPunkt(int p) const { return p == P1 ? P2 : (p == P2 ? P1 : 0); }
    // 0 when p is neither end; otherwise the other end (P1 when both ends are p).
    int HaveAPoint(int p) const;
    bool SameAsP(int pin1, int pin2) const {
        return (P1 == pin1 && P2 == pin2) || (P1 == pin2 && P2 == pin1);
    }
    bool SameAs(const LineClass &other) const { return SameAsP(other.P1, other.P2); }
    bool ConnectionLineP(int p1, int p2) const { return p1 == P1 || p1 == P2 || p2 == P1 || p2 == P2; }
    // The slope factor of a facade of direction 1..4; nothing for another direction.
    std::optional<float> Vinkelfak(int direction) const;

private:
    std::int16_t owner_ = 0;
    std::vector<float> exposed_;          // 4 × 999, made on the first write
    std::vector<std::int16_t> heightRef_; // 999, made on the first write
};

// One outline side of a building body: its owner body, its slot in the body's facade-type table and the
// lines that form it.
struct BodyFacade {
    std::int16_t MyNr = 0;
    std::int16_t Owner = 0;
    std::int16_t Ref = 1;
    std::int16_t StreckNr = 0;
    std::int16_t FasadDataPointer = 0;
    std::vector<std::int16_t> Streck = std::vector<std::int16_t>(kLastTableEntry + 1); // 1..999

    std::int16_t line(int index) const;
    void setLine(int index, int value);
    void AddLine(int line);
    void Copy(BodyFacade &to) const;
};

// What a building body computes from its values when it registers in the editor, and what the editor
// keeps of it between calls. Rebuilt, never filed.
struct BodyGeometry {
    std::int16_t TypeOfFigure = 0;
    float GroundLevel = 0; // m
    float Radie = 0;       // m, half the diagonal
    float RotateFrom = 0;  // radians
    std::int16_t HeightRefBase = 0, HeightRefRoof = 0;
    std::int16_t free = 0;
    std::int16_t CenterPunkt = 0;
    float MaxX = 0, MaxY = 0, MinX = 0, MinY = 0;
    float MarkRadius = 0;
    // Index pairs (i, j) with i, j in 1..2; row and column 0 unused.
    std::array<std::array<float, 3>, 3> CornerX{}, CornerY{};
    std::array<std::array<std::int16_t, 3>, 3> CornerPunkt{}, MittPunkts{};
    std::array<std::int16_t, 5> Corner{}; // 1..4 in outline order
    std::vector<std::int16_t> LineRef = std::vector<std::int16_t>(kLastTableEntry + 1);   // 1..999
    std::vector<std::int16_t> HeightRef = std::vector<std::int16_t>(kLastTableEntry + 1); // 1..999
};

// A table indexed -5..kLastPlanEntry that makes an entry on first read, numbered by its index.
template <typename T> class EditorTable {
public:
    T &operator()(int index) {
        const size_t at = slotOf(index);
        if (at >= slots_.size())
            slots_.resize(at + 1);
        auto &slot = slots_[at];
        if (!slot) {
            slot = std::make_unique<T>();
            slot->MyNr = static_cast<decltype(slot->MyNr)>(index);
        }
        return *slot;
    }
    bool has(int index) const {
        const size_t at = slotOf(index);
        return at < slots_.size() && slots_[at] != nullptr;
    }
    void put(int index, T item) {
        const size_t at = slotOf(index);
        if (at >= slots_.size())
            slots_.resize(at + 1);
        slots_[at] = std::make_unique<T>(std::move(item));
    }
    void clear() { slots_.clear(); }

private:
    static size_t slotOf(int index);
    std::vector<std::unique_ptr<T>> slots_;
};

// The body values that the building-part dialog reads and writes as one set.
struct BodyValues {
    std::string Name;
    std::array<std::int16_t, 6> FasadDataRef{};
    float Height = 0, Baselevel = 0, UndergroundLevel = 0;
    float Xo = 0, Yo = 0, XL = 0, YL = 0, Angle = 0;
    std::int16_t NrFloor = 0, heavyness = 0;
    float HeavynessValue = 0;
    bool operator==(const BodyValues &) const = default;
};

class DrawingWorkspace {
public:
    DrawingWorkspace(QELArchFile &drawing, Services services);

    QELArchFile &drawing() { return d_; }
    const QELArchFile &drawing() const { return d_; }
    Prompt &prompt() { return services_.prompt(); }
    // The texts, number format and prompt the editor and the geometry run use.
    const Services &services() const { return services_; }

    EditorTable<PointClass> Punkt;
    EditorTable<LineClass> Streck;
    EditorTable<BodyFacade> Fasade;
    std::int16_t PunktNr = 0, StreckNr = 0, FasadeNr = 0;
    float Udx = 0.1f, Udy = 0.1f; // m, the grid steps coordinates are rounded to
    std::int16_t Katastrof = 0;   // 1 stops a splitting pass
    // Faults of the tables' own bookkeeping, which tell the user nothing: the latest kInternalLogSize
    // are kept here and each is written to the error stream; none is shown in a message box.
    static constexpr size_t kInternalLogSize = 200;
    std::vector<std::string> InternalLog;
    void logInternal(const std::string &text);
    // Drag references of the picked body, indexes -1..25 kept at +1: 0 centre, 1..4 corners, 11..14 mid
    // points.
    std::array<float, 27> DrawX{}, DrawY{};
    LevelClass Levels;

    // Height intervals: Heigth(0) the base, Heigth(k) the upper height of interval k (m).
    std::vector<float> Heigths{0};
    int HeigthNr() const { return static_cast<int>(Heigths.size()) - 1; }
    float Heigth(int k) const;
    float Heigth_interval(int k) const;

    // The computed state of body 0..999.
    BodyGeometry &Body(int n);
    const BodyGeometry &Body(int n) const;

    // Clears points, lines and body facades with their counts and the abort flag.
    void Reset();
    // Reset, gather the levels, and let bodies 1..CubeNr register their points, lines and facades again.
    void CalcMyBuilding();

    // ---- Points ----
    int AddNewPunktI(float x, float y);
    int AddNewCubePunkt(int owner, float x, float y);
    int AddNewLinePunkt(int owner, float x, float y);
    int AddNewCubePunktP(int owner, int p);
    int AddNewLinePunktP(int owner, int p);
    void AddCubeOwner(int point, int owner);
    void AddLineOwner(int point, int owner);
    void ReplaceLineOwner(int point, int oldOwner, int newOwner);
    int ExsistPunkt(float x, float y);
    int ExsistPunktP(int p);
    bool InSide(float x1, float y1, float x2, float y2, float x3, float y3);
    bool InsideP(int p1, int p2, int p3);
    float PunktDistance(int from, int to);

    // ---- Lines ----
    void Set_myPrimValues(int line);
    int AddNewLine(int owner, int p1, int p2);
    int AddStreck(int owner, int p1, int p2);
    void SetLine(int line, int equaLine, float equaConst, float equaAngle);
    void CopyLine(int from, LineClass &to);
    void SplitMeInTwoLineXY(int line, float x, float y);
    void SplitMeInTwoLineP(int line, int point);
    void SplitMeInTwoLinePost(int line, int point);
    bool RemoveLine(int line, int owner);
    int OwningBody(int line);
    int ConnectLine(int line, int notThisLine = 0);
    bool InsideCube(int line, int body);
    float Xv(int line, float yIn);
    float Yv(int line, float xIn);
    int LineStyle(int line);
    int LineSherPoints(int line, int other);
    bool InLineValue(int line, bool alongX, float v, bool endsIncluded);
    int TypeOfSameLines(int line, int other);
    void Drawline(int line, Canvas &picture, RgbColor color);
    // The six crossing routines; each splits the lines at their crossing and answers 1, or 0.
    int SharePointsSloped(int a, int b);
    int SharePointsVerticalSloped(int v, int s);
    int SharePointsHorizontalSloped(int h, int s);
    int SharePointsHorizontalVertical(int h, int v);
    int SharePointsHorizontals(int ha, int hb);
    int SharePointsVerticals(int va, int vb);

    // ---- Body facades ----
    int AddFacade(int owner, int p1, int p2);
    int AddFacadeOfLine(int line);

    // ---- Bodies ----
    void CalcCorners(int body, std::array<std::array<float, 3>, 3> &cx,
                     std::array<std::array<float, 3>, 3> &cy, float xo, float yo, float xl, float yl,
                     float angle);
    void CalcMittPoints(std::array<std::array<float, 3>, 3> &cx, std::array<std::array<float, 3>, 3> &cy,
                        float xo, float yo, float xl, float yl, float angle) const;
    void SetPunktsAndLines(int body);
    // The facade-type number of a side slot 1..4, following the side chain; 1 on a circular reference.
    int WallFasad(int body, int slot);
    void Checkcube(int body, float resolution);
    float TopLevel(int body);
    void setTopLevel(int body, float top);
    int MittPunkt(int body, int index);
    int LightXInSide(int body, float x);
    int LightYInSide(int body, float y);
    float MaxY_forMyX(int body, float x);
    float MinY_forMyX(int body, float x);
    bool InSideMe(int body, float x, float y);
    int InFig(int body, float x, float y);
    int InFigControl(int body, int mode, float x, float y);
    // Distance (m) of (x, y) from point p of the point table.
    float PointDistanceP(float x, float y, int p);
    void Pickup(int body);
    bool ThisLineisPartOfMe(int body, int number);
    void Set_myValuesTurnHoleHouse(int body);
    void CopyTo(int body, int target);
    void RemoveBody(int body, int owner);
    BodyValues GetBodyValues(int body);
    void SetBodyValues(int body, const BodyValues &v);
    bool SameAsMe(int body, const BodyValues &v);
    // A picture of the body: sides in four colours, and when selected its handles.
    void DrawRecs(int body, Canvas &picture, RgbColor color, bool selected);
    float MaxCoordOfFour(int mode, int p1, int p2, int p3, int p4);
    float MinCoordOfFour(int mode, int p1, int p2, int p3, int p4);

    // ---- Turning the drawing ----
    float GraphCenterX = 0, GraphCenterY = 0; // m, the centre the editor turns the drawing about
    float PunktDistanceXY = 0;                // m, distance of the point last measured from that centre
    // Mode 0: the mean of the bodies' centres; 1..3: the mean of the points. Nothing to average leaves
    // the centre where it was.
    void CenterGraphOnCube(int mode);
    // Direction (radians) of point p from the centre; its distance goes to PunktDistanceXY.
    float DistanceFromGraphCenter(int p);
    double TriangleAreaOfPoints(int p1, int p2, int p3);

    // The shares of the drawing's x and y extent (0.5 each for a drawing without extent).
    std::pair<float, float> ExtentShares();

private:
    CubeClass &cube(int n);
    void message(const std::string &text);

    QELArchFile &d_;
    Services services_;
    std::vector<std::unique_ptr<BodyGeometry>> bodies_;
};

template <typename T> size_t EditorTable<T>::slotOf(int index) {
    if (index < kFirstScratch || index > kLastPlanEntry)
        throw vb::SubscriptOutOfRange();
    return static_cast<size_t>(index - kFirstScratch);
}

} // namespace qel::drawing
