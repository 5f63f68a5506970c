// Weapon capsules: which enemies leave them, how they drift, how near the
// ship takes them, what each gives, and what a new game or a stage start
// does with them.
#include "arsenal_fixture.h"

#include "display_fixture.h"
#include "enemies/enemy_damage.h"
#include "game/new_game.h"
#include "player/capsule_collection.h"
#include "player/weapons.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <set>

namespace {

using Pickups = ArsenalTest;

// Counts one playfield's capsules by adding up each slot's active flag, so a taken, dropped or
// never-made capsule all read as zero.
int live_pickups(int side)
{
    int count = 0;
    for (const Pickup& p : pickups[side])
        count += p.active;
    return count;
}

// One body covers all four pairings of ship side and capsule side, so SetUp() is called by hand at
// the top of each pass to start from a clean fixture.
TEST_F(Pickups, EachCapsuleSetsTheKindAndRaisesThePowerToFive)
{
    for (int own : {0, 1})
        for (int side : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "ship in " << own << ", capsule in " << side);
            SetUp();
            player.side = own;
            // A capsule in the ship's own playfield feeds the primary weapon and one in the other
            // playfield feeds the secondary; the unfed weapon must stay at kind 0 and power 0.
            const int weapon = side == own ? PRIMARY : SECONDARY;
            const int expected_powers[] = {1, 2, 3, 4, 5, 5, 5};
            for (int i = 0; i < 7; i++) {
                // The kind changes on every capsule, yet the power still climbs by one per capsule
                // and holds at 5 from the fifth capsule onwards.
                const int kind = (i + 1) % WEAPON_KINDS;
                create_pickup(side, kind, player.x, player.y);
                collect_pickups();
                EXPECT_EQ(player.weapon_kind[weapon], kind);
                EXPECT_EQ(player.weapon_power[weapon], expected_powers[i]);
                EXPECT_EQ(player.weapon_kind[1 - weapon], 0);
                EXPECT_EQ(player.weapon_power[1 - weapon], 0);
                EXPECT_EQ(live_pickups(side), 0);
            }
        }
}

TEST_F(Pickups, TakingOneSoundsAndLeavesARingInTheColoursOfItsKind)
{
    // Indexed by capsule kind: kinds 1 and 3 share ring variant 2.
    const int ring_variants[WEAPON_KINDS] = {0, 2, 1, 2};
    for (int kind = 0; kind < WEAPON_KINDS; kind++)
        for (int side : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " in side " << side);
            SetUp();
            // The capsule sits 3 pixels right of and 4 pixels above the ship, within reach, so the
            // ring must appear at the capsule's position, not the ship's.
            create_pickup(side, kind, player.x + 3000, player.y - 4000);
            collect_pickups();
            ASSERT_EQ(live_clouds(side).size(), 1u);
            const Cloud& ring = *live_clouds(side)[0];
            EXPECT_EQ(ring.type, CL_RING);
            EXPECT_EQ(ring.variant, ring_variants[kind]);
            EXPECT_EQ(ring.life, 20);
            EXPECT_EQ(ring.x, player.x + 3000);
            EXPECT_EQ(ring.y, player.y - 4000);

            ASSERT_EQ(sounds_played().size(), 1u);
            const SampleRequest sound = sounds_played()[0];
            EXPECT_EQ(sound.sample, effect_samples[SND_POWERUP]);
            EXPECT_EQ(sound.volume, 200);
            EXPECT_EQ(sound.pan, effect_request(side, SND_POWERUP, 0, 0).pan);
            // The pitch is drawn from a 150-wide band: 1200 up to 1349 in the ship's own
            // playfield, 500 up to 649 in the other.
            const int lowest = side == player.side ? 1200 : 500;
            EXPECT_GE(sound.frequency, lowest);
            EXPECT_LT(sound.frequency, lowest + 150);
        }
}

// Offset of the capsule from the ship in thousandths of a pixel, and whether it is expected to be
// collected.
struct ReachCase {
    int dx, dy;
    bool taken;
};

TEST_F(Pickups, TheShipTakesACapsuleWithinEighteenPixelsOnBothAxes)
{
    // Reach is a box, inclusive at 18000 on each axis: the corner (18000, 18000), about 25 pixels
    // away, is taken, while 18001 on either axis misses even when the other axis is in reach.
    const ReachCase cases[] = {
        {18000, 18000, true}, {-18000, -18000, true}, {18001, 0, false},
        {0, -18001, false},   {-18001, 18000, false}, {0, 0, true},
    };
    for (const ReachCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset (" << c.dx << ", " << c.dy << ")");
        SetUp();
        create_pickup(1, 2, player.x + c.dx, player.y + c.dy);
        collect_pickups();
        EXPECT_EQ(live_pickups(1), c.taken ? 0 : 1);
        EXPECT_EQ(player.weapon_power[SECONDARY], c.taken ? 1 : 0);
    }
}

// With the ship in playfield 1, the side-1 capsule (kind 2) arms the primary and the side-0
// capsule (kind 3) the secondary, both in one collect_pickups call.
TEST_F(Pickups, CapsulesInBothPlayfieldsOnOneTickArmBothWeapons)
{
    player.side = 1;
    create_pickup(0, 3, player.x, player.y);
    create_pickup(1, 2, player.x, player.y);
    collect_pickups();
    EXPECT_EQ(player.weapon_kind[PRIMARY], 2);
    EXPECT_EQ(player.weapon_kind[SECONDARY], 3);
    EXPECT_EQ(player.weapon_power[PRIMARY], 1);
    EXPECT_EQ(player.weapon_power[SECONDARY], 1);
}

