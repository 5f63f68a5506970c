#include "frontend/key_redefinition.h"

#include "core/player_state.h"
#include "desktop/window_events.h"
#include "display/playfield.h"
#include "display/retrace.h"
#include "frontend/held_keys.h"
#include "frontend/menu_state.h"
#include "game/settings.h"
#include "game/tick_clock.h"

#include <allegro.h>

#include <iterator>

namespace {

// After an answer a key still held binds to the next prompt only after this
// many ticks.
constexpr int ANSWERED_DELAY = 10;
constexpr int REFUSED_DELAY = 7;

// Esc and Enter have their own meaning on every screen; F11 and F12 the
// desktop's.
const int refused_keys[] = {KEY_ESC, KEY_ENTER, KEY_ENTER_PAD, KEY_F11, KEY_F12};

// In the order of key_settings, which is the order the prompts come in.
const char* const prompt_texts[] = {
    "PRESS KEY FOR UP",       "PRESS KEY FOR LEFT",   "PRESS KEY FOR RIGHT",
    "PRESS KEY FOR DOWN",     "PRESS KEY FOR FIRE",   "PRESS KEY FOR CHARGE",
    "PRESS KEY FOR SWAP SIDES", "PRESS KEY FOR AUTOFIRE", "PRESS KEY FOR PAUSE",
};
static_assert(std::size(prompt_texts) == std::size(key_settings));

constexpr int BOX_LEFT = 210;
constexpr int BOX_TOP = 200;
constexpr int BOX_RIGHT = 430;
constexpr int BOX_BOTTOM = 250;
constexpr int BOX_COLOUR = 1;
constexpr int OUTLINE_COLOUR = 10;
constexpr int TEXT_X = 320;
constexpr int TEXT_Y = 222;

void draw_prompt_box(const char* text)
{
    rectfill(display_whole, BOX_LEFT, BOX_TOP, BOX_RIGHT, BOX_BOTTOM, BOX_COLOUR);
    rect(display_whole, BOX_LEFT + 1, BOX_TOP + 1, BOX_RIGHT - 1, BOX_BOTTOM - 1, OUTLINE_COLOUR);
    textout_centre_ex(display_whole, font, text, TEXT_X, TEXT_Y, -1, -1);
}

} // namespace

void redefine_keys()
{
    for (size_t i = 0; i < std::size(key_settings); i++) {
        // The close button leaves from the menu; the keys bound so far are
        // kept for this run only.
        if (!prompt_key(prompt_texts[i], key_settings[i].binding))
            return;
    }
    save_key_bindings();
}

bool prompt_key(const char* text, int* binding)
{
    draw_prompt_box(text);
    wait_retrace();
    show_frame_buffer();
    do {
        wait_for_tick_dropping_backlog();
        if (close_requested())
            return false;
    } while (!prompt_tick(binding));
    return true;
}

bool prompt_tick(int* binding)
{
    key_delay--;
    // With nothing held there is nothing to bind or refuse, so a released
    // keyboard leaves the prompt ready for the very next key pressed.
    if (!any_key_held()) {
        key_delay = 0;
        return false;
    }
    if (key_delay > 0)
        return false;
    const int scancode = highest_held_key();
    if (!key_allowed(scancode))
        return false;
    *binding = scancode;
    key_delay = ANSWERED_DELAY;
    return true;
}

bool key_allowed(int scancode)
{
    for (int refused : refused_keys) {
        if (scancode == refused) {
            key_delay = REFUSED_DELAY;
            return false;
        }
    }
    return true;
}
