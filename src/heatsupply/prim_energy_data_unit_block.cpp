#include "heatsupply/prim_energy_data_unit_block.h"

#include "common/helper_services.h"
#include "common/number_input.h"
#include "common/services.h"
#include "heatsupply/heat_services.h"
#include "platform/vb.h"

#include <stdexcept>

namespace qel::heat {

namespace {

// The machine's number format of the library reading, for NumValue's second try.
class ReadingFormat : public LocaleTexts {
public:
    explicit ReadingFormat(const NumberFormat &format) : format_(format) {}
    NumberFormat machineNumberFormat() override { return format_; }

private:
    NumberFormat format_;
};

// NumValue of a library text with the reading's number format. Read once, when the library is read, so
// a calculation never asks: a value beyond range becomes a warning of the reading instead of a question.
double libraryNumber(const std::string &text, const NumberFormat &format, LibraryWarnings &warnings) {
    try {
        return ValDot(text);
    } catch (const vb::Overflow &) {
    }
    ReadingFormat locale(format);
    ProgramControl control;
    UnattendedPrompt prompt;
    const double value = NumValue(text, Services(locale, control, prompt));
    warnings.push_back("The number \"" + text + "\" is out of range and reads " + vb::CStr(value) + ".");
    return value;
}

} // namespace

// ---- Item ----------------------------------------------------------------------------------------

PrimEnergyDataUnitBlockUnit::Position PrimEnergyDataUnitBlockUnit::defaultPosition(int i) {
    Position p;
    if (i == 1) {
        p.PreText = "unset Variable name";
        p.sort = "unset sort";
        p.ShortPreText = "unset shortname";
    }
    return p;
}

const PrimEnergyDataUnitBlockUnit::Position &PrimEnergyDataUnitBlockUnit::at(int i) const {
    if (i < 0 || i >= kPositions)
        throw vb::SubscriptOutOfRange();
    if (positions_.empty()) {
        static const Position blank = defaultPosition(0);
        static const Position first = defaultPosition(1);
        return i == 1 ? first : blank;
    }
    return positions_[static_cast<size_t>(i)];
}

PrimEnergyDataUnitBlockUnit::Position &PrimEnergyDataUnitBlockUnit::edit(int i) {
    if (i < 0 || i >= kPositions)
        throw vb::SubscriptOutOfRange();
    if (positions_.empty()) {
        positions_.resize(kPositions);
        positions_[1] = defaultPosition(1);
    }
    return positions_[static_cast<size_t>(i)];
}

std::string PrimEnergyDataUnitBlockUnit::PreText(int Index) const {
    return at(Index).PreText;
}

std::string PrimEnergyDataUnitBlockUnit::Data(int Index, const std::string &decimalSign) const {
    return vb::CStr(at(Index).Data, decimalSign);
}

float PrimEnergyDataUnitBlockUnit::DataValue(int Index) const {
    return at(Index).Data;
}

std::string PrimEnergyDataUnitBlockUnit::sort(int Index) const {
    return at(Index).sort;
}

std::string PrimEnergyDataUnitBlockUnit::ShortPreText(int Index) const {
    return at(Index).ShortPreText;
}

void PrimEnergyDataUnitBlockUnit::ShortPreText(int Index, const std::string &v) {
    edit(Index).ShortPreText = v;
}

std::int16_t PrimEnergyDataUnitBlockUnit::Disabled(int Index) const {
    return at(Index).Disabled;
}

std::int16_t PrimEnergyDataUnitBlockUnit::rawInt(int i) const {
    return vb::CInt(at(i).number);
}

float PrimEnergyDataUnitBlockUnit::rawFloat(int i) const {
    return vb::toSingle(at(i).number);
}

void PrimEnergyDataUnitBlockUnit::setRaw(int i, std::string text, const NumberFormat &format,
                                         LibraryWarnings &warnings) {
    Position &p = edit(i);
    p.number = libraryNumber(text, format, warnings);
    p.sort = std::move(text);
}

void PrimEnergyDataUnitBlockUnit::ReadDataRaw(const SplitLine &fields, int Count, LibraryWarnings &warnings,
                                              const NumberFormat &format) {
    if (Count >= kPositions)
        throw vb::SubscriptOutOfRange();
    for (int i = 1; i <= Count; ++i) {
        const size_t n = static_cast<size_t>(i + 2);
        std::string text = n < fields.size() ? fields[n] : std::string();
        if (i == 1)
            Name = text;
        setRaw(i, std::move(text), format, warnings);
    }
    NrOfValues = static_cast<std::int16_t>(Count);
}

void PrimEnergyDataUnitBlockUnit::ReadData(const SplitLine &fields, LibraryWarnings &warnings,
                                           const NumberFormat &format) {
    auto fieldAt = [&](size_t n) { return n < fields.size() ? fields[n] : std::string(); };
    (void)textToInt16(fieldAt(3), format); // the index must be a number; the block chose the item by it
    const std::int16_t kind = textToInt16(fieldAt(2), format);
    const std::int16_t first = textToInt16(fieldAt(4), format);
    const std::int16_t last = textToInt16(fieldAt(5), format);
    // A damaged line must not widen the range past the table or touch anything.
    if (first < 0 || first >= kPositions || last < 0 || last >= kPositions)
        throw vb::SubscriptOutOfRange();
    const bool takesValues = kind >= 1 && kind <= 4;
    if (takesValues && last >= first && fields.size() > 0 &&
        static_cast<size_t>(6 + (last - first)) > fields.size() - 1)
        throw vb::SubscriptOutOfRange();

    if (first < IndexStart)
        IndexStart = first;
    if (last > IndexStop)
        IndexStop = last;

    if (kind == 0) {
        NrOfValues = static_cast<std::int16_t>(last - first + 1);
        for (int p = first; p <= last; ++p)
            edit(p).Disabled = 0;
        Name = fieldAt(6);
        VTypeNr = vb::CInt(vb::Val(fieldAt(7)));
        Version = fieldAt(8);
        return;
    }
    for (int p = first; p <= last; ++p) {
        const std::string value = fieldAt(static_cast<size_t>(6 + (p - first)));
        switch (kind) {
        case 1:
            edit(p).PreText = value;
            break;
        case 2:
            edit(p).Data = vb::toSingle(libraryNumber(value, format, warnings));
            break;
        case 3:
            setRaw(p, value, format, warnings);
            break;
        case 4:
            edit(p).ShortPreText = value;
            break;
        case 9:
            if (fieldAt(6) == "Avaktivera")
                edit(p).Disabled = 1;
            else
                warnings.push_back(
                    "Unrecognized command! Following are approved : Visa_ej, Avaktivera, Första_prioritet");
            break;
        default:
            warnings.push_back("Error in class PrimEnergyDataCOPRead:ModeCheck=" + std::to_string(kind));
            break;
        }
    }
}

std::optional<float> PrimEnergyDataUnitBlockUnit::ReadParam(const std::string &PName,
                                                            std::string *message) const {
    for (int p = IndexStart; p <= IndexStop; ++p)
        if (at(p).ShortPreText == PName)
            return at(p).Data;
    if (message) {
        std::string text = "Can't find Parameter " + PName + " in PrimEnergyDataUnitBlockUnit:" + Name +
                           "\r" + "You can slelect by following words.";
        for (int g = IndexStart; g <= IndexStop; g += 5) {
            text += "\r";
            for (int p = g; p <= g + 4 && p < kPositions; ++p)
                text += at(p).ShortPreText + ", ";
        }
        *message = std::move(text);
    }
    return std::nullopt;
}

void PrimEnergyDataUnitBlockUnit::SetNew() {
    ID = 0;
    Name = "UNSET COP NAME";
    VTypeNr = 0;
    NrOfValues = 1;
    Position &p = edit(1);
    p.PreText = "Variable name";
    p.Data = 0.0f;
    p.sort.assign(1, '-');
    p.number = 0.0; // "-" holds no number
    p.ShortPreText = "name";
}

// ---- Block ---------------------------------------------------------------------------------------

PrimEnergyDataUnitBlock::PrimEnergyDataUnitBlock() {
    // A new block holds new items at 0 and 1 and an empty slot 2.
    listLow_ = 0;
    items_.resize(3);
    items_[0].emplace();
    items_[1].emplace();
}

bool PrimEnergyDataUnitBlock::hasUnit(int Index) const {
    const long long i = static_cast<long long>(Index) - listLow_;
    return i >= 0 && i < static_cast<long long>(items_.size()) && items_[static_cast<size_t>(i)].has_value();
}

PrimEnergyDataUnitBlockUnit &PrimEnergyDataUnitBlock::Unit(int Index) {
    const long long i = static_cast<long long>(Index) - listLow_;
    if (i < 0 || i >= static_cast<long long>(items_.size()))
        throw vb::SubscriptOutOfRange();
    auto &slot = items_[static_cast<size_t>(i)];
    if (!slot)
        throw ObjectNotSet();
    return *slot;
}

const PrimEnergyDataUnitBlockUnit &PrimEnergyDataUnitBlock::Unit(int Index) const {
    return const_cast<PrimEnergyDataUnitBlock *>(this)->Unit(Index);
}

void PrimEnergyDataUnitBlock::Unit(int Index, const PrimEnergyDataUnitBlockUnit &InUnit) {
    const long long i = static_cast<long long>(Index) - listLow_;
    if (i < 0 || i >= static_cast<long long>(items_.size()))
        throw vb::SubscriptOutOfRange();
    items_[static_cast<size_t>(i)] = InUnit;
}

void PrimEnergyDataUnitBlock::Reset(int min, int max) {
    if (max < min)
        throw vb::SubscriptOutOfRange();
    const long long n = static_cast<long long>(max) - min + 1;
    if (n > 32767)
        throw vb::Overflow();
    items_.clear();
    items_.resize(static_cast<size_t>(n));
    for (auto &slot : items_)
        slot.emplace();
    listLow_ = min;
    IndexStart = static_cast<std::int16_t>(min);
    IndexStop = static_cast<std::int16_t>(max);
    NrOf = static_cast<std::int16_t>(n);
}

} // namespace qel::heat
