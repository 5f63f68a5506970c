// The game without a window, sound or timer: the real tick and frame code
// run as fast as they can for a number of ticks, and a JSON summary of the
// final state and the time each tick took is printed on stdout. A run can
// also be recorded as a script that replays it, or as the game keeps its
// games, and traced; and a game's replay can be played and checked.
#include "input_source.h"
#include "options.h"
#include "replay_check.h"
#include "run_outcome.h"
#include "state_trace.h"
#include "stress_load.h"
#include "tick_timings.h"

#include "core/angles.h"
#include "core/game_state.h"
#include "core/player_state.h"
#include "core/random.h"
#include "display/palette.h"
#include "display/playfield.h"
#include "enemies/boss_state.h"
#include "game/game_loop.h"
#include "game/headless_sound.h"
#include "game/play_step.h"
#include "game/practice.h"
#include "game/prepare_graphics.h"
#include "game/replay_recorder.h"
#include "game/replay_start.h"
#include "game/settings.h"
#include "game/state_report.h"
#include "replay/scenario.h"

#include <allegro.h>

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

// The highest live count seen for each table over the run, keyed by table name.
struct TablePeaks {
    std::map<std::string, int> peak;

    void update()
    {
        for (const TableCount& table : live_table_counts()) {
            // operator[] inserts 0 for a table met for the first time, so its first count becomes
            // its peak.
            int& highest = peak[table.name];
            highest = std::max(highest, table.live);
        }
    }
};

// Sample requests are dropped: the sound runs as in a game, but nothing is played.
void unheard(const SampleRequest&) {}

// No settings file: every setting takes its default, and the sound is off
// unless asked for.
void prepare_headless(bool sound)
{
    // With sound, start_headless_with_sound does the set-up and the steps below are skipped.
    if (sound) {
        start_headless_with_sound(true, unheard);
        return;
    }
    set_config_file("/dev/null");
    init_trig_tables();
    prepare_graphics_headless();
    read_key_bindings();
}

void start_headless_game(const SimulatorOptions& options, const ScenarioRun& scenario,
                         std::optional<ReplayRecorder>& recorder)
{
    // Seeding comes before set-up so the set-up draws from the seeded sequence, and two runs with
    // the same options start alike.
    seed_random(static_cast<unsigned>(options.seed));
    game.difficulty = options.difficulty;
    game.start_stage = options.stage;
    game.practice_boss = options.practice_boss;
    // The replay start is taken before set_up_game_from_menu and the recorder is told right after
    // it, so the recording brackets the set-up.
    if (!options.record_replay_file.empty()) {
        ReplayStart start = replay_start_now();
        start.scenario = options.scenario;
        recorder.emplace(std::move(start));
    }
    set_up_game_from_menu();
    if (recorder)
        recorder->set_up_done();
    // The scenario is applied to the game once it is set up.
    scenario.start();
}

// What a recorded script says about the run that made it.
std::string recording_header(const SimulatorOptions& options)
{
    std::string header = "vt_simulator run: seed " + std::to_string(options.seed) + ", stage " +
                         std::to_string(options.stage) + ", difficulty " + std::to_string(options.difficulty);
    if (options.practice_boss != NO_PRACTICE)
        header += ", practice " + std::string(practice_bosses[options.practice_boss - 1].name);
    if (options.random_input_seed)
        header += ", random player " + std::to_string(*options.random_input_seed);
    if (options.autopilot_seed)
        header += ", autopilot " + std::to_string(*options.autopilot_seed);
    return header + ", shown every " + std::to_string(options.show_every);
}

int cannot_write(const std::string& path)
{
    std::fprintf(stderr, "vt_simulator: cannot write %s\n", path.c_str());
    return 1;
}

bool dump_frame(const std::string& path)
{
    const RGB* palette = stage_palettes[stage_row(game.stage)];
    // The palette is the current stage's; save_bitmap returns 0 when it wrote the file.
    return save_bitmap(path.c_str(), frame_buffer, palette) == 0;
}

void print_summary(const SimulatorOptions& options, int ticks_run, const TablePeaks& peaks, const RunOutcome& outcome,
                   const TickTimings& logic, const TickTimings& drawing)
{
    // The 64-bit checksum is printed as 16 hexadecimal digits, zero-padded.
    std::printf("{\"ticks\": %d, \"seed\": %d, \"checksum\": \"%016" PRIx64 "\", ", ticks_run, options.seed,
                state_checksum());
    std::printf("\"score\": %d, \"lives\": %d, \"alive\": %d, \"stage\": %d, ", game.score, player.lives,
                player.alive, game.stage);
    std::printf("\"boss_active\": %d, \"boss_hp\": %d, \"tables\": {", boss.boss_active, boss.hp);
    const char* separator = "";
    for (const TableCount& table : live_table_counts()) {
        // at() finds every table here because update is called once before the first tick.
        std::printf("%s\"%s\": {\"live\": %d, \"peak\": %d}", separator, table.name, table.live,
                    peaks.peak.at(table.name));
        separator = ", ";
    }
    std::printf("}, ");
    outcome.print_json(stdout);
    std::printf(", \"logic_us\": ");
    logic.print_json(stdout);
    std::printf(", \"draw_us\": ");
    drawing.print_json(stdout);
    std::printf("}\n");
}

} // namespace

