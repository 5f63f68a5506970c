#include "core/game_loop.h"
#include "core/game_state.h"
#include "core/new_game.h"
#include "core/startup.h"
#include "frontend/splash.h"

#include <allegro.h>

int main()
{
    start_library();
    init_game();
    press_space_screen();
    game.stage = game.start_stage;
    game.pending_ticks = 0;
    new_game();
    run_game();
    return 0;
}
END_OF_MAIN()
