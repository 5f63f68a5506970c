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

TEST(RandomPosition, SeedingGivesTheStandardSequence)
{
    srand(SEED);
    int expected[50];
    for (int& value : expected)
        value = rand();
    seed_random(SEED);
    for (int value : expected)
        EXPECT_EQ(rand(), value);
}

// A copy of the generator resumes exactly where it was taken, wherever
// that was: at its seed, after a few draws, or after more draws than the
// generator has words.
TEST(RandomPosition, ACopyResumesTheSequenceWhereItWasTaken)
{
    for (const int draws_before : {0, 1, 30, 31, 1000}) {
        SCOPED_TRACE(draws_before);
        seed_random(SEED);
        for (int i = 0; i < draws_before; i++)
            rand();
        const RandomPosition taken = random_position();
        EXPECT_EQ(taken.seed, SEED);
        EXPECT_TRUE(random_state_resumable(taken.state));
        int expected[100];
        for (int& value : expected)
            value = rand();

        seed_random(SEED + 1);
        rand();
        restore_random_position(taken);
        for (int value : expected)
            EXPECT_EQ(rand(), value);
        EXPECT_EQ(random_position().seed, SEED);
    }
}

TEST(RandomPosition, TakingACopyDrawsNothing)
{
    srand(SEED);
    rand();
    const int second = rand();
    seed_random(SEED);
    rand();
    random_position();
    EXPECT_EQ(rand(), second);
}

TEST(RandomPosition, OnlyAPlaceAmongTheGeneratorsWordsResumes)
{
    RandomState state{};
    const struct {
        uint32_t place;
        bool resumable;
    } cases[] = {
        {3, true}, {3 + 5 * 30, true}, {3 + 5 * 31, false}, {0, false}, {4, false}, {0xFFFFFFFDu, false},
    };
    for (const auto& c : cases) {
        state[0] = c.place;
        EXPECT_EQ(random_state_resumable(state), c.resumable) << c.place;
    }
}

// A seed, and any draws after it, reach a state whose words are not all
// even; a state of even words is forged, and zero words would draw 0 for
// ever.
TEST(RandomPosition, OnlyForgedStatesHaveNoOddWord)
{
    for (unsigned seed = 0; seed < 1000; seed++) {
        seed_random(seed);
        ASSERT_TRUE(random_state_reachable(random_position().state)) << seed;
        for (int i = 0; i < 100; i++)
            rand();
        ASSERT_TRUE(random_state_reachable(random_position().state)) << seed;
    }
    RandomState forged{};
    forged[0] = 3;
    EXPECT_FALSE(random_state_reachable(forged)) << "all zero";
    for (int word = 1; word < RANDOM_STATE_WORDS; word++)
        forged[word] = 2u * static_cast<uint32_t>(word) * 77773u;
    EXPECT_FALSE(random_state_reachable(forged)) << "all even";
    forged[RANDOM_STATE_WORDS - 1] |= 1;
    EXPECT_TRUE(random_state_reachable(forged));
}

} // namespace
