#pragma once

// Brings up the library, the data folder and the settings file, keyboard
// and timer. Ends the program when the library cannot start.
void start_library();
// Timer, display, tables, graphics, sound and key bindings, in start-up
// order.
void init_game();
