// The ship's shots in flight: where they touch an enemy, what they take
// from it and leave behind, how each type moves, grows, bursts or pierces,
// and when it is gone.
#include "arsenal_fixture.h"

#include "player/player_shots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

// A dart (half size 20 pixels) at (100, 200) in the left playfield.
constexpr int ENEMY_X = 100000;
// Positions and sizes are in thousandths of a pixel; DART_SIZE is the dart's half size on both
// axes.
constexpr int ENEMY_Y = 200000;
constexpr int DART_SIZE = 20000;

// Helpers: dart() puts the dart at the fixed spot in playfield 0, and shot() fires with
// SHOT_TIMER, param 0 and side 0 unless told otherwise.
class PlayerBullets : public ArsenalTest {
protected:
    static int dart() { return create_enemy(0, ENEMY_DART, ENEMY_X, ENEMY_Y, 0, 0, 0); }

    static int shot(PlayerBulletType type, int x, int y, int param = 0, int side = 0)
    {
        return create_player_bullet(side, type, x, y, param, SHOT_TIMER);
    }
};

struct EdgeCase {
    const char* where;
    PlayerBulletType type;
    int half_extent; // both axes, 0 for a point shot
    int dx, dy;      // from the enemy's centre
    bool hits;
};

TEST_F(PlayerBullets, AShotTouchesAnEnemysBoxGrownByItsOwnHalfExtents)
{
    const EdgeCase cases[] = {
        {"left edge", PB_THIN, 0, -DART_SIZE, 0, true},
        {"a pixel left of it", PB_THIN, 0, -DART_SIZE - 1000, 0, false},
        {"right edge", PB_THIN, 0, DART_SIZE, 0, true},
        {"a pixel right of it", PB_THIN, 0, DART_SIZE + 1000, 0, false},
        {"top edge", PB_THIN, 0, 0, -DART_SIZE, true},
        {"a pixel above it", PB_THIN, 0, 0, -DART_SIZE - 1000, false},
        {"bottom corner", PB_THIN, 0, DART_SIZE, DART_SIZE, true},
        {"a pixel below the corner", PB_THIN, 0, DART_SIZE, DART_SIZE + 1000, false},
        {"ring's edge", PB_RING, 12000, -DART_SIZE - 12000, DART_SIZE + 12000, true},
        {"a pixel outside the ring", PB_RING, 12000, -DART_SIZE - 13000, 0, false},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.where);
        SetUp();
        const int enemy_slot = dart();
        // SetUp() resets the fixture for every case, so each case starts with a fresh 200-point
        // dart in slot 0.
        const int slot = shot(c.type, ENEMY_X + c.dx, ENEMY_Y + c.dy);
        // Forcing both half extents isolates the box test from the size the shot type would give
        // itself.
        player_bullets[0][slot].half_width = c.half_extent;
        player_bullets[0][slot].half_height = c.half_extent;
        // Touching is inclusive: the enemy box is grown by the shot's half extents. For the ring
        // (12000), the corner at (-32000, 32000) touches, while 33000 to the left misses.
        EXPECT_EQ(player_bullet_hits_enemy(0, slot, HIT_AND_REPORT), c.hits ? 1 : 0);
        EXPECT_EQ(enemy(0, enemy_slot).hp < 200, c.hits);
    }
}

TEST_F(PlayerBullets, TheChargeWaveIsWideButFlat)
{
    dart();
    // Param 300 gives a half width of 20000, so the wave's right edge sits exactly on the dart's
    // left edge at its top row.
    const int slot = shot(PB_CHARGE, ENEMY_X - DART_SIZE - 20000, ENEMY_Y - DART_SIZE, 300);
    EXPECT_EQ(player_bullets[0][slot].half_width, 20000);
    EXPECT_EQ(player_bullet_hits_enemy(0, slot, HIT_AND_REPORT), 1);
    // One pixel higher it misses, so the wave is less than a pixel tall.
    player_bullets[0][slot].y -= 1000;
    EXPECT_EQ(player_bullet_hits_enemy(0, slot, HIT_AND_REPORT), 0);
}

