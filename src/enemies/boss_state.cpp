/*
 * Holds the one global boss record and registers it as an entity table: clearing zeroes every
 * field (the swap state becomes SWAP_OPENING), hashing feeds the fields into the state checksum,
 * and the live count is 1 while a boss is active.
 */
#include "enemies/boss_state.h"

#include <span>

BossState boss;

namespace {

void clear_boss()
{
    boss = BossState{};
}

void hash_boss(StateHash& h)
{
    const BossState& b = boss;
    // The scalar fields are hashed one by one in this fixed order, so reordering them changes the
    // checksum; a field added to BossState counts only once it is listed here or below.
    for (int value : {b.boss_active, b.hp, b.max_hp, b.phase, b.side, b.other_side, b.pattern, b.attack_timer,
                      b.launch_timer, b.pattern_timer, b.aim_left, b.aim_right, b.spin_angle, b.gun_timer,
                      b.spread_x, b.spread_y, b.sweep_dir, b.counter, b.alternate, b.gun_step, b.wobble,
                      b.turret_mode, b.turret_mode_timer, b.turret_timer, b.sweep_timer, b.sweep_side,
                      b.core_blast_timer, b.orbit_angle, b.orbit_speed, b.orbit_accel, b.ring_pattern,
                      b.pattern_change_timer, b.ring_change_timer, b.swap_size, b.swap_rate, b.open_timer,
                      b.swap_pattern})
        h.add(value);
    // The arrays and the enum go in through their own add calls.
    h.add(b.slot);
    h.add(b.sweep_angle);
    h.add(b.trail);
    h.add(b.swap_state);
}

} // namespace

const EntityTable boss_table = {
    "boss", clear_boss, hash_boss, [] { return int{boss.boss_active != 0}; }, record_bytes(boss),
};
