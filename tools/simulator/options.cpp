/*
 * Reads the simulator's command line into a SimulatorOptions: getopt_long walks the long options,
 * each case checks its argument's range and sets a field, and a bad argument returns at once with
 * no options and the refusal's exit status. After the loop the checks that involve more than one
 * option run, and only a line passing them all yields options with EXIT_SUCCESS. --help and
 * --version also return no options, with EXIT_SUCCESS, so the caller stops whenever the options
 * are absent. parse_weapons reads the --weapons argument for it.
 */
#include "options.h"

#include "spawn_names.h"

#include "core/game_state.h"
#include "core/weapon_kind.h"
#include "game/command_line.h"
#include "game/practice.h"

#include <getopt.h>

#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

constexpr const char* PROGRAM = "vt_simulator";
// Fits in an int; the upper bound for --ticks and for the --dump-frame tick.
constexpr int MOST_TICKS = 100000000;
constexpr int MOST_SHOW_EVERY = 1000000;

// The four %d are filled in order by the --help case: highest difficulty, first stage, last stage,
// highest weapon kind; a new %d here must be matched there.
const char* const usage =
    "usage: vt_simulator [--seed N] [--difficulty 0..%d] [--stage %d..%d] [--ticks N]\n"
    "                    [--input FILE | --random-input N | --autopilot N] [--show-every K]\n"
    "                    [--dump-frame TICK FILE] [--invulnerable]\n"
    "                    [--trace FILE] [--record-input FILE]\n"
    "                    [--spawn TYPE,SIDE,X,Y[,TICK]]...\n"
    "                    [--weapons KIND,POWER,KIND,POWER] [--stress N]\n"
    "                    [--record-replay FILE] [--practice carrier|core|orbit|swap] [--sound]\n"
    "       vt_simulator --replay FILE\n"
    "       vt_simulator --help | --version\n"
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
    "power 3, no stage script; its fall ends the game.\n"
    "--sound runs the music and the effects as a game with sound does, unheard\n"
    "(the music draws from the game's random sequence); its replay has them.\n";

} // namespace

std::optional<ShipWeapons> parse_weapons(const std::string& text)
{
    ShipWeapons weapons{};
    // Pointers into the result, so the loop fills the four fields in turn; highest gives each
    // field's upper bound, zero being every lower one.
    int* const fields[] = {&weapons.kind[0], &weapons.power[0], &weapons.kind[1], &weapons.power[1]};
    const int highest[] = {WEAPON_KINDS - 1, MAX_WEAPON_POWER, WEAPON_KINDS - 1, MAX_WEAPON_POWER};
    size_t start = 0;
    for (int i = 0; i < 4; i++) {
        const size_t comma = text.find(',', start);
        const bool last = i == 3;
        // Only the fourth field may lack a following comma: "2,5,0,3" passes, "2,5,0" fails on its
        // third field and "2,5,0,3,1" on its fourth.
        if (last != (comma == std::string::npos))
            return std::nullopt;
        const std::string part = text.substr(start, last ? std::string::npos : comma - start);
        if (!parse_whole_number(part.c_str(), 0, highest[i], *fields[i]))
            return std::nullopt;
        // After the fourth field comma is npos and start wraps to 0, but the loop ends there and
        // start is not read again.
        start = comma + 1;
    }
    return weapons;
}

