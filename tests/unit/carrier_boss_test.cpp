// The carrier boss: its entry, side guns and three centre-gun patterns
// worked out by hand, its pattern changes, the escorts it sends across the
// seam, and its death.
#include "boss_fixture.h"

#include "enemies/boss_behaviours.h"
#include "enemies/boss_spawners.h"
#include "enemies/enemy_damage.h"
#include "enemies/escort.h"

#include <string>

namespace {

class CarrierBoss : public BossTest {
protected:
    // The carrier on `side` (the spawner draws it), then held still at
    // (160, 100) in its drift, with nothing due for 1000 ticks.
    static Enemy& carrier_on(int side)
    {
        // Reseeds until the spawner happens to place the boss on the wanted side. This loop never
        // ends if no seed gives that side.
        for (unsigned seed = 1;; seed++) {
            clear_enemies();
            srand(seed);
            spawn_carrier_boss();
            if (boss.side == side)
                break;
        }
        Enemy& e = body();
        hold_still(e, 160000, 100000);
        // Phase 1 skips the entry descent. The 1000-tick timers keep the launches, side guns,
        // centre gun and pattern changes quiet, so each test triggers only the timer it sets to 1.
        boss.phase = 1;
        boss.launch_timer = 1000;
        boss.gun_timer = 1000;
        boss.attack_timer = 1000;
        boss.pattern_timer = 1000;
        return e;
    }

