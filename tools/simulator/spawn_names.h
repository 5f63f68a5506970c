#pragma once

#include "stages/enemy_spawns.h"

#include <optional>
#include <string>

// "TYPE,SIDE,X,Y[,TICK]" with TYPE a number or a name such as "pinwheel";
// nothing when the text is not such a request.
std::optional<SpawnRequest> parse_spawn(const std::string& text);

// The names --spawn accepts, for the usage text.
std::string spawn_type_names();
