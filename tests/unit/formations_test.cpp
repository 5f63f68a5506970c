// Wave formations: where each formation puts its spawns, on which side,
// and the route its followers fly, every random draw in the game's order;
// the start each behaviour class gets when it is spawned; the diver line.
#include "stages/formations.h"

#include "core/angles.h"
#include "core/random.h"
#include "enemies/enemies.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// A value no formation writes, to see which entries it leaves alone.
constexpr int UNTOUCHED = 123456;

// Fixture for plan_formation, spawn_line and set_up_spawn. Before every test it builds the trig
// tables and empties the enemy table, and it builds channels by hand through wave.
class Formations : public testing::Test {
protected:
    void SetUp() override
    {
        init_trig_tables();
        clear_enemies();
    }

    // Builds a channel with every spawn point and route entry set to UNTOUCHED, so a test can tell
    // exactly which entries the code under test wrote. The mirror starts at NO_MIRROR.
    static WaveChannel wave(EnemyTypeId type, int count, Formation formation, SideChoice side)
    {
        WaveChannel c{};
        for (int i = 0; i < WAVE_SPAWN_POINTS; i++) {
            c.spawn_x[i] = UNTOUCHED;
            c.spawn_y[i] = UNTOUCHED;
            c.spawn_side[i] = UNTOUCHED;
        }
        for (int i = 0; i < ROUTE_LENGTH; i++) {
            c.route_x[i] = UNTOUCHED;
            c.route_y[i] = UNTOUCHED;
        }
        c.type = type;
        c.remaining = count;
        c.formation = formation;
        c.side_choice = side;
        c.mirror = NO_MIRROR;
        return c;
    }

    // The side a formation settles on: a draw only for a random choice.
    static int side_for(SideChoice choice)
    {
        // The fixed choices are cast and used as the side index itself. Only SIDE_RANDOM costs a
        // draw, which shifts every later draw.
        return choice == SIDE_RANDOM ? random_below(2) : static_cast<int>(choice);
    }
};

// Formation tests run over both fixed sides and the random one, because the random choice changes
// the draw sequence.
const SideChoice every_choice[] = {SIDE_LEFT, SIDE_RIGHT, SIDE_RANDOM};

TEST_F(Formations, AStreamSpawnsAtOnePointAndSharesOneTwoWaypointRoute)
{
    for (SideChoice choice : every_choice)
        for (int seed = 1; seed <= 3; seed++) {
            SCOPED_TRACE(testing::Message() << "choice " << choice << " seed " << seed);
            // The expected draws are replayed first under this seed. The same seed is then set
            // again, so the real plan reads an identical stream.
            srand(static_cast<unsigned>(seed));
            const int x = 20000 + random_below(275000);
            const int side = side_for(choice);
            const int route_x0 = 20000 + random_below(275000);
            const int route_y0 = 13333 + random_below(388000);
            const int route_x1 = 20000 + random_below(275000);
            // This is one draw doubled, not two draws added: the value is always even, from 26666
            // up to 26666 + 775998 = 802664.
            const int route_y1 = 26666 + 2 * random_below(388000);
            const int hold = 80 + random_below(80);
            const int next_draw = random_below(1000);

            srand(static_cast<unsigned>(seed));
            WaveChannel c = wave(ENEMY_FLAPPER, 5, FORMATION_STREAM, choice);
            plan_formation(c);
            // Points 1 to 9 and point 0 all share the one x at y -30000, however many flappers the
            // wave has.
            for (int i = 1; i <= 9; i++) {
                EXPECT_EQ(c.spawn_x[i], x);
                EXPECT_EQ(c.spawn_y[i], -30000);
                EXPECT_EQ(c.spawn_side[i], side);
            }
            EXPECT_EQ(c.spawn_x[0], x);
            EXPECT_EQ(c.spawn_y[0], -30000);
            EXPECT_EQ(c.route_x[0], route_x0);
            EXPECT_EQ(c.route_y[0], route_y0);
            EXPECT_EQ(c.route_x[1], route_x1);
            EXPECT_EQ(c.route_y[1], route_y1);
            // -1 in both coordinates ends the route after two waypoints.
            EXPECT_EQ(c.route_x[2], -1);
            EXPECT_EQ(c.route_y[2], -1);
            EXPECT_EQ(c.route_hold, hold);
            EXPECT_EQ(c.mirror, NO_MIRROR);
            // One more draw after the plan must match the replay's next draw. This proves the plan
            // took neither more nor fewer draws.
            EXPECT_EQ(random_below(1000), next_draw) << "a draw too many or too few";
        }
}

