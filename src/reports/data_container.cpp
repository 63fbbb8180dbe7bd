/*
 * Fills a fixed table of report variables in the constructor and then answers lookups by index,
 * type and sub-type, raising an exception for numbers out of range. A second group of functions
 * packs six display choices into digit strings and reads them back without needing a container.
 * Turning choices into words does need one, because the value kind of the entry decides which
 * digits count. After construction a caller can change just the list row of an entry.
 */
#include "reports/data_container.h"

#include "platform/vb.h"

#include <algorithm>

namespace qel::reports {

namespace {

// A position past the end or a character that is no digit yields 0, so the decoders can ask for
// six positions without checking the length first. The result is 0 to 9, which the word lookups in
// Statusdescription rely on.
int digitOf(std::string_view s, size_t k) {
    if (k >= s.size())
        return 0;
    const char c = s[k];
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

int oneDigit(int v) {
    return std::clamp(v, 0, 9);
}

// DefType3Name returns a reference, so its empty text has to outlive the call; a local string
// would dangle.
const std::string kEmpty;

} // namespace

// The empty string gives the struct's defaults, but a short one does not fall back to them: "02"
// gives Timepart 0, PerSqM 2 and 0 for the other four. Positions follow the member order of
// Presentation.
Presentation presentationOf(std::string_view codeString) {
    if (codeString.empty())
        return Presentation{};
    return Presentation{digitOf(codeString, 0), digitOf(codeString, 1), digitOf(codeString, 2),
                        digitOf(codeString, 3), digitOf(codeString, 4), digitOf(codeString, 5)};
}

// The loop order has to match the positions presentationOf reads; the defaults give "111011".
// Values are written unclamped, so the text reads back to the same choices as long as each is 0 to
// 9.
std::string codeStringOf(const Presentation &p) {
    std::string s;
    for (int v : {p.Timepart, p.PerSqM, p.PE, p.SortIndex, p.NrOfDec, p.SortSubmitted})
        s += std::to_string(v);
    return s;
}

// Sets the name tables and then the entries group by group. An index that gets no entry stays
// blank, with an empty name and type 0, and can still be looked up.
DataContainer::DataContainer() {
    // Type numbers start at 1, so slot 0 is a filler. The blank slot 6 lets the type accessors
    // accept kTypes + 1 and answer with an empty name.
    typeNames_ = {"", "Indata", "Results", "Economy", "Functions", "Multi Staplesdata", ""};
    // Types 2, 3 and 4 report no sub-types although their entries are stored with sub-type 1, so a
    // list built from these counts has to cope with 0.
    subTypeCount_ = {0, 5, 0, 0, 0, 12, 0};
    subTypeNames_[1] = {"", "Information", "Design", "Climate control", "Internal heat", "Extra data"};
    for (int i = 1; i <= 12; ++i)
        subTypeNames_[5][static_cast<size_t>(i)] = "Staple nr " + std::to_string(i);

    const std::string project = ", it is set in the menu project id.";
    const char *info[] = {"Commission number",
                          "Project",
                          "Costumer",
                          "Costumer reference",
                          "Our reference",
                          "Description",
                          "Date",
                          "ID1",
                          "ID2",
                          "ID3",
                          "ID4"};
    const char *infoHelp[] = {"This is a text variable that tell the commission number",
                              "This is a text variable that describe the project",
                              "This is a text variable that describe the name of the costumer",
                              "This is a text variable that give the name of the costumer reference",
                              "This is a text variable that give the name of our reference",
                              "This is a text variable that is used for a description of this simulation",
                              "This is a text variable that tell the simulation project date",
                              "This is a text variable that tell the first free identity text",
                              "This is a text variable that tell the second free identity text",
                              "This is a text variable that tell the third free identity text",
                              "This is a text variable that tell the fourth free identity text"};
    // info[0] becomes entry 1 and info[10] entry 11. Both arrays must keep 11 texts in the same
    // order, because the bound is written by hand and each help text is paired by position.
    for (int i = 0; i < 11; ++i)
        SetEntry(i + 1, 0, 0, 1, 1, info[i], std::string(infoHelp[i]) + project);

    // The numbers after the index are unit sort, kind, type and sub-type. Entries 12 to 20 have
    // kind 4, so their first presentation digit selects a facade direction instead of a time part.
    // Index 21 stays blank.
    SetEntry(12, 4, 4, 1, 2, "Wall Facade Area",
             "This is a numerical variable that tell the area of the chosen facade inkl. window area, it is "
             "set in the "
             "menu indata, konstruction, facades. The figures are set in m²");
    SetEntry(
        13, 105, 4, 1, 2, "Wall Facade Heavyness",
        "This is a numerical variable that tell the heavyness of the chosen facade construction, it is set "
        "in "
        "the menu indata, konstruction, facades. The figures are set in a choise from light,medium,heavy");
    SetEntry(
        14, 7, 4, 1, 2, "Wall Facade U-Value",
        "This is a numerical variable that tell the u-value of the chosen facade construction, it is set in "
        "the menu indata, konstruction, facades. The figures are set in W/°C,m²");
    SetEntry(
        15, 4, 4, 1, 2, "Window Window Area",
        "This is a numerical variable that tell the window area of the chosen facade, it is set in the menu "
        "indata, konstruction, window. The figures are set in m²");
    SetEntry(16, 0, 4, 1, 2, "Window Solar factor",
             "This is a numerical variable that tell the average solar factor for windows of the chosen "
             "facade, it "
             "is set in the menu indata, konstruction, window. The figures are sortless");
    SetEntry(17, 7, 4, 1, 2, "Window U-Value",
             "This is a numerical variable that tell the u-value of the window for the chosen facade, it is "
             "set in the "
             "menu indata, konstruction, window. The figures are set in W/°C,m²");
    SetEntry(
        18, 2, 4, 1, 2, "Window Glassarea",
        "This is a numerical variable that tell the glass area of the chosen window on facade construction, "
        "it is set in the menu indata, konstruction, window. The figures are set in %");
    SetEntry(19, 4, 4, 1, 2, "Port area",
             "This is a numerical variable that tell the port area of the chosen facade construction, it is "
             "set in "
             "the menu indata, konstruction, port. The figures are set in m²");
    SetEntry(
        20, 7, 4, 1, 2, "Port U-value",
        "This is a numerical variable that tell the U-value of the chosen port on facade, it is set in the "
        "menu indata, konstruction, port. The figures are set in W/°C,m²");

    const std::string air = " of the day type shown, set in the menu indata, air handling.";
    SetEntry(22, 9, 2, 1, 3, "Max flow", "The dimensioning supply air flow" + air);
    SetEntry(23, 9, 2, 1, 3, "Hygien flow day time", "The hygienic air flow in the daytime" + air);
    SetEntry(24, 9, 2, 1, 3, "Hygien flow night time", "The hygienic air flow in the night time" + air);
    SetEntry(25, 9, 2, 1, 3, "Min flow", "The lowest air flow (the hygienic flow in the daytime)" + air);
    // Row type for tables whose entries share kind, type and sub-type, so a row gives just what
    // differs. The unit sort is an int here and is narrowed to 16 bits at the SetEntry call, which
    // its values, 105 at most, fit.
    struct Single {
        int index;
        int sort;
        const char *name;
        const char *help;
    };
    const Single climate[] = {
        {26, 101, "Night only low flow", "Whether only the low flow runs at night"},
        {27, 6, "Supply air temp low", "The lowest supply air temperature"},
        {28, 6, "Supply air temp high", "The highest supply air temperature"},
        {29, 6, "Min outdoor temp set point for flow temp control",
         "The outdoor temperature at which the supply air temperature is highest"},
        {30, 6, "Max outdoor temp set point for flow temp control",
         "The outdoor temperature at which the supply air temperature is lowest"},
        {31, 2, "Heat recovery efficiency", "The efficiency of the heat recovery"},
        {32, 101, "User flow seleted", "Whether the air flows are set by the user"},
        {33, 101, "Flow break point Day", "The flow break point in the daytime"},
        {34, 101, "Cool recovery function", "Whether the heat exchanger also recovers cooling"},
        {35, 101, "Fan function", "The fan power per air flow"},
        {36, 101, "Frequency controled fan", "Whether the fans are frequency controlled"},
        {37, 101, "Fan operation nighttime", "Whether the fans run at night"},
        {38, 0, "Yearly average cooling factor", "The yearly average cooling factor of the chiller"},
        {39, 101, "Cooling machine present", "Whether a cooling machine is present"},
        {40, 101, "Forced night cool", "Whether forced night cooling is used"},
        {41, 6, "Forced night cool stop value", "The indoor temperature at which forced night cooling stops"},
        {42, 6, "Free Cooling Temp", "The outdoor temperature below which free cooling is used"},
        {43, 6, "Break point", "The outdoor temperature of the break point"},
        {44, 101, "Free Cooling present", "Whether free cooling is present"},
        {45, 101, "Detalj Fan set", "Whether a detailed fan schedule is chosen"},
        {46, 0, "Detalj Fan nr", "The number of the detailed fan schedule"},
        {47, 0, "Detalj Fan text", "The name of the detailed fan schedule"},
        {95, 6, "Min indoor temp", "The lowest allowed indoor temperature"},
        {96, 6, "Setpoint indoor temp(cooling)", "The indoor temperature set point for cooling"},
        {97, 6, "Max indoor temp", "The highest allowed indoor temperature"},
        {98, 0, "Type of system", "The type of the air handling system"},
    };
    for (const Single &s : climate)
        SetEntry(s.index, static_cast<std::int16_t>(s.sort), 1, 1, 3, s.name, std::string(s.help) + air);

    const std::string building = ", set in the menu indata, konstruction.";
    // Each row carries its own index, so gaps are allowed: 53, 54, 59, 68 and 69 have no row and
    // stay blank.
    const Single design[] = {
        {50, 4, "Area per floor", "The floor area of one floor"},
        {51, 0, "Nr of Floors over ground", "The number of floors above ground"},
        {52, 4, "Building total area", "The heated floor area of the building"},
        {55, 5, "Building volume", "The volume of the building"},
        {56, 0, "Building leakage 1", "The first leakage figure of the building envelope"},
        {57, 0, "Building leakage 2", "The second leakage figure of the building envelope"},
        {58, 0, "Building indoor heavyness", "The heat storage of the building's inside"},
        {60, 4, "Roof area", "The roof area"},
        {61, 105, "Heavyness of roof construction", "The heavyness of the roof construction"},
        {62, 7, "U-value of roof construction", "The U-value of the roof construction"},
        {63, 4, "Roof window area", "The window area of the roof"},
        {64, 2, "Roof window glaspart", "The glass share of the roof windows"},
        {65, 0, "Roof window solarfactor", "The average solar factor of the roof windows"},
        {66, 7, "Roof window u-value", "The U-value of the roof windows"},
        {67, 0, "Roof window shade", "The shading of the roof windows"},
        {70, 4, "Base area", "The area of the base construction"},
        {71, 0, "Base construction", "The kind of base construction"},
        {72, 7, "U-value of base construction", "The U-value of the base construction"},
        {73, 6, "Temp below base construction", "The temperature below the base construction"},
    };
    for (const Single &s : design)
        SetEntry(s.index, static_cast<std::int16_t>(s.sort), 1, 1, 2, s.name, std::string(s.help) + building);

    // The trailing space belongs to the stored name, so a comparison by name must include it.
    // These entries pass no help text and get the empty default.
    const std::pair<int, const char *> loads[] = {
        {74, "Light summer "},     {75, "Light winter "},     {76, "Light "},
        {81, "Person summer "},    {82, "Person winter "},    {83, "Person "},
        {88, "Aux.elec. summer "}, {89, "Aux.elec. winter "}, {90, "Aux.elec. "}};
    for (const auto &[i, name] : loads)
        SetEntry(i, 11, 3, 1, 4, name);

    // The rows run from 100 to 164 without a gap. Names are not unique, for example 120 and 163
    // share one, so the index has to identify a variable. Rows without help carry "" and not a
    // null pointer, because SetEntry takes a std::string, which must not be built from null.
    const Single economy[] = {
        {100, 14, "Energy price heat",
         "This is a numerical variable that tell the energy cost per kWh of the heating"},
        {101, 2, "Real alteration Heat",
         "This is a numerical variable that tell the energy cost increasing of the heating for actual "
         "building"},
        {102, 8, "Cost Heat",
         "This is a numerical variable that tell the energy cost of the heating for actual building"},
        {103, 14, "Energy price Electrical",
         "This is a numerical variable that tell the energy cost per kWh of the electicity"},
        {104, 2, "Real alteration Electrical",
         "This is a numerical variable that tell the energy cost increasing of the electicity for actual "
         "building"},
        {105, 8, "Cost Electrical",
         "This is a numerical variable that tell the energy cost of the electicity for actual building"},
        {106, 14, "Energy price Cooling",
         "This is a numerical variable that tell the energy cost per kWh of the cooling"},
        {107, 2, "Real alteration Cooling",
         "This is a numerical variable that tell the energy cost increasing of the cooling for actual "
         "building"},
        {108, 8, "Cost Cooling",
         "This is a numerical variable that tell the energy cost of the cooling for actual building"},
        {109, 8, "Other mantinence", "This is a numerical variable that tell the other maintenance cost"},
        {110, 2, "Real alteration Other mantinence",
         "This is a numerical variable that tell the cost increasing of the other maintenance"},
        {111, 8, "Cost Other mantinence",
         "This is a numerical variable that tell the cost of the other maintenance"},
        {112, 2, "Interest rate", ""},
        {113, 13, "Calculated economical lifetime", ""},
        {114, 8, "Total operation cost", ""},
        {115, 8, "Precent value of operation cost", ""},
        {116, 8, "Investment", ""},
        {117, 8, "Total precent value", ""},
        {118, 8, "Differance in operation cost", ""},
        {119, 8, "Precent value of Differance in operation cost", ""},
        {120, 8, "Differance in Investment", ""},
        {121, 8, "Results", ""},
        {122, 13, "Payback time", ""},
        {123, 14, "Ref. Energy price heat", ""},
        {124, 8, "Ref. Cost Heat", ""},
        {125, 2, "Ref. Real alteration Heat", ""},
        {126, 14, "Ref. Energy price Electrical", ""},
        {127, 2, "Ref. Real alteration Electrical", ""},
        {128, 8, "Ref. Cost Electrical", ""},
        {129, 14, "Ref. Energy price Cooling", ""},
        {130, 2, "Ref. Real alteration Cooling", ""},
        {131, 8, "Ref. Cost Cooling", ""},
        {132, 14, "Ref. Other mantinence", ""},
        {133, 2, "Ref. Real alteration Other mantinence", ""},
        {134, 8, "Ref. Cost Other mantinence", ""},
        {135, 2, "Ref. nterest rate", ""},
        {136, 13, "Ref. Calculated economical lifetime", ""},
        {137, 8, "Ref. Total operation cost", ""},
        {138, 8, "Ref. Precent value of operation cost", ""},
        {139, 8, "Ref. Investment", ""},
        {140, 8, "Ref. Total Precent value", ""},
        {141, 11, "Differance in Heat Energy", ""},
        {142, 14, "Differance in Heat Price", ""},
        {143, 2, "Differance in Heat Alteration", ""},
        {144, 8, "Differance in Heat Cost", ""},
        {145, 8, "Differance in Heat NuValue", ""},
        {146, 11, "Differance in Electrical Energy", ""},
        {147, 14, "Differance in Electrical Price", ""},
        {148, 2, "Differance in Electrical Alteration", ""},
        {149, 8, "Differance in Electrical Cost", ""},
        {150, 8, "Differance in Electrical NuValue", ""},
        {151, 11, "Differance in Cooling Energy", ""},
        {152, 14, "Differance in Cooling Price", ""},
        {153, 2, "Differance in Cooling Alteration", ""},
        {154, 8, "Differance in Cooling Cost", ""},
        {155, 8, "Differance in Cooling NuValue", ""},
        {156, 11, "Differance in Mantinence", ""},
        {157, 14, "Differance in Mantinence Price", ""},
        {158, 2, "Differance in Mantinence Alteration", ""},
        {159, 8, "Differance in Mantinence Cost", ""},
        {160, 8, "Differance in Mantinence NuValue", ""},
        {161, 2, "Differance in Interest Rate", ""},
        {162, 13, "Differance in LifeTime", ""},
        {163, 8, "Differance in Investment", ""},
        {164, 8, "Differance in OpCost", ""},
    };
    for (const Single &s : economy)
        SetEntry(s.index, static_cast<std::int16_t>(s.sort), 1, 3, 1, s.name, s.help);

    const char *staple[] = {"Heat",
                            "Destr.Cool",
                            "Ciller",
                            "Fan electrical",
                            "Light electrical",
                            "Aux electrical",
                            "External electrical",
                            "Other electrical (aux + External)",
                            "Total electrical",
                            "Cool"};
    // Entries 201 to 212 hold the staple names, and after them each quantity takes a block of
    // twelve. For k = 2 and i = 5 the index is 212 + 24 + 5 = 241, "Ciller" of staple 5; the last
    // index is 212 + 108 + 12 = 332. The order of the staple array thus fixes what an index means.
    // The sub-type is the staple number.
    for (int i = 1; i <= 12; ++i) {
        SetEntry(200 + i, 0, 1, 5, static_cast<std::int16_t>(i), "Name");
        for (int k = 0; k < 10; ++k)
            SetEntry(212 + 12 * k + i, 11, 3, 5, static_cast<std::int16_t>(i), staple[k]);
    }

    const char *results[] = {"Radiator Heat",
                             "Supply air heat",
                             "Domestic and service hot water",
                             "Total Heat",
                             "Heat recovery",
                             "chiller.Hydronic Cooling",
                             "Air -chiller",
                             "Light",
                             "Equipments",
                             "Fans",
                             "Additional",
                             "Total electricity",
                             "Cooling , Hydronic",
                             "Cooling battery",
                             "Total cooling requirement",
                             "Cooling recovery",
                             "Net Heat requirement of the building",
                             "Net Cooling requirement of the building"};
    // Takes indexes 1001 to 1018; the bound 18 is the length of the array and has to change with
    // it.
    for (int k = 0; k < 18; ++k)
        SetEntry(1001 + k, 11, 3, 2, 1, results[k]);
    SetEntry(1500, 0, 1, 4, 1, "Tobeset", "free text");
}

// Replaces the six given fields and leaves level3 and listRow alone. at() checks the range, and a
// negative index turns into a huge size_t and is refused too. The exception is std::out_of_range,
// unlike the one from entry().
void DataContainer::SetEntry(int Index, std::int16_t unitSort, std::int16_t kind, std::int16_t type,
                             std::int16_t subType, std::string name, std::string help) {
    CatalogueEntry &e = entries_.at(static_cast<size_t>(Index));
    e.unitSort = unitSort;
    e.kind = kind;
    e.help = std::move(help);
    e.name = std::move(name);
    e.type = type;
    e.subType = subType;
}

// Range check shared by the by-index readers, including the relation getters in the header, which
// call it just for the exception. The returned reference points into the container and must not
// outlive it.
const CatalogueEntry &DataContainer::entry(int Index) const {
    if (Index < 0 || Index > kLastIndex)
        throw vb::SubscriptOutOfRange();
    return entries_[static_cast<size_t>(Index)];
}

// The index is checked before the order, and both raise the same exception. Order 4 is the list
// row, which is 0 until setListRow stores one.
std::int16_t DataContainer::DefType(int Index, int order) const {
    const CatalogueEntry &e = entry(Index);
    switch (order) {
    case 1:
        return e.type;
    case 2:
        return e.subType;
    case 3:
        return e.level3;
    case 4:
        return e.listRow;
    default:
        throw vb::SubscriptOutOfRange();
    }
}

void DataContainer::setListRow(int Index, std::int16_t row) {
    // Called for its range check alone; it returns a const reference, so the array is addressed
    // again for the write.
    entry(Index);
    entries_[static_cast<size_t>(Index)].listRow = row;
}

// Scans all 2001 slots on each call. A name marks an entry as filled, so one without a help text
// counts too.
int DataContainer::filledCount() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [](const CatalogueEntry &e) { return !e.name.empty(); }));
}

