#include "core/random.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// The library's own generator: additive, 31 words, the second tap 3 words
// on. `setstate` writes the place it leaves off into the first word of the
// buffer it leaves, as this type and five times the index of the next word.
constexpr int32_t GENERATOR_TYPE = 3;
constexpr int32_t GENERATOR_TYPES = 5;
constexpr int32_t GENERATOR_WORDS = RANDOM_STATE_WORDS - 1;

alignas(int32_t) char live[RANDOM_STATE_WORDS * sizeof(int32_t)];
alignas(int32_t) char parked[RANDOM_STATE_WORDS * sizeof(int32_t)];

unsigned seeded_with;

// Every number the game takes from the sequence passes through here.
uint32_t next_number()
{
    return static_cast<uint32_t>(rand());
}

// Moves the generator onto a buffer of no consequence, so that the one it
// ran on holds its place word and may be read or overwritten; gives that
// buffer.
char* park_generator()
{
    return initstate(1, parked, sizeof parked);
}

} // namespace

int random_below(int n)
{
    if (n == 0)
        return 0;
    const uint32_t low = next_number();
    const uint32_t high = next_number();
    const uint32_t combined = (low + high * 65536u) & 0x7fffffffu;
    return static_cast<int>(combined) % n;
}

int random_sign(int x)
{
    return random_below(2) ? -x : x;
}

int random_below_except(int n, int avoided)
{
    for (int draws = 0; draws < RANDOM_REDRAW_LIMIT; draws++) {
        const int drawn = random_below(n);
        if (drawn != avoided)
            return drawn;
    }
    return (avoided + 1) % n;
}

void seed_random(unsigned seed)
{
    // The same sequence as `srand(seed)`, in a buffer of the game's own.
    initstate(seed, live, sizeof live);
    seeded_with = seed;
}

RandomPosition random_position()
{
    RandomPosition position;
    position.seed = seeded_with;
    char* running = park_generator();
    std::memcpy(position.state.data(), running, sizeof live);
    setstate(running);
    return position;
}

bool random_state_resumable(const RandomState& state)
{
    const int32_t place = static_cast<int32_t>(state[0]);
    return place >= 0 && place % GENERATOR_TYPES == GENERATOR_TYPE && place / GENERATOR_TYPES < GENERATOR_WORDS;
}

bool random_state_reachable(const RandomState& state)
{
    for (int word = 1; word < RANDOM_STATE_WORDS; word++)
        if (state[word] & 1)
            return true;
    return false;
}

void restore_random_position(const RandomPosition& wanted)
{
    park_generator();
    std::memcpy(live, wanted.state.data(), sizeof live);
    setstate(live);
    seeded_with = wanted.seed;
}
