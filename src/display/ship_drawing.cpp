/*
 * Draws the player's ship every tick: a small sprite in its own playfield and a large one in the
 * other, each picked from the tilt and the swap timer. bank_values gives each sprite a bank, and
 * ship_frame turns a bank into a sprite index. draw_player then draws the sprites opaquely,
 * followed by translucent flames, beam, lightning and shield sparks. The beam and lightning
 * colours come from tables indexed by weapon power.
 */
#include "display/ship_drawing.h"

#include "core/angles.h"
#include "core/game_state.h"
#include "core/player_state.h"
#include "core/random.h"
#include "display/effect_drawing.h"
#include "sprites/sprite_sets.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int SMALL_SHIP_LEVEL = 0;
constexpr int SMALL_SHIP_MIRRORED = 5;
constexpr int LARGE_SHIP_LEVEL = 21;
constexpr int LARGE_SHIP_MIRRORED = 26;
constexpr int STEEPEST_BANK = 10;

struct Bank {
    int large, small;
};

// Banking follows the tilt; a swap rolls both ships up to 8 and back, the
// small one towards the side it moves to.
Bank bank_values()
{
    Bank b{player.tilt / 5, player.tilt / 5};
    const int t = player.swap_timer;
    // With t above 10 the swap only strengthens the tilt's bank: on side 0 with t=15, large is at
    // most -5 and small at least 5. With t from 10 down to 1 both banks are forced, e.g. -4 and 4
    // at t=4. Side 1 mirrors the signs.
    if (t > 10) {
        if (player.side == 0) {
            b.large = std::min(b.large, t - 20);
            b.small = std::max(b.small, 20 - t);
        } else {
            b.large = std::max(b.large, 20 - t);
            b.small = std::min(b.small, t - 20);
        }
    } else if (t > 0) {
        b.large = player.side == 0 ? -t : t;
        b.small = player.side == 0 ? t : -t;
    }
    return b;
}

// Level, or one of five banking cells, mirrored for banks to the right.
int ship_frame(int bank, int level, int mirrored)
{
    // A flat bank, or one beyond STEEPEST_BANK, shows the level frame. Banks 1..10 share cells in
    // pairs, so -7 gives level+4 and 7 gives mirrored+4.
    if (bank == 0 || std::abs(bank) > STEEPEST_BANK)
        return level;
    const int cell = (std::abs(bank) + 1) / 2;
    return bank < 0 ? level + cell : mirrored + cell;
}

struct BeamColours {
    int c1, c2, c3;
    int explosion_set;
};

// By weapon power 1..5.
const BeamColours beam_colours[5] = {
    {97, 161, 177, 0}, {33, 97, 161, 0}, {33, 81, 145, 1}, {49, 113, 209, 2}, {17, 65, 49, 2},
};
const BeamColours lightning_colours[5] = {
    {33, 97, 161, 0}, {17, 33, 97, 0}, {33, 81, 145, 1}, {17, 49, 113, 2}, {17, 65, 129, 2},
};

const BeamColours& by_power(const BeamColours (&table)[5], int power)
{
    // Power outside 1..5 is clamped, so 0 uses the first row and 9 the last.
    return table[std::clamp(power, 1, 5) - 1];
}

// A vertical line from row `from` up to the top of the playfield.
void upward_line(BITMAP* target, int x, int from, int colour)
{
    vline(target, x, 0, from, colour);
}

void draw_primary_beam(BITMAP* own, int x, int y)
{
    // Tilt pulls the two beams together: they stand 10 - 2*spread pixels apart, so 2 apart at a
    // tilt of 100.
    const int spread = std::abs(player.tilt / 25);
    const int bx1 = x + spread - 5;
    const int bx2 = x - spread + 5;
    const int frame = random_below(3) + 2;
    BeamColours c = by_power(beam_colours, player.weapon_power[PRIMARY]);
    draw_trans_centred(own, explode_rle[c.explosion_set][frame], bx1, y - 3);
    draw_trans_centred(own, explode_rle[c.explosion_set][frame], bx2, y - 3);
    // A random shift of the shades one step outward or inward makes the beam flicker.
    if (random_below(3) == 0) {
        c.c1 = c.c2;
        c.c2 = c.c3;
    } else if (random_below(5) == 0) {
        c.c3 = c.c2;
        c.c2 = c.c1;
    }
    for (int bx : {bx1, bx2}) {
        upward_line(own, bx, y - 3, c.c1);
        upward_line(own, bx - 1, y - 3, c.c2);
        upward_line(own, bx + 1, y - 3, c.c2);
    }
}