int main(int argc, char** argv)
{
    const CommandLine command_line = parse_options(argc, argv);
    if (!command_line.options)
        return command_line.exit_status;
    const std::optional<SimulatorOptions>& options = command_line.options;

    // The idle source is the default; an input file, a random player or an autopilot replaces it,
    // tried in that order. A script that cannot be read leaves the optional empty and ends the run
    // with status 2.
    std::optional<InputSource> input = InputSource::idle();
    if (!options->input_file.empty())
        input = InputSource::from_file(options->input_file);
    else if (options->random_input_seed)
        input = InputSource::random_player(*options->random_input_seed);
    else if (options->autopilot_seed)
        input = InputSource::autopilot(*options->autopilot_seed);
    if (!input)
        return 2;

    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        std::fputs("vt_simulator: the library did not start\n", stderr);
        return 1;
    }
    set_color_depth(8);
    prepare_headless(options->sound);
    // A replay check needs only the library and the headless set-up, and returns before any game
    // of its own is started.
    if (!options->replay_file.empty())
        return check_replay(options->replay_file);
    ScenarioRun scenario(options->scenario);
    std::optional<ReplayRecorder> recorder;
    start_headless_game(*options, scenario, recorder);

    TablePeaks peaks;
    RunOutcome outcome;
    TickTimings logic;
    TickTimings drawing;
    StateTrace trace;
    InputRecording recording(recording_header(*options));
    // Counted once before any tick so the starting load is part of the peaks and every table has
    // an entry.
    peaks.update();
    std::optional<StressLoad> stress;
    if (options->stress_seed)
        stress.emplace(*options->stress_seed);
    int ticks_run = 0;
    bool running = true;
    bool dumped = false;
    while (running && ticks_run < options->ticks) {
        ticks_run++;
        TickInput tick_input = input->next();
        // Only every show_every-th tick can be shown: with show_every 4, ticks 4, 8 and 12 are
        // drawn if the source asks for it, tick 6 is not.
        tick_input.shown = tick_input.shown && ticks_run % options->show_every == 0;
        // The keys are set before the tick and the same input goes into the recording, so the
        // script replays the run tick for tick.
        press_actions(tick_input.held);
        recording.add(tick_input);
        // A spawn with no room is reported, but the run goes on.
        if (!scenario.before_tick(ticks_run))
            std::fprintf(stderr, "vt_simulator: no room for the enemy spawned on tick %d (a full side, or a boss "
                                 "while one is active)\n",
                         ticks_run);
        if (stress) {
            // Under stress the ship is kept protected and the free slots are filled again before
            // each tick.
            player.invulnerable = ALWAYS_PROTECTED;
            stress->fill();
        }

        StepTimes times;
        bool shown = false;
        // The callback tells the step whether to show this tick's frame and remembers the answer
        // for the recorder.
        const TickResult tick = play_step(
            [&] {
                shown = tick_input.shown;
                return shown;
            },
            &times);
        if (recorder)
            recorder->tick_done(shown);
        running = tick.keep_running;
        outcome.update(running);
        // Checksums are added only on ticks StateTrace::due picks; finish adds the last one after
        // the loop.
        if (StateTrace::due(ticks_run))
            trace.add(ticks_run, state_checksum());
        peaks.update();
        logic.add(times.logic);
        // A stage transition tick draws no frame, so its drawing time is not counted and no frame
        // is dumped on it.
        if (tick.stage_transition)
            continue;
        drawing.add(times.frame);

        if (options->dump_tick == ticks_run) {
            if (!dump_frame(options->dump_file))
                return cannot_write(options->dump_file);
            dumped = true;
        }
    }
    if (options->dump_tick && !dumped) {
        // If the loop ended early, the game stopped before the dump tick; otherwise the dump tick
        // was a stage transition.
        if (ticks_run < *options->dump_tick)
            std::fprintf(stderr, "vt_simulator: the game ended after tick %d, before --dump-frame tick %d\n",
                         ticks_run, *options->dump_tick);
        else
            std::fprintf(stderr, "vt_simulator: tick %d moves to the next stage and draws no frame to dump\n",
                         *options->dump_tick);
        return 2;
    }
    // The summary shows the load the next tick would meet.
    if (stress)
        stress->fill();
    trace.finish(ticks_run, state_checksum());
    if (!options->trace_file.empty() && !trace.save(options->trace_file))
        return cannot_write(options->trace_file);
    if (!options->record_file.empty() && !recording.save(options->record_file))
        return cannot_write(options->record_file);
    // !running tells the replay whether the game itself ended within the run.
    if (recorder && write_replay_file(options->record_replay_file, recorder->replay(!running)))
        return cannot_write(options->record_replay_file);
    // The summary is printed only after every requested file is written, so a failed write leaves
    // stdout empty.
    print_summary(*options, ticks_run, peaks, outcome, logic, drawing);
    return 0;
}