TEST_F(PlayerBullets, AShotMovesBeforeItIsTested)
{
    // Sixteen pixels below the edge, a thin shot reaches it this tick; a
    // pixel farther down it misses this tick and strikes the next.
    const int enemy_slot = dart();
    shot(PB_THIN, ENEMY_X, ENEMY_Y + DART_SIZE + 16000);
    shot(PB_THIN, ENEMY_X, ENEMY_Y + DART_SIZE + 17000);
    run_player_bullets();
    // 100 left of 200 shows that only the nearer shot struck this tick; it moved 16 pixels onto
    // the edge first, and its slot was freed.
    EXPECT_EQ(enemy(0, enemy_slot).hp, 100);
    EXPECT_EQ(player_bullets[0][0].type, PB_NONE);
    ASSERT_EQ(player_bullets[0][1].type, PB_THIN);
    // The farther shot stops a pixel short of the edge; the second run_player_bullets finishes the
    // dart.
    EXPECT_EQ(player_bullets[0][1].y, ENEMY_Y + DART_SIZE + 1000);
    run_player_bullets();
    EXPECT_EQ(enemy(0, enemy_slot).type, ENEMY_NONE);
}

TEST_F(PlayerBullets, OnlyTheLowestSlotOfOverlappingEnemiesIsHit)
{
    create_enemy(0, ENEMY_PINWHEEL, ENEMY_X, ENEMY_Y, 0, 0, 0);
    create_enemy(0, ENEMY_PINWHEEL, ENEMY_X + 5000, ENEMY_Y, 0, 0, 0);
    shot(PB_THIN, ENEMY_X, ENEMY_Y + 16000);
    run_player_bullets();
    // Both pinwheels (8000 points) contain the point, but the thin shot's 100 damage goes only to
    // slot 0.
    EXPECT_EQ(enemy(0, 0).hp, 7900);
    EXPECT_EQ(enemy(0, 1).hp, 8000);
}

TEST_F(PlayerBullets, APiercingBlastDamagesOneEnemyATickTheLowestNumbered)
{
    for (int i = 0; i < 3; i++)
        create_enemy(0, ENEMY_PINWHEEL, ENEMY_X + 1000 * i, ENEMY_Y, 0, 0, 0);
    // A blast with timer 20 outlives these five ticks and deals 60 a tick, so slot 0 loses 300
    // while slots 1 and 2 keep 8000.
    const int slot = create_player_bullet(0, PB_BLAST, ENEMY_X, ENEMY_Y, 0, 20);
    player_bullets[0][slot].half_width = player_bullets[0][slot].half_height = 10000;
    for (int tick = 0; tick < 5; tick++)
        run_player_bullets();
    EXPECT_EQ(enemy(0, 0).hp, 8000 - 5 * 60);
    EXPECT_EQ(enemy(0, 1).hp, 8000);
    EXPECT_EQ(enemy(0, 2).hp, 8000);
    EXPECT_EQ(player_bullets[0][slot].type, PB_BLAST);
}

TEST_F(PlayerBullets, ShotsFromTheShipKillForScoreWithCloudsAndSound)
{
    // A dart (200 hit points) above the ship, in reach of both twin shots.
    const int enemy_slot = create_enemy(0, ENEMY_DART, 160000, 250000, 0, 0, 0);
    // One ship_tick with fire held launches the twin shots counted below as two muzzle flashes and
    // two SND_FIRE effects.
    ship_tick(true);
    int ticks = 0;
    while (enemy(0, enemy_slot).type != ENEMY_NONE && ticks < 20) {
        run_player_bullets();
        ticks++;
    }
    EXPECT_EQ(ticks, 5); // 96 pixels at 16 a tick, to the box's bottom edge at 270
    // The kill scores 5 and removes both shots, and SND_BANG follows the two fire sounds.
    EXPECT_EQ(game.score, 5);
    EXPECT_TRUE(shots(0).empty());
    const std::map<int, int> clouds_made = cloud_counts(0);
    // Two muzzle flashes, two hit bursts, and the dart's explosion: a ring,
    // three bursts and fifteen smoke puffs.
    EXPECT_EQ(clouds_made, (std::map<int, int>{{CL_BURST, 7}, {CL_RING, 1}, {CL_SMOKE, 15}}));
    std::vector<int> effects = effects_played();
    EXPECT_EQ(effects, (std::vector<int>{SND_FIRE, SND_FIRE, SND_BANG}));
}

