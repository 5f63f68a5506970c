#pragma once

#include <cstdio>

// How far a run got: the bosses it destroyed, the stage it reached and how
// the game ended, if it did.
class RunOutcome {
public:
    // After every tick; `running` is false once the game has ended.
    void update(bool running);
    void print_json(std::FILE* out) const;

private:
    int bosses_destroyed_ = 0;
    int boss_bodies_ = 0;
    bool ended_ = false;
};
