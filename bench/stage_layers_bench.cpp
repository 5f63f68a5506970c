// The layers every shown frame draws under and over the play: the backdrop
// of each stage (a picture copy, or 276 lattice lines), the platform tiles
// and the status display.
#include "core/angles.h"
#include "core/game_state.h"
#include "core/player_state.h"
#include "core/tile_map.h"
#include "display/palette.h"
#include "display/playfield.h"
#include "display/stage_backdrop.h"
#include "display/status_display.h"
#include "display/tile_drawing.h"
#include "sprites/sprite_preparation.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

void prepare_once()
{
    static bool prepared = false;
    if (prepared)
        return;
    init_trig_tables();
    build_palettes();
    create_display();
    prepare_sprite_sets();
    srand(1);
    generate_tile_map();
    prepared = true;
}

void BM_DrawBackground(benchmark::State& state)
{
    prepare_once();
    game.stage = static_cast<int>(state.range(0));
    for (auto _ : state)
        draw_background();
}
BENCHMARK(BM_DrawBackground)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_DrawTiles(benchmark::State& state)
{
    prepare_once();
    game.stage = 1;
    for (auto _ : state)
        draw_tiles();
}
BENCHMARK(BM_DrawTiles)->Unit(benchmark::kMicrosecond);

// A charged, armed ship with spare ships: every part of the display drawn.
void BM_DrawStatus(benchmark::State& state)
{
    prepare_once();
    player.charge = 650;
    player.weapon_power[PRIMARY] = 4;
    player.weapon_power[SECONDARY] = 5;
    player.lives = 3;
    game.score = 123456;
    for (auto _ : state)
        draw_status();
}
BENCHMARK(BM_DrawStatus)->Unit(benchmark::kMicrosecond);

} // namespace
