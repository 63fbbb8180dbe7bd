#include "common/binary_fields.h"

#include "common/helper_services.h"
#include "common/string_field.h"

namespace qel {

namespace {

using plat::ReadMode;

bool reads(std::string_view direction) {
    return direction == "Read";
}

std::int16_t booleanWord(std::int16_t v) {
    return v != 0 ? std::int16_t(-1) : std::int16_t(0);
}

} // namespace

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

// ---- ReadWriteTypedValue ----

void ReadWriteTypedValue(FieldFile &file, std::string_view direction, std::int16_t &value) {
    if (reads(direction))
        value = file.reader().readInt16(ReadMode::Strict);
    else
        file.writer().writeInt16(value);
}

void ReadWriteTypedValue(FieldFile &file, std::string_view direction, BooleanField value) {
    if (reads(direction))
        value.value = file.reader().readInt16(ReadMode::Strict);
    else
        file.writer().writeInt16(booleanWord(value.value));
}

void ReadWriteTypedValue(FieldFile &file, std::string_view direction, float &value) {
    if (reads(direction))
        value = file.reader().readFloat(ReadMode::Strict);
    else
        file.writer().writeFloat(value);
}

void ReadWriteTypedValue(FieldFile &file, std::string_view direction, std::string &value) {
    if (reads(direction))
        value = ReadStringField(file.reader());
    else
        WriteStringField(file.writer(), value);
}

void ReadWriteTypedValue(FieldFile &file, std::string_view direction, TaggedValue &value) {
    if (value.holds<std::int16_t>()) {
        ReadWriteTypedValue(file, direction, value.get<std::int16_t>());
    } else if (value.holds<Boolean>()) {
        std::int16_t v = value.get<Boolean>().value ? -1 : 0;
        ReadWriteTypedValue(file, direction, asBoolean(v));
        if (reads(direction))
            value = v; // the variable now holds an Integer
    } else if (value.holds<float>()) {
        ReadWriteTypedValue(file, direction, value.get<float>());
    } else if (value.holds<std::string>()) {
        ReadWriteTypedValue(file, direction, value.get<std::string>());
    } else {
        currentPrompt().messageBox((reads(direction) ? "Read value type " : "Save value type ") +
                                   value.typeName());
    }
}

// ---- ReadWriteTypedField ----

void ReadWriteTypedField(std::int16_t direction, FieldFile &file, std::int16_t &value) {
    if (direction == 0)
        file.writer().writeInt16(value);
    else if (direction == 1)
        value = file.reader().readInt16(ReadMode::Strict);
}

void ReadWriteTypedField(std::int16_t direction, FieldFile &file, std::int32_t &value) {
    if (direction == 0)
        file.writer().writeInt32(value);
    else if (direction == 1)
        value = file.reader().readInt32(ReadMode::Strict);
}

void ReadWriteTypedField(std::int16_t direction, FieldFile &file, float &value) {
    if (direction == 0)
        file.writer().writeFloat(value);
    else if (direction == 1)
        value = file.reader().readFloat(ReadMode::Strict);
}

void ReadWriteTypedField(std::int16_t direction, FieldFile &file, std::string &value) {
    if (direction == 0)
        WriteStringField(file.writer(), value);
    else if (direction == 1)
        value = ReadStringField(file.reader());
}

void ReadWriteTypedField(std::int16_t direction, FieldFile &file, BooleanField value) {
    if (direction == 0)
        file.writer().writeInt16(booleanWord(value.value));
    else if (direction == 1)
        value.value = booleanWord(file.reader().readInt16(ReadMode::Strict));
}

void ReadWriteTypedField(std::int16_t direction, FieldFile &file, DateField value) {
    if (direction == 0)
        file.writer().writeDate(value.days);
    else if (direction == 1)
        value.days = file.reader().readDate(ReadMode::Strict);
}

void ReadWriteTypedField(std::int16_t direction, FieldFile &file, TypedFieldFiler &object) {
    if (direction == 0 || direction == 1)
        object.FileHandler(direction, file);
}

void ReadWriteTypedField(std::int16_t direction, FieldFile &file, TaggedValue &value) {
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
        value = Boolean{v != 0};
    } else if (value.holds<Date>()) {
        ReadWriteTypedField(direction, file, asDate(value.get<Date>().days));
    } else {
        currentPrompt().messageBox((direction == 0 ? "When saving, can't at the moment handel type "
                                                   : "When loading, can't at the moment handel type ") +
                                   value.typeName());
    }
}

} // namespace qel
