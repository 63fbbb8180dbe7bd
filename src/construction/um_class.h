#pragma once
// The envelope summary of a project: the three thermal-bridge lists (area, linear and point bridges, each
// entry with a quantity per envelope part) and the transmission figures per part after a calculation.
// Part index ("direction") 0 roof, 1..4 the facades south, east, west, north (facade index + 1), 5 the base.
// Areas m², lengths m, U-values W/(m²·°C), UA values W/°C, all single precision.
//
// Each list has a count and tables with an upper bound of their own: entries 1..count are the bridges,
// entry 0 exists but is neither calculated nor stored, and the tables may reach beyond the count (a list
// check grows them before the count is set). Reads and writes beyond the tables follow each property's
// rule: some read "EmpyValue" or 0, some are ignored, some raise vb::SubscriptOutOfRange.
#include "common/finite_read.h"
#include "common/number_locale.h"
#include "common/prompt.h"
#include "construction/envelope_values.h"
#include "platform/binary_io.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qel {

class LocaleTexts;

class UmClass {
public:
    using PerPart = std::array<float, 6>;
    static constexpr int kParts = 6;
    // What a name beyond the tables reads as.
    static constexpr const char *kEmptyName = "EmpyValue";

    UmClass() = default;
    // texts: the language of the names new point bridges get; none: the number alone. A copy made by
    // assignment takes them along; CopyOf keeps the target's.
    explicit UmClass(LocaleTexts *texts) : names_{texts} {}

    // One entry of a list. Size is the length (linear bridges, m) or the area (area bridges, m²); point
    // bridges have none.
    struct Bridge {
        std::string Name;
        float Uvalue = 0;
        float Size = 0;
        std::int16_t Meas = 0;   // 0 quantities are numbers of occurrences, 1 numbers per m² of net area
        std::int16_t Detalj = 0; // detail number
        PerPart NumberPerDirection{};
        bool operator==(const Bridge &) const = default;
    };

    // ---- Public variables
    std::int16_t Aktuell = 0; // Boolean: the legacy summary is up to date
    std::int16_t Mode = 0;    // areas of GetFasadDirection: 0 project model, 1 building dialog values
    std::int16_t Exist = 1;   // 1: entered U-values include the bridges; 0: bridges entered separately

    // ---- Area bridges
    std::int16_t Area_Bridge_Nr() const { return area_.count; }
    // Grows the tables (Area_Bridge_Check) and sets the count.
    void setArea_Bridge_Nr(std::int16_t v);
    void Area_Bridge_Check(std::int16_t v);
    std::string Area_Bridge_Name(int b) const;
    void setArea_Bridge_Name(int b, const std::string &name);
    float Area_Bridge_Uvalue(int b) const;
    void setArea_Bridge_Uvalue(int b, float v);
    float Area_Bridge_Area(int b) const;
    void setArea_Bridge_Area(int b, float v);
    std::int16_t Area_Bridge_Detalj(int b) const;
    void setArea_Bridge_Detalj(int b, std::int16_t v);
    std::int16_t Area_Bridge_Meas(int b) const;
    void setArea_Bridge_Meas(int b, std::int16_t v);
    float Area_Bridge_NumberPerDirection(int d, int b) const;
    void setArea_Bridge_NumberPerDirection(int d, int b, float v);
    // The count a per-m² quantity makes on part d: values is the envelope set that Mode names; a bad Mode is
    // reported through prompt (see GetFasadDirection).
    float Area_Bridge_NumberPerDirectionC(int d, int b, const EnvelopeValues &values, Prompt &prompt) const;
    // Removes entry p (1..count): 1 when removed, 0 otherwise.
    std::int16_t yk_Delete(int p);

    // ---- Linear bridges
    std::int16_t Length_Bridge_Nr() const { return length_.count; }
    void setLength_Bridge_Nr(std::int16_t v) { Length_Bridge_Check(v); }
    // Resizes the tables to v and sets the count; v below 0 raises vb::SubscriptOutOfRange.
    void Length_Bridge_Check(std::int16_t v);
    std::string Length_Bridge_Name(int b) const;
    void setLength_Bridge_Name(int b, const std::string &name);
    float Length_Bridge_Uvalue(int b) const;
    void setLength_Bridge_Uvalue(int b, float v);
    float Length_Bridge_Length(int b) const;
    void setLength_Bridge_Length(int b, float v);
    std::int16_t Length_Bridge_Detalj(int b) const;
    void setLength_Bridge_Detalj(int b, std::int16_t v);
    std::int16_t Length_Bridge_Meas(int b) const;
    void setLength_Bridge_Meas(int b, std::int16_t v);
    float Length_Bridge_NumberPerDirection(int d, int b) const;
    void setLength_Bridge_NumberPerDirection(int d, int b, float v);
    float Length_Bridge_NumberPerDirectionC(int d, int b, const EnvelopeValues &values, Prompt &prompt) const;
    std::int16_t Length_Bridge_Delete(int p);

