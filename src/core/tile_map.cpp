/*
 * Owns the shared tile grid and its scroll position, reads cells wrapped in both directions, steps
 * the scroll each tick, and lists the grid among the entity tables.
 */
#include "core/tile_map.h"

#include <algorithm>
#include <span>

int tile_map[TILE_COLUMNS][TILE_ROWS];
int tile_row;
int tile_offset;

namespace {

constexpr int TILE_STEP_PIXELS = 4;

int wrapped(int value, int size)
{
    // % keeps the dividend's sign, so a negative result is lifted into range: wrapped(-1, 9) gives
    // -1, then 8.
    value %= size;
    return value < 0 ? value + size : value;
}

void hash_tile_map(StateHash& h)
{
    for (const auto& column : tile_map)
        h.add(column);
}

int occupied_cells()
{
    int count = 0;
    for (const auto& column : tile_map)
        count += static_cast<int>(std::ranges::count_if(column, [](int cell) { return cell != EMPTY_TILE; }));
    return count;
}

} // namespace

void clear_tile_map()
{
    for (auto& column : tile_map)
        std::ranges::fill(column, EMPTY_TILE);
}

int tile_at(int column, int row)
{
    return tile_map[wrapped(column, TILE_COLUMNS)][wrapped(row, TILE_ROWS)];
}

void advance_tiles()
{
    tile_offset += TILE_STEP_PIXELS;
    // From 52 the offset reaches 56, keeps the 1 left over and moves the row on.
    if (tile_offset >= TILE_PIXELS) {
        tile_offset -= TILE_PIXELS;
        tile_row++;
    }
    // Row 300 is drawn as row 0, so the count wraps only past it.
    if (tile_row > TILE_ROWS)
        tile_row -= TILE_ROWS;
}

const EntityTable tile_map_table = {
    "tile_map", clear_tile_map, hash_tile_map, occupied_cells,
    // Each cell is a record of its own.
    {std::as_writable_bytes(std::span(tile_map)), sizeof tile_map[0][0]},
};
