#pragma once
// One routine walks a record's fields for both directions, as the records are defined: given a reader it
// reads each field in turn, given a writer it writes it. Integers and flags take 2 bytes, longs and floats
// 4, texts a string field. Reads are strict: a record cut off by the end of its data is damage.
#include "common/string_field.h"
#include "platform/binary_io.h"

#include <cstdint>
#include <string>

namespace qel::heat {

class RecordReader {
public:
    static constexpr bool reading = true;
    explicit RecordReader(plat::BinaryReader &in) : in_(in) {}

    void io(std::int16_t &v) { v = in_.readInt16(plat::ReadMode::Strict); }
    void io(std::int32_t &v) { v = in_.readInt32(plat::ReadMode::Strict); }
    void io(float &v) { v = in_.readFloat(plat::ReadMode::Strict); }
    void io(std::string &v) { v = ReadStringField(in_); }
    // A flag is true when not 0, and is kept as -1.
    void flag(std::int16_t &v) { v = in_.readInt16(plat::ReadMode::Strict) != 0 ? -1 : 0; }

    plat::BinaryReader &reader() { return in_; }

private:
    plat::BinaryReader &in_;
};

class RecordWriter {
public:
    static constexpr bool reading = false;
    explicit RecordWriter(plat::BinaryWriter &out) : out_(out) {}

    void io(const std::int16_t &v) { out_.writeInt16(v); }
    void io(const std::int32_t &v) { out_.writeInt32(v); }
    void io(const float &v) { out_.writeFloat(v); }
    void io(const std::string &v) { WriteStringField(out_, v); }
    void flag(const std::int16_t &v) { out_.writeInt16(v != 0 ? -1 : 0); }

    plat::BinaryWriter &writer() { return out_; }

private:
    plat::BinaryWriter &out_;
};

// Field access that is const for writing and mutable for reading, so one template serves both.
template <class IO, class T> using FieldRef = std::conditional_t<IO::reading, T &, const T &>;

} // namespace qel::heat
