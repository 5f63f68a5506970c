#include "game/frame.h"

#include "core/game_state.h"
#include "display/enemy_drawing.h"
#include "display/hit_test.h"
#include "display/playfield.h"
#include "display/retrace.h"
#include "display/ship_drawing.h"
#include "display/stage_messages.h"
#include "game/ship_loss.h"
#include "player/player.h"
#include "projectiles/cloud_drawing.h"
#include "projectiles/enemy_bullet_drawing.h"
#include "projectiles/pickup_drawing.h"
#include "projectiles/player_bullet_drawing.h"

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

// Until the backdrops are drawn, the playfields start each shown frame on
// the darkest base colour: the tint map turns it into the tint of whatever
// is drawn translucently over it.
constexpr int EMPTY_SPACE = 1;

} // namespace

void draw_frame(bool show)
{
    if (show) {
        clear_to_color(display_whole, EMPTY_SPACE);
        draw_enemies();
    }
    draw_player();
    draw_enemy_bullets();
    test_for_hits();
    if (!show)
        return;
    draw_player_bullets();
    draw_clouds();
    draw_pickups();
    draw_stage_messages();
    if (game.vsync > 0)
        wait_retrace();
    show_frame_buffer();
}
