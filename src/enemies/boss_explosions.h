#pragma once

// The stage-2 bosses' explosion: a thick ring and discs thrown out all
// round from (x, y) on `side`.
void disc_bloom(int side, int x, int y);
