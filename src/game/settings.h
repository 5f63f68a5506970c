#pragma once

#include "core/player_state.h"
#include "core/settings_file.h"

#include <string>

// Every key the game reads from or writes to the settings file.

struct KeySetting {
    const char* name;
    int* binding;
    int default_scancode;
};

// The game's eight actions, then the pause.
constexpr int KEY_SETTING_COUNT = KEY_BINDING_COUNT + 1;
// In the order the key redefinition prompts for them and writes them back.
extern const KeySetting key_settings[KEY_SETTING_COUNT];

// Chooses the settings file that the reads below read and every save
// writes; "" chooses none: every setting takes its default and nothing is
// saved.
void use_settings_file(const char* path);

// Reads "Seed", "vsync", "GameSpeed" and the three high scores, seeds the
// random generator, and returns the "Windowed" setting.
int read_game_settings();
// "WindowScale": 0 chooses the largest factor that fits the desktop.
int read_window_scale();
// The pad's buttons: "joy_fire", "joy_charge", "joy_switch", "joy_autofire"
// and "joy_pause"; a negative number keeps the default.
void read_pad_buttons();
// "ScoreServer": where finished games are sent, "" (the default) for
// nowhere; "PlayerName": the name they are sent under, as the player wrote
// it.
std::string read_score_server();
std::string read_player_name();
// Defaults first, then the key settings; a value that is no bindable
// scancode keeps the action's default.
void read_key_bindings();

// Each save writes the settings file at once, whole and safely: the key
// bindings after a redefinition, one difficulty's high score after a record,
// and with them whatever an earlier save could not write. A save that fails
// leaves the file as it was and says why on standard error.
void save_key_bindings();
void save_high_score(int difficulty);
// A setting the options screen changed: the game reads it so from now on,
// and the next save writes it.
void change_setting(const char* key, int value);
void change_setting(const char* key, const std::string& value);
void save_changed_settings();
// Tries once more when the last save failed; for the way out of the game.
void save_settings_if_unsaved();
// Whether the file lacks a setting the game changed: the last save failed.
bool settings_unsaved();
