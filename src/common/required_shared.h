#pragma once
// An object its holder must be given and shares the keeping of: a shared pointer without an empty state.
// It has no default constructor, so a context that holds one cannot be made without it, and a null pointer
// handed in is refused where it is handed over, not where it would have been used.
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace qel {

template <class T> class RequiredShared {
public:
    template <class U>
    requires std::is_convertible_v<U *, T *> RequiredShared(std::shared_ptr<U> object)
        : object_(std::move(object)) {
        if (!object_)
            throw std::invalid_argument("a required object was given empty");
    }
    // Copies only: a moved-from shared pointer is empty, and this one never is.
    RequiredShared(const RequiredShared &) = default;
    RequiredShared &operator=(const RequiredShared &) = default;

    T &operator*() const { return *object_; }
    T *operator->() const { return object_.get(); }
    const std::shared_ptr<T> &shared() const { return object_; }

private:
    std::shared_ptr<T> object_;
};

} // namespace qel
