/*
 * Encodes a replay as little-endian bytes and decodes them back, checking every count and value.
 * After the magic come the format, the game version, the random seed and state, the menu choices,
 * the carried-over state, the scenario, the ending, the tick total, runs of identical input, the
 * state checksums and a CRC-32 of everything before it. `ByteWriter` appends to a string.
 * `ByteReader` walks a view and latches failure, so a chain of reads is checked once. Decoding
 * bounds each count before reserving space, checks the CRC before the version and values, and
 * fills the scenario last.
 */
#include "game/replay_file.h"

#include "core/crc32.h"
#include "core/file_replacement.h"
#include "core/plain_file.h"
#include "core/weapon_kind.h"
#include "display/backdrop_scroll.h"
#include "game/practice.h"
#include "game/settings.h"

#include <cstdint>

namespace {

// The first four bytes of every replay. `decode_replay` and `replay_maker` refuse any input that
// lacks them before reading further.
constexpr std::string_view MAGIC = "VTRP";
// Held actions, shown and a count of one byte: the least a run takes.
constexpr uint64_t SMALLEST_RUN_BYTES = 3;
constexpr uint64_t CHECKSUM_BYTES = 8;
constexpr uint64_t CRC_BYTES = 4;
// Type, side, x, y and tick.
constexpr uint64_t SPAWN_BYTES = 14;
// Seven bits a byte: five bytes hold any 32-bit count.
constexpr int LONGEST_COUNT_BYTES = 5;
// The header's fixed part, the version text and the carried-over state
// come well under this.
constexpr uint64_t LARGEST_HEADER_BYTES = 1024;

// Checks at compile time that the size cap passed to `read_plain_file` admits the worst case:
// every spawn, every tick a run of its own at the smallest size, the CRC, and the most checksums
// `replay_checksum_count` can give, which is ticks/interval + 2.
static_assert(LARGEST_HEADER_BYTES + MAX_REPLAY_SPAWNS * SPAWN_BYTES + MAX_REPLAY_TICKS * SMALLEST_RUN_BYTES +
                      (MAX_REPLAY_TICKS / REPLAY_CHECKSUM_INTERVAL + 2) * CHECKSUM_BYTES + CRC_BYTES <=
                  MAX_REPLAY_FILE_BYTES,
              "the longest game, its keys changing on every tick, fits in the largest replay file");

class ByteWriter {
public:
    void u8(uint32_t value) { bytes_.push_back(static_cast<char>(value & 0xFFu)); }
    void u16(uint32_t value) { little_endian(value, 2); }
    void u32(uint32_t value) { little_endian(value, 4); }
    void u64(uint64_t value) { little_endian(value, 8); }
    void i32(int value) { u32(static_cast<uint32_t>(value)); }
    // Variable-length count, seven bits a byte, low bits first, with the top bit set on every byte
    // but the last. For example 300 (0x12C) gives 0x2C|0x80 = 0xAC, then 300>>7 = 2 gives 0x02.
    void count(uint32_t value)
    {
        while (value >= 0x80u) {
            u8((value & 0x7Fu) | 0x80u);
            value >>= 7;
        }
        u8(value);
    }
    // A one-byte length holding the size's low eight bits, then the raw bytes.
    void text(std::string_view value)
    {
        u8(static_cast<uint32_t>(value.size()));
        bytes_.append(value);
    }
    std::string& bytes() { return bytes_; }

private:
    // Least significant byte first, so 0x1234 written as u16 becomes 0x34 then 0x12.
    void little_endian(uint64_t value, int size)
    {
        for (int i = 0; i < size; i++)
            u8(static_cast<uint32_t>(value >> (8 * i)));
    }

    std::string bytes_;
};

// Every read checks that the bytes are there first; after a failed read
// `ok()` stays false and every later read gives 0.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    bool ok() const { return ok_; }
    // The bytes not yet read. `position_` never passes the view's size, because every read checks
    // `left()` before moving.
    uint64_t left() const { return bytes_.size() - position_; }