void draw_lightning(BITMAP* other, int x, int y)
{
    const int timer = player.lightning_timer;
    const int frame = random_below(4) + timer + 2;
    const BeamColours& c = by_power(lightning_colours, player.weapon_power[SECONDARY]);
    draw_trans_centred(other, explode_rle[c.explosion_set][frame], x, y - 13);
    // Colour of the lines at each distance from the centre, thinning as the
    // strike dies away; 0 draws nothing.
    const int line_colours[3][4] = {
        {c.c2, c.c3, 0, 0},
        {c.c1, c.c2, c.c3, 0},
        {c.c1, c.c1, c.c2, c.c3},
    };
    // A timer of 1 picks the thinnest row and 3 or more the widest. draw_player calls this only
    // when the timer is above 0, so the index stays in range.
    const int* row = line_colours[std::min(timer, 3) - 1];
    for (int d = 0; d < 4; d++) {
        if (row[d] == 0)
            continue;
        upward_line(other, x - d, y - 9, row[d]);
        if (d > 0)
            upward_line(other, x + d, y - 9, row[d]);
    }
}

// Six sparks circle a protected ship, the two rings turning opposite ways.
void draw_shield_sparks(int x, int y)
{
    const int v = player.invulnerable;
    for (int side = 0; side < SIDE_COUNT; side++)
        for (int i = 0; i < 6; i++) {
            // Sparks grow one frame per 10 ticks of invulnerable, and past frame 4 they flicker
            // between 4 and 5. The radius grows with the frame, 12 at frame 1.
            int frame = random_below(2) + v / 10 + 1;
            if (frame > 4)
                frame = random_below(2) + 4;
            // The six sparks sit 171 angle units apart and turn 20 units per tick of invulnerable,
            // in opposite directions on the two playfields.
            const int angle = side == 0 ? 171 * i - 20 * v : 171 * i + 20 * v;
            const int radius = 2 * frame + 10;
            draw_trans_centred(display[side], explode_rle[2][frame], x + angle_x(angle, radius),
                               y + angle_y(angle, radius));
        }
}

} // namespace

ShipFrames ship_frames()
{
    const Bank bank = bank_values();
    return {ship_frame(bank.small, SMALL_SHIP_LEVEL, SMALL_SHIP_MIRRORED),
            ship_frame(bank.large, LARGE_SHIP_LEVEL, LARGE_SHIP_MIRRORED)};
}

void draw_player()
{
    if (!player.alive)
        return;
    const int x = player.x / UNITS_PER_PIXEL;
    const int y = player.y / UNITS_PER_PIXEL;
    BITMAP* own = display[player.side];
    BITMAP* other = display[1 - player.side];
    const Bank bank = bank_values();
    const ShipFrames frames = ship_frames();

    // The offsets place each sprite about the ship's point. These opaque sprites are drawn before
    // translucent mode is set.
    draw_rle_sprite(other, player_rles[frames.large], x - 14, y - 19);
    draw_rle_sprite(own, player_rles[frames.small], x - 10, y - 3);

    const TranslucentMode translucent;
    const RLE_SPRITE* flame = engine_flame_rles[game.tick_count % ENGINE_FLAME_FRAMES];
    draw_trans_rle_sprite(own, flame, x - 2, y + 5);
    // The two flames under the large ship spread apart as it banks: a bank of 8 gives k=2.
    const int k = std::abs(bank.large) / 4;
    draw_trans_rle_sprite(other, flame, x + k - 4, y + 6);
    draw_trans_rle_sprite(other, flame, x - k, y + 6);

    if (player.beam_hold > 0)
        draw_primary_beam(own, x, y);
    if (player.lightning_timer > 0)
        draw_lightning(other, x, y);
    if (player.invulnerable > 0)
        draw_shield_sparks(x, y);
}
