// A required behaviour or shared object: what is handed over is what is called or used, never left empty.
#include "common/required_function.h"
#include "common/required_shared.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace {

using qel::RequiredFunction;

// A struct with such a member and no initialiser for it loses its default constructor, which an
// assertion below relies on.
struct Needs {
    RequiredFunction<int(int)> twice;
};

static_assert(!std::is_default_constructible_v<RequiredFunction<void()>>);
static_assert(!std::is_default_constructible_v<Needs>, "a context cannot be made without its behaviour");
// A literal nullptr is already refused by the compiler. An empty std::function or a null function
// pointer in a variable shows itself only at run time and throws instead.
static_assert(!std::is_constructible_v<RequiredFunction<void()>, std::nullptr_t>);
// The constructor has to be constrained for this to hold: if the mismatch only caused an error
// inside its body, is_constructible would still say true.
static_assert(!std::is_constructible_v<RequiredFunction<int(int)>, std::function<std::string()>>,
              "a callable of another signature is refused");

TEST(RequiredFunction, CallsWhatItWasGivenAndStaysGivenWhenMoved) {
    int calls = 0;
    RequiredFunction<int(int)> f = [&calls](int x) {
        ++calls;
        return 2 * x;
    };
    EXPECT_EQ(f(21), 42);
    RequiredFunction<int(int)> moved = std::move(f);
    EXPECT_EQ(moved(4), 8);
    EXPECT_EQ(f(5), 10); // a move copies: the source is never left empty
    // The counter is captured by reference, so both copies of the lambda raise the same one: the
    // calls with 21, 4 and 5 make three.
    EXPECT_EQ(calls, 3);
    // Binding to a plain std::function shows that the wrapper can be passed to code that expects
    // one.
    const std::function<int(int)> &plain = moved;
    EXPECT_EQ(plain(1), 2);
}

TEST(RequiredFunction, AnEmptyFunctionIsRefusedWhereItIsHandedOver) {
    const std::function<void()> empty;
    // The braces matter: with parentheses this statement would declare a new variable called empty
    // instead of converting the one above.
    EXPECT_THROW(RequiredFunction<void()>{empty}, std::invalid_argument);
    void (*none)() = nullptr;
    EXPECT_THROW(RequiredFunction<void()>{none}, std::invalid_argument);
}

struct Base {
    virtual ~Base() = default;
    int value = 0;
};
// Sharing works from Derived to Base only; the assertion below refuses the other direction.
struct Derived : Base {};

static_assert(!std::is_default_constructible_v<qel::RequiredShared<Base>>);
static_assert(!std::is_constructible_v<qel::RequiredShared<Derived>, std::shared_ptr<Base>>,
              "an object of a wider type is refused");

TEST(RequiredShared, SharesWhatItWasGivenAndStaysGivenWhenMoved) {
    auto given = std::make_shared<Derived>();
    qel::RequiredShared<Base> shared = given;
    shared->value = 7;
    EXPECT_EQ(given->value, 7);
    qel::RequiredShared<Base> moved = std::move(shared);
    EXPECT_EQ(shared.shared(), moved.shared()); // a move copies: the source is never left empty
    EXPECT_EQ(&*moved, given.get());
    // given, shared and moved hold one reference each; a move that emptied its source would leave
    // two.
    EXPECT_EQ(given.use_count(), 3);
}

TEST(RequiredShared, AnEmptyPointerIsRefusedWhereItIsHandedOver) {
    EXPECT_THROW(qel::RequiredShared<Base>{std::shared_ptr<Base>()}, std::invalid_argument);
}

} // namespace
