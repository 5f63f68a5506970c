#pragma once

#include "enemies/enemies.h"

// The gunships descend, hover firing their pattern and climb out.

// Their volleys' blast and shot sounds.
constexpr int GUNSHIP_BLAST_VOLUME = 150;

// How far the pods' and the heavy gunship's shell has opened.
auto& gunship_shell(EnemyRecord auto& e)
{
    return e.aux1;
}

// What sets one gunship type apart: its volley, and what it does between
// volleys while it hovers (turning, working its shell), if anything.
struct GunshipPattern {
    void (*fire)(int side, int slot);
    void (*hover_work)(int side, int slot, int ticks_left);
};

void enter_gunship(Enemy& e, const EnemyEntry& entry);
void run_gunship(int side, int slot, const GunshipPattern& pattern);

// The shell opens partway through the hover, one step a tick for
// `shell_ticks` ticks, holding the gunship's fire meanwhile, and closes
// over the hover's last `shell_ticks` ticks.
void work_shell(Enemy& e, int ticks_left, int shell_ticks);
