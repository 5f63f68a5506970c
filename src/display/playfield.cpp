#include "display/playfield.h"

#include "core/game_state.h"
#include "display/palette.h"
#include "display/retrace.h"
#include "sprites/sprite_ops.h"

BITMAP* frame_buffer;
BITMAP* display[SIDE_COUNT];
BITMAP* display_whole;

void create_display()
{
    // A display made earlier (by a test, say) gives way to the new one.
    if (frame_buffer) {
        destroy_bitmap(display_whole);
        destroy_bitmap(display[1]);
        destroy_bitmap(frame_buffer);
    }
    frame_buffer = new_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT, "Display 1");
    clear_to_color(frame_buffer, 0);
    display[0] = frame_buffer;
    display[1] = create_sub_bitmap(frame_buffer, PLAYFIELD_WIDTH, 0, PLAYFIELD_WIDTH, PLAYFIELD_HEIGHT);
    display_whole = create_sub_bitmap(frame_buffer, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    for (BITMAP* view : display)
        set_clip_rect(view, 0, 0, PLAYFIELD_WIDTH - 1, PLAYFIELD_HEIGHT - 1);
}

void show_frame_buffer()
{
    if (display_open())
        blit(frame_buffer, screen, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
}

void select_stage_palette()
{
    wait_retrace();
    if (display_open())
        clear_to_color(screen, 0);
    set_palette(stage_palettes[stage_row(game.stage)]);
}
