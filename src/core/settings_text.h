#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The settings file's text is kept as the player left it; only the values
// the game writes back are put into it.

struct SettingValue {
    std::string key;
    std::string value;

    SettingValue(std::string key_, int number) : key(std::move(key_)), value(std::to_string(number)) {}
    SettingValue(std::string key_, std::string text) : key(std::move(key_)), value(std::move(text)) {}
};

// `text` with every key of `values` set in `section`. Each key's line is
// found as the library's reader finds it: the first line of that name, in
// any header of that section, names and sections compared without case. A
// found line becomes "key = value" with its own line ending; a key not found
// is added after the last setting of the first such section, or in a new
// section at the end. Every other byte of the text stays as it was.
std::string with_settings(std::string_view text, std::string_view section, const std::vector<SettingValue>& values);

// Gives the library `text` as its settings, read byte by byte as the writer
// above reads it: in the library's usual UTF-8 a byte above 127 would
// swallow the end of its line, and with it the setting on the next. A line
// with a control byte in it is a comment for both.
void give_library_settings(std::string_view text);
