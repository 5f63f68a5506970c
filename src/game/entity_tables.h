#pragma once

#include "core/entity_table.h"

#include <span>

// Every entity table of the game, in the order the checksum reads them. A
// new table is one more entry here: a new game clears it, the checksum and
// the simulator's counts cover it.
extern const std::span<const EntityTable* const> entity_tables;

// Puts every table back as start-up left it: every slot free and every
// field zero, so that nothing of a game reaches the next one through the
// fields its dead slots kept.
void clear_entity_tables();
