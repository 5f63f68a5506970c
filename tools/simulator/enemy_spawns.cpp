/*
 * Turns --spawn text into enemy placements and carries them out in the running game. One table
 * pairs each accepted name with its enemy type and, for the four bosses, the spawner that brings
 * them in; parsing, boss lookup and the usage text all read that table, so a type absent from it
 * can be neither named, given by number nor listed. spawn_enemy creates an ordinary enemy through
 * create_enemy and then sets the speeds, timers and path its behaviour expects at the start of a
 * wave.
 */
#include "enemy_spawns.h"

#include "core/game_state.h"
#include "enemies/boss_spawners.h"
#include "enemies/boss_state.h"

#include <cstdlib>
#include <sstream>
#include <vector>

namespace {

struct TypeName {
    const char* name;
    EnemyTypeId type;
    // The bosses enter through their own spawners.
    void (*spawn_boss)() = nullptr;
};

const TypeName type_names[] = {
    {"pinwheel", ENEMY_PINWHEEL},
    {"beamer", ENEMY_BEAMER},
    {"dart", ENEMY_DART},
    {"scatter_gunship", ENEMY_SCATTER_GUNSHIP},
    {"twin_gunship", ENEMY_TWIN_GUNSHIP},
    {"pod", ENEMY_POD},
    {"big_pod", ENEMY_BIG_POD},
    {"swooper", ENEMY_SWOOPER},
    {"diver", ENEMY_DIVER},
    {"crossfire", ENEMY_CROSSFIRE},
    {"heavy_gunship", ENEMY_HEAVY_GUNSHIP},
    {"boss_core", BOSS_CORE, spawn_core_boss},
    {"flapper", ENEMY_FLAPPER},
    {"trident", ENEMY_TRIDENT},
    {"starburst", ENEMY_STARBURST},
    {"quad_gun", ENEMY_QUAD_GUN},
    {"scatterer", ENEMY_SCATTERER},
    {"curler", ENEMY_CURLER},
    {"twin_flapper", ENEMY_TWIN_FLAPPER},
    {"flapper_gunner", ENEMY_FLAPPER_GUNNER},
    {"boss_orbit", BOSS_ORBIT, spawn_orbit_boss},
    {"rotor", ENEMY_ROTOR},
    {"boss_swap", BOSS_SWAP, spawn_swap_boss},
    {"mine", ENEMY_MINE},
    {"boss_carrier", BOSS_CARRIER, spawn_carrier_boss},
    {"escort", ENEMY_ESCORT},
};

const TypeName& name_of(EnemyTypeId type)
{
    for (const TypeName& t : type_names)
        if (t.type == type)
            return t;
    // A type not in the table falls back to the first entry, which has no boss spawner, so such a
    // type is created as an ordinary enemy.
    return type_names[0];
}

// As the stage script makes every wave enemy: heading down, and a drift
// that only divers use.
constexpr int DOWN = 256;
constexpr int SCRIPT_DRIFT_Y = 2500;
constexpr int BEAMER_ENTRY_SPEED = 2000;
constexpr int BEAMER_ENTRY_TICKS = 50;
constexpr int GUNSHIP_ENTRY_SPEED = 3000;
constexpr int GUNSHIP_ENTRY_TICKS = 30;
constexpr int WAYPOINT_HOLD = 100;
constexpr int BELOW_THE_PLAYFIELD = 500000;
constexpr int MIDDLE_X = 160000;
constexpr int ESCORT_SPEED = 2500;

std::optional<int> whole_number(const std::string& text)
{
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // The empty check is needed because strtol leaves end at the terminator for an empty text,
    // which would otherwise pass as 0; trailing characters such as "12px" and values beyond 100000
    // either way are refused.
    if (text.empty() || *end != '\0' || value < -100000 || value > 100000)
        return std::nullopt;
    return static_cast<int>(value);
}

std::optional<EnemyTypeId> type_from(const std::string& text)
{
    for (const TypeName& t : type_names)
        if (text == t.name)
            return t.type;
    // A name is tried first; a number is accepted only when some entry has that type, so an id
    // with no entry is refused like an unknown name.
    const std::optional<int> number = whole_number(text);
    if (number)
        for (const TypeName& t : type_names)
            if (t.type == *number)
                return t.type;
    return std::nullopt;
}

void start_like_its_wave(Enemy& e)
{
    // The behaviour, not the type, picks the set-up, so a new type starts like its wave as soon as
    // its behaviour has a case here.
    switch (enemy_types[e.type].behaviour) {
    case BEHAVIOUR_CRUISER:
        e.angle = DOWN;
        // A cruiser's one path target lies straight below its start, past the bottom of the
        // playfield, and it moves at its type's own speed.
        e.path_x[0] = e.x;
        e.path_y[0] = BELOW_THE_PLAYFIELD;
        e.x_speed = 0;
        e.y_speed = enemy_types[e.type].speed;
        break;
    case BEHAVIOUR_BEAMER:
        e.angle = DOWN;
        e.x_speed = 0;
        e.y_speed = BEAMER_ENTRY_SPEED;
        e.step_timer = BEAMER_ENTRY_TICKS;
        break;
    case BEHAVIOUR_GUNSHIP:
        e.angle = DOWN;
        e.x_speed = 0;
        e.y_speed = GUNSHIP_ENTRY_SPEED;
        e.step_timer = GUNSHIP_ENTRY_TICKS;
        break;
    case BEHAVIOUR_ROUTE:
        // Down to the middle height above where it started, then across to
        // the mirrored column near the bottom.
        e.path_x[0] = e.x;
        e.path_y[0] = 200000;
        // Mirrored in x: an enemy starting a quarter of the way across from the left heads for a
        // quarter of the way across from the right.
        e.path_x[1] = PLAYFIELD_WIDTH * UNITS_PER_PIXEL - e.x;
        e.path_y[1] = 400000;
        // ROUTE_END in the third x slot ends the route after two waypoints.
        e.path_x[2] = ROUTE_END;
        e.step_timer = WAYPOINT_HOLD;
        e.path_hold = WAYPOINT_HOLD;
        break;
    case BEHAVIOUR_MINE:
        // At rest, firing single arrows in its first colour.
        e.x_speed = 0;
        e.y_speed = 0;
        e.aux2 = 0;
        break;
    case BEHAVIOUR_ESCORT:
        // Across the playfield from the nearer edge, as the carrier
        // launches them.
        e.x_speed = e.x < MIDDLE_X ? ESCORT_SPEED : -ESCORT_SPEED;
        e.y_speed = 0;
        e.aux2 = 0;
        // Difficulty shortens the wait for the first shot: 100 ticks at difficulty 0, 75 at 1, 50
        // at 2.
        e.fire_timer = 100 - 25 * game.difficulty;
        break;
    // Divers drift with their creation speed; the bosses come from their
    // spawners.
    case BEHAVIOUR_DRIFTER:
    case BEHAVIOUR_NONE:
    case BEHAVIOUR_CORE_BOSS:
    case BEHAVIOUR_ORBIT_BOSS:
    case BEHAVIOUR_SWAP_BOSS:
    case BEHAVIOUR_CARRIER_BOSS:
        e.x_speed = 0;
        e.y_speed = 0;
        break;
    }
}

} // namespace