    uint32_t u8() { return static_cast<uint32_t>(little_endian(1)); }
    uint32_t u16() { return static_cast<uint32_t>(little_endian(2)); }
    uint32_t u32() { return static_cast<uint32_t>(little_endian(4)); }
    uint64_t u64() { return little_endian(8); }
    int i32() { return static_cast<int>(u32()); }
    // Reads at most five bytes. A fifth byte with its top bit still set, a value above UINT32_MAX,
    // or a short read leaves `ok()` false. The loop's `ok_` test stops after a failed byte.
    uint32_t count()
    {
        uint64_t value = 0;
        for (int i = 0; i < LONGEST_COUNT_BYTES && ok_; i++) {
            const uint32_t byte = u8();
            value |= static_cast<uint64_t>(byte & 0x7Fu) << (7 * i);
            if ((byte & 0x80u) == 0)
                return value <= UINT32_MAX ? static_cast<uint32_t>(value) : fail();
        }
        return fail();
    }
    std::string text()
    {
        // A failed size byte, or a size beyond the bytes left, fails the read without moving the
        // position.
        const uint32_t size = u8();
        if (!ok_ || size > left()) {
            fail();
            return {};
        }
        const std::string value(bytes_.substr(position_, size));
        position_ += size;
        return value;
    }

private:
    uint32_t fail()
    {
        ok_ = false;
        return 0;
    }
    uint64_t little_endian(int size)
    {
        if (!ok_ || left() < static_cast<uint64_t>(size))
            return fail();
        uint64_t value = 0;
        for (int i = 0; i < size; i++)
            value |= static_cast<uint64_t>(static_cast<uint8_t>(bytes_[position_ + i])) << (8 * i);
        position_ += size;
        return value;
    }

    std::string_view bytes_;
    size_t position_ = 0;
    bool ok_ = true;
};