    // ---- Point bridges. A write to an entry within the tables first runs Point_Bridge_Check with its
    // number, so writing an entry above the count extends the list with default entries. Reads change
    // nothing.
    std::int16_t Point_Bridge_Nr() const { return point_.count; }
    void setPoint_Bridge_Nr(std::int16_t v);
    void Point_Bridge_SetAntal(std::int16_t v) { setPoint_Bridge_Nr(v); }
    // Above the count: new entries named language text 4157 (of the summary's texts) and the number, value
    // 1, detail 1, measure 1
    // (per m²), quantity 1 for each part; the count becomes v.
    void Point_Bridge_Check(std::int16_t v);
    std::string Point_Bridge_Name(int b) const;
    void setPoint_Bridge_Name(int b, const std::string &name);
    float Point_Bridge_Uvalue(int b) const;
    void setPoint_Bridge_Uvalue(int b, float v);
    std::int16_t Point_Bridge_Detalj(int b) const;
    void setPoint_Bridge_Detalj(int b, std::int16_t v);
    std::int16_t Point_Bridge_Meas(int b) const;
    void setPoint_Bridge_Meas(int b, std::int16_t v);
    float Point_Bridge_NumberPerDirection(int d, int b) const;
    void setPoint_Bridge_NumberPerDirection(int d, int b, float v);
    float Point_Bridge_NumberPerDirectionC(int d, int b, const EnvelopeValues &values, Prompt &prompt) const;
    std::int16_t Point_Bridge_Delete(int p);

    // The lists by number: 0 area, 1 linear, 2 point bridges. The entries in use of list k (those within
    // its count and its tables), and entry b of them as held; nullptr for one not in use.
    int entriesInUse(int k) const {
        const List &l = listOf(k);
        return std::max(0, std::min<int>(l.count, l.bound()));
    }
    const Bridge *entryInUse(int k, int b) const {
        return b >= 1 && b <= entriesInUse(k) ? &listOf(k).table[static_cast<std::size_t>(b)] : nullptr;
    }

    // Linear + area + point count; vb::Overflow beyond 32767.
    std::int16_t TotalNrBridge() const;

    // The upper bound of a list's tables (for tests and the fills that page through entries).
    int areaTableBound() const { return static_cast<int>(area_.table.size()) - 1; }
    int lengthTableBound() const { return static_cast<int>(length_.table.size()) - 1; }
    int pointTableBound() const { return static_cast<int>(point_.table.size()) - 1; }

    // ---- Results of the last calculation, by part index 0..5 (vb::SubscriptOutOfRange otherwise).
    float Total_Area(int d) const { return at(totalArea_, d); }
    float NetArea(int d) const { return at(netArea_, d); }
    float NetArea_UA(int d) const { return at(netAreaUA_, d); }
    float Window_Area(int d) const { return at(windowArea_, d); }
    float Window_UA(int d) const { return at(windowUA_, d); }
    float Port_Area(int d) const { return at(portArea_, d); }
    float Port_UA(int d) const { return at(portUA_, d); }
    float All_NoCoolBridge_Direction_UA(int d) const { return at(noBridgeUA_, d); }
    float AllCoolBridge_Direction_UA(int d) const { return at(bridgeUA_, d); }
    float Total_UA(int d) const { return at(totalUA_, d); }
    float Total_Uvalue(int d) const { return at(totalU_, d); }
    float Net_Direction_UA(int d) const { return at(netDirectionUA_, d); }
    float Length_Bridge_Direction_UA(int d) const { return at(lengthUA_, d); }
    float Area_Bridge_Direction_UA(int d) const { return at(areaUA_, d); }
    float Area_Bridge_Direction_Area(int d) const { return at(areaArea_, d); }
    float Point_Bridge_Direction_UA(int d) const { return at(pointUA_, d); }
    float Area_Bridge_Direction_Uvalue(int d) const { return at(areaU_, d); }
    // Second names of the same tables.
    float All_Direction_Area(int d) const { return Total_Area(d); }
    float All_Direction_NetArea_Area(int d) const { return NetArea(d); }
    float All_Direction_NetArea_UA(int d) const { return NetArea_UA(d); }
    float All_Direction_Window_Area(int d) const { return Window_Area(d); }
    float All_Direction_Window_UA(int d) const { return Window_UA(d); }
    float All_Direction_Port_Area(int d) const { return Port_Area(d); }
    float All_Direction_Port_UA(int d) const { return Port_UA(d); }
    float All_Direction_UA(int d) const { return Total_UA(d); }
    float All_Direction_Uvalue(int d) const { return Total_Uvalue(d); }
    // Members without a function: kept so that callers of the old interface read 0.
    float Area_Direction_UA(int d) const {
        checkPart(d);
        return 0;
    }
    float Uval_Direction_UA(int d) const {
        checkPart(d);
        return 0;
    }
    float Um_Direction_UA(int d) const {
        checkPart(d);
        return 0;
    }
    float Uval_NumberPerDirection(int, int) const { return 0; }
    void setUval_NumberPerDirection(int, int, float) {}
    float AllCoolBridge_ToFTemp_UA() const { return toFTempUA_; }
    float AllCoolBridge_ToUnderBuildingTemp_UA() const { return toUnderBuildingUA_; }

