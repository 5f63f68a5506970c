/*
 * Turns a Replay into the file's bytes and back. encode_replay writes every field in file order
 * and ends with a CRC-32 of all before it. decode_replay checks the magic, then runs
 * decoding_steps in order over one ByteReader and one Decoding, stopping at the first step that
 * names a problem. The early steps read the data and check each count against the bytes left
 * before anything is reserved. The CRC is checked next, and only then are the value ranges checked
 * and the scenario and ending taken. replay_maker reads only the head.
 */
#include "replay/replay_file.h"

#include "core/crc32.h"
#include "core/file_replacement.h"
#include "core/plain_file.h"
#include "core/weapon_kind.h"
#include "display/backdrop_scroll.h"
#include "replay/byte_io.h"

#include <cstdint>

namespace {

constexpr std::string_view MAGIC = "VTRP";
// Held actions, shown and a count of one byte: the least a run takes.
constexpr uint64_t SMALLEST_RUN_BYTES = 3;
constexpr uint64_t CHECKSUM_BYTES = 8;
constexpr uint64_t CRC_BYTES = 4;
// Type, side, x, y and tick.
constexpr uint64_t SPAWN_BYTES = 14;
// The header's fixed part, the version text and the carried-over state
// come well under this.
constexpr uint64_t LARGEST_HEADER_BYTES = 1024;

// Worst case: every spawn at 14 bytes, every tick its own run of at least 3 bytes, and the
// checksum count's bound of ticks / interval + 2. All of it must stay within the read limit, so
// any file this code writes can be read back.
static_assert(LARGEST_HEADER_BYTES + MAX_REPLAY_SPAWNS * SPAWN_BYTES + MAX_REPLAY_TICKS * SMALLEST_RUN_BYTES +
                      (MAX_REPLAY_TICKS / REPLAY_CHECKSUM_INTERVAL + 2) * CHECKSUM_BYTES + CRC_BYTES <=
                  MAX_REPLAY_FILE_BYTES,
              "the longest game, its keys changing on every tick, fits in the largest replay file");

void write_carried(ByteWriter& out, const CarriedOver& c)
{
    // The order here must match read_carried field for field; the arrays' lengths come from their
    // types, so no count is written for them.
    out.u8(c.side);
    out.u8(c.tick_count);
    for (int score : c.high_scores)
        out.i32(score);
    for (int scancode : c.bindings)
        out.u8(scancode);
    for (int volume : c.track_volume)
        out.i32(volume);
    for (int transpose : c.track_transpose)
        out.i32(transpose);
    out.i32(c.small_grid_scroll);
    out.i32(c.large_grid_sway);
    out.i32(c.small_grid_sway);
}

CarriedOver read_carried(ByteReader& in)
{
    CarriedOver c;
    // Values come in unchecked; out_of_bounds tests them once the CRC has matched.
    c.side = in.u8();
    c.tick_count = in.u8();
    for (int& score : c.high_scores)
        score = in.i32();
    for (int& scancode : c.bindings)
        scancode = in.u8();
    for (int& volume : c.track_volume)
        volume = in.i32();
    for (int& transpose : c.track_transpose)
        transpose = in.i32();
    c.small_grid_scroll = in.i32();
    c.large_grid_sway = in.i32();
    c.small_grid_sway = in.i32();
    return c;
}

void write_scenario(ByteWriter& out, const Scenario& scenario)
{
    // Without weapons, default ShipWeapons are still written, so this part always has the same
    // length; the flag before them tells the reader whether to take them.
    const ShipWeapons weapons = scenario.weapons.value_or(ShipWeapons{});
    out.u8(scenario.weapons.has_value());
    for (int w = 0; w < 2; w++) {
        out.u8(weapons.kind[w]);
        out.u8(weapons.power[w]);
    }
    out.u8(scenario.invulnerable);
    out.u32(static_cast<uint32_t>(scenario.spawns.size()));
    for (const SpawnRequest& spawn : scenario.spawns) {
        out.u8(spawn.type);
        out.u8(spawn.side);
        out.i32(spawn.x);
        out.i32(spawn.y);
        out.u32(spawn.tick);
    }
}

// The scenario as it stands in the file, its values still unchecked.
struct ScenarioFields {
    // armed and invulnerable stay raw so that a byte of 2 to 255 can be refused, rather than read
    // as true.
    uint32_t armed = 0;
    uint32_t invulnerable = 0;
    uint32_t spawn_count = 0;
    ShipWeapons weapons;
    std::vector<SpawnRequest> spawns;
};

// Everything of the scenario before its spawns, which are read only once
// their count is known to fit in the bytes left.
ScenarioFields read_scenario_head(ByteReader& in)
{
    ScenarioFields f;
    f.armed = in.u8();
    for (int w = 0; w < 2; w++) {
        f.weapons.kind[w] = static_cast<int>(in.u8());
        f.weapons.power[w] = static_cast<int>(in.u8());
    }
    f.invulnerable = in.u8();
    // The spawns themselves are left unread: read_start first bounds this count by
    // MAX_REPLAY_SPAWNS and by the bytes left.
    f.spawn_count = in.u32();
    return f;
}

void read_spawns(ByteReader& in, ScenarioFields& f)
{
    // The reserve asks for at most MAX_REPLAY_SPAWNS entries, because of the checks in read_start.
    f.spawns.reserve(f.spawn_count);
    for (uint32_t i = 0; i < f.spawn_count; i++) {
        SpawnRequest spawn{};
        spawn.type = static_cast<EnemyTypeId>(in.u8());
        spawn.side = static_cast<int>(in.u8());
        spawn.x = in.i32();
        spawn.y = in.i32();
        // A tick above INT32_MAX turns negative in this cast and then fails the 1..INT32_MAX bound
        // in scenario_out_of_bounds.
        spawn.tick = static_cast<int>(in.u32());
        f.spawns.push_back(spawn);
    }
}

std::string byte_count(uint64_t n)
{
    // For example, 1 gives "1 byte" and 7 gives "7 bytes".
    return std::to_string(n) + (n == 1 ? " byte" : " bytes");
}

ReplayReading refused(std::string problem)
{
    return {std::nullopt, std::move(problem)};
}

// A version as it may be shown: damage could have put anything there.
std::string printable(std::string_view text)
{
    std::string shown;
    for (const char c : text)
        shown += c >= ' ' && c <= '~' ? c : '?';
    return shown;
}

// A named value with its inclusive range; int64_t holds every int and uint32_t read here, so a
// large unsigned ending is compared as it is.
struct Bound {
    const char* what;
    int64_t value;
    int64_t low;
    int64_t high;
};

std::optional<std::string> first_out_of_bounds(const std::vector<Bound>& bounds)
{
    // Bounds are tested in the order they were pushed. For example, x 70000 against a reach of
    // 65536 reads "its spawn x is 70000, outside -65536..65536".
    for (const Bound& b : bounds)
        if (b.value < b.low || b.value > b.high)
            return "it is damaged: its " + std::string(b.what) + " is " + std::to_string(b.value) + ", outside " +
                   std::to_string(b.low) + ".." + std::to_string(b.high);
    return std::nullopt;
}

// The first value of a scenario outside what the simulator makes.
std::optional<std::string> scenario_out_of_bounds(const ScenarioFields& f)
{
    // These are tested before any bound, so a bad flag is reported even when a weapon value is
    // also out of range.
    if (f.armed > 1 || f.invulnerable > 1)
        return "it is damaged: its scenario's flags are not flags";
    std::vector<Bound> bounds;
    for (int w = 0; w < 2; w++) {
        bounds.push_back({"weapon kind", f.weapons.kind[w], 0, WEAPON_KINDS - 1});
        bounds.push_back({"weapon power", f.weapons.power[w], 0, MAX_WEAPON_POWER});
    }
    for (const SpawnRequest& spawn : f.spawns) {
        // A bad type returns at once, while other spawn bounds are only collected. So a bad type
        // in a later spawn is reported ahead of a bad x in an earlier one.
        if (!spawnable_enemy_type(spawn.type))
            return "it is damaged: it spawns enemy type " + std::to_string(spawn.type) + ", which the game never makes";
        bounds.push_back({"spawn side", spawn.side, 0, 1});
        bounds.push_back({"spawn x", spawn.x, -SPAWN_REACH, SPAWN_REACH});
        bounds.push_back({"spawn y", spawn.y, -SPAWN_REACH, SPAWN_REACH});
        bounds.push_back({"spawn tick", spawn.tick, 1, INT32_MAX});
    }
    if (std::optional<std::string> problem = first_out_of_bounds(bounds))
        return problem;
    // Order is checked last, once every spawn's values are known to lie in range.
    if (!spawns_in_order(f.spawns))
        return "it is damaged: its spawns are not in the order of their ticks";
    return std::nullopt;
}

// The first value outside what the game can make, as the problem to report.
std::optional<std::string> out_of_bounds(const Replay& replay, uint32_t ending)
{
    const ReplayStart& s = replay.start;
    const CarriedOver& c = s.carried;
    // The generator's state is judged before any range, so a bad state is named first.
    if (!random_state_resumable(s.random.state))
        return "it is damaged: its random generator's state is not one the library makes";
    if (!random_state_reachable(s.random.state))
        return "it is damaged: its random generator's words are all even, a state no seeded game reaches";
    // The ending is checked here because it is kept raw in Decoding; above GameEnding::LEFT it is
    // refused, before check_values casts it.
    std::vector<Bound> bounds = {
        {"difficulty", s.difficulty, 0, DIFFICULTY_COUNT - 1},
        {"start stage", s.stage, FIRST_STAGE, LAST_STAGE},
        {"practice boss", s.practice_boss, NO_PRACTICE, PRACTICE_BOSS_COUNT},
        {"ending", ending, 0, static_cast<int64_t>(GameEnding::LEFT)},
        {"side", c.side, 0, 1},
        {"small grid scroll", c.small_grid_scroll, 0, SMALL_GRID_PITCH - 1},
        {"large grid sway", c.large_grid_sway, -LARGE_SWAY_PIXELS, LARGE_SWAY_PIXELS},
        {"small grid sway", c.small_grid_sway, -SMALL_SWAY_PIXELS, SMALL_SWAY_PIXELS},
    };
    // Each key binding must be a scancode the game lets a player bind.
    for (int scancode : c.bindings)
        bounds.push_back({"key scancode", scancode, FIRST_BINDABLE_SCANCODE, LAST_BINDABLE_SCANCODE});
    for (int channel = 0; channel < TRACK_COUNT; channel++) {
        bounds.push_back({"track volume", c.track_volume[channel], -MAX_CARRIED_TRACK_VALUE, MAX_CARRIED_TRACK_VALUE});
        bounds.push_back(
            {"track transposition", c.track_transpose[channel], -MAX_CARRIED_TRACK_VALUE, MAX_CARRIED_TRACK_VALUE});
    }
    return first_out_of_bounds(bounds);
}

// A replay as it is read, with the values that are checked only once the
// whole file is known to be sound.
struct Decoding {
    // The whole file, for its CRC.
    std::string_view bytes;
    // version is the running game's version, compared in check_values with the one the file names.
    std::string_view version;
    Replay replay;
    // music, effects and ending are kept raw so that bytes other than their allowed values can be
    // refused.
    uint32_t music = 0;
    uint32_t effects = 0;
    ScenarioFields scenario;
    uint32_t ending = 0;
    // ticks is the count the file declares; read_tick_runs must find exactly this many in its
    // runs.
    uint32_t ticks = 0;
    uint32_t run_count = 0;
    // checksum_count is derived from ticks in read_counts and fixes where the file must end.
    uint64_t checksum_count = 0;
};

std::optional<std::string> ends_early_in_header(const ByteReader& in)
{
    // Failure is sticky, so a single test after many reads catches a shortfall in any one of them.
    if (!in.ok())
        return "it ends early, in its header";
    return std::nullopt;
}

std::optional<std::string> read_format(ByteReader& in, Decoding&)
{
    // The format comes first, so a file of another format is named as such before any later field
    // is read.
    const uint32_t format = in.u16();
    if (std::optional<std::string> problem = ends_early_in_header(in))
        return problem;
    if (format != REPLAY_FORMAT_VERSION)
        return "it is written in replay format " + std::to_string(format) + "; this game reads format " +
               std::to_string(REPLAY_FORMAT_VERSION);
    return std::nullopt;
}

// Everything before the spawns, whose count is checked against the bytes
// left before they are read.
std::optional<std::string> read_start(ByteReader& in, Decoding& d)
{
    ReplayStart& s = d.replay.start;
    // The version's length is one byte, so it reads at most 255 bytes.
    s.game_version = in.text();
    s.random.seed = in.u32();
    for (uint32_t& word : s.random.state)
        word = in.u32();
    s.difficulty = static_cast<int>(in.u8());
    s.stage = static_cast<int>(in.u8());
    s.practice_boss = static_cast<int>(in.u8());
    d.music = in.u8();
    d.effects = in.u8();
    s.speed = static_cast<int>(in.u8());
    // The booleans are set from the raw bytes at once; the raw values stay in d for the flag
    // check.
    s.music = d.music != 0;
    s.effects = d.effects != 0;
    s.carried = read_carried(in);
    d.scenario = read_scenario_head(in);
    if (std::optional<std::string> problem = ends_early_in_header(in))
        return problem;
    if (d.scenario.spawn_count > MAX_REPLAY_SPAWNS)
        return "it is damaged: it places " + std::to_string(d.scenario.spawn_count) +
               " enemies by hand, more than the " + std::to_string(MAX_REPLAY_SPAWNS) + " a replay may";
    // For example, 10 spawns need 140 bytes; with 139 left, 139 / 14 = 9 < 10, and the file is
    // refused before read_spawns reserves anything.
    if (d.scenario.spawn_count > in.left() / SPAWN_BYTES)
        return "it ends early: its " + std::to_string(d.scenario.spawn_count) + " spawns cannot fit in the " +
               byte_count(in.left()) + " left";
    return std::nullopt;
}

// The spawns and the counts of what follows, each checked against the
// bytes left before anything is made for it.
std::optional<std::string> read_counts(ByteReader& in, Decoding& d)
{
    // The spawns fit in the bytes left, but ending, ticks or run_count may still run past the end,
    // hence the check below.
    read_spawns(in, d.scenario);
    d.ending = in.u8();
    d.ticks = in.u32();
    d.run_count = in.u32();
    if (std::optional<std::string> problem = ends_early_in_header(in))
        return problem;
    if (d.ticks > MAX_REPLAY_TICKS)
        return "it is damaged: it claims " + std::to_string(d.ticks) + " ticks, more than the " +
               std::to_string(MAX_REPLAY_TICKS) + " of the longest game a replay may hold";
    // Each run holds at least one tick, so more runs than ticks could never add up to ticks.
    if (d.run_count > d.ticks)
        return "it is damaged: it has more tick runs (" + std::to_string(d.run_count) + ") than ticks (" +
               std::to_string(d.ticks) + ")";
    // The division keeps the test in range: 1000 runs need at least 3000 bytes, so with 2999 left,
    // 2999 / 3 = 999 < 1000.
    if (d.run_count > in.left() / SMALLEST_RUN_BYTES)
        return "it ends early: its " + std::to_string(d.run_count) + " tick runs cannot fit in the " +
               byte_count(in.left()) + " left";
    // For example, 120 ticks give 1 + 2 + 1 = 4 checksums: after set-up and after ticks 50, 100
    // and 120. Only checksums are compared here; read_checksums demands the exact end.
    d.checksum_count = replay_checksum_count(d.ticks);
    if (d.checksum_count > in.left() / CHECKSUM_BYTES)
        return "it ends early: the checksums of its " + std::to_string(d.ticks) + " ticks cannot fit in the " +
               byte_count(in.left()) + " left";
    return std::nullopt;
}

std::optional<std::string> read_tick_runs(ByteReader& in, Decoding& d)
{
    // The reserve is at most one entry per byte-triple left, by the check in read_counts.
    d.replay.runs.reserve(d.run_count);
    uint64_t ticks_in_runs = 0;
    for (uint32_t r = 0; r < d.run_count; r++) {
        TickRun run;
        run.input.held = in.u8();
        const uint32_t shown = in.u8();
        run.count = in.count();
        // One test covers all three reads of the run.
        if (!in.ok())
            return "it ends early, in its tick runs";
        // shown must be 0 or 1, and an empty run is refused, as no run of zero ticks is ever
        // written.
        if (shown > 1 || run.count == 0)
            return "it is damaged: tick run " + std::to_string(r + 1) + " is not one";
        run.input.shown = shown == 1;
        ticks_in_runs += run.count;
        // The total is tested after every run, so an overshoot stops at the run that causes it.
        if (ticks_in_runs > d.ticks)
            return "it is damaged: its tick runs hold more than its " + std::to_string(d.ticks) + " ticks";
        d.replay.runs.push_back(run);
    }
    // An undershoot is only known once every run has been read.
    if (ticks_in_runs != d.ticks)
        return "it is damaged: its tick runs hold " + std::to_string(ticks_in_runs) + " ticks, not " +
               std::to_string(d.ticks);
    return std::nullopt;
}

// The checksums and the CRC of the whole file, which must end just there.
std::optional<std::string> read_checksums(ByteReader& in, Decoding& d)
{
    // For example, 4 checksums need 36 bytes: 32 for them and 4 for the CRC. Anything longer or
    // shorter is refused before any is read.
    const uint64_t expected_left = d.checksum_count * CHECKSUM_BYTES + CRC_BYTES;
    if (in.left() < expected_left)
        return "it ends early, in its checksums";
    if (in.left() > expected_left)
        return "it goes on for " + byte_count(in.left() - expected_left) + " past its end";
    d.replay.checksums.reserve(d.checksum_count);
    // These reads cannot run out, as the exact length was just checked.
    for (uint64_t i = 0; i < d.checksum_count; i++)
        d.replay.checksums.push_back(in.u64());
    const uint32_t stored_crc = in.u32();
    // The CRC covers the whole file, magic included: d.bytes is the full input, while the reader
    // only saw what follows the magic.
    if (crc32(d.bytes.substr(0, d.bytes.size() - CRC_BYTES)) != stored_crc)
        return "it is damaged: its contents do not match their CRC";
    return std::nullopt;
}

// A file whole and sound in its bytes may still hold what this game never
// makes: each value is checked, and only then is the scenario taken.
std::optional<std::string> check_values(ByteReader&, Decoding& d)
{
    ReplayStart& s = d.replay.start;
    // The version is compared only after the CRC has matched, so a damaged file is called damaged
    // and an intact one of another version is named by its version.
    if (s.game_version != d.version)
        return "it was recorded by version \"" + printable(s.game_version) + "\" of the game; this is version \"" +
               std::string(d.version) + "\"";
    if (d.music > 1 || d.effects > 1)
        return "it is damaged: its sound flags are not flags";
    if (!offered_game_speed(s.speed))
        return "it is damaged: its speed is " + std::to_string(s.speed) + "%, which the game never offers";
    if (std::optional<std::string> problem = out_of_bounds(d.replay, d.ending))
        return problem;
    if (std::optional<std::string> problem = scenario_out_of_bounds(d.scenario))
        return problem;
    // Without the armed flag, scenario.weapons stays as the default Scenario left it.
    if (d.scenario.armed)
        s.scenario.weapons = d.scenario.weapons;
    s.scenario.invulnerable = d.scenario.invulnerable == 1;
    s.scenario.spawns = std::move(d.scenario.spawns);
    // The cast keeps to GameEnding's values because out_of_bounds has already bounded ending by
    // LEFT.
    d.replay.ending = static_cast<GameEnding>(d.ending);
    return std::nullopt;
}

// The file's parts in their order; the first problem ends the reading.
using DecodingStep = std::optional<std::string> (*)(ByteReader&, Decoding&);
// The order matters: each step uses counts that an earlier step bounded, and value checks run only
// once the CRC has matched.
constexpr DecodingStep decoding_steps[] = {read_format,    read_start,     read_counts,
                                           read_tick_runs, read_checksums, check_values};

} // namespace