TEST_F(PlayerBullets, AShotIsGoneTenPixelsPastTheTop)
{
    // After one 16-pixel move the first shot ends at -9999 and lives, while the second reaches
    // -10000 and is removed.
    shot(PB_THIN, 50000, -9999 + 16000);
    shot(PB_THIN, 60000, -10000 + 16000);
    run_player_bullets();
    EXPECT_EQ(player_bullets[0][0].type, PB_THIN);
    EXPECT_EQ(player_bullets[0][1].type, PB_NONE);
}

TEST_F(PlayerBullets, AnAimedShotFiredDownwardsIsDroppedFarBelowThePlayfield)
{
    // Moving 8000 down each tick from 355000, it is at 723000 after 46 ticks and 731000 after 47,
    // when it is dropped.
    const int slot = shot(PB_AIMED, 160000, 355000, 256);
    player_bullets[0][slot].x_speed = 0;
    player_bullets[0][slot].y_speed = 8000;
    int ticks = 0;
    while (player_bullets[0][slot].type != PB_NONE && ticks < 1000) {
        run_player_bullets();
        ticks++;
    }
    EXPECT_EQ(ticks, 47); // past 730 pixels down
}

// For PB_RING the first cloud's variant carries the ring's half width, which the test forces to
// 15000.
struct EffectCase {
    PlayerBulletType type;
    int param;
    std::map<int, int> clouds;
    int variant; // of the first cloud
};

// The heavy shot's burst variant depends on its param: 1 gives 0, 2 gives 1, 5 gives 2, and 6
// gives no cloud. The charge wave makes no cloud here.
TEST_F(PlayerBullets, EachShotBurstsInItsOwnWay)
{
    const EffectCase cases[] = {
        {PB_THIN, 0, {{CL_BURST, 1}}, 0},
        {PB_HEAVY, 1, {{CL_BURST, 1}}, 0},
        {PB_HEAVY, 2, {{CL_BURST, 1}}, 1},
        {PB_HEAVY, 5, {{CL_BURST, 1}}, 2},
        {PB_HEAVY, 6, {}, 0},
        {PlayerBulletType{7}, 1, {{CL_BURST, 1}}, 0},
        {PB_AIMED, 300, {{CL_BURST, 1}}, 2},
        {PB_STREAM, 22000, {{CL_BURST, 1}}, 2},
        {PB_RING, 3, {{CL_RING_FLASH, 1}, {CL_DRIFT, 4}}, 15000},
        {PB_CHARGE, 300, {}, 0},
    };
    for (const EffectCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", param " << c.param);
        SetUp();
        const int slot = shot(c.type, 50000, 60000, c.param);
        player_bullets[0][slot].half_width = 15000;
        player_bullet_hit_effect(0, slot);
        EXPECT_EQ(cloud_counts(0), c.clouds);
        if (!c.clouds.empty()) {
            // Whatever the type, the first cloud lands in slot 0 at the shot's own position.
            EXPECT_EQ(clouds[0][0].variant, c.variant);
            EXPECT_EQ(clouds[0][0].x, 50000);
            EXPECT_EQ(clouds[0][0].y, 60000);
        }
    }
}

TEST_F(PlayerBullets, ARingsWispsStartOnItsRim)
{
    const int slot = shot(PB_RING, 150000, 150000, 0);
    player_bullets[0][slot].half_width = 20000;
    player_bullet_hit_effect(0, slot);
    for (const Cloud* c : live_clouds(0))
        if (c->type == CL_DRIFT) {
            // Each wisp starts on the rim, within 2 units of the 20000 half width, with variant 1
            // and a life of 15 to 34.
            EXPECT_NEAR(std::hypot(c->x - 150000.0, c->y - 150000.0), 20000.0, 2.0);
            EXPECT_EQ(c->variant, 1);
            EXPECT_GE(c->life, 15);
            EXPECT_LT(c->life, 35);
        }
}

