/*
 * Measures the prepared game art against readability limits and appends one row per measure to a
 * Report, each with its value, comparison, limit, whether it is binding and a unit. Ship outlines
 * are taken once from the sprite frames, then tallied against every sampled backdrop of each stage
 * through a per-stage table of colour pairs that meet the contrast wanted. Enemy bullet colours
 * come from drawing each bullet kind with the game's own drawing into display[0], after clearing
 * the enemy_bullets array. That leaves both the array and that bitmap changed for anything that
 * runs afterwards. Those colours then judge the backdrops, tiles, lattices and the shot sheet
 * under each stage's palette.
 */
#include "art_measures.h"

#include "colour_science.h"
#include "game_frames.h"

#include "core/angles.h"
#include "core/data_files.h"
#include "core/game_state.h"
#include "display/palette.h"
#include "display/splash_pictures.h"
#include "frontend/controls_line.h"
#include "game/settings.h"
#include "display/playfield.h"
#include "projectiles/enemy_bullets.h"
#include "display/enemy_bullet_drawing.h"
#include "sprites/sheet_cells.h"
#include "sprites/sprite_sets.h"

#include <allegro.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace {

// Contrast ratio an outline pixel must reach against the backdrop pixel under it to count as
// standing out; the rows call it 3:1.
constexpr double OUTLINE_CONTRAST = 3.0;
// Lab distance under which a palette colour counts as like one of the bullets' colours.
constexpr double BULLET_LIKE_DISTANCE = 20.0;
// A blob this small in a bullet's hue reads as a bullet.
constexpr int BULLET_SIZED_BLOB = 6;
// Hues closer than this to a bullet's are a bullet's hue.
constexpr double BULLET_HUE_REACH = 15.0;
// Degrees of hue that the shots' own colours must keep from every hue an enemy bullet shows.
constexpr double SHOT_HUE_GAP = 40.0;

// Inclusive ranges of player_rles frames, so each set holds eleven frames.
constexpr int SMALL_SHIP_FIRST = 0;
constexpr int SMALL_SHIP_LAST = 10;
constexpr int LARGE_SHIP_FIRST = 21;
constexpr int LARGE_SHIP_LAST = 31;
// The ship is tried at every place of this grid on each sampled frame.
constexpr int GRID_STEP_X = 12;
constexpr int GRID_STEP_Y = 20;

// The ground the enemy bullets are drawn on for collecting their colours:
// base colour 1, so a translucent colour shows as itself.
constexpr int BULLET_GROUND = 1;

// The caller owns the returned bitmap and must destroy it. Clearing to index 0 first makes every
// transparent pixel of the sprite read as 0.
BITMAP* picture_of(const RLE_SPRITE* sprite)
{
    BITMAP* picture = create_bitmap(sprite->w, sprite->h);
    clear_to_color(picture, 0);
    draw_rle_sprite(picture, sprite, 0, 0);
    return picture;
}

// Any place off the picture counts as transparent, so opaque pixels on the frame's border always
// join the outline.
bool opaque(BITMAP* picture, int x, int y)
{
    return x >= 0 && y >= 0 && x < picture->w && y < picture->h && getpixel(picture, x, y) != 0;
}

// Tallies outline pixels and those that stand out.
struct OutlineTally {
    long pixels = 0;
    long standing_out = 0;

    // Gives 0 when nothing was tallied, rather than dividing by zero.
    double share() const { return pixels ? static_cast<double>(standing_out) / static_cast<double>(pixels) : 0.0; }
};

// Whether each pair of palette indices stands apart at the contrast wanted.
using ContrastTable = std::vector<char>;

// Built once per stage palette, so tallying costs one lookup per pixel rather than a contrast
// computation. With PAL_SIZE 256 the table holds 65536 entries, and the entry for a pair is at a *
// PAL_SIZE + b.
ContrastTable contrast_table(const RGB* palette)
{
    ContrastTable table(PAL_SIZE * PAL_SIZE);
    for (int a = 0; a < PAL_SIZE; a++)
        for (int b = 0; b < PAL_SIZE; b++)
            table[static_cast<size_t>(a * PAL_SIZE + b)] = contrast_ratio(palette[a], palette[b]) >= OUTLINE_CONTRAST;
    return table;
}

