// Prepares every sprite set from the data files of a run directory, as the
// game does at start-up, and renders all of them, entry by entry with
// their indices, into contact_stage1.bmp and contact_stage2.bmp: the same
// pixels seen through each stage's palette.
//   vt_contact_sheet RUN_DIRECTORY OUTPUT_DIRECTORY
#include "contact_layout.h"
#include "core/angles.h"
#include "core/game_state.h"
#include "display/palette.h"
#include "sprites/sprite_preparation.h"
#include "sprites/sprite_sets.h"

#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// The canvas is allocated at MAX_SHEET_HEIGHT. Only the rows the layout uses are saved.
constexpr int SHEET_WIDTH = 2048;
constexpr int MAX_SHEET_HEIGHT = 12000;
constexpr int BACKGROUND = 15;

// N is taken from the array's type, so each entry's index is its position in the sprite set.
template <int N>
void add_sprites(ContactLayout& layout, const char* heading, RLE_SPRITE* const (&sprites)[N])
{
    start_section(layout, heading);
    for (int i = 0; i < N; i++)
        add_sprite(layout, sprites[i], i);
}

// count defaults to the array length. Callers pass a smaller count when only the first entries
// hold frames, as flowers does with flower_frame_counts.
template <int N>
void add_structs(ContactLayout& layout, const char* heading, const TrimmedSprite (&records)[N], int count = N)
{
    start_section(layout, heading);
    for (int i = 0; i < count; i++)
        add_sprite(layout, records[i].sprite, i);
}

std::string heading(const char* set, int a)
{
    return std::string(set) + " [" + std::to_string(a) + "]";
}

std::string heading(const char* set, int a, int b)
{
    return std::string(set) + " [" + std::to_string(a) + "][" + std::to_string(b) + "]";
}

// Sections are laid out in the order of these calls, so reordering them moves everything below on
// the sheet.
void render_all_sets(ContactLayout& layout)
{
    add_sprites(layout, "player_rles", player_rles);
    add_sprites(layout, "s_enemy_rles", s_enemy_rles);
    add_sprites(layout, "l_enemy_rles", l_enemy_rles);
    for (int side = 0; side < 2; side++)
        add_sprites(layout, heading("platform_rles", side).c_str(), platform_rles[side]);
    add_sprites(layout, "pbullet_thin_rles", pbullet_thin_rles);
    for (int c = 0; c < PBULLET_COLOURINGS; c++)
        add_sprites(layout, heading("pbullet_rles", c).c_str(), pbullet_rles[c]);
    add_sprites(layout, "engine_flame_rles", engine_flame_rles);
    add_sprites(layout, "multi_pbullet_rles", multi_pbullet_rles);
    add_sprites(layout, "multi_pbullet_flip_rles", multi_pbullet_flip_rles);
    for (int c = 0; c < SMALL_SPIN_COLOURINGS; c++)
        add_sprites(layout, heading("small_spin_rles", c).c_str(), small_spin_rles[c]);
    for (int s = 0; s < EFFECT_COLOUR_SETS; s++) {
        add_sprites(layout, heading("shockwaves", s).c_str(), shockwaves[s]);
        add_sprites(layout, heading("large_shockwaves", s).c_str(), large_shockwaves[s]);
        add_structs(layout, heading("thick_shockwaves", s).c_str(), thick_shockwaves[s]);
        add_structs(layout, heading("large_thick_shockwaves", s).c_str(), large_thick_shockwaves[s]);
        add_structs(layout, heading("explode_rle", s).c_str(), explode_rle[s]);
    }
    for (int f = 0; f < FLOWER_SETS; f++)
        add_structs(layout, heading("flowers", f).c_str(), flowers[f], flower_frame_counts[f]);
    for (int shape = 0; shape < GLASS_SHAPE_COUNT; shape++)
        for (int s = 0; s < EFFECT_COLOUR_SETS; s++)
            add_structs(layout, heading("glass_bullets", shape, s).c_str(), glass_bullets[shape][s]);
    add_sprites(layout, "green_rings", green_rings);
    // Both underlays go in one section, labelled 0 and 1.
    start_section(layout, "left_underlay, right_underlay");
    add_bitmap(layout, left_underlay, 0);
    add_bitmap(layout, right_underlay, 1);
}

// Any failure to write ends the program with status 1, so no partial set of sheets passes for
// success.
void save_or_die(const std::string& path, BITMAP* image, const RGB* palette)
{
    if (save_bitmap(path.c_str(), image, palette) != 0) {
        std::fprintf(stderr, "contact sheet: cannot write %s\n", path.c_str());
        std::exit(1);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s RUN_DIRECTORY OUTPUT_DIRECTORY\n", argv[0]);
        return 2;
    }
    // The output path is made absolute before changing directory. Otherwise a relative argument
    // would be resolved inside the run directory.
    const std::string output = std::filesystem::absolute(argv[2]).string();
    std::error_code error;
    // From here on, relative paths resolve against the run directory.
    std::filesystem::current_path(argv[1], error);
    if (error) {
        std::fprintf(stderr, "contact sheet: no run directory %s\n", argv[1]);
        return 1;
    }
    // The library starts without a display driver, so the tool runs with no window.
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        std::fprintf(stderr, "contact sheet: the library did not start\n");
        return 1;
    }
    // An 8-bit depth makes the bitmaps created after this hold palette indices. That lets one
    // image be saved under several palettes.
    set_color_depth(8);
    init_trig_tables();
    prepare_sprite_sets();

    // The canvas is cleared to BACKGROUND, so the gaps between cells stay that index.
    BITMAP* canvas = create_bitmap(SHEET_WIDTH, MAX_SHEET_HEIGHT);
    clear_to_color(canvas, BACKGROUND);
    ContactLayout layout = start_layout(canvas);
    render_all_sets(layout);
    // The sub-bitmap shares the canvas's pixels and crops the saved height to what the layout
    // used, capped at MAX_SHEET_HEIGHT.
    BITMAP* sheet = create_sub_bitmap(canvas, 0, 0, SHEET_WIDTH, std::min(layout_height(layout), MAX_SHEET_HEIGHT));

    PALETTE palette;
    // Each stage gets the same pixels saved with its own palette, written to contact_stageN.bmp
    // for stage N.
    for (int stage = FIRST_STAGE; stage <= LAST_STAGE; stage++) {
        compute_stage_palette(stage, palette);
        save_or_die(output + "/contact_stage" + std::to_string(stage) + ".bmp", sheet, palette);
    }
    return 0;
}
