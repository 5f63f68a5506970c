// The beam and the lightning: the columns they strike, their damage per
// power, the sparks and the bolt, and when they strike in the ship's tick.
#include "arsenal_fixture.h"

#include "game/ship_loss.h"
#include "player/beam_and_lightning.h"
#include "player/weapons.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Every test starts from the arsenal fixture's state with beam_hold at 1. The ship-tick test sets
// it back to 0, so that its own press is what lights the beam.
class BeamAndLightning : public ArsenalTest {
protected:
    void SetUp() override
    {
        ArsenalTest::SetUp();
        player.beam_hold = 1;
    }
    // Makes a pinwheel at (x, y) in the given playfield, with the other arguments zero, and
    // returns its slot. The expectations below take a fresh pinwheel to have 8000 hit points.
    static int pinwheel(int side, int x, int y) { return create_enemy(side, ENEMY_PINWHEEL, x, y, 0, 0, 0); }
};

// Expected results for one weapon power: the damage each beam deals per tick, the damage of one
// lightning strike, and the variant of the sparks both leave. From power 1 to 5 the beam gains 3
// and the lightning 200 at each step.
struct PowerCase {
    int power;
    int beam_damage;
    int lightning_damage;
    int spark_variant;
};

const PowerCase power_cases[] = {
    {1, 12, 1200, 0}, {2, 15, 1400, 0}, {3, 18, 1600, 1}, {4, 21, 1800, 2}, {5, 24, 2000, 2},
};

TEST_F(BeamAndLightning, BothBeamsStrikeAnEnemyInBothColumnsEveryTick)
{
    for (const PowerCase& c : power_cases) {
        SCOPED_TRACE(testing::Message() << "power " << c.power);
        // The fixture has already run SetUp once, and calling it again for each case clears the
        // enemy and clouds left by the previous power.
        SetUp();
        player.weapon_power[PRIMARY] = c.power;
        const int slot = pinwheel(0, 160000, 200000);
        run_beam();
        // Both beams hit the one pinwheel, so at power 3 it drops to 8000 - 2 * 18 = 7964, and to
        // 7928 after the second tick.
        EXPECT_EQ(enemy(0, slot).hp, 8000 - 2 * c.beam_damage);
        run_beam();
        EXPECT_EQ(enemy(0, slot).hp, 8000 - 4 * c.beam_damage);
        // Every cloud left in the playfield is checked, so a spark of any other type or variant
        // fails, while no sparks at all passes.
        for (const Cloud* spark : live_clouds(0)) {
            EXPECT_EQ(spark->type, CL_BURST);
            EXPECT_EQ(spark->variant, c.spark_variant);
        }
    }
}

TEST_F(BeamAndLightning, TheLightningStrikesOnceInTheOtherPlayfield)
{
    for (const PowerCase& c : power_cases) {
        SCOPED_TRACE(testing::Message() << "power " << c.power);
        SetUp();
        // With the ship in playfield 1 the strike lands in playfield 0. The pinwheel at the ship's
        // x there is struck, and the one at the same place in the ship's own playfield is not.
        player.side = 1;
        player.weapon_power[SECONDARY] = c.power;
        const int above = pinwheel(0, 160000, 100000);
        // This pinwheel is 90 pixels right of the column, so it shows that the strike covers a
        // column and not the whole playfield.
        const int beside = pinwheel(0, 250000, 100000);
        const int own_side = pinwheel(1, 160000, 100000);
        strike_lightning();
        EXPECT_EQ(enemy(0, above).hp, 8000 - c.lightning_damage);
        EXPECT_EQ(enemy(0, beside).hp, 8000);
        EXPECT_EQ(enemy(1, own_side).hp, 8000);
        EXPECT_TRUE(live_clouds(1).empty());
        // The flash where the bolt starts, 5 pixels above the ship.
        int flashes = 0;
        for (const Cloud* cloud : live_clouds(0))
            if (cloud->type == CL_BURST && cloud->y == 345000 && cloud->x == 160000) {
                EXPECT_EQ(cloud->life, 12);
                EXPECT_EQ(cloud->variant, c.spark_variant);
                flashes++;
            }
        // The flash is looked for at the ship's x, so exactly one burst must sit there, with life
        // 12 and the power's spark variant.
        EXPECT_EQ(flashes, 1);
    }
}

// One enemy position in thousandths of a pixel, with how many of the two beam columns should reach
// it.
struct ColumnCase {
    const char* where;
    int x, y;
    int hits; // how many of the two beams
};

