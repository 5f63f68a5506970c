#include "enemies/enemy_explosions.h"

#include "core/angles.h"
#include "core/random.h"
#include "core/scatter.h"
#include "projectiles/clouds.h"
#include "sound/effects.h"

// Random terms are drawn in the game's order: values that several
// coordinates share first, then a cloud's life, its speed (y before x) and
// its position (y before x).

namespace {

constexpr int EXPLOSION_VOLUME = 100;

struct Blast {
    int side;
    int x, y;

    void cloud(CloudType type, int variant, int life) const { create_cloud(side, type, variant, x, y, 0, 0, life); }

    // A cloud d along angle a from the centre, moving at s along a.
    void cloud_along(CloudType type, int variant, int a, int d, int s, int life) const
    {
        create_cloud(side, type, variant, x + angle_x(a, d), y + angle_y(a, d), angle_x(a, s), angle_y(a, s), life);
    }

    // A burst scattered up to `reach` around the centre, drifting up to
    // `drift` each way.
    void scattered_burst(int reach, int drift, int base_life, int life_spread) const
    {
        const int life = base_life + random_below(life_spread);
        const ScatteredPoint speed = scatter_point(0, 0, drift);
        const ScatteredPoint at = scatter_point(x, y, reach);
        create_cloud(side, CL_BURST, 0, at.x, at.y, speed.x, speed.y, life);
    }

    void big_bang(int base_freq, int freq_spread) const
    {
        const int freq = base_freq + random_below(freq_spread);
        play_effect_volume(side, SND_BIGBANG, freq, EXPLOSION_VOLUME, x);
    }

    void effect(int id, int base_freq, int freq_spread) const
    {
        const int freq = base_freq + random_below(freq_spread);
        play_effect(side, id, freq, x);
    }
};

// Smoke flung out in `groups` fans of five, each fan a random step further
// round than the last.
struct Debris {
    int groups;
    int step_base;
    int variant;
    int distance;
    int speed_base, speed_spread1, speed_spread2;
};

void fling_debris(const Blast& b, const Debris& d)
{
    constexpr int FAN_SIZE = 5;
    constexpr int FAN_WIDTH = 64;
    int a = random_below(ANGLE_FULL_TURN);
    for (int group = 0; group < d.groups; group++) {
        a += random_below(256) + d.step_base;
        for (int i = 0; i < FAN_SIZE; i++) {
            const int angle = a + random_below(FAN_WIDTH);
            int speed = d.speed_base + random_below(d.speed_spread1);
            speed += random_below(d.speed_spread2);
            const int life = 20 + random_below(10);
            b.cloud_along(CL_SMOKE, d.variant, angle, d.distance, speed, life);
        }
    }
}

// The large cruisers and the scatter gunship: six fans of five bursts.
void cruiser_blast(const Blast& b, int fan_variant)
{
    constexpr int FANS = 6;
    constexpr int FAN_STEP = 171;
    b.big_bang(1400, 200);
    b.cloud(CL_BIG_RING, 0, 50);
    b.cloud(CL_BURST, 0, 45 + random_below(7));
    for (int fan = 1; fan <= FANS; fan++) {
        const int speed = 4000 + random_below(1500);
        for (int i = 0; i < 5; i++) {
            const int life = 20 + random_below(10);
            b.cloud_along(CL_BURST, fan_variant, FAN_STEP * fan, 12000, speed, life);
        }
    }
}

void beamer_blast(const Blast& b)
{
    b.big_bang(1000, 300);
    b.cloud(CL_BIG_RING, 0, 50);
    b.cloud(CL_BURST, 0, 45 + random_below(7));
    struct Streak {
        int dx, dy, angle;
    };
    constexpr Streak streaks[] = {{5000, -5000, -128}, {5000, 5000, 128}, {-5000, 5000, 384}, {-5000, -5000, -384}};
    for (const Streak& s : streaks) {
        const int life = 15 + random_below(7);
        create_cloud(b.side, CL_STREAK, 0, b.x + s.dx, b.y + s.dy, angle_x(s.angle, 6000), angle_y(s.angle, 6000),
                     life);
    }
}

void twin_gunship_blast(const Blast& b)
{
    b.big_bang(1550, 350);
    b.cloud(CL_BIG_RING, 0, 50);
    b.cloud(CL_BURST, 0, 30 + random_below(10));
    for (int dir : {-1, 1}) {
        const int life = 20 + random_below(7);
        create_cloud(b.side, CL_STREAK, 0, b.x - dir * 3000, b.y, dir * 5000, 0, life);
    }
}

void pod_blast(const Blast& b, int debris_variant)
{
    b.big_bang(2100, 400);
    b.cloud(CL_RING, 0, 30);
    b.cloud(CL_BURST, 0, 35 + random_below(7));
    for (int i = 0; i < 2; i++)
        b.scattered_burst(28000, 3000, 17, 7);
    fling_debris(b, {4, 128, debris_variant, 9000, 2000, 3500, 3000});
}

void heavy_gunship_blast(const Blast& b)
{
    b.big_bang(1450, 450);
    b.cloud(CL_BIG_RING, 2, 50);
    b.cloud(CL_BURST, 2, 30 + random_below(10));
    fling_debris(b, {4, 128, 2, 15000, 4000, 4500, 4000});
}

// Discs thrown out in three directions a third of a turn apart.
void disc_triple(const Blast& b, int variant, int life)
{
    const int a = random_below(ANGLE_FULL_TURN);
    for (int angle : {a, a + 341, a - 341})
        b.cloud_along(CL_DISC, variant, angle, 14000, 0, life);
}

// Eight discs round the centre, at d and moving at s along their angle
// plus `turn`.
void disc_ring(const Blast& b, int variant, int life, int d, int s, int turn)
{
    constexpr int DISCS = 8;
    constexpr int DISC_STEP = 128;
    for (int i = 0; i < DISCS; i++) {
        const int a = i * DISC_STEP;
        create_cloud(b.side, CL_DISC, variant, b.x + angle_x(a, d), b.y + angle_y(a, d), angle_x(a + turn, s),
                     angle_y(a + turn, s), life);
    }
}

void escort_blast(const Blast& b)
{
    b.effect(SND_BANG, 1300, 400);
    b.cloud(CL_BURST, 0, 22 + random_below(7));
    int a = random_below(64);
    for (int i = 0; i < 16; i++) {
        a += 64;
        const int life = 30 + random_below(10);
        b.cloud_along(CL_SMOKE, 0, a, 15000, 2000, life);
    }
}

// The small fighters.
void fighter_blast(const Blast& b)
{
    b.effect(SND_BANG, 1200, 400);
    b.cloud(CL_RING, 0, 20);
    b.cloud(CL_BURST, 0, 19 + random_below(7));
    for (int i = 0; i < 2; i++)
        b.scattered_burst(25000, 3000, 16, 7);
    fling_debris(b, {3, 256, 0, 3000, 2000, 3500, 3000});
}

} // namespace

