#include "game/frame.h"

#include "core/game_state.h"
#include "core/player_state.h"
#include "display/cloud_drawing.h"
#include "display/enemy_bullet_drawing.h"
#include "display/enemy_drawing.h"
#include "display/hazard_contact.h"
#include "display/pickup_drawing.h"
#include "display/player_bullet_drawing.h"
#include "display/playfield.h"
#include "display/retrace.h"
#include "display/ship_drawing.h"
#include "display/stage_backdrop.h"
#include "display/stage_messages.h"
#include "display/status_display.h"
#include "display/tile_drawing.h"
#include "game/ship_loss.h"

namespace {

// Only what is drawn before this test can hurt the ship: everything after
// it, clouds and the status display included, is harmless whatever its
// colours.
void test_for_hits()
{
    if (!player.alive || player.invulnerable != 0)
        return;
    const int side = player_hit_test();
    if (side >= 0)
        ship_lost(side);
}

// The darkest base colour, never a hazard: the tint map turns it into the
// tint of whatever is drawn translucently over it.
constexpr int EMPTY_SPACE = 1;

// A hidden frame draws over the last shown picture, whose shots and clouds
// may have left hazard tints. Under the ship's test points it puts back an
// empty playfield, so only what this tick draws can hit, shown or not; a
// dozen pixels keep a hidden frame cheap.
void clear_under_ship()
{
    for (int side = 0; side < SIDE_COUNT; side++) {
        const PixelArea area = hit_test_area(side);
        rectfill(display[side], area.left, area.top, area.right, area.bottom, EMPTY_SPACE);
    }
}

} // namespace

void draw_frame(bool show)
{
    // The backdrop covers both playfields and so erases the last frame. A
    // frame nobody sees draws only the ship and the enemy bullets over the
    // last one, cleared under the ship: all the hit test needs.
    if (show) {
        draw_background();
        draw_tiles();
        draw_enemies();
    } else {
        clear_under_ship();
    }
    draw_player();
    draw_enemy_bullets();
    test_for_hits();
    if (!show)
        return;
    draw_player_bullets();
    draw_clouds();
    draw_pickups();
    draw_status();
    draw_stage_messages();
    if (frame_pacing.vsync > 0)
        wait_retrace();
    show_frame_buffer();
}
