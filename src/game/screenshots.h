#pragma once

#include <string>

// F12: the picture as the window shows it, at its scale, saved as a PNG in
// the player's pictures folder, "$XDG_PICTURES_DIR/Vorantine Tandelmorix/"
// (from xdg-user-dir, or ~/Pictures where none is set), with a short notice
// on the screen; a failure is told on standard error.
void take_screenshot();

// The folder the pictures go in, given what xdg-user-dir said ("" when it
// said nothing) and the home folder.
std::string screenshot_folder(const std::string& pictures_dir, const std::string& home);
