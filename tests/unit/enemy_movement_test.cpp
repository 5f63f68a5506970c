// What every enemy behaviour shares: the edges beyond which enemies are
// dropped, braking, steering with its hold, the direction to the ship and
// the common aimed shot.
#include "enemy_fixture.h"

#include "enemies/boss_state.h"
#include "enemies/enemy_guns.h"
#include "enemies/enemy_movement.h"
#include "enemies/run_enemies.h"

namespace {

using EnemyMovement = EnemyTest;

struct EdgeCase {
    int x, y;
    bool kept;
};

TEST_F(EnemyMovement, StraysFarOutsideThePlayfieldAreDropped)
{
    const EdgeCase cases[] = {
        {-149999, 100000, true}, {-150000, 100000, false}, {389999, 100000, true}, {390000, 100000, false},
        {100000, -149999, true}, {100000, -150000, false}, {100000, 549999, true}, {100000, 550000, false},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.x << ", " << c.y);
        clear_enemies();
        // A diver without drift stays where it is.
        const int slot = create_enemy(0, ENEMY_DIVER, c.x, c.y, 256, 0, 0);
        run_enemies();
        EXPECT_EQ(enemy(0, slot).type != ENEMY_NONE, c.kept);
    }
}

TEST_F(EnemyMovement, PersistentEnemiesAreNeverDropped)
{
    const int slot = create_enemy(1, BOSS_CARRIER, -900000, 900000, 256, 0, 0);
    // A boss body lives only while its fight lasts.
    boss = BossState{};
    boss.boss_active = 1;
    boss.side = 1;
    boss.other_side = 0;
    boss.slot[0] = slot;
    run_enemies();
    EXPECT_EQ(enemy(1, slot).type, BOSS_CARRIER);
    boss.boss_active = 0;
}

TEST_F(EnemyMovement, ScalingSpeedTruncatesTowardsZero)
{
    const int slot = create_enemy(0, ENEMY_POD, 0, 0, 256, 0, 0);
    Enemy& e = enemy(0, slot);
    e.x_speed = -499;
    e.y_speed = 499;
    scale_speed(0, slot, 960);
    EXPECT_EQ(e.x_speed, -479);
    EXPECT_EQ(e.y_speed, 479);
    e.x_speed = 1;
    scale_speed(0, slot, 995);
    EXPECT_EQ(e.x_speed, 0);
    EXPECT_EQ(e.y_speed, 476);
    move_enemy(0, slot);
    EXPECT_EQ(e.x, 0);
    EXPECT_EQ(e.y, 476);
}

TEST_F(EnemyMovement, TheShipsDirectionIsMeasuredFromTheCentre)
{
    const int slot = create_enemy(0, ENEMY_POD, 100000, 100000, 256, 0, 0);
    player.x = 100000;
    player.y = 300000;
    EXPECT_EQ(angle_to_player(0, slot), 256);
    player.x = 250000;
    player.y = 100000;
    EXPECT_EQ(angle_to_player(0, slot), 0);
    player.x = 0;
    EXPECT_EQ(angle_to_player(0, slot), 512);
    // Negative directions are lifted by the game's own two pi, a hair short
    // of the true one, so straight up comes out just under 768.
    player.x = 100000;
    player.y = 0;
    EXPECT_EQ(angle_to_player(0, slot), 767);
}

TEST_F(EnemyMovement, SteeringKeepsItsTurningWayForTwentyTicks)
{
    // Heading right with the point straight behind it.
    const int slot = create_enemy(0, ENEMY_DART, 100000, 100000, 0, 0, 0);
    Enemy& e = enemy(0, slot);
    steer_towards(0, slot, 0, 100000, 8);
    EXPECT_EQ(e.angle, 0) << "the first call only chooses a way";
    EXPECT_EQ(e.turn_sign, 1);
    for (int i = 0; i < 5; i++)
        steer_towards(0, slot, 0, 100000, 8);
    EXPECT_EQ(e.angle, 40);

    // Now the point lies the other way round: the turn holds for the rest
    // of its twenty ticks, then one tick to choose again, then it turns.
    for (int i = 0; i < 16; i++) {
        steer_towards(0, slot, 100000, 0, 8);
        EXPECT_EQ(e.angle, 40) << "call " << i;
    }
    steer_towards(0, slot, 100000, 0, 8);
    EXPECT_EQ(e.angle, 32);
    EXPECT_EQ(e.turn_sign, -1);
}

TEST_F(EnemyMovement, SteeringWrapsTheHeadingIntoOneTurn)
{
    const int slot = create_enemy(0, ENEMY_DART, 100000, 100000, 4, 0, 0);
    Enemy& e = enemy(0, slot);
    // The point is up and to the right: the short way is down through 0.
    steer_towards(0, slot, 200000, 0, 8);
    steer_towards(0, slot, 200000, 0, 8);
    EXPECT_EQ(e.angle, 1020);
}

struct AimedShotCase {
    EnemyTypeId type;
    int difficulty;
    std::vector<int> bullet_angles;
    int bullet_type;
    int colour;
    int speed;
    int sound;
};

TEST_F(EnemyMovement, EachSmallEnemyFiresItsOwnAimedShot)
{
    // The ship straight below: direction 256.
    const AimedShotCase cases[] = {
        {ENEMY_DIVER, 0, {256}, EB_ORB, 2, 3000, SND_ZAP},
        {ENEMY_DIVER, 2, {256}, EB_ORB, 2, 4000, SND_ZAP},
        {ENEMY_FLAPPER, 1, {256}, EB_ARROW, 0, 0, SND_TAP},
        {ENEMY_TWIN_FLAPPER, 1, {224, 288}, EB_ARROW, 2, 0, SND_TAP},
        {ENEMY_ESCORT, 2, {256}, EB_ORB, 1, 3500, SND_ZAP},
        {ENEMY_DART, 1, {256}, EB_ORB, 0, 4000, SND_ZAP},
        {ENEMY_SWOOPER, 2, {256}, EB_ORB, 0, 4500, SND_ZAP},
    };
    for (const AimedShotCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", difficulty " << c.difficulty);
        clear_enemies();
        clear_enemy_bullets();
        recorded_requests.clear();
        game.difficulty = c.difficulty;
        player.x = 100000;
        player.y = 400000;
        const int slot = create_enemy(1, c.type, 100000, 50000, 0, 0, 0);
        fire_aimed_shot(1, slot);

        const auto shots = bullets(1);
        ASSERT_EQ(shots.size(), c.bullet_angles.size());
        for (size_t i = 0; i < shots.size(); i++) {
            EXPECT_EQ(shots[i]->type, c.bullet_type);
            EXPECT_EQ(shots[i]->colour, c.colour);
            EXPECT_EQ(shots[i]->angle, c.bullet_angles[i]);
            EXPECT_EQ(shots[i]->x, 100000);
            EXPECT_EQ(shots[i]->y, 50000);
            EXPECT_EQ(shots[i]->x_speed, 0);
            EXPECT_EQ(shots[i]->y_speed, c.speed);
        }
        EXPECT_EQ(effects_played(), std::vector<int>{c.sound});
    }
}

} // namespace
