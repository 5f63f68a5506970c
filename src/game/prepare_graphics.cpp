/*
 * Loads the game's font from its datafile and accepts it only if it covers every printable ASCII
 * character; it also builds the palettes, the display and the sprite sets, with or without the
 * splash screen. Every font problem goes through `font_failure`, which passes a message to the
 * fatal error boxes and does not return. A file-level flag records that one of the two
 * preparations finished, for `graphics_prepared` to report.
 */
#include "game/prepare_graphics.h"

#include "core/data_files.h"
#include "core/datafile_check.h"
#include "core/fatal_error.h"
#include "display/palette.h"
#include "display/playfield.h"
#include "display/splash_pictures.h"
#include "sprites/sprite_preparation.h"

#include <optional>
#include <string>

DATAFILE* game_data;

namespace {

bool prepared;

constexpr int FIRST_PRINTABLE = ' ';
constexpr int LAST_PRINTABLE = '~';

[[noreturn]] void font_failure(const std::string& problem)
{
    const std::string message = std::string("Error: Couldn't find data.dat! \n") + GFX_DATAFILE + ": " + problem + "\n";
    fatal_error_boxes({message.c_str(), "\n\r"});
}

// Every text of the game is printable ASCII.
bool has_every_printable_character(FONT* game_font)
{
    // Each character from space to tilde must fall inside one of the font's ranges, and a single
    // gap is enough to refuse the font.
    for (int c = FIRST_PRINTABLE; c <= LAST_PRINTABLE; c++) {
        bool found = false;
        for (int range = 0; range < get_font_ranges(game_font) && !found; range++)
            found = c >= get_font_range_begin(game_font, range) && c <= get_font_range_end(game_font, range);
        if (!found)
            return false;
    }
    return true;
}

// What the menus and the frame need to draw text.
void prepare_palettes_display_and_font()
{
    build_palettes();
    create_display();
    load_game_font();
}

} // namespace

void load_game_font()
{
    if (const std::optional<std::string> problem = font_datafile_problem(GFX_DATAFILE))
        font_failure(*problem);
    game_data = load_datafile(GFX_DATAFILE);
    if (!game_data)
        font_failure("the library cannot read it");
    FONT* game_font = static_cast<FONT*>(game_data[0].dat);
    if (!has_every_printable_character(game_font))
        font_failure("its font lacks characters the game prints");
    // Allegro's global `font` is replaced only after every check above has passed.
    font = game_font;
}

void prepare_graphics()
{
    prepare_palettes_display_and_font();
    show_splash();
    prepare_sprite_sets();
    // Set last, once every step above has returned.
    prepared = true;
}

void prepare_graphics_headless()
{
    prepare_palettes_display_and_font();
    prepare_sprite_sets();
    prepared = true;
}

bool graphics_prepared()
{
    return prepared;
}
