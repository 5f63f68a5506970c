/*
 * Holds the title menu's shared state and places each item in a row, counting only the items shown
 * above it.
 */
#include "frontend/menu_state.h"

bool online_scores_offered;

bool menu_item_shown(int item)
{
    return item != MENU_ONLINE_SCORES || online_scores_offered;
}

// With ONLINE SCORES hidden, OPTIONS (item 6) lands on row 5.
int menu_row(int item)
{
    int row = 0;
    for (int above = 0; above < item; above++)
        row += menu_item_shown(above);
    return row;
}

int menu_rows_shown()
{
    return menu_row(MENU_ITEM_COUNT);
}

int menu_selection;
int key_delay;
int stripe_phase;
ScoreNotice score_notice;
int score_notice_frames;
