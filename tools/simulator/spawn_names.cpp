#include "spawn_names.h"

#include <cstdlib>
#include <sstream>
#include <vector>

namespace {

struct TypeName {
    const char* name;
    EnemyTypeId type;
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
    {"boss_core", BOSS_CORE},
    {"flapper", ENEMY_FLAPPER},
    {"trident", ENEMY_TRIDENT},
    {"starburst", ENEMY_STARBURST},
    {"quad_gun", ENEMY_QUAD_GUN},
    {"scatterer", ENEMY_SCATTERER},
    {"curler", ENEMY_CURLER},
    {"twin_flapper", ENEMY_TWIN_FLAPPER},
    {"flapper_gunner", ENEMY_FLAPPER_GUNNER},
    {"boss_orbit", BOSS_ORBIT},
    {"rotor", ENEMY_ROTOR},
    {"boss_swap", BOSS_SWAP},
    {"mine", ENEMY_MINE},
    {"boss_carrier", BOSS_CARRIER},
    {"escort", ENEMY_ESCORT},
};

std::optional<int> whole_number(const std::string& text)
{
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < -SPAWN_REACH || value > SPAWN_REACH)
        return std::nullopt;
    return static_cast<int>(value);
}

std::optional<EnemyTypeId> type_from(const std::string& text)
{
    for (const TypeName& t : type_names)
        if (text == t.name)
            return t.type;
    const std::optional<int> number = whole_number(text);
    if (number)
        for (const TypeName& t : type_names)
            if (t.type == *number)
                return t.type;
    return std::nullopt;
}

} // namespace

std::optional<SpawnRequest> parse_spawn(const std::string& text)
{
    std::vector<std::string> parts;
    std::istringstream fields(text);
    for (std::string part; std::getline(fields, part, ',');)
        parts.push_back(part);
    if (parts.size() < 4 || parts.size() > 5)
        return std::nullopt;
    const std::optional<EnemyTypeId> type = type_from(parts[0]);
    const std::optional<int> side = whole_number(parts[1]);
    const std::optional<int> x = whole_number(parts[2]);
    const std::optional<int> y = whole_number(parts[3]);
    const std::optional<int> tick = parts.size() == 5 ? whole_number(parts[4]) : std::optional<int>(1);
    if (!type || !side || !x || !y || !tick || (*side != 0 && *side != 1) || *tick < 1)
        return std::nullopt;
    return SpawnRequest{*type, *side, *x, *y, *tick};
}

std::string spawn_type_names()
{
    std::string names;
    for (const TypeName& t : type_names) {
        if (!names.empty())
            names += ' ';
        names += t.name;
    }
    return names;
}
