/*
 * Scatters a point by differences of draws made in a fixed order: y plus, y minus, x plus, x
 * minus. A reach of 5 gives offsets from -4 to 4.
 */
#include "core/scatter.h"

#include "core/random.h"

ScatteredPoint scatter_point(int x, int y, int reach)
{
    const int y_plus = random_below(reach);
    const int y_minus = random_below(reach);
    const int x_plus = random_below(reach);
    const int x_minus = random_below(reach);
    return {x + x_plus - x_minus, y + y_plus - y_minus};
}
