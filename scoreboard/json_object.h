#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A JSON object written member by member, in the order given, every text
// escaped.
class JsonObject {
public:
    JsonObject& number(std::string_view name, int64_t value);
    JsonObject& text(std::string_view name, std::string_view value);
    // A value that is JSON already, such as an array of objects.
    JsonObject& json(std::string_view name, std::string_view value);
    std::string str() const { return members_ + "}"; }

private:
    std::string members_ = "{";
};
