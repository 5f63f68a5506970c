#include "core/random.h"

#include <cstdint>
#include <cstdlib>

int random_below(int n)
{
    if (n == 0)
        return 0;
    const uint32_t low = static_cast<uint32_t>(rand());
    const uint32_t high = static_cast<uint32_t>(rand());
    const uint32_t combined = (low + high * 65536u) & 0x7fffffffu;
    return static_cast<int>(combined) % n;
}

int random_sign(int x)
{
    return random_below(2) ? -x : x;
}
