#include "display/status_display.h"

#include "core/game_state.h"
#include "core/player_state.h"
#include "display/effect_drawing.h"
#include "display/playfield.h"
#include "display/weapon_looks.h"
#include "enemies/boss_state.h"

#include <allegro.h>

#include <iterator>

namespace {

// Two gauge columns flank the seam at x 320; each fills x + 1 to x + 9.
// The gauges' boxes span both, from x 310 to 330.
constexpr int SEAM_X = 320;
constexpr int LEFT_COLUMN = 310;
constexpr int RIGHT_COLUMN = 320;
constexpr int COLUMN_FILL_FROM = 1;
constexpr int COLUMN_FILL_TO = 9;
constexpr int GAUGE_LEFT = LEFT_COLUMN;
constexpr int GAUGE_RIGHT = RIGHT_COLUMN + 10;

// Frames are light lines edged in the darkest colour.
constexpr int FRAME_LIGHT = 17;
constexpr int FRAME_DARK = 1;

// The charge gauge, 10 charge to the pixel: up to 800 from row 300 to 220,
// marked at 300 where the charge starts to flash.
constexpr int CHARGE_BOTTOM = 300;
constexpr int CHARGE_TOP = 220;
constexpr int CHARGE_PER_PIXEL = 10;
constexpr int CHARGE_HUNDRED = 100;
constexpr int CHARGE_HUNDRED_PIXELS = CHARGE_HUNDRED / CHARGE_PER_PIXEL;
constexpr int CHARGE_MARK = 300;
constexpr int CHARGE_HUNDREDS_COLOUR = 33;
constexpr int CHARGE_TENS_COLOUR = 97;
constexpr int CHARGE_LEVEL_COLOUR = 49;
constexpr int CHARGE_FLASH_COLOURS[] = {113, 49, 17};
constexpr int CHARGE_FLASH_TICKS = 4;

// The weapon gauges, ten pixels a power level from row 200 up to 150.
constexpr int WEAPON_BOTTOM = 200;
constexpr int WEAPON_TOP = 150;
constexpr int WEAPON_LEVEL_PIXELS = 10;

// Spare ships stack upward from the one topped at row 127.
constexpr int SPARE_SHIP_TOP = 127;
constexpr int SPARE_SHIP_PITCH = 10;
constexpr int SPARE_SHIP_FILL = 33;

// The boss's health bar, up to 100 pixels either side of the seam, fills
// rows 10 to 15 inside three frames; the divider breaks for it from row 8
// to 17.
constexpr int BOSS_BAR_HALF_LENGTH = 100;
constexpr int BOSS_BAR_TOP = 10;
constexpr int BOSS_BAR_BOTTOM = 15;
constexpr int BOSS_BAR_FILL = 33;
constexpr int BOSS_BAR_FRAME = 13;
constexpr int BOSS_BAR_GAP_TOP = 8;
constexpr int BOSS_BAR_GAP_BOTTOM = 17;

constexpr int SCORE_RIGHT = 315;
constexpr int HIGH_SCORE_LEFT = 325;
constexpr int SCORES_TOP = 25;

// The ship's own playfield shows on its side of the seam.
struct GaugeColumns {
    int own;
    int other;
};

GaugeColumns gauge_columns()
{
    return player.side == 0 ? GaugeColumns{LEFT_COLUMN, RIGHT_COLUMN} : GaugeColumns{RIGHT_COLUMN, LEFT_COLUMN};
}

void fill_column(int column, int bottom, int top, int colour)
{
    rectfill(display_whole, column + COLUMN_FILL_FROM, bottom, column + COLUMN_FILL_TO, top, colour);
}

// A light line across a column, edged above and below.
void column_mark(int column, int y)
{
    hline(display_whole, column, y, column + COLUMN_FILL_TO, FRAME_LIGHT);
    hline(display_whole, column, y - 1, column + COLUMN_FILL_TO, FRAME_DARK);
    hline(display_whole, column, y + 1, column + COLUMN_FILL_TO, FRAME_DARK);
}

// A light vertical line edged left and right.
void seam_line(int from_y, int to_y)
{
    vline(display_whole, SEAM_X, from_y, to_y, FRAME_LIGHT);
    vline(display_whole, SEAM_X - 1, from_y, to_y, FRAME_DARK);
    vline(display_whole, SEAM_X + 1, from_y, to_y, FRAME_DARK);
}

// The box around both columns of a gauge, split by the seam.
void gauge_frame(int top, int bottom)
{
    rect(display_whole, GAUGE_LEFT, top, GAUGE_RIGHT, bottom, FRAME_LIGHT);
    rect(display_whole, GAUGE_LEFT - 1, top - 1, GAUGE_RIGHT + 1, bottom + 1, FRAME_DARK);
    rect(display_whole, GAUGE_LEFT + 1, top + 1, GAUGE_RIGHT - 1, bottom - 1, FRAME_DARK);
    seam_line(bottom, top);
}

int overcharge_colour()
{
    return CHARGE_FLASH_COLOURS[game.tick_count / CHARGE_FLASH_TICKS % std::size(CHARGE_FLASH_COLOURS)];
}

// The own column counts the charge's hundreds, with its tens on top; the
// other column shows the whole charge, flashing once it passes the mark.
void draw_charge(GaugeColumns columns)
{
    const int charge = player.charge;
    if (charge <= 0)
        return;
    const TranslucentMode translucent;
    const int hundreds_top = CHARGE_BOTTOM - CHARGE_HUNDRED_PIXELS * (charge / CHARGE_HUNDRED);
    fill_column(columns.own, CHARGE_BOTTOM, hundreds_top, CHARGE_HUNDREDS_COLOUR);
    fill_column(columns.own, hundreds_top, hundreds_top - charge % CHARGE_HUNDRED / CHARGE_PER_PIXEL,
                CHARGE_TENS_COLOUR);
    fill_column(columns.other, CHARGE_BOTTOM, CHARGE_BOTTOM - charge / CHARGE_PER_PIXEL,
                charge > CHARGE_MARK ? overcharge_colour() : CHARGE_LEVEL_COLOUR);
}

void draw_charge_frame(GaugeColumns columns)
{
    column_mark(columns.other, CHARGE_BOTTOM - CHARGE_MARK / CHARGE_PER_PIXEL);
    gauge_frame(CHARGE_TOP, CHARGE_BOTTOM);
    for (int y = CHARGE_TOP + CHARGE_HUNDRED_PIXELS; y < CHARGE_BOTTOM; y += CHARGE_HUNDRED_PIXELS)
        column_mark(columns.own, y);
}

// The primary weapon fires into the own playfield, so its gauge is on the
// own side of the seam.
void draw_weapons(GaugeColumns columns)
{
    const TranslucentMode translucent;
    const int column_of[2] = {columns.own, columns.other};
    for (int weapon : {PRIMARY, SECONDARY}) {
        const int power = player.weapon_power[weapon];
        if (power > 0)
            fill_column(column_of[weapon], WEAPON_BOTTOM, WEAPON_BOTTOM - WEAPON_LEVEL_PIXELS * power,
                        weapon_looks[player.weapon_kind[weapon]].gauge_colour);
    }
}

// A light line across both columns at every power level, its dark edges
// one pixel longer on the right.
void draw_weapon_frame()
{
    gauge_frame(WEAPON_TOP, WEAPON_BOTTOM);
    for (int y = WEAPON_TOP + WEAPON_LEVEL_PIXELS; y < WEAPON_BOTTOM; y += WEAPON_LEVEL_PIXELS) {
        hline(display_whole, GAUGE_LEFT, y, GAUGE_RIGHT - 1, FRAME_LIGHT);
        hline(display_whole, GAUGE_LEFT, y - 1, GAUGE_RIGHT, FRAME_DARK);
        hline(display_whole, GAUGE_LEFT, y + 1, GAUGE_RIGHT, FRAME_DARK);
    }
}

// The divider runs the full height while no boss lives; with a boss it
// leaves a gap for the health bar across the top of the seam.
void draw_divider()
{
    if (!boss.boss_active) {
        seam_line(0, SCREEN_HEIGHT);
        return;
    }
    seam_line(0, BOSS_BAR_GAP_TOP - 1);
    seam_line(BOSS_BAR_GAP_BOTTOM + 1, SCREEN_HEIGHT);
}

// Half the bar's length is the boss's share of its hit points in percent;
// it shrinks towards the seam.
void draw_boss_bar()
{
    const int l = boss.hp * BOSS_BAR_HALF_LENGTH / boss.max_hp;
    {
        const TranslucentMode translucent;
        rectfill(display_whole, SEAM_X - l, BOSS_BAR_TOP, SEAM_X + l, BOSS_BAR_BOTTOM, BOSS_BAR_FILL);
    }
    const int inner = BOSS_BAR_HALF_LENGTH + 2;
    rect(display_whole, SEAM_X - inner, BOSS_BAR_TOP - 2, SEAM_X + inner, BOSS_BAR_BOTTOM + 2, FRAME_DARK);
    rect(display_whole, SEAM_X - inner - 1, BOSS_BAR_TOP - 3, SEAM_X + inner + 1, BOSS_BAR_BOTTOM + 3,
         BOSS_BAR_FRAME);
    rect(display_whole, SEAM_X - inner - 2, BOSS_BAR_TOP - 4, SEAM_X + inner + 2, BOSS_BAR_BOTTOM + 4, FRAME_DARK);
    putpixel(display_whole, SEAM_X, BOSS_BAR_TOP - 4, BOSS_BAR_FRAME);
    putpixel(display_whole, SEAM_X, BOSS_BAR_BOTTOM + 4, BOSS_BAR_FRAME);
}

// A small framed bar for each spare ship.
void draw_spare_ships()
{
    for (int i = 0; i < player.lives; i++) {
        const int top = SPARE_SHIP_TOP - SPARE_SHIP_PITCH * i;
        rectfill(display_whole, SEAM_X - 5, top + 3, SEAM_X + 5, top + 6, SPARE_SHIP_FILL);
        rect(display_whole, SEAM_X - 6, top + 2, SEAM_X + 6, top + 7, FRAME_DARK);
        rect(display_whole, SEAM_X - 7, top + 1, SEAM_X + 7, top + 8, FRAME_LIGHT);
        rect(display_whole, SEAM_X - 8, top, SEAM_X + 8, top + 9, FRAME_DARK);
        putpixel(display_whole, SEAM_X, top, FRAME_LIGHT);
        putpixel(display_whole, SEAM_X, top + 9, FRAME_LIGHT);
    }
}

void draw_scores()
{
    textprintf_right_ex(display_whole, font, SCORE_RIGHT, SCORES_TOP, -1, -1, "%i", game.score);
    if (game.difficulty >= 0 && game.difficulty < DIFFICULTY_COUNT)
        textprintf_ex(display_whole, font, HIGH_SCORE_LEFT, SCORES_TOP, -1, -1, "%i",
                      game.high_scores[game.difficulty]);
}

} // namespace

void draw_status()
{
    const GaugeColumns columns = gauge_columns();
    draw_charge(columns);
    draw_charge_frame(columns);
    draw_weapons(columns);
    draw_weapon_frame();
    draw_divider();
    if (boss.boss_active)
        draw_boss_bar();
    draw_spare_ships();
    draw_scores();
}
