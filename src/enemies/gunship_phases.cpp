/*
 * Runs the gunships' three phases from one per-tick call: a fast straight descent for a fixed
 * count of ticks, a braking hover, then a climb out. During the hover the type's pattern works and
 * fires. The phase lives in step and the countdown in step_timer, while fire_timer gates the
 * volleys and work_shell can hold it back while the shell opens.
 */
#include "enemies/gunship_phases.h"

#include "enemies/enemy_movement.h"

namespace {

enum GunshipPhase : int32_t {
    GUNSHIP_ENTRY = 0,
    GUNSHIP_HOVER = 1,
    GUNSHIP_LEAVING = 2,
};

// Gunships fly their entry fast, straight down, for their first phase.
constexpr int ENTRY_SPEED = 3000;
constexpr int FIRST_PHASE = 30;
constexpr int HOVER_TICKS = 250;
constexpr int HOVER_BRAKE = 970;
constexpr int CLIMB_BRAKE = 950;
// The shells open once this many hover ticks are left.
constexpr int OPENING_START = 199;

void hover(int side, int slot, const GunshipPattern& pattern)
{
    Enemy& e = enemies[side][slot];
    scale_speed(side, slot, HOVER_BRAKE);
    move_enemy(side, slot);
    // The countdown drops before hover_work sees it, so the first hover tick passes 249 and the
    // last passes 0.
    const int ticks_left = e.step_timer - 1;
    e.step_timer = ticks_left;
    if (pattern.hover_work)
        pattern.hover_work(side, slot, ticks_left);

    if (e.fire_timer >= 1)
        e.fire_timer--;
    else
        pattern.fire(side, slot);
    if (e.step_timer < 1) {
        e.step = GUNSHIP_LEAVING;
        // Speed is zeroed so the climb starts from rest and builds only from the type's speed each
        // tick.
        e.x_speed = 0;
        e.y_speed = 0;
    }
}

} // namespace

void enter_gunship(Enemy& e, const EnemyEntry&)
{
    e.x_speed = 0;
    e.y_speed = ENTRY_SPEED;
    e.step_timer = FIRST_PHASE;
}

void run_gunship(int side, int slot, const GunshipPattern& pattern)
{
    Enemy& e = enemies[side][slot];
    switch (static_cast<GunshipPhase>(e.step)) {
    case GUNSHIP_ENTRY:
        if (e.step_timer < 1) {
            e.step = GUNSHIP_HOVER;
            e.step_timer = HOVER_TICKS;
        } else {
            e.step_timer--;
            move_enemy(side, slot);
        }
        break;
    case GUNSHIP_HOVER:
        hover(side, slot, pattern);
        break;
    case GUNSHIP_LEAVING:
        // Climbs out ever faster through the top edge.
        e.y_speed -= enemy_types[e.type].speed;
        scale_speed(side, slot, CLIMB_BRAKE);
        move_enemy(side, slot);
        break;
    }
}

void work_shell(Enemy& e, int ticks_left, int shell_ticks)
{
    int& shell = gunship_shell(e);
    // With 17 shell ticks, the shell opens on ticks_left 199 down to 183 and closes on 16 down to
    // 0, one step each tick.
    if (ticks_left < shell_ticks) {
        shell--;
    } else if (ticks_left <= OPENING_START && shell < shell_ticks) {
        shell++;
        e.fire_timer++;
    }
}
