/*
 * Turns scancodes into the names printed on key caps and builds the one-line controls summary from
 * the bound keys. key_name works out letters, digits, keypad digits and function keys by
 * arithmetic before it searches the named-key table. When nothing matches, it falls back to the
 * scancode number. controls_line names the four moves separately unless they are exactly the arrow
 * keys.
 */
#include "frontend/controls_line.h"

#include <allegro.h>

namespace {

struct KeyName {
    int scancode;
    const char* name;
};

// Every key that is not a letter or a digit, with the name its cap shows.
const KeyName named_keys[] = {
    {KEY_ESC, "ESC"},          {KEY_TILDE, "`"},          {KEY_MINUS, "-"},          {KEY_EQUALS, "="},
    {KEY_BACKSPACE, "BACKSPACE"}, {KEY_TAB, "TAB"},       {KEY_OPENBRACE, "["},      {KEY_CLOSEBRACE, "]"},
    {KEY_ENTER, "ENTER"},      {KEY_COLON, ";"},          {KEY_QUOTE, "'"},          {KEY_BACKSLASH, "\\"},
    {KEY_BACKSLASH2, "\\"},    {KEY_COMMA, ","},          {KEY_STOP, "."},           {KEY_SLASH, "/"},
    {KEY_SPACE, "SPACE"},      {KEY_INSERT, "INSERT"},    {KEY_DEL, "DEL"},          {KEY_HOME, "HOME"},
    {KEY_END, "END"},          {KEY_PGUP, "PGUP"},        {KEY_PGDN, "PGDN"},        {KEY_LEFT, "LEFT"},
    {KEY_RIGHT, "RIGHT"},      {KEY_UP, "UP"},            {KEY_DOWN, "DOWN"},        {KEY_SLASH_PAD, "PAD /"},
    {KEY_ASTERISK, "PAD *"},   {KEY_MINUS_PAD, "PAD -"},  {KEY_PLUS_PAD, "PAD +"},    {KEY_DEL_PAD, "PAD DEL"},
    {KEY_ENTER_PAD, "PAD ENTER"}, {KEY_PRTSCR, "PRTSCR"}, {KEY_PAUSE, "PAUSE"},      {KEY_LSHIFT, "LSHIFT"},
    {KEY_RSHIFT, "RSHIFT"},    {KEY_LCONTROL, "LCTRL"},   {KEY_RCONTROL, "RCTRL"},   {KEY_ALT, "ALT"},
    {KEY_ALTGR, "ALTGR"},      {KEY_LWIN, "LWIN"},        {KEY_RWIN, "RWIN"},        {KEY_MENU, "MENU"},
    {KEY_SCRLOCK, "SCRLOCK"},  {KEY_NUMLOCK, "NUMLOCK"},  {KEY_CAPSLOCK, "CAPSLOCK"},
};

// Two spaces part one control from the next.
constexpr const char* GAP = "  ";

// All four must match; moving just one, say up to W, gives W/LEFT/DOWN/RIGHT instead.
bool on_arrows(const KeyBindings& keys)
{
    return keys.key_up == KEY_UP && keys.key_down == KEY_DOWN && keys.key_left == KEY_LEFT
        && keys.key_right == KEY_RIGHT;
}

} // namespace

std::string key_name(int scancode)
{
    // The arithmetic relies on the library's scancodes for A to Z, and for each other range, being
    // consecutive.
    if (scancode >= KEY_A && scancode <= KEY_Z)
        return std::string(1, static_cast<char>('A' + scancode - KEY_A));
    if (scancode >= KEY_0 && scancode <= KEY_9)
        return std::string(1, static_cast<char>('0' + scancode - KEY_0));
    if (scancode >= KEY_0_PAD && scancode <= KEY_9_PAD)
        return "PAD " + std::string(1, static_cast<char>('0' + scancode - KEY_0_PAD));
    if (scancode >= KEY_F1 && scancode <= KEY_F12)
        return "F" + std::to_string(scancode - KEY_F1 + 1);
    // Linear search where the first entry with the scancode wins; both backslash keys print the
    // same.
    for (const KeyName& key : named_keys)
        if (key.scancode == scancode)
            return key.name;
    return "KEY " + std::to_string(scancode);
}

std::string controls_line(const KeyBindings& keys)
{
    // The four moves are listed as up/left/down/right.
    const std::string moves = on_arrows(keys) ? std::string("ARROWS")
                                              : key_name(keys.key_up) + "/" + key_name(keys.key_left) + "/" +
                                                    key_name(keys.key_down) + "/" + key_name(keys.key_right);
    // Each part is the key name followed by its action, with GAP between parts.
    return moves + " MOVE" + GAP + key_name(keys.key_fire) + " FIRE" + GAP + key_name(keys.key_charge) + " CHARGE" +
           GAP + key_name(keys.key_switch) + " SWAP" + GAP + key_name(keys.key_autofire) + " AUTOFIRE";
}