// A ship frame's outline: its opaque pixels beside a transparent one or
// the frame's edge.
struct OutlinePixel {
    int x, y, index;
};
struct ShipOutline {
    int w, h;
    std::vector<OutlinePixel> pixels;
};

ShipOutline outline_of(const RLE_SPRITE* sprite)
{
    BITMAP* ship = picture_of(sprite);
    ShipOutline outline{ship->w, ship->h, {}};
    for (int y = 0; y < ship->h; y++)
        for (int x = 0; x < ship->w; x++) {
            // Only the four side neighbours are tested, so a pixel whose only transparent
            // neighbours are diagonal is not outline.
            const bool edge = !opaque(ship, x + 1, y) || !opaque(ship, x - 1, y) || !opaque(ship, x, y + 1)
                           || !opaque(ship, x, y - 1);
            if (opaque(ship, x, y) && edge)
                outline.pixels.push_back({x, y, getpixel(ship, x, y)});
        }
    destroy_bitmap(ship);
    return outline;
}

std::vector<ShipOutline> ship_outlines(int first, int last)
{
    std::vector<ShipOutline> outlines;
    for (int i = first; i <= last; i++)
        outlines.push_back(outline_of(player_rles[i]));
    return outlines;
}

// Only places where the whole ship fits are tried, which keeps every read inside the backdrop. A
// backdrop 100 pixels wide and a ship 30 wide give lefts 0, 12, 24, 36, 48 and 60. Every outline
// pixel at every place adds one to the tally.
void tally_outline(const ShipOutline& ship, BITMAP* backdrop, const ContrastTable& apart, OutlineTally& tally)
{
    for (int top = 0; top + ship.h <= backdrop->h; top += GRID_STEP_Y)
        for (int left = 0; left + ship.w <= backdrop->w; left += GRID_STEP_X)
            for (const OutlinePixel& p : ship.pixels) {
                // The backdrop's row memory is read directly as 8-bit palette indices.
                const int under = backdrop->line[top + p.y][left + p.x];
                tally.pixels++;
                tally.standing_out += apart[static_cast<size_t>(p.index * PAL_SIZE + under)];
            }
}

// Every enemy bullet kind in every colour set and stage of growth, drawn
// by the game's own drawing on a plain ground; the colours it leaves.
std::set<int> enemy_bullet_indices()
{
    // EB_BEAM is left out because its colour set and age are passed differently below.
    const std::array kinds{EB_ORB, EB_ORB_LARGE, EB_ORB_HUGE, EB_SPINNER, EB_FIREBALL, EB_EMBER,
                           EB_ARROW, EB_DART, EB_STAR, EB_BALL};
    std::set<int> indices;
    // Only the bullets placed here are drawn.
    for (auto& side : enemy_bullets)
        for (EnemyBullet& bullet : side)
            bullet = {};
    // Draws one bullet alone and keeps its colours. A beam keeps its phase
    // where others keep their colour set, and its colour set where others
    // keep their age.
    auto collect = [&indices](EnemyBulletType kind, int colour, int age) {
        // Only slot [0][0] is used, and every other slot was emptied, so the picture holds this
        // bullet alone.
        EnemyBullet& b = enemy_bullets[0][0];
        b = {};
        b.type = kind;
        b.x = 160 * UNITS_PER_PIXEL;
        b.y = 240 * UNITS_PER_PIXEL;
        b.x_start = 100 * UNITS_PER_PIXEL;
        b.y_start = 100 * UNITS_PER_PIXEL;
        b.angle = HEADING_DOWN;
        b.colour = colour;
        b.age = age;
        b.frame = age;
        // The clip is reset so a clip left from earlier drawing cannot cut the bullet short.
        set_clip_rect(display[0], 0, 0, display[0]->w - 1, display[0]->h - 1);
        // Any index other than the ground afterwards is the bullet's.
        clear_to_color(display[0], BULLET_GROUND);
        draw_enemy_bullets();
        for (int y = 0; y < display[0]->h; y++)
            for (int x = 0; x < display[0]->w; x++)
                if (const int index = getpixel(display[0], x, y); index != BULLET_GROUND)
                    indices.insert(index);
        // The slot is emptied again, so the next call and later drawing start with no bullets.
        b = {};
    };
    // Each age is also used as the animation frame.
    constexpr int AGES[] = {0, 6, 12, 18, 40, 70};
    constexpr int BEAM_PHASES[] = {10, 28, 100, 200, 280};
    for (int set = 0; set < EFFECT_COLOUR_SETS; set++) {
        for (EnemyBulletType kind : kinds)
            for (int age : AGES)
                collect(kind, set, age);
        for (int phase : BEAM_PHASES)
            collect(EB_BEAM, phase, set);
    }
    return indices;
}

