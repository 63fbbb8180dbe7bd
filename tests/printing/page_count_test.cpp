/*
 * Checks that pages(n, R) rounds n / R up but gives at least one page: 0 items give 1, and 41 at
 * 40 a page give 2.
 */
#include "printing/page_count.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

TEST(PageCount, ExactlyAFullPageIsOnePageAndOneMoreItemStartsTheNext) {
    struct Case {
        int n, R, expected;
    };
    const Case cases[] = {{0, 40, 1}, {1, 40, 1}, {40, 40, 1}, {41, 40, 2}, {80, 40, 2},
                          {81, 40, 3}, {60, 60, 1}, {61, 60, 2}, {5, 4, 2},  {100, 4, 25}};
    for (const Case &c : cases)
        EXPECT_EQ(pages(c.n, c.R), c.expected) << c.n << " items at " << c.R << " a page";
}

} // namespace
} // namespace qel
