#include "drawing/outline_polygon.h"

#include "drawing/facade_types.h"

namespace qel::drawing {

namespace {
size_t slotOf(int i) {
    if (i < -1 || i > kLastTableEntry)
        throw vb::SubscriptOutOfRange();
    return static_cast<size_t>(i + 1);
}
} // namespace

SegmentTable::SegmentTable(int bands, int places)
    : bands_(bands), places_(places), cells_(static_cast<size_t>((bands + 1) * (places + 1) * 4)) {}

float &SegmentTable::at(int band, int place, int coordinate) {
    if (band < 0 || band > bands_ || place < 0 || place > places_ || coordinate < 1 || coordinate > 4)
        throw vb::SubscriptOutOfRange();
    return cells_[static_cast<size_t>((band * (places_ + 1) + place) * 4 + coordinate - 1)];
}

void Polynomclass::setPunktNr(float n) {
    punktNr_ = vb::CInt(n);
}
void Polynomclass::setStreckNr(float n) {
    streckNr_ = vb::CInt(n);
}
float Polynomclass::Punkt(int i) const {
    return punkt_[slotOf(i)];
}
void Polynomclass::setPunkt(int i, float p) {
    punkt_[slotOf(i)] = vb::CInt(p);
}
float Polynomclass::Streck(int i) const {
    return streck_[slotOf(i)];
}
void Polynomclass::setStreck(int i, float l) {
    streck_[slotOf(i)] = vb::CInt(l);
}

int Polynomclass::Draw(DrawingWorkspace &ws, int height, int start, SegmentTable &segments) const {
    const auto pointOf = [&](int k) -> const PointClass & { return ws.Punkt(static_cast<int>(Punkt(k))); };
    const auto write = [&](int place, float x1, float y1, float x2, float y2) {
        segments.at(height, place, 1) = x1;
        segments.at(height, place, 2) = y1;
        segments.at(height, place, 3) = x2;
        segments.at(height, place, 4) = y2;
        float &minX = segments.at(0, 0, 1), &minY = segments.at(0, 0, 2);
        float &maxX = segments.at(0, 0, 3), &maxY = segments.at(0, 0, 4);
        for (float x : {x1, x2}) {
            if (x < minX)
                minX = x;
        }
        for (float y : {y1, y2}) {
            if (y < minY)
                minY = y;
        }
        for (float x : {x1, x2}) {
            if (x > maxX)
                maxX = x;
        }
        for (float y : {y1, y2}) {
            if (y > maxY)
                maxY = y;
        }
    };
    float x1 = pointOf(1).X, y1 = pointOf(1).Y;
    int place = start;
    for (int k = 2; k <= punktNr_; ++k) {
        const float x2 = pointOf(k).X, y2 = pointOf(k).Y;
        write(place, x1, y1, x2, y2);
        x1 = x2, y1 = y2;
        ++place;
    }
    write(place, x1, y1, pointOf(1).X, pointOf(1).Y);
    return place;
}

bool Polynomclass::CalcSurrounding(DrawingWorkspace &ws, int interval, SurroundingSums &out) const {
    QELArchFile &d = ws.drawing();
    SurroundingSums s;
    float glassSum = 0;
    for (int k = 1; k <= streckNr_; ++k) {
        const LineClass &line = ws.Streck(static_cast<int>(Streck(k)));
        const BodyFacade &facade = ws.Fasade(line.Owner());
        const int side = facade.FasadDataPointer;
        if (facade.Owner < 0 || static_cast<size_t>(facade.Owner) >= d.Cube.size() || side < 0 || side > 5)
            throw vb::SubscriptOutOfRange();
        const CubeClass &body = d.Cube[static_cast<size_t>(facade.Owner)];
        int v = body.FasadDataRef[static_cast<size_t>(side)];
        for (int step = 0; step < 4 && v < 5; ++step) {
            if (v < 0 || v > 5)
                throw vb::SubscriptOutOfRange();
            v = body.FasadDataRef[static_cast<size_t>(v)];
        }
        if (v < 5) {
            ws.prompt().messageBox("There is a circel ref in Buildingpart " + std::to_string(facade.Owner));
            return false;
        }
        const int typeNr = v - 4;
        if (typeNr > QELArchFile::kLastListItem)
            throw vb::SubscriptOutOfRange();
        const FasadeData type = static_cast<size_t>(typeNr) < d.FasadeDataList.size()
                                    ? d.FasadeDataList[static_cast<size_t>(typeNr)]
                                    : FasadeData{};
        const float a = line.Length * ws.Heigth_interval(interval);
        const float h = AverageHeaviness(d, type, a);
        const float l1 = AverageLeakage(d, type, a, 0);
        const float l2 = AverageLeakage(d, type, a, 1);
        const float u = AverageUValue(d, type, a);
        const Glazing g = SumGlazing(d, type, a, false);
        if (g.glassArea > 0) {
            s.solarFactor += g.glassArea * g.solarFactor;
            s.glassPart += g.glassArea * g.glassPart;
            s.shades += g.glassArea * g.shades;
            s.windowU += g.glassArea * g.uValue;
            glassSum += g.glassArea;
        }
        s.wallArea += a;
        s.uArea += u * a;
        s.heavyArea += h * a;
        s.leakage1Area += l1 * a;
        s.leakage2Area += l2 * a;
    }
    if (glassSum > 0) {
        s.solarFactor /= glassSum;
        s.glassPart /= glassSum;
        s.shades /= glassSum;
        s.windowU /= glassSum;
    }
    out = s;
    return true;
}

} // namespace qel::drawing
