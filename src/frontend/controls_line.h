#pragma once

#include "core/player_state.h"

#include <string>

// What a newcomer must know before the first game, from the keys as bound:
// "ARROWS MOVE  Z FIRE  X CHARGE  C SWAP  A AUTOFIRE" with the default keys.
std::string controls_line(const KeyBindings& keys);

// A key's name as its cap reads, in capitals ("Z", "UP", "SPACE"); a key
// without a name here is "KEY" and its scancode.
std::string key_name(int scancode);
