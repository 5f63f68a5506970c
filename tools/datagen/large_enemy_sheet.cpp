/*
 * Draws every large enemy's parts onto one sheet. Each drawer starts from a blank canvas the size
 * of its part's cell and builds the part in layers, each one an emboss or emboss_symmetric call
 * that takes a ramp, a number and a lambda painting the layer's shape into the mask m with MASK.
 * It then adds lamps and seams, and place_outlined puts the art on the sheet at the part's cut.
 * Parts that recur mirrored, such as crossfire arms and beamer prongs, are drawn once.
 */
#include "sprite_sheets.h"

#include "relief.h"
#include "sheet_layout.h"

#include "core/data_files.h"

namespace {

// Pinwheel: a magenta crescent whose hub spins under its lower middle.
void draw_pinwheel(BITMAP* sheet)
{
    // Coordinates are in the cell's canvas, and the design centres on x = 43: the hub sits at 43
    // and the lamps at 14 and 72 are each 29 from it.
    BITMAP* art = cell_canvas(large_enemy_cuts[L_PINWHEEL].cell);
    emboss_symmetric(art, MAGENTA, 4, [](BITMAP* m) {
        ellipsefill(m, 43, 26, 41, 20, MASK);
        circlefill(m, 43, 48, 14, MASK);
    });
    emboss_symmetric(art, PLUM, 2, [](BITMAP* m) {
        poly(m, {43, 4, 50, 12, 48, 36, 38, 36, 36, 12});
        poly(m, {6, 28, 30, 20, 30, 26, 8, 34});
    });
    // The orchid hub (radius 12 at y 50) lies inside the magenta disc (radius 14 at y 48) and is
    // embossed after it.
    emboss(art, ORCHID, 2, [](BITMAP* m) { circlefill(m, 43, 50, 12, MASK); });
    emboss(art, GLASS, 2, [](BITMAP* m) { ellipsefill(m, 43, 16, 4, 6, MASK); });
    for (int x : {14, 72})
        lamp(art, x, 24, 2, LAMP_GOLD, LAMP_GOLD_HOT);
    place_outlined(sheet, art, large_enemy_cuts[L_PINWHEEL]);
}

// Scatter gunship: a broad magenta hull with a gun bay under its middle where
// the charge gathers.
void draw_scatter_gunship(BITMAP* sheet)
{
    BITMAP* art = cell_canvas(large_enemy_cuts[L_SCATTER_GUNSHIP].cell);
    emboss_symmetric(art, MAGENTA, 3, [](BITMAP* m) {
        // The hull is symmetric about x = 54, with its points pairing off as 4 and 104, 2 and 106,
        // 38 and 70, 44 and 64, and the lamps at 20 and 88 sit 34 either side.
        poly(m, {54, 6, 70, 20, 106, 44, 104, 58, 72, 56, 64, 70, 44, 70, 36, 56, 4, 58, 2, 44, 38, 20});
    });
    emboss_symmetric(art, GOLD, 2, [](BITMAP* m) {
        poly(m, {8, 46, 36, 34, 38, 42, 10, 52});
        rectfill(m, 46, 8, 62, 12, MASK);
    });
    emboss_symmetric(art, PLUM, 3, [](BITMAP* m) { ellipsefill(m, 54, 32, 16, 20, MASK); });
    emboss(art, GLASS, 2, [](BITMAP* m) { ellipsefill(m, 54, 24, 6, 8, MASK); });
    emboss(art, ORCHID, 2, [](BITMAP* m) { circlefill(m, 54, 51, 10, MASK); });
    // A radius-6 seam disc inside the radius-10 bay leaves a ring 4 pixels wide round it.
    circlefill(art, 54, 51, 6, SEAM);
    for (int x : {20, 88})
        lamp(art, x, 50, 2, LAMP_GOLD, LAMP_GOLD_HOT);
    place_outlined(sheet, art, large_enemy_cuts[L_SCATTER_GUNSHIP]);
}

// Twin gunship: magenta armour round a central turret ring, a gun pod on each
// side.
void draw_twin_gunship(BITMAP* sheet)
{
    BITMAP* art = cell_canvas(large_enemy_cuts[L_TWIN_GUNSHIP].cell);
    emboss_symmetric(art, MAGENTA, 4, [](BITMAP* m) {
        poly(m, {44, 2, 60, 12, 74, 30, 70, 50, 56, 66, 32, 66, 18, 50, 14, 30, 28, 12});
    });
    emboss_symmetric(art, PLUM, 3, [](BITMAP* m) {
        // The plum block spans x 2 to 20. The seams at 11 and 77 are its middle and that point
        // reflected about the hull's centre, x = 44 (44 - 33 and 44 + 33).
        rectfill(m, 2, 22, 20, 46, MASK);
        rectfill(m, 18, 30, 26, 38, MASK);
    });
    emboss_symmetric(art, GOLD, 1, [](BITMAP* m) { rectfill(m, 8, 14, 14, 24, MASK); });
    emboss(art, ORCHID, 3, [](BITMAP* m) { circlefill(m, 44, 34, 19, MASK); });
    for (int x : {11, 77})
        circlefill(art, x, 34, 4, SEAM);
    for (int x : {30, 58})
        lamp(art, x, 60, 2, LAMP_GOLD, LAMP_GOLD_HOT);
    place_outlined(sheet, art, large_enemy_cuts[L_TWIN_GUNSHIP]);
}

// A pod of four shell plates that part in three steps around its glowing
// core.
void draw_pod_frames(BITMAP* sheet, LargeEnemySprite closed, const Ramp& shell, int glow_core)
{
    constexpr int CX = 23, CY = 19;
    // Frame f = 0, 1, 2 uses cut closed + f, so the three cuts must follow one another in
    // LargeEnemySprite. The hub grows 8, 9, 10, the core 2, 4, 6, and each plate moves 2f pixels
    // out along its diagonal.
    for (int f = 0; f < 3; f++) {
        const SheetCut& cut = large_enemy_cuts[closed + f];
        BITMAP* art = cell_canvas(cut.cell);
        emboss(art, PLUM, 2, [&](BITMAP* m) { circlefill(m, CX, CY, 8 + f, MASK); });
        circlefill(art, CX, CY, 2 + 2 * f, glow_core);
        for (int q = 0; q < 4; q++) {
            // q = 0, 1, 2, 3 picks the top-left, top-right, bottom-left and bottom-right plate.
            const int sx = q % 2 ? 1 : -1;
            const int sy = q / 2 ? 1 : -1;
            const int ox = CX + sx * 2 * f, oy = CY + sy * 2 * f;
            emboss(art, shell, 3, [&](BITMAP* m) {
                ellipsefill(m, ox, oy, 16, 14, MASK);
                // Keep the quarter on this plate's side, less a seam.
                rectfill(m, sx < 0 ? ox : 0, 0, sx < 0 ? m->w - 1 : ox, m->h - 1, 0);
                // Each plate also loses its own centre column and row. For f = 0 the left plates
                // end at x 22 and the right ones start at 24, a one-pixel seam at 23, and for f =
                // 2 they end at 18 and start at 28, a gap of nine.
                rectfill(m, 0, sy < 0 ? oy : 0, m->w - 1, sy < 0 ? m->h - 1 : oy, 0);
            });
        }
        // The gold point reaches y = 42, so only a cell taller than 42 rows gets it.
        if (cut.cell.h > 42)
            emboss_symmetric(art, GOLD, 1, [](BITMAP* m) { poly(m, {19, 36, 23, 42, 27, 36}); });
        place_outlined(sheet, art, cut);
    }
}

// Crossfire: a magenta hub that carries a turning gun, and the top-left of its
// four arms; the others are that arm mirrored.
void draw_crossfire(BITMAP* sheet)
{
    BITMAP* hub = cell_canvas(large_enemy_cuts[L_CROSSFIRE_HUB].cell);
    // The octagon centres on (22, 22). The lamps take x from i's low bit and y from its high bit,
    // sitting at 8 and 36 on each axis, 14 either side of the centre.
    emboss(hub, MAGENTA, 4, [](BITMAP* m) { poly(m, {14, 2, 30, 2, 42, 14, 42, 30, 30, 42, 14, 42, 2, 30, 2, 14}); });
    emboss(hub, PLUM, 2, [](BITMAP* m) { circlefill(m, 22, 22, 13, MASK); });
    for (int i = 0; i < 4; i++)
        lamp(hub, i % 2 ? 36 : 8, i / 2 ? 36 : 8, 1, LAMP_GOLD, LAMP_GOLD_HOT);
    place_outlined(sheet, hub, large_enemy_cuts[L_CROSSFIRE_HUB]);

    BITMAP* arm = cell_canvas(large_enemy_cuts[L_CROSSFIRE_ARM].cell);
    emboss(arm, MAGENTA, 3, [](BITMAP* m) { poly(m, {2, 2, 14, 2, 33, 18, 33, 30, 20, 30, 2, 14}); });
    emboss(arm, GOLD, 2, [](BITMAP* m) { poly(m, {4, 4, 11, 4, 11, 8, 8, 11, 4, 11}); });
    emboss(arm, PLUM, 1, [](BITMAP* m) { poly(m, {14, 10, 26, 20, 24, 22, 12, 12}); });
    place_outlined(sheet, arm, large_enemy_cuts[L_CROSSFIRE_ARM]);
}

// Heavy gunship: a glass-domed hub with four armoured limbs that spread.
void draw_heavy_gunship(BITMAP* sheet)
{
    BITMAP* hub = cell_canvas(large_enemy_cuts[L_HEAVY_GUNSHIP_HUB].cell);
    // The hub disc of radius 12 at (13, 13) spans 1 to 25, with the glass dome half its radius.
    emboss(hub, PLUM, 4, [](BITMAP* m) { circlefill(m, 13, 13, 12, MASK); });
    emboss(hub, GLASS, 3, [](BITMAP* m) { circlefill(m, 13, 13, 6, MASK); });
    place_outlined(sheet, hub, large_enemy_cuts[L_HEAVY_GUNSHIP_HUB]);

    BITMAP* upper = cell_canvas(large_enemy_cuts[L_HEAVY_GUNSHIP_UPPER_LIMB].cell);
    emboss(upper, MAGENTA, 3, [](BITMAP* m) { poly(m, {2, 8, 8, 2, 28, 20, 28, 28, 20, 28}); });
    emboss(upper, GLASS, 1, [](BITMAP* m) { poly(m, {4, 8, 8, 4, 12, 8, 8, 12}); });
    place_outlined(sheet, upper, large_enemy_cuts[L_HEAVY_GUNSHIP_UPPER_LIMB]);

    BITMAP* lower = cell_canvas(large_enemy_cuts[L_HEAVY_GUNSHIP_LOWER_LIMB].cell);
    emboss(lower, MAGENTA, 3, [](BITMAP* m) { poly(m, {25, 2, 25, 9, 8, 25, 2, 25, 2, 18, 18, 2}); });
    emboss(lower, GOLD, 1, [](BITMAP* m) { poly(m, {3, 19, 7, 23, 3, 23}); });
    place_outlined(sheet, lower, large_enemy_cuts[L_HEAVY_GUNSHIP_LOWER_LIMB]);
}

// Beamer: an orchid eye-pod with four long prongs; the cell holds the lower
// left prong, the others are its mirror images.
void draw_beamer(BITMAP* sheet)
{
    BITMAP* body = cell_canvas(large_enemy_cuts[L_BEAMER_BODY].cell);
    emboss_symmetric(body, ORCHID, 5, [](BITMAP* m) {
        // Together a wide ellipse (30 by 24) and a tall one (16 by 31), both at (34, 33), make a
        // body that bulges on all four sides. The lamps at 12 and 56 are 22 either side of x = 34.
        ellipsefill(m, 34, 33, 30, 24, MASK);
        ellipsefill(m, 34, 33, 16, 31, MASK);
    });
    emboss(body, GLASS, 3, [](BITMAP* m) { circlefill(m, 34, 33, 12, MASK); });
    for (int x : {12, 56})
        lamp(body, x, 33, 2, LAMP_GOLD, LAMP_GOLD_HOT);
    place_outlined(sheet, body, large_enemy_cuts[L_BEAMER_BODY]);

    BITMAP* prong = cell_canvas(large_enemy_cuts[L_BEAMER_PRONG].cell);
    emboss(prong, PLUM, 3, [](BITMAP* m) { poly(m, {4, 2, 19, 2, 17, 30, 10, 51, 5, 30}); });
    emboss(prong, GLASS, 2, [](BITMAP* m) { poly(m, {8, 8, 15, 8, 13, 26, 10, 26}); });
    place_outlined(sheet, prong, large_enemy_cuts[L_BEAMER_PRONG]);
}

// Flapper gunner: the left of two magenta side hulls round a small cockpit.
void draw_flapper_gunner_side(BITMAP* sheet)
{
    BITMAP* art = cell_canvas(large_enemy_cuts[L_FLAPPER_GUNNER_SIDE].cell);
    emboss(art, MAGENTA, 3, [](BITMAP* m) { poly(m, {12, 2, 18, 8, 18, 38, 12, 43, 6, 38, 2, 14}); });
    emboss(art, PLUM, 1, [](BITMAP* m) { rectfill(m, 9, 30, 13, 43, MASK); });
    lamp(art, 11, 12, 2, LAMP_GOLD, LAMP_GOLD_HOT);
    place_outlined(sheet, art, large_enemy_cuts[L_FLAPPER_GUNNER_SIDE]);
}

} // namespace

void write_large_enemy_sheet(const std::string& gfx_directory)
{
    // One canvas holds the whole sheet. Each drawer places its cells by their cuts, and
    // draw_boss_cells adds its own before the sheet is saved.
    BITMAP* sheet = new_canvas(1065, 98);
    draw_pinwheel(sheet);
    draw_scatter_gunship(sheet);
    draw_twin_gunship(sheet);
    // The same pod is drawn twice: the small one with orchid plates and a red-hot core, the big
    // one with magenta plates and a gold core, each from its own first cut.
    draw_pod_frames(sheet, L_POD_OPENING, ORCHID, LAMP_RED_HOT);
    draw_pod_frames(sheet, L_BIG_POD_OPENING, MAGENTA, LAMP_GOLD);
    draw_crossfire(sheet);
    draw_heavy_gunship(sheet);
    draw_beamer(sheet);
    draw_flapper_gunner_side(sheet);
    draw_boss_cells(sheet);
    save_sheet(gfx_directory, LARGE_ENEMY_SHEET, sheet);
}
