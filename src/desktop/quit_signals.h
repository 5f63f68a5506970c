#pragma once

// SIGINT, SIGTERM and SIGHUP (Ctrl+C, the session ending, the terminal
// closing) end the program as the window's close button does: a game in
// progress ends and is kept as Esc keeps it, the display is given back, and
// the exit status says which signal it was. The handler only notes the
// signal for the loops to see: the library's own ended the program from
// inside whatever the main thread was doing, Xlib included, and aborted.

// Which of them the program was started with ignored (a background job's
// SIGINT, nohup's SIGHUP): call before the library starts.
void note_ignored_quit_signals();
// Takes the signals over from the library; an ignored one stays ignored.
void take_quit_signals();
// The signal that asked the program to end, or 0.
int quit_signal();
// What the program ends with: 128 and the signal when one asked it to
// end, else `status`.
int leaving_status(int status);

// What the handler does, for the tests that stand in for a signal.
void on_quit_signal(int signal);
// Forgets it, as a fresh program starts.
void clear_quit_signal();
