/*
 * Files single values at the current position of a FieldFile, in either direction, through one
 * shared path. Each typed overload passes a generic lambda to filed, which runs it on a
 * RecordReader or RecordWriter made for that call. The TaggedValue overloads pick the typed
 * overload that matches the type held. Nothing is remembered between calls except the stream's
 * position, so the order of the calls is the layout of the data.
 */
#include "common/binary_fields.h"

#include "common/string_field.h"

#include <type_traits>

namespace qel {

namespace {

bool reads(std::string_view direction) {
    // An exact comparison: "read" or an empty text selects writing.
    return direction == "Read";
}

// Runs fileIt with the record reader or writer of the direction.
template <class F> void filed(FieldFile &file, bool reading, F fileIt) {
    // The stream is fetched before fileIt runs, so a file open the other way raises error 54 with
    // nothing filed.
    if (reading) {
        RecordReader io(file.reader());
        fileIt(io);
    } else {
        RecordWriter io(file.writer());
        fileIt(io);
    }
}

// The measures-analysis direction: 0 writes, 1 reads, any other files nothing.
template <class F> void filedIn(std::int16_t direction, FieldFile &file, F fileIt) {
    // Other directions are dropped before the stream is fetched, so they do not raise the file
    // mode error either.
    if (direction == 0 || direction == 1)
        filed(file, direction == 1, fileIt);
}

} // namespace

void RecordReader::io(std::string &v) {
    v = ReadStringField(in_);
}

void RecordWriter::io(const std::string &v) {
    WriteStringField(out_, v);
}

plat::BinaryWriter &FieldFile::writer() {
    if (!writer_)
        throw vb::RuntimeError(54, "Bad file mode");
    return *writer_;
}

plat::BinaryReader &FieldFile::reader() {
    if (!reader_)
        throw vb::RuntimeError(54, "Bad file mode");
    return *reader_;
}

void FieldFile::report(const std::string &text) const {
    if (report_)
        report_->messageBox(text);
}

// ---- ReadWriteTypedValue ----

void ReadWriteTypedValue(FieldFile &file, std::string_view direction, std::int16_t &value) {
    filed(file, reads(direction), [&](auto &io) { io.io(value); });
}

void ReadWriteTypedValue(FieldFile &file, std::string_view direction, BooleanField value) {
    // Read back as the plain value that was stored.
    filed(file, reads(direction), [&](auto &io) {
        // Reading bypasses flag, which would turn any non-zero value into -1: a stored 1 comes
        // back as 1. Writing goes through flag, so a variable holding 1 is stored as -1.
        if constexpr (std::remove_reference_t<decltype(io)>::reading)
            io.io(value.value);
        else
            io.flag(value.value);
    });
}

void ReadWriteTypedValue(FieldFile &file, std::string_view direction, float &value) {
    filed(file, reads(direction), [&](auto &io) { io.io(value); });
}

void ReadWriteTypedValue(FieldFile &file, std::string_view direction, std::string &value) {
    filed(file, reads(direction), [&](auto &io) { io.io(value); });
}

void ReadWriteTypedValue(FieldFile &file, std::string_view direction, TaggedValue &value) {
    if (value.holds<std::int16_t>()) {
        // get gives access to the value held inside the variable, so a read fills it in place and
        // its type stays the same.
        ReadWriteTypedValue(file, direction, value.get<std::int16_t>());
    } else if (value.holds<Boolean>()) {
        std::int16_t v = value.get<Boolean>().value ? -1 : 0;
        ReadWriteTypedValue(file, direction, asBoolean(v));
        // Only a read changes the type held. A later write of the same variable therefore takes
        // the Integer branch and stores the number unchanged, without flag's conversion to -1 or
        // 0.
        if (reads(direction))
            value = v; // the variable now holds an Integer
    } else if (value.holds<float>()) {
        ReadWriteTypedValue(file, direction, value.get<float>());
    } else if (value.holds<std::string>()) {
        ReadWriteTypedValue(file, direction, value.get<std::string>());
    } else {
        file.report((reads(direction) ? "Read value type " : "Save value type ") + value.typeName());
    }
}

// ---- ReadWriteTypedField ----

void ReadWriteTypedField(std::int16_t direction, FieldFile &file, std::int16_t &value) {
    filedIn(direction, file, [&](auto &io) { io.io(value); });
}

void ReadWriteTypedField(std::int16_t direction, FieldFile &file, std::int32_t &value) {
    filedIn(direction, file, [&](auto &io) { io.io(value); });
}

void ReadWriteTypedField(std::int16_t direction, FieldFile &file, float &value) {
    filedIn(direction, file, [&](auto &io) { io.io(value); });
}

void ReadWriteTypedField(std::int16_t direction, FieldFile &file, std::string &value) {
    filedIn(direction, file, [&](auto &io) { io.io(value); });
}

void ReadWriteTypedField(std::int16_t direction, FieldFile &file, BooleanField value) {
    // Both directions use flag here, so a stored 1 reads back as -1, unlike in
    // ReadWriteTypedValue.
    filedIn(direction, file, [&](auto &io) { io.flag(value.value); });
}

void ReadWriteTypedField(std::int16_t direction, FieldFile &file, DateField value) {
    filedIn(direction, file, [&](auto &io) { io.date(value.days); });
}

void ReadWriteTypedField(std::int16_t direction, FieldFile &file, TypedFieldFiler &object) {
    // The object gets the same FieldFile, so its fields follow directly at the current position
    // with no marker around them. Its FileHandler must therefore file the same fields when reading
    // as when writing.
    if (direction == 0 || direction == 1)
        object.FileHandler(direction, file);
}

void ReadWriteTypedField(std::int16_t direction, FieldFile &file, TaggedValue &value) {
    // Checked before the type is looked at, so that an unused direction does not report an
    // unsupported type.
    if (direction != 0 && direction != 1)
        return;
    if (value.holds<std::int16_t>()) {
        ReadWriteTypedField(direction, file, value.get<std::int16_t>());
    } else if (value.holds<std::int32_t>()) {
        ReadWriteTypedField(direction, file, value.get<std::int32_t>());
    } else if (value.holds<float>()) {
        ReadWriteTypedField(direction, file, value.get<float>());
    } else if (value.holds<std::string>()) {
        ReadWriteTypedField(direction, file, value.get<std::string>());
    } else if (value.holds<Boolean>()) {
        std::int16_t v = value.get<Boolean>().value ? -1 : 0;
        ReadWriteTypedField(direction, file, asBoolean(v));
        // Runs in both directions and keeps the type Boolean. A write leaves v as it was, so the
        // value does not change then.
        value = Boolean{v != 0};
    } else if (value.holds<Date>()) {
        ReadWriteTypedField(direction, file, asDate(value.get<Date>().days));
    } else {
        file.report((direction == 0 ? "When saving, can't at the moment handel type "
                                    : "When loading, can't at the moment handel type ") +
                    value.typeName());
    }
}

} // namespace qel
