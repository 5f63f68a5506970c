#include "core/random.h"

#include <cstdint>
#include <cstdlib>

namespace {

RandomPosition position;

// Every number the game takes from the sequence passes through here.
uint32_t next_number()
{
    position.draws++;
    return static_cast<uint32_t>(rand());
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

void seed_random(unsigned seed)
{
    srand(seed);
    position = {seed, 0};
}

RandomPosition random_position()
{
    return position;
}

void restore_random_position(const RandomPosition& wanted)
{
    seed_random(wanted.seed);
    while (position.draws < wanted.draws)
        next_number();
}
