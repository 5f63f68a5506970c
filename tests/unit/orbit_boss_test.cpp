// The orbit boss: entry, pause and drift tick by tick, its main gun's
// three patterns, its satellites firing into the other playfield, its
// pattern changes, wobble, orbit and death.
#include "boss_fixture.h"

#include "enemies/boss_behaviours.h"
#include "enemies/boss_spawners.h"
#include "enemies/enemy_damage.h"

#include <cstring>
#include <set>
#include <string>

namespace {

// The phase value that means drifting. Phase 0 is the entry and phase 1 the pause.
constexpr int DRIFT = 2;

class OrbitBoss : public BossTest {
protected:
    // The orbit boss on `side`, held still at (160, 100) in its drift with
    // both weapons silent and nothing due; the ship straight below it.
    static Enemy& orbit_on(int side)
    {
        // Tries seeds in turn until the spawn lands on the wanted side, since the side comes from
        // rand.
        for (unsigned seed = 1;; seed++) {
            clear_enemies();
            srand(seed);
            spawn_orbit_boss();
            if (boss.side == side)
                break;
        }
        Enemy& e = body();
        // Positions are in thousandths of a pixel, so 160000, 100000 is (160, 100).
        hold_still(e, 160000, 100000);
        boss.phase = DRIFT;
        // Every timer is set to 1000 so that nothing falls due during a test unless the test sets
        // it.
        boss.pattern_change_timer = 1000;
        boss.ring_change_timer = 1000;
        boss.counter = 60;
        e.fire_timer = 1000;
        player.x = 160000;
        player.y = 350000;
        return e;
    }
};

TEST_F(OrbitBoss, SinksInPausesAndOpensFireOnlyWhenItDrifts)
{
    // Whatever the last boss left in the record.
    std::memset(&boss, 0x33, sizeof boss);
    boss.pattern = 3;
    boss.ring_pattern = 2;
    boss.attack_timer = 0;
    spawn_orbit_boss();
    const int side = boss.side;
    // It stops on tick 114 as the carrier does, then counts 60 ticks.
    tick(113);
    EXPECT_EQ(boss.phase, 0);
    tick();
    EXPECT_EQ(boss.phase, 1);
    // After 114 ticks of sinking, the body has reached y 117.355 pixels and the pause begins.
    EXPECT_EQ(body().y, 117355);
    tick(59);
    EXPECT_EQ(boss.phase, 1);
    EXPECT_EQ(boss.counter, 59);
    EXPECT_TRUE(bullets(0).empty());
    EXPECT_TRUE(bullets(1).empty());
    // Tick 174: the darts at once; the satellites change pattern 199 ticks
    // on and fire 39 after that.
    tick();
    EXPECT_EQ(boss.phase, DRIFT);
    EXPECT_EQ(boss.pattern, 1);
    EXPECT_EQ(bullets_of(side, EB_DART).size(), 16u);
    // When the drift begins, the main gun's next change is 399 ticks away and the satellites' is
    // 199. The darts fire on that same tick.
    EXPECT_EQ(boss.pattern_change_timer, 399);
    EXPECT_EQ(boss.ring_change_timer, 199);
    tick(198);
    EXPECT_EQ(boss.ring_pattern, 0);
    tick();
    EXPECT_GE(boss.ring_pattern, 1);
    // After the satellites' first pattern change they wait 39 more ticks. On the 39th tick the
    // first volley appears in the other playfield.
    EXPECT_EQ(boss.attack_timer, 39);
    tick(38);
    EXPECT_TRUE(bullets(1 - side).empty());
    tick();
    EXPECT_FALSE(bullets(1 - side).empty());
}

struct MainGunCase {
    std::string name;
    int pattern;
    int difficulty;
    int next_shot;
    int sound;
};

TEST_F(OrbitBoss, TheMainGunsDartRingsAllPointOneWay)
{
    // Four fast and four slow darts a quarter turn apart, the slow ones
    // half way between, and eight at 2000 between those; all point along
    // the ring's random angle v, the slow ones curl the other way.
    for (int difficulty = 0; difficulty < DIFFICULTY_COUNT; difficulty++) {
        SCOPED_TRACE(difficulty);
        clear_enemy_bullets();
        recorded_requests.clear();
        game.difficulty = difficulty;
        Enemy& e = orbit_on(0);
        boss.pattern = 1;
        e.fire_timer = 1;
        tick();
        const auto darts = bullets_of(0, EB_DART);
        ASSERT_EQ(darts.size(), 16u);
        const int v = darts[0]->angle;
        const int t = darts[0]->spin;
        EXPECT_EQ(std::abs(t), 1);
        for (int i = 0; i < 16; i++) {
            SCOPED_TRACE(i);
            const EnemyBullet& b = *darts[i];
            // There are 1024 angle units to a turn. Darts 0–3 fly at v + 256i, darts 4–7 at the
            // same angles plus 128, and darts 8–15 every 128 units starting at v + 64. For
            // example, with v = 10 the darts go at 10, 266, 522, 778; then 138, 394, 650, 906;
            // then 74, 202, and so on.
            const int direction = i < 4 ? v + 256 * i : i < 8 ? v + 256 * (i - 4) + 128 : v + 128 * (i - 8) + 64;
            const int speed = i < 4 ? 3000 : i < 8 ? 1000 : 2000;
            // The gun sits 14 pixels above the body's centre, at (160, 86).
            expect_flight(b, 160000, 86000, direction, 0, speed);
            EXPECT_EQ(b.angle, v);
            EXPECT_EQ(b.colour, i < 8 ? 2 : 1);
            EXPECT_EQ(b.spin, i >= 4 && i < 8 ? -t : t);
        }
        EXPECT_TRUE(bullets(1).empty());
        // The next ring is due in 120, 100 or 80 ticks, from easy to hard.
        EXPECT_EQ(e.fire_timer, 120 - 20 * difficulty);
        EXPECT_EQ(effects_played(), std::vector<int>{SND_TONE});
    }
}

TEST_F(OrbitBoss, TheMainGunsArrowRingPointsAtTheShip)
{
    for (int difficulty = 0; difficulty < DIFFICULTY_COUNT; difficulty++) {
        SCOPED_TRACE(difficulty);
        clear_enemy_bullets();
        game.difficulty = difficulty;
        Enemy& e = orbit_on(1);
        boss.pattern = 2;
        e.fire_timer = 1;
        tick();
        const auto arrows = bullets_of(1, EB_ARROW);
        ASSERT_EQ(arrows.size(), 8u);
        for (int i = 0; i < 8; i++) {
            // 50 pixels out from the gun at (160, 86), all pointing down at
            // the ship.
            expect_flight(*arrows[i], 160000, 86000, 256 + 128 * i, 50000, 0);
            EXPECT_EQ(arrows[i]->angle, 256);
            EXPECT_EQ(arrows[i]->colour, 2);
        }
        // The next arrow ring is due in 100, 80 or 60 ticks.
        EXPECT_EQ(e.fire_timer, 100 - 20 * difficulty);
    }
}

TEST_F(OrbitBoss, TheMainGunsDartStreamComesEveryFourTicksOnEasyAndEveryTwoOnHard)
{
    // In 20 ticks the stream fires 5, 7 and 10 darts. From tick 1 that is every 4 ticks (1, 5, …,
    // 17), every 3 ticks (1, 4, …, 19) and every 2 ticks.
    for (const auto& [difficulty, darts] : {std::pair{0, 5}, std::pair{1, 7}, std::pair{2, 10}}) {
        SCOPED_TRACE(difficulty);
        clear_enemy_bullets();
        game.difficulty = difficulty;
        Enemy& e = orbit_on(0);
        boss.pattern = 3;
        e.fire_timer = 1;
        tick(20);
        const auto stream = bullets_of(0, EB_DART);
        ASSERT_EQ(stream.size(), static_cast<size_t>(darts));
        const EnemyBullet& first = *stream[0];
        expect_flight(first, 160000, 86000, first.angle, 0, 3000);
        EXPECT_EQ(first.colour, 0);
        EXPECT_EQ(std::abs(first.spin), 1);
    }
}

struct SatelliteShot {
    EnemyBulletType type;
    int satellite;
    int angle;
};

struct SatelliteCase {
    std::string name;
    int ring_pattern;
    int difficulty;
    std::vector<SatelliteShot> shots;
    int next_volley;
    int sound;
};

// With the orbit at 100 the satellites stand at 100, 441 and -241, 100
// pixels from the body's centre.
std::vector<SatelliteCase> satellite_cases()
{
    std::vector<SatelliteShot> crosses;
    for (int k = 0; k < 3; k++) {
        // The three satellites stand a third of a turn apart: 100, 441 and −241 when the orbit
        // angle is 100.
        const int s = 100 + (k == 1 ? 341 : k == 2 ? -341 : 0);
        for (int i = 0; i < 4; i++)
            crosses.push_back({EB_ARROW, k, 256 * i + 1024 - s});
    }
    return {
        {"arrows_easy", 1, 0, {{EB_ARROW, 0, 924}, {EB_ARROW, 1, 583}, {EB_ARROW, 2, 1265}}, 10, SND_POP},
        {"arrows_hard", 1, 2, {{EB_ARROW, 0, 924}, {EB_ARROW, 1, 583}, {EB_ARROW, 2, 1265}}, 6, SND_POP},
        {"crosses_normal", 2, 1, crosses, 30, SND_TAP},
    };
}

Point satellite_place(int k)
{
    const int s = 100 + (k == 1 ? 341 : k == 2 ? -341 : 0);
    // 100 pixels out from the body's centre at the satellite's angle.
    return {160000 + angle_x(s, 100000), 100000 + angle_y(s, 100000)};
}

TEST_F(OrbitBoss, TheSatellitesFireIntoTheOtherPlayfieldFromWhereTheyStand)
{
    for (const SatelliteCase& c : satellite_cases()) {
        SCOPED_TRACE(c.name);
        clear_enemy_bullets();
        recorded_requests.clear();
        game.difficulty = c.difficulty;
        orbit_on(0);
        boss.ring_pattern = c.ring_pattern;
        boss.orbit_angle = 100;
        boss.attack_timer = 1;
        tick();
        // The boss is on side 0, and every shot lands in playfield 1.
        EXPECT_TRUE(bullets(0).empty());
        const auto shots = bullets(1);
        ASSERT_EQ(shots.size(), c.shots.size());
        for (size_t i = 0; i < shots.size(); i++) {
            SCOPED_TRACE(i);
            const SatelliteShot& want = c.shots[i];
            const Point at = satellite_place(want.satellite);
            EXPECT_EQ(shots[i]->type, want.type);
            EXPECT_EQ(shots[i]->x, at.x);
            EXPECT_EQ(shots[i]->y, at.y);
            EXPECT_EQ(shots[i]->angle, want.angle);
            // A shot's colour is the index of the satellite that fired it.
            EXPECT_EQ(shots[i]->colour, want.satellite);
        }
        EXPECT_EQ(boss.attack_timer, c.next_volley);
        EXPECT_EQ(effects_played(), std::vector<int>{c.sound});
        // The sound stays on the boss's own side, the left one.
        EXPECT_LT(recorded_requests.back().pan, LEFT_PANS_BELOW);
    }
}

TEST_F(OrbitBoss, OneSatelliteFiresARingOfBallsInItsOwnColour)
{
    // Over 24 seeds and difficulties, each of the three satellites must fire the ring at least
    // once.
    std::set<int> satellites;
    for (int difficulty = 0; difficulty < DIFFICULTY_COUNT; difficulty++)
        for (unsigned seed = 1; seed <= 8; seed++) {
            clear_enemy_bullets();
            game.difficulty = difficulty;
            orbit_on(1);
            srand(seed);
            boss.ring_pattern = 3;
            boss.orbit_angle = 100;
            boss.attack_timer = 1;
            tick();
            EXPECT_TRUE(bullets(1).empty());
            const auto balls = bullets_of(0, EB_BALL);
            ASSERT_EQ(balls.size(), 16u);
            const int k = balls[0]->colour;
            satellites.insert(k);
            const Point at = satellite_place(k);
            for (int i = 0; i < 16; i++) {
                // Sixteen balls, 64 units apart, all starting at the chosen satellite at speed
                // 3000.
                expect_flight(*balls[i], at.x, at.y, 64 * i, 0, 3000);
                EXPECT_EQ(balls[i]->angle, 64 * i);
                EXPECT_EQ(balls[i]->colour, k);
            }
            // The next ring is due in 60, 45 or 30 ticks.
            EXPECT_EQ(boss.attack_timer, 60 - 15 * difficulty);
        }
    EXPECT_EQ(satellites.size(), 3u);
}

TEST_F(OrbitBoss, NeitherWeaponKeepsItsPatternWhenItChanges)
{
    for (int pattern = 1; pattern <= 3; pattern++)
        for (unsigned seed = 1; seed <= 10; seed++) {
            Enemy& e = orbit_on(0);
            srand(seed);
            boss.pattern = pattern;
            boss.ring_pattern = pattern;
            boss.pattern_change_timer = 1;
            boss.ring_change_timer = 1;
            boss.attack_timer = 1000;
            tick();
            EXPECT_NE(boss.pattern, pattern);
            EXPECT_NE(boss.ring_pattern, pattern);
            EXPECT_GE(boss.pattern, 1);
            EXPECT_LE(boss.pattern, 3);
            EXPECT_GE(boss.ring_pattern, 1);
            EXPECT_LE(boss.ring_pattern, 3);
            // After a change, the main gun's next change is due in 300 ticks and the satellites'
            // in 400.
            EXPECT_EQ(boss.pattern_change_timer, 300);
            EXPECT_EQ(boss.ring_change_timer, 400);
            // Forty ticks to the first shot of each, counting this one.
            EXPECT_EQ(e.fire_timer, 39);
            EXPECT_EQ(boss.attack_timer, 39);
        }
}

TEST_F(OrbitBoss, BothWeaponsChangePatternEvenOnAStateThatDrawsOnlyZeros)
{
    orbit_on(0);
    boss.pattern = 1;
    boss.ring_pattern = 1;
    boss.pattern_change_timer = 1;
    boss.ring_change_timer = 1;
    boss.attack_timer = 1000;
    // Even when every random draw is 0, both weapons move off pattern 1, to pattern 2.
    draw_zeros_for_ever();
    tick();
    EXPECT_EQ(boss.pattern, 2);
    EXPECT_EQ(boss.ring_pattern, 2);
}

TEST_F(OrbitBoss, ItsSatellitesSwingRoundAtUpToEightUnitsATick)
{
    orbit_on(0);
    boss.orbit_angle = 1020;
    boss.orbit_speed = 7;
    boss.orbit_accel = 1;
    game.tick_count = 100;
    tick();
    // The angle moves by the speed from before the tick: 1020 + 7 = 1027, which wraps to 3. Then
    // the speed rises to 8, where it is capped.
    EXPECT_EQ(boss.orbit_angle, 3);
    EXPECT_EQ(boss.orbit_speed, 8);
    tick();
    EXPECT_EQ(boss.orbit_angle, 11);
    EXPECT_EQ(boss.orbit_speed, 8);
    // The pull turns round whenever the tick counter comes back to 0.
    game.tick_count = 255;
    tick();
    // tick_count is a uint8_t, so 255 rolls over to 0 on this tick, and the pull turns to −1.
    EXPECT_EQ(boss.orbit_accel, -1);
    boss.orbit_angle = 5;
    boss.orbit_speed = -8;
    tick();
    // 5 − 8 = −3 wraps to 1021, and the speed does not go below −8.
    EXPECT_EQ(boss.orbit_angle, 1021);
    EXPECT_EQ(boss.orbit_speed, -8);
}

TEST_F(OrbitBoss, ItsWobbleLeavesATrailForItsWings)
{
    Enemy& e = orbit_on(0);
    e.aux1 = 100;
    e.aux2 = 90;
    for (int i = 0; i < 10; i++)
        boss.trail[i] = i + 1;
    e.osc_rising = 0;
    e.osc_speed = -20;
    tick();
    // aux2's old value, 90, takes the first two places, entries 2–9 keep their places, and the
    // tenth is dropped.
    const int trail[10] = {90, 90, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int i = 0; i < 10; i++)
        EXPECT_EQ(boss.trail[i], trail[i]) << i;
    EXPECT_EQ(e.aux2, 100);
    EXPECT_EQ(e.osc_speed, -25) << "falling no faster than 25";
    // aux2 takes aux1's old value, 100. The falling speed −20 moves one step to −25, where it is
    // capped, so aux1 becomes 100 − 25 = 75.
    EXPECT_EQ(e.aux1, 75);

    e.osc_rising = 1;
    e.osc_speed = 45;
    tick();
    EXPECT_EQ(e.osc_speed, 50) << "rising no faster than 50";
    // Rising, the speed goes from 45 to 50, its cap, and aux1 goes from 75 to 125. The next tick
    // reaches 175, and once past 127 the boss starts falling.
    EXPECT_EQ(e.aux1, 125);
    tick();
    EXPECT_EQ(e.aux1, 175);
    EXPECT_EQ(e.osc_rising, 0) << "past 127 it falls again";
}

TEST_F(OrbitBoss, DriftsWithASmallerSidewaysKickThanTheCarrier)
{
    for (int tick_count : {79, 159, 239}) {
        Enemy& e = orbit_on(0);
        game.tick_count = static_cast<uint8_t>(tick_count);
        tick();
        // At the ticks where it kicks, the new speed stays inside the ellipse of 1500 across and
        // 500 down; 0.001 allows for rounding.
        EXPECT_LE(std::hypot(e.x_speed / 1500.0, e.y_speed / 500.0), 1.001) << tick_count;
    }
}

TEST_F(OrbitBoss, ItsDeathBurstsIntoDiscsAndLetsTheScriptRun)
{
    orbit_on(1);
    boss.hp = 0;
    // With hp at 0, one point of damage to its first slot kills the boss. The kill scores 200,
    // plays one sound, and leaves one thick ring and 17 discs in its own playfield only.
    damage_enemy(1, boss.slot[0], 1);
    EXPECT_EQ(boss.boss_active, 0);
    EXPECT_EQ(live_enemies(1), 0);
    EXPECT_EQ(game.score, 200);
    EXPECT_EQ(effects_played(), std::vector<int>{SND_BLIP2});
    EXPECT_EQ(cloud_counts(1), (std::map<int, int>{{CL_BIG_THICK_RING, 1}, {CL_DISC, 17}}));
    EXPECT_TRUE(live_clouds(0).empty());
}

} // namespace
