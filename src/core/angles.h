#pragma once

// Angles are ints in 1024ths of a turn: 0 right, 256 down, 512 left, 768 up.
// Lengths and speeds are ints in thousandths of a pixel.
constexpr int ANGLE_FULL_TURN = 1024;
constexpr int ANGLE_MASK = ANGLE_FULL_TURN - 1;
constexpr int ANGLE_HALF_TURN = 512;
constexpr int ANGLE_QUARTER_TURN = ANGLE_FULL_TURN / 4;
// Whole turns split in three and six fall short by a little: 341 and 170.
constexpr int ANGLE_THIRD_TURN = ANGLE_FULL_TURN / 3;
constexpr int ANGLE_SIXTH_TURN = ANGLE_FULL_TURN / 6;
// Waves and bosses enter heading down the playfield.
constexpr int HEADING_DOWN = ANGLE_QUARTER_TURN;

extern float cos_table[ANGLE_FULL_TURN];
extern float sin_table[ANGLE_FULL_TURN];

void init_trig_tables();
float angle_to_radians(int angle);
int radians_to_angle(float radians);
int angle_x(int angle, int length);
int angle_y(int angle, int length);

int turn_towards(int angle, int target, int step);
int turn_towards_xy(int x, int y, int target_x, int target_y, int angle, int step);
int turn_direction(int angle, int target, int value);
int turn_direction_xy(int x, int y, int target_x, int target_y, int angle, int value);
