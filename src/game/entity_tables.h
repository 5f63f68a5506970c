#pragma once

#include "core/entity_table.h"

#include <span>

// Every entity table of the game, in the order the checksum reads them. A
// new table is one more entry here: a new game clears it, the checksum and
// the simulator's counts cover it.
extern const std::span<const EntityTable* const> entity_tables;

// Frees every slot of every table.
void clear_entity_tables();
