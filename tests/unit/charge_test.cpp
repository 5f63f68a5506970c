// The charge: what letting go of it launches at each size, the targets its
// seekers are given, and the whole road through the charge key.
#include "arsenal_fixture.h"

#include "game/settings.h"
#include "player/controls.h"
#include "player/weapons.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <cstring>

namespace {

using Charge = ArsenalTest;

struct ReleaseCase {
    int charge;
    std::vector<int> seeker_angles;
    bool wave;
};

TEST_F(Charge, ReleasingLaunchesASeekerPerHundredAndAWaveFromThreeHundred)
{
    // One seeker per full 100 of charge. An odd count starts straight ahead at 256, and the rest
    // fan out in pairs 64 either side. From 300, a wave is added to the other playfield.
    const ReleaseCase cases[] = {
        {0, {}, false},
        {99, {}, false},
        {100, {256}, false},
        {199, {256}, false},
        {200, {320, 192}, false},
        {299, {320, 192}, false},
        {300, {256, 320, 192}, true},
        {500, {256, 320, 192, 384, 128}, true},
        {800, {320, 192, 384, 128, 448, 64, 0, -512}, true},
    };
    for (int own : {0, 1})
        for (const ReleaseCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "charge " << c.charge << ", ship in " << own);
            // Reset by hand, since every case runs in one test body.
            SetUp();
            player.side = own;
            player.charge = c.charge;
            release_charge();
            EXPECT_EQ(player.charge, 0);

            std::vector<int> angles;
            for (const Seeker* s : flying_seekers(own))
                angles.push_back(s->angle);
            EXPECT_EQ(angles, c.seeker_angles);
            EXPECT_TRUE(flying_seekers(1 - own).empty());
            EXPECT_TRUE(shots(own).empty());

            const int n = c.charge / 100;
            std::vector<SampleRequest> expected;
            if (c.wave) {
                ASSERT_EQ(shots(1 - own).size(), 1u);
                const PlayerBullet& wave = *shots(1 - own)[0];
                EXPECT_EQ(wave.type, PB_CHARGE);
                EXPECT_EQ(wave.x, 160000);
                EXPECT_EQ(wave.y, 347000);
                EXPECT_EQ(wave_charge(wave), c.charge);
                // The width steps 1000 for each full 90 of charge above 250: 300 gives (50 / 90 =
                // 0), so 20000, and 800 gives (550 / 90 = 6), so 26000.
                EXPECT_EQ(wave.half_width, (c.charge - 250) / 90 * 1000 + 20000);
                EXPECT_EQ(wave.half_height, 0);
                // The wave's sound goes to the other playfield, with its first number falling as
                // charge rises: 300 gives 2 × 800 = 1600.
                expected.push_back(effect_request(1 - own, SND_WAVE, 2 * (1100 - c.charge), 250));
            } else {
                EXPECT_TRUE(shots(1 - own).empty());
            }
            // The circle sound plays in the ship's own playfield whenever at least one seeker
            // flies, and it scales with the seeker count n.
            if (n > 0)
                expected.push_back(effect_request(own, SND_CIRCLE, 400 + 50 * n, 100 + 15 * n));
            const std::vector<SampleRequest> played = sounds_played();
            ASSERT_EQ(played.size(), expected.size());
            for (size_t i = 0; i < played.size(); i++)
                expect_request(played[i], expected[i]);
        }
}

TEST_F(Charge, TheWaveWidensWithTheCharge)
{
    // 339 is the last charge before the width's first step, and 340 is the first after it.
    for (auto [charge, half_width] : {std::pair{300, 20000}, {339, 20000}, {340, 21000}, {800, 26000}}) {
        clear_player_bullets();
        player.charge = charge;
        release_charge();
        EXPECT_EQ(shots(1)[0]->half_width, half_width) << "charge " << charge;
    }
}

