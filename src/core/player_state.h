#pragma once

#include "core/world.h"

#include <cstdint>

constexpr int PRIMARY = 0;
constexpr int SECONDARY = 1;

// The one ship. Positions are thousandths of a pixel inside a 320x480
// playfield; the same x and y place it in both playfields.
struct Player {
    uint8_t alive = 1;
    int x = PLAYFIELD_CENTRE_X;
    int y = 350000;
    int primary_delay = 2;
    int secondary_delay = 0;
    int swap_timer = -1;
    int swap_target = 0;
    int side = 0;
    int charge = 0;
    int autofire = 0;
    int autofire_debounce = 0;
    int weapon_power[2] = {0, 0};
    int weapon_kind[2] = {0, 0};
    int beam_hold = 0;
    int beam_hold_previous = 0;
    int aimed_shot_timer = 1;
    int twin_timer = 1;
    int alternate_gun = 0;
    int lightning_timer = 0;
    int tilt = 0;
    int entry_timer = 0;
    int invulnerable = 0;
    int lives = 2;
};

// Library scancodes of the eight game actions, in their storage order.
struct KeyBindings {
    int key_left;
    int key_right;
    int key_up;
    int key_down;
    int key_fire;
    int key_switch;
    int key_charge;
    int key_autofire;
};

constexpr int KEY_BINDING_COUNT = 8;
// Scancodes a binding may hold: the library's key array is indexed by them.
constexpr int FIRST_BINDABLE_SCANCODE = 1;
constexpr int LAST_BINDABLE_SCANCODE = 126;

extern Player player;
extern KeyBindings bindings;

// The binding of action `index` in storage order, as a reference.
int& binding_at(KeyBindings& keys, int index);