TEST_F(Pickups, ACapsuleStopsTheBeamAndCallsOffAPendingStrike)
{
    player.beam_hold = 7;
    player.beam_hold_previous = 6;
    player.lightning_timer = 5;
    create_pickup(0, 1, player.x, player.y);
    // Collecting copies beam_hold (7) into beam_hold_previous before zeroing it, and zeroes
    // lightning_timer.
    collect_pickups();
    EXPECT_EQ(player.beam_hold, 0);
    EXPECT_EQ(player.beam_hold_previous, 7);
    EXPECT_EQ(player.lightning_timer, 0);
}

TEST_F(Pickups, TheyAreTakenDuringTheFlyInASwapAndAfterTheLastShip)
{
    player.entry_timer = 30;
    player.swap_timer = 14;
    player.alive = 0;
    create_pickup(0, 1, player.x, player.y);
    // player_tick must still collect while the entry and swap timers run and after alive has
    // dropped to 0.
    player_tick();
    EXPECT_EQ(live_pickups(0), 0);
}

TEST_F(Pickups, FourCapsulesASideAtMost)
{
    // create_pickup hands out slots in order and returns the slot index; once every slot of a side
    // is full it returns -1, and the other side's slots are separate.
    for (int i = 0; i < PICKUP_SLOTS; i++)
        EXPECT_EQ(create_pickup(0, i, 1000 * i, 0), i);
    EXPECT_EQ(create_pickup(0, 1, 5000, 0), -1);
    EXPECT_EQ(create_pickup(1, 1, 5000, 0), 0);
    EXPECT_EQ(pickups[0][3].kind, 3);
}

TEST_F(Pickups, CapsulesSinkAPixelATickUntilThirtyPixelsBelowThePlayfield)
{
    // Capsules fall 1000 a tick: 508999 becomes 509999 and stays, while 509000 reaches 510000 and
    // is dropped.
    create_pickup(0, 0, 100000, 508999);
    create_pickup(1, 0, 100000, 509000);
    run_pickups();
    EXPECT_EQ(pickups[0][0].y, 509999);
    EXPECT_EQ(live_pickups(0), 1);
    EXPECT_EQ(live_pickups(1), 0);
}

TEST_F(Pickups, OnlyCrossfiresAndRotorsLeaveACapsuleWhereTheyDie)
{
    for (EnemyTypeId type : {ENEMY_CROSSFIRE, ENEMY_ROTOR, ENEMY_DART, ENEMY_PINWHEEL, ENEMY_TRIDENT}) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        SetUp();
        const int slot = create_enemy(1, type, 123000, 45000, 0, 0, 0);
        destroy_enemy(1, slot);
        const bool carrier = type == ENEMY_CROSSFIRE || type == ENEMY_ROTOR;
        EXPECT_EQ(live_pickups(1), carrier ? 1 : 0);
        EXPECT_EQ(live_pickups(0), 0);
        if (carrier) {
            EXPECT_EQ(pickups[1][0].x, 123000);
            EXPECT_EQ(pickups[1][0].y, 45000);
            EXPECT_GE(pickups[1][0].kind, 0);
            EXPECT_LT(pickups[1][0].kind, WEAPON_KINDS);
        }
    }
}

TEST_F(Pickups, CapsulesComeInEveryKind)
{
    std::set<int> kinds;
    for (int i = 0; i < 40; i++) {
        // Both pools are cleared before every kill, so each rotor's capsule lands in slot 0.
        clear_pickups();
        destroy_enemy(0, create_enemy(0, ENEMY_ROTOR, 100000, 100000, 0, 0, 0));
        kinds.insert(pickups[0][0].kind);
        clear_clouds();
    }
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3}));
}

// stage_start and new_game run here against a fresh display and an empty config file; TearDown
// clears the config name before the base teardown.
class PickupsBetweenStages : public Pickups {
protected:
    void SetUp() override
    {
        Pickups::SetUp();
        fresh_display();
        set_config_file("/dev/null");
    }
    void TearDown() override
    {
        set_config_file("");
        Pickups::TearDown();
    }
};

TEST_F(PickupsBetweenStages, AStageStartKeepsCapsulesButClearsShotsAndSeekers)
{
    create_pickup(0, 2, 100000, 100000);
    create_player_bullet(1, PB_HEAVY, 100000, 100000, 0, SHOT_TIMER);
    create_seeker(0, 0, NO_TARGET);
    // The seeker's launch puff survives the stage start, while the capsule is kept and the shots
    // and seekers are cleared; the new_game that follows clears both capsules and clouds.
    stage_start();
    EXPECT_EQ(live_pickups(0), 1);
    EXPECT_TRUE(shots(1).empty());
    EXPECT_TRUE(flying_seekers(0).empty());
    EXPECT_FALSE(live_clouds(0).empty()); // the seeker's launch puff

    new_game();
    EXPECT_EQ(live_pickups(0), 0);
    EXPECT_TRUE(live_clouds(0).empty());
}

} // namespace
