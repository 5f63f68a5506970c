// Draws in named locals, one per statement or condition: nothing here may
// be reported.
#include "core/random.h"

int named_locals()
{
    const int a = random_below(4);
    const int b = random_below(4);
    return a + b;
}

void one_draw_per_condition_and_statement(int& x, int& y)
{
    if (random_below(3) == 0)
        x = random_below(2);
    else if (random_below(5) == 0)
        y = random_below(2);
    while (random_below(7) != 0) {
        x += random_below(3);
    }
}

void a_statement_over_several_lines(int x)
{
    const int life = 20 +
                     random_below(7);
    create_cloud(0, CL_STREAK, 0, x, random_below(480000),
                 0, 0, life);
}

void each_part_of_a_for_header()
{
    for (int i = random_below(3); i < random_below(9); i += random_below(2))
        step(random_below(4));
}

void a_lambda_body_is_its_own_code()
{
    run([] { return random_below(2); }, random_below(3));
}

// Words in comments and strings are no calls: random_below(1) + rand()
const char* text = "random_below(1) + random_below(2)";

void seeding_is_no_draw() { srand(random_below(2)); }

struct Dice {
    int rand() const;
};
int members_are_not_the_helpers(const Dice& d) { return d.rand() + d.rand() + random_below(2); }

const int values[] = {1, 2, 3};
