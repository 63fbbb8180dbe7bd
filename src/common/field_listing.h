#pragma once
// The list of where the values a read takes go: the project's field catalogue reads the program's own
// image once and lists each Single and Double the readers take, under the name they give it.
//
// The readers are given no list of their own (their reads pass through many records that know nothing of
// it): a listing is set for the thread while it lives, and a reader with no listing set lists nothing.
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

struct TakenField {
    const void *at = nullptr;
    bool isDouble = false; // a Double; otherwise a Single
    std::string field;     // "Qe_Wall(2, 0)"
};

class FieldListing {
public:
    explicit FieldListing(std::vector<TakenField> &taken);
    ~FieldListing();
    FieldListing(const FieldListing &) = delete;
    FieldListing &operator=(const FieldListing &) = delete;

    // Whether a listing is set for this thread.
    static bool active();
    // A value taken into the field at at, under its name and indices.
    static void taken(const void *at, bool isDouble, std::string_view name,
                      std::initializer_list<long long> indices);
    // The number of values listed so far; 0 without a listing.
    static std::size_t count();
    // The values listed from entry first on that were read into the object at from, of size bytes, live at
    // the same place in the object at to: a record read into a fresh copy and then taken over.
    static void moved(std::size_t first, const void *from, const void *to, std::size_t size);

private:
    std::vector<TakenField> &taken_;
    FieldListing *before_;
};

// Lists target when the read took it (v is finite) and a listing is set.
template <typename T, typename... I>
void listTaken(const T &target, double v, std::string_view name, I... index) {
    if (FieldListing::active() && std::isfinite(v))
        FieldListing::taken(&target, sizeof(T) == sizeof(double), name, {static_cast<long long>(index)...});
}

} // namespace qel