TEST_F(Formations, SwoopersAlternateBetweenAPointAndItsMirrorImage)
{
    // Records which branch each seed reached, so the test fails if the chosen seeds never cover
    // both directions.
    bool seen_from[2] = {false, false};
    for (SideChoice choice : every_choice)
        for (int seed = 1; seed <= 6; seed++) {
            SCOPED_TRACE(testing::Message() << "choice " << choice << " seed " << seed);
            srand(static_cast<unsigned>(seed));
            const int mirror = random_below(2);
            const int from_right = random_below(2);
            const int x_draw = random_below(30000);
            // From the right, x lies in 245001 to 275000; from the left, in 50000 to 79999.
            const int x = from_right ? 275000 - x_draw : 50000 + x_draw;
            const int side = side_for(choice);
            const int route_x0_draw = random_below(275000);
            // The first waypoint starts on the side opposite the last one. From the right it
            // ranges over 45001 to 320000, from the left over 15000 to 289999.
            const int route_x0 = from_right ? 320000 - route_x0_draw : 15000 + route_x0_draw;
            const int route_y0 = 33333 + random_below(388000);
            const int route_x2_draw = random_below(275000);
            const int route_x2 = from_right ? 15000 + route_x2_draw : 320000 - route_x2_draw;
            const int hold = 80 + random_below(20);
            int first_sides[3];
            // Three per-spawn side draws follow the hold. Points 0 to 2 take them, and points 3
            // and 4 take the formation's side.
            for (int& s : first_sides)
                s = random_below(2);
            const int next_draw = random_below(1000);
            seen_from[from_right] = true;

            srand(static_cast<unsigned>(seed));
            WaveChannel c = wave(ENEMY_SWOOPER, 4, FORMATION_SWOOP, choice);
            plan_formation(c);
            EXPECT_EQ(c.mirror, mirror);
            EXPECT_EQ(c.spawn_x[0], x);
            // Mirrored about x = 157500. For example, x = 60000 gives 315000 - 60000 = 255000.
            const int mirrored = 315000 - x;
            const int want_x[5] = {x, mirrored, x, mirrored, x};
            const int want_side[5] = {first_sides[0], first_sides[1], first_sides[2], side, side};
            for (int i = 0; i <= 4; i++) {
                EXPECT_EQ(c.spawn_x[i], want_x[i]) << i;
                EXPECT_EQ(c.spawn_y[i], -30000) << i;
                EXPECT_EQ(c.spawn_side[i], want_side[i]) << i;
            }
            // Four swoopers fill five points, 0 to 4, so point 5 stays unwritten.
            EXPECT_EQ(c.spawn_x[5], UNTOUCHED);
            EXPECT_EQ(c.route_x[0], route_x0);
            EXPECT_EQ(c.route_y[0], route_y0);
            // Only the first and last waypoints are drawn; the middle one is fixed at (200000,
            // 240000).
            EXPECT_EQ(c.route_x[1], 200000);
            EXPECT_EQ(c.route_y[1], 240000);
            EXPECT_EQ(c.route_x[2], route_x2);
            EXPECT_EQ(c.route_y[2], 500000);
            EXPECT_EQ(c.route_x[3], -1);
            EXPECT_EQ(c.route_y[3], -1);
            EXPECT_EQ(c.route_hold, hold);
            EXPECT_EQ(random_below(1000), next_draw) << "a draw too many or too few";
        }
    EXPECT_TRUE(seen_from[0] && seen_from[1]);
}

TEST_F(Formations, CruisersAndGunshipsComeStraightDownFromOnePoint)
{
    for (SideChoice choice : every_choice) {
        SCOPED_TRACE(choice);
        srand(4);
        const int x = 20000 + random_below(275000);
        // The spawn y lies between -70000 and -47001, above the top.
        const int y = random_below(23000) - 70000;
        const int side = side_for(choice);
        const int next_draw = random_below(1000);

        srand(4);
        WaveChannel c = wave(ENEMY_PINWHEEL, 1, FORMATION_STRAIGHT_DOWN, choice);
        plan_formation(c);
        // One cruiser fills points 0 and 1. Its route is a single point straight below its spawn
        // x, at y 500000.
        for (int i = 0; i <= 1; i++) {
            EXPECT_EQ(c.spawn_x[i], x);
            EXPECT_EQ(c.spawn_y[i], y);
            EXPECT_EQ(c.spawn_side[i], side);
        }
        EXPECT_EQ(c.spawn_x[2], UNTOUCHED);
        EXPECT_EQ(c.route_x[0], x);
        EXPECT_EQ(c.route_y[0], 500000);
        EXPECT_EQ(random_below(1000), next_draw) << "a draw too many or too few";
    }
}