CommandLine parse_options(int argc, char** argv)
{
    enum Option {
        // Starting at 256 keeps the option codes clear of every character getopt can return, such
        // as 'h' and 'v'.
        SEED = 256, DIFFICULTY, STAGE, TICKS, SHOW_EVERY, INPUT, RANDOM_INPUT, AUTOPILOT, STRESS, DUMP_FRAME,
        INVULNERABLE, SPAWN, WEAPONS, TRACE, RECORD_INPUT, REPLAY, RECORD_REPLAY, PRACTICE, SOUND,
    };
    static const option long_options[] = {
        {"seed", required_argument, nullptr, SEED},
        {"difficulty", required_argument, nullptr, DIFFICULTY},
        {"stage", required_argument, nullptr, STAGE},
        {"ticks", required_argument, nullptr, TICKS},
        {"show-every", required_argument, nullptr, SHOW_EVERY},
        {"input", required_argument, nullptr, INPUT},
        {"random-input", required_argument, nullptr, RANDOM_INPUT},
        {"autopilot", required_argument, nullptr, AUTOPILOT},
        {"stress", required_argument, nullptr, STRESS},
        {"dump-frame", required_argument, nullptr, DUMP_FRAME},
        {"invulnerable", no_argument, nullptr, INVULNERABLE},
        {"sound", no_argument, nullptr, SOUND},
        {"spawn", required_argument, nullptr, SPAWN},
        {"weapons", required_argument, nullptr, WEAPONS},
        {"trace", required_argument, nullptr, TRACE},
        {"record-input", required_argument, nullptr, RECORD_INPUT},
        {"replay", required_argument, nullptr, REPLAY},
        {"record-replay", required_argument, nullptr, RECORD_REPLAY},
        {"practice", required_argument, nullptr, PRACTICE},
        {"help", no_argument, nullptr, 'h'},
        {"version", no_argument, nullptr, 'v'},
        {nullptr, 0, nullptr, 0},
    };
    // The exit status a refused line ends with comes from refuse_arguments.
    const auto refuse = [](const std::string& problem) { return CommandLine{std::nullopt, refuse_arguments(PROGRAM, problem)}; };
    const auto number = [&](int low, int high, int& out) {
        if (parse_whole_number(optarg, low, high, out))
            return true;
        // On failure the field is reset to the lower bound; the line is refused anyway.
        out = low;
        return false;
    };
    const auto seed = [&](std::optional<unsigned>& out) {
        int value = 0;
        // Seeds run from 0 to the largest int and are stored unsigned; the optional is set even on
        // failure, which the caller then refuses.
        const bool ok = number(0, 0x7fffffff, value);
        out = static_cast<unsigned>(value);
        return ok;
    };

    SimulatorOptions options;
    // getopt prints nothing itself: an unknown option or a missing argument comes back to the
    // default case, which words the refusal.
    opterr = 0;
    const std::string letters = std::string(GETOPT_QUIET_IN_ORDER) + "hv";
    int index = 0;
    for (int answer; (answer = getopt_long(argc, argv, letters.c_str(), long_options, &index)) != -1;) {
        // The long option's name, used to word a refusal of its argument.
        const char* const name = long_options[index].name;
        std::optional<std::string> wanted;
        switch (answer) {
        case SEED:
            // The game seed takes any int, negative ones too, unlike the three other seeds.
            if (!number(std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), options.seed))
                wanted = "a whole number";
            break;
        case DIFFICULTY:
            if (!number(0, DIFFICULTY_COUNT - 1, options.difficulty))
                wanted = whole_number_range(0, DIFFICULTY_COUNT - 1);
            break;
        case STAGE:
            if (!number(FIRST_STAGE, LAST_STAGE, options.stage))
                wanted = whole_number_range(FIRST_STAGE, LAST_STAGE);
            break;
        case TICKS:
            if (!number(0, MOST_TICKS, options.ticks))
                wanted = whole_number_range(0, MOST_TICKS);
            break;
        case SHOW_EVERY:
            if (!number(1, MOST_SHOW_EVERY, options.show_every))
                wanted = whole_number_range(1, MOST_SHOW_EVERY);
            break;
        case INPUT:
            options.input_file = optarg;
            break;
        case RANDOM_INPUT:
            if (!seed(options.random_input_seed))
                wanted = "a seed, a whole number of 0 or more";
            break;
        case AUTOPILOT:
            if (!seed(options.autopilot_seed))
                wanted = "a seed, a whole number of 0 or more";
            break;
        case STRESS:
            if (!seed(options.stress_seed))
                wanted = "a seed, a whole number of 0 or more";
            break;
        case DUMP_FRAME: {
            int tick = 0;
            // The tick is --dump-frame's own argument: "--dump-frame 300 shot.bmp" dumps tick 300
            // to shot.bmp.
            if (!number(1, MOST_TICKS, tick)) {
                wanted = "a tick from 1 to " + std::to_string(MOST_TICKS);
                break;
            }
            // The frame's file is the word after the tick, which getopt
            // leaves alone because it stops at the first operand.
            if (optind >= argc)
                return refuse("option '--dump-frame' needs a tick and a file");
            options.dump_tick = tick;
            // optind is moved past the file so getopt does not see it as an operand and the check
            // after the loop does not refuse it.
            options.dump_file = argv[optind++];
            break;
        }
        case INVULNERABLE:
            options.scenario.invulnerable = true;
            break;
        case SOUND:
            options.sound = true;
            break;
        case SPAWN: {
            const std::optional<SpawnRequest> spawn = parse_spawn(optarg);
            if (spawn)
                options.scenario.spawns.push_back(*spawn);
            else
                wanted = "TYPE,SIDE,X,Y[,TICK] with a TYPE --help lists, SIDE 0 or 1 and TICK 1 or more";
            break;
        }
        case WEAPONS:
            // A bad --weapons leaves the scenario's weapons empty, and the line is refused.
            options.scenario.weapons = parse_weapons(optarg);
            if (!options.scenario.weapons)
                wanted = "KIND,POWER,KIND,POWER with kinds 0 to " + std::to_string(WEAPON_KINDS - 1) +
                         " and powers 0 to " + std::to_string(MAX_WEAPON_POWER);
            break;
        case TRACE:
            options.trace_file = optarg;
            break;
        case RECORD_INPUT:
            options.record_file = optarg;
            break;
        case REPLAY:
            options.replay_file = optarg;
            break;
        case RECORD_REPLAY:
            options.record_replay_file = optarg;
            break;
        case PRACTICE:
            options.practice_boss = practice_boss_named(optarg);
            // An unknown boss name gives NO_PRACTICE.
            if (options.practice_boss == NO_PRACTICE)
                wanted = "a boss: carrier, core, orbit or swap";
            break;
        case 'h':
            std::printf(usage, DIFFICULTY_COUNT - 1, FIRST_STAGE, LAST_STAGE, WEAPON_KINDS - 1);
            std::printf("  %s\n", spawn_type_names().c_str());
            // No options and EXIT_SUCCESS: main ends without running.
            return {std::nullopt, EXIT_SUCCESS};
        case 'v':
            print_version(PROGRAM);
            return {std::nullopt, EXIT_SUCCESS};
        default:
            // Anything not in the table, or an option missing its argument, is worded by
            // getopt_refusal.
            return refuse(getopt_refusal(answer, argv));
        }
        if (wanted)
            return refuse(option_refusal(name, optarg, *wanted));
    }
    if (optind < argc)
        return refuse(std::string("unexpected argument '") + argv[optind] + "'");
    // argc 3 is the program, --replay and its file, so any other word at all is refused.
    if (!options.replay_file.empty() && argc != 3)
        return refuse("--replay takes no other option: it plays the replay as it was recorded");
    // Each bool adds as 0 or 1, counting the input sources chosen.
    const int players = !options.input_file.empty() + options.random_input_seed.has_value() +
                        options.autopilot_seed.has_value();
    if (players > 1)
        return refuse("--input, --random-input and --autopilot exclude each other");
    if (!options.record_replay_file.empty() && options.stress_seed)
        return refuse("--stress fills the tables past what a replay keeps; --record-replay does not take it");
    // Checked after the loop so --ticks and --dump-frame may come in either order.
    if (options.dump_tick && *options.dump_tick > options.ticks)
        return refuse("--dump-frame tick " + std::to_string(*options.dump_tick) + " is beyond the run of " +
                      std::to_string(options.ticks) + " ticks");
    order_spawns(options.scenario.spawns);
    return {options, EXIT_SUCCESS};
}
