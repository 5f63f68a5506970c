// The core boss: its entry and unfolding tick by tick, its two bodies'
// patterns, its turrets' volleys, aimed orbs and beam sweeps, how it
// chooses its next phase, the shared hit points and the 70-tick death
// that ends the stage.
#include "boss_fixture.h"

#include "enemies/boss_behaviours.h"
#include "enemies/boss_spawners.h"
#include "enemies/enemy_damage.h"

#include <set>
#include <string>

namespace {

// Values of boss.phase that the tests name; the descent is phase 0 and the unfolding phase 1, as
// the entry test checks.
constexpr int SIDE_SWEEPS = 3;
constexpr int CIRCLING = 4;
constexpr int TO_THE_MIDDLE = 6;
constexpr int BEAM_SWEEPS = 7;
constexpr int COUNTER_CIRCLING = 8;

class CoreBoss : public BossTest {
protected:
    // Both bodies at (x, y), unfolded, in `phase` with nothing due for a
    // long while; the ship below the middle.
    static void core_at(int x, int y, int phase)
    {
        // Clearing before spawning leaves boss.slot pointing at fresh bodies. The counts of 10000
        // keep every phase end, pattern, turret shot and turret mode change out of reach for any
        // test that ticks fewer times, and a spread of 60 is the fully unfolded size the entry
        // test reaches.
        clear_enemies();
        spawn_core_boss();
        for (int side = 0; side < SIDE_COUNT; side++)
            hold_still(enemies[side][boss.slot[side]], x, y);
        boss.phase = phase;
        boss.spread_x = 60;
        boss.spread_y = 60;
        boss.counter = 10000;
        boss.sweep_dir = 1;
        boss.turret_mode = 0;
        boss.turret_mode_timer = 10000;
        boss.turret_timer = 10000;
        player.x = 160000;
        player.y = 350000;
    }