TEST_F(Formations, PodsEnterInARowNinetyPixelsApart)
{
    bool seen_branch[2] = {false, false};
    for (SideChoice choice : every_choice)
        for (int seed = 1; seed <= 6; seed++) {
            SCOPED_TRACE(testing::Message() << "choice " << choice << " seed " << seed);
            srand(static_cast<unsigned>(seed));
            // The draw order is the y offset, a side draw d, the branch, then the x offset, whose
            // range depends on the branch. Only the left branch settles the side from the choice;
            // the right uses d even for a fixed choice.
            const int c_draw = random_below(55000);
            const int d = random_below(2);
            const bool from_left = random_below(2) != 0;
            const int e = random_below(from_left ? 45000 : 75000);
            const int side = from_left ? side_for(choice) : d;
            const int next_draw = random_below(1000);
            seen_branch[from_left] = true;

            srand(static_cast<unsigned>(seed));
            WaveChannel c = wave(ENEMY_POD, 3, FORMATION_ROW, choice);
            plan_formation(c);
            // Three pods fill four points, 0 to 3, and are made from 3 down.
            for (int i = 0; i <= 3; i++) {
                // With e = 0, the left branch gives 355000, 265000, 175000, 85000. The right
                // branch gives -30000, 60000, 150000, 240000.
                EXPECT_EQ(c.spawn_x[i], from_left ? 355000 - e - 90000 * i : 90000 * i + e - 30000) << i;
                EXPECT_EQ(c.spawn_y[i], -20000 - c_draw) << i;
                EXPECT_EQ(c.spawn_side[i], side) << i;
            }
            EXPECT_EQ(c.spawn_x[4], UNTOUCHED);
            EXPECT_EQ(random_below(1000), next_draw) << "a draw too many or too few";
        }
    EXPECT_TRUE(seen_branch[0] && seen_branch[1]);
}

TEST_F(Formations, ABeamerTakesARandomPointAboveTheTop)
{
    srand(9);
    // Here the side is drawn before the two x draws, unlike the stream, where it follows x.
    const int side = random_below(2);
    const int x0 = 20000 + random_below(275000);
    const int x1 = 20000 + random_below(275000);

    srand(9);
    WaveChannel c = wave(ENEMY_BEAMER, 1, FORMATION_RANDOM_POINTS, SIDE_RANDOM);
    plan_formation(c);
    EXPECT_EQ(c.spawn_x[0], x0);
    EXPECT_EQ(c.spawn_x[1], x1);
    for (int i = 0; i <= 1; i++) {
        EXPECT_EQ(c.spawn_y[i], -70000);
        EXPECT_EQ(c.spawn_side[i], side);
    }
}

TEST_F(Formations, LinesAndBossesNeedNoPlan)
{
    // For these formations plan_formation writes neither spawn points nor route and takes no draw,
    // so everything stays UNTOUCHED.
    for (Formation formation : {FORMATION_LINE, FORMATION_BOSS, FORMATION_ORBIT_BOSS, FORMATION_CARRIER_BOSS}) {
        srand(2);
        const int next_draw = random_below(1000);
        srand(2);
        WaveChannel c = wave(ENEMY_DIVER, 6, formation, SIDE_RANDOM);
        plan_formation(c);
        EXPECT_EQ(c.spawn_x[0], UNTOUCHED);
        EXPECT_EQ(c.route_x[0], UNTOUCHED);
        EXPECT_EQ(random_below(1000), next_draw);
    }
}

TEST_F(Formations, DiversFallInALineFortyPixelsApartEachAtItsOwnSpeed)
{
    srand(12);
    const int side = random_below(2);
    // One offset for the whole line, then one fall speed per diver in slot order. With b = 0 the
    // divers sit at x 10000, 50000 and so on up to 210000.
    const int b = random_below(40000);
    int fall[6];
    for (int& speed : fall)
        speed = 2200 + random_below(500);

    srand(12);
    WaveChannel c = wave(ENEMY_DIVER, 6, FORMATION_LINE, SIDE_RANDOM);
    spawn_line(c);
    // spawn_line writes the settled side back into the channel, in place of SIDE_RANDOM.
    EXPECT_EQ(c.side_choice, static_cast<SideChoice>(side));
    for (int i = 0; i < 6; i++) {
        const Enemy& diver = enemies[side][i];
        SCOPED_TRACE(i);
        EXPECT_EQ(diver.type, ENEMY_DIVER);
        EXPECT_EQ(diver.x, 40000 * i + b + 10000);
        EXPECT_EQ(diver.y, -30000);
        EXPECT_EQ(diver.angle, 256);
        EXPECT_EQ(diver.drift_x_speed, 0);
        EXPECT_EQ(diver.drift_y_speed, fall[i]);
    }
}

