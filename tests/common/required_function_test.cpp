// A required behaviour: what is handed over is what is called, never left empty.
#include "common/required_function.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace {

using qel::RequiredFunction;

struct Needs {
    RequiredFunction<int(int)> twice;
};

static_assert(!std::is_default_constructible_v<RequiredFunction<void()>>);
static_assert(!std::is_default_constructible_v<Needs>, "a context cannot be made without its behaviour");
static_assert(!std::is_constructible_v<RequiredFunction<void()>, std::nullptr_t>);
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
    EXPECT_EQ(calls, 3);
    const std::function<int(int)> &plain = moved;
    EXPECT_EQ(plain(1), 2);
}

TEST(RequiredFunction, AnEmptyFunctionIsRefusedWhereItIsHandedOver) {
    const std::function<void()> empty;
    EXPECT_THROW(RequiredFunction<void()>{empty}, std::invalid_argument);
    void (*none)() = nullptr;
    EXPECT_THROW(RequiredFunction<void()>{none}, std::invalid_argument);
}

} // namespace
