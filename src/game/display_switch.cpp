#include "game/display_switch.h"

#include "core/fatal_error.h"
#include "desktop/window_events.h"
#include "desktop/window_identity.h"
#include "display/playfield.h"

#include <allegro.h>

namespace {

bool switched = false;

} // namespace

void switch_display(const DisplayChoice& choice)
{
    switched = true;
    const DisplayChoice before = display_choice();
    // A new mode starts with the library's own palette: the stage's fades
    // and flashes live in the one the game set.
    PALETTE palette;
    get_palette(palette);
    if (!open_game_display(choice.windowed, choice.scale_setting) &&
        !open_game_display(before.windowed, before.scale_setting))
        fatal_error("Unable to set 640x480 display mode\n%s\n", allegro_error);
    set_palette(palette);
    mark_window();
    watch_window_events();
    clear_to_color(screen, 0);
    show_frame_buffer();
}

void toggle_full_screen()
{
    const DisplayChoice now = display_choice();
    switch_display({!now.windowed, now.scale_setting});
}

bool take_display_switch()
{
    const bool was = switched;
    switched = false;
    return was;
}
