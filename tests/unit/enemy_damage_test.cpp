// Damage, destruction and score: what each shot takes, when an enemy dies,
// the explosion each type leaves, and the extra ships.
#include "enemy_fixture.h"

#include "enemies/boss_spawners.h"
#include "enemies/boss_state.h"
#include "enemies/enemy_damage.h"
#include "projectiles/player_bullets.h"

#include <map>

namespace {

using EnemyDamage = EnemyTest;

// A player shot type, the value in its fired_with field, and the damage it should do.
struct ShotCase {
    int type;
    int param;
    int damage;
};

TEST_F(EnemyDamage, EachShotTypeTakesItsOwnDamage)
{
    // The fired_with value changes the damage for charge, heavy and ring shots: charge 300 does
    // 125 and 800 does 375, heavy 0 does 1800 and 5 does 3800, ring 0 does 200 and 5 does 325.
    const ShotCase cases[] = {
        {PB_THIN, 0, 100},     {PB_CHARGE, 800, 375}, {PB_CHARGE, 300, 125}, {PB_HEAVY, 0, 1800},
        {PB_HEAVY, 5, 3800},   {4, 0, 40},            {6, 1, 40},            {8, 1, 40},
        {PB_RING, 0, 200},     {PB_RING, 5, 325},     {PB_AIMED, 300, 100},  {PB_STREAM, 22000, 400},
        {PB_BOMB, 5, 100},     {PB_BLAST, 5, 60},
    };
    for (const ShotCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "shot type " << c.type << ", param " << c.param);
        clear_enemies();
        // The pinwheel starts with 8000 hit points, so even the largest hit of 3800 leaves it
        // alive and its remaining hit points can be read.
        const int slot = create_enemy(1, ENEMY_PINWHEEL, 100000, 100000, 256, 0, 0);
        PlayerBullet& shot = player_bullets[1][7];
        shot.type = static_cast<PlayerBulletType>(c.type);
        shot.fired_with = c.param;
        EXPECT_EQ(hit_enemy_with_bullet(1, 7, slot), c.damage);
        EXPECT_EQ(enemy(1, slot).hp, 8000 - c.damage);
    }
}

TEST_F(EnemyDamage, AnEnemyDiesWhenItsHitPointsReachExactlyNothing)
{
    // A dart starts with 200 hit points. Damage of 199 leaves 1 and scores nothing. One more
    // reaches exactly 0, frees the slot and scores 5.
    const int slot = create_enemy(0, ENEMY_DART, 100000, 100000, 256, 0, 0);
    damage_enemy(0, slot, 199);
    EXPECT_EQ(enemy(0, slot).type, ENEMY_DART);
    EXPECT_EQ(enemy(0, slot).hp, 1);
    EXPECT_EQ(game.score, 0);
    damage_enemy(0, slot, 1);
    EXPECT_EQ(enemy(0, slot).type, ENEMY_NONE);
    EXPECT_EQ(game.score, 5);
}

TEST_F(EnemyDamage, ASeekerBlastTakesFourHundred)
{
    const int slot = create_enemy(0, ENEMY_POD, 100000, 100000, 256, 0, 0);
    // A pod starts with 1000 hit points: a 400 blast leaves 600.
    EXPECT_EQ(hit_enemy_with_blast(0, slot), 400);
    EXPECT_EQ(enemy(0, slot).hp, 600);
}

struct ExplosionCase {
    EnemyTypeId type;
    int score;
    int sound;
    // The count of each cloud type left by the explosion.
    std::map<int, int> clouds; // cloud type -> how many
};

