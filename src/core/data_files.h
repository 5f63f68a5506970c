#pragma once

// Every data file the game opens, spelled exactly as it is opened.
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
constexpr const char* UNDERLAY_FILE = "gfx//underlay.bmp";
constexpr const char* UNDERLAY2_FILE = "gfx//underlay2.bmp";

// Wave samples are ".//wavs//" + name + ".wav" and
// ".//wavs//ambi//" + name + ".wav".
constexpr const char* EFFECT_DIRECTORY = ".//wavs//";
constexpr const char* AMBIENCE_DIRECTORY = ".//wavs//ambi//";
constexpr const char* WAVE_EXTENSION = ".wav";
