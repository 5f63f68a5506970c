#pragma once

#include <cstdint>
#include <string>

// What the game and the score server say to each other: the paths, the
// header that names the game's version, the replay's type and the names in
// the JSON answers. Both sides take them from here alone.
namespace score_protocol {

// POST a replay as the body, its player's name as ?name=.
constexpr const char* SUBMIT_PATH = "/api/games";
// GET ?difficulty=0..2&limit=1..100.
constexpr const char* SCORES_PATH = "/api/scores";
constexpr const char* VERSION_PATH = "/api/version";
// GET /games/ID.vtr: the replay of an entry.
constexpr const char* REPLAYS_FOLDER = "/games/";
constexpr const char* REPLAY_ENDING = ".vtr";
constexpr const char* REPLAY_CONTENT_TYPE = "application/x-vorantine-replay";
// Every answer names the server's game version in it.
constexpr const char* VERSION_HEADER = "X-Vorantine-Version";

std::string replay_path(int64_t id);

// The names in the answers: an entered game and a table's rows, a table,
// a refusal, the version.
namespace field {
constexpr const char* ID = "id";
constexpr const char* RANK = "rank";
constexpr const char* NAME = "name";
constexpr const char* DIFFICULTY = "difficulty";
constexpr const char* DIFFICULTY_NAME = "difficulty_name";
constexpr const char* START_STAGE = "start_stage";
constexpr const char* STAGE_REACHED = "stage_reached";
constexpr const char* SCORE = "score";
constexpr const char* TICKS = "ticks";
constexpr const char* ENDING = "ending";
constexpr const char* DATE = "date";
constexpr const char* REPLAY = "replay";
constexpr const char* SCORES = "scores";
constexpr const char* ERROR = "error";
constexpr const char* ENTRY = "entry";
constexpr const char* VERSION = "version";
} // namespace field

} // namespace score_protocol
