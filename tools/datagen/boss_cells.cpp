#include "sprite_sheets.h"

#include "relief.h"
#include "sheet_layout.h"

namespace {

// Core boss: a magenta fortress with a socket for its spinning core below the
// middle; its turrets sit over its corners.
void draw_core_fortress(BITMAP* sheet)
{
    BITMAP* art = cell_canvas(large_enemy_cuts[L_CORE_BOSS_BODY].cell);
    emboss_symmetric(art, MAGENTA, 5, [](BITMAP* m) {
        poly(m, {30, 2, 64, 2, 92, 30, 92, 62, 64, 90, 30, 90, 2, 62, 2, 30});
    });
    emboss_symmetric(art, PLUM, 3, [](BITMAP* m) {
        poly(m, {34, 10, 60, 10, 82, 32, 82, 46, 12, 46, 12, 32});
    });
    emboss_symmetric(art, GOLD, 2, [](BITMAP* m) {
        rectfill(m, 8, 52, 24, 58, MASK);
        rectfill(m, 40, 80, 54, 86, MASK);
    });
    emboss(art, GLASS, 3, [](BITMAP* m) { ellipsefill(m, 47, 26, 14, 9, MASK); });
    emboss(art, ORCHID, 3, [](BITMAP* m) { circlefill(m, 47, 58, 17, MASK); });
    circlefill(art, 47, 58, 13, SEAM);
    for (int x : {20, 74})
        lamp(art, x, 70, 2, LAMP_GOLD, LAMP_GOLD_HOT);
    place_outlined(sheet, art, large_enemy_cuts[L_CORE_BOSS_BODY]);
}

// A turret pod with its cannon on its right, at its lower end or its upper
// one: drawn as the game shows the lower pod at the lower left of the core
// boss and the upper pod at the upper right.
BITMAP* turret_pod(int muzzle_y, int muzzle_dir)
{
    BITMAP* art = cell_canvas(large_enemy_cuts[L_CORE_TURRET_LOWER_LEFT].cell);
    emboss(art, GOLD, 4, [](BITMAP* m) { ellipsefill(m, 10, 35, 8, 33, MASK); });
    emboss(art, PLUM, 2, [](BITMAP* m) { rectfill(m, 5, 20, 15, 50, MASK); });
    emboss(art, ORCHID, 1, [&](BITMAP* m) {
        poly(m, {10, muzzle_y - 3 * muzzle_dir, 20, muzzle_y - muzzle_dir, 20, muzzle_y + 2 * muzzle_dir, 10,
                 muzzle_y + 2 * muzzle_dir});
    });
    lamp(art, 10, 35, 2, LAMP_RED, LAMP_RED_HOT);
    return art;
}

void draw_core_turrets(BITMAP* sheet)
{
    // The lower turrets fire from their lower ends, the upper ones from
    // their upper ends; the cells of the other two mirror these.
    place_outlined(sheet, turret_pod(62, 1), large_enemy_cuts[L_CORE_TURRET_LOWER_LEFT]);
    place_outlined(sheet, turret_pod(8, -1), large_enemy_cuts[L_CORE_TURRET_UPPER_RIGHT]);
}

// Orbit boss: the left of two orchid claws that close round its heart.
void draw_orbit_claw(BITMAP* sheet)
{
    BITMAP* art = cell_canvas(large_enemy_cuts[L_ORBIT_BOSS_HALF].cell);
    emboss(art, ORCHID, 4, [](BITMAP* m) {
        ellipsefill(m, 29, 30, 27, 28, MASK);
        ellipsefill(m, 34, 30, 17, 20, 0);
        poly(m, {10, 50, 24, 56, 22, 68, 14, 68});
    });
    emboss(art, GOLD, 2, [](BITMAP* m) { poly(m, {8, 20, 12, 14, 12, 40, 8, 36}); });
    lamp(art, 15, 62, 2, LAMP_GOLD, LAMP_GOLD_HOT);
    lamp(art, 16, 8, 2, LAMP_RED, LAMP_RED_HOT);
    place_outlined(sheet, art, large_enemy_cuts[L_ORBIT_BOSS_HALF]);
}

// Carrier: a wide flight deck over two engine nacelles, with three turret
// sockets.
void draw_carrier(BITMAP* sheet)
{
    BITMAP* art = cell_canvas(large_enemy_cuts[L_CARRIER_BOSS].cell);
    emboss_symmetric(art, MAGENTA, 4, [](BITMAP* m) {
        poly(m, {74, 2, 104, 8, 146, 22, 146, 36, 104, 40, 90, 54, 58, 54, 44, 40, 2, 36, 2, 22, 44, 8});
    });
    emboss_symmetric(art, PLUM, 3, [](BITMAP* m) { rectfill(m, 27, 24, 45, 59, MASK); });
    emboss_symmetric(art, GOLD, 2, [](BITMAP* m) { rectfill(m, 30, 54, 42, 59, MASK); });
    emboss(art, PLUM, 3, [](BITMAP* m) {
        rectfill(m, 58, 10, 90, 20, MASK);
        circlefill(m, 74, 39, 8, MASK);
    });
    for (int x : {35, 113, 74})
        circlefill(art, x, x == 74 ? 39 : 31, 6, SEAM);
    for (int x = 10; x < 140; x += 12)
        if (x < 50 || x > 98)
            putpixel(art, x, 29, LAMP_GOLD);
    place_outlined(sheet, art, large_enemy_cuts[L_CARRIER_BOSS]);
}

} // namespace

void draw_boss_cells(BITMAP* sheet)
{
    draw_core_fortress(sheet);
    draw_core_turrets(sheet);
    draw_orbit_claw(sheet);
    draw_carrier(sheet);
}