struct BulletColours {
    std::vector<RGB> colours;
    std::vector<double> hues;
    // By palette index: close to a bullet's colour, and in a bullet's hue.
    std::array<bool, PAL_SIZE> like{};
    std::array<bool, PAL_SIZE> hued{};
};

bool like_a_bullet(const RGB& colour, const BulletColours& bullets)
{
    return std::any_of(bullets.colours.begin(), bullets.colours.end(),
                       [&](const RGB& b) { return lab_distance(colour, b) < BULLET_LIKE_DISTANCE; });
}

// A colour whose hue_degrees is negative is never in a bullet's hue, and only non-negative hues
// are kept in the hue list.
bool in_a_bullets_hue(const RGB& colour, const BulletColours& bullets)
{
    const double hue = hue_degrees(colour);
    return hue >= 0.0 && std::any_of(bullets.hues.begin(), bullets.hues.end(),
                                     [&](double b) { return hue_gap(hue, b) < BULLET_HUE_REACH; });
}

// Index 0 is skipped, so transparent pixels never count as bullet-like or in a bullet's hue.
BulletColours bullet_colours(const std::set<int>& indices, const RGB* palette)
{
    BulletColours bullets;
    for (int index : indices) {
        bullets.colours.push_back(palette[index]);
        if (const double hue = hue_degrees(palette[index]); hue >= 0.0)
            bullets.hues.push_back(hue);
    }
    for (int index = 1; index < PAL_SIZE; index++) {
        bullets.like[static_cast<size_t>(index)] = like_a_bullet(palette[index], bullets);
        bullets.hued[static_cast<size_t>(index)] = in_a_bullets_hue(palette[index], bullets);
    }
    return bullets;
}

struct Likeness {
    long pixels = 0;
    long bullet_like = 0;
    int blobs = 0;
};

// Pixels of `picture` in the rectangle (0, 0, w, h); index 0 counts only
// when `counts_transparent`.
Likeness likeness(BITMAP* picture, int w, int h, bool counts_transparent, const BulletColours& bullets)
{
    Likeness result;
    // Row-major marks of pixels in a bullet's hue. Pixels that are skipped stay unmarked, so they
    // never join a blob.
    std::vector<char> hued(static_cast<size_t>(w * h), 0);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            const int index = getpixel(picture, x, y);
            if (index == 0 && !counts_transparent)
                continue;
            result.pixels++;
            result.bullet_like += bullets.like[static_cast<size_t>(index)];
            hued[static_cast<size_t>(y * w + x)] = bullets.hued[static_cast<size_t>(index)];
        }
    // Blobs of a bullet's hue, eight pixels a neighbourhood.
    std::vector<char> seen(hued.size(), 0);
    // Each unmarked start seeds a depth-first fill using an explicit stack. Every marked pixel is
    // visited once, because it is flagged as seen when it is pushed.
    for (int start = 0; start < w * h; start++) {
        if (!hued[static_cast<size_t>(start)] || seen[static_cast<size_t>(start)])
            continue;
        std::vector<int> todo{start};
        seen[static_cast<size_t>(start)] = 1;
        int size = 0;
        while (!todo.empty()) {
            const int at = todo.back();
            todo.pop_back();
            size++;
            for (int dy = -1; dy <= 1; dy++)
                for (int dx = -1; dx <= 1; dx++) {
                    // With w = 10, at = 23 gives x = 3 and y = 2 before the offsets. The index of
                    // an off-picture neighbour is only used after the bounds test has passed.
                    const int x = at % w + dx;
                    const int y = at / w + dy;
                    const size_t next = static_cast<size_t>(y * w + x);
                    if (x >= 0 && y >= 0 && x < w && y < h && hued[next] && !seen[next]) {
                        seen[next] = 1;
                        todo.push_back(y * w + x);
                    }
                }
        }
        // Only blobs of at most BULLET_SIZED_BLOB pixels count; larger patches of a bullet's hue
        // are not counted.
        result.blobs += size <= BULLET_SIZED_BLOB;
    }
    return result;
}

