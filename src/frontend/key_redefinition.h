#pragma once

// The prompts, UP first and PAUSE last, each storing one key in its
// binding, which takes effect at once; then all go to the settings file.
void redefine_keys();
// Shows one prompt over the last menu frame and waits for a key for
// `binding`; false when the close button ended the wait first.
bool prompt_key(const char* text, int* binding);
// One tick of a prompt: binds the highest held scancode once the delay has
// run out, unless it is refused. True once the binding is stored.
bool prompt_tick(int* binding);
// Esc and both Enter keys leave and confirm on the menus and are never
// bound; refusing one makes the prompt ignore held keys for a while.
bool key_allowed(int scancode);
