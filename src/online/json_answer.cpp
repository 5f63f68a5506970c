/*
 * Reads single members out of a JSON object's text without building a tree: member() walks the
 * object's keys with a Reader, skipping each value it passes, and leaves the Reader at the start
 * of the wanted value, which the three public functions read as a whole number, a string or an
 * array of objects. Any step that meets what it does not expect gives nothing.
 */
#include "online/json_answer.h"

#include <charconv>

namespace {

constexpr std::string_view SPACE = " \t\r\n";
constexpr int HEX_ESCAPE_DIGITS = 4;
constexpr unsigned LAST_ASCII = 0x7F;

// Reads JSON from `text` at `at`; every step fails on what it does not
// expect, so nothing past a fault is believed.
struct Reader {
    std::string_view text;
    size_t at = 0;

    void skip_space()
    {
        while (at < text.size() && SPACE.find(text[at]) != std::string_view::npos)
            at++;
    }
    bool take(char c)
    {
        skip_space();
        if (at >= text.size() || text[at] != c)
            return false;
        at++;
        return true;
    }

    std::optional<std::string> string()
    {
        if (!take('"'))
            return std::nullopt;
        std::string value;
        while (at < text.size()) {
            const char c = text[at++];
            if (c == '"')
                return value;
            if (c != '\\') {
                value += c;
                continue;
            }
            if (at >= text.size())
                return std::nullopt;
            const char escaped = text[at++];
            if (escaped == 'u') {
                unsigned code = 0;
                const char* start = text.data() + at;
                // Exactly four hex digits must follow, all of them taken by from_chars; fewer, or
                // any other character among them, fails the string.
                if (text.size() - at < HEX_ESCAPE_DIGITS ||
                    std::from_chars(start, start + HEX_ESCAPE_DIGITS, code, 16).ptr != start + HEX_ESCAPE_DIGITS)
                    return std::nullopt;
                at += HEX_ESCAPE_DIGITS;
                value += code <= LAST_ASCII ? static_cast<char>(code) : '?';
                continue;
            }
            // Pairs of an escape letter and the character it stands for, searched two at a time so
            // only the letters are compared; n gives a newline, and a letter not found fails the
            // string.
            constexpr std::string_view ESCAPES = "\"\"\\\\//b\bf\fn\nr\rt\t";
            size_t found = 0;
            while (found < ESCAPES.size() && ESCAPES[found] != escaped)
                found += 2;
            if (found >= ESCAPES.size())
                return std::nullopt;
            value += ESCAPES[found + 1];
        }
        return std::nullopt;
    }

    // Passes over any value, nested ones whole; where it ends is checked
    // by the separator that must follow.
    bool skip_value()
    {
        skip_space();
        if (at < text.size() && text[at] == '"')
            return string().has_value();
        // Depth counts open brackets, so commas and closers inside nested values are passed; the
        // value ends, unconsumed, at a comma or closer at depth zero, and strings are read whole
        // so brackets inside them do not count. In {"a":[1,{"b":2}],"c":3}, skipping a's value
        // stops at the comma before "c".
        int depth = 0;
        while (at < text.size()) {
            const char c = text[at];
            if (c == '"') {
                if (!string())
                    return false;
                continue;
            }
            if (c == '{' || c == '[')
                depth++;
            else if (c == '}' || c == ']') {
                if (depth == 0)
                    return true;
                depth--;
            } else if (c == ',' && depth == 0)
                return true;
            at++;
        }
        return false;
    }
};

// Where the member's value starts in `object`.
std::optional<Reader> member(std::string_view object, std::string_view name)
{
    Reader reader{object};
    if (!reader.take('{'))
        return std::nullopt;
    // An empty object has no member to find.
    if (reader.take('}'))
        return std::nullopt;
    do {
        const std::optional<std::string> key = reader.string();
        if (!key || !reader.take(':'))
            return std::nullopt;
        // Leaves at on the value's first character, which json_whole_number needs because
        // from_chars skips no space.
        reader.skip_space();
        // The first member with the name wins; a later duplicate is never reached.
        if (*key == name)
            return reader;
        if (!reader.skip_value())
            return std::nullopt;
    } while (reader.take(','));
    return std::nullopt;
}

} // namespace

std::optional<long long> json_whole_number(std::string_view object, std::string_view name)
{
    const std::optional<Reader> found = member(object, name);
    if (!found)
        return std::nullopt;
    const std::string_view rest = found->text.substr(found->at);
    long long value = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    // Refuses 1.5 and 2e3, which from_chars alone would read as 1 and 2; in {"n": 12} the rest is
    // 12} and the number ends at the brace. An overflowing value or a leading plus fails through
    // the error instead.
    const bool number_goes_on =
        end != rest.data() + rest.size() && std::string_view(".eE").find(*end) != std::string_view::npos;
    if (error != std::errc() || number_goes_on)
        return std::nullopt;
    return value;
}

std::optional<std::string> json_text(std::string_view object, std::string_view name)
{
    std::optional<Reader> found = member(object, name);
    // A value that is not a string, a number say, gives nothing.
    return found ? found->string() : std::nullopt;
}

std::optional<std::vector<std::string>> json_objects(std::string_view object, std::string_view name)
{
    std::optional<Reader> found = member(object, name);
    if (!found || !found->take('['))
        return std::nullopt;
    std::vector<std::string> objects;
    if (found->take(']'))
        return objects;
    do {
        found->skip_space();
        const size_t start = found->at;
        // Every element must be an object; each is copied whole, braces included, so it can be
        // handed back to these functions.
        if (start >= found->text.size() || found->text[start] != '{' || !found->skip_value())
            return std::nullopt;
        objects.emplace_back(found->text.substr(start, found->at - start));
    } while (found->take(','));
    if (!found->take(']'))
        return std::nullopt;
    return objects;
}