int DataContainer::DefType2Nr(int type) const {
    if (type < 1 || type > kTypes + 1)
        throw vb::SubscriptOutOfRange();
    return subTypeCount_[static_cast<size_t>(type)];
}

// The arguments are checked and otherwise unused. No array is read, so the type limit of 12 may
// exceed the stored types.
int DataContainer::DefType3Nr(int type, int subType) const {
    if (type < 1 || type > 12 || subType < 1 || subType > 12)
        throw vb::SubscriptOutOfRange();
    return 0;
}

const std::string &DataContainer::DefType1Name(int type) const {
    if (type < 1 || type > kTypes + 1)
        throw vb::SubscriptOutOfRange();
    return typeNames_[static_cast<size_t>(type)];
}

// A sub-type up to 12 that the type does not use gives an empty text, for example type 1 with
// sub-type 6, so DefType2Nr tells where the names end.
const std::string &DataContainer::DefType2Name(int type, int subType) const {
    if (type < 1 || type > kTypes + 1 || subType < 1 || subType > 12)
        throw vb::SubscriptOutOfRange();
    return subTypeNames_[static_cast<size_t>(type)][static_cast<size_t>(subType)];
}

const std::string &DataContainer::DefType3Name(int type, int subType, int level3) const {
    if (type < 1 || type > kTypes + 1 || subType < 1 || subType > 12 || level3 < 1 || level3 > 3)
        throw vb::SubscriptOutOfRange();
    return kEmpty;
}