TEST_F(Formations, ALineOnANearlyFullSideMakesOnlyWhatFits)
{
    // All but two of side 1's slots are filled, so the six divers find only two free slots and
    // none spill to side 0.
    for (int slot = 0; slot < ENEMY_SLOTS - 2; slot++)
        create_enemy(1, ENEMY_DART, 0, 0, 0, 0, 0);
    WaveChannel c = wave(ENEMY_DIVER, 6, FORMATION_LINE, SIDE_RIGHT);
    spawn_line(c);
    int divers = 0;
    for (const Enemy& e : enemies[1])
        divers += e.type == ENEMY_DIVER;
    EXPECT_EQ(divers, 2);
    EXPECT_EQ(enemies[0][0].type, ENEMY_NONE);
}

// The new enemy's start by its behaviour class.

TEST_F(Formations, ACruiserHeadsForItsRoutePoint)
{
    struct Case {
        int to_x, to_y;
        int angle, x_speed, y_speed;
    };
    // From (100000, 0) at the crossfire's speed of 800: straight down, and
    // down to the right at 45 degrees (800 * cos 45 = 565.7).
    const Case cases[] = {{100000, 500000, 256, 0, 800}, {200000, 100000, 128, 565, 565}};
    for (const Case& k : cases) {
        WaveChannel c = wave(ENEMY_CROSSFIRE, 1, FORMATION_STRAIGHT_DOWN, SIDE_LEFT);
        c.route_x[0] = k.to_x;
        c.route_y[0] = k.to_y;
        const int slot = create_enemy(0, ENEMY_CROSSFIRE, 100000, 0, 256, 0, 2500);
        // step is set beforehand so the test sees set_up_spawn reset it to 0.
        enemies[0][slot].step = 5;
        set_up_spawn(0, slot, c);
        const Enemy& e = enemies[0][slot];
        EXPECT_EQ(e.path_x[0], k.to_x);
        EXPECT_EQ(e.path_y[0], k.to_y);
        EXPECT_EQ(e.angle, k.angle);
        EXPECT_EQ(e.x_speed, k.x_speed);
        // 800 times cos 45 is 565.69, and the expected 565 shows the speed is truncated, not
        // rounded.
        EXPECT_EQ(e.y_speed, k.y_speed);
        EXPECT_EQ(e.step, 0);
        remove_enemy(0, slot);
    }
}

TEST_F(Formations, EachFlowerCruiserGetsItsOwnSpeed)
{
    for (EnemyTypeId type : {ENEMY_TRIDENT, ENEMY_STARBURST, ENEMY_QUAD_GUN, ENEMY_SCATTERER, ENEMY_CURLER}) {
        WaveChannel c = wave(type, 1, FORMATION_STRAIGHT_DOWN, SIDE_LEFT);
        c.route_x[0] = 100000;
        c.route_y[0] = 500000;
        const int slot = create_enemy(0, type, 100000, -50000, 256, 0, 2500);
        // The seed is reset just before set_up_spawn, so the replayed draw and the spawn's own
        // draw match.
        srand(30);
        const int speed = 900 + random_below(1000);
        srand(30);
        set_up_spawn(0, slot, c);
        EXPECT_EQ(enemies[0][slot].y_speed, speed) << type;
        remove_enemy(0, slot);
    }
    // The rotor, though a cruiser, keeps the speed of its type.
    WaveChannel c = wave(ENEMY_ROTOR, 1, FORMATION_STRAIGHT_DOWN, SIDE_LEFT);
    c.route_x[0] = 100000;
    c.route_y[0] = 500000;
    const int slot = create_enemy(0, ENEMY_ROTOR, 100000, -50000, 256, 0, 2500);
    set_up_spawn(0, slot, c);
    // No seed is set, because the expected rotor speed does not depend on any draw.
    EXPECT_EQ(enemies[0][slot].y_speed, 900);
}

