/*
 * Builds a JSON object as text: names are escaped, values are appended as given, and the buffer
 * starts with "{" so str() only has to close it.
 */
#include "json_object.h"

#include "text_escape.h"

JsonObject& JsonObject::json(std::string_view name, std::string_view value)
{
    // A size of 1 means only the opening brace is there, so a comma goes before every member
    // except the first.
    if (members_.size() > 1)
        members_ += ", ";
    members_ += json_string(name);
    members_ += ": ";
    members_ += value;
    return *this;
}

JsonObject& JsonObject::number(std::string_view name, int64_t value)
{
    return json(name, std::to_string(value));
}

JsonObject& JsonObject::text(std::string_view name, std::string_view value)
{
    return json(name, json_string(value));
}