TEST_F(PlayerBullets, ARingGrowsForTwentyTicksToTheSizeOfItsPower)
{
    // Full half widths: power 0 gives 20000, power 3 gives 27000, power 5 gives 32000.
    for (auto [power, full] : {std::pair{0, 20000}, {3, 27000}, {5, 32000}}) {
        SetUp();
        const int slot = shot(PB_RING, 160000, 470000, power);
        std::vector<int> sizes;
        for (int tick = 0; tick < 22; tick++) {
            run_player_bullets();
            sizes.push_back(player_bullets[0][slot].half_width);
            EXPECT_EQ(player_bullets[0][slot].half_height, player_bullets[0][slot].half_width);
        }
        // Integer division makes the first tick's size 1000 for every power listed, e.g. (5 + 8) /
        // 8 = 1.
        EXPECT_EQ(sizes[0], (power + 8) / 8 * 1000) << "power " << power;
        EXPECT_EQ(sizes[19], full) << "power " << power;
        // The size reached on the twentieth tick holds afterwards, and the half height always
        // matches the half width.
        EXPECT_EQ(sizes[21], full) << "power " << power;
    }
}

TEST_F(PlayerBullets, ABombBurstsIntoABlastThatLastsByItsPower)
{
    for (auto [power, lifetime] : {std::pair{0, 20}, {5, 70}}) {
        SCOPED_TRACE(testing::Message() << "power " << power);
        SetUp();
        const int enemy_slot = create_enemy(0, ENEMY_PINWHEEL, ENEMY_X, ENEMY_Y, 0, 0, 0);
        shot(PB_BOMB, ENEMY_X, ENEMY_Y + 13000, power);
        run_player_bullets();
        // The bomb's own contact does the common damage, and the blast,
        // made in the slot after it, pierces on the same tick.
        EXPECT_EQ(enemy(0, enemy_slot).hp, 8000 - 100 - 60);
        EXPECT_EQ(player_bullets[0][0].type, PB_NONE);
        ASSERT_EQ(player_bullets[0][1].type, PB_BLAST);
        EXPECT_EQ(player_bullets[0][1].half_width, 10000);
        EXPECT_EQ(cloud_counts(0), (std::map<int, int>{{CL_BURST, 1}, {CL_GREEN_RING, 1}}));
        EXPECT_EQ(clouds[0][0].variant, 1);

        // The count starts at 1 for the bomb's own tick, so the lifetime covers that tick and
        // every blast tick: 20 at power 0 and 70 at power 5.
        int ticks = 1;
        std::vector<int> last_sizes;
        while (player_bullets[0][1].type == PB_BLAST) {
            run_player_bullets();
            ticks++;
            last_sizes.push_back(player_bullets[0][1].half_width);
        }
        EXPECT_EQ(ticks, lifetime);
        // Only the last 11 sizes are compared; they shrink by 1000 a tick to 0.
        last_sizes.erase(last_sizes.begin(), last_sizes.end() - 11);
        EXPECT_EQ(last_sizes, (std::vector<int>{10000, 9000, 8000, 7000, 6000, 5000, 4000, 3000, 2000, 1000, 0}));
    }
}

TEST_F(PlayerBullets, ABombWithoutRoomForItsBlastStillBursts)
{
    dart();
    shot(PB_BOMB, ENEMY_X, ENEMY_Y + 13000, 2);
    // Thin shots far from the dart fill every other slot, so create_player_bullet has no room for
    // the blast.
    for (int slot = 1; slot < PLAYER_BULLET_SLOTS; slot++)
        shot(PB_THIN, 300000, 400000 + slot);
    run_player_bullets();
    EXPECT_EQ(player_bullets[0][0].type, PB_NONE);
    EXPECT_EQ(cloud_counts(0), (std::map<int, int>{{CL_BURST, 1}, {CL_GREEN_RING, 1}}));
}

TEST_F(PlayerBullets, ABombTrailsGreenRingsOnItsWayUp)
{
    shot(PB_BOMB, 100000, 300000, 0);
    for (int tick = 0; tick < 3; tick++)
        run_player_bullets();
    // The bomb rises 13 pixels a tick, 300000 to 261000 in three ticks, leaving one green ring per
    // tick.
    EXPECT_EQ(player_bullets[0][0].y, 261000);
    EXPECT_EQ(cloud_counts(0), (std::map<int, int>{{CL_GREEN_RING, 3}}));
    for (const Cloud* c : live_clouds(0)) {
        // Each ring lies within 4 pixels of the bomb's x and lives 5 to 14 ticks.
        EXPECT_LE(std::abs(c->x - 100000), 4000);
        EXPECT_GE(c->life, 5);
        EXPECT_LT(c->life, 15);
    }
}

