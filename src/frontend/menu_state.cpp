#include "frontend/menu_state.h"

int menu_selection;
int key_delay;
int stripe_phase;
ScoreNotice score_notice;
int score_notice_frames;
