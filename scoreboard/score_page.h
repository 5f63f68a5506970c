#pragma once

#include "score_store.h"

#include "core/game_state.h"

#include <array>
#include <string>
#include <vector>

using ScoreTables = std::array<std::vector<TableRow>, DIFFICULTY_COUNT>;

// The whole page: a table per difficulty, easiest first, in the game's
// colours. Everything shown is escaped. With `videos` the top games of each
// table offer WATCH, whose few lines of script ask for the video until it
// is made and then play it in the page; without script the link is the
// video itself.
std::string score_page(const ScoreTables& tables, const std::string& version, bool videos);

// A day as the tables show it: 2025-01-31, in UTC.
std::string table_date(int64_t seconds_since_1970);
