#pragma once

// The settings file and the one section every setting of the game lives in.
constexpr const char* SETTINGS_FILE = "init.txt";
constexpr const char* SETTINGS_SECTION = "Misc";
