/*
 * Writes the game's banner text into the two playfields from the game timers: game over, stage
 * intro and stage complete, each with a line in each playfield. When timers overlap, several
 * banners draw in one frame, the later ones over the earlier.
 */
#include "display/stage_messages.h"

#include "core/game_state.h"
#include "display/playfield.h"
#include "display/stage_looks.h"

#include <allegro.h>

namespace {

constexpr int MESSAGE_X = 160;
constexpr int FIRST_LINE_Y = 200;
constexpr int SECOND_LINE_Y = 230;

// All text centres on x 160 in its playfield's own coordinates.
void centred(int side, int y, const char* text)
{
    textout_centre_ex(display[side], font, text, MESSAGE_X, y, -1, -1);
}

} // namespace

void draw_stage_messages()
{
    if (game.game_over_timer > 0) {
        centred(0, FIRST_LINE_Y, "G A M E   O V E R");
        centred(1, FIRST_LINE_Y, "B A D   L U C K");
    }
    if (game.stage_intro_timer > 0) {
        textprintf_centre_ex(display[0], font, MESSAGE_X, FIRST_LINE_Y, -1, -1, "S T A G E   %i", game.stage);
        // An out-of-range difficulty skips its name rather than reading past difficulty_names.
        if (game.difficulty >= 0 && game.difficulty < DIFFICULTY_COUNT)
            centred(1, SECOND_LINE_Y, difficulty_names[game.difficulty]);
        if (is_stage(game.stage))
            centred(0, SECOND_LINE_Y, looks_of_stage(game.stage).name);
        // Said at once, so nobody expects a record from it.
        if (game.practice_boss != NO_PRACTICE)
            centred(1, FIRST_LINE_Y, "PRACTICE");
    }
    // Practice text replaces the normal stage-complete text, so a practice run never shows the
    // stage complete or the win.
    if (game.stage_complete_timer > 0 && game.practice_boss != NO_PRACTICE) {
        centred(0, FIRST_LINE_Y, "PRACTICE COMPLETE");
        centred(1, FIRST_LINE_Y, "W E L L   D O N E !");
    } else if (game.stage_complete_timer > 0) {
        textprintf_centre_ex(display[0], font, MESSAGE_X, FIRST_LINE_Y, -1, -1,
                             "S T A G E   %i   C O M P L E T E", game.stage);
        if (game.stage == LAST_STAGE) {
            centred(1, FIRST_LINE_Y, "Y O U   H A V E   W O N !");
            centred(1, SECOND_LINE_Y, "C O N G R A T U L A T I O N S ! !");
        } else {
            centred(1, FIRST_LINE_Y, "W E L L   D O N E !");
        }
    }
}
