#include "display/enemy_drawing.h"

#include "core/angles.h"
#include "core/game_state.h"
#include "core/random.h"
#include "display/boss_drawing.h"
#include "display/effect_drawing.h"
#include "display/playfield.h"
#include "enemies/beamer.h"
#include "enemies/crossfire.h"
#include "enemies/enemies.h"
#include "enemies/flapper_wings.h"
#include "enemies/flower_cruisers.h"
#include "enemies/gunship_phases.h"
#include "enemies/mine.h"
#include "enemies/pinwheel.h"
#include "enemies/route_followers.h"

#include <algorithm>
#include <iterator>

// Every enemy is composed at draw time from sheet sprites, explosion frames
// drawn translucently as engine glows, and a few primitives that follow its
// state: wing beats, gun angles, openings, speed.

namespace {

// Translucent wing beats of the flappers.
constexpr int WING_TINT = 193;

// The pinwheel's gun wings spread as it settles into the playfield.
void draw_pinwheel(const Canvas& c, const Enemy& e, int)
{
    const int o = pinwheel_settling(e) / 3;
    const int dx = angle_x(608, o);
    const int dy = angle_y(608, o);
    c.small(S_PINWHEEL_LEG, -34 + dx, 20 + dy);
    c.small(S_PINWHEEL_LEG_MIRRORED, 6 - dx, 20 + dy);
    c.large(L_PINWHEEL, -43, -30);
    c.disc(c.x, c.y + 20, 10, 9);
    for (int i = 0; i < 6; i++) {
        const int a = 171 * i + pinwheel_gun_angle(e);
        c.disc(c.x + angle_x(a, 9), c.y + 20 + angle_y(a, 9), 3, 8);
    }
}

// Four arms open outwards from the body; the lens points along its aim.
void draw_beamer(const Canvas& c, const Enemy& e, int)
{
    const int o = beamer_opening(e) / 3;
    c.large(L_BEAMER_PRONG, -32 + angle_x(640, o), 19 + angle_y(640, o));
    c.large(L_BEAMER_PRONG_LEFT_RIGHT, 11 + angle_x(896, o), 19 + angle_y(896, o));
    c.large(L_BEAMER_PRONG_TOP_BOTTOM, -32 + angle_x(384, o), -71 + angle_y(384, o));
    c.large(L_BEAMER_PRONG_HALF_TURN, 11 + angle_x(128, o), -71 + angle_y(128, o));
    c.large(L_BEAMER_BODY, -34, -33);
    c.disc(c.x, c.y, 8, 11);
    c.disc(c.x - angle_x(e.angle, 7), c.y - angle_y(e.angle, 7), 4, 10);
}

// The wings close up just before the shot and spread again after it.
void draw_dart(const Canvas& c, const Enemy& e, int)
{
    constexpr int JUST_FIRED = SHOT_DISARMED - SHOT_AFTER_WAYPOINT - 1;
    int w = -3;
    if (e.fire_timer <= SHOT_AFTER_WAYPOINT)
        w = (SHOT_AFTER_WAYPOINT - e.fire_timer) / 5 - 3;
    if (e.fire_timer > JUST_FIRED)
        w = 3 - (SHOT_DISARMED - e.fire_timer) / 5;
    c.small(S_DART_BODY, -8, -8);
    c.small(S_DART_WING, -15 - w, -11);
    c.small(S_DART_WING_MIRRORED, 3 + w, -11);
}

// Its glow swells and six sparks draw in while the next volley charges.
void draw_scatter_gunship(const Canvas& c, const Enemy& e, int)
{
    constexpr int CHARGING = 50;
    c.large(L_SCATTER_GUNSHIP, -54, -36);
    if (e.fire_timer < CHARGING) {
        const int charge = CHARGING - e.fire_timer;
        const int k = random_below(3) + charge / 7 + 5;
        c.glow(1, k, c.x, c.y + 15);
        const TranslucentMode translucent;
        for (int i = 0; i < 6; i++) {
            const int a = 171 * i;
            const int d = e.fire_timer + 10;
            const int r = charge / 12;
            const int cx = c.x + angle_x(a, d);
            const int cy = c.y + 15 + angle_y(a, d);
            const int inner = random_below(2) + r;
            circlefill(c.target, cx, cy, inner, 81);
            const int outer = random_below(5) + r;
            circlefill(c.target, cx, cy, outer, 145);
        }
    } else {
        c.glow(1, random_below(3) + 5, c.x, c.y + 15);
    }
}

void draw_twin_gunship(const Canvas& c, const Enemy& e, int)
{
    c.large(L_TWIN_GUNSHIP, -44, -34);
    c.disc(c.x, c.y, 15, 9);
    c.disc(c.x + angle_x(e.angle, 14), c.y + angle_y(e.angle, 14), 3, 8);
    const int k = random_below(3) + 5;
    c.glow(0, k, c.x - 33, c.y);
    c.glow(0, k, c.x + 33, c.y);
}

// Three frames of the opening shell, from the closed one on, with a
// jittering core glow.
void draw_pod_shell(const Canvas& c, const Enemy& e, LargeEnemySprite closed, int colour_set, int smallest_glow)
{
    const int f = std::clamp(gunship_shell(e) / 5, 0, 2);
    c.large(static_cast<LargeEnemySprite>(closed + f), -23, -19);
    const int k = random_below(3) + smallest_glow;
    const int v = random_below(3);
    const int u = random_below(3);
    c.glow(colour_set, k, c.x + u - 1, c.y + v - 1);
}

// Five bodies banking with the sideways speed, each with where its two
// engines sit (escorts have one).
struct Bank {
    SmallEnemySprite sprite;
    int glow_a, glow_b;
};

const Bank& bank_for(int x_speed, const Bank (&banks)[5])
{
    if (x_speed < -600)
        return banks[0];
    if (x_speed < -150)
        return banks[1];
    if (x_speed < 151)
        return banks[2];
    if (x_speed < 601)
        return banks[3];
    return banks[4];
}

void draw_pod(const Canvas& c, const Enemy& e, int)
{
    draw_pod_shell(c, e, L_POD_OPENING, 0, 5);
}

void draw_big_pod(const Canvas& c, const Enemy& e, int)
{
    draw_pod_shell(c, e, L_BIG_POD_OPENING, 1, 3);
}

void draw_swooper(const Canvas& c, const Enemy& e, int)
{
    constexpr Bank banks[5] = {{S_SWOOPER_BANK_HARD, -4, 4},
                               {S_SWOOPER_BANK, -5, 6},
                               {S_SWOOPER_LEVEL, -5, 6},
                               {S_SWOOPER_BANK_MIRRORED, -5, 6},
                               {S_SWOOPER_BANK_HARD_MIRRORED, -3, 5}};
    const Bank& b = bank_for(e.x_speed, banks);
    const int k = random_below(4) + 2;
    const int jitter_a = random_below(2);
    c.glow(2, k, c.x + b.glow_a, c.y + 10 - jitter_a);
    const int jitter_b = random_below(2);
    c.glow(2, k, c.x + b.glow_b, c.y + 10 - jitter_b);
    c.small(b.sprite, -14, -10);
}

// Its fins wave with the game's tick.
void draw_diver(const Canvas& c, const Enemy&, int)
{
    const int w = angle_x(game.tick_count * 32, 2);
    c.small(S_DIVER_BODY, -13, -11);
    c.small(S_DIVER_LEFT_FIN, -13 - w, 4);
    c.small(S_DIVER_RIGHT_FIN, 2 + w, 4);
}

// Four arms slide out as it enters; the bar with its two guns turns.
void draw_crossfire(const Canvas& c, const Enemy& e, int)
{
    const int upper = crossfire_upper_arms(e) / 5;
    const int lower = crossfire_lower_arms(e) / 5;
    c.large(L_CROSSFIRE_ARM, -31 - upper, -31);
    c.large(L_CROSSFIRE_ARM_LEFT_RIGHT, -3 + upper, -31);
    c.large(L_CROSSFIRE_ARM_TOP_BOTTOM, -31 - lower, 0);
    c.large(L_CROSSFIRE_ARM_HALF_TURN, -3 + lower, 0);
    c.large(L_CROSSFIRE_HUB, -22, -22);
    c.disc(c.x, c.y, 9, 14);
    for (int end : {0, ANGLE_HALF_TURN}) {
        const int a = e.angle + end;
        c.disc(c.x + angle_x(a, 9), c.y + angle_y(a, 9), 3, 13);
    }
}

// Four plates open out diagonally from the core.
void draw_heavy_gunship(const Canvas& c, const Enemy& e, int)
{
    const int o = gunship_shell(e) / 2;
    const int p = angle_x(640, o);
    const int q = angle_y(640, o);
    const int r = angle_x(384, o);
    const int t = angle_y(384, o);
    c.large(L_HEAVY_GUNSHIP_UPPER_LIMB, -28 + p, -28 + q);
    c.large(L_HEAVY_GUNSHIP_UPPER_LIMB_MIRRORED, -1 - p, -28 + q);
    c.large(L_HEAVY_GUNSHIP_LOWER_LIMB, -25 + r, -1 + t);
    c.large(L_HEAVY_GUNSHIP_LOWER_LIMB_MIRRORED, -1 - r, -1 + t);
    c.large(L_HEAVY_GUNSHIP_HUB, -13, -13);
    c.glow(2, random_below(3) + 6, c.x, c.y);
}

// A wing beat: a translucent triangle from the root through the wing's
// tip now and one tick ago, mirrored on the left.
struct WingBeat {
    int root, tip_offset, length;
};

void draw_wing_beats(const Canvas& c, const Enemy& e, const WingBeat& w)
{
    const TranslucentMode translucent;
    const int now = wing_now(e);
    const int before = wing_before(e);
    triangle(c.target, c.x + w.root, c.y, c.x + w.tip_offset + angle_x(now, w.length), c.y + angle_y(now, w.length),
             c.x + w.tip_offset + angle_x(before, w.length), c.y + angle_y(before, w.length), WING_TINT);
    const int left_now = ANGLE_FULL_TURN - now;
    const int left_before = ANGLE_FULL_TURN - before;
    triangle(c.target, c.x - w.root, c.y, c.x - w.tip_offset - angle_x(left_now, w.length),
             c.y - angle_y(left_now, w.length), c.x - w.tip_offset - angle_x(left_before, w.length),
             c.y - angle_y(left_before, w.length), WING_TINT);
}

// How far the wing halves of the body close in with the beat.
int wing_shift(const Enemy& e)
{
    return (wing_now(e) + 256) / 150;
}

void draw_flapper(const Canvas& c, const Enemy& e, int)
{
    draw_wing_beats(c, e, {5, 5, 25});
    const int w = wing_shift(e);
    c.small(S_FLAPPER_SHELL, -13 + w, -11);
    c.small(S_FLAPPER_SHELL_MIRRORED, 4 - w, -11);
    c.disc(c.x, c.y, 3, 16);
}

void draw_twin_flapper(const Canvas& c, const Enemy& e, int)
{
    draw_wing_beats(c, e, {3, 5, 21});
    const int w = std::clamp(wing_shift(e), -2, 2);
    c.small(S_TWIN_FLAPPER_HALF, -7 + w, 2);
    c.small(S_TWIN_FLAPPER_HALF_MIRRORED, -w, 2);
    c.small(S_TWIN_FLAPPER_HEAD, -7, -8);
}

// Its wings leave a fading trail of the last three beats.
void draw_flapper_gunner(const Canvas& c, const Enemy& e, int)
{
    constexpr int R = 41;
    const WingSweep sweeps[3] = {
        {wing_now(e), wing_before(e), 33}, {wing_before(e), e.trail1, 81}, {e.trail1, e.trail2, 145}};
    draw_wing_sweeps(c, sweeps, R);
    rectfill(c.target, c.x - 8, c.y - 12, c.x + 8, c.y - 6, 9);
    hline(c.target, c.x - 8, c.y - 13, c.x + 8, DISC_RIM);
    hline(c.target, c.x - 8, c.y - 5, c.x + 8, DISC_RIM);
    const int w = wing_shift(e);
    c.large(L_FLAPPER_GUNNER_SIDE, -23 + w, -24);
    c.large(L_FLAPPER_GUNNER_SIDE_MIRRORED, 4 - w, -24);
}

// One prepared frame of the flower's turn; the two playfields turn their
// flowers opposite ways.
void draw_flower(const Canvas& c, const Enemy& e, int side, FlowerSet set)
{
    const int count = flower_frame_counts[set];
    const int frame = std::clamp(side == 0 ? flower_frame(e) : count - flower_frame(e), 0, count - 1);
    const TrimmedSprite& f = flowers[set][frame];
    draw_rle_sprite(c.target, f.sprite, c.x - f.x, c.y - f.y);
}

void draw_trident(const Canvas& c, const Enemy& e, int side)
{
    draw_flower(c, e, side, FLOWER_TRIDENT);
}

void draw_starburst(const Canvas& c, const Enemy& e, int side)
{
    draw_flower(c, e, side, FLOWER_STARBURST);
}

void draw_quad_gun(const Canvas& c, const Enemy& e, int side)
{
    draw_flower(c, e, side, FLOWER_QUAD_GUN);
}

void draw_scatterer(const Canvas& c, const Enemy& e, int side)
{
    draw_flower(c, e, side, FLOWER_SCATTERER);
}

void draw_curler(const Canvas& c, const Enemy& e, int side)
{
    draw_flower(c, e, side, FLOWER_CURLER);
}

void draw_rotor(const Canvas& c, const Enemy& e, int)
{
    c.disc(c.x, c.y, 20, 14);
    for (int i = 0; i < 8; i++) {
        const int a = 128 * i + e.angle;
        c.disc(c.x + angle_x(a, 21), c.y + angle_y(a, 21), 4, 13);
    }
    for (int i = 0; i < 4; i++) {
        const int a = ANGLE_FULL_TURN - (256 * i + e.angle);
        c.disc(c.x + angle_x(a, 9), c.y + angle_y(a, 9), 4, 10);
    }
}

// Three satellites round a core, all growing with the mine's scale.
void draw_mine(const Canvas& c, const Enemy& e, int)
{
    struct MineColours {
        int centre, satellites;
    };
    constexpr MineColours colours[MINE_PATTERNS] = {{8, 9}, {12, 16}, {10, 11}};
    const MineColours& m = colours[std::clamp(mine_pattern(e), 0, MINE_PATTERNS - 1)];
    const int size = mine_size(e);
    const int r = size * 7 / 100;
    const int d = size * 14 / 100;
    for (int a : {e.angle, e.angle + ANGLE_THIRD_TURN, e.angle - ANGLE_THIRD_TURN})
        c.disc(c.x + angle_x(a, d), c.y + angle_y(a, d), r, m.satellites);
    c.disc(c.x, c.y, size / 10, m.centre);
}

void draw_escort(const Canvas& c, const Enemy& e, int)
{
    constexpr Bank banks[5] = {{S_ESCORT_BANK_HARD, 3, 0},
                               {S_ESCORT_BANK, 1, 0},
                               {S_ESCORT_LEVEL, 0, 0},
                               {S_ESCORT_BANK_MIRRORED, -1, 0},
                               {S_ESCORT_BANK_HARD_MIRRORED, -3, 0}};
    const Bank& b = bank_for(e.x_speed, banks);
    const int k = random_below(4) + 2;
    const int jitter = random_below(2);
    c.glow(1, k, c.x + b.glow_a, c.y + 10 - jitter);
    c.small(b.sprite, -9, -10);
}

// Indexed by type number, beside the rows of `enemy_types`; types the game
// never makes draw nothing.
constexpr EnemyDrawing rows[] = {
    {},
    {},
    {},
    /* 3 ENEMY_PINWHEEL */ {draw_pinwheel},
    {},
    {},
    {},
    {},
    /* 8 ENEMY_BEAMER */ {draw_beamer},
    /* 9 ENEMY_DART */ {draw_dart},
    /* 10 ENEMY_SCATTER_GUNSHIP */ {draw_scatter_gunship},
    /* 11 ENEMY_TWIN_GUNSHIP */ {draw_twin_gunship},
    /* 12 ENEMY_POD */ {draw_pod},
    /* 13 ENEMY_BIG_POD */ {draw_big_pod},
    /* 14 ENEMY_SWOOPER */ {draw_swooper},
    /* 15 ENEMY_DIVER */ {draw_diver},
    /* 16 ENEMY_CROSSFIRE */ {draw_crossfire},
    /* 17 ENEMY_HEAVY_GUNSHIP */ {draw_heavy_gunship},
    /* 18 BOSS_CORE */ {draw_core_boss},
    /* 19 ENEMY_FLAPPER */ {draw_flapper},
    /* 20 ENEMY_TRIDENT */ {draw_trident},
    /* 21 ENEMY_STARBURST */ {draw_starburst},
    /* 22 ENEMY_QUAD_GUN */ {draw_quad_gun},
    /* 23 ENEMY_SCATTERER */ {draw_scatterer},
    /* 24 ENEMY_CURLER */ {draw_curler},
    /* 25 ENEMY_TWIN_FLAPPER */ {draw_twin_flapper},
    /* 26 ENEMY_FLAPPER_GUNNER */ {draw_flapper_gunner},
    /* 27 BOSS_ORBIT */ {draw_orbit_boss},
    /* 28 ENEMY_ROTOR */ {draw_rotor},
    /* 29 BOSS_SWAP */ {draw_swap_boss},
    /* 30 ENEMY_MINE */ {draw_mine},
    /* 31 BOSS_CARRIER */ {draw_carrier_boss},
    /* 32 ENEMY_ESCORT */ {draw_escort},
};
static_assert(std::size(rows) == ENEMY_TYPE_COUNT, "one drawing row per enemy type number");

} // namespace

const EnemyDrawing (&enemy_drawings)[ENEMY_TYPE_COUNT] = rows;

void draw_enemy(int side, int slot)
{
    const Enemy& e = enemies[side][slot];
    if (const auto draw = enemy_drawings[e.type].draw)
        draw(Canvas{display[side], e.x / UNITS_PER_PIXEL, e.y / UNITS_PER_PIXEL}, e, side);
}

void draw_enemies()
{
    for (int side = 0; side < SIDE_COUNT; side++)
        for (int slot = 0; slot < ENEMY_SLOTS; slot++)
            if (enemies[side][slot].type != ENEMY_NONE)
                draw_enemy(side, slot);
}
