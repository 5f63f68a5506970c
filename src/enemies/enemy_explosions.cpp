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
    for (int angle : {a, a + ANGLE_THIRD_TURN, a - ANGLE_THIRD_TURN})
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

// The flower cruisers and the rotor: a thick ring, a ring of discs and,
// for most, one disc left at the centre.
struct DiscBlast {
    int base_freq, freq_spread;
    int ring_variant;
    int disc_variant, disc_life, disc_distance, disc_speed, disc_turn;
    int centre_variant, centre_life;
};
constexpr int NO_CENTRE_DISC = 0;
constexpr DiscBlast trident_blast{400, 100, 2, 2, 20, 9000, 1500, 0, 0, NO_CENTRE_DISC};
constexpr DiscBlast starburst_blast{300, 50, 2, 1, 20, 9000, 1500, 0, 0, 40};
// Its discs fall inwards.
constexpr DiscBlast quad_gun_blast{600, 50, 0, 2, 35, 30000, 2000, ANGLE_HALF_TURN, 1, 40};
constexpr DiscBlast scatterer_blast{500, 50, 2, 1, 25, 30000, 4000, 0, 0, 40};
constexpr DiscBlast rotor_blast{500, 50, 0, 0, 30, 45000, 0, 0, 0, 50};

void disc_blast(const Blast& b, const DiscBlast& d)
{
    b.effect(SND_BLIP2, d.base_freq, d.freq_spread);
    b.cloud(CL_BIG_THICK_RING, d.ring_variant, 50);
    disc_ring(b, d.disc_variant, d.disc_life, d.disc_distance, d.disc_speed, d.disc_turn);
    if (d.centre_life != NO_CENTRE_DISC)
        b.cloud(CL_DISC, d.centre_variant, d.centre_life);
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

} // namespace

void explode_fighter(int side, const Enemy& e)
{
    const Blast b{side, e.x, e.y};
    b.effect(SND_BANG, 1200, 400);
    b.cloud(CL_RING, 0, 20);
    b.cloud(CL_BURST, 0, 19 + random_below(7));
    for (int i = 0; i < 2; i++)
        b.scattered_burst(25000, 3000, 16, 7);
    fling_debris(b, {3, 256, 0, 3000, 2000, 3500, 3000});
}

void explode_pinwheel(int side, const Enemy& e)
{
    cruiser_blast({side, e.x, e.y}, 0);
}

void explode_scatter_gunship(int side, const Enemy& e)
{
    cruiser_blast({side, e.x, e.y}, 1);
}

void explode_beamer(int side, const Enemy& e)
{
    beamer_blast({side, e.x, e.y});
}

void explode_twin_gunship(int side, const Enemy& e)
{
    twin_gunship_blast({side, e.x, e.y});
}

void explode_pod(int side, const Enemy& e)
{
    pod_blast({side, e.x, e.y}, 0);
}

void explode_big_pod(int side, const Enemy& e)
{
    pod_blast({side, e.x, e.y}, 1);
}

void explode_crossfire(int side, const Enemy& e)
{
    const Blast b{side, e.x, e.y};
    b.big_bang(1850, 150);
    b.cloud(CL_BIG_RING, 0, 50);
    b.cloud(CL_BURST, 0, 45 + random_below(7));
}

void explode_heavy_gunship(int side, const Enemy& e)
{
    heavy_gunship_blast({side, e.x, e.y});
}

void explode_flapper(int side, const Enemy& e)
{
    const Blast b{side, e.x, e.y};
    b.effect(SND_BLIP, 800, 200);
    b.cloud(CL_THICK_RING, 0, 20);
    b.cloud(CL_DISC, 0, 20);
    disc_triple(b, 0, 15);
}

void explode_trident(int side, const Enemy& e)
{
    disc_blast({side, e.x, e.y}, trident_blast);
}

void explode_starburst(int side, const Enemy& e)
{
    disc_blast({side, e.x, e.y}, starburst_blast);
}

void explode_quad_gun(int side, const Enemy& e)
{
    disc_blast({side, e.x, e.y}, quad_gun_blast);
}

void explode_scatterer(int side, const Enemy& e)
{
    disc_blast({side, e.x, e.y}, scatterer_blast);
}

void explode_curler(int side, const Enemy& e)
{
    const Blast b{side, e.x, e.y};
    b.effect(SND_BLIP2, 200, 50);
    b.cloud(CL_BIG_THICK_RING, 0, 50);
    b.cloud(CL_DISC, 0, 50);
}

void explode_twin_flapper(int side, const Enemy& e)
{
    const Blast b{side, e.x, e.y};
    b.effect(SND_BLIP, 600, 130);
    b.cloud(CL_THICK_RING, 2, 20);
    b.cloud(CL_DISC, 2, 20);
    const int a = random_below(ANGLE_FULL_TURN);
    for (int angle : {a, a + 256, a + 512, a - 256})
        b.cloud_along(CL_DISC, 2, angle, 14000, 3000, 15);
}

void explode_flapper_gunner(int side, const Enemy& e)
{
    const Blast b{side, e.x, e.y};
    play_effect(side, SND_BLIP2, 600, e.x);
    b.cloud(CL_BIG_THICK_RING, 2, 50);
    b.cloud(CL_DISC, 2, 50);
}

void explode_rotor(int side, const Enemy& e)
{
    disc_blast({side, e.x, e.y}, rotor_blast);
}

void explode_mine(int side, const Enemy& e)
{
    const Blast b{side, e.x, e.y};
    b.effect(SND_BLIP, 800, 200);
    const int variant = e.aux2;
    b.cloud(CL_THICK_RING, variant, 20);
    b.cloud(CL_DISC, variant, 10);
    disc_triple(b, variant, 25);
}

void explode_escort(int side, const Enemy& e)
{
    escort_blast({side, e.x, e.y});
}
