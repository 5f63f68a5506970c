#pragma once

// The palette entries the title menu and the screens opened from it are
// painted in, so that they look one family.
constexpr int MENU_PANEL_COLOUR = 145;
constexpr int HEADER_PANEL_COLOUR = 97;
constexpr int TABLE_PANEL_COLOUR = 161;
constexpr int HIGHLIGHT_COLOUR = 81;
// A row that is the player's own: a new record, or their online entry.
constexpr int RECORD_COLOUR = 33;
constexpr int CREDIT_BAR_COLOUR = 113;
// A notice of something that failed.
constexpr int FAILED_COLOUR = 8;
