#pragma once

#include <initializer_list>
#include <string_view>

// Every data file the game opens, spelled exactly as it is opened under the
// data directory (core/data_directory.h). The data generator writes each one
// under the same name.

// Pictures and the font.
constexpr const char* GFX_DIRECTORY = "gfx//";
constexpr const char* GFX_DATAFILE = "gfx//vtdata.dat";
constexpr const char* SPLASH_FILE = "gfx//splash.bmp";
constexpr const char* WAIT_FILE = "gfx//wait.bmp";
constexpr const char* PRESS_FILE = "gfx//press.bmp";

constexpr const char* PLAYER_SHEET = "gfx//player.bmp";
constexpr const char* PLATFORM_SHEET = "gfx//platform.bmp";
constexpr const char* SMALL_ENEMY_SHEET = "gfx//s_enemy.bmp";
constexpr const char* LARGE_ENEMY_SHEET = "gfx//l_enemy.bmp";
constexpr const char* LITTLE_SHEET = "gfx//little.bmp";
constexpr const char* EXPLOSION_SHEET = "gfx//explodes.bmp";
constexpr const char* SMALL_SHEET = "gfx//small.bmp";
constexpr const char* LEFT_UNDERLAY_FILE = "gfx//underlay.bmp";
constexpr const char* RIGHT_UNDERLAY_FILE = "gfx//underlay2.bmp";

// A picture's name inside GFX_DIRECTORY, for the generator that writes it
// there.
constexpr const char* gfx_file_name(const char* path)
{
    return path + std::string_view(GFX_DIRECTORY).size();
}

static_assert([] {
    for (const char* path : {GFX_DATAFILE, SPLASH_FILE, WAIT_FILE, PRESS_FILE, PLAYER_SHEET, PLATFORM_SHEET,
                             SMALL_ENEMY_SHEET, LARGE_ENEMY_SHEET, LITTLE_SHEET, EXPLOSION_SHEET, SMALL_SHEET,
                             LEFT_UNDERLAY_FILE, RIGHT_UNDERLAY_FILE})
        if (!std::string_view(path).starts_with(GFX_DIRECTORY))
            return false;
    return true;
}(), "every picture lies in GFX_DIRECTORY");

// Wave samples are ".//wavs//" + name + ".wav" and
// ".//wavs//ambi//" + name + ".wav".
constexpr const char* EFFECT_DIRECTORY = ".//wavs//";
constexpr const char* AMBIENCE_DIRECTORY = ".//wavs//ambi//";
constexpr const char* WAVE_EXTENSION = ".wav";
