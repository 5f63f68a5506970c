#include "stages/formations.h"

#include "core/random.h"
#include "stages/wave_entry.h"


namespace {

// Spawn points lie above the top edge, spread across the playfield.
constexpr int SPAWN_LEFTMOST = 20000;
constexpr int SPAWN_SPREAD = 275000;
constexpr int SPAWN_HEIGHT = -30000;

constexpr int STREAM_POINTS = 10;
constexpr int STREAM_FIRST_WAYPOINT_Y = 13333;
// The second waypoint can lie below the playfield.
constexpr int STREAM_SECOND_WAYPOINT_Y = 26666;
constexpr int STREAM_WAYPOINT_DEPTH = 388000;
constexpr int STREAM_HOLD = 80;
constexpr int STREAM_HOLD_SPREAD = 80;

constexpr int SWOOP_LEFT_START = 50000;
constexpr int SWOOP_RIGHT_START = 275000;
constexpr int SWOOP_START_SPREAD = 30000;
// Spawn points are mirrored about x = 157500.
constexpr int SWOOP_MIRROR_SUM = 315000;
constexpr int SWOOP_ROUTE_LEFT = 15000;
constexpr int SWOOP_ROUTE_RIGHT = 320000;
constexpr int SWOOP_ROUTE_SPREAD = 275000;
constexpr int SWOOP_FIRST_WAYPOINT_Y = 33333;
constexpr int SWOOP_WAYPOINT_DEPTH = 388000;
// Every swooper passes through the playfield's middle...
constexpr int SWOOP_MIDDLE_X = 200000;
constexpr int SWOOP_MIDDLE_Y = 240000;
// ...and leaves past the bottom edge.
constexpr int SWOOP_EXIT_Y = 500000;
constexpr int SWOOP_HOLD = 80;
constexpr int SWOOP_HOLD_SPREAD = 20;
// The first spawns' sides are drawn afresh, whatever the entry chose.
constexpr int SWOOP_RANDOM_SIDES = 3;

constexpr int DOWN_HEIGHT = -70000;
constexpr int DOWN_HEIGHT_SPREAD = 23000;
constexpr int DOWN_TARGET_Y = 500000;

constexpr int ROW_SPACING = 90000;
constexpr int ROW_HEIGHT = -20000;
constexpr int ROW_HEIGHT_SPREAD = 55000;
// Point i of a row entering from the left lies at FROM_LEFT_BASE - e -
// i * ROW_SPACING, of one entering from the right at FROM_RIGHT_BASE + e +
// i * ROW_SPACING, with e drawn up to the spread.
constexpr int ROW_FROM_LEFT_BASE = 355000;
constexpr int ROW_FROM_LEFT_SPREAD = 45000;
constexpr int ROW_FROM_RIGHT_BASE = -30000;
constexpr int ROW_FROM_RIGHT_SPREAD = 75000;

constexpr int RANDOM_POINT_HEIGHT = -70000;

constexpr int LINE_SPACING = 40000;
constexpr int LINE_SPREAD = 40000;
constexpr int LINE_LEFT = 10000;
constexpr int LINE_FALL_SPEED = 2200;
constexpr int LINE_FALL_SPREAD = 500;

// Route followers fly their route shifted right and down, or mirrored about
// x = 162500.
constexpr int ROUTE_SHIFT_X = 10000;
constexpr int ROUTE_SHIFT_Y = 20000;
constexpr int ROUTE_MIRROR_SUM = 315000;

int resolve_side(SideChoice choice)
{
    switch (choice) {
    case SIDE_LEFT:
        return 0;
    case SIDE_RIGHT:
        return 1;
    case SIDE_RANDOM:
        break;
    }
    return random_below(SIDE_COUNT);
}

void end_route(WaveChannel& c, int waypoint)
{
    c.route_x[waypoint] = ROUTE_END;
    c.route_y[waypoint] = ROUTE_END;
}

void plan_stream(WaveChannel& c)
{
    c.spawn_x[0] = SPAWN_LEFTMOST + random_below(SPAWN_SPREAD);
    const int side = resolve_side(c.side_choice);
    for (int i = 0; i < STREAM_POINTS; i++) {
        c.spawn_x[i] = c.spawn_x[0];
        c.spawn_y[i] = SPAWN_HEIGHT;
        c.spawn_side[i] = side;
    }
    c.route_x[0] = SPAWN_LEFTMOST + random_below(SPAWN_SPREAD);
    c.route_y[0] = STREAM_FIRST_WAYPOINT_Y + random_below(STREAM_WAYPOINT_DEPTH);
    c.route_x[1] = SPAWN_LEFTMOST + random_below(SPAWN_SPREAD);
    c.route_y[1] = STREAM_SECOND_WAYPOINT_Y + 2 * random_below(STREAM_WAYPOINT_DEPTH);
    end_route(c, 2);
    c.route_hold = STREAM_HOLD + random_below(STREAM_HOLD_SPREAD);
}

void plan_swoop(WaveChannel& c)
{
    c.mirror = random_below(2);
    const bool from_right = random_below(2) == 1;
    if (from_right)
        c.spawn_x[0] = SWOOP_RIGHT_START - random_below(SWOOP_START_SPREAD);
    else
        c.spawn_x[0] = SWOOP_LEFT_START + random_below(SWOOP_START_SPREAD);
    c.spawn_y[0] = SPAWN_HEIGHT;
    const int side = resolve_side(c.side_choice);
    for (int i = 1; i <= c.remaining; i++) {
        c.spawn_x[i] = i % 2 == 1 ? SWOOP_MIRROR_SUM - c.spawn_x[0] : c.spawn_x[0];
        c.spawn_y[i] = SPAWN_HEIGHT;
        c.spawn_side[i] = side;
    }
    if (from_right)
        c.route_x[0] = SWOOP_ROUTE_RIGHT - random_below(SWOOP_ROUTE_SPREAD);
    else
        c.route_x[0] = SWOOP_ROUTE_LEFT + random_below(SWOOP_ROUTE_SPREAD);
    c.route_y[0] = SWOOP_FIRST_WAYPOINT_Y + random_below(SWOOP_WAYPOINT_DEPTH);
    c.route_x[1] = SWOOP_MIDDLE_X;
    c.route_y[1] = SWOOP_MIDDLE_Y;
    if (from_right)
        c.route_x[2] = SWOOP_ROUTE_LEFT + random_below(SWOOP_ROUTE_SPREAD);
    else
        c.route_x[2] = SWOOP_ROUTE_RIGHT - random_below(SWOOP_ROUTE_SPREAD);
    c.route_y[2] = SWOOP_EXIT_Y;
    end_route(c, 3);
    c.route_hold = SWOOP_HOLD + random_below(SWOOP_HOLD_SPREAD);
    for (int i = 0; i < SWOOP_RANDOM_SIDES; i++)
        c.spawn_side[i] = random_below(SIDE_COUNT);
}

void plan_straight_down(WaveChannel& c)
{
    const int x = SPAWN_LEFTMOST + random_below(SPAWN_SPREAD);
    const int y = random_below(DOWN_HEIGHT_SPREAD) + DOWN_HEIGHT;
    c.route_x[0] = x;
    c.route_y[0] = DOWN_TARGET_Y;
    const int side = resolve_side(c.side_choice);
    for (int i = 0; i <= c.remaining; i++) {
        c.spawn_x[i] = x;
        c.spawn_y[i] = y;
        c.spawn_side[i] = side;
    }
}

void plan_row(WaveChannel& c)
{
    const int height = ROW_HEIGHT - random_below(ROW_HEIGHT_SPREAD);
    const int from_right_side = random_below(SIDE_COUNT);
    const bool from_left = random_below(2) != 0;
    if (from_left) {
        // Spawned from the highest index down, the row enters from the left.
        const int e = random_below(ROW_FROM_LEFT_SPREAD);
        const int side = resolve_side(c.side_choice);
        for (int i = 0; i <= c.remaining; i++) {
            c.spawn_x[i] = ROW_FROM_LEFT_BASE - e - ROW_SPACING * i;
            c.spawn_y[i] = height;
            c.spawn_side[i] = side;
        }
    } else {
        // Entering from the right, on a side of its own choosing.
        const int e = random_below(ROW_FROM_RIGHT_SPREAD);
        for (int i = 0; i <= c.remaining; i++) {
            c.spawn_x[i] = ROW_SPACING * i + e + ROW_FROM_RIGHT_BASE;
            c.spawn_y[i] = height;
            c.spawn_side[i] = from_right_side;
        }
    }
}

void plan_random_points(WaveChannel& c)
{
    const int side = resolve_side(c.side_choice);
    for (int i = 0; i <= c.remaining; i++) {
        c.spawn_x[i] = SPAWN_LEFTMOST + random_below(SPAWN_SPREAD);
        c.spawn_y[i] = RANDOM_POINT_HEIGHT;
        c.spawn_side[i] = side;
    }
}

// The route as this spawn flies it, shifted or mirrored; a cruiser heads
// for the route's first point as planned.
EnemyEntry entry_of(const WaveChannel& c)
{
    EnemyEntry entry;
    entry.aim_x = c.route_x[0];
    entry.aim_y = c.route_y[0];
    const bool mirrored = c.mirror != NO_MIRROR && c.remaining % 2 == c.mirror;
    for (int i = 0; i < ROUTE_LENGTH; i++) {
        if (c.route_x[i] == ROUTE_END)
            entry.route_x[i] = ROUTE_END;
        else if (mirrored)
            entry.route_x[i] = ROUTE_MIRROR_SUM - c.route_x[i];
        else
            entry.route_x[i] = c.route_x[i] + ROUTE_SHIFT_X;
        entry.route_y[i] = c.route_y[i] + ROUTE_SHIFT_Y;
    }
    entry.hold = c.route_hold;
    return entry;
}

} // namespace