TEST_F(PlayerBullets, TheChargeWaveLeavesBarsAndFlaresBrighterAfterAHit)
{
    // It destroys a dart on its first tick (timer 999): the flare of its
    // second tick shows the hit, the later clouds do not.
    create_enemy(0, ENEMY_DART, 160000, 300000 - DART_SIZE, 0, 0, 0);
    shot(PB_CHARGE, 160000, 300000 + 5000, 800);
    auto wave_clouds = [] {
        std::vector<const Cloud*> found;
        for (const Cloud* c : live_clouds(0))
            if (c->type >= CL_WAVE_BAR && c->type <= CL_WAVE_HIT_BAR)
                found.push_back(c);
        return found;
    };
    std::vector<size_t> counts;
    for (int tick = 1; tick <= 8; tick++) {
        run_player_bullets();
        counts.push_back(wave_clouds().size());
    }
    EXPECT_EQ(game.score, 5);
    // Wave clouds first appear on tick 2 and then come one every second tick.
    EXPECT_EQ(counts, (std::vector<size_t>{0, 1, 1, 2, 2, 3, 3, 4}));
    std::vector<int> types;
    for (const Cloud* c : wave_clouds()) {
        types.push_back(c->type);
        const bool flare = c->type == CL_WAVE_FLARE || c->type == CL_WAVE_HIT_FLARE;
        EXPECT_EQ(c->variant, flare ? 5 : 10);
        // k = 18 for a full charge
        EXPECT_GE(c->life, flare ? 28 : 54);
        EXPECT_LT(c->life, flare ? 56 : 102);
        if (flare) {
            EXPECT_GE(c->hold, 5);
            EXPECT_LT(c->hold, 8);
        }
    }
    // In live order, the hit flare comes first and ordinary flares and bars alternate after it;
    // flares have variant 5 and bars variant 10.
    EXPECT_EQ(types, (std::vector<int>{CL_WAVE_HIT_FLARE, CL_WAVE_BAR, CL_WAVE_FLARE, CL_WAVE_BAR}));
}

TEST_F(PlayerBullets, AngledShotsFlyWithTheSpeedsTheirGunGave)
{
    const int slot = shot(PlayerBulletType{6}, 100000, 300000, 0);
    player_bullets[0][slot].x_speed = 2902;
    player_bullets[0][slot].y_speed = -9569;
    run_player_bullets();
    run_player_bullets();
    // Type 6 moves by the speeds it was given: 100000 + 2 × 2902 = 105804 and 300000 - 2 × 9569 =
    // 280862.
    EXPECT_EQ(player_bullets[0][slot].x, 105804);
    EXPECT_EQ(player_bullets[0][slot].y, 280862);
}

TEST_F(PlayerBullets, ShotsOnlyHitTheEnemiesOfTheirOwnPlayfield)
{
    const int enemy_slot = dart();
    // Fired in playfield 1 at the playfield-0 dart's spot, it leaves the dart untouched and
    // survives the tick.
    shot(PB_HEAVY, ENEMY_X, ENEMY_Y + 16000, 0, 1);
    run_player_bullets();
    EXPECT_EQ(enemy(0, enemy_slot).hp, 200);
    EXPECT_EQ(shots(1).size(), 1u);
}

TEST_F(PlayerBullets, ClearingFreesEveryShotAndSeeker)
{
    shot(PB_THIN, 1000, 1000, 0, 0);
    shot(PB_HEAVY, 1000, 1000, 0, 1);
    create_seeker(1, 0, NO_TARGET);
    // A single call frees the shots of both playfields and the flying seekers.
    clear_player_bullets();
    EXPECT_TRUE(shots(0).empty());
    EXPECT_TRUE(shots(1).empty());
    EXPECT_TRUE(flying_seekers(1).empty());
}

} // namespace
