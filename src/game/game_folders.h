#pragma once

#include <filesystem>

// Where the game finds its data and keeps its settings. A run directory (the
// build's, or any copy of it) holds the game itself with gfx/ and wavs/
// beside it, and init.txt too while the player may write there. An installed
// game finds its data under its own prefix (games/vorantine beside
// share/games/vorantine/) and keeps init.txt in the player's configuration folder.
// The data is found from where the game lies, never from the working
// directory or the environment, so no outside input can point the game at
// other data files; only the configuration folder follows the environment,
// as the desktop's conventions ask.

// The data folder of the game at `executable`: its own folder when gfx/ lies
// there, else the data folder under the prefix it is installed in.
std::filesystem::path find_data_directory(const std::filesystem::path& executable);

// The player's configuration folder for the game: $XDG_CONFIG_HOME/vorantine,
// or `home`/.config/vorantine when XDG_CONFIG_HOME is unset, empty or not an
// absolute path; empty when there is no home either. Either argument may be
// null.
std::filesystem::path user_settings_directory(const char* xdg_config_home, const char* home);

// init.txt beside the data when the game runs from a run directory it may
// write to, else in `user_directory`; empty when that is empty.
std::filesystem::path choose_settings_file(const std::filesystem::path& executable,
                                           const std::filesystem::path& data_directory,
                                           const std::filesystem::path& user_directory);

// At start-up, from the game's own path (/proc/self/exe): opens every data
// file under the data folder and chooses the settings file. A configuration
// folder that is missing is made, and on a first start there a settings file
// that asks for a window, as the play command writes in a run directory.
void use_game_folders();
// Only the data folder, for what runs the game without a player: no
// settings file is chosen or made.
void use_game_data_folder();
