#pragma once

#include "game/score_sending.h"

// The title menu's items, top to bottom.
enum MenuItem {
    MENU_START_GAME,
    MENU_DIFFICULTY,
    MENU_STAGE,
    MENU_PRACTICE,
    MENU_SET_CONTROLS,
    MENU_ONLINE_SCORES,
    MENU_OPTIONS,
    MENU_EXIT,
    MENU_ITEM_COUNT
};

// Whether ONLINE SCORES is offered: only when a score server is set.
extern bool online_scores_offered;
bool menu_item_shown(int item);
// The item's place from the top among the items shown.
int menu_row(int item);
// How many items are shown.
int menu_rows_shown();

// The highlighted item; START GAME when the menu is first entered.
extern int menu_selection;
// Frames (on the key prompts: ticks) during which held keys are ignored, so
// a key held from one screen does not act again on the next. Releasing every
// key ends it at once.
extern int key_delay;
// Animation phase of the centre stripes: 0 to 36 in steps of 4.
extern int stripe_phase;

// The score server's answer to the last game sent, shown on the menu for
// `score_notice_frames` more frames.
extern ScoreNotice score_notice;
extern int score_notice_frames;
