#include "frontend/press_space.h"
#include "frontend/title_menu.h"
#include "game/startup.h"

#include <allegro.h>

int main()
{
    start_library();
    init_game();
    press_space_screen();
    title_menu();
}
END_OF_MAIN()
