#pragma once

#include <initializer_list>

// The one way the program gives up: back to text mode, print the message on
// standard error, show it in the library's message box where the desktop
// has one, and exit with status 1. `format` is a printf
// format owned by the caller; file names and library errors go in as
// arguments, never into the format.
[[noreturn]] void fatal_error(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The same ending with several message boxes, one after the other.
[[noreturn]] void fatal_error_boxes(std::initializer_list<const char*> messages);