// An unsuitable TP comes back as an error text, not as an exception, and a TypeOfVar other than 3
// or 4 gives "usign". The words differ from those in Statusdescription: time part 3 is "Total"
// here and " Sum" there.
std::string DataContainer::TimepartString(int TP, int TypeOfVar) {
    static const char *time[] = {"Day", "Night", "Max", "Total"};
    static const char *facade[] = {"South Facade", "East Facade", "West Facade",
                                   "North Facade", "Sum Facade",  "Average Facade"};
    if (TypeOfVar == 3) {
        if (TP >= 0 && TP <= 3)
            return time[TP];
        return "Error in DC.TimepartString Tp=" + std::to_string(TP) + "TypeOfVar=3";
    }
    if (TypeOfVar == 4) {
        if (TP >= 0 && TP <= 5)
            return facade[TP];
        return "Error in DC.TimepartString Tp=" + std::to_string(TP) + "TypeOfVar=4";
    }
    return "usign";
}

// Index 27 with the default choices gives the prefix followed by 0027 and 111011. An index outside
// 0 to 9999 is clamped instead of refused, so -5 is written as 0000.
std::string DataContainer::VariableName(int Index, const Presentation &p) {
    std::string digits = std::to_string(std::clamp(Index, 0, 9999));
    // The clamp keeps the text at one to four digits, so this unsigned subtraction cannot wrap
    // around.
    digits.insert(0, 4 - digits.size(), '0');
    std::string code(kVariableCodePrefix);
    code += digits;
    for (int v : {p.Timepart, p.PerSqM, p.PE, p.SortIndex, p.NrOfDec, p.SortSubmitted})
        code += static_cast<char>('0' + oneDigit(v));
    return code;
}

