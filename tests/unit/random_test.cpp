// The one random source: two draws per number, low part first, so a seed
// always gives the same game.
#include "core/random.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

constexpr unsigned SEED = 1234;

TEST(Random, ZeroDrawsNothing)
{
    srand(SEED);
    const int first = rand();
    srand(SEED);
    EXPECT_EQ(random_below(0), 0);
    EXPECT_EQ(rand(), first);
}

TEST(Random, CombinesTwoDrawsLowPartFirst)
{
    srand(SEED);
    const unsigned low = static_cast<unsigned>(rand());
    const unsigned high = static_cast<unsigned>(rand());
    const int expected = static_cast<int>((low + high * 65536u) & 0x7fffffffu) % 1000;
    srand(SEED);
    EXPECT_EQ(random_below(1000), expected);
}

TEST(Random, OneAlwaysGivesZeroButStillDrawsTwice)
{
    srand(SEED);
    rand();
    rand();
    const int third = rand();
    srand(SEED);
    EXPECT_EQ(random_below(1), 0);
    EXPECT_EQ(rand(), third);
}

TEST(Random, StaysWithinRangeAndRepeatsForASeed)
{
    srand(SEED);
    int first_run[200];
    for (int& value : first_run) {
        value = random_below(37);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 37);
    }
    srand(SEED);
    for (int value : first_run)
        EXPECT_EQ(random_below(37), value);
}

TEST(Random, SignKeepsOrNegatesByOneDraw)
{
    srand(SEED);
    const int draw = random_below(2);
    srand(SEED);
    EXPECT_EQ(random_sign(5), draw ? -5 : 5);
}

} // namespace