TEST_F(EnemyDamage, EachTypeExplodesWithItsOwnCloudsAndSoundAndScores)
{
    const ExplosionCase cases[] = {
        {ENEMY_PINWHEEL, 40, SND_BIGBANG, {{CL_BIG_RING, 1}, {CL_BURST, 31}}},
        {ENEMY_SCATTER_GUNSHIP, 25, SND_BIGBANG, {{CL_BIG_RING, 1}, {CL_BURST, 31}}},
        {ENEMY_BEAMER, 50, SND_BIGBANG, {{CL_BIG_RING, 1}, {CL_BURST, 1}, {CL_STREAK, 4}}},
        {ENEMY_TWIN_GUNSHIP, 25, SND_BIGBANG, {{CL_BIG_RING, 1}, {CL_BURST, 1}, {CL_STREAK, 2}}},
        {ENEMY_POD, 10, SND_BIGBANG, {{CL_RING, 1}, {CL_BURST, 3}, {CL_SMOKE, 20}}},
        {ENEMY_BIG_POD, 15, SND_BIGBANG, {{CL_RING, 1}, {CL_BURST, 3}, {CL_SMOKE, 20}}},
        {ENEMY_CROSSFIRE, 30, SND_BIGBANG, {{CL_BIG_RING, 1}, {CL_BURST, 1}}},
        {ENEMY_HEAVY_GUNSHIP, 40, SND_BIGBANG, {{CL_BIG_RING, 1}, {CL_BURST, 1}, {CL_SMOKE, 20}}},
        {ENEMY_FLAPPER, 5, SND_BLIP, {{CL_THICK_RING, 1}, {CL_DISC, 4}}},
        {ENEMY_TRIDENT, 20, SND_BLIP2, {{CL_BIG_THICK_RING, 1}, {CL_DISC, 8}}},
        {ENEMY_STARBURST, 20, SND_BLIP2, {{CL_BIG_THICK_RING, 1}, {CL_DISC, 9}}},
        {ENEMY_QUAD_GUN, 20, SND_BLIP2, {{CL_BIG_THICK_RING, 1}, {CL_DISC, 9}}},
        {ENEMY_SCATTERER, 20, SND_BLIP2, {{CL_BIG_THICK_RING, 1}, {CL_DISC, 9}}},
        {ENEMY_CURLER, 20, SND_BLIP2, {{CL_BIG_THICK_RING, 1}, {CL_DISC, 1}}},
        {ENEMY_TWIN_FLAPPER, 5, SND_BLIP, {{CL_THICK_RING, 1}, {CL_DISC, 5}}},
        {ENEMY_FLAPPER_GUNNER, 25, SND_BLIP2, {{CL_BIG_THICK_RING, 1}, {CL_DISC, 1}}},
        {ENEMY_ROTOR, 30, SND_BLIP2, {{CL_BIG_THICK_RING, 1}, {CL_DISC, 9}}},
        {ENEMY_MINE, 0, SND_BLIP, {{CL_THICK_RING, 1}, {CL_DISC, 4}}},
        {ENEMY_ESCORT, 0, SND_BANG, {{CL_BURST, 1}, {CL_SMOKE, 16}}},
        {ENEMY_DART, 5, SND_BANG, {{CL_RING, 1}, {CL_BURST, 3}, {CL_SMOKE, 15}}},
        {ENEMY_SWOOPER, 5, SND_BANG, {{CL_RING, 1}, {CL_BURST, 3}, {CL_SMOKE, 15}}},
        {ENEMY_DIVER, 5, SND_BANG, {{CL_RING, 1}, {CL_BURST, 3}, {CL_SMOKE, 15}}},
    };
    for (const ExplosionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type);
        clear_clouds();
        // Clearing the recorded requests leaves only this destruction's sound. Starting the score
        // at 100 shows that points are added rather than set.
        recorded_requests.clear();
        game.score = 100;
        const int slot = create_enemy(1, c.type, 150000, 200000, 256, 0, 0);
        destroy_enemy(1, slot);

        EXPECT_EQ(enemy(1, slot).type, ENEMY_NONE);
        EXPECT_EQ(game.score, 100 + c.score);
        EXPECT_EQ(effects_played(), std::vector<int>{c.sound});
        std::map<int, int> made;
        for (const Cloud* cloud : live_clouds(1))
            made[cloud->type]++;
        EXPECT_EQ(made, c.clouds);
        // A destruction on side 1 leaves nothing in side 0's clouds.
        EXPECT_TRUE(live_clouds(0).empty());
    }
}

TEST_F(EnemyDamage, TheQuadGunsDiscsFallBackInwards)
{
    destroy_enemy(0, create_enemy(0, ENEMY_QUAD_GUN, 100000, 200000, 256, 0, 0));
    int inward = 0;
    for (const Cloud* c : live_clouds(0))
        if (c->type == CL_DISC && c->variant == 2) {
            const long dx = c->x - 100000;
            const long dy = c->y - 200000;
            EXPECT_LT(dx * c->x_speed + dy * c->y_speed, 0);
            inward++;
        }
    EXPECT_EQ(inward, 8);
}

