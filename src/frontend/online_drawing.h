#pragma once

#include "online/score_table.h"

#include <allegro.h>

#include <vector>

enum class OnlineTableState { LOADING, UNREACHABLE, SHOWN };

// What the online scores screen shows.
struct OnlineView {
    int difficulty = 0;
    OnlineTableState state = OnlineTableState::LOADING;
    std::vector<OnlineEntry> entries;
    int selection = 0;
    // The row of the player's own best entry, or -1 when it is not in the
    // table.
    int own_row = -1;
    bool downloading = false;
    // A refusal shown in red for `notice_frames` more frames.
    const char* notice = "";
    int notice_frames = 0;
};

// The rows' text lines lie this far apart, the first at ONLINE_FIRST_ROW_Y.
constexpr int ONLINE_ROW_SPACING = 27;
constexpr int ONLINE_FIRST_ROW_Y = 145;

void draw_online_screen(BITMAP* target, const OnlineView& view);