// The field order must match `read_carried` exactly, since nothing is tagged. Side, tick count and
// scancodes take one byte each, and volumes, transpositions and grid values take four.
void write_carried(ByteWriter& out, const CarriedOver& c)
{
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

// Reads in the order of `write_carried`. Side, bindings, track values and grid values are bounded
// later, in `out_of_bounds`.
CarriedOver read_carried(ByteReader& in)
{
    CarriedOver c;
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

// An unarmed scenario still writes default weapons, so the layout never changes size. The armed
// byte tells the reader whether to use them.
void write_scenario(ByteWriter& out, const Scenario& scenario)
{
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
    // The raw bytes are kept, so that a value such as 2 can be refused as a non-flag where a bool
    // would hide it.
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
    f.spawn_count = in.u32();
    return f;
}

// Called only after `decode_replay` has checked `spawn_count` against MAX_REPLAY_SPAWNS and
// against the bytes left, so `reserve` never sees an unchecked count.
void read_spawns(ByteReader& in, ScenarioFields& f)
{
    f.spawns.reserve(f.spawn_count);
    for (uint32_t i = 0; i < f.spawn_count; i++) {
        SpawnRequest spawn{};
        spawn.type = static_cast<EnemyTypeId>(in.u8());
        spawn.side = static_cast<int>(in.u8());
        spawn.x = in.i32();
        spawn.y = in.i32();
        spawn.tick = static_cast<int>(in.u32());
        f.spawns.push_back(spawn);
    }
}

std::string byte_count(uint64_t n)
{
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

// One named value and its inclusive range. int64_t holds both the unsigned 32-bit ending and the
// negative limits.
struct Bound {
    const char* what;
    int64_t value;
    int64_t low;
    int64_t high;
};

// Checks in list order and reports only the first failure, for example "its spawn side is 2,
// outside 0..1".
std::optional<std::string> first_out_of_bounds(const std::vector<Bound>& bounds)
{
    for (const Bound& b : bounds)
        if (b.value < b.low || b.value > b.high)
            return "it is damaged: its " + std::string(b.what) + " is " + std::to_string(b.value) + ", outside " +
                   std::to_string(b.low) + ".." + std::to_string(b.high);
    return std::nullopt;
}

// The first value of a scenario outside what the simulator makes.
std::optional<std::string> scenario_out_of_bounds(const ScenarioFields& f)
{
    // The flags are unsigned, so any value above 1 means damage.
    if (f.armed > 1 || f.invulnerable > 1)
        return "it is damaged: its scenario's flags are not flags";
    std::vector<Bound> bounds;
    for (int w = 0; w < 2; w++) {
        bounds.push_back({"weapon kind", f.weapons.kind[w], 0, WEAPON_KINDS - 1});
        bounds.push_back({"weapon power", f.weapons.power[w], 0, MAX_WEAPON_POWER});
    }
    // A bad type in any spawn is reported before any range problem, because the collected bounds
    // are checked only after this loop.
    for (const SpawnRequest& spawn : f.spawns) {
        if (!spawnable_enemy_type(spawn.type))
            return "it is damaged: it spawns enemy type " + std::to_string(spawn.type) + ", which the game never makes";
        bounds.push_back({"spawn side", spawn.side, 0, 1});
        bounds.push_back({"spawn x", spawn.x, -SPAWN_REACH, SPAWN_REACH});
        bounds.push_back({"spawn y", spawn.y, -SPAWN_REACH, SPAWN_REACH});
        // Spawn ticks start at 1, since playback passes the first tick played to the scenario as
        // 1.
        bounds.push_back({"spawn tick", spawn.tick, 1, INT32_MAX});
    }
    if (std::optional<std::string> problem = first_out_of_bounds(bounds))
        return problem;
    if (!spawns_in_order(f.spawns))
        return "it is damaged: its spawns are not in the order of their ticks";
    return std::nullopt;
}

// The first value outside what the game can make, as the problem to report.
std::optional<std::string> out_of_bounds(const Replay& replay, uint32_t ending)
{
    const ReplayStart& s = replay.start;
    const CarriedOver& c = s.carried;
    if (!random_state_resumable(s.random.state))
        return "it is damaged: its random generator's state is not one the library makes";
    if (!random_state_reachable(s.random.state))
        return "it is damaged: its random generator's words are all even, a state no seeded game reaches";
    // `ending` is the raw byte read from the file, and GameEnding::LEFT is the highest value
    // accepted.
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
    for (int scancode : c.bindings)
        bounds.push_back({"key scancode", scancode, FIRST_BINDABLE_SCANCODE, LAST_BINDABLE_SCANCODE});
    for (int channel = 0; channel < TRACK_COUNT; channel++) {
        bounds.push_back({"track volume", c.track_volume[channel], -MAX_CARRIED_TRACK_VALUE, MAX_CARRIED_TRACK_VALUE});
        bounds.push_back(
            {"track transposition", c.track_transpose[channel], -MAX_CARRIED_TRACK_VALUE, MAX_CARRIED_TRACK_VALUE});
    }
    return first_out_of_bounds(bounds);
}

} // namespace

uint64_t Replay::ticks() const
{
    uint64_t total = 0;
    for (const TickRun& run : runs)
        total += run.count;
    return total;
}

// One checksum after the set-up, one per full interval, and one more for a partial last interval.
// If the interval were 100, 250 ticks would give 1 + 2 + 1 = 4 checksums and 200 ticks would give
// 1 + 2 + 0 = 3.
uint64_t replay_checksum_count(uint64_t ticks)
{
    return 1 + ticks / REPLAY_CHECKSUM_INTERVAL + (ticks % REPLAY_CHECKSUM_INTERVAL != 0);
}

// Agrees with `replay_checksum_count`: due at each multiple of the interval (tick 0 being the
// set-up) and on the last tick. With an interval of 100 and 250 ticks, that means 0, 100, 200 and
// 250.
bool replay_checksum_due(uint64_t tick, uint64_t last_tick)
{
    return tick % REPLAY_CHECKSUM_INTERVAL == 0 || tick == last_tick;
}

// Writes the fields in exactly the order `decode_replay` reads them. The tick total and the run
// count are narrowed to 32 bits.
std::string encode_replay(const Replay& replay)
{
    const ReplayStart& s = replay.start;
    ByteWriter out;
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
    // The total is stored beside the runs, so the reader can bound its allocations and cross-check
    // the sum of the runs.
    out.u32(static_cast<uint32_t>(replay.ticks()));
    out.u32(static_cast<uint32_t>(replay.runs.size()));
    for (const TickRun& run : replay.runs) {
        out.u8(run.input.held);
        out.u8(run.input.shown);
        // A run of up to 127 ticks takes a single count byte.
        out.count(run.count);
    }
    for (uint64_t checksum : replay.checksums)
        out.u64(checksum);
    out.u32(crc32(out.bytes()));
    return out.bytes();
}

// Refuses with a reason at the first problem found. Damaged counts are caught before any reserve,
// the CRC is checked before the version and the values, and the replay is assembled only at the
// end.
ReplayReading decode_replay(std::string_view bytes, std::string_view version)
{
    // `substr` on a shorter input gives a shorter view, so input under four bytes fails here.
    if (bytes.substr(0, MAGIC.size()) != MAGIC)
        return refused("it is not a replay of this game");
    ByteReader in(bytes.substr(MAGIC.size()));
    const uint32_t format = in.u16();
    if (!in.ok())
        return refused("it ends early, in its header");
    // The format is checked before anything else is read, so the later fields are read only in the
    // layout this code knows.
    if (format != REPLAY_FORMAT_VERSION)
        return refused("it is written in replay format " + std::to_string(format) + "; this game reads format " +
                       std::to_string(REPLAY_FORMAT_VERSION));

    Replay replay;
    ReplayStart& s = replay.start;
    s.game_version = in.text();
    s.random.seed = in.u32();
    for (uint32_t& word : s.random.state)
        word = in.u32();
    s.difficulty = static_cast<int>(in.u8());
    s.stage = static_cast<int>(in.u8());
    s.practice_boss = static_cast<int>(in.u8());
    // The sound bytes are kept raw so that values above 1 can be refused later; a bool alone would
    // turn 2 into true.
    const uint32_t music = in.u8();
    const uint32_t effects = in.u8();
    s.speed = static_cast<int>(in.u8());
    s.music = music != 0;
    s.effects = effects != 0;
    s.carried = read_carried(in);
    ScenarioFields scenario = read_scenario_head(in);
    if (!in.ok())
        return refused("it ends early, in its header");
    if (scenario.spawn_count > MAX_REPLAY_SPAWNS)
        return refused("it is damaged: it places " + std::to_string(scenario.spawn_count) +
                       " enemies by hand, more than the " + std::to_string(MAX_REPLAY_SPAWNS) + " a replay may");
    // Compared by division so no product is formed. With 30 bytes left, at most 30/14 = 2 spawns
    // fit.
    if (scenario.spawn_count > in.left() / SPAWN_BYTES)
        return refused("it ends early: its " + std::to_string(scenario.spawn_count) + " spawns cannot fit in the " +
                       byte_count(in.left()) + " left");
    read_spawns(in, scenario);
    const uint32_t ending = in.u8();
    const uint32_t ticks = in.u32();
    const uint32_t run_count = in.u32();
    if (!in.ok())
        return refused("it ends early, in its header");

    // The counts are checked against the bytes left before anything is
    // made for them.
    if (ticks > MAX_REPLAY_TICKS)
        return refused("it is damaged: it claims " + std::to_string(ticks) + " ticks, more than the " +
                       std::to_string(MAX_REPLAY_TICKS) + " of the longest game a replay may hold");
    // Each run holds at least one tick, so more runs than ticks can never add up.
    if (run_count > ticks)
        return refused("it is damaged: it has more tick runs (" + std::to_string(run_count) + ") than ticks (" +
                       std::to_string(ticks) + ")");
    // Every run takes at least three bytes, which bounds `run_count` before the `reserve` below.
    if (run_count > in.left() / SMALLEST_RUN_BYTES)
        return refused("it ends early: its " + std::to_string(run_count) + " tick runs cannot fit in the " +
                       byte_count(in.left()) + " left");
    // The room for the checksums is checked now, before the runs are read, so a cut-off tail is
    // refused early.
    const uint64_t checksum_count = replay_checksum_count(ticks);
    if (checksum_count > in.left() / CHECKSUM_BYTES)
        return refused("it ends early: the checksums of its " + std::to_string(ticks) + " ticks cannot fit in the " +
                       byte_count(in.left()) + " left");

    replay.runs.reserve(run_count);
    uint64_t ticks_in_runs = 0;
    for (uint32_t r = 0; r < run_count; r++) {
        TickRun run;
        run.input.held = in.u8();
        const uint32_t shown = in.u8();
        run.count = in.count();
        if (!in.ok())
            return refused("it ends early, in its tick runs");
        // The shown byte must be 0 or 1 and each run must hold at least one tick. Runs are
        // numbered from 1 in the message.
        if (shown > 1 || run.count == 0)
            return refused("it is damaged: tick run " + std::to_string(r + 1) + " is not one");
        run.input.shown = shown == 1;
        ticks_in_runs += run.count;
        // The running sum is checked after every run, so an excess stops at the first run that
        // passes the total.
        if (ticks_in_runs > ticks)
            return refused("it is damaged: its tick runs hold more than its " + std::to_string(ticks) + " ticks");
        replay.runs.push_back(run);
    }
    if (ticks_in_runs != ticks)
        return refused("it is damaged: its tick runs hold " + std::to_string(ticks_in_runs) + " ticks, not " +
                       std::to_string(ticks));

    // Exactly the checksums and the CRC must remain. Tails that are too short or too long are both
    // refused, and a long one is reported by its excess.
    const uint64_t expected_left = checksum_count * CHECKSUM_BYTES + CRC_BYTES;
    if (in.left() < expected_left)
        return refused("it ends early, in its checksums");
    if (in.left() > expected_left)
        return refused("it goes on for " + byte_count(in.left() - expected_left) + " past its end");
    replay.checksums.reserve(checksum_count);
    for (uint64_t i = 0; i < checksum_count; i++)
        replay.checksums.push_back(in.u64());
    const uint32_t stored_crc = in.u32();
    // The CRC covers every byte before the last four, magic included, as `encode_replay` computed
    // it.
    if (crc32(bytes.substr(0, bytes.size() - CRC_BYTES)) != stored_crc)
        return refused("it is damaged: its contents do not match their CRC");

    // The version is compared only after the CRC check. It is still passed through `printable`
    // before being shown.
    if (s.game_version != version)
        return refused("it was recorded by version \"" + printable(s.game_version) +
                       "\" of the game; this is version \"" + std::string(version) + "\"");
    if (music > 1 || effects > 1)
        return refused("it is damaged: its sound flags are not flags");
    if (!offered_game_speed(s.speed))
        return refused("it is damaged: its speed is " + std::to_string(s.speed) + "%, which the game never offers");
    if (std::optional<std::string> problem = out_of_bounds(replay, ending))
        return refused(*problem);
    if (std::optional<std::string> problem = scenario_out_of_bounds(scenario))
        return refused(*problem);
    // Weapons are taken only when the armed flag is 1; otherwise the scenario keeps no weapons.
    if (scenario.armed)
        s.scenario.weapons = scenario.weapons;
    s.scenario.invulnerable = scenario.invulnerable == 1;
    s.scenario.spawns = std::move(scenario.spawns);
    replay.ending = static_cast<GameEnding>(ending);
    return {std::move(replay), ""};
}

// Reads only the magic, the format and the version, with no CRC or bounds check, so even a replay
// that `decode_replay` refuses can still be described.
std::optional<ReplayMaker> replay_maker(std::string_view bytes)
{
    if (bytes.substr(0, MAGIC.size()) != MAGIC)
        return std::nullopt;
    ByteReader in(bytes.substr(MAGIC.size()));
    ReplayMaker maker;
    maker.format = static_cast<int>(in.u16());
    maker.game_version = printable(in.text());
    if (!in.ok())
        return std::nullopt;
    return maker;
}

ReplayReading read_replay_file(const std::string& path, std::string_view version)
{
    const PlainFileBytes file = read_plain_file(path, MAX_REPLAY_FILE_BYTES);
    if (!file.bytes)
        return refused(file.problem);
    return decode_replay(*file.bytes, version);
}

std::optional<std::string> write_replay_file(const std::string& path, const Replay& replay)
{
    return replace_file(path, encode_replay(replay));
}