TEST_F(EnemyDamage, TheBeamersStreaksFlyOutFromItsFourCorners)
{
    destroy_enemy(0, create_enemy(0, ENEMY_BEAMER, 100000, 200000, 256, 0, 0));
    int streaks = 0;
    for (const Cloud* c : live_clouds(0))
        if (c->type == CL_STREAK) {
            // Each starts 5 pixels off the centre on both axes and flies
            // on outwards along its diagonal.
            EXPECT_EQ(std::abs(c->x - 100000), 5000);
            EXPECT_EQ(std::abs(c->y - 200000), 5000);
            // A positive product means the speed points the same way as the offset, which is
            // outwards.
            EXPECT_GT((c->x - 100000) * static_cast<long>(c->x_speed), 0);
            EXPECT_GT((c->y - 200000) * static_cast<long>(c->y_speed), 0);
            streaks++;
        }
    EXPECT_EQ(streaks, 4);
}

// Score and spare ships before a call to add_score, the points it adds, and both values
// afterwards.
struct ScoreCase {
    int score;
    int lives;
    int points;
    int score_after;
    int lives_after;
};

TEST_F(EnemyDamage, EveryFifteenHundredPointsGiveAnExtraShipUpToEight)
{
    // A ship comes on reaching 1500 and again at 3000. 1500 + 1499 = 2999 falls short of 3000.
    // Ships stop at 8, so 7 goes to 8 but 8 stays 8. 2990 + 25 = 3015 crosses 3000.
    const ScoreCase cases[] = {
        {1499, 2, 1, 1500, 3},
        {1500, 2, 1499, 2999, 2},
        {1499, 8, 1, 1500, 8},
        {1499, 7, 1, 1500, 8},
        {2990, 0, 25, 3015, 1},
        // One call gives one ship, however many thresholds it passes.
        {0, 2, 3000, 3000, 3},
    };
    for (const ScoreCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.score << " + " << c.points << " with " << c.lives << " spare ships");
        game.score = c.score;
        player.lives = c.lives;
        add_score(c.points);
        EXPECT_EQ(game.score, c.score_after);
        EXPECT_EQ(player.lives, c.lives_after);
    }
}

TEST_F(EnemyDamage, DestroyingTheEnemyThatCrossesTheThresholdGivesTheShip)
{
    game.score = 1480;
    // The pinwheel's 40 points take 1480 to 1520, past 1500, so this one destruction gives the
    // ship.
    destroy_enemy(0, create_enemy(0, ENEMY_PINWHEEL, 100000, 100000, 256, 0, 0));
    EXPECT_EQ(game.score, 1520);
    EXPECT_EQ(player.lives, 3);
}

// A name for the failure trace, and the spawner that sets up the boss record.
struct BossHitCase {
    const char* name;
    void (*spawn)();
};

// The bosses share the pool in the boss record: a shot takes from it, a
// hit that leaves exactly nothing is survived, the next one starts the
// death (for the core boss, its death sequence).
TEST_F(EnemyDamage, ABossSurvivesAHitThatLeavesNothingAndDiesAtTheNext)
{
    const BossHitCase bosses[] = {{"carrier", spawn_carrier_boss},
                                  {"core", spawn_core_boss},
                                  {"orbit", spawn_orbit_boss},
                                  {"swap", spawn_swap_boss}};
    for (const BossHitCase& b : bosses) {
        SCOPED_TRACE(b.name);
        clear_enemies();
        // Each boss starts from a blank record. The reset after the loop keeps a live boss out of
        // later tests.
        boss = BossState{};
        b.spawn();
        const int side = boss.side;
        const int slot = boss.slot[0];
        PlayerBullet& shot = player_bullets[side][3];
        shot.type = PB_HEAVY;
        shot.fired_with = 5;
        // A heavy shot with fired_with 5 takes 3800 here, the same as from a pinwheel. Clearing
        // the shot afterwards leaves no live bullet behind.
        EXPECT_EQ(hit_enemy_with_bullet(side, 3, slot), 3800);
        shot.type = PB_NONE;
        EXPECT_EQ(boss.hp, boss.max_hp - 3800);
        // The shot lowers boss.hp, while the enemy's own hit points stay at its type's full value.
        EXPECT_EQ(enemy(side, slot).hp, enemy_types[enemy(side, slot).type].hp);

        // Damage of 100 from a pool of 100 leaves exactly 0, and the boss is still active with no
        // core blast started. The next point of damage either ends the boss or starts the core
        // blast timer, and the pool stays at 0.
        boss.hp = 100;
        damage_enemy(side, slot, 100);
        EXPECT_EQ(boss.hp, 0);
        EXPECT_EQ(boss.boss_active, 1);
        EXPECT_EQ(boss.core_blast_timer, 0);
        damage_enemy(side, slot, 1);
        EXPECT_EQ(boss.hp, 0);
        EXPECT_TRUE(boss.boss_active == 0 || boss.core_blast_timer > 0);
    }
    boss = BossState{};
}

} // namespace
