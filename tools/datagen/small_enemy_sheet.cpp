#include "sprite_sheets.h"

#include "mesh.h"
#include "relief.h"
#include "sheet_layout.h"

#include "core/data_files.h"

namespace {

// Small fighters that bank are models; the rest are embossed shapes. Every
// cell is drawn the way the game shows it.

// Dart: a crimson core pod between two warm grey blades that open when it fires.
void draw_dart(BITMAP* sheet)
{
    BITMAP* core = cell_canvas(small_enemy_cuts[S_DART_BODY].cell);
    emboss(core, CRIMSON, 3, [](BITMAP* m) { circlefill(m, 8, 8, 7, MASK); });
    emboss(core, WARM_GREY, 1, [](BITMAP* m) { circlefill(m, 8, 8, 3, MASK); });
    lamp(core, 8, 8, 1, LAMP_BLUE, 125);
    place_outlined(sheet, core, small_enemy_cuts[S_DART_BODY]);

    BITMAP* blade = cell_canvas(small_enemy_cuts[S_DART_WING].cell);
    emboss(blade, WARM_GREY, 2, [](BITMAP* m) {
        const int outline[] = {10, 1, 11, 19, 2, 20, 1, 15, 6, 6};
        polygon(m, 5, outline, MASK);
    });
    emboss(blade, CRIMSON, 1, [](BITMAP* m) {
        const int stripe[] = {3, 16, 9, 14, 9, 17, 3, 18};
        polygon(m, 4, stripe, MASK);
    });
    place_outlined(sheet, blade, small_enemy_cuts[S_DART_WING]);
}

// Pinwheel leg: a strut from under the body out to a clawed foot.
void draw_pinwheel_leg(BITMAP* sheet)
{
    BITMAP* leg = cell_canvas(small_enemy_cuts[S_PINWHEEL_LEG].cell);
    emboss(leg, WARM_GREY, 2, [](BITMAP* m) {
        const int strut[] = {27, 1, 27, 7, 10, 20, 6, 16};
        polygon(m, 4, strut, MASK);
    });
    emboss(leg, CRIMSON, 3, [](BITMAP* m) { circlefill(m, 7, 18, 6, MASK); });
    emboss(leg, EMBER, 1, [](BITMAP* m) {
        const int claw[] = {2, 20, 6, 24, 3, 24};
        polygon(m, 3, claw, MASK);
        const int toe[] = {9, 22, 12, 24, 8, 24};
        polygon(m, 3, toe, MASK);
    });
    lamp(leg, 7, 18, 2, LAMP_GOLD, LAMP_GOLD_HOT);
    place_outlined(sheet, leg, small_enemy_cuts[S_PINWHEEL_LEG]);
}

// Swooper: forward-swept wings and two engines at the tail; it banks by
// rolling the model.
const Vec3 swooper_nose{0, -1, 0.1};
const Vec3 swooper_brow{-0.16, -0.45, 0.3};
const Vec3 swooper_ridge{0, -0.2, 0.45};
const Vec3 swooper_back{0, 0.8, 0.3};
const Vec3 swooper_waist{-0.22, 0.5, 0.15};
const Vec3 swooper_root{-0.2, 0.1, 0.05};
const Vec3 swooper_tip{-1, -0.35, -0.05};
const Vec3 swooper_tip_back{-0.95, -0.05, -0.05};
const Vec3 swooper_pod_front{-0.42, -0.05, 0.12};
const Vec3 swooper_pod_back{-0.42, 1, 0.12};
const Vec3 swooper_pod_inner{-0.28, 0.9, 0.05};
const Vec3 swooper_pod_outer{-0.56, 0.9, 0.05};

const Facet swooper_half[] = {
    {swooper_nose, swooper_ridge, swooper_brow, &CRIMSON},
    {swooper_ridge, swooper_back, swooper_brow, &GLASS},
    {swooper_brow, swooper_back, swooper_waist, &CRIMSON},
    {swooper_root, swooper_tip, swooper_tip_back, &WARM_GREY},
    {swooper_root, swooper_tip_back, swooper_waist, &WARM_GREY},
    {swooper_pod_front, swooper_pod_back, swooper_pod_inner, &EMBER},
    {swooper_pod_front, swooper_pod_outer, swooper_pod_back, &EMBER},
};

// Escort: a narrow dart with one engine slung under its tail.
const Vec3 escort_nose{0, -1, 0.15};
const Vec3 escort_ridge{0, 0.3, 0.45};
const Vec3 escort_side{-0.3, 0.2, 0.1};
const Vec3 escort_tail{0, 0.85, 0.2};
const Vec3 escort_tip{-1, 0.75, -0.05};
const Vec3 escort_tip_back{-0.85, 0.95, -0.05};
const Vec3 escort_engine_front{0, 0.2, -0.3};
const Vec3 escort_engine_side{-0.25, 1, -0.3};

const Facet escort_half[] = {
    {escort_nose, escort_ridge, escort_side, &CRIMSON},
    {escort_ridge, escort_tail, escort_side, &CRIMSON},
    {escort_side, escort_tip, escort_tip_back, &WARM_GREY},
    {escort_side, escort_tip_back, escort_tail, &WARM_GREY},
    {escort_engine_front, escort_engine_side, Vec3{0, 1, -0.3}, &EMBER},
};

constexpr int MAX_MODEL_FACETS = 16;
constexpr double BANK_STEP = 0.32;  // radians per banking frame

// Level, then two banking frames, each stored upside down: the game turns
// them over and mirrors the banking frames for the other side.
template <int N>
void draw_banking_model(BITMAP* sheet, const Facet (&half)[N], SmallEnemySprite level)
{
    Facet facets[MAX_MODEL_FACETS];
    const int count = mirror_facets(half, N, facets);
    for (int n = 0; n < 3; n++) {
        const SheetCut& cut = small_enemy_cuts[level + n];
        const int w = cut.cell.w;
        const int h = cut.cell.h;
        BITMAP* art = cell_canvas(cut.cell);
        render_mesh(art, facets, count, {BANK_STEP * n, w / 2.0 - 1.5, h / 2.0 - 1.5, w / 2.0, h / 2.0});
        place_outlined(sheet, art, cut);
    }
}

// Diver: a crimson beetle whose two fins wiggle under it. The fins' cells
// share a sheet column, which both keep empty.
void draw_diver(BITMAP* sheet)
{
    BITMAP* body = cell_canvas(small_enemy_cuts[S_DIVER_BODY].cell);
    emboss_symmetric(body, CRIMSON, 3, [](BITMAP* m) { ellipsefill(m, 13, 8, 12, 6, MASK); });
    emboss_symmetric(body, WARM_GREY, 1, [](BITMAP* m) { rectfill(m, 3, 6, 7, 9, MASK); });
    emboss(body, GLASS, 2, [](BITMAP* m) { ellipsefill(m, 13, 6, 4, 3, MASK); });
    lamp(body, 5, 8, 1, LAMP_GOLD, LAMP_GOLD_HOT);
    lamp(body, 21, 8, 1, LAMP_GOLD, LAMP_GOLD_HOT);
    place_outlined(sheet, body, small_enemy_cuts[S_DIVER_BODY]);

    BITMAP* fin = cell_canvas(small_enemy_cuts[S_DIVER_LEFT_FIN].cell);
    emboss(fin, EMBER, 2, [](BITMAP* m) {
        const int shape[] = {9, 1, 9, 5, 6, 13, 2, 12, 3, 4};
        polygon(m, 5, shape, MASK);
    });
    emboss(fin, WARM_GREY, 1, [](BITMAP* m) { line(m, 8, 3, 4, 11, MASK); });
    BITMAP* right = cell_canvas(small_enemy_cuts[S_DIVER_RIGHT_FIN].cell);
    draw_sprite_h_flip(right, fin, 0, 0);
    place_outlined(sheet, fin, small_enemy_cuts[S_DIVER_LEFT_FIN]);
    place_outlined(sheet, right, small_enemy_cuts[S_DIVER_RIGHT_FIN]);
}

// Flapper: an ember-red shell in two halves that part as its wings beat.
void draw_flapper_shell(BITMAP* sheet)
{
    BITMAP* half = cell_canvas(small_enemy_cuts[S_FLAPPER_SHELL].cell);
    emboss(half, EMBER, 3, [](BITMAP* m) {
        ellipsefill(m, 9, 11, 8, 10, MASK);
        rectfill(m, 9, 0, 9, 21, 0);
    });
    emboss(half, WARM_GREY, 1, [](BITMAP* m) { line(m, 3, 6, 3, 15, MASK); });
    place_outlined(sheet, half, small_enemy_cuts[S_FLAPPER_SHELL]);
}

// Twin flapper: a crimson head over two hull halves. The right half's cell is
// cut taller than the left's; its extra rows stay empty.
void draw_twin_flapper(BITMAP* sheet)
{
    BITMAP* half = cell_canvas(small_enemy_cuts[S_TWIN_FLAPPER_HALF].cell);
    emboss(half, WARM_GREY, 2, [](BITMAP* m) {
        const int shape[] = {7, 1, 2, 2, 1, 6, 4, 10, 7, 10};
        polygon(m, 5, shape, MASK);
    });
    lamp(half, 4, 5, 1, LAMP_RED_HOT, LAMP_GOLD_HOT);
    place_outlined(sheet, half, small_enemy_cuts[S_TWIN_FLAPPER_HALF]);

    BITMAP* head = cell_canvas(small_enemy_cuts[S_TWIN_FLAPPER_HEAD].cell);
    emboss_symmetric(head, CRIMSON, 2, [](BITMAP* m) { ellipsefill(m, 7, 5, 6, 3, MASK); });
    emboss(head, GLASS, 1, [](BITMAP* m) { ellipsefill(m, 7, 4, 2, 1, MASK); });
    putpixel(head, 4, 5, LAMP_GOLD);
    putpixel(head, 10, 5, LAMP_GOLD);
    place_outlined(sheet, head, small_enemy_cuts[S_TWIN_FLAPPER_HEAD]);
}

} // namespace

void write_small_enemy_sheet(const std::string& gfx_directory)
{
    BITMAP* sheet = new_canvas(362, 32);
    draw_dart(sheet);
    draw_pinwheel_leg(sheet);
    draw_banking_model(sheet, swooper_half, S_SWOOPER_LEVEL);
    draw_diver(sheet);
    draw_flapper_shell(sheet);
    draw_twin_flapper(sheet);
    draw_banking_model(sheet, escort_half, S_ESCORT_LEVEL);
    save_sheet(gfx_directory, SMALL_ENEMY_SHEET, sheet);
}