    // boss.slot[side] is the body's index in that playfield's enemy table.
    static Enemy& body_on(int side) { return enemies[side][boss.slot[side]]; }
};

TEST_F(CoreBoss, DescendsUnfoldsAndOpensFireOnItsOwnTimetable)
{
    // It sinks 2 pixels a tick and brakes once below y 100; on tick 125
    // its speed is below 500 and it stops at y 137.355. It unfolds 2 a
    // tick, sideways for 30 ticks, then down; at 58 of 60 (tick 184) the
    // turrets light up for aimed orbs, and at 60 (tick 185) it starts to
    // sweep with the rings of orbs due 50 ticks on, counting that tick.
    // The turrets' first shot, counted down from 100 since tick 125 and
    // paused on tick 184, comes on tick 225.
    spawn_core_boss();
    // 124 ticks leave it descending; the 125th stops it and starts the unfolding.
    tick(124);
    EXPECT_EQ(boss.phase, 0);
    tick();
    EXPECT_EQ(boss.phase, 1);
    EXPECT_EQ(body_on(0).y, 137355);
    EXPECT_EQ(body_on(1).y, 137355);
    // Tick 183: sideways at 2 a tick, spread_x reached 60 by tick 155, and 28 ticks down since
    // give 56; the turrets are still unlit at -1.
    tick(58);
    EXPECT_EQ(boss.spread_x, 60);
    EXPECT_EQ(boss.spread_y, 56);
    EXPECT_EQ(boss.turret_mode, -1);
    // Tick 184, spread_y 58: the turrets light for aimed orbs for 150 ticks.
    tick();
    EXPECT_EQ(boss.turret_mode, 2);
    EXPECT_EQ(boss.turret_mode_timer, 150);
    // Tick 185, spread_y 60: the sweeps start with counter 4 and pattern 1 due 49 ticks later.
    tick();
    EXPECT_EQ(boss.phase, SIDE_SWEEPS);
    EXPECT_EQ(boss.counter, 4);
    EXPECT_EQ(boss.pattern, 1);
    EXPECT_EQ(boss.attack_timer, 49);

    // Through tick 224 nothing fires in either playfield.
    tick(39);
    EXPECT_TRUE(bullets(0).empty());
    EXPECT_TRUE(bullets(1).empty());
    // Tick 225: aimed mode puts two huge orbs into each playfield.
    tick();
    EXPECT_EQ(bullets_of(0, EB_ORB_HUGE).size(), 2u);
    EXPECT_EQ(bullets_of(1, EB_ORB_HUGE).size(), 2u);
    // Pattern 1's ring is due on tick 234, 49 after tick 185, and comes from the left body only.
    tick(8);
    EXPECT_TRUE(bullets_of(0, EB_ORB_LARGE).empty());
    tick();
    EXPECT_EQ(bullets_of(0, EB_ORB_LARGE).size(), 6u);
    EXPECT_TRUE(bullets_of(1, EB_ORB_LARGE).empty());
    // Normal difficulty: the other body 16 ticks later.
    tick(16);
    EXPECT_EQ(bullets_of(1, EB_ORB_LARGE).size(), 6u);
}

// Only the left body gets x_speed, yet after one tick the right body stands where the left one
// does; their angles start equal and move 4 apart each way, 10 to 14 and 10 to 6.
TEST_F(CoreBoss, TheRightBodyCopiesTheLeftOneButTurnsTheOtherWay)
{
    core_at(100000, 150000, CIRCLING);
    body_on(0).angle = 10;
    body_on(1).angle = 10;
    body_on(0).x_speed = 700;
    tick();
    EXPECT_EQ(body_on(1).x, body_on(0).x);
    EXPECT_EQ(body_on(1).y, body_on(0).y);
    EXPECT_NE(body_on(0).x, 100000);
    EXPECT_EQ(body_on(0).angle, 14);
    EXPECT_EQ(body_on(1).angle, 6);
}

// One bullet a case expects: the playfield it lands in and, for spinners, its spin; for other
// types the test checks that its angle equals direction.
struct BodyShot {
    int side;
    EnemyBulletType type;
    int colour;
    int direction;
    int speed;
    int spin;
};

// A pattern's input state and difficulty, the bullets it should make in order per playfield, and
// alternate, gun_step and attack_timer afterwards.
struct BodyPatternCase {
    std::string name;
    int pattern;
    int alternate;
    int gun_step;
    int difficulty;
    std::vector<BodyShot> shots;
    // How far below the bullet's start its muzzle flash stands.
    int flash_drop;
    int sound;
    int alternate_after, gun_step_after, attack_timer_after;
};

// The left body turns from 100 to 104 before it fires; the right one
// fires at 200, before its own turn. Bullets start 9 pixels out from
// (160, 127).
std::vector<BodyPatternCase> body_pattern_cases()
{
    // Six orbs 128 apart, from each body's angle as it stands when it fires.
    std::vector<BodyShot> left_ring, right_ring;
    for (int i = 0; i < 6; i++) {
        left_ring.push_back({0, EB_ORB_LARGE, 0, 104 + 128 * i, 3000, 0});
        right_ring.push_back({1, EB_ORB_LARGE, 0, 200 + 128 * i, 3000, 0});
    }
    // Read across the cases: rings flip alternate and rearm in 16 ticks on normal, 18 on easy; the
    // weave steps gun_step down by one, wrapping 0 to 7, and rearms in 3 on normal, 2 on hard;
    // triads space three spinners 341 apart, take gun_step down and mirror the spin on the right
    // body. Only the weave's flashes sit 7000 below their bullets.
    return {
        {"rings_left", 1, 0, 0, 1, left_ring, 0, SND_SHOT, 1, 0, 16},
        {"rings_right_easy", 1, 1, 0, 0, right_ring, 0, SND_SHOT, 0, 0, 18},
        // Left along 104 + 128 * 2, right mirrored: 1920 - 256 - 200.
        {"weave", 3, 0, 2, 2, {{0, EB_SPINNER, 2, 360, 2500, 6}, {1, EB_SPINNER, 2, 1464, 2500, -6}}, 7000, SND_POP,
         0, 1, 2},
        {"weave_wraps", 3, 0, 0, 1, {{0, EB_SPINNER, 2, 104, 2500, 6}, {1, EB_SPINNER, 2, 1720, 2500, -6}}, 7000,
         SND_POP, 0, 7, 3},
        // Spin 2 * 10 + 6 on the first volley, and the step counts down.
        {"triads_first",
         4,
         0,
         10,
         1,
         {{0, EB_SPINNER, 0, 104, 3000, 26}, {0, EB_SPINNER, 0, 445, 3000, 26}, {0, EB_SPINNER, 0, 786, 3000, 26}},
         0,
         SND_POP,
         0,
         9,
         5},
        // The seventh volley hands over to the other body.
        {"triads_last_right",
         4,
         1,
         1,
         2,
         {{1, EB_SPINNER, 0, 200, 3000, -8}, {1, EB_SPINNER, 0, 541, 3000, -8}, {1, EB_SPINNER, 0, 882, 3000, -8}},
         0,
         SND_POP,
         0,
         7,
         4},
    };
}

TEST_F(CoreBoss, EachBodyPatternFiresFromTheBodiesItNames)
{
    for (const BodyPatternCase& c : body_pattern_cases()) {
        SCOPED_TRACE(c.name);
        // Bullets, clouds and sounds are cleared between cases, so each case sees only its own
        // volley.
        clear_enemy_bullets();
        clear_clouds();
        recorded_requests.clear();
        game.difficulty = c.difficulty;
        core_at(160000, 120000, SIDE_SWEEPS);
        body_on(0).angle = 100;
        body_on(1).angle = 200;
        boss.pattern = c.pattern;
        boss.alternate = c.alternate;
        boss.gun_step = c.gun_step;
        // Due on this tick, so one tick fires exactly one volley.
        boss.attack_timer = 1;
        tick();

        for (int side = 0; side < SIDE_COUNT; side++) {
            SCOPED_TRACE(side);
            // The shots expected in this playfield, in the table's order.
            std::vector<BodyShot> wanted;
            for (const BodyShot& s : c.shots)
                if (s.side == side)
                    wanted.push_back(s);
            const auto shots = bullets(side);
            ASSERT_EQ(shots.size(), wanted.size());
            // Flashes are matched to bullets by their position in the two lists.
            std::vector<const Cloud*> flashes = live_clouds(side);
            ASSERT_EQ(flashes.size(), wanted.size());
            for (size_t i = 0; i < shots.size(); i++) {
                const BodyShot& w = wanted[i];
                EXPECT_EQ(shots[i]->type, w.type);
                EXPECT_EQ(shots[i]->colour, w.colour);
                expect_flight(*shots[i], 160000, 127000, w.direction, 9000, w.speed);
                if (w.type == EB_SPINNER) {
                    EXPECT_EQ(shots[i]->spin, w.spin);
                } else {
                    EXPECT_EQ(shots[i]->angle, w.direction);
                }
                // Each flash rides along with its bullet.
                EXPECT_EQ(flashes[i]->type, CL_BURST);
                EXPECT_EQ(flashes[i]->variant, w.colour);
                EXPECT_EQ(flashes[i]->x, shots[i]->x);
                EXPECT_EQ(flashes[i]->y, shots[i]->y + c.flash_drop);
                EXPECT_EQ(flashes[i]->x_speed, shots[i]->x_speed);
                EXPECT_EQ(flashes[i]->y_speed, shots[i]->y_speed);
            }
        }
        // One sound per volley, however many bullets it has.
        EXPECT_EQ(effects_played(), std::vector<int>{c.sound});
        EXPECT_EQ(boss.alternate, c.alternate_after);
        EXPECT_EQ(boss.gun_step, c.gun_step_after);
        EXPECT_EQ(boss.attack_timer, c.attack_timer_after);
    }
}

// Over 20 seeds, each hail is one spinner from one body, whose side boss.alternate keeps; its
// angle is that body's angle plus a multiple of 128, its spin 6 to 15 and mirrored on the right
// body, and both bodies must turn up at least once.
TEST_F(CoreBoss, TheSpinnerHailComesFromARandomBodyAndBarrel)
{
    std::set<int> sides;
    for (unsigned seed = 1; seed <= 20; seed++) {
        clear_enemy_bullets();
        core_at(160000, 120000, SIDE_SWEEPS);
        // Seeded after core_at, so the draws made during the tick follow the seed.
        srand(seed);
        body_on(0).angle = 100;
        body_on(1).angle = 200;
        boss.pattern = 2;
        boss.attack_timer = 1;
        tick();
        const int side = boss.alternate;
        sides.insert(side);
        ASSERT_TRUE(bullets(1 - side).empty());
        const auto shots = bullets_of(side, EB_SPINNER);
        ASSERT_EQ(shots.size(), 1u);
        const EnemyBullet& b = *shots[0];
        EXPECT_EQ(b.colour, 1);
        EXPECT_EQ((b.angle - (side == 0 ? 104 : 200)) % 128, 0);
        expect_flight(b, 160000, 127000, b.angle, 9000, 3000);
        const int spin = side == 0 ? b.spin : -b.spin;
        EXPECT_GE(spin, 6);
        EXPECT_LE(spin, 15);
        EXPECT_EQ(boss.attack_timer, 2);
    }
    EXPECT_EQ(sides.size(), 2u);
}

TEST_F(CoreBoss, OrbVolleysGoFromEachTurretAtTheShipIntoBothPlayfieldsInTurn)
{
    // Sweeping right, the boss moves 212 (250 braked to 85%) before the
    // turrets fire; its wobble of 256 puts no bob on them. Unfolded to
    // 60: A = 3720, B = 7500, D = 7500.
    core_at(160000, 120000, SIDE_SWEEPS);
    boss.wobble = 248;
    boss.turret_timer = 1;
    tick();
    struct Turret {
        int side, x, y;
    };
    // The turrets sit around the moved centre (160212, 120000): the upper pair 51720 out to each
    // side and 47500 above, the lower pair 36500 out and 47500 below. Each fires three orbs at
    // 4500, 3500 and 2500; upper left and lower right fire into playfield 0, the other two into
    // playfield 1, with one burst cloud per turret.
    const Turret upper_left{0, 108492, 72500};
    const Turret lower_left{1, 123712, 167500};
    const Turret lower_right{0, 196712, 167500};
    const Turret upper_right{1, 211932, 72500};
    for (int side = 0; side < SIDE_COUNT; side++) {
        SCOPED_TRACE(side);
        const auto orbs = bullets_of(side, EB_ORB_LARGE);
        ASSERT_EQ(orbs.size(), 6u);
        const Turret turrets[2] = {side == 0 ? upper_left : lower_left, side == 0 ? lower_right : upper_right};
        for (int t = 0; t < 2; t++)
            for (int k = 0; k < 3; k++) {
                const EnemyBullet& b = *orbs[3 * t + k];
                EXPECT_EQ(b.x, turrets[t].x);
                EXPECT_EQ(b.y, turrets[t].y);
                EXPECT_TRUE(aimed(b, b.x, b.y, player.x, player.y));
                EXPECT_NEAR(std::hypot(b.x_speed, b.y_speed), 4500 - 1000 * k, 2);
            }
        EXPECT_EQ(cloud_counts(side)[CL_BURST], 2);
    }
    EXPECT_EQ(boss.turret_timer, 200);
}

TEST_F(CoreBoss, AimedHugeOrbsComeLowerLeftFirst)
{
    // Lower left and upper right fire into side 0, upper left and lower
    // right into side 1.
    for (int difficulty = 0; difficulty < DIFFICULTY_COUNT; difficulty++) {
        // Speed and rearm follow difficulty: easy 3500 and 125 ticks, normal 4000 and 100, hard
        // 4500 and 75; normal's 100 is the countdown the entry test starts from.
        SCOPED_TRACE(difficulty);
        clear_enemy_bullets();
        game.difficulty = difficulty;
        core_at(160000, 120000, SIDE_SWEEPS);
        boss.wobble = 248;
        boss.turret_mode = 2;
        boss.turret_timer = 1;
        tick();
        const auto left = bullets_of(0, EB_ORB_HUGE);
        const auto right = bullets_of(1, EB_ORB_HUGE);
        ASSERT_EQ(left.size(), 2u);
        ASSERT_EQ(right.size(), 2u);
        EXPECT_EQ(left[0]->x, 123712);
        EXPECT_EQ(left[1]->x, 211932);
        EXPECT_EQ(right[0]->x, 108492);
        EXPECT_EQ(right[1]->x, 196712);
        for (const auto* b : {left[0], left[1], right[0], right[1]}) {
            EXPECT_EQ(b->colour, 2);
            EXPECT_TRUE(aimed(*b, b->x, b->y, player.x, player.y));
            EXPECT_NEAR(std::hypot(b->x_speed, b->y_speed), 3500 + 500 * difficulty, 2);
        }
        EXPECT_EQ(boss.turret_timer, 125 - 25 * difficulty);
    }
}

TEST_F(CoreBoss, TheTurretsChangeBetweenVolleysAndAimedOrbs)
{
    // A due change turns volleys (0) into aimed orbs (2) and back, rearming for 300 ticks; when
    // the turrets first lit up in the entry test it gave 150.
    core_at(160000, 120000, CIRCLING);
    boss.turret_mode_timer = 1;
    boss.turret_timer = 5;
    tick();
    EXPECT_EQ(boss.turret_mode, 2);
    EXPECT_EQ(boss.turret_mode_timer, 300);
    EXPECT_EQ(boss.turret_timer, 5) << "the change takes the tick";
    boss.turret_mode_timer = 1;
    tick();
    EXPECT_EQ(boss.turret_mode, 0);
    // Unlit turrets start the same way as volleys.
    boss.turret_mode = -1;
    boss.turret_mode_timer = 1;
    tick();
    EXPECT_EQ(boss.turret_mode, 0);
}

TEST_F(CoreBoss, OrbVolleysComeEvery250TicksOnEasyAnd150OnHard)
{
    // turret_timer 1 fires on tick 1; every 250 ticks that gives ticks 1 and 251 within 301, every
    // 150 ticks gives 1, 151 and 301, and each volley is 6 large orbs per playfield.
    for (const auto& [difficulty, volleys] : {std::pair{0, 2}, std::pair{2, 3}}) {
        SCOPED_TRACE(difficulty);
        clear_enemy_bullets();
        game.difficulty = difficulty;
        core_at(160000, 120000, CIRCLING);
        boss.turret_timer = 1;
        tick(301);
        const size_t orbs = bullets_of(0, EB_ORB_LARGE).size() + bullets_of(1, EB_ORB_LARGE).size();
        EXPECT_EQ(orbs, 12u * volleys);
    }
}

TEST_F(CoreBoss, InTheMiddleFourBeamsSweepOnePlayfieldForAHundredAndFiftyTicks)
{
    // turret_timer 1 starts the first sweep on this tick in the one playfield held in sweep_side:
    // four beams, one per turret, aimed at the ship, with turret mode 1 for 50 ticks and the next
    // sweep 200 ticks off.
    core_at(160000, 120000, BEAM_SWEEPS);
    boss.wobble = 252;
    boss.turret_timer = 1;
    boss.counter = 1000;
    tick_with_bullets(1);
    EXPECT_EQ(boss.turret_mode, 1);
    EXPECT_EQ(boss.turret_mode_timer, 50);
    EXPECT_EQ(boss.turret_timer, 200);
    EXPECT_EQ(boss.sweep_timer, 298);
    const int side = boss.sweep_side;
    ASSERT_TRUE(bullets(1 - side).empty());
    const auto beams = bullets_of(side, EB_BEAM);
    ASSERT_EQ(beams.size(), 4u);
    // The centre has not moved: 160000 less or plus 51720 for the upper turrets and 36500 for the
    // lower.
    const Point turrets[4] = {{108280, 72500}, {123500, 167500}, {196500, 167500}, {211720, 72500}};
    int first_aim[4];
    for (int i = 0; i < 4; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(beams[i]->x, turrets[i].x);
        EXPECT_EQ(beams[i]->y, turrets[i].y);
        EXPECT_EQ(beams[i]->colour, 300) << "a beam's colour field holds the sweep's countdown";
        EXPECT_EQ(beams[i]->age, 1) << "and its age the colour set";
        EXPECT_EQ(beams[i]->angle, boss.sweep_angle[i]);
        EXPECT_TRUE(aimed(*beams[i], beams[i]->x, beams[i]->y, player.x, player.y));
        first_aim[i] = boss.sweep_angle[i];
    }
    EXPECT_EQ(count_of(effects_played(), SND_BEAM1), 1);

    // The beams turn on every tick the counter makes a multiple of three:
    // 50 times in ticks 2 to 150. The phase's own count waits meanwhile.
    tick_with_bullets(149);
    const auto last = bullets_of(side, EB_BEAM);
    ASSERT_EQ(last.size(), 4u);
    EXPECT_EQ(last[0]->colour, 2);
    EXPECT_EQ(boss.sweep_timer, 0);
    // Upper left and lower right turn one way, the other two the other way, 50 steps of 1 each.
    EXPECT_EQ(boss.sweep_angle[0], first_aim[0] - 50);
    EXPECT_EQ(boss.sweep_angle[1], first_aim[1] + 50);
    EXPECT_EQ(boss.sweep_angle[2], first_aim[2] - 50);
    EXPECT_EQ(boss.sweep_angle[3], first_aim[3] + 50);
    // Only one of the 150 ticks took from the count, and it runs again once the sweep ends: on
    // tick 151 the beams are gone.
    EXPECT_EQ(boss.counter, 999);
    tick_with_bullets(1);
    EXPECT_TRUE(bullets(side).empty());
    EXPECT_EQ(boss.counter, 998);
}

TEST_F(CoreBoss, ReachingTheMiddleStartsTheBeamPhase)
{
    core_at(160000, 120000, TO_THE_MIDDLE);
    tick();
    EXPECT_EQ(boss.phase, BEAM_SWEEPS);
    // Away from the middle each axis is driven on its own: 60 pixels across and 80 up still give
    // equal speeds of 190 and -190.
    core_at(100000, 200000, TO_THE_MIDDLE);
    tick();
    EXPECT_EQ(boss.phase, TO_THE_MIDDLE);
    EXPECT_EQ(body_on(0).x_speed, 190);
    EXPECT_EQ(body_on(0).y_speed, -190);
}

struct PhaseChoice {
    std::string name;
    int from;
    bool at_half_hit_points;
    std::set<int> phases;
};

TEST_F(CoreBoss, ChoosesItsNextPhaseAndANewPattern)
{
    // Each starting phase is run with 30 seeds, and the phases reached must be exactly the listed
    // set: at half hit points or below, every phase but the beams heads for the middle, and
    // otherwise the boss never picks the phase it leaves. Each choice also takes a new pattern and
    // sets attack_timer to 49.
    const PhaseChoice choices[] = {
        {"sweeps_at_half", SIDE_SWEEPS, true, {TO_THE_MIDDLE}},
        {"circles_at_half", CIRCLING, true, {TO_THE_MIDDLE}},
        {"counter_circles_at_half", COUNTER_CIRCLING, true, {TO_THE_MIDDLE}},
        // Leaving the beams never leads straight back to them.
        {"beams_at_half", BEAM_SWEEPS, true, {SIDE_SWEEPS, CIRCLING, COUNTER_CIRCLING}},
        {"sweeps", SIDE_SWEEPS, false, {CIRCLING, COUNTER_CIRCLING}},
        {"circles", CIRCLING, false, {SIDE_SWEEPS, COUNTER_CIRCLING}},
        {"counter_circles", COUNTER_CIRCLING, false, {SIDE_SWEEPS, CIRCLING}},
    };
    for (const PhaseChoice& c : choices) {
        SCOPED_TRACE(c.name);
        std::set<int> seen;
        for (unsigned seed = 1; seed <= 30; seed++) {
            // Sweeping left past x 90, or at the end of its count.
            core_at(c.from == SIDE_SWEEPS ? 89000 : 160000, 120000, c.from);
            srand(seed);
            boss.counter = 1;
            boss.sweep_dir = -1;
            boss.sweep_timer = 0;
            // max_hp / 2 counts as half; one point more does not.
            boss.hp = c.at_half_hit_points ? boss.max_hp / 2 : boss.max_hp / 2 + 1;
            // Patterns 1 to 4 in turn over the seeds, so each is left from.
            const int pattern = 1 + static_cast<int>(seed % 4);
            boss.pattern = pattern;
            tick();
            seen.insert(boss.phase);
            EXPECT_NE(boss.pattern, pattern);
            EXPECT_EQ(boss.attack_timer, 49);
            // The count drawn for each new phase: 150 to 249 ticks toward the middle, 3 to 5 with
            // a direction of 1 or -1 for sweeps, and 500 to 999 for circling either way.
            if (boss.phase == TO_THE_MIDDLE) {
                EXPECT_GE(boss.counter, 150);
                EXPECT_LE(boss.counter, 249);
            } else if (boss.phase == SIDE_SWEEPS) {
                EXPECT_GE(boss.counter, 3);
                EXPECT_LE(boss.counter, 5);
                EXPECT_EQ(std::abs(boss.sweep_dir), 1);
            } else {
                EXPECT_GE(boss.counter, 500);
                EXPECT_LE(boss.counter, 999);
            }
        }
        EXPECT_EQ(seen, c.phases);
    }
}

TEST_F(CoreBoss, ChangesPatternEvenOnAStateThatDrawsOnlyZeros)
{
    core_at(160000, 120000, CIRCLING);
    boss.counter = 1;
    boss.pattern = 1;
    // With every draw zero, pattern 1 still moves on, to 2.
    draw_zeros_for_ever();
    tick();
    EXPECT_EQ(boss.pattern, 2);
}

TEST_F(CoreBoss, EndingAPhaseStopsARunningSweepAndLeavingTheBeamsDimsTheTurrets)
{
    core_at(160000, 120000, CIRCLING);
    boss.counter = 1;
    // A phase ending with 100 sweep ticks left clears them to 0.
    boss.sweep_timer = 100;
    tick();
    EXPECT_EQ(boss.sweep_timer, 0);

    core_at(160000, 120000, BEAM_SWEEPS);
    boss.turret_mode = 1;
    boss.counter = 1;
    tick();
    EXPECT_NE(boss.phase, BEAM_SWEEPS);
    // Set to 1 and counted down on the same tick: the turrets go back to
    // volleys.
    EXPECT_EQ(boss.turret_mode, 0);
    EXPECT_EQ(boss.turret_mode_timer, 300);
}

TEST_F(CoreBoss, EitherBodyDrainsTheSharedHitPoints)
{
    core_at(160000, 120000, CIRCLING);
    const int full = boss.hp;
    // Hits on either body come off boss.hp, which both bodies share.
    damage_enemy(1, boss.slot[1], 1000);
    EXPECT_EQ(boss.hp, full - 1000);
    damage_enemy(0, boss.slot[0], 1000);
    EXPECT_EQ(boss.hp, full - 2000);
    EXPECT_EQ(body_on(0).hp, enemy_types[BOSS_CORE].hp) << "the bodies' own hit points are not used";
}

TEST_F(CoreBoss, ItsDeathTakesSeventyTicksThenEndsTheStageWithTheScriptStillFrozen)
{
    core_at(100000, 200000, CIRCLING);
    // With 100 left, a hit of 100 leaves hp at 0 without starting the death; the next hit of 1
    // starts it, and hp stays at 0.
    boss.hp = 100;
    damage_enemy(1, boss.slot[1], 100);
    EXPECT_EQ(boss.core_blast_timer, 0) << "nothing left is still alive";
    damage_enemy(1, boss.slot[1], 1);
    EXPECT_EQ(boss.hp, 0);
    EXPECT_EQ(boss.core_blast_timer, 80);
    EXPECT_EQ(count_of(effects_played(), SND_BIGBANG), 2);
    for (int side = 0; side < SIDE_COUNT; side++)
        EXPECT_EQ(cloud_counts(side), (std::map<int, int>{{CL_BIG_RING, 1}, {CL_BURST, 1}, {CL_SMOKE, 20}}));
    // Flung towards the middle: right from x 100, up from y 200.
    EXPECT_EQ(body_on(0).x_speed, 4000);
    EXPECT_EQ(body_on(0).y_speed, -4000);

    // Hits during the sequence do nothing.
    clear_clouds();
    damage_enemy(0, boss.slot[0], 5000);
    EXPECT_EQ(boss.core_blast_timer, 80);
    EXPECT_TRUE(live_clouds(0).empty());

    // The 4000 of speed moves the body 3840 on this first tick, and the right body still copies
    // the left.
    tick();
    EXPECT_EQ(body_on(0).x, 100000 + 3840) << "drifting and braking";
    EXPECT_EQ(body_on(1).x, body_on(0).x);
    EXPECT_TRUE(bullets(0).empty()) << "the guns are silent";
    // After 69 ticks the body on playfield 0 remains, and neither the stage timer nor the score
    // has moved.
    tick(68);
    EXPECT_EQ(live_enemies(0), 1);
    EXPECT_EQ(game.stage_complete_timer, 0);
    EXPECT_EQ(game.score, 0);
    // Tick 70 removes both bodies, adds 250 to the score, sets the stage-complete timer to 250 and
    // leaves one fire cloud per playfield; boss_active stays 1 and core_blast_timer stands at 10,
    // 80 less 70.
    tick();
    EXPECT_EQ(live_enemies(0), 0);
    EXPECT_EQ(live_enemies(1), 0);
    EXPECT_EQ(game.stage_complete_timer, 250);
    EXPECT_EQ(game.score, 250);
    EXPECT_EQ(boss.boss_active, 1);
    EXPECT_EQ(boss.core_blast_timer, 10);
    for (int side = 0; side < SIDE_COUNT; side++)
        EXPECT_EQ(cloud_counts(side)[CL_FIRE], 1);
}

} // namespace
