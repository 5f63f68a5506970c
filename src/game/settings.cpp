#include "game/settings.h"

#include "core/game_state.h"
#include "player/player.h"

#include <allegro.h>

#include <cstdlib>

const KeySetting key_settings[KEY_BINDING_COUNT] = {
    {"key_up", 2, KEY_UP},
    {"key_left", 0, KEY_LEFT},
    {"key_right", 1, KEY_RIGHT},
    {"key_down", 3, KEY_DOWN},
    {"key_fire", 4, KEY_Z},
    {"key_charge", 6, KEY_X},
    {"key_switch", 5, KEY_C},
    {"key_autofire", 7, KEY_A},
};

namespace {

const char* const high_score_keys[DIFFICULTY_COUNT] = {"Hscore0", "Hscore1", "Hscore2"};
constexpr int DEFAULT_HIGH_SCORE = 100;

bool bindable(int scancode)
{
    return scancode >= FIRST_BINDABLE_SCANCODE && scancode <= LAST_BINDABLE_SCANCODE;
}

} // namespace

int read_game_settings()
{
    const int seed = get_config_int(SETTINGS_SECTION, "Seed", 0);
    game.vsync = get_config_int(SETTINGS_SECTION, "vsync", 0);
    for (int d = 0; d < DIFFICULTY_COUNT; d++)
        game.high_scores[d] = get_config_int(SETTINGS_SECTION, high_score_keys[d], DEFAULT_HIGH_SCORE);
    srand(static_cast<unsigned>(seed));
    return get_config_int(SETTINGS_SECTION, "Windowed", 0);
}

void read_key_bindings()
{
    for (const KeySetting& setting : key_settings)
        binding_at(bindings, setting.binding_index) = setting.default_scancode;
    for (const KeySetting& setting : key_settings) {
        const int scancode = get_config_int(SETTINGS_SECTION, setting.name, setting.default_scancode);
        if (bindable(scancode))
            binding_at(bindings, setting.binding_index) = scancode;
    }
}

void save_key_bindings()
{
    for (const KeySetting& setting : key_settings)
        set_config_int(SETTINGS_SECTION, setting.name, binding_at(bindings, setting.binding_index));
}

void save_high_score(int difficulty)
{
    set_config_int(SETTINGS_SECTION, high_score_keys[difficulty], game.high_scores[difficulty]);
}
