#include "game/settings.h"

#include "core/file_replacement.h"
#include "core/game_state.h"
#include "core/plain_file.h"
#include "core/player_state.h"
#include "core/random.h"
#include "core/settings_text.h"
#include "display/retrace.h"

#include <allegro.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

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

// The library reads the settings, and only reads them, from a copy: the
// game writes the file itself, at once and whole.
std::string settings_path;
// Far more than any player writes; a larger file is not read.
constexpr uint64_t MAX_SETTINGS_BYTES = 1u << 20;

// What the game has changed since start-up: each save writes all of it, so
// a save that failed is made good by the next one.
bool high_score_changed[DIFFICULTY_COUNT];
bool bindings_changed;
bool last_save_failed;

std::vector<SettingValue> changed_settings()
{
    std::vector<SettingValue> values;
    for (int d = 0; d < DIFFICULTY_COUNT; d++)
        if (high_score_changed[d])
            values.push_back({high_score_keys[d], game.high_scores[d]});
    if (bindings_changed)
        for (const KeySetting& setting : key_settings)
            values.push_back({setting.name, binding_at(bindings, setting.binding_index)});
    return values;
}

// The file keeps all its other lines and settings as the player left them,
// and whatever another copy of the game saved since this one read it.
void save_settings()
{
    if (settings_path.empty())
        return;
    const std::optional<std::string> problem =
        change_file(settings_path, MAX_SETTINGS_BYTES,
                    [](const std::string& text) { return with_settings(text, SETTINGS_SECTION, changed_settings()); });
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
    settings_path = path;
    for (bool& changed : high_score_changed)
        changed = false;
    bindings_changed = false;
    last_save_failed = false;
}

std::string path_beside_settings(const char* file_name)
{
    if (settings_path.empty())
        return "";
    const size_t slash = settings_path.rfind('/');
    return slash == std::string::npos ? file_name : settings_path.substr(0, slash + 1) + file_name;
}

int read_game_settings()
{
    const int seed = get_config_int(SETTINGS_SECTION, "Seed", 0);
    frame_pacing.vsync = get_config_int(SETTINGS_SECTION, "vsync", 0);
    for (int d = 0; d < DIFFICULTY_COUNT; d++)
        game.high_scores[d] = get_config_int(SETTINGS_SECTION, high_score_keys[d], DEFAULT_HIGH_SCORE);
    seed_random(static_cast<unsigned>(seed));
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
    bindings_changed = true;
    save_settings();
}

void save_high_score(int difficulty)
{
    high_score_changed[difficulty] = true;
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
