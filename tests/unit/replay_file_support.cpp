/*
 * Builds the sample replay that the replay tests share, and re-signs bytes after a test changes
 * them. sample_replay fills every start field, an ending, four tick runs and one checksum for each
 * that replay_checksum_count asks for over SAMPLE_TICKS. with_fixed_crc computes the CRC over all
 * but the last four bytes and writes it there, low byte first, so a changed field gets past the
 * CRC to the check behind it.
 */
#include "replay_file_support.h"

#include "core/crc32.h"

Replay sample_replay()
{
    Replay replay;
    ReplayStart& start = replay.start;
    start.game_version = SAMPLE_VERSION;
    start.random.seed = 0xDEADBEEFu;
    // The generator's place at its eighteenth word; its words past 31 bits.
    start.random.state[0] = 3 + 5 * 17;
    for (int i = 1; i < RANDOM_STATE_WORDS; i++)
        start.random.state[i] = 0x9E3779B9u * static_cast<uint32_t>(i);
    start.difficulty = 2;
    start.stage = 2;
    start.practice_boss = 3;
    start.music = true;
    start.effects = false;
    start.speed = 70;
    start.carried = {1, 200, {100, 2500, -7}, {75, 77, 72, 80, 26, 46, 45, 1}, {-40, 0, 20, -60}, {13, 20, 0, -3},
                     24, -5, 3};
    start.scenario.weapons = ShipWeapons{{1, 3}, {5, 0}};
    start.scenario.invulnerable = true;
    start.scenario.spawns = {{ENEMY_POD, 1, -40, 100000, 1}, {BOSS_SWAP, 0, 0, 0, 700}};
    replay.ending = GameEnding::WON;
    // 3 + 200 + 1 + 20000 ticks make the 20204 of SAMPLE_TICKS.
    replay.runs = {
        {{HOLD_LEFT | HOLD_FIRE, true}, 3},
        {{0, false}, 200},
        {{0xFFu, true}, 1},
        {{HOLD_CHARGE | HOLD_UP, true}, 20000},
    };
    for (uint64_t i = 0; i < replay_checksum_count(SAMPLE_TICKS); i++)
        replay.checksums.push_back(0x0123456789ABCDEFull * (i + 1));
    return replay;
}

std::string with_fixed_crc(std::string bytes)
{
    // A string of fewer than four bytes has no CRC to rewrite, so it comes back unchanged.
    if (bytes.size() < 4)
        return bytes;
    const uint32_t crc = crc32(std::string_view(bytes).substr(0, bytes.size() - 4));
    for (int i = 0; i < 4; i++)
        bytes[bytes.size() - 4 + i] = static_cast<char>(crc >> (8 * i));
    return bytes;
}
