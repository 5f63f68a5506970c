/*
 * Shows a message in an xmessage box and waits for it to close, doing nothing when DISPLAY is
 * unset or empty.
 */
#include "core/message_box.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>

extern char** environ;

void show_message_box(const char* message)
{
    const char* const display = std::getenv("DISPLAY");
    if (!display || !*display)
        return;
    // The box's standard output and error go to /dev/null.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    const char* const argv[] = {"xmessage", "-title", GAME_NAME, "-buttons", "OK:101", "-default", "OK",
                                "-center", message, nullptr};
    pid_t box = 0;
    if (posix_spawnp(&box, "xmessage", &quiet, nullptr, const_cast<char* const*>(argv), environ) == 0) {
        int status = 0;
        // A wait cut short by a signal is tried again; any other failure ends the wait.
        while (waitpid(box, &status, 0) < 0 && errno == EINTR) {
        }
    }
    posix_spawn_file_actions_destroy(&quiet);
}
