#include "core/settings_text.h"

#include <allegro.h>

#include <algorithm>
#include <cctype>
#include <optional>

namespace {

// One line of the text, its end of line apart so a rewritten line keeps it.
struct Line {
    std::string_view body;
    std::string_view ending;
};

std::vector<Line> split_lines(std::string_view text)
{
    // The reader ends a line at "\n", "\r\n" or a lone "\r".
    std::vector<Line> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back({text.substr(start), {}});
            break;
        }
        const size_t ending_length = text.compare(end, 2, "\r\n") == 0 ? 2 : 1;
        lines.push_back({text.substr(start, end - start), text.substr(end, ending_length)});
        start = end + ending_length;
    }
    return lines;
}

bool blank(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool same_name(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// A control byte (a NUL above all) would cut the line short for the
// library's reader, which would then take a damaged line for a setting
// and hide the real one after it. Such a line is read as a comment by the
// game and by the library alike, so what is saved is what is read.
bool damaged(std::string_view body)
{
    return std::ranges::any_of(body, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < ' ' && !blank(c)) || byte == 0x7f;
    });
}

// The name a line gives: its first word, ended by a blank, "=" or "#" (the
// rest of the line is then a comment), as the library's reader ends it.
// Comments, empty and damaged lines give none.
std::string_view line_name(std::string_view body)
{
    const std::string_view s = trimmed(body);
    if (s.empty() || s.front() == '#' || damaged(s))
        return {};
    const auto end = std::ranges::find_if(s, [](char c) { return c == '=' || c == '#' || blank(c); });
    return s.substr(0, static_cast<size_t>(end - s.begin()));
}

// A name in brackets opens a section; so "[ Misc ]", whose first word is
// "[", opens none, and "[Misc]#c" opens "Misc", for the reader as here.
bool section_header(std::string_view name)
{
    return name.size() >= 2 && name.front() == '[' && name.back() == ']';
}

} // namespace

std::string with_settings(std::string_view text, std::string_view section, const std::vector<SettingValue>& values)
{
    const std::vector<Line> lines = split_lines(text);
    std::vector<std::optional<std::string>> replaced(lines.size());
    std::vector<bool> found(values.size(), false);
    // After which line the settings not found are added: the last setting of
    // the first header of the section (or the header itself).
    std::optional<size_t> insert_after;
    bool first_section_open = false;
    bool in_section = false;
    for (size_t i = 0; i < lines.size(); i++) {
        const std::string_view name = line_name(lines[i].body);
        if (name.empty())
            continue;
        if (section_header(name)) {
            in_section = same_name(name.substr(1, name.size() - 2), section);
            first_section_open = in_section && !insert_after;
            if (first_section_open)
                insert_after = i;
            continue;
        }
        if (!in_section)
            continue;
        if (first_section_open)
            insert_after = i;
        for (size_t v = 0; v < values.size(); v++) {
            if (!found[v] && same_name(name, values[v].key)) {
                found[v] = true;
                replaced[i] = values[v].key + " = " + values[v].value;
                break;
            }
        }
    }

    std::vector<const SettingValue*> missing;
    for (size_t v = 0; v < values.size(); v++)
        if (!found[v])
            missing.push_back(&values[v]);
    const auto setting_lines = [&](std::string_view ending) {
        std::string added;
        for (const SettingValue* value : missing)
            added += value->key + " = " + value->value + std::string(ending);
        return added;
    };

    std::string result;
    if (!insert_after) {
        // No such section: nothing was replaced, the section goes at the end.
        result.append(text);
        if (!missing.empty()) {
            if (!result.empty() && result.back() != '\n' && result.back() != '\r')
                result += '\n';
            result += "[" + std::string(section) + "]\n" + setting_lines("\n");
        }
        return result;
    }
    for (size_t i = 0; i < lines.size(); i++) {
        result.append(replaced[i] ? std::string_view(*replaced[i]) : lines[i].body);
        if (i == *insert_after && !missing.empty()) {
            // The added lines end as the line before them does.
            const std::string_view ending = lines[i].ending.empty() ? "\n" : lines[i].ending;
            result.append(ending);
            result += setting_lines(ending);
            continue;
        }
        result.append(lines[i].ending);
    }
    return result;
}

void give_library_settings(std::string_view text)
{
    std::string readable;
    for (const Line& line : split_lines(text)) {
        if (!damaged(line.body))
            readable.append(line.body);
        readable.append(line.ending);
    }
    const int format = get_uformat();
    set_uformat(U_ASCII);
    set_config_data(readable.data(), static_cast<int>(readable.size()));
    set_uformat(format);
}
