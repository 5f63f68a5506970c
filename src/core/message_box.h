#pragma once

// The game's name, as its window and its message boxes are titled.
constexpr const char* GAME_NAME = "Vorantine Tandelmorix";

// Shows `message` in the desktop's message box (xmessage, titled with the
// game's name) and waits for it to be closed. Nothing shows without a
// display or without xmessage; the message goes to standard error anyway,
// so the box's own complaints are kept off the terminal.
void show_message_box(const char* message);