uint64_t Replay::ticks() const
{
    // The total is gathered in 64 bits, so even many runs near UINT32_MAX add up without wrapping.
    uint64_t total = 0;
    for (const TickRun& run : runs)
        total += run.count;
    return total;
}

uint64_t replay_checksum_count(uint64_t ticks)
{
    // For example, 100 ticks give 1 + 2 + 0 = 3 checksums, and 101 ticks give 1 + 2 + 1 = 4.
    return 1 + ticks / REPLAY_CHECKSUM_INTERVAL + (ticks % REPLAY_CHECKSUM_INTERVAL != 0);
}

bool replay_checksum_due(uint64_t tick, uint64_t last_tick)
{
    // With last_tick 120, ticks 50, 100 and 120 are due, and tick 0 too, which stands for the
    // set-up.
    return tick % REPLAY_CHECKSUM_INTERVAL == 0 || tick == last_tick;
}

std::string encode_replay(const Replay& replay)
{
    const ReplayStart& s = replay.start;
    ByteWriter out;
    // The magic is appended raw, without the length byte that text would add.
    out.bytes().append(MAGIC);
    out.u16(REPLAY_FORMAT_VERSION);
    out.text(s.game_version);
    out.u32(s.random.seed);
    for (uint32_t word : s.random.state)
        out.u32(word);
    out.u8(s.difficulty);
    out.u8(s.stage);
    out.u8(s.practice_boss);
    out.u8(s.music);
    out.u8(s.effects);
    out.u8(s.speed);
    write_carried(out, s.carried);
    write_scenario(out, s.scenario);
    out.u8(static_cast<uint32_t>(replay.ending));
    // The tick count is summed from the runs, so it always matches what the runs hold, as decoding
    // demands.
    out.u32(static_cast<uint32_t>(replay.ticks()));
    out.u32(static_cast<uint32_t>(replay.runs.size()));
    for (const TickRun& run : replay.runs) {
        out.u8(run.input.held);
        out.u8(run.input.shown);
        out.count(run.count);
    }
    for (uint64_t checksum : replay.checksums)
        out.u64(checksum);
    // The CRC covers every byte written so far, magic included, as read_checksums computes it.
    out.u32(crc32(out.bytes()));
    return out.bytes();
}

