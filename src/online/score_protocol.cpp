/*
 * Builds an entry's replay path: id 42 gives "/games/42.vtr".
 */
#include "online/score_protocol.h"

namespace score_protocol {

std::string replay_path(int64_t id)
{
    return REPLAYS_FOLDER + std::to_string(id) + REPLAY_ENDING;
}

} // namespace score_protocol
