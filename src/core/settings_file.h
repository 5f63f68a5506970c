#pragma once

#include <string>

// The settings file and the one section every setting of the game lives in.
constexpr const char* SETTINGS_FILE = "init.txt";
constexpr const char* SETTINGS_SECTION = "Misc";

// Where the chosen settings file lies, "" when none is chosen: files the
// game keeps for the player (the last game's replay) lie beside it.
const std::string& settings_file_path();
void set_settings_file_path(const std::string& path);
// The path of a file kept in the settings file's folder, or "" when no
// settings file is chosen.
std::string path_beside_settings(const char* file_name);