ReplayReading decode_replay(std::string_view bytes, std::string_view version)
{
    // A file shorter than the magic gives a shorter substring, which never equals it.
    if (bytes.substr(0, MAGIC.size()) != MAGIC)
        return refused("it is not a replay of this game");
    // The reader starts after the magic, while decoding.bytes keeps the whole file for the CRC.
    ByteReader in(bytes.substr(MAGIC.size()));
    Decoding decoding;
    decoding.bytes = bytes;
    decoding.version = version;
    for (const DecodingStep step : decoding_steps)
        if (std::optional<std::string> problem = step(in, decoding))
            return refused(*problem);
    // An empty problem goes with a replay that was read.
    return {std::move(decoding.replay), ""};
}

std::optional<ReplayMaker> replay_maker(std::string_view bytes)
{
    if (bytes.substr(0, MAGIC.size()) != MAGIC)
        return std::nullopt;
    ByteReader in(bytes.substr(MAGIC.size()));
    ReplayMaker maker;
    // The format is read but not compared, so a replay of any format can still name its maker.
    maker.format = static_cast<int>(in.u16());
    maker.game_version = printable(in.text());
    // One test covers both reads; a version of any bytes is returned made printable.
    if (!in.ok())
        return std::nullopt;
    return maker;
}

ReplayReading read_replay_file(const std::string& path, std::string_view version)
{
    // When file.bytes is empty, the read failed and file.problem says why.
    const PlainFileBytes file = read_plain_file(path, MAX_REPLAY_FILE_BYTES);
    if (!file.bytes)
        return refused(file.problem);
    return decode_replay(*file.bytes, version);
}

std::optional<std::string> write_replay_file(const std::string& path, const Replay& replay)
{
    // The replay is encoded in full before replace_file is called, so a failed write returns its
    // problem rather than leaving part of a file.
    return replace_file(path, encode_replay(replay));
}
