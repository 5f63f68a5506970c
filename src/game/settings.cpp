#include "game/settings.h"

#include "core/file_replacement.h"
#include "core/game_speed.h"
#include "core/game_state.h"
#include "core/plain_file.h"
#include "core/player_state.h"
#include "core/random.h"
#include "core/settings_text.h"
#include "desktop/desktop_controls.h"
#include "display/window_mode.h"
#include "display/retrace.h"

#include <allegro.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

const KeySetting key_settings[KEY_SETTING_COUNT] = {
    {"key_up", &bindings.key_up, KEY_UP},
    {"key_left", &bindings.key_left, KEY_LEFT},
    {"key_right", &bindings.key_right, KEY_RIGHT},
    {"key_down", &bindings.key_down, KEY_DOWN},
    {"key_fire", &bindings.key_fire, KEY_Z},
    {"key_charge", &bindings.key_charge, KEY_X},
    {"key_switch", &bindings.key_switch, KEY_C},
    {"key_autofire", &bindings.key_autofire, KEY_A},
    {"key_pause", &desktop_controls.key_pause, KEY_P},
};

namespace {

const char* const high_score_keys[DIFFICULTY_COUNT] = {"Hscore0", "Hscore1", "Hscore2"};
constexpr int DEFAULT_HIGH_SCORE = 100;

bool bindable(int scancode)
{
    return scancode >= FIRST_BINDABLE_SCANCODE && scancode <= LAST_BINDABLE_SCANCODE;
}

// Far more than any player writes; a larger file is not read.
constexpr uint64_t MAX_SETTINGS_BYTES = 1u << 20;

// What the game has changed since start-up: each save writes all of it, so
// a save that failed is made good by the next one.
bool high_score_changed[DIFFICULTY_COUNT];
bool bindings_changed;
// The options screen's settings, by key, as they are to be written.
std::map<std::string, std::string> options_changed;
bool last_save_failed;

// Another copy of the game may have saved a higher record since this one
// read the file: of the file's record and the game's, the higher is kept.
std::vector<SettingValue> changed_settings(const std::string& file_text)
{
    std::vector<SettingValue> values;
    push_config_state();
    give_library_settings(file_text);
    for (int d = 0; d < DIFFICULTY_COUNT; d++) {
        if (!high_score_changed[d])
            continue;
        const int in_file = get_config_int(SETTINGS_SECTION, high_score_keys[d], game.high_scores[d]);
        values.push_back({high_score_keys[d], std::max(in_file, game.high_scores[d])});
    }
    pop_config_state();
    if (bindings_changed)
        for (const KeySetting& setting : key_settings)
            values.push_back({setting.name, *setting.binding});
    for (const auto& [key, value] : options_changed)
        values.push_back({key, value});
    return values;
}

// The file keeps all its other lines and settings as the player left them,
// and whatever another copy of the game saved since this one read it.
void save_settings()
{
    const std::string& settings_path = settings_file_path();
    if (settings_path.empty())
        return;
    // The library reads the settings, and only reads them, from a copy: the
    // game writes the file itself, at once and whole.
    const std::optional<std::string> problem =
        change_file(settings_path, MAX_SETTINGS_BYTES,
                    [](const std::string& text) { return with_settings(text, SETTINGS_SECTION, changed_settings(text)); });
    last_save_failed = problem.has_value();
    if (problem)
        std::fprintf(stderr, "vorantine: could not save the settings to %s (%s); it keeps what it held before\n",
                     settings_path.c_str(), problem->c_str());
}

std::string settings_text(const char* path)
{
    if (!*path)
        return "";
    const PlainFileBytes file = read_plain_file(path, MAX_SETTINGS_BYTES);
    if (!file.bytes && !file.missing)
        std::fprintf(stderr, "vorantine: cannot read the settings from %s (%s); every setting takes its default\n",
                     path, file.problem.c_str());
    return file.bytes.value_or("");
}

} // namespace

void use_settings_file(const char* path)
{
    give_library_settings(settings_text(path));
    set_settings_file_path(path);
    for (bool& changed : high_score_changed)
        changed = false;
    bindings_changed = false;
    options_changed.clear();
    last_save_failed = false;
}

int read_game_settings()
{
    const int seed = get_config_int(SETTINGS_SECTION, "Seed", 0);
    frame_pacing.vsync = get_config_int(SETTINGS_SECTION, "vsync", 0);
    for (int d = 0; d < DIFFICULTY_COUNT; d++)
        game.high_scores[d] = get_config_int(SETTINGS_SECTION, high_score_keys[d], DEFAULT_HIGH_SCORE);
    const int speed = get_config_int(SETTINGS_SECTION, "GameSpeed", FULL_SPEED);
    game_speed = offered_game_speed(speed) ? speed : FULL_SPEED;
    seed_random(static_cast<unsigned>(seed));
    return get_config_int(SETTINGS_SECTION, "Windowed", 0);
}

int read_window_scale()
{
    return get_config_int(SETTINGS_SECTION, "WindowScale", AUTOMATIC_SCALE);
}

void read_pad_buttons()
{
    const struct {
        const char* name;
        int DesktopControls::*button;
    } buttons[] = {
        {"joy_fire", &DesktopControls::joy_fire},         {"joy_charge", &DesktopControls::joy_charge},
        {"joy_switch", &DesktopControls::joy_switch},     {"joy_autofire", &DesktopControls::joy_autofire},
        {"joy_pause", &DesktopControls::joy_pause},
    };
    for (const auto& setting : buttons) {
        const int fallback = default_desktop_controls.*setting.button;
        const int button = get_config_int(SETTINGS_SECTION, setting.name, fallback);
        desktop_controls.*setting.button = button >= 0 && button < MAX_JOYSTICK_BUTTONS ? button : fallback;
    }
}

std::string read_score_server()
{
    return get_config_string(SETTINGS_SECTION, "ScoreServer", "");
}

std::string read_player_name()
{
    return get_config_string(SETTINGS_SECTION, "PlayerName", "");
}

void read_key_bindings()
{
    for (const KeySetting& setting : key_settings)
        *setting.binding = setting.default_scancode;
    for (const KeySetting& setting : key_settings) {
        const int scancode = get_config_int(SETTINGS_SECTION, setting.name, setting.default_scancode);
        if (bindable(scancode))
            *setting.binding = scancode;
    }
}

void save_key_bindings()
{
    bindings_changed = true;
    save_settings();
}

void save_high_score(int difficulty)
{
    high_score_changed[difficulty] = true;
    save_settings();
}

void change_setting(const char* key, int value)
{
    change_setting(key, std::to_string(value));
}

void change_setting(const char* key, const std::string& value)
{
    set_config_string(SETTINGS_SECTION, key, value.c_str());
    options_changed[key] = value;
}

void save_changed_settings()
{
    save_settings();
}

void save_settings_if_unsaved()
{
    if (last_save_failed)
        save_settings();
}

bool settings_unsaved()
{
    return last_save_failed;
}
