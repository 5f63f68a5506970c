#pragma once

#include <string>

// The options screen's rows: what each shows, what left and right do to it
// and, for the typed ones, what typing may give.

enum OptionRow {
    OPTION_MUSIC,
    OPTION_EFFECTS,
    OPTION_WINDOW_SCALE,
    OPTION_FULL_SCREEN,
    OPTION_GAME_SPEED,
    OPTION_PLAYER_NAME,
    OPTION_SCORE_SERVER,
    OPTION_BACK,
    OPTION_COUNT
};

struct OptionsState {
    int selection = OPTION_MUSIC;
    // The window as the screen has set it; the full screen keeps the
    // window's factor for when the window comes back.
    bool windowed = true;
    int scale_setting = 0;
    // The row being typed into, if any, and the text so far.
    bool typing = false;
    std::string typed;
    // Why the last typed address was not taken, until the next key.
    std::string refusal;
};
extern OptionsState options;

// Row `row`'s line, as "MUSIC - 7"; a row being typed shows the text and a
// cursor.
std::string option_line(int row);
// Left (-1) or right (+1) on the highlighted row: a change takes effect and
// is noted for the settings file at once.
void step_option(int direction);
// Enter on a typed row starts typing into it, with what it holds.
void start_typing();
// One typed character (printable ASCII); the longest text takes no more.
void type_character(char c);
void erase_character();
// Enter: a name is taken as typed, an address when it is one ("" or "OFF"
// for none); Esc leaves the row as it was.
void finish_typing(bool keep);