std::optional<SpawnRequest> parse_spawn(const std::string& text)
{
    std::vector<std::string> parts;
    std::istringstream fields(text);
    for (std::string part; std::getline(fields, part, ',');)
        parts.push_back(part);
    // Four fields, or five with the tick; "dart,0,100,50" is created before tick 1.
    if (parts.size() < 4 || parts.size() > 5)
        return std::nullopt;
    const std::optional<EnemyTypeId> type = type_from(parts[0]);
    const std::optional<int> side = whole_number(parts[1]);
    const std::optional<int> x = whole_number(parts[2]);
    const std::optional<int> y = whole_number(parts[3]);
    const std::optional<int> tick = parts.size() == 5 ? whole_number(parts[4]) : std::optional<int>(1);
    // The side must be 0 or 1 because it indexes enemies[side]; the tick must be 1 or more.
    if (!type || !side || !x || !y || !tick || (*side != 0 && *side != 1) || *tick < 1)
        return std::nullopt;
    return SpawnRequest{*type, *side, *x, *y, *tick};
}

bool spawn_enemy(const SpawnRequest& request)
{
    // One boss at a time: a second would take over the first one's record.
    if (const auto spawn_boss = name_of(request.type).spawn_boss) {
        // Refused while any boss is active, so the caller can report it, and the spawner is not
        // called.
        if (boss.boss_active)
            return false;
        spawn_boss();
        return true;
    }
    // Pixels become game units here; DOWN and SCRIPT_DRIFT_Y are the heading and drift a script
    // wave's enemy is made with.
    const int slot = create_enemy(request.side, request.type, request.x * UNITS_PER_PIXEL,
                                  request.y * UNITS_PER_PIXEL, DOWN, 0, SCRIPT_DRIFT_Y);
    // -1 means the side has no free slot.
    if (slot == -1)
        return false;
    start_like_its_wave(enemies[request.side][slot]);
    return true;
}

std::string spawn_type_names()
{
    std::string names;
    for (const TypeName& t : type_names) {
        // Space-separated, in the table's order.
        if (!names.empty())
            names += ' ';
        names += t.name;
    }
    return names;
}
