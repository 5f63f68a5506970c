#pragma once

// The eight prompts, UP first, each storing one key in the bindings, which
// take effect at once; then all eight go to the settings file.
void redefine_keys();
// Shows one prompt over the last menu frame and waits for a key for the
// binding at `binding_index` (storage order of KeyBindings).
void prompt_key(const char* text, int binding_index);
// One tick of a prompt: binds the highest held scancode once the delay has
// run out, unless it is refused. True once the binding is stored.
bool prompt_tick(int binding_index);
// Esc and both Enter keys leave and confirm on the menus and are never
// bound; refusing one makes the prompt ignore held keys for a while.
bool key_allowed(int scancode);