// Dividing by at least 1 keeps an empty picture at 0%. For example, 3 bullet-like pixels out of
// 600 give 0.5%, which is under the 1% limit. Any blob of bullet size fails the second row.
void add_likeness(Report& report, const std::string& name, const Likeness& l, bool binding)
{
    report.push_back({name + ": bullet-like share", 100.0 * static_cast<double>(l.bullet_like) /
                                                         static_cast<double>(std::max(1L, l.pixels)),
                      "<", 1.0, binding, "%"});
    report.push_back({name + ": bullet-sized blobs in a bullet's hue", static_cast<double>(l.blobs), "<=", 0.0,
                      binding, ""});
}

// Sums the likeness of every tile of the side; its blobs are found within each tile separately.
Likeness tiles_likeness(int side, const BulletColours& bullets)
{
    Likeness total;
    for (const RLE_SPRITE* tile : platform_rles[side]) {
        BITMAP* picture = picture_of(tile);
        const Likeness l = likeness(picture, picture->w, picture->h, false, bullets);
        destroy_bitmap(picture);
        total.pixels += l.pixels;
        total.bullet_like += l.bullet_like;
        total.blobs += l.blobs;
    }
    return total;
}

const char* const SIDE_NAMES[SIDE_COUNT] = {"left", "right"};

} // namespace

// Outlines are taken once, while the palette and contrast table change per stage. Each tally
// gathers every sampled frame, both display bitmaps and every grid place before it is compared
// with 90%.
void measure_ship_outlines(Report& report)
{
    const std::vector<ShipOutline> small = ship_outlines(SMALL_SHIP_FIRST, SMALL_SHIP_LAST);
    const std::vector<ShipOutline> large = ship_outlines(LARGE_SHIP_FIRST, LARGE_SHIP_LAST);
    for (int stage = FIRST_STAGE; stage <= LAST_STAGE; stage++) {
        PALETTE palette;
        compute_stage_palette(stage, palette);
        const ContrastTable apart = contrast_table(palette);
        OutlineTally small_tally, large_tally;
        for_sampled_backdrops(stage, [&] {
            for (BITMAP* backdrop : display) {
                for (const ShipOutline& ship : small)
                    tally_outline(ship, backdrop, apart, small_tally);
                for (const ShipOutline& ship : large)
                    tally_outline(ship, backdrop, apart, large_tally);
            }
        });
        const std::string where = "stage " + std::to_string(stage) + ": ";
        report.push_back({where + "small ship's outline at 3:1 or more", 100.0 * small_tally.share(), ">=", 90.0,
                          true, "%"});
        report.push_back({where + "large ship's outline at 3:1 or more", 100.0 * large_tally.share(), ">=", 90.0,
                          true, "%"});
    }
}

void measure_bullet_likeness(Report& report)
{
    const std::set<int> indices = enemy_bullet_indices();
    for (int stage = FIRST_STAGE; stage <= LAST_STAGE; stage++) {
        PALETTE palette;
        compute_stage_palette(stage, palette);
        const BulletColours bullets = bullet_colours(indices, palette);
        const std::string where = "stage " + std::to_string(stage) + " ";
        // The first stage is judged on its underlay pictures and tiles, and these rows are
        // binding. Later stages draw their backdrop into display and add non-binding rows.
        if (stage == FIRST_STAGE) {
            BITMAP* const backdrops[SIDE_COUNT] = {left_underlay, right_underlay};
            for (int side = 0; side < SIDE_COUNT; side++) {
                add_likeness(report, where + SIDE_NAMES[side] + " backdrop",
                             likeness(backdrops[side], UNDERLAY_WIDTH, UNDERLAY_PICTURE_HEIGHT, true, bullets),
                             true);
                add_likeness(report, where + SIDE_NAMES[side] + " tiles", tiles_likeness(side, bullets),
                             true);
            }
        } else {
            // The lattices' colours and lines are the game's own, not the
            // art's: shown, never failing.
            draw_stage_backdrop(stage);
            for (int side = 0; side < SIDE_COUNT; side++)
                add_likeness(report, where + SIDE_NAMES[side] + " lattice",
                             likeness(display[side], display[side]->w, display[side]->h, true, bullets),
                             false);
        }
    }
}

