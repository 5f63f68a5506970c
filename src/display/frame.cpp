/*
 * Finishes only shown frames: stage messages on top, an optional retrace wait, then display.
 */
#include "display/frame.h"

#include "core/game_state.h"
#include "display/playfield.h"
#include "display/retrace.h"
#include "display/stage_messages.h"

void draw_frame(bool show)
{
    if (!show)
        return;
    draw_stage_messages();
    if (game.vsync > 0)
        wait_retrace();
    show_frame_buffer();
}