// Reverses VariableName. Missing choices read as 0, so a code cut off after the index yields six
// zeros and not the defaults that presentationOf gives for an empty string. The index can be as
// high as 9999, so entry() may still refuse it.
Presentation DataContainer::presentationOfCode(std::string_view code, int &Index) {
    // The prefix is seven bytes in UTF-8: five characters.
    const std::string_view prefix = kVariableCodePrefix;
    std::string_view rest = code.size() > prefix.size() ? code.substr(prefix.size()) : std::string_view{};
    Index = -1;
    if (rest.size() >= 4 &&
        std::all_of(rest.begin(), rest.begin() + 4, [](char c) { return c >= '0' && c <= '9'; }))
        Index = std::stoi(std::string(rest.substr(0, 4)));
    const std::string_view choices = rest.size() > 4 ? rest.substr(4) : std::string_view{};
    return Presentation{digitOf(choices, 0), digitOf(choices, 1), digitOf(choices, 2),
                        digitOf(choices, 3), digitOf(choices, 4), digitOf(choices, 5)};
}

// Each piece starts with a space, so the result can follow a name directly. For kind 3 the status
// 111011 gives " Nighttime building Energy", while an empty status counts as zeros and gives "
// Daytime /m2 Power". Kinds 0 and 1 give an empty text.
std::string DataContainer::Statusdescription(int Index, std::string_view Status) const {
    static const char *time[] = {" Daytime", " Nighttime", " Max", " Sum"};
    static const char *facade[] = {" South", " East", " West", " North", " Sum", " Average"};
    static const char *area[] = {" /m2", " building"};
    static const char *quantity[] = {" Power", " Energy", " Flow", " Price"};
    const int kind = ActValue(Index);
    // The digits cannot be negative, so the checks below need just an upper bound. A digit beyond
    // its word list adds nothing, and the other digits still get their words.
    const int f1 = digitOf(Status, 0), f2 = digitOf(Status, 1), f3 = digitOf(Status, 2);
    std::string out;
    if (kind == 2) {
        if (f2 <= 1)
            out += area[f2];
    } else if (kind == 3) {
        if (f1 <= 3)
            out += time[f1];
        if (f2 <= 1)
            out += area[f2];
        if (f3 <= 3)
            out += quantity[f3];
    } else if (kind == 4) {
        if (f1 <= 5)
            out += facade[f1];
    }
    return out;
}

} // namespace qel::reports
