#pragma once
// Typed binary fields: a class lists its fields once and files them with the same code for saving and
// loading. Each call reads or writes one field at the file's current position; the field's type is the
// type of the variable passed, and decides its bytes (little-endian, no names, no lengths):
//
//   Integer  2 bytes   signed 16-bit
//   Long     4 bytes   signed 32-bit          (ReadWriteTypedField only)
//   Single   4 bytes   IEEE single
//   Boolean  2 bytes   True FF FF (-1), False 00 00
//   Date     8 bytes   IEEE double: days since 30 December 1899 (ReadWriteTypedField only)
//   String   a string field (string_field.h)
//   an object filed by its own FileHandler  (ReadWriteTypedField only)
//
// Reader and writer must pass the same types in the same order. A read past the end of the data is an
// error of the file (plat::ReadError), passed to the caller.
#include "common/finite_read.h"
#include "common/prompt.h"
#include "common/tagged_value.h"
#include "platform/binary_io.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace qel {

// The one way a record is filed: one routine walks the record's fields for both directions, given a
// reader it reads each field in turn, given a writer it writes it. Integers and flags take 2 bytes,
// longs and floats 4, dates 8, texts a string field. Reads are strict: a record cut off by the end of
// its data is damage (plat::ReadError).
class RecordReader {
public:
    static constexpr bool reading = true;
    explicit RecordReader(plat::BinaryReader &in) : in_(in) {}
    // Named fields whose Single is not finite are not taken and are listed in rejected, as owner + name.
    RecordReader(plat::BinaryReader &in, RejectedValues *rejected, std::string owner)
        : in_(in), rejected_(rejected), owner_(std::move(owner)) {}

    void io(std::int16_t &v) { v = in_.readInt16(plat::ReadMode::Strict); }
    void io(std::int32_t &v) { v = in_.readInt32(plat::ReadMode::Strict); }
    void io(float &v) { v = in_.readFloat(plat::ReadMode::Strict); }
    void io(std::string &v);
    void date(double &days) { days = in_.readDate(plat::ReadMode::Strict); }
    // A flag is true when not 0, and is kept as -1.
    void flag(std::int16_t &v) { v = in_.readInt16(plat::ReadMode::Strict) != 0 ? -1 : 0; }
    // A field under its name and indices: a Single that is not finite leaves v as it was and is listed.
    template <class T, class... I> void io(T &v, std::string_view name, I... index) {
        if constexpr (std::is_same_v<T, float>)
            takeFinite(v, in_.readFloat(plat::ReadMode::Strict), rejected_, owner_ + std::string(name),
                       index...);
        else
            io(v);
    }

    plat::BinaryReader &reader() { return in_; }
    RejectedValues *rejected() const { return rejected_; }
    const std::string &owner() const { return owner_; }

private:
    plat::BinaryReader &in_;
    RejectedValues *rejected_ = nullptr;
    std::string owner_;
};

class RecordWriter {
public:
    static constexpr bool reading = false;
    explicit RecordWriter(plat::BinaryWriter &out) : out_(out) {}

    void io(const std::int16_t &v) { out_.writeInt16(v); }
    void io(const std::int32_t &v) { out_.writeInt32(v); }
    void io(const float &v) { out_.writeFloat(v); }
    void io(const std::string &v);
    void date(const double &days) { out_.writeDate(days); }
    void flag(const std::int16_t &v) { out_.writeInt16(v != 0 ? -1 : 0); }
    template <class T, class... I> void io(const T &v, std::string_view, I...) { io(v); }

    plat::BinaryWriter &writer() { return out_; }

private:
    plat::BinaryWriter &out_;
};

// Field access that is const for writing and mutable for reading, so one template serves both.
template <class IO, class T> using FieldRef = std::conditional_t<IO::reading, T &, const T &>;

// The open binary file of one filing, in one direction: the original's file number. A tagged value of a
// type that cannot be filed is reported through the prompt given here; without one it is skipped quietly.
class FieldFile {
public:
    explicit FieldFile(plat::BinaryWriter &writer, Prompt *report = nullptr)
        : writer_(&writer), report_(report) {}
    explicit FieldFile(plat::BinaryReader &reader, Prompt *report = nullptr)
        : reader_(&reader), report_(report) {}

    // vb::RuntimeError 54 "Bad file mode" when the file is open the other way.
    plat::BinaryWriter &writer();
    plat::BinaryReader &reader();
    // Shows text through the file's prompt, if it has one.
    void report(const std::string &text) const;

private:
    plat::BinaryWriter *writer_ = nullptr;
    plat::BinaryReader *reader_ = nullptr;
    Prompt *report_ = nullptr;
};

// A 16-bit variable that holds a Boolean (True = -1), filed as a Boolean.
struct BooleanField {
    std::int16_t &value;
};
inline BooleanField asBoolean(std::int16_t &value) {
    return {value};
}

// A Double variable that holds a Date (days since 30 December 1899), filed as a Date.
struct DateField {
    double &days;
};
inline DateField asDate(double &days) {
    return {days};
}

// A class that files its own fields through ReadWriteTypedField, so it can nest inside the file of the
// object that holds it (the measures of an analysis).
class TypedFieldFiler {
public:
    virtual ~TypedFieldFiler() = default;
    virtual void FileHandler(std::int16_t direction, FieldFile &file) = 0;
};

// ---- The heat-production unit files: direction "Read" (exact case) reads, any other text writes ----
// A Boolean reads back as the plain 16-bit value that was stored.
void ReadWriteTypedValue(FieldFile &file, std::string_view direction, std::int16_t &value);
void ReadWriteTypedValue(FieldFile &file, std::string_view direction, BooleanField value);
void ReadWriteTypedValue(FieldFile &file, std::string_view direction, float &value);
void ReadWriteTypedValue(FieldFile &file, std::string_view direction, std::string &value);
// By the type the value holds. Integer, Boolean (which turns into an Integer when read), Single and
// String are filed; any other type is reported ("Save value type Double", "Read value type Double") and
// nothing is read or written.
void ReadWriteTypedValue(FieldFile &file, std::string_view direction, TaggedValue &value);

// ---- The measures-analysis files: direction 0 writes, 1 reads, any other does nothing ----
// A Boolean reads back as True (-1) for any non-zero value.
void ReadWriteTypedField(std::int16_t direction, FieldFile &file, std::int16_t &value);
void ReadWriteTypedField(std::int16_t direction, FieldFile &file, std::int32_t &value);
void ReadWriteTypedField(std::int16_t direction, FieldFile &file, float &value);
void ReadWriteTypedField(std::int16_t direction, FieldFile &file, std::string &value);
void ReadWriteTypedField(std::int16_t direction, FieldFile &file, BooleanField value);
void ReadWriteTypedField(std::int16_t direction, FieldFile &file, DateField value);
void ReadWriteTypedField(std::int16_t direction, FieldFile &file, TypedFieldFiler &object);
// By the type the value holds: Integer, Long, Single, String, Boolean and Date. Any other type is
// reported ("When saving, can't at the moment handel type Double", "When loading, ...") and skipped.
void ReadWriteTypedField(std::int16_t direction, FieldFile &file, TaggedValue &value);

} // namespace qel