void measure_shot_hues(Report& report)
{
    const std::set<int> indices = enemy_bullet_indices();
    // A missing sheet becomes a failing row, 1 against a limit of 0, and no stage is measured.
    BITMAP* sheet = load_bitmap(LITTLE_SHEET, nullptr);
    if (!sheet) {
        report.push_back({"shot sheet missing", 1, "<=", 0, true, ""});
        return;
    }
    std::vector<SheetCell> cells(std::begin(thin_shot_cells), std::end(thin_shot_cells));
    cells.insert(cells.end(), std::begin(heavy_shot_cells), std::end(heavy_shot_cells));
    cells.push_back(angled_shot_cell);
    for (int stage = FIRST_STAGE; stage <= LAST_STAGE; stage++) {
        PALETTE palette;
        compute_stage_palette(stage, palette);
        const BulletColours bullets = bullet_colours(indices, palette);
        // 180 is the widest gap two hues on a circle can have, and it stays so when there are no
        // bullet hues.
        double nearest = 180.0;
        long own = 0, schemed = 0;
        for (const SheetCell& cell : cells)
            for (int y = cell.y; y < cell.y + cell.h; y++)
                for (int x = cell.x; x < cell.x + cell.w; x++) {
                    const int index = getpixel(sheet, x, y);
                    if (index == 0)
                        continue;
                    // Shade markers take the weapon's tints, which its power
                    // chooses.
                    if (index >= 12 && index <= 15) {
                        schemed++;
                        continue;
                    }
                    own++;
                    const double hue = hue_degrees(palette[index]);
                    for (double b : bullets.hues)
                        nearest = std::min(nearest, hue < 0.0 ? 0.0 : hue_gap(hue, b));
                }
        const std::string where = "stage " + std::to_string(stage) + ": ";
        // With no own-coloured pixels the gap is reported as 0.
        report.push_back({where + "shots' own colours, hue gap to enemy bullets", own ? nearest : 0.0, ">=",
                          SHOT_HUE_GAP, true, " deg"});
        // The share can never exceed 100%, so this row only shows the figure and is not binding.
        report.push_back({where + "shot pixels left to the power tints", 100.0 * static_cast<double>(schemed) /
                                                                          static_cast<double>(std::max(1L, own + schemed)),
                          "<=", 100.0, false, "%"});
    }
    destroy_bitmap(sheet);
}

