// Thousands of damaged copies of valid replays, made by a generator with a
// fixed seed: bits flipped, bytes overwritten, cut, extended, spliced, and
// lengths set to extremes, half of them with the CRC made right again so
// that the damage reaches the checks behind it. Every copy must be read or
// refused with a reason; the sanitizer build runs this too, so an overrun,
// a wild allocation or undefined arithmetic fails it.
#include "replay_file_support.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

namespace {

constexpr int COPIES = 20000;
constexpr int MOST_DAMAGES_PER_COPY = 4;
constexpr size_t LONGEST_SPLICE = 64;
constexpr uint32_t extreme_values[] = {0, 1, 2, 49, 50, 51, 0x7F, 0x80, 0xFF, 0xFFFF, 0x7FFFFFFF, 0x80000000,
                                       0xFFFFFFFF};
constexpr size_t length_fields[] = {VERSION_LENGTH_AT, TICKS_AT, RUN_COUNT_AT, FIRST_RUN_AT + 2};

class Damage {
public:
    explicit Damage(uint32_t seed) : random_(seed) {}

    void apply(std::string& bytes)
    {
        switch (below(7)) {
        case 0:
            if (!bytes.empty())
                bytes[position(bytes)] ^= static_cast<char>(1u << below(8));
            break;
        case 1:
            if (!bytes.empty())
                bytes[position(bytes)] = static_cast<char>(below(256));
            break;
        case 2:
            bytes.resize(below(bytes.size() + 1));
            break;
        case 3:
            bytes += noise();
            break;
        case 4:
            bytes.insert(below(bytes.size() + 1), noise());
            break;
        case 5: {
            const size_t at = below(bytes.size() + 1);
            bytes.erase(at, below(LONGEST_SPLICE));
            break;
        }
        case 6:
            set_length(bytes);
            break;
        }
    }

    bool coin() { return below(2) == 1; }

private:
    size_t below(size_t n) { return n == 0 ? 0 : random_() % n; }
    size_t position(const std::string& bytes) { return below(bytes.size()); }

    std::string noise()
    {
        std::string bytes(1 + below(LONGEST_SPLICE), '\0');
        for (char& byte : bytes)
            byte = static_cast<char>(below(256));
        return bytes;
    }

    // A count the file claims, set to an extreme, in its own place or in a
    // random one.
    void set_length(std::string& bytes)
    {
        const uint32_t value = extreme_values[below(std::size(extreme_values))];
        const size_t at = coin() ? length_fields[below(std::size(length_fields))] : position(bytes);
        for (size_t i = 0; i < 4 && at + i < bytes.size(); i++)
            bytes[at + i] = static_cast<char>(value >> (8 * i));
    }

    std::mt19937 random_;
};

std::vector<std::string> valid_files()
{
    Replay no_ticks = sample_replay();
    no_ticks.runs.clear();
    no_ticks.checksums = {7};
    Replay short_game = sample_replay();
    short_game.runs = {{{HOLD_FIRE, true}, 49}, {{0, false}, 2}};
    short_game.checksums = {1, 2, 3};
    return {encode_replay(sample_replay()), encode_replay(no_ticks), encode_replay(short_game)};
}

TEST(ReplayFuzz, EveryDamagedCopyIsReadOrRefusedWithAReason)
{
    const std::vector<std::string> originals = valid_files();
    Damage damage(20261214);
    std::set<std::string> reasons;
    int accepted = 0;
    for (int copy = 0; copy < COPIES; copy++) {
        std::string bytes = originals[copy % originals.size()];
        const size_t damages = 1 + copy % MOST_DAMAGES_PER_COPY;
        for (size_t d = 0; d < damages; d++)
            damage.apply(bytes);
        if (damage.coin())
            bytes = with_fixed_crc(bytes);

        const ReplayReading reading = decode_replay(bytes, SAMPLE_VERSION);
        if (!reading.replay) {
            ASSERT_FALSE(reading.problem.empty()) << "copy " << copy;
            reasons.insert(reading.problem.substr(0, reading.problem.find_first_of("\"(0123456789")));
            continue;
        }
        accepted++;
        // What is accepted holds together: the checksums its ticks call for,
        // and the same replay when written again.
        const Replay& replay = *reading.replay;
        ASSERT_EQ(replay.checksums.size(), replay_checksum_count(replay.ticks())) << "copy " << copy;
        const ReplayReading again = decode_replay(encode_replay(replay), SAMPLE_VERSION);
        ASSERT_TRUE(again.replay) << "copy " << copy << ": " << again.problem;
        ASSERT_EQ(*again.replay, replay) << "copy " << copy;
    }
    // The damage reached far into the checks, not just the CRC.
    std::string listed;
    for (const std::string& reason : reasons)
        listed += "\n  " + reason;
    EXPECT_GE(reasons.size(), 10u) << "the reasons given:" << listed;
    EXPECT_GT(accepted, 0);
}

} // namespace
