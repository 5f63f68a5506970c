/*
 * Notes the quit signal that arrives in an atomic that the loops poll. note_ignored_quit_signals
 * must run first, so that a signal ignored at startup stays ignored once the handlers are
 * installed.
 */
#include "desktop/quit_signals.h"

#include <atomic>
#include <csignal>

namespace {

constexpr int QUIT_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP};
// How a shell tells a death by a signal: 128 and its number.
constexpr int SIGNAL_STATUS_BASE = 128;

std::atomic<int> noted_signal{0};
bool ignored_at_start[std::size(QUIT_SIGNALS)];

} // namespace

void on_quit_signal(int signal)
{
    noted_signal = signal;
}

void note_ignored_quit_signals()
{
    for (size_t i = 0; i < std::size(QUIT_SIGNALS); i++) {
        struct sigaction current {};
        sigaction(QUIT_SIGNALS[i], nullptr, &current);
        ignored_at_start[i] = current.sa_handler == SIG_IGN;
    }
}

void take_quit_signals()
{
    for (size_t i = 0; i < std::size(QUIT_SIGNALS); i++) {
        struct sigaction action {};
        action.sa_handler = ignored_at_start[i] ? SIG_IGN : on_quit_signal;
        sigemptyset(&action.sa_mask);
        // SA_RESTART resumes system calls the signal interrupts, since the handler only notes it
        // and leaves the decision to the loops.
        action.sa_flags = SA_RESTART;
        sigaction(QUIT_SIGNALS[i], &action, nullptr);
    }
}

int quit_signal()
{
    return noted_signal;
}

int leaving_status(int status)
{
    const int signal = noted_signal;
    // SIGTERM, number 15, gives status 143.
    return signal ? SIGNAL_STATUS_BASE + signal : status;
}

void clear_quit_signal()
{
    noted_signal = 0;
}
