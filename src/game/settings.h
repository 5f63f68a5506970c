#pragma once

#include "core/settings_file.h"
#include "player/player.h"

// Every key the game reads from or writes to the settings file.

// Scancodes a binding may hold: the library's key array is indexed by them.
constexpr int FIRST_BINDABLE_SCANCODE = 1;
constexpr int LAST_BINDABLE_SCANCODE = 126;

struct KeySetting {
    const char* name;
    int binding_index; // storage order of KeyBindings
    int default_scancode;
};

// In the order the key redefinition prompts for them and writes them back.
extern const KeySetting key_settings[KEY_BINDING_COUNT];

// Reads "Seed", "vsync" and the three high scores, seeds the random
// generator, and returns the "Windowed" setting.
int read_game_settings();
// Defaults first, then the eight key settings; a value that is no bindable
// scancode keeps the action's default.
void read_key_bindings();
void save_key_bindings();
void save_high_score(int difficulty);
