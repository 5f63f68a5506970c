// Every line marked "reported" holds the first draw of an expression that
// draws twice; the checker must report exactly those lines.
#include "core/random.h"

int sum() { return random_below(4) + random_below(4); } // reported

void arguments(int x, int y)
{
    create_cloud(0, CL_BURST, 0,
                 x + random_below(10), // reported
                 y + random_below(10), 0, 0, 5);
}

int standard_library() { return rand() - std::rand(); } // reported

int sign_and_scatter()
{
    return random_sign(3) * scatter_point(0, 0, 9).x; // reported
}

int nested() { return random_below(1 + random_below(5)); } // reported

void braced_list()
{
    const Point p{random_below(3), // reported
                  random_below(3)};
}

void condition()
{
    if (random_below(2) == random_below(2)) // reported
        return;
}

void inside_a_lambda()
{
    run([] { return random_below(2) + random_below(2); }); // reported
}

void for_header()
{
    for (int i = 0; i < random_below(9) * random_below(9); i++) // reported
        step();
}
