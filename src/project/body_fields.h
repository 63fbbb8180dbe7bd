#pragma once
// The fields of a project-file body, read strictly one after the other: a file that ends inside a field is
// damaged (plat::ReadError naming the position).
#include "common/finite_read.h"
#include "common/string_field.h"
#include "loads/shema.h"
#include "platform/binary_io.h"
#include "platform/read_error.h"
#include "project/input_ranges.h"
#include "project/project_model.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

namespace qel {

struct ReadContext;

struct BodyFieldReader {
    plat::BinaryReader &in;
    RejectedValues *rejected = nullptr; // the fields whose value was not finite and so not taken
    float f() { return in.readFloat(plat::ReadMode::Strict); }
    std::int16_t i() { return in.readInt16(plat::ReadMode::Strict); }
    std::int32_t l() { return in.readInt32(plat::ReadMode::Strict); }
    double d() { return in.readDouble(plat::ReadMode::Strict); }
    std::string s() { return ReadStringField(in); }
    // A Single or Double into a model field; one that is not finite leaves the field as it was and is
    // listed under the field's name and indices.
    template <typename T, typename... I> void f(T &target, std::string_view name, I... index) {
        const float v = f();
        takeFinite(target, v, rejected, name, index...);
    }
    template <typename T, typename... I> void d(T &target, std::string_view name, I... index) {
        const double v = d();
        takeFinite(target, v, rejected, name, index...);
    }
    // An Integer, a Long or a text into a model field, listed under the field's name and indices where the
    // read lists what it takes. An Integer into a Single is a number of the model's, not listed here.
    template <typename T, typename... I> void i(T &target, std::string_view name, I... index) {
        target = i();
        if constexpr (std::is_integral_v<T>)
            listTaken(target, rejected, name, index...);
    }
    template <typename T, typename... I> void l(T &target, std::string_view name, I... index) {
        target = l();
        if constexpr (std::is_integral_v<T>)
            listTaken(target, rejected, name, index...);
    }
    template <typename... I> void s(std::string &target, std::string_view name, I... index) {
        target = s();
        listTaken(target, rejected, name, index...);
    }
};

// A schedule's numbers that are not finite are not taken: each gets a new schedule's value and is listed
// under key ("LShema(1, 0, 1, 1)") and its name.
void dropNonFinite(Shema &s, const std::string &key, RejectedValues *rejected);

// plat::ReadError naming the file, what is wrong and the position.
[[noreturn]] void damagedBody(const plat::BinaryReader &in, const std::string &what);

// A field whose value the file's layout cannot go on from: the file is damaged. Beside the text of
// damagedBody it carries the field with its value and what it can hold, so that the opening names it as it
// names a value outside its range, in the user's language (ReadFailureDetail).
class DamagedFieldError : public plat::ReadError {
public:
    DamagedFieldError(const std::string &what, InputValueProblem field)
        : plat::ReadError(what), field_(std::move(field)) {}
    const InputValueProblem &field() const { return field_; }

private:
    InputValueProblem field_;
};
[[noreturn]] void damagedField(const plat::BinaryReader &in, const std::string &what,
                               InputValueProblem field);

// What a refused read tells beside the opening's own texts: a damaged field as its window names it and by
// its name, value and what it can hold, as the opening names a value outside its range; any other failure
// by its own text.
std::string ReadFailureDetail(const std::exception &failure, const Services &services);

// The closing check of the older readers: where the A or the B areas of the envelope sum to 0 the user is
// told, and the roof value 0 or 2 is 1.
void guardEmptyAreaSums(Project &p, double sumA, double sumB, const ReadContext &ctx);

// Reads past a variant field: its 2-byte type tag and the value of that type. A tag of no stored type is
// damage.
void skipVariant(BodyFieldReader &r);

// What a file without the section of cooling limit, doors, economy, window airing and night cooling
// gets instead, for day type d.
void DefaultsWithoutCoolingSection(Project &p, int d, const ReadContext &ctx);

// Version tests: the version widened to double against a whole number.
inline bool from(float v, double n) {
    return static_cast<double>(v) >= n;
}
inline bool after(float v, double n) {
    return static_cast<double>(v) > n;
}

} // namespace qel