void measure_art_details(Report& report)
{
    // The flame, drawn where the game draws it, over each small ship frame.
    constexpr int FLAME_LEFT = 8;
    constexpr int FLAME_TOP = 8;
    std::vector<BITMAP*> flames;
    for (const RLE_SPRITE* flame : engine_flame_rles)
        flames.push_back(picture_of(flame));
    // Counts opaque ship pixels that any flame frame covers when the flame sits at (FLAME_LEFT,
    // FLAME_TOP) within the ship frame.
    long covered = 0;
    for (int frame = SMALL_SHIP_FIRST; frame <= SMALL_SHIP_LAST; frame++) {
        BITMAP* ship = picture_of(player_rles[frame]);
        for (int y = 0; y < ship->h; y++)
            for (int x = 0; x < ship->w; x++)
                covered += opaque(ship, x, y) && std::any_of(flames.begin(), flames.end(), [&](BITMAP* flame) {
                               // A ship pixel at (x, y) lies at (x − 8, y − 8) in the flame's
                               // picture, and off-picture places read as transparent.
                               return opaque(flame, x - FLAME_LEFT, y - FLAME_TOP);
                           });
        destroy_bitmap(ship);
    }
    for (BITMAP* flame : flames)
        destroy_bitmap(flame);
    report.push_back({"small ship's opaque pixels under its flame", static_cast<double>(covered), "<=", 0.0, true, ""});

    // Distinct indices over the underlay's picture area, index 0 included, must number at least
    // 16.
    BITMAP* const backdrops[SIDE_COUNT] = {left_underlay, right_underlay};
    for (int side = 0; side < SIDE_COUNT; side++) {
        std::set<int> colours;
        for (int y = 0; y < UNDERLAY_PICTURE_HEIGHT; y++)
            for (int x = 0; x < UNDERLAY_WIDTH; x++)
                colours.insert(getpixel(backdrops[side], x, y));
        report.push_back({std::string("stage 1 ") + SIDE_NAMES[side] + " backdrop's colours",
                          static_cast<double>(colours.size()), ">=", 16.0, true, ""});
    }

    // The narrowest run of lettering in any row of any letter.
    constexpr int SHADOW = 1;
    // 1000 is above any run the 40-pixel canvas can hold, so the first letter measured always
    // replaces it.
    int thinnest = 1000;
    std::string thinnest_letters;
    BITMAP* canvas = create_bitmap(40, 40);
    // The characters between 'Z' and 'a' are skipped by the isalpha test.
    for (char c = 'A'; c <= 'z'; c++) {
        if (!std::isalpha(static_cast<unsigned char>(c)))
            continue;
        clear_to_color(canvas, 0);
        const char text[2] = {c, 0};
        textout_ex(canvas, font, text, 0, 0, -1, -1);
        int narrowest = 1000;
        for (int y = 0; y < canvas->h; y++) {
            int run = 0;
            // The extra column at x == w reads as 0, so a run that reaches the right edge is still
            // closed and counted.
            for (int x = 0; x <= canvas->w; x++) {
                const int index = x < canvas->w ? getpixel(canvas, x, y) : 0;
                // Shadow pixels and transparent pixels both end a run, so only the letter's own
                // ink is measured.
                if (index != 0 && index != SHADOW) {
                    run++;
                } else {
                    if (run > 0)
                        narrowest = std::min(narrowest, run);
                    run = 0;
                }
            }
        }
        // Letters with equal stems are gathered together. For example, if 'A' has 3 and then 'i'
        // and 'l' have 1, the list becomes "il".
        if (narrowest < thinnest) {
            thinnest = narrowest;
            thinnest_letters.clear();
        }
        if (narrowest == thinnest)
            thinnest_letters += c;
    }
    destroy_bitmap(canvas);
    constexpr int STEM = 2;
    // The letters are named only when the stem falls below STEM.
    report.push_back({"thinnest letter stem" + (thinnest < STEM ? " (" + thinnest_letters + ")" : std::string()),
                      static_cast<double>(thinnest), ">=", STEM, true, " px"});

    // The press-space screen's controls line, with the default keys: each
    // letter, with its shadow, is a run of inked columns of its own.
    read_key_bindings();
    // Bindings are read first so the line shows the default keys.
    const std::string controls = controls_line(bindings);
    BITMAP* line = create_bitmap(SCREEN_WIDTH, 2 * text_height(font));
    clear_to_color(line, 0);
    constexpr int LIGHT = 2;
    draw_controls_line(line, controls, SCREEN_WIDTH / 2, 0, LIGHT, SHADOW);
    int runs = 0;
    bool inked_before = false;
    // Counts each column where ink starts after a blank column. For example, columns blank, inked,
    // inked, blank, inked give 2 runs.
    for (int x = 0; x < line->w; x++) {
        bool inked = false;
        for (int y = 0; y < line->h && !inked; y++)
            inked = getpixel(line, x, y) != 0;
        runs += inked && !inked_before;
        inked_before = inked;
    }
    destroy_bitmap(line);
    // When letters outnumber runs, some letters share a run. For example, "AB" drawn touching
    // gives 1 run for 2 letters, a value of 1, which fails.
    const int letters = static_cast<int>(std::count_if(controls.begin(), controls.end(), [](char c) { return c != ' '; }));
    report.push_back({"controls line's letters touching the next", static_cast<double>(letters - runs), "<=", 0.0,
                      true, ""});
}
