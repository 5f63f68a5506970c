#include "options.h"

#include "spawn_names.h"

#include "core/game_state.h"
#include "core/weapon_kind.h"
#include "game/practice.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

const char* const usage =
    "usage: vt_simulator [--seed N] [--difficulty 0..%d] [--stage %d..%d] [--ticks N]\n"
    "                    [--input FILE | --random-input N | --autopilot N] [--show-every K]\n"
    "                    [--dump-frame TICK FILE] [--invulnerable]\n"
    "                    [--trace FILE] [--record-input FILE]\n"
    "                    [--spawn TYPE,SIDE,X,Y[,TICK]]...\n"
    "                    [--weapons KIND,POWER,KIND,POWER] [--stress N]\n"
    "                    [--record-replay FILE] [--practice carrier|core|orbit|swap]\n"
    "       vt_simulator --replay FILE\n"
    "Runs the game headless for N ticks and prints a JSON summary.\n"
    "--record-replay writes the run as the game keeps its games, with its\n"
    "--weapons, --invulnerable and --spawn (the game's --replay shows it in the\n"
    "window); --replay plays such a replay and checks every state checksum it\n"
    "recorded.\n"
    "--stress N fills every free slot of the clouds, enemies, enemy bullets,\n"
    "shots, seekers and capsules before each tick with a mix of types its own\n"
    "generator (seed N, 0 or more) picks, and keeps the ship protected.\n"
    "--weapons arms the ship from the start: the primary weapon's kind 0..%d\n"
    "and power 0..5, then the secondary's.\n"
    "--spawn places an enemy at pixel (X, Y) of playfield SIDE just before\n"
    "tick TICK (default 1); TYPE is its number or one of the names below.\n"
    "A boss (boss_carrier, boss_core, boss_orbit, boss_swap) enters as its\n"
    "wave brings it in, on the side its spawner draws: SIDE, X and Y are\n"
    "ignored, and only one boss can be active at a time.\n"
    "--practice starts a practice game as the title menu does: that boss alone\n"
    "at once in its own stage (--stage is not used), the ship's weapons at\n"
    "power 3, no stage script; its fall ends the game.\n";

bool parse_int(const char* text, int low, int high, int& out)
{
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < low || value > high)
        return false;
    out = static_cast<int>(value);
    return true;
}

} // namespace

std::optional<ShipWeapons> parse_weapons(const std::string& text)
{
    ShipWeapons weapons{};
    int* const fields[] = {&weapons.kind[0], &weapons.power[0], &weapons.kind[1], &weapons.power[1]};
    const int highest[] = {WEAPON_KINDS - 1, MAX_WEAPON_POWER, WEAPON_KINDS - 1, MAX_WEAPON_POWER};
    size_t start = 0;
    for (int i = 0; i < 4; i++) {
        const size_t comma = text.find(',', start);
        const bool last = i == 3;
        if (last != (comma == std::string::npos))
            return std::nullopt;
        const std::string part = text.substr(start, last ? std::string::npos : comma - start);
        if (!parse_int(part.c_str(), 0, highest[i], *fields[i]))
            return std::nullopt;
        start = comma + 1;
    }
    return weapons;
}

std::optional<SimulatorOptions> parse_options(int argc, char** argv)
{
    SimulatorOptions options;
    bool ok = true;
    for (int i = 1; i < argc && ok; i++) {
        const char* option = argv[i];
        const bool has_value = i + 1 < argc;
        auto number = [&](int low, int high, int& out) { return has_value && parse_int(argv[++i], low, high, out); };
        if (!std::strcmp(option, "--seed"))
            ok = number(std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), options.seed);
        else if (!std::strcmp(option, "--difficulty"))
            ok = number(0, DIFFICULTY_COUNT - 1, options.difficulty);
        else if (!std::strcmp(option, "--stage"))
            ok = number(FIRST_STAGE, LAST_STAGE, options.stage);
        else if (!std::strcmp(option, "--ticks"))
            ok = number(0, 100000000, options.ticks);
        else if (!std::strcmp(option, "--show-every"))
            ok = number(1, 1000000, options.show_every);
        else if (!std::strcmp(option, "--input") && has_value)
            options.input_file = argv[++i];
        else if (!std::strcmp(option, "--random-input")) {
            int seed = 0;
            ok = number(0, 0x7fffffff, seed);
            options.random_input_seed = static_cast<unsigned>(seed);
        } else if (!std::strcmp(option, "--autopilot")) {
            int seed = 0;
            ok = number(0, 0x7fffffff, seed);
            options.autopilot_seed = static_cast<unsigned>(seed);
        } else if (!std::strcmp(option, "--stress")) {
            int seed = 0;
            ok = number(0, 0x7fffffff, seed);
            options.stress_seed = static_cast<unsigned>(seed);
        } else if (!std::strcmp(option, "--dump-frame") && i + 2 < argc) {
            int tick = 0;
            ok = number(1, 100000000, tick);
            options.dump_tick = tick;
            options.dump_file = argv[++i];
        } else if (!std::strcmp(option, "--invulnerable"))
            options.scenario.invulnerable = true;
        else if (!std::strcmp(option, "--spawn") && has_value) {
            const std::optional<SpawnRequest> spawn = parse_spawn(argv[++i]);
            ok = spawn.has_value();
            if (spawn)
                options.scenario.spawns.push_back(*spawn);
        } else if (!std::strcmp(option, "--weapons") && has_value) {
            options.scenario.weapons = parse_weapons(argv[++i]);
            ok = options.scenario.weapons.has_value();
        } else if (!std::strcmp(option, "--trace") && has_value)
            options.trace_file = argv[++i];
        else if (!std::strcmp(option, "--record-input") && has_value)
            options.record_file = argv[++i];
        else if (!std::strcmp(option, "--replay") && has_value && argc == 3)
            options.replay_file = argv[++i];
        else if (!std::strcmp(option, "--record-replay") && has_value)
            options.record_replay_file = argv[++i];
        else if (!std::strcmp(option, "--practice") && has_value) {
            options.practice_boss = practice_boss_named(argv[++i]);
            ok = options.practice_boss != NO_PRACTICE;
        }
        else
            ok = false;
    }
    const int players = !options.input_file.empty() + options.random_input_seed.has_value() +
                        options.autopilot_seed.has_value();
    if (ok && players > 1) {
        std::fputs("vt_simulator: --input, --random-input and --autopilot exclude each other\n", stderr);
        ok = false;
    }
    if (ok && !options.record_replay_file.empty() && options.stress_seed) {
        std::fputs("vt_simulator: --stress fills the tables past what a replay keeps; --record-replay does not take "
                   "it\n",
                   stderr);
        ok = false;
    }
    if (ok && options.dump_tick && *options.dump_tick > options.ticks) {
        std::fprintf(stderr, "vt_simulator: --dump-frame tick %d is beyond the run of %d ticks\n", *options.dump_tick,
                     options.ticks);
        ok = false;
    }
    order_spawns(options.scenario.spawns);
    if (!ok) {
        std::fprintf(stderr, usage, DIFFICULTY_COUNT - 1, FIRST_STAGE, LAST_STAGE, WEAPON_KINDS - 1);
        std::fprintf(stderr, "  %s\n", spawn_type_names().c_str());
        return std::nullopt;
    }
    return options;
}
