/*
 * Hands backdrop drawing and scrolling to the current stage's looks row; stage values that are not
 * stages draw nothing.
 */
#include "display/stage_backdrop.h"

#include "core/game_state.h"
#include "display/stage_looks.h"

void draw_background()
{
    if (is_stage(game.stage))
        looks_of_stage(game.stage).draw_backdrop();
}

void scroll_background()
{
    if (is_stage(game.stage))
        looks_of_stage(game.stage).scroll_backdrop();
}
