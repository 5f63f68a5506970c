#pragma once

#include "enemy_fixture.h"

#include "core/random.h"
#include "enemies/boss_state.h"
#include "enemies/enemy_guns.h"
#include "enemies/run_enemies.h"

#include <cmath>
#include <map>
#include <vector>

// A boss fight on empty tables: the boss record cleared before and after
// every test, ticks run as the game runs the enemies (the tick counter
// first), and what the boss leaves in the tables read back by kind.
class BossTest : public EnemyTest {
protected:
    void SetUp() override
    {
        EnemyTest::SetUp();
        boss = BossState{};
        game.stage_complete_timer = 0;
    }

    void TearDown() override
    {
        boss = BossState{};
        EnemyTest::TearDown();
    }

    // Sound requests on side 0 pan into the left half.
    static constexpr int LEFT_PANS_BELOW = 127;

    static void tick(int ticks = 1)
    {
        for (int i = 0; i < ticks; i++) {
            game.tick_count++;
            run_enemies();
        }
    }

    // The enemies and their bullets, so that one-tick beam segments expire.
    static void tick_with_bullets(int ticks)
    {
        for (int i = 0; i < ticks; i++) {
            game.tick_count++;
            run_enemies();
            run_enemy_bullets();
        }
    }

    // A forged generator state, every word zero but the place word the
    // library needs to resume (its generator type, the first word next):
    // it draws 0 for ever, as a doctored replay could make it.
    static void draw_zeros_for_ever()
    {
        constexpr uint32_t TYPE_AT_FIRST_WORD = 3;
        RandomPosition forged;
        forged.state[0] = TYPE_AT_FIRST_WORD;
        restore_random_position(forged);
    }

    static Enemy& body() { return enemies[boss.side][boss.slot[0]]; }

    // A still body at (x, y) with nothing due: no escort, mine, side gun or
    // turret shot, no pattern change.
    static void hold_still(Enemy& e, int x, int y)
    {
        e.x = x;
        e.y = y;
        e.x_speed = 0;
        e.y_speed = 0;
    }

    static std::vector<const EnemyBullet*> bullets_of(int side, EnemyBulletType type)
    {
        std::vector<const EnemyBullet*> found;
        for (const EnemyBullet* b : bullets(side))
            if (b->type == type)
                found.push_back(b);
        return found;
    }

    static std::map<int, int> cloud_counts(int side)
    {
        std::map<int, int> counts;
        for (const Cloud* c : live_clouds(side))
            counts[c->type]++;
        return counts;
    }

    static int count_of(const std::vector<int>& ids, int id)
    {
        int n = 0;
        for (int i : ids)
            n += i == id;
        return n;
    }

    // A bullet flying at `speed` along angle `a`, started `reach` along it
    // from (x, y).
    static void expect_flight(const EnemyBullet& b, int x, int y, int a, int reach, int speed)
    {
        EXPECT_EQ(b.x, x + angle_x(a, reach));
        EXPECT_EQ(b.y, y + angle_y(a, reach));
        EXPECT_EQ(b.x_speed, angle_x(a, speed));
        EXPECT_EQ(b.y_speed, angle_y(a, speed));
    }

    // Whether a bullet flies the way from (fx, fy) to (tx, ty), to within
    // about an angle unit.
    static bool aimed(const EnemyBullet& b, int fx, int fy, int tx, int ty)
    {
        const double heading = std::atan2(b.y_speed, b.x_speed);
        const double wanted = std::atan2(ty - fy, tx - fx);
        double off = std::fabs(heading - wanted);
        off = std::fmin(off, 2 * M_PI - off);
        return off <= 2 * M_PI / 1024 * 1.5;
    }
};
