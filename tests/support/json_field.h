#pragma once

#include <string>

// One value of a flat JSON summary as the simulator prints it: a number, a
// quoted string (quotes kept), true or false; empty when the name is absent.
std::string json_field(const std::string& json, const std::string& name);