    static void add_escorts(int side, int count)
    {
        for (int i = 0; i < count; i++) {
            const int slot = create_enemy(side, ENEMY_ESCORT, 100000, 200000, 0, 0, 0);
            // A long fire timer keeps the escort from adding orbs to the bullets a test counts.
            enemies[side][slot].fire_timer = 1000;
        }
    }
};

// Reading from the spawner's starting point, the first 113 ticks must leave it entering in phase 0
// at the centre x. The 114th tick then holds it in phase 1 with no downward speed.
TEST_F(CarrierBoss, SinksInAndStopsOnItsHundredAndFourteenthTick)
{
    // Down 2 pixels a tick from y -80; past y 80 (tick 81) it brakes to
    // 96% a tick, and on tick 114 its speed falls below 500 at y 117.355.
    spawn_carrier_boss();
    tick(113);
    EXPECT_EQ(boss.phase, 0);
    EXPECT_EQ(body().x, 160000);
    tick();
    EXPECT_EQ(boss.phase, 1);
    EXPECT_EQ(body().y, 117355);
    EXPECT_EQ(body().y_speed, 0);
}

TEST_F(CarrierBoss, LaunchesItsFirstEscortOnTick100AndAttacksOnTick150)
{
    spawn_carrier_boss();
    tick(99);
    EXPECT_EQ(count_enemies(boss.other_side, ENEMY_ESCORT), 0);
    tick();
    // The first escort appears in the other playfield, not the boss's own.
    EXPECT_EQ(count_enemies(boss.other_side, ENEMY_ESCORT), 1);
    tick(49);
    EXPECT_TRUE(bullets_of(boss.side, EB_SPINNER).empty());
    tick();
    // Tick 150 brings the first attack, six spinners, which is the spinner pattern's volley size.
    EXPECT_EQ(bullets_of(boss.side, EB_SPINNER).size(), 6u);
}

struct SpringCase {
    int x, y;
    int x_speed;
    int x_speed_after, y_speed_after;
};

TEST_F(CarrierBoss, DriftsOnASpringTowardsTheUpperMiddle)
{
    // The pull grows with distance, from 0 at 3 px off to 50 and then 150 near the corner. Moving
    // rows are scaled to 96% with truncation toward zero before the pull is added: -2001 becomes
    // -1920, and the 50 pull gives -1870.
    const SpringCase cases[] = {
        {160000, 100000, 0, 0, 0},         // at home
        {100000, 50000, 0, 50, 50},        // up and left
        {5000, 5000, 0, 150, 150},         // at the very corner it pulls harder
        {200000, 150000, 0, -50, -50},     // down and right
        {315000, 250000, 0, -150, -150},   // far down and right
        {157000, 100000, 3000, 2880, 0},   // too fast: braked, then home
        {100000, 100000, -2001, -1870, 0}, // braked to 96%, then pulled right
    };
    for (const SpringCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        Enemy& e = carrier_on(0);
        hold_still(e, c.x, c.y);
        e.x_speed = c.x_speed;
        // A zero tick count keeps the random kick, tied to passing a multiple of 80, off this
        // tick.
        game.tick_count = 0;
        tick();
        EXPECT_EQ(e.x_speed, c.x_speed_after);
        EXPECT_EQ(e.y_speed, c.y_speed_after);
    }
}

TEST_F(CarrierBoss, GetsARandomKickWhenTheTickCounterPassesAMultipleOfEighty)
{
    // Each of these counts reaches a multiple of 80 on the next tick. The count is held in eight
    // bits, so 239 is as far as it can be taken.
    for (int tick_count : {79, 159, 239}) {
        Enemy& e = carrier_on(0);
        game.tick_count = static_cast<uint8_t>(tick_count);
        tick();
        // The kick lies inside an ellipse of half-axes 2500 across and 500 down, with a little
        // slack for rounding.
        EXPECT_LE(std::hypot(e.x_speed / 2500.0, e.y_speed / 500.0), 1.001) << tick_count;
        EXPECT_GT(std::abs(e.x_speed) + std::abs(e.y_speed), 0) << tick_count;
    }
}

struct SideGunCase {
    int difficulty;
    int speed;
    int next_volley;
};

TEST_F(CarrierBoss, SideGunsFireAnEmberEachAtTheShip)
{
    // Ember speed rises 300 and the next volley comes 20 ticks sooner for each difficulty step:
    // 2700 + 300d and 110 - 20d.
    const SideGunCase cases[] = {{0, 2700, 110}, {1, 3000, 90}, {2, 3300, 70}};
    for (const SideGunCase& c : cases) {
        SCOPED_TRACE(c.difficulty);
        clear_enemy_bullets();
        clear_clouds();
        recorded_requests.clear();
        game.difficulty = c.difficulty;
        carrier_on(0);
        // Due on the very next tick.
        boss.gun_timer = 1;
        // Straight below the left gun.
        player.x = 121000;
        player.y = 350000;
        tick();

        const auto embers = bullets_of(0, EB_EMBER);
        ASSERT_EQ(embers.size(), 2u);
        EXPECT_EQ(embers[0]->colour, 2);
        EXPECT_EQ(embers[0]->angle, 256);
        // With the ship straight below, the left ember flies at angle 256, straight down. It
        // starts 20 px below its gun's aiming point at (121, 100).
        expect_flight(*embers[0], 121000, 120000, 256, 0, c.speed);
        EXPECT_EQ(embers[1]->x, 199000);
        EXPECT_EQ(embers[1]->y, 120000);
        // Each gun aims from its own place level with the hull's centre.
        EXPECT_TRUE(aimed(*embers[1], 199000, 100000, player.x, player.y));
        EXPECT_NEAR(std::hypot(embers[1]->x_speed, embers[1]->y_speed), c.speed, 2);
        // One burst cloud and one shot sound per gun.
        EXPECT_EQ(cloud_counts(0), (std::map<int, int>{{CL_BURST, 2}}));
        EXPECT_EQ(count_of(effects_played(), SND_SHOT), 2);
        EXPECT_EQ(boss.gun_timer, c.next_volley);
    }
}

// One centre-gun shot: its kind, colour, direction and speed, and the
// value of the bullet's own angle field.
struct CentreShot {
    EnemyBulletType type;
    int colour;
    int direction;
    int speed;
    int angle_field;
};

struct CentreGunCase {
    std::string name;
    int side;
    int pattern;
    int difficulty;
    std::vector<CentreShot> shots;
    int muzzle_clouds;
    int sound;
    int next_attack;
};

// The gun turns 16 a tick, clockwise on side 0: from 100 it fires along
// w = 116 on side 0 and w = 84 on side 1. Spinners alternate fast (colour
// 2) and slow (colour 0) a sixth of a turn apart; the fans are three orbs
// each a third of a turn apart.
std::vector<CentreGunCase> centre_gun_cases()
{
    // Each spinner is 171 further round than the last: 116, 287, 458 and so on up to 971.
    const std::vector<CentreShot> spinners_from_116 = {
        {EB_SPINNER, 2, 116, 2000, 0}, {EB_SPINNER, 0, 287, 800, 0}, {EB_SPINNER, 2, 458, 2000, 0},
        {EB_SPINNER, 0, 629, 800, 0},  {EB_SPINNER, 2, 800, 2000, 0}, {EB_SPINNER, 0, 971, 800, 0},
    };
    const std::vector<CentreShot> spinners_from_84 = {
        {EB_SPINNER, 2, 84, 2000, 0},  {EB_SPINNER, 0, 255, 800, 0}, {EB_SPINNER, 2, 426, 2000, 0},
        {EB_SPINNER, 0, 597, 800, 0},  {EB_SPINNER, 2, 768, 2000, 0}, {EB_SPINNER, 0, 939, 800, 0},
    };
    // The fan directions step by 341, a third of the 1024-step circle, and each direction gets
    // three orbs at 2000, 1500 and 1000. Orbs copy their direction into the angle field, while
    // spinners leave it 0.
    std::vector<CentreShot> fans;
    for (int direction : {116, 457, 798})
        for (int speed : {2000, 1500, 1000})
            fans.push_back({EB_ORB, 1, direction, speed, direction});
    const std::vector<CentreShot> stream = {{EB_ORB, 0, 116, 2000, 116}};
    // The attack delay shrinks with difficulty: spinners 90 - 12d, fans 80 - 10d, stream 6 - d.
    // Muzzle clouds are one per direction fired.
    return {
        {"spinners_easy", 0, 0, 0, spinners_from_116, 6, SND_BLAST, 90},
        {"spinners_normal", 0, 0, 1, spinners_from_116, 6, SND_BLAST, 78},
        {"spinners_hard_side_1", 1, 0, 2, spinners_from_84, 6, SND_BLAST, 66},
        {"fans_easy", 0, 1, 0, fans, 3, SND_BLAST, 80},
        {"fans_hard", 0, 1, 2, fans, 3, SND_BLAST, 60},
        {"stream_easy", 0, 2, 0, stream, 1, SND_POP, 6},
        {"stream_normal", 0, 2, 1, stream, 1, SND_POP, 5},
        {"stream_hard", 0, 2, 2, stream, 1, SND_POP, 4},
    };
}

TEST_F(CarrierBoss, TheCentreGunFiresItsPatternFromBelowTheHull)
{
    for (const CentreGunCase& c : centre_gun_cases()) {
        SCOPED_TRACE(c.name);
        clear_enemy_bullets();
        clear_clouds();
        recorded_requests.clear();
        game.difficulty = c.difficulty;
        carrier_on(c.side);
        boss.pattern = c.pattern;
        // Fixes the gun's turning angle so the expected directions of 116 and 84 follow from a
        // single 16 step.
        boss.spin_angle = 100;
        boss.attack_timer = 1;
        tick();

        const auto shots = bullets(c.side);
        ASSERT_EQ(shots.size(), c.shots.size());
        for (size_t i = 0; i < shots.size(); i++) {
            SCOPED_TRACE(i);
            const CentreShot& want = c.shots[i];
            EXPECT_EQ(shots[i]->type, want.type);
            EXPECT_EQ(shots[i]->colour, want.colour);
            EXPECT_EQ(shots[i]->angle, want.angle_field);
            // Every shot starts 5 pixels out from the gun at (160, 120).
            expect_flight(*shots[i], 160000, 120000, want.direction, 5000, want.speed);
            if (want.type == EB_SPINNER) {
                // Spinners turn 10 a tick, and neighbouring spinners turn opposite ways.
                EXPECT_EQ(std::abs(shots[i]->spin), 10);
                if (i > 0) {
                    EXPECT_EQ(shots[i]->spin, -shots[i - 1]->spin) << "spins alternate";
                }
            }
        }
        // The centre gun fires only into the boss's own playfield.
        EXPECT_TRUE(bullets(1 - c.side).empty());
        EXPECT_EQ(cloud_counts(c.side)[CL_BURST], c.muzzle_clouds);
        EXPECT_EQ(effects_played(), std::vector<int>{c.sound});
        EXPECT_EQ(boss.attack_timer, c.next_attack);
    }
}

TEST_F(CarrierBoss, TheOrbStreamComesEveryFourTicksOnHardAndEverySixOnEasy)
{
    for (const auto& [difficulty, orbs] : {std::pair{0, 4}, std::pair{2, 6}}) {
        clear_enemy_bullets();
        game.difficulty = difficulty;
        carrier_on(0);
        boss.pattern = 2;
        boss.attack_timer = 1;
        // From the first shot on tick 1: every six ticks gives 1, 7, 13 and 19 in 24 ticks, so 4.
        // Every four gives 1, 5, 9, 13, 17 and 21, so 6.
        tick(24);
        EXPECT_EQ(bullets_of(0, EB_ORB).size(), static_cast<size_t>(orbs)) << difficulty;
    }
}

TEST_F(CarrierBoss, NeverKeepsItsPatternWhenItChanges)
{
    for (int pattern = 0; pattern < 3; pattern++)
        for (unsigned seed = 1; seed <= 20; seed++) {
            carrier_on(0);
            srand(seed);
            boss.pattern = pattern;
            boss.pattern_timer = 1;
            tick();
            EXPECT_NE(boss.pattern, pattern);
            EXPECT_GE(boss.pattern, 0);
            EXPECT_LE(boss.pattern, 2);
            EXPECT_GE(boss.pattern_timer, 350);
            EXPECT_LE(boss.pattern_timer, 449);
        }
}

TEST_F(CarrierBoss, ChangesPatternEvenOnAStateThatDrawsOnlyZeros)
{
    carrier_on(0);
    boss.pattern = 0;
    boss.pattern_timer = 1;
    // Even with every draw zero, pattern 0 moves on to 1, and the timer takes its smallest value
    // of 350.
    draw_zeros_for_ever();
    tick();
    EXPECT_EQ(boss.pattern, 1);
    EXPECT_EQ(boss.pattern_timer, 350);
}

TEST_F(CarrierBoss, EscortsEnterTheOtherPlayfieldFromEitherEdge)
{
    bool from_left = false;
    bool from_right = false;
    for (int difficulty = 0; difficulty < DIFFICULTY_COUNT; difficulty++)
        for (unsigned seed = 1; seed <= 10; seed++) {
            SCOPED_TRACE(testing::Message() << "difficulty " << difficulty << " seed " << seed);
            game.difficulty = difficulty;
            carrier_on(1);
            srand(seed);
            launch_escort();
            ASSERT_EQ(count_enemies(0, ENEMY_ESCORT), 1);
            const Enemy& escort = enemies[0][0];
            EXPECT_EQ(escort.type, ENEMY_ESCORT);
            // From the left it starts 10 px outside at -10000 and moves right at 2000..2999. From
            // the right it starts at 330000 and moves left at the same speeds.
            if (escort.x == -10000) {
                from_left = true;
                EXPECT_GE(escort.x_speed, 2000);
                EXPECT_LE(escort.x_speed, 2999);
            } else {
                from_right = true;
                EXPECT_EQ(escort.x, 330000);
                EXPECT_LE(escort.x_speed, -2000);
                EXPECT_GE(escort.x_speed, -2999);
            }
            EXPECT_GE(escort.y, 120000);
            EXPECT_LT(escort.y, 270000);
            EXPECT_EQ(escort.y_speed, 0);
            EXPECT_GE(escort.aux2, 0);
            EXPECT_LE(escort.aux2, 2);
            // Both delays shorten with difficulty: the escort's first shot at 100 - 25d, and the
            // next launch at 50 - 9d.
            EXPECT_EQ(escort.fire_timer, 100 - 25 * difficulty);
            EXPECT_EQ(boss.launch_timer, 50 - 9 * difficulty);
        }
    EXPECT_TRUE(from_left);
    EXPECT_TRUE(from_right);
}

TEST_F(CarrierBoss, NineEscortsAcrossTheSeamHoldTheNextUntilOneIsGone)
{
    carrier_on(0);
    add_escorts(1, 9);
    boss.launch_timer = 1;
    tick();
    EXPECT_EQ(count_enemies(1, ENEMY_ESCORT), 9);
    // With nine escorts already there, the launch is refused. The timer stays at 0, so it is tried
    // again every tick until a slot frees.
    EXPECT_EQ(boss.launch_timer, 0) << "left due, to try again next tick";
    tick();
    EXPECT_EQ(count_enemies(1, ENEMY_ESCORT), 9);
    remove_enemy(1, 4);
    tick();
    EXPECT_EQ(count_enemies(1, ENEMY_ESCORT), 9);
    // Once one escort is removed, the next launch fills its place back to nine. The timer is reset
    // to 41, which is 50 - 9d at d = 1.
    EXPECT_EQ(boss.launch_timer, 41);
}

TEST_F(CarrierBoss, AnEscortWithNoRoomIsNotMadeButTheLaunchCounts)
{
    carrier_on(0);
    // Fills every enemy slot of side 1 with darts, so the escort has nowhere to go.
    for (int slot = 0; slot < ENEMY_SLOTS; slot++)
        create_enemy(1, ENEMY_DART, 100000, 100000, 0, 0, 0);
    launch_escort();
    EXPECT_EQ(count_enemies(1, ENEMY_ESCORT), 0);
    // The launch still resets its timer even though no escort was made.
    EXPECT_EQ(boss.launch_timer, 41);
}

TEST_F(CarrierBoss, AnEscortClimbsAwayFiringAndIsGoneAboveTheTop)
{
    // Starts 14 px above the top and climbs 1 px a tick, so one run takes it to y -15000, past the
    // removal line.
    const int slot = create_enemy(0, ENEMY_ESCORT, 100000, -14000, 0, 0, 0);
    Enemy& escort = enemies[0][slot];
    escort.x_speed = 0;
    escort.y_speed = -1000;
    escort.fire_timer = 1;
    player.x = 100000;
    player.y = 350000;
    run_escort(0, slot);
    // It moved to y -15, fired its orb straight down at the ship and left.
    EXPECT_EQ(escort.type, ENEMY_NONE);
    const auto orbs = bullets_of(0, EB_ORB);
    ASSERT_EQ(orbs.size(), 1u);
    EXPECT_EQ(orbs[0]->colour, 1);
    // Its orb flies straight down at 3000, since the ship is directly below it.
    EXPECT_EQ(orbs[0]->y_speed, 3000);
    EXPECT_EQ(cloud_counts(0)[CL_BURST], 1);
}

TEST_F(CarrierBoss, AnEscortIsPushedOutwardsFromTheMiddle)
{
    // x 160000, the exact middle, counts as the right half and is pushed right. One unit less is
    // pushed left. Either way it climbs at -15.
    for (const auto& [x, push] : {std::pair{159999, -10}, std::pair{160000, 10}}) {
        clear_enemies();
        const int slot = create_enemy(0, ENEMY_ESCORT, x, 200000, 0, 0, 0);
        Enemy& escort = enemies[0][slot];
        escort.x_speed = 0;
        escort.y_speed = 0;
        escort.fire_timer = 100;
        run_escort(0, slot);
        EXPECT_EQ(escort.x_speed, push) << x;
        EXPECT_EQ(escort.y_speed, -15);
    }
}

TEST_F(CarrierBoss, ItsDeathExplodesScoresAndLetsTheScriptRunButTheEscortsFlyOn)
{
    carrier_on(1);
    add_escorts(0, 3);
    boss.hp = 100;
    damage_enemy(1, boss.slot[0], 100);
    EXPECT_EQ(boss.hp, 0);
    // Death needs hp below zero, so a hit of exactly the remaining 100 leaves it alive on 0 and
    // scores nothing.
    EXPECT_EQ(boss.boss_active, 1) << "a hit that leaves nothing is survived";
    EXPECT_EQ(game.score, 0);

    damage_enemy(1, boss.slot[0], 1);
    // The extra point kills it. Its own playfield is emptied, but escorts already in the other
    // playfield are untouched.
    EXPECT_EQ(boss.boss_active, 0);
    EXPECT_EQ(live_enemies(1), 0);
    EXPECT_EQ(count_enemies(0, ENEMY_ESCORT), 3);
    EXPECT_EQ(game.score, 200);
    EXPECT_EQ(count_of(effects_played(), SND_BIGBANG), 2);
    // Three rings, eight bursts flung out square, eight diagonally, one in
    // the middle and four along each wing.
    EXPECT_EQ(cloud_counts(1), (std::map<int, int>{{CL_BIG_RING, 3}, {CL_BURST, 25}}));
    EXPECT_TRUE(live_clouds(0).empty());
}

} // namespace