void explode_enemy(int side, const Enemy& e)
{
    const Blast b{side, e.x, e.y};
    switch (e.type) {
    case ENEMY_PINWHEEL:
        cruiser_blast(b, 0);
        break;
    case ENEMY_SCATTER_GUNSHIP:
        cruiser_blast(b, 1);
        break;
    case ENEMY_BEAMER:
        beamer_blast(b);
        break;
    case ENEMY_TWIN_GUNSHIP:
        twin_gunship_blast(b);
        break;
    case ENEMY_POD:
        pod_blast(b, 0);
        break;
    case ENEMY_BIG_POD:
        pod_blast(b, 1);
        break;
    case ENEMY_CROSSFIRE:
        b.big_bang(1850, 150);
        b.cloud(CL_BIG_RING, 0, 50);
        b.cloud(CL_BURST, 0, 45 + random_below(7));
        break;
    case ENEMY_HEAVY_GUNSHIP:
        heavy_gunship_blast(b);
        break;
    case ENEMY_FLAPPER:
        b.effect(SND_BLIP, 800, 200);
        b.cloud(CL_THICK_RING, 0, 20);
        b.cloud(CL_DISC, 0, 20);
        disc_triple(b, 0, 15);
        break;
    case ENEMY_TRIDENT:
        b.effect(SND_BLIP2, 400, 100);
        b.cloud(CL_BIG_THICK_RING, 2, 50);
        disc_ring(b, 2, 20, 9000, 1500, 0);
        break;
    case ENEMY_STARBURST:
        b.effect(SND_BLIP2, 300, 50);
        b.cloud(CL_BIG_THICK_RING, 2, 50);
        disc_ring(b, 1, 20, 9000, 1500, 0);
        b.cloud(CL_DISC, 0, 40);
        break;
    case ENEMY_QUAD_GUN:
        b.effect(SND_BLIP2, 600, 50);
        b.cloud(CL_BIG_THICK_RING, 0, 50);
        // Its discs fall inwards.
        disc_ring(b, 2, 35, 30000, 2000, ANGLE_HALF_TURN);
        b.cloud(CL_DISC, 1, 40);
        break;
    case ENEMY_SCATTERER:
        b.effect(SND_BLIP2, 500, 50);
        b.cloud(CL_BIG_THICK_RING, 2, 50);
        disc_ring(b, 1, 25, 30000, 4000, 0);
        b.cloud(CL_DISC, 0, 40);
        break;
    case ENEMY_CURLER:
        b.effect(SND_BLIP2, 200, 50);
        b.cloud(CL_BIG_THICK_RING, 0, 50);
        b.cloud(CL_DISC, 0, 50);
        break;
    case ENEMY_TWIN_FLAPPER: {
        b.effect(SND_BLIP, 600, 130);
        b.cloud(CL_THICK_RING, 2, 20);
        b.cloud(CL_DISC, 2, 20);
        const int a = random_below(ANGLE_FULL_TURN);
        for (int angle : {a, a + 256, a + 512, a - 256})
            b.cloud_along(CL_DISC, 2, angle, 14000, 3000, 15);
        break;
    }
    case ENEMY_FLAPPER_GUNNER:
        play_effect(side, SND_BLIP2, 600, e.x);
        b.cloud(CL_BIG_THICK_RING, 2, 50);
        b.cloud(CL_DISC, 2, 50);
        break;
    case ENEMY_ROTOR:
        b.effect(SND_BLIP2, 500, 50);
        b.cloud(CL_BIG_THICK_RING, 0, 50);
        disc_ring(b, 0, 30, 45000, 0, 0);
        b.cloud(CL_DISC, 0, 50);
        break;
    case ENEMY_MINE: {
        b.effect(SND_BLIP, 800, 200);
        const int variant = e.aux2;
        b.cloud(CL_THICK_RING, variant, 20);
        b.cloud(CL_DISC, variant, 10);
        disc_triple(b, variant, 25);
        break;
    }
    case ENEMY_ESCORT:
        escort_blast(b);
        break;
    // The small fighters; the bosses never come here, they run their own
    // deaths.
    case ENEMY_NONE:
    case ENEMY_DART:
    case ENEMY_SWOOPER:
    case ENEMY_DIVER:
    case BOSS_CORE:
    case BOSS_ORBIT:
    case BOSS_SWAP:
    case BOSS_CARRIER:
        fighter_blast(b);
        break;
    }
}
