#pragma once

// The home screen, one frame per timer tick, for the rest of the program:
// games and the key prompts run from it and come back to it; "EXIT" ends
// the program with status 0, which writes the settings file.
[[noreturn]] void title_menu();