TEST_F(BeamAndLightning, TheBeamsColumnsRiseFromTheGunsWithoutEnd)
{
    // Guns at 155 and 165, columns from 347 up; a dart is 40 pixels across.
    const ColumnCase cases[] = {
        {"over both guns", 160000, 300000, 2},
        {"left edge on the right gun", 185000, 300000, 1},
        {"a thousandth beyond it", 185001, 300000, 0},
        {"right edge on the left gun", 135000, 300000, 1},
        {"top edge at the column's foot", 160000, 367000, 2},
        {"top edge a thousandth below it", 160000, 367001, 0},
        {"far up, off the top", 160000, -100000, 2},
    };
    // Worked through: the right gun is at 165, so a dart centred at 185 has its left edge on it
    // and takes one hit, while at 185.001 it misses. Centred at 367, its top edge is at the
    // column's foot at 347.
    for (const ColumnCase& c : cases) {
        SCOPED_TRACE(c.where);
        SetUp();
        player.weapon_power[PRIMARY] = 1;
        create_enemy(0, ENEMY_FLAPPER, c.x, c.y, 0, 0, 0); // 300 hit points
        run_beam();
        // Power 1 deals 12 per beam, so two hits leave 276, one leaves 288 and none leaves 300.
        EXPECT_EQ(enemy(0, 0).hp, 300 - 12 * c.hits);
    }
}

TEST_F(BeamAndLightning, TheBeamsGunsCloseInAsTheShipBanks)
{
    player.weapon_power[PRIMARY] = 1;
    // Banking moves each gun 1.28 pixels towards the centre. The first dart's right edge, at
    // 136.28 + 20 = 156.28, touches the left gun; the second dart's falls a thousandth short.
    player.tilt = 32; // guns at 156.28 and 163.72
    create_enemy(0, ENEMY_FLAPPER, 136280, 300000, 0, 0, 0);
    create_enemy(0, ENEMY_FLAPPER, 136279, 300000, 0, 0, 0);
    run_beam();
    EXPECT_EQ(enemy(0, 0).hp, 288);
    EXPECT_EQ(enemy(0, 1).hp, 300);
}

TEST_F(BeamAndLightning, TheLightningsColumnStartsFivePixelsAboveTheShip)
{
    player.weapon_power[SECONDARY] = 1;
    // A pinwheel is 88 pixels tall, so centred 44 below 345 its top edge sits exactly at the
    // column's foot and it takes 1200 at power 1. The second is a thousandth lower and is missed.
    create_enemy(1, ENEMY_PINWHEEL, 160000, 345000 + 44000, 0, 0, 0);
    create_enemy(1, ENEMY_PINWHEEL, 204000, 345000 + 44001, 0, 0, 0);
    strike_lightning();
    EXPECT_EQ(enemy(1, 0).hp, 6800);
    EXPECT_EQ(enemy(1, 1).hp, 8000);
}

TEST_F(BeamAndLightning, SparksRunAlongTheStruckPartOfTheEnemy)
{
    player.weapon_power[SECONDARY] = 3;
    // A pinwheel 88 pixels tall whose lower part hangs below the strike's
    // foot at 345: sparks from 10 pixels in from its top down to the foot.
    create_enemy(1, ENEMY_PINWHEEL, 150000, 320000, 0, 0, 0);
    strike_lightning();
    int sparks = 0;
    for (const Cloud* c : live_clouds(1))
        if (c->type == CL_BURST && c->y != 345000) {
            EXPECT_EQ(c->x, 160000);
            // The pinwheel's top is at 320 - 44 = 276, so sparks start at 286 and stay above the
            // strike's foot at 345. Bursts at 345 are the bolt's start flash and are skipped.
            EXPECT_GE(c->y, 320000 - 44000 + 10000);
            EXPECT_LT(c->y, 345000);
            EXPECT_GE(c->life, 8);
            EXPECT_LT(c->life, 16);
            EXPECT_EQ(c->variant, 1);
            sparks++;
        }
    EXPECT_GE(sparks, 3);
    EXPECT_LE(sparks, 12);
}

TEST_F(BeamAndLightning, TheBoltClimbsInJaggedStepsToTheTopEdge)
{
    // The bolt's path comes from rand, so twenty seeds are tried, each from a ship near the top
    // edge and from one low on the playfield.
    for (int seed = 1; seed <= 20; seed++)
        for (int ship_y : {25000, 350000}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", ship at " << ship_y);
            SetUp();
            srand(seed);
            player.y = ship_y;
            player.weapon_power[SECONDARY] = 4;
            strike_lightning();
            int x = 160000;
            int y = ship_y - 5000;
            int segments = 0;
            // Segments are followed in the order live_clouds lists them. Each must start where the
            // last one ended, beginning 5 pixels above the ship, and climb between 7 and just
            // under 12 pixels.
            for (const Cloud* c : live_clouds(1)) {
                if (c->type != CL_BOLT)
                    continue;
                EXPECT_EQ(c->x2, x);
                EXPECT_EQ(c->y2, y);
                EXPECT_GE(y - c->y, 7000);
                EXPECT_LE(y - c->y, 11999);
                // Pulled back towards the ship whenever it strays 20 pixels.
                EXPECT_LE(std::abs(c->x - 160000), 50000);
                EXPECT_EQ(c->variant, 4);
                EXPECT_EQ(c->life, 12);
                x = c->x;
                y = c->y;
                segments++;
            }
            // The last segment must reach the top edge. From a ship at 25 the bolt starts at 20,
            // which climbs of 7 to 11.999 cover in two or three segments.
            EXPECT_LE(y, 0);
            if (ship_y == 25000) {
                EXPECT_GE(segments, 2);
                EXPECT_LE(segments, 3);
            }
        }
}