void plan_formation(WaveChannel& channel)
{
    switch (channel.formation) {
    case FORMATION_STREAM:
        plan_stream(channel);
        break;
    case FORMATION_SWOOP:
        plan_swoop(channel);
        break;
    case FORMATION_STRAIGHT_DOWN:
        plan_straight_down(channel);
        break;
    case FORMATION_ROW:
        plan_row(channel);
        break;
    case FORMATION_RANDOM_POINTS:
        plan_random_points(channel);
        break;
    // The line is placed as it is created; bosses place themselves.
    case FORMATION_LINE:
    case FORMATION_BOSS:
    case FORMATION_ORBIT_BOSS:
    case FORMATION_CARRIER_BOSS:
        break;
    }
}

void set_up_spawn(int side, int slot, const WaveChannel& channel)
{
    Enemy& e = enemies[side][slot];
    enemy_types[e.type].enter(e, entry_of(channel));
}

void spawn_line(WaveChannel& channel)
{
    const int side = resolve_side(channel.side_choice);
    channel.side_choice = static_cast<SideChoice>(side);
    const int b = random_below(LINE_SPREAD);
    for (int i = 0; i < channel.remaining; i++) {
        const int fall_speed = LINE_FALL_SPEED + random_below(LINE_FALL_SPREAD);
        create_enemy(side, channel.type, LINE_SPACING * i + b + LINE_LEFT, SPAWN_HEIGHT, WAVE_HEADING, 0, fall_speed);
    }
}