TEST_F(Formations, ABeamerSinksIntoItsFirstPhase)
{
    WaveChannel c = wave(ENEMY_BEAMER, 1, FORMATION_RANDOM_POINTS, SIDE_LEFT);
    const int slot = create_enemy(0, ENEMY_BEAMER, 100000, -70000, 256, 0, 2500);
    // A nonzero x_speed and step beforehand show that set_up_spawn clears both.
    enemies[0][slot].x_speed = 77;
    enemies[0][slot].step = 3;
    srand(31);
    // The first phase lasts 50 to 79 ticks.
    const int phase = 50 + random_below(30);
    srand(31);
    set_up_spawn(0, slot, c);
    const Enemy& e = enemies[0][slot];
    EXPECT_EQ(e.angle, 256);
    EXPECT_EQ(e.x_speed, 0);
    EXPECT_EQ(e.y_speed, 2000);
    EXPECT_EQ(e.step_timer, phase);
    EXPECT_EQ(e.step, 0);
}

TEST_F(Formations, GunshipsAndPodsComeDownFastFor30Ticks)
{
    for (EnemyTypeId type :
         {ENEMY_SCATTER_GUNSHIP, ENEMY_TWIN_GUNSHIP, ENEMY_POD, ENEMY_BIG_POD, ENEMY_HEAVY_GUNSHIP}) {
        // No route is written here; all five types take the same start, whatever the channel
        // holds.
        WaveChannel c = wave(type, 1, FORMATION_STRAIGHT_DOWN, SIDE_LEFT);
        const int slot = create_enemy(0, type, 100000, -70000, 256, 0, 2500);
        enemies[0][slot].x_speed = 77;
        set_up_spawn(0, slot, c);
        const Enemy& e = enemies[0][slot];
        EXPECT_EQ(e.angle, 256) << type;
        EXPECT_EQ(e.x_speed, 0) << type;
        EXPECT_EQ(e.y_speed, 3000) << type;
        EXPECT_EQ(e.step_timer, 30) << type;
        remove_enemy(0, slot);
    }
}

TEST_F(Formations, RouteFollowersOfAlternateSpawnsFlyTheRouteMirrored)
{
    WaveChannel c = wave(ENEMY_SWOOPER, 4, FORMATION_SWOOP, SIDE_LEFT);
    const int route_x[4] = {40000, 200000, 300000, -1};
    const int route_y[4] = {100000, 240000, 500000, -1};
    for (int i = 0; i < 4; i++) {
        c.route_x[i] = route_x[i];
        c.route_y[i] = route_y[i];
    }
    c.route_hold = 90;
    struct Case {
        int mirror;
        int remaining;
        bool mirrored;
    };
    // With mirror 1 the spawns made at 3 and 1 fly mirrored about
    // x = 162500, those at 4 and 2 shifted 10 pixels right; without a
    // mirror every spawn flies shifted.
    const Case cases[] = {{1, 4, false}, {1, 3, true},  {1, 2, false}, {1, 1, true},
                          {0, 4, true},  {0, 3, false}, {-1, 4, false}, {-1, 3, false}};
    // Whether a spawn mirrors depends on the remaining count. With mirror 1 odd counts mirror,
    // with mirror 0 even counts do, and -1 never mirrors.
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "mirror " << k.mirror << " remaining " << k.remaining);
        c.mirror = k.mirror;
        c.remaining = k.remaining;
        const int slot = create_enemy(0, ENEMY_SWOOPER, 0, 0, 256, 0, 2500);
        enemies[0][slot].step = 2;
        set_up_spawn(0, slot, c);
        const Enemy& e = enemies[0][slot];
        for (int i = 0; i < 3; i++) {
            // For point 0, mirroring gives 315000 - 40000 = 275000 and shifting gives 50000. y
            // always gains 20000, so 100000 becomes 120000.
            EXPECT_EQ(e.path_x[i], k.mirrored ? 315000 - route_x[i] : route_x[i] + 10000) << i;
            EXPECT_EQ(e.path_y[i], route_y[i] + 20000) << i;
        }
        // The end marker is copied as -1, neither mirrored nor shifted.
        EXPECT_EQ(e.path_x[3], -1);
        EXPECT_EQ(e.path_hold, 90);
        // Both the path hold and the first step's timer start at the channel's route_hold.
        EXPECT_EQ(e.step_timer, 90);
        EXPECT_EQ(e.step, 0);
        remove_enemy(0, slot);
    }
}

} // namespace
