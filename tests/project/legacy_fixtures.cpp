#include "legacy_fixtures.h"

#include <cstring>

namespace qeltest {

namespace {

// Little-endian values appended by hand.
struct Bytes {
    std::string b;
    void raw(const void *p, size_t n) { b.append(static_cast<const char *>(p), n); }
    void i16(int v) {
        const std::int16_t x = static_cast<std::int16_t>(v);
        raw(&x, 2);
    }
    void i32(std::int32_t v) { raw(&v, 4); }
    void f32(float v) { raw(&v, 4); }
    void f64(double v) { raw(&v, 8); }
    void f32s(int n, float v = 0) {
        for (int k = 0; k < n; ++k)
            f32(v);
    }
    void i16s(int n, int v = 0) {
        for (int k = 0; k < n; ++k)
            i16(v);
    }
    // A string field of plain ASCII text: one 2-byte code per character and the end code.
    void sf(const std::string &t) {
        for (unsigned char c : t)
            i16(c);
        i16(0);
    }
    // A coded string of plain ASCII text.
    void coded(const std::string &t) {
        for (unsigned char c : t)
            b += static_cast<char>(codedByte(c));
        b += '\0';
    }
};

bool from(float v, double n) {
    return static_cast<double>(v) >= n;
}
bool after(float v, double n) {
    return static_cast<double>(v) > n;
}

// One room type of the room-type block (field 61 of today's layout).
void room(Bytes &o, float area, const std::string &name, float load) {
    o.f32(area);
    o.sf(name);
    for (int j = 1; j <= 3; ++j) {
        o.i16(0);
        // Lv_Load (1,1) (2,1) (1,2) (2,2); for j = 1 the (2,1) value is the distinctive one
        o.f32(1);
        o.f32(j == 1 ? load : 1);
        o.f32(1);
        o.f32(1);
        o.f32s(8, 1); // the simultaneity factors
    }
}

// A schedule record: name, two averages, top, auto switch, count, steps, rows 0..count+1, four flows,
// the fan switch.
void schedule(Bytes &o, const std::string &name) {
    o.sf(name);
    o.f32(2);
    o.f32(1);
    o.f32(10);
    o.i16(0);
    o.i16(1); // one switch point
    o.f32(0.5f);
    o.f32(5);
    o.f32(0); // row 0
    o.f32(1);
    o.f32(480); // row 1
    o.f32(3);
    o.f32(1440); // the end row
    o.f32(3);
    o.f32s(4);
    o.i16(0);
}

// Schedule slots of N room types: room 1, kind 2, part 1 holds a schedule numbered slot (the record follows
// only when the number is above 0).
void schedules(Bytes &o, int n, const std::string &name, std::int16_t slot = 3) {
    for (int r = 1; r <= n; ++r)
        for (int p = 0; p <= 3; ++p)
            for (int k = 1; k <= 2; ++k) {
                o.i16(99);
                const bool holds = r == 1 && p == 2 && k == 1;
                o.i16(holds ? slot : 0);
                if (holds && slot > 0)
                    schedule(o, name);
            }
}

// A horizon record with one part and open sky.
void horizon(Bytes &o) {
    o.sf("Horisont");
    o.i16(0);
    o.i16(-1);
    o.f32(0); // NrOfPoint
    o.i16(0);
    o.sf("Del");
    o.f32(-180);
    o.f32(180);
    o.f32s(8); // the top and bottom angles, the four opacities
    o.i16s(4);
    o.f32s(3 * 6 * 204, 1);
    o.f32s(90);
    o.f32s(361 * 91, 1);
    o.f32s(4);
    o.f32s(9);
}

// A measure record, field by field; the measure numbered one carries the distinctive values.
void measure(Bytes &o, const LegacyValues &v, int i) {
    const bool one = i == 1;
    o.sf("");                         // GlobalString
    o.i16(i);                         // nr
    o.sf(one ? v.measureName : "Ny"); // Namn
    o.f64(40000.5);                   // Datum
    o.i16(one ? 4 : 0);               // typ
    o.i16(one ? 2 : 0);               // UnderTyp
    o.i16(1);                         // Version
    for (int f = 0; f <= 4; ++f)      // fasad
        o.f32(one && f == 2 ? 0.25f : 1.0f);
    o.f32(1);                           // ROOF
    o.f32(0);                           // Ground
    o.sf(one ? "Beskriven" : "");       // Beskrivning
    o.i16(0);                           // EfterAnnanÅtgärd
    o.f32(one ? v.measureCost : 10.0f); // kostnad
    o.i16(1);                           // KostnadSort
    o.i16(11);                          // KostnadSortAntal
    o.i16(one ? 4 : 1);                 // Brukstid
    o.f32(0);                           // Prioritet
    o.i32(one ? 0x00ff00 : 0);          // Färg
    o.f32(one ? 0.6f : 1.0f);           // Andel
    o.i16s(4);                          // SkallGrupp, KombinationsIndex, EjKombinationsIndex, UseHorisont
    o.sf(one ? "horisont.hor" : "");    // UseHorisontFile
    o.i16s(4);                          // WorkDayAction, WeekEndAction, PartOfRoom, PartOfBatch
    o.f32(one ? 33 : 0);                // ÅtgärdadArea
    o.i16(0);                           // ÅtgärdadAreaLock
    o.i16(5);                           // a value without meaning
    o.i16(one ? 2 : 0);                 // DataAntal
    if (one) {
        o.sf("10");
        o.sf(v.measureData);
    }
    for (int k = 0; k < 70; ++k) // the zone table
        o.f32(one && k == 69 ? 7.0f : 0.0f);
    for (int k = 1; k <= 255; ++k) // RumVal
        o.f32(one && k == 255 ? 1.0f : 0.0f);
    o.i16(one ? 1 : 0); // HelpAntal
    if (one) {
        o.sf("H0");
        o.sf("H1");
    }
    for (int k = 0; k <= 25; ++k) { // details: value and text
        o.f32(one && k == 3 ? -20.0f : 0.0f);
        o.sf(one && k == 6 ? "ingen" : "");
    }
    o.f32(0);                    // DayAction
    o.f32(one ? 1.0f : 0.0f);    // NightAction
    o.f32(one ? -150.0f : 0.0f); // DriftKostnad
    o.i16(3);                    // DriftKostnadSort
    o.i16(24);                   // DriftKostnadSortAntal
    o.i16(one ? 1 : 0);          // Detajed_indata
    o.i16(one ? 1 : 0);          // Detajed_indata_enabled
    o.i16(one ? 2 : 0);          // OrdningsPlats
}

// The measures-analysis record with one measure (records 0 to 2), as a file before 201400 holds it.
void analysis(Bytes &o, const LegacyValues &v) {
    const int n = 1;
    o.i16s(4, 1); // ValKod, Combine, AntalSimulations, ActualSimulations
    o.sf(v.analysisName);
    o.f64(40100.25); // Datum
    o.i16(2);        // typ
    o.i16(1);        // Version
    o.i16(16);       // ÅtgärdsTypAntal
    o.i16(0);        // KombineraÅtgärder
    o.i16(1);        // ProcessSimulation
    for (int i = 0; i <= 255; ++i)
        o.sf(i == 1 ? "Steg 1" : "");
    o.f32s(3, 20);     // MedelBrukstid, TotalInvestering, TotalBesparing
    o.i16(-1);         // CombinedBuilding
    o.sf("batch.txt"); // BatchRunDescriptionFile
    o.i16(0);          // BATCH_UseFile
    o.f32(0.8f);       // PrisVärme
    o.i16(1);
    o.f32(v.analysisElPrice);
    o.i16(2);
    o.f32(1.5f); // PrisKyla
    o.i16(3);
    o.i16(0);         // EfterAnnanÅtgärd
    o.sf("mall.tot"); // SparaMall_filnamn
    o.f32s(6, 0.5f);  // the step widths
    o.i32(12);        // StepCombineNrOf
    o.f64(40100.5);   // Starttid
    o.f32(1000);      // ElBehov
    o.i16s(3, 4);     // ProgressCount
    o.i32(5);
    o.i32(6);                       // TimeCounter1 and 2
    o.f32(0);                       // ReservedSingle
    o.f32s(3, 9);                   // AnalyticTime_1..3
    o.f32s(4, 0.1f);                // the lowest profitabilities
    o.i16(1);                       // TaVärmeSist
    for (int t = 0; t <= 25; ++t) { // the sub-type table (before 201400)
        o.i16(t == 2 ? 4 : 0);
        for (int k = 0; k <= 25; ++k)
            o.sf(t == 2 && k == 3 ? "Sub23" : "");
    }
    o.i16(1); // DrawBruksLines
    o.i16(0); // AnvändBrukstidsfärg
    o.i16(3); // AntalBrukstider
    for (int i = 0; i <= 25; ++i) {
        o.f32(i == 4 ? 40.0f : 0.0f); // BrukstidsTid
        o.i32(i == 4 ? 255 : 0);      // BrukstidsFärg
    }
    o.i16(n); // AntalÅtgärder
    o.i16(3); // AntalÅtgärderValda: cleared by a read
    for (int i = 0; i <= n + 1; ++i)
        measure(o, v, i);
    o.i16(5);                          // MaxTal
    for (int i = 0; i <= n + 1; ++i) { // the per-case values: all cleared by a read
        o.f32s(16, 8);
        o.sf("Fall");
        o.i16(1);
        o.i16(1);
        o.f32s(4, 8);
        o.i16(1);
        o.i16(1);
        o.f32s(70, 8);
    }
    o.f32(44);                     // SolarArea
    o.i16(1);                      // SolarAreaRoof
    o.f32(2);                      // Fob
    o.i16(1);                      // AntalImplementeringar
    for (int g = 0; g < 81; ++g) { // the memory block: cleared by a read
        for (int k = 1; k <= n + 1; ++k)
            o.sf("m");
        o.i16(1);
    }
    o.f32(5000);            // BasKostnad
    o.f32s(3 * (n + 2), 6); // SolarAreaPerCase
    for (int j = 1; j <= 3; ++j)
        for (int g = 0; g <= 25; ++g) {
            o.sf("");
            o.sf(j == 2 && g == 5 ? "Grupp25" : "");
            o.f32(j == 2 && g == 5 ? 300.0f : 0.0f);
            o.i16(0);
        }
    o.i16(1); // AutoOrderCount
    for (int i = 0; i <= 1; ++i) {
        o.i16(1 - i);
        o.i16(i);
    }
    for (int i = 0; i <= 255; ++i)
        o.i16(i == 255 ? 9 : 0); // CalcPart
}

// The hot-water record of files of version 201201 exactly: 98 bytes.
void hotWater201201(Bytes &o, const LegacyValues &v) {
    const size_t start = o.b.size();
    o.i16(0);                   // ColdWatertempAuto
    o.f32(v.hotWaterTemp);      // HotWatertemp
    o.i16(0);                   // PartNightTimeAuto
    o.f32(v.hotWaterDayShare);  // the day share
    o.i16(0);                   // PartSummerTimeAuto, replaced
    o.f32(35);                  // PartSummerTime, replaced
    o.f32(v.hotWaterVolume);    // Volume
    o.f32(4);                   // UA
    o.i16(0);                   // UA_Int
    o.f32(12);                  // MaxFlow
    o.f32(20);                  // MaxFlowDuration
    o.f32(0.5f);                // HeatBalance
    o.f32(0.1f);                // HeatBalance_i
    o.f32(0.2f);                // HeatBalance_o
    o.i16(0);                   // HeatBalance_inc
    o.f32(9);                   // DimEffekt
    o.i16(0);                   // DimEffektAuto
    for (int k = 0; k < 9; ++k) // VarmWaterRecy
        o.f32(k == 4 ? 0.3f : 0.0f);
    o.i16(3);                  // Ackumlatorberäkning
    o.f32(v.hotWaterToIndoor); // ToIndoor
    if (o.b.size() - start != 98)
        o.b.clear(); // a wrong fixture shows at once
}

// The newest hot-water record: 424 bytes.
void hotWaterNewest(Bytes &o, const LegacyValues &v) {
    const size_t start = o.b.size();
    o.i16(2);                        // record mark
    o.i16(0);                        // VVC_Exist
    o.f32s(2);                       // VVC_Power, VVC_PowerToWater
    o.f32(14);                       // SommerTemp
    o.f32(0);                        // WinterTemp
    o.f32s(5);                       // the shares and parts
    o.f32s(2, 1000);                 // SommerPartInv, WinterPartInv
    o.i16(0);                        // MenuTab
    o.i16(0);                        // DurationOfMaxflow
    o.i16(0);                        // DetaledInputs
    o.i16(2);                        // Menu
    o.f32(100);                      // Consume
    o.i16(0);                        // ConsumeSort
    o.f32(15);                       // ColdWaterTempSummer
    o.f32(5);                        // ColdWaterTempWinter
    o.i16(0);                        // ColdWatertempAuto
    o.f32(v.hotWaterTemp);           // HotWatertemp
    o.f32(50);                       // PartSummerTime
    o.i16(1);                        // PartSummerTimeAuto
    o.f32(200.0f / 7);               // PartWeekendTime
    o.i16(1);                        // PartWeekendTimeAuto
    o.f32(100 - v.hotWaterDayShare); // PartNightTime
    o.i16(0);                        // PartNightTimeAuto
    o.f32(0);                        // VolumeAuto
    o.f32(v.hotWaterVolume);         // Volume
    o.f32(0);                        // PartDaytime
    o.i16(0);                        // PartDaytimeAuto
    o.f32(4);                        // UA
    o.i16(0);                        // UA_Int
    o.f32(12);                       // MaxFlow
    o.i16(0);                        // MaxFlowAuto
    o.f32(20);                       // MaxFlowDuration
    o.f32s(4);                       // HeatBalance, _i, _o, _re
    o.i16(0);                        // HeatBalance_inc
    o.f32s(9);                       // VarmWaterRecy
    o.f32(9);                        // DimEffekt
    o.i16(0);                        // DimEffektAuto
    o.i16(3);                        // Ackumlatorberäkning
    o.f32(v.hotWaterToIndoor);       // ToIndoor
    o.f32s(4);                       // q
    o.f32s(13 * 4);                  // Qm
    o.i16(0);                        // Distrub_Sort
    o.f32s(2, 1);                    // SommerCorr, WinterCorr
    if (o.b.size() - start != 424)
        o.b.clear();
}

} // namespace

std::uint8_t codedByte(std::uint8_t code) {
    return code == 0 ? 0 : static_cast<std::uint8_t>((code - 1) * 97 % 255 + 1);
}

std::string legacyProjectFile(float V, const LegacyValues &v, bool extraInteger) {
    Bytes o;
    const int n = 2;
    o.f32(V);
    o.sf(from(V, 200700) ? ",Gammalt projekt" : "Gammalt projekt");
    // envelope
    o.f32(v.wallSouthArea);
    o.f32s(3, 50);
    o.i16(0); // Bl_Wall(0): 0 reads as 1
    o.f32s(4, 1);
    o.i16(2);
    o.f32s(8, 0.3f);
    o.i16(3);
    o.f32(10);
    o.f32(v.windowEastArea);
    o.f32s(2, 10);
    o.i16(1);
    o.f32s(4, 0.6f);
    o.i16(1);
    o.f32s(4, 2);
    o.i16(0);
    o.f32s(4, 100);
    o.i16s(4);
    o.f32(v.roofArea);
    o.f32(1);
    o.f32(0.2f);
    o.f32(9); // roof-window area, dropped by files before 200401
    o.f32s(5, 1);
    o.f32s(5, 2);
    // temperatures
    o.f32(17);
    o.f32(20);
    o.f32(19);
    o.f32(24);
    o.f32(26);
    o.sf("Stamp");
    // building totals
    o.i16(-1);
    o.f32(1); // replaced by the second floor area
    o.f32(15);
    o.i16(0); // the empty value
    o.f32(1800);
    o.f32(v.floorArea);
    o.i16(0);
    o.i16s(5, -1);
    // air handling of the weekday (fields 27 to 53)
    o.i16(-1);
    o.i16(v.systemType);
    o.f32(75);
    o.f32(16);
    o.f32(18);
    o.f32(100);
    o.f32(2);
    o.f32(v.supplyMax);
    o.f32(400000);
    o.i16(0);
    o.i16(1);
    o.i16(0);
    o.f32(4);
    o.f32s(2);
    o.f32(1);
    o.f32(0.2f);
    o.f32(20);
    o.f32(16);
    o.f32(v.hygiene);
    o.f32(v.hygiene);
    o.i16s(3, 5);
    o.i16(-1);
    o.f32(2);
    o.i16(1); // Qe_FreqContr(1)
    o.f32s(4, 7);
    o.i16(-1);
    o.f32(v.leaking);
    o.f32(v.leakFactor);
    o.f32s(4);
    o.i32(0);
    o.f32s(3);
    // presentation choices, cooling, volume
    o.i16s(6, -1);
    o.f32(2.5f);
    o.f32(10);
    o.f32(v.volume);
    o.i16(0);
    // room types
    o.f32(9998);
    o.i16(0);
    o.f32(n);
    room(o, 60, "Rum", 1);
    room(o, 40, v.roomName, v.roomLoad);
    o.f32(9999);
    // texts and site
    o.f32(0.5f);
    o.i16(1);
    o.i16(1);
    for (int k = 0; k <= 9; ++k)
        o.sf("T" + std::to_string(k));
    o.i16(-1);
    o.i16(0);
    if (from(V, 201205)) {
        o.i16(v.svebySite);
        o.sf(v.svebyName);
        o.i16(v.hotWaterDistOption);
    }
    if (from(V, 200201)) {
        o.sf(v.siteText);
        o.sf("Ort");
        o.sf("Ort");
        o.sf("Ort");
    }
    o.i16(v.siteIndex);
    o.i16(0);
    o.f32s(2, 10);
    o.f64(v.changeTime);
    // window shading and extra users
    o.i16(0);
    o.f32(25);
    if (after(V, 200399)) {
        o.i16(2);
        for (int g = 0; g <= 4; ++g) {
            o.f32(11);
            o.f32(16);
            o.f32s(4, 0.8f);
        }
    } else {
        o.f32(11);
        o.f32(16);
        o.f32s(4, 0.8f);
    }
    o.i16(1);
    o.i16(1);
    o.i16(1);
    o.sf("Fläkt");
    o.f32(2);
    o.f32(3000);
    o.i16(1);
    o.f32s(3);
    o.f32(150);
    // set points, hot water, design power
    if (after(V, 199900)) {
        o.f32(9932);
        o.f32(21);
        o.f32(22);
        o.i16(0);
        o.i16(0); // Bl_DetaljFan(1): Set, nr, and an empty text
        o.i16(1);
        o.f32s(6, 3);
        o.f32s(2, 400); // Utnytj twice
        o.f32(3.1f);
        o.f32(250);
        o.i16s(3, 1);
        o.f32s(2, 0.01f);
        o.f32(8);
        o.i16(1);
        o.f32(0);
        o.i16(1);
        o.f32s(2);
        o.i16(1);
        o.f32(4.18f);
        o.f32(0);
        o.i16(1);
        o.f32(80);
        o.f32(10);
        o.f32(55);
        o.f32(0);
        o.i16s(3);
        o.f32(400); // Utnytj, third time
        o.i16(1);
        if (from(V, 200201))
            o.f32(40);
        if (from(V, 200999)) {
            o.f32s(4);
            o.sf("Varmvatten");
        }
        // design power: 2 I2, 4 F4, 4 F4, I2, 4 F4, I2, 4 F4, I2, F4, 4 I2, F4, 2 I2, 4 F4, I2, 4 F4, I2, 4
        // F4
        o.i16s(2);
        o.f32s(8);
        o.i16(0);
        o.f32s(4);
        o.i16(0);
        o.f32s(4);
        o.i16(0);
        o.f32(21);
        o.i16s(4);
        o.f32(300);
        o.i16s(2);
        o.f32s(4);
        o.i16(0);
        o.f32s(4);
        o.i16(0);
        o.f32s(4);
        schedules(o, n, v.scheduleName, v.scheduleSlot);
    }
    // flows
    if (after(V, 200700)) {
        o.f32(V);
        for (int k = 0; k <= 12; ++k) {
            o.sf(k == 1 ? "3,5" : "0");
            o.i16(0);
        }
    }
    if (after(V, 200001)) {
        o.f32s(10, 22);
        if (after(V, 200599))
            o.i16s(6);
        else if (extraInteger)
            o.i16(0);
    }
    o.f32(V); // position check
    // cooling limit, doors, economy, airing, night cooling
    if (from(V, 200201)) {
        o.i16(0);
        o.f32(0);
        for (int p = 0; p <= 3; ++p) {
            o.f32(2);
            o.f32(1.2f);
            o.i16(1);
        }
        o.f32s(11, 0.7f);
        o.i16s(4);
        o.sf("Ekonomi");
        o.f32s(3);
        o.i16(0);
        o.f32s(13); // reference prices (3), price increases (4), costs (4), period and interest rate
        o.i16s(4);
        o.sf("Referens");
        o.i16(0);
        o.f32s(6);
        o.f32(20);
        o.i16(1);
        o.f32(10);
        o.i16s(2);
        o.f32(16);
        o.i16(1);
        o.f32s(2, 16);
        o.i16(1);
        o.f32s(2);
    }
    o.f32(V);
    if (from(V, 200401)) {
        o.f32s(5, 1);
        o.f32(v.leaking); // Qe_Leaking2 equal: no question
        o.sf("T10");
        o.i16s(11);
        o.i16(0);
        o.f32s(n * 8);
        o.f32(V);
        // drawing, result columns, controlled areas, heat supply, envelope summary
        o.i32(1);
        o.i32(2);
        o.i32(3);
        o.i32(0);
        o.i32(0);
        o.f32(V);
        o.coded("A1");
        o.coded("");
        o.i32(0);
        o.i16(250);
        o.i16(0);
        o.coded("");
        for (int k = 0; k < 22; ++k)
            o.b += ' ';
        o.coded("");
        o.coded("");
        o.coded("");
        o.coded("EndQELArchFile");
        o.f32(V);
        o.i16(0);
        for (int k = 1; k <= 12; ++k) {
            o.sf("");
            o.sf("");
            o.f32s(12);
        }
        o.f32(V);
        o.b.append(2108, '\0');
        o.f32(V);
        // heat supply: a version word from 201011 on; in 201010 either the version word (whose first byte is
        // "2") or the old form, whose first field is MaxType
        const bool oldHeat = static_cast<double>(V) == 201010 && v.oldHeatSupplyByte >= 0;
        if (static_cast<double>(V) == 201010 && !oldHeat)
            o.i32(201010);
        if (after(V, 201010))
            o.i32(static_cast<std::int32_t>(V));
        o.i16(oldHeat ? v.oldHeatSupplyByte : v.heatMaxType);
        o.i16(0); // no units
        o.i16(0); // Advanced
        if (after(V, 201200))
            o.i32(static_cast<std::int32_t>(V));
        o.i16(1); // two Integers after the heat supply, the first not 0
        o.i16(1);
        // the envelope summary; the old heat-supply form leaves the reader at a version without stamps
        const bool stamps = from(V, 201010) && !oldHeat;
        if (stamps)
            o.f32(V); // the project's own check value
        const bool late = after(V, 201200);
        if (stamps) {
            o.f32(V); // the summary's first stamp; the second from 201200 on, and in some files of 201010
            if (static_cast<double>(V) == 201010 ? v.envelopeSecondStamp : from(V, 201200))
                o.f32(V);
        }
        o.f32(0); // legacy group count 1
        if (late)
            o.f32(V);
        o.f32(0); // legacy total area
        o.f32(0); // legacy group count 2
        if (late)
            o.f32(V);
        o.f32(0); // legacy surface UA
        o.i16(1); // one area bridge
        o.coded(v.bridgeName);
        o.f32(v.bridgeValue);
        o.f32(v.bridgeArea);
        for (int d = 0; d <= 5; ++d)
            o.f32(d == 2 ? v.bridgeNorth : 0);
        if (late)
            o.f32(V);
        o.f32(0);
        o.i16(0); // no linear bridges
        if (late)
            o.f32(V);
        o.f32(0);
        o.i16(0); // no point bridges
        o.f32(0);
        o.f32(0);
        o.coded("BreakUm");
        if (late)
            o.f32(V);
        o.f32(V);
        // fan power and stamp
        o.i16(0);
        o.f32(0.4f);
        o.f32(2);
        o.i16(1);
        o.f32s(2, 9); // replaced by the fan figure before 200702
        o.f32(-99);
        o.f32s(2, 0.5f);
        o.f32(V);
        o.sf("Stamp");
        o.i16(7);
        o.sf("3.25");
        o.i16(8);
        o.i16(9);
        o.f32(V);
    }
    if (from(V, 200702)) {
        o.f32s(42, 3);
        o.f32s(6);
        for (int d = 1; d <= 2; ++d)
            for (int s = 0; s <= 5; ++s) {
                o.f32s(3);
                for (int u = 0; u <= 3; ++u) {
                    o.f32s(2);
                    o.i16s(20);
                }
            }
        o.i16(0);
        o.f32(0);
    }
    if (from(V, 200703)) {
        o.f32s(8, 1);
        o.f32(0);
        o.f32s(2, 70);
    }
    if (from(V, 200910)) {
        o.i16(1); // the users' split
        o.i16(0); // the air system's split
        o.f32(V);
        horizon(o);
        o.f32(V);
        horizon(o);
        o.f32(V);
        o.i16s(4);
        o.f32s(13);
        // the holiday block
        if (after(V, 201001))
            o.f32s(3, 20);
        if (from(V, 201203))
            o.f32s(3, 20);
        o.i16(-1);
        o.i16(v.holidaySystem);
        o.f32s(6, 1);
        o.i16(0);
        o.f32s(8, 1);
        o.i16s(3);
        o.f32(9998);
        o.i16(0);
        o.f32(1.5f);
        o.i16s(2);
        o.f32(9998);
        o.f32s(5);
        o.f32(9998);
        o.i16(0);
        o.f32(static_cast<float>(v.holidayRoomTypes));
        room(o, 60, "Rum", 1);
        room(o, 40, v.roomName, 2 * v.roomLoad);
        for (int r = 3; r <= v.holidayRoomTypes; ++r)
            room(o, 10, "Extra", 3 * v.roomLoad);
        o.f32(9999);
        o.i16s(4);
        o.f32s(3, 18);
        o.i16s(2);
        o.i16(1);
        schedules(o, v.holidayRoomTypes, "Helg");
        o.f32(V);
        for (int k = 0; k <= 12; ++k) {
            o.sf("0");
            o.i16(0);
        }
        o.f32s(10);
        o.i16(0);
        o.f32s(3);
        o.i16(0);
        o.f32s(5);
        o.f32(V);
        o.f32s(42);
        o.i16(0);
        o.f32(0);
        o.f32s(8);
        o.f32s(3);
        o.i16s(4);
        o.f32s(13);
        o.f32(V);
        o.i16(2010);
        o.i16(0);
        o.f32s(5);
        for (int a = 0; a <= 3; ++a) {
            o.f32(a == 1 ? 5 : a == 2 ? 2 : 0);
            o.i16s(4);
        }
        o.f32(99);
        o.f32(99);
        o.i16s(2);
        if (after(V, 201002)) {
            o.f32(19.5f); // Lv_MinTillatenTemp(1, 1), (1, 2)
            o.f32(20.5f);
            o.f32(25.5f); // Lv_MaxTillatenTemp(1, 1), (1, 2)
            o.f32(26.5f);
            o.f32(4); // CavCoilData(0..2)
            o.f32(26);
            o.f32(1);
        }
    }
    // The later additions (files up to 201009; from 201010 on the embedded records change).
    if (after(V, 201003)) {
        for (int k = 1; k <= 15; ++k)
            o.f32(k == 6 ? 2.0f : static_cast<float>(k)); // BbrRequirement(6) 2 gives BbrVersion 1
        o.f32(0.7f);
        o.f32(0.8f);
        o.i16(1);
        o.i16(2);
        o.i16(3);
    }
    if (after(V, 201004)) {
        o.i16(0); // UserDialogSwitch three times, the last counts
        o.i16(0);
        o.i16(5);
    }
    if (after(V, 201005))
        o.f32(42); // BuildingDialogValue
    if (after(V, 201006)) {
        o.f32s(3, 1); // HeatExchAdvancedUse(1, 2..4)
        o.i16(1);     // CoolSwitchDay(1)
        o.f32(0);     // HeatExchAdvancedUse(2, 2..4)
        o.f32(1);
        o.f32(0);
        o.i16(-1); // CoolSwitchDay(2)
    }
    if (after(V, 201007)) {
        o.i16(3); // ClimateFileFlag
        for (int k = 1; k <= 20; ++k)
            o.i16(k); // MonthRunMode(1..20)
        for (int part = 1; part <= 10; ++part)
            for (int m = 1; m <= 12; ++m) {
                o.f32(static_cast<float>(part * 100 + m)); // MonthRunFactor
                o.f32(0.5f);                               // MonthRunLink(1, ·, ·)
                o.f32(0.25f);                              // MonthRunLink(2, ·, ·)
            }
    }
    if (after(V, 201008)) {
        o.i16(2); // MassModel, MassModelValue
        o.i16(7);
    }
    if (after(V, 201009))
        o.f32s(36, 1);
    if (from(V, 201201)) {
        o.f32(3434);
        for (int p = 0; p <= 10; ++p) {
            o.i16(30 + p); // MonthRunMode
            for (int m = 0; m <= 12; ++m) {
                o.f32(static_cast<float>(p * 10 + m));         // MonthRunDays, each its own
                o.f32(static_cast<float>(2000 + p * 100 + m)); // MonthRunFactor
                o.f32(0.125f);                                 // MonthRunLink(1, ·, ·)
                o.f32(0.375f);                                 // MonthRunLink(2, ·, ·)
                o.f32(static_cast<float>(-m));                 // MonthRunExtra
            }
        }
        analysis(o, v);
        for (int I = 1; I <= v.holidayRoomTypes; ++I)
            for (int a = 1; a <= 2; ++a)
                for (int b = 1; b <= 2; ++b) {
                    o.f32(period5Load(1, b, a, I));
                    o.f32(period5Load(2, b, a, I));
                }
        o.i16(-1); // PersonAntalPerZon
        for (int k = 0; k <= 25; ++k)
            o.i16(k == 7 ? v.buildingInfo7 : 0);
        if (after(V, 201201))
            hotWaterNewest(o, v);
        else
            hotWater201201(o, v);
    }
    if (from(V, 201011)) {
        o.f32(V);
        o.i16(v.diffInAir1);
        o.i16(v.diffInAir2);
    }
    if (from(V, 201202))
        o.f32(v.personHeat);
    if (after(V, 201203)) {
        o.i16(v.notesKind);
        o.sf(v.notesName);
    }
    if (after(V, 201204)) {
        o.i16(v.averageYearMode);
        o.f32(v.averageYearValue);
        o.i16(1);
    }
    return o.b;
}

float period5Load(int d, int x, int y, int I) {
    // Each value its own, and all of them a load a room can have (W/m²), for up to nine room types.
    return static_cast<float>(d * 50 + I * 5 + x * 2 + y);
}

std::string projectFile1996(float V, const LegacyValues &v) {
    Bytes o;
    o.f32(V);
    o.sf("Projekt 1996");   // 1
    o.f32(v.wallSouthArea); // 2
    o.f32s(3, 50);
    o.i16(0);        // 3
    o.f32s(4, 1);    // 4
    o.i16(2);        // 5
    o.f32s(8, 0.3f); // 6
    o.i16(3);        // 7
    o.f32(10);       // 8
    o.f32(v.windowEastArea);
    o.f32s(2, 10);
    o.i16(1);          // 9
    o.f32s(4, 0.6f);   // 10
    o.i16(1);          // 11
    o.f32s(4, 2);      // 12
    o.i16(0);          // 13
    o.f32s(4, 100);    // 14
    o.i16s(4);         // 15
    o.f32(v.roofArea); // 16
    o.f32(1);
    o.f32(0.2f);
    o.f32(9);
    o.f32s(5, 1); // 17
    o.f32s(5, 2); // 18
    o.f32(17);    // 19
    o.f32(20);    // 20
    o.f32(19);
    o.f32(24); // 21
    o.f32(26);
    o.sf("x"); // 22
    o.i16(-1); // 23
    o.f32(1);  // 24
    o.i16(4);  // 25: a Single in a variant
    o.f32(15);
    o.f32(0);    // 26
    o.f32(1800); // 27
    o.f32(v.floorArea);
    o.i16(0);            // 28
    o.i16s(5, -1);       // 29
    o.i16(-1);           // 30: becomes 0
    o.i16(v.systemType); // 31
    o.f32(75);           // 32
    o.f32(16);
    o.f32(18);
    o.f32(100);
    o.f32(2);
    o.f32(v.supplyMax);
    o.f32(400000); // 33
    o.i16(0);      // 34
    o.i16(1);
    o.i16(0); // 35
    o.f32(4); // 36
    o.f32s(2);
    o.f32(1);
    o.f32(0.2f);
    o.f32(20);
    o.f32(16);
    o.f32(v.hygiene);
    o.f32(v.hygiene);
    o.i16s(2, 7); // 37
    o.i16s(6, 3); // 38
    o.i16(-1);    // 39
    o.f32(2);
    o.i16(1);
    o.f32s(4, 7);     // 40
    o.i16(-1);        // 41
    o.f32(v.leaking); // 42
    o.f32(v.leakFactor);
    o.f32s(4);
    o.i32(0);      // 43
    o.f32s(3);     // 44
    o.i16s(6, -1); // 45
    o.f32(2.5f);   // 46
    o.f32(10);
    o.f32(v.volume);
    o.i16(0); // 47
    o.i16(3);
    o.i16(0);
    for (int I = 1; I <= 5; ++I) { // 48
        o.f32(I == 2 ? 40.0f : 10.0f);
        o.i16(0);
        o.f32s(6, I == 2 ? v.roomLoad : 1.0f);
        o.f32s(2, 1);
        o.sf(I == 2 ? v.roomName : "Rum");
        o.f32s(6, 0.9f);
        o.f32s(2, 0.8f);
    }
    o.f32(0.5f); // 49
    o.i16(1);    // 50
    o.i16(1);
    for (int k = 0; k <= 9; ++k) // 51
        o.sf("T" + std::to_string(k));
    o.i16(-1); // 52
    o.i16(0);
    o.i16(5); // 53: site index 5 becomes 4
    if (v.droppedVariantText.empty()) {
        o.i16(0); // 54: an empty variant
    } else {
        o.i16(8); // 54: a String variant, its length and its characters
        o.i16(static_cast<int>(v.droppedVariantText.size()));
        o.raw(v.droppedVariantText.data(), v.droppedVariantText.size());
    }
    o.f32s(2);              // 55
    o.f64(v.changeTime);    // 56
    if (after(V, 199602)) { // 57
        o.i16(1);
        o.f32s(6, 5);
    }
    o.f32(V); // 58
    return o.b;
}

namespace {

struct SystemBytes {
    std::string b;
    void i16(int v) {
        const std::int16_t x = static_cast<std::int16_t>(v);
        b.append(reinterpret_cast<const char *>(&x), 2);
    }
    void f32(float v) { b.append(reinterpret_cast<const char *>(&v), 4); }
    void sf(const std::string &t) {
        for (unsigned char c : t)
            i16(c);
        i16(0);
    }
    void f32s(int n, float v) {
        for (int k = 0; k < n; ++k)
            f32(v);
    }
    void i16s(int n, int v) {
        for (int k = 0; k < n; ++k)
            i16(v);
    }
};

// One day-type block: fields 1 to 66; the values tell the block (10 or 20) and the field.
void block(SystemBytes &o, int base, float marker) {
    o.f32(base + 1);            // 1
    o.i16(1);                   // 2
    o.f32(base + 3);            // 3
    o.i16(1);                   // 4
    o.i16(1);                   // 5
    o.f32(base + 6);            // 6
    o.i16(1);                   // 7
    o.f32s(10, base + 8);       // 8
    o.i16s(2, 1);               // 9, 10
    o.f32s(2, base + 11);       // 11, 12
    o.i16s(3, 1);               // 13, 14, 15
    o.f32(base + 16);           // 16
    o.i16s(4, 1);               // 17, 18, 19, 20 (SystemValOption)
    o.f32s(4, base + 21);       // 21..24
    o.f32s(8, base + 25);       // 25
    o.f32s(2, base + 26);       // 26, 27
    o.f32s(2, base + 28);       // 28
    o.i16(1);                   // 29
    o.f32s(2, base + 30);       // 30
    o.i16s(2, 1);               // 31, 32
    o.f32s(5, base + 33);       // 33..37
    o.f32s(2, base + 38);       // 38
    o.i16s(3, 1);               // 39, 40
    o.i16(base / 10);           // 41: Qe_Systemval, replaced by field 59
    o.f32(base + 42);           // 42
    o.f32s(13, base + 43);      // 43
    o.i16s(3, 1);               // 44, 45 and ...
    o.b.resize(o.b.size() - 2); // ... only two Integers
    o.f32s(2, base + 46);       // 46, 47
    o.i16s(2, 1);               // 48, 49
    o.f32s(4, base + 50);       // 50..53 (53: the exponent type as a Single)
    o.i16(base + 54);           // 54: the exponent as an Integer
    o.f32(base + 55);           // 55
    o.f32s(2, base + 56);       // 56
    o.f32s(3, base + 57);       // 57
    o.i16(-1);                  // 58
    o.i16(base / 10 + 2);       // 59: Qe_Systemval
    o.i16(0);                   // 60
    o.f32(base + 61);           // 61
    o.f32s(2, base + 62);       // 62
    // 63: the three texts as bare characters, stored empty
    for (int m = 0; m <= 12; ++m) { // 64
        o.sf("B" + std::to_string(base) + "_" + std::to_string(m));
        o.i16(m);
    }
    o.f32s(2, base + 65); // 65
    o.f32(marker);        // 66
}

} // namespace

std::string climateSystemFile(float marker17, float blockMarker, bool weekdaySchedule, int split) {
    SystemBytes o;
    o.i16(split);                   // 1
    o.i16(split);                   // 2
    o.i16(weekdaySchedule ? 1 : 0); // 3
    o.i16(0);                       // 4: no holiday schedule
    if (weekdaySchedule) {          // 5: a schedule record
        o.sf("Flaktschema");
        o.f32s(3, 1);
        o.i16(0);
        o.i16(0); // no switch points: rows 0 and 1
        o.f32s(2, 1);
        o.f32s(4, 0);
        o.f32s(4, 0);
        o.i16(0);
    }
    o.f32(1.4f);                   // 7
    for (int k = 1; k <= 4; ++k) { // 8
        o.i16(k);
        o.i16(10 + k);
    }
    o.f32(1.4f);   // 9
    o.f32s(26, 3); // 10
    o.f32(1.4f);   // 11
    o.i16(2);      // 12
    o.i16(3);
    o.i16(5); // 13
    o.f32(17);
    o.i16(0);
    o.f32(18);
    o.f32(1.4f);                    // 14
    o.f32s(84, 0.5f);               // 15
    for (int m = 0; m <= 12; ++m) { // 16
        o.sf("W" + std::to_string(m));
        o.sf("H" + std::to_string(m));
        o.i16(1);
        o.i16(2);
    }
    o.f32(marker17); // 17
    o.f32(2.5f);     // 18
    o.f32(2.6f);
    o.f32(0.4f); // 19
    o.f32(3.0f);
    o.i16s(4, 1); // 20: Set and nr pairs
    o.sf("Dag");
    o.sf("Helg");
    o.i16s(4, -1);  // 21
    o.f32s(20, 21); // 22
    o.i16s(2, 1);   // 23
    o.f32(20);      // 24
    o.f32(19);
    o.f32(25); // 25
    o.f32(26);
    o.f32(21); // 26
    o.f32(22);
    o.f32(20.5f); // 27
    o.f32(19.5f);
    o.f32(21.5f); // 28
    o.f32(22.5f);
    o.f32(25.5f); // 29
    o.f32(26.5f);
    o.f32s(6, 100);            // 30, 31, 32
    block(o, 10, 1.4f);        // 33
    block(o, 20, blockMarker); // 34
    if (blockMarker > 1.1f)
        o.f32s(3, 7); // 35
    if (blockMarker > 1.2f) {
        o.f32s(6, 0.9f); // 36
        o.i16s(2, 1);    // 37
    }
    return o.b; // 38 is never written
}

} // namespace qeltest
