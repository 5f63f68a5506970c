/*
 * Describes every options row in one table: how its value is shown, what left and right do, and
 * for a typed row how long the text may be, where typing starts and what Enter does with it. The
 * public functions act on the row under options.selection and look its behaviour up in rows; each
 * change goes to the settings at once through change_setting. Typing is a mode kept in options:
 * start_typing opens it, type_character and erase_character edit options.typed, and finish_typing
 * closes it unless an address was refused.
 */
#include "frontend/options_rows.h"

#include "core/game_speed.h"
#include "game/display_switch.h"
#include "game/settings.h"
#include "online/player_name.h"
#include "online/score_server.h"
#include "sound/effects.h"
#include "sound/sound_init.h"

#include <algorithm>
#include <cctype>
#include <iterator>

OptionsState options;

namespace {

// The screen shows a volume as 0 to 10; the settings keep it in percent.
constexpr int VOLUME_STEP = 10;
constexpr int VOLUME_STEPS = MAX_SOUND_VOLUME / VOLUME_STEP;
// An address longer than this would run off the panel.
constexpr size_t SCORE_SERVER_LENGTH = 30;
constexpr const char* NO_SERVER = "OFF";

// Rounds a percentage to the nearest step: 47 gives (47 + 5) / 10 = 5, and 44 gives 4.
int volume_level(int volume)
{
    return (volume + VOLUME_STEP / 2) / VOLUME_STEP;
}

void step_volume(int& volume, const char* key, bool music, int direction)
{
    // A step moves from the rounded level, so a stored 47 stepped right becomes level 6 and is
    // stored as 60; the level stays within 0 to VOLUME_STEPS.
    volume = std::clamp(volume_level(volume) + direction, 0, VOLUME_STEPS) * VOLUME_STEP;
    change_setting(key, volume);
    play_volume_check(music);
}

void step_music(int direction)
{
    step_volume(music_volume, "MusicVolume", true, direction);
}

void step_effects(int direction)
{
    step_volume(effect_volume, "EffectVolume", false, direction);
}

std::string scale_value()
{
    return options.scale_setting == AUTOMATIC_SCALE ? "AUTO" : std::to_string(options.scale_setting) + "X";
}

// AUTO, then only the factors whose window fits this desktop.
void step_scale(int direction)
{
    const int largest = largest_window_scale();
    // A stored factor larger than this desktop allows is first brought down to the largest, so
    // with 4 stored and 3 the largest, left gives 2. If clamping leaves the value unchanged,
    // nothing is saved or switched.
    const int scale = std::clamp(std::min(options.scale_setting, largest) + direction, AUTOMATIC_SCALE, largest);
    if (scale == options.scale_setting)
        return;
    options.scale_setting = scale;
    change_setting("WindowScale", scale);
    // In full screen the factor is only recorded, for when the window comes back.
    if (options.windowed)
        switch_display({true, scale});
}

void step_full_screen(int)
{
    options.windowed = !options.windowed;
    change_setting("Windowed", options.windowed);
    switch_display({options.windowed, options.scale_setting});
}

void step_speed(int direction)
{
    // A speed that is not in GAME_SPEEDS makes at equal to the array's size, which clamps to the
    // last speed in either direction.
    const int* const speed = std::find(std::begin(GAME_SPEEDS), std::end(GAME_SPEEDS), game_speed);
    const int at = static_cast<int>(speed - std::begin(GAME_SPEEDS));
    game_speed = GAME_SPEEDS[std::clamp(at + direction, 0, static_cast<int>(std::size(GAME_SPEEDS)) - 1)];
    change_setting("GameSpeed", game_speed);
}

std::string server_value()
{
    const std::string server = read_score_server();
    return server.empty() ? NO_SERVER : server;
}

void take_name(const std::string& typed)
{
    change_setting("PlayerName", player_name(typed));
}

std::string upper_case(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

void take_server(const std::string& typed)
{
    const size_t first = typed.find_first_not_of(' ');
    // Spaces are trimmed from both ends: "  a.b " gives first 2, last 4 and the text "a.b"; a text
    // of only spaces gives an empty text.
    const std::string trimmed =
        first == std::string::npos ? "" : typed.substr(first, typed.find_last_not_of(' ') - first + 1);
    if (trimmed.empty() || upper_case(trimmed) == NO_SERVER) {
        change_setting("ScoreServer", "");
        return;
    }
    // Text that does not read as an address is not saved, and the refusal keeps typing open in
    // finish_typing.
    if (!read_score_server(trimmed).address) {
        options.refusal = "NOT AN ADDRESS";
        return;
    }
    change_setting("ScoreServer", trimmed);
}

struct OptionRowKind {
    const char* name;
    std::string (*value)();
    void (*step)(int direction);
    // For a typed row: the longest text and what Enter does with it.
    size_t typed_length;
    void (*take)(const std::string& typed);
    std::string (*typed_start)();
};

// The table is indexed by OptionRow, so its order must match the enum. A null step means left and
// right do nothing, a null value shows the name alone, and a null take means Enter starts no
// typing.
const OptionRowKind rows[OPTION_COUNT] = {
    {"MUSIC", [] { return std::to_string(volume_level(music_volume)); }, step_music, 0, nullptr, nullptr},
    {"EFFECTS", [] { return std::to_string(volume_level(effect_volume)); }, step_effects, 0, nullptr, nullptr},
    {"WINDOW SCALE", scale_value, step_scale, 0, nullptr, nullptr},
    {"FULL SCREEN", [] { return std::string(options.windowed ? "OFF" : "ON"); }, step_full_screen, 0, nullptr,
     nullptr},
    {"GAME SPEED", [] { return std::to_string(game_speed) + "%"; }, step_speed, 0, nullptr, nullptr},
    {"PLAYER NAME", [] { return player_name(read_player_name()); }, nullptr, PLAYER_NAME_LENGTH, take_name,
     [] { return player_name(read_player_name()); }},
    {"SCORE SERVER", server_value, nullptr, SCORE_SERVER_LENGTH, take_server, read_score_server},
    {"BACK", nullptr, nullptr, 0, nullptr, nullptr},
};

} // namespace

std::string option_line(int row)
{
    const OptionRowKind& kind = rows[row];
    if (options.typing && row == options.selection)
        return std::string(kind.name) + " - " + options.typed + "_";
    return kind.value ? std::string(kind.name) + " - " + kind.value() : kind.name;
}

void step_option(int direction)
{
    if (const auto step = rows[options.selection].step)
        step(direction);
}

void start_typing()
{
    const OptionRowKind& kind = rows[options.selection];
    if (!kind.take)
        return;
    options.typing = true;
    // The score server row starts from the stored text, which is empty when no server is set, even
    // though its shown value reads OFF.
    options.typed = kind.typed_start();
    options.refusal.clear();
}

void type_character(char c)
{
    options.refusal.clear();
    if (c >= ' ' && c <= '~' && options.typed.size() < rows[options.selection].typed_length)
        options.typed += c;
}

void erase_character()
{
    options.refusal.clear();
    if (!options.typed.empty())
        options.typed.pop_back();
}

void finish_typing(bool keep)
{
    options.refusal.clear();
    if (keep)
        rows[options.selection].take(options.typed);
    // Esc always ends typing because the refusal was just cleared; Enter leaves typing open only
    // when take set a refusal.
    options.typing = !options.refusal.empty();
}
