#pragma once
// A behaviour its holder must be given: a callable wrapper without an empty state. It has no default
// constructor, so a context that holds one cannot be made without it, and it refuses a null pointer at
// compile time. An empty std::function handed in is refused where it is handed over, not where it would
// have been called.
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace qel {

template <class Signature> class RequiredFunction;

template <class R, class... Args> class RequiredFunction<R(Args...)> {
public:
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, RequiredFunction> &&
             !std::is_same_v<std::remove_cvref_t<F>, std::nullptr_t> &&
             std::is_invocable_r_v<R, F &, Args...>) RequiredFunction(F &&f)
        : f_(std::forward<F>(f)) {
        if (!f_)
            throw std::invalid_argument("a required behaviour was given empty");
    }
    RequiredFunction(std::nullptr_t) = delete;
    // Copies only: a moved-from std::function may be empty, and this one never is.
    RequiredFunction(const RequiredFunction &) = default;
    RequiredFunction &operator=(const RequiredFunction &) = default;

    R operator()(Args... args) const { return f_(std::forward<Args>(args)...); }
    // For a callee that takes the plain wrapper.
    operator const std::function<R(Args...)> &() const { return f_; }

private:
    std::function<R(Args...)> f_;
};

} // namespace qel
