// Putting the game's settings into the text of the settings file: the
// library's reader must then read the new values, and every other line of
// the file stays as the player left it.
#include "core/settings_text.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

using namespace std::string_view_literals;

namespace {

// What the library reads from `text` for a key of section "Misc".
std::string read_back(const std::string& text, const char* key)
{
    give_library_settings(text);
    const std::string value = get_config_string("Misc", key, "<none>");
    // Empties the library's settings again, so one case's text cannot leak into the next read.
    set_config_data("", 0);
    return value;
}

// `what` labels a failing case, `before` is the file text given and `after` is the exact text
// expected. Both are string_views, so the "sv" cases keep their embedded NUL byte: a `const char*`
// would end at it.
struct TextCase {
    const char* what;
    std::string_view before;
    std::string_view after;
};

TEST(SettingsText, SetsTheLineTheLibraryReadsAndNothingElse)
{
    // Keys not yet in the file are added in this order. With "no file yet", Hscore2 comes before
    // key_fire. In the Windows case key_fire is replaced in place, so Hscore2 alone is appended
    // after it.
    const std::vector<SettingValue> values = {{"Hscore2", 9000}, {"key_fire", 45}};
    const TextCase cases[] = {
        {"no file yet", "", "[Misc]\nHscore2 = 9000\nkey_fire = 45\n"},
        {"values replaced in place, unknown lines and comments kept",
         "# my settings\n[Misc]\nWindowed = 1\nHscore2 = 7000\n# fire on K\nkey_fire = 37\nmystery = 3\n",
         "# my settings\n[Misc]\nWindowed = 1\nHscore2 = 9000\n# fire on K\nkey_fire = 45\nmystery = 3\n"},
        {"keys not there yet follow the last setting of the section, before other sections",
         "[Misc]\nWindowed = 1\n\n[Sound]\nHscore2 = 1\n",
         "[Misc]\nWindowed = 1\nHscore2 = 9000\nkey_fire = 45\n\n[Sound]\nHscore2 = 1\n"},
        {"no section of ours: a new one at the end, even without a last line ending",
         "[Other]\nHscore2 = 1", "[Other]\nHscore2 = 1\n[Misc]\nHscore2 = 9000\nkey_fire = 45\n"},
        {"names and sections in any case; only the first of two lines counts, as it does for the reader",
         "[misc]\nhscore2 = 7000\nHscore2 = 8000\nKEY_FIRE 37\n",
         "[misc]\nHscore2 = 9000\nHscore2 = 8000\nkey_fire = 45\n"},
        {"an empty value hides a later one from the reader, so it is the one replaced",
         "[Misc]\nHscore2=\nHscore2 = 8000\nkey_fire = 1\n", "[Misc]\nHscore2 = 9000\nHscore2 = 8000\nkey_fire = 45\n"},
        {"the section may be opened twice; the key is found in the second",
         "[Misc]\nWindowed = 1\n[Other]\nx = 1\n[MISC] again\nkey_fire = 37\n",
         "[Misc]\nWindowed = 1\nHscore2 = 9000\n[Other]\nx = 1\n[MISC] again\nkey_fire = 45\n"},
        {"a bracket with blanks inside opens no section for the reader",
         "[Other]\n[ Misc ]\nkey_fire = 37\n", "[Other]\n[ Misc ]\nkey_fire = 37\n[Misc]\nHscore2 = 9000\nkey_fire = 45\n"},
        {"Windows line endings are kept, also on the lines added",
         "[Misc]\r\nWindowed = 1\r\nkey_fire = 2\r\n", "[Misc]\r\nWindowed = 1\r\nkey_fire = 45\r\nHscore2 = 9000\r\n"},
        {"a '#' ends a name for the reader: the section and the key before it count",
         "[Other]\nHscore2 = 1\n[Misc]#c\nkey_fire#old = 37\n",
         "[Other]\nHscore2 = 1\n[Misc]#c\nkey_fire = 45\nHscore2 = 9000\n"},
        {"bytes above 127 are bytes, and their line ends where it ends",
         "[Misc]\n# caf\xe9\nkey_fire = 37\n\xe9t\xe9 = 1\n",
         "[Misc]\n# caf\xe9\nkey_fire = 45\n\xe9t\xe9 = 1\nHscore2 = 9000\n"},
        {"a commented-out setting and settings before any section are not ours",
         "Hscore2 = 5\n[Misc]\n# Hscore2 = 6\n  #key_fire = 7\n",
         "Hscore2 = 5\n[Misc]\nHscore2 = 9000\nkey_fire = 45\n# Hscore2 = 6\n  #key_fire = 7\n"},
        {"a line with a NUL or another control byte in it is a comment for both, wherever the byte is",
         "[Misc]\nkey_fire\0old = 37\nHscore2 = 8\x01" "000\n"sv,
         "[Misc]\nHscore2 = 9000\nkey_fire = 45\nkey_fire\0old = 37\nHscore2 = 8\x01" "000\n"sv},
    };
    for (const TextCase& c : cases) {
        // Each case is checked twice: the exact text, and what the library then reads for both
        // keys. This holds the writer to the reader's choice of line, such as the first of two
        // lines or an empty value that hides a later one.
        const std::string after = with_settings(c.before, "Misc", values);
        EXPECT_EQ(after, c.after) << c.what;
        EXPECT_EQ(read_back(after, "Hscore2"), "9000") << c.what;
        EXPECT_EQ(read_back(after, "key_fire"), "45") << c.what;
    }
}

TEST(SettingsText, NothingToSetLeavesTheTextAsItWas)
{
    // With no values, even text with no last line ending or a lone '\r' must come back byte for
    // byte, with no section added.
    for (const char* text : {"", "[Misc]\nWindowed = 1", "odd\rline\r\n[x]\n"})
        EXPECT_EQ(with_settings(text, "Misc", {}), text);
}

} // namespace