    // ---- Calculation
    // Net area of a part for per-m² bridge quantities, from values, the set named by Mode (gross − windows
    // − doors; the base its gross area). A bad index or Mode is reported through prompt, Mode becomes 0
    // and the result 0.
    float GetFasadDirection(int index, const EnvelopeValues &values, Prompt &prompt);
    // The whole calculation from values, the envelope set of mode (0 project model, 1 building dialog
    // values). Returns 1 when the parts toward the outdoor air have bridge UA, else 0 and Exist becomes 1.
    std::int16_t IntegratedCalc(std::int16_t mode, const EnvelopeValues &values);
    // Exist becomes 1 when all three lists are empty.
    void CheckData();

    // ---- Legacy summary: held and stored, filled by no calculation of today.
    std::string Value(const NumberFormat &format);
    std::string SumAreaS(const NumberFormat &format);
    void Calc();
    float LegacyTotalArea = 0;
    float LegacyUm = 0;
    float LegacySurfaceUA = 0;
    float LegacyAreaBridgeUA = 0;
    float LegacyLengthBridgeUA = 0;
    float LegacyPointBridgeUA = 0;

    // ---- Copy and storage
    // This instance becomes a copy of the source's lists, results and public variables; the legacy
    // summary is kept.
    void CopyOf(const UmClass &source);
    // The block of the project file for the given format version: direction "save" writes, "load" reads
    // (case ignored). A damaged block (a wrong version stamp, a negative count, data that ends early)
    // throws plat::ReadError naming the position; reading then leaves this object as it was. A value that
    // is not finite is not taken (a new entry's value, or the value held before) and is listed in rejected
    // as "UmData." and its getter's name ("UmData.Area_Bridge_Uvalue(2)").
    void filing(const std::string &direction, plat::BinaryWriter *out, plat::BinaryReader *in, float version);
    void save(plat::BinaryWriter &out, float version) const;
    void load(plat::BinaryReader &in, float version, RejectedValues *rejected = nullptr);

    bool operator==(const UmClass &) const = default;

private:
    struct List {
        std::int16_t count = 0;
        std::vector<Bridge> table = std::vector<Bridge>(2); // entries 0..upper bound
        int bound() const { return static_cast<int>(table.size()) - 1; }
        bool operator==(const List &) const = default;
    };

    const List &listOf(int k) const { return k == 0 ? area_ : k == 1 ? length_ : point_; }
    static float at(const PerPart &t, int d);
    static void checkPart(int d);
    static void checkEntry(int b);
    // Stores value in field when it differs, clearing Aktuell.
    template <class T> void store(T &field, const T &value) {
        if (!(field == value)) {
            field = value;
            Aktuell = 0;
        }
    }
    static std::int16_t deleteEntry(List &list, int p);
    // The entry's number in direction d: as entered (measure 0) or times that facade's measure (measure 1);
    // -1 for another measure.
    float countIn(const Bridge &e, int d, const EnvelopeValues &values, Prompt &prompt) const;
    // Net area of part index (0..5) for per-m² quantities.
    static float netAreaOf(int index, const EnvelopeValues &v);
    void sumArea(const EnvelopeValues &v);
    void sumLength(const EnvelopeValues &v);
    void sumPoint(const EnvelopeValues &v);

    List area_, length_, point_;

    PerPart totalArea_{}, netArea_{}, netAreaUA_{}, windowArea_{}, windowUA_{}, portArea_{}, portUA_{};
    PerPart noBridgeUA_{}, bridgeUA_{}, totalUA_{}, totalU_{}, netDirectionUA_{};
    PerPart lengthUA_{}, areaUA_{}, areaArea_{}, pointUA_{}, areaU_{};
    float toFTempUA_ = 0;
    float toUnderBuildingUA_ = 0;
    // Where the names of new point bridges come from: no part of the summary's value.
    struct NameTexts {
        LocaleTexts *texts = nullptr;
        bool operator==(const NameTexts &) const { return true; }
    };
    NameTexts names_;
};

} // namespace qel
