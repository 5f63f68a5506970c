/*
 * Turns --spawn text into a SpawnRequest. The text is cut at commas, the type is matched by name
 * or number among spawnable types, and every number is range-checked before the request is built.
 */
#include "spawn_names.h"

#include <cstdlib>
#include <sstream>
#include <vector>

namespace {

std::optional<int> whole_number(const std::string& text)
{
    // strtol must consume the whole text: "12x" leaves end at 'x' and is refused, as is anything
    // beyond SPAWN_REACH either way.
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < -SPAWN_REACH || value > SPAWN_REACH)
        return std::nullopt;
    return static_cast<int>(value);
}

std::optional<EnemyTypeId> type_from(const std::string& text)
{
    // A name match wins; only otherwise is the text read as a number, which must also be a
    // spawnable type.
    for (int type = 0; type < ENEMY_TYPE_COUNT; type++)
        if (spawnable_enemy_type(type) && text == enemy_types[type].name)
            return static_cast<EnemyTypeId>(type);
    const std::optional<int> number = whole_number(text);
    if (number && spawnable_enemy_type(*number))
        return static_cast<EnemyTypeId>(*number);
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
    // Without a fifth field the spawn comes on tick 1, so "pinwheel,1,40,-8" asks for side 1 at
    // 40,-8 on the first tick.
    const std::optional<int> tick = parts.size() == 5 ? whole_number(parts[4]) : std::optional<int>(1);
    if (!type || !side || !x || !y || !tick || (*side != 0 && *side != 1) || *tick < 1)
        return std::nullopt;
    return SpawnRequest{*type, *side, *x, *y, *tick};
}

std::string spawn_type_names()
{
    std::string names;
    for (int type = 0; type < ENEMY_TYPE_COUNT; type++) {
        if (!spawnable_enemy_type(type))
            continue;
        if (!names.empty())
            names += ' ';
        names += enemy_types[type].name;
    }
    return names;
}