TEST_F(Charge, EachSeekerIsGivenOneOfTheNearestEnemiesInTurn)
{
    // Slot 0 is farthest, slots 1 and 2 tie, slot 3 is nearest; an enemy
    // in the other playfield is never chosen.
    create_enemy(0, ENEMY_DART, 160000, 50000, 0, 0, 0);
    create_enemy(0, ENEMY_DART, 100000, 350000, 0, 0, 0);
    create_enemy(0, ENEMY_DART, 220000, 350000, 0, 0, 0);
    create_enemy(0, ENEMY_DART, 160000, 330000, 0, 0, 0);
    create_enemy(1, ENEMY_DART, 160000, 349000, 0, 0, 0);
    player.charge = 600;
    release_charge();
    std::vector<int> targets;
    for (const Seeker* s : flying_seekers(0))
        targets.push_back(s->target);
    // Six seekers take the four enemies nearest first, with the tie between slots 1 and 2 going to
    // the lower slot. The two left over get -1.
    EXPECT_EQ(targets, (std::vector<int>{3, 1, 2, 0, -1, -1}));
}

TEST_F(Charge, PickTargetsListsAtMostTenNearestFirst)
{
    for (int i = 0; i < 12; i++)
        create_enemy(1, ENEMY_DART, 10000 + 20000 * i, 100000, 0, 0, 0);
    int targets[TARGET_LIST_LENGTH];
    // Measures from (0, 100000) in side 1. Twelve enemies fill all ten entries nearest first, and
    // the farthest two are left out.
    pick_targets(1, targets, 0, 100000);
    for (int i = 0; i < TARGET_LIST_LENGTH; i++)
        EXPECT_EQ(targets[i], i);
    // Straight-line distances in tenths of a pixel, as they were measured
    // before each pick marked its enemy far away.
    EXPECT_EQ(enemy(1, 10).target_distance, 2100);
    EXPECT_EQ(enemy(1, 0).target_distance, 700000);

    clear_enemies();
    // With no enemies, every entry is -1.
    pick_targets(1, targets, 0, 100000);
    for (int target : targets)
        EXPECT_EQ(target, -1);
}

class ChargeKey : public Charge {
protected:
    void SetUp() override
    {
        Charge::SetUp();
        // An empty config gives the default bindings. The key array is cleared so no key is left
        // held from before.
        set_config_file("/dev/null");
        read_key_bindings();
        std::memset(const_cast<char*>(key), 0, KEY_MAX);
    }
    void TearDown() override
    {
        std::memset(const_cast<char*>(key), 0, KEY_MAX);
        set_config_file("");
        Charge::TearDown();
    }
    static void tick(bool charge_held)
    {
        // The charge key is set before the tick runs, so the press is counted on that tick.
        key[bindings.key_charge] = charge_held;
        player_tick();
        read_controls();
    }
};

TEST_F(ChargeKey, ElevenPointsATickUntilLetGo)
{
    for (int t = 0; t < 9; t++)
        tick(true);
    // 9 × 11 = 99, one short of the first seeker.
    EXPECT_EQ(player.charge, 99);
    tick(false);
    EXPECT_EQ(player.charge, 0);
    EXPECT_TRUE(flying_seekers(0).empty());

    // 28 ticks give 308: three seekers and a wave.
    for (int t = 0; t < 28; t++)
        tick(true);
    // 28 × 11 = 308.
    EXPECT_EQ(player.charge, 308);
    tick(false);
    EXPECT_EQ(player.charge, 0);
    EXPECT_EQ(flying_seekers(0).size(), 3u);
    ASSERT_EQ(shots(1).size(), 1u);
    EXPECT_EQ(wave_charge(*shots(1)[0]), 308);

    // Held on, it stops at 800.
    for (int t = 0; t < 100; t++)
        tick(true);
    EXPECT_EQ(player.charge, 800);
    tick(false);
    // The 3 seekers from the earlier release are still flying, plus 8 from a full 800.
    EXPECT_EQ(flying_seekers(0).size(), 11u);
}

} // namespace
