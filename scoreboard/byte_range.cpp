/*
 * Reads a one-range Range field against a known body size into a ByteRange, falling back to WHOLE
 * for anything it cannot parse, and writes the matching Content-Range.
 */
#include "byte_range.h"

#include <optional>
#include <string>

namespace {

constexpr std::string_view UNIT = "bytes=";
// Past this many digits a number could not be a position in any file.
constexpr size_t MOST_DIGITS = 18;

std::optional<uint64_t> number(std::string_view text)
{
    // At most 18 digits keep the value under 10^18, so the accumulation below cannot overflow 64
    // bits.
    if (text.empty() || text.size() > MOST_DIGITS || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    uint64_t value = 0;
    for (const char digit : text)
        value = value * 10 + static_cast<uint64_t>(digit - '0');
    return value;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

} // namespace

ByteRange asked_range(std::string_view field, uint64_t size)
{
    field = trimmed(field);
    if (!field.starts_with(UNIT))
        return {};
    const std::string_view spec = trimmed(field.substr(UNIT.size()));
    const size_t dash = spec.find('-');
    if (dash == std::string_view::npos || spec.find(',') != std::string_view::npos)
        return {};
    const std::string_view first_text = trimmed(spec.substr(0, dash));
    const std::string_view last_text = trimmed(spec.substr(dash + 1));
    if (first_text.empty()) {
        const std::optional<uint64_t> suffix = number(last_text);
        if (!suffix)
            return {};
        if (*suffix == 0 || size == 0)
            return {ByteRange::UNSATISFIABLE};
        // Suffix form: bytes=-500 of a 1000-byte body gives first 500, length 500; a suffix longer
        // than the body takes all of it.
        const uint64_t length = *suffix < size ? *suffix : size;
        return {ByteRange::PART, size - length, length};
    }
    const std::optional<uint64_t> first = number(first_text);
    // An open end becomes UINT64_MAX and is clamped to the last byte below.
    const std::optional<uint64_t> last = last_text.empty() ? std::optional<uint64_t>(UINT64_MAX) : number(last_text);
    if (!first || !last || *last < *first)
        return {};
    // An empty body always ends here, so size - 1 below cannot wrap.
    if (*first >= size)
        return {ByteRange::UNSATISFIABLE};
    // bytes=0-9999 of 1000 bytes: end 999, length 1000.
    const uint64_t end = *last < size - 1 ? *last : size - 1;
    return {ByteRange::PART, *first, end - *first + 1};
}

std::string content_range(const ByteRange& range, uint64_t size)
{
    // Any kind other than PART gets the unsatisfiable form.
    if (range.kind != ByteRange::PART)
        return "bytes */" + std::to_string(size);
    return "bytes " + std::to_string(range.first) + "-" + std::to_string(range.first + range.length - 1) + "/" +
           std::to_string(size);
}
