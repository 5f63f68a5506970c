#pragma once

// A destroyed enemy that carried a weapon capsule of `kind` (a WeaponKind)
// leaves it at (x, y).
void drop_capsule(int side, int kind, int x, int y);