// The power 2 beams deal 2 * 15 = 30 a tick to the pinwheel in the ship's playfield. The power 5
// lightning deals 2000 once to the pinwheel in the other playfield.
TEST_F(BeamAndLightning, TheShipsTickRunsTheHeldBeamAndTheDueStrike)
{
    player.weapon_kind[PRIMARY] = PRIMARY_BEAM;
    player.weapon_power[PRIMARY] = 2;
    player.weapon_kind[SECONDARY] = SECONDARY_LIGHTNING;
    player.weapon_power[SECONDARY] = 5;
    player.beam_hold = 0;
    const int own = pinwheel(0, 160000, 200000);
    const int other = pinwheel(1, 160000, 200000);

    // The press lights the beam and sets the lightning going; both strike
    // from the next tick's timers step, the lightning once.
    ship_tick(true);
    EXPECT_EQ(enemy(0, own).hp, 8000);
    EXPECT_EQ(enemy(1, other).hp, 8000);
    // The strike is set going with the timer at 5 and lands on the tick that brings it to 4; after
    // that the timer counts down without striking again.
    EXPECT_EQ(player.lightning_timer, 5);
    ship_tick(true);
    EXPECT_EQ(enemy(0, own).hp, 8000 - 30);
    EXPECT_EQ(enemy(1, other).hp, 6000);
    EXPECT_EQ(player.lightning_timer, 4);
    for (int tick = 0; tick < 4; tick++)
        ship_tick(true);
    // Five beam ticks in all: the second press tick and the four after it.
    EXPECT_EQ(enemy(0, own).hp, 8000 - 5 * 30);
    EXPECT_EQ(enemy(1, other).hp, 6000);
    EXPECT_EQ(player.lightning_timer, 0);

    // Letting go of fire puts the beam out before the next timers step.
    player.beam_hold = 0;
    ship_tick(false);
    EXPECT_EQ(enemy(0, own).hp, 8000 - 5 * 30);
}

TEST_F(BeamAndLightning, TheBeamCanKillForScore)
{
    player.weapon_power[PRIMARY] = 5;
    create_enemy(0, ENEMY_FLAPPER, 160000, 100000, 0, 0, 0);
    // Power 5 deals 2 * 24 = 48 a tick, so six ticks leave the flapper at 12 and the seventh kills
    // it. The test expects the score to stand at 5 afterwards.
    for (int tick = 0; tick < 7; tick++)
        run_beam();
    EXPECT_EQ(enemy(0, 0).type, ENEMY_NONE); // 300 hit points at 48 a tick
    EXPECT_EQ(game.score, 5);
}

TEST_F(BeamAndLightning, TheLastShipsWreckFiresNoMore)
{
    // With no lives left, ship_lost leaves the ship dead and stops the beam and lightning, but
    // keeps the fitted weapon kinds and powers.
    player.lives = 0;
    player.weapon_kind[PRIMARY] = PRIMARY_BEAM;
    player.weapon_power[PRIMARY] = 4;
    player.weapon_kind[SECONDARY] = SECONDARY_LIGHTNING;
    player.weapon_power[SECONDARY] = 3;
    player.beam_hold = 6;
    player.lightning_timer = 5;
    const int own = pinwheel(0, 160000, 200000);
    const int other = pinwheel(1, 160000, 200000);
    ship_lost(0);
    EXPECT_EQ(player.alive, 0);
    EXPECT_EQ(player.beam_hold, 0);
    EXPECT_EQ(player.beam_hold_previous, 6); // the beam's sound stops next tick
    EXPECT_EQ(player.lightning_timer, 0);
    EXPECT_EQ(player.weapon_kind[PRIMARY], PRIMARY_BEAM);
    EXPECT_EQ(player.weapon_power[SECONDARY], 3);
    // Three player ticks after the wreck must strike neither pinwheel, even though the weapons are
    // still fitted.
    for (int tick = 0; tick < 3; tick++)
        player_tick();
    EXPECT_EQ(enemy(0, own).hp, 8000);
    EXPECT_EQ(enemy(1, other).hp, 8000);
}

} // namespace
