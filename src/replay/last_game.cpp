/*
 * Keeps each game's replay beside the settings file: it writes nothing when there is no such path,
 * and it only reports a failed write on standard error.
 */
#include "replay/last_game.h"

#include "core/settings_file.h"

#include <cstdio>

std::string last_game_path()
{
    return path_beside_settings(LAST_GAME_FILE);
}

void keep_last_game(const Replay& replay)
{
    const std::string path = last_game_path();
    if (path.empty())
        return;
    if (const std::optional<std::string> problem = write_replay_file(path, replay))
        std::fprintf(stderr, "vorantine: could not keep the last game in %s (%s)\n", path.c_str(), problem->c_str());
}
