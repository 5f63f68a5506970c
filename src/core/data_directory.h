#pragma once

#include <string>

// The folder the data files of data_files.h lie in. Start-up chooses it once
// from where the game itself lies; until then (and in the tools and tests,
// which never choose one) the files are opened in the working directory.
void set_data_directory(const std::string& directory);

// Where the data file `name`, spelled as data_files.h spells it, is opened:
// joined to the folder without doubled separators, "gfx/player.bmp" for
// "gfx//player.bmp" when no folder is chosen.
std::string data_path(const char* name);
