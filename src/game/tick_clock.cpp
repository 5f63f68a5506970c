#include "game/tick_clock.h"

#include "core/game_speed.h"
#include "desktop/desktop_keys.h"
#include "game/display_switch.h"
#include "game/screenshots.h"

#include <allegro.h>

#include <semaphore.h>

#include <atomic>
#include <cstdint>

namespace {

// Timer ticks not yet run: the timer's thread adds them, the game takes
// them. Pacing only: no tick of the game's course depends on it but
// whether a frame is shown, which a replay keeps.
std::atomic<uint8_t> pending_ticks{0};

// A backlog longer than a slow frame or two is a stop (a stopped process,
// a suspended machine): the game goes on where it stopped rather than
// play the time it lost unseen at once.
constexpr uint8_t TICK_BACKLOG_LIMIT = 4;

// The main thread sleeps on this until a tick comes, so waiting costs no
// time of a core. A semaphore, not a condition variable: posting never
// waits for the sleeper, so the timer cannot hang on a main thread that a
// signal (the desktop ending the session) caught in its sleep and that
// now waits for the timer to stop.
struct TickSignal {
    sem_t semaphore;
    TickSignal() { sem_init(&semaphore, 0, 0); }
};
TickSignal tick_signal;

} // namespace

void logic_tick()
{
    // Only this thread adds, so the backlog never passes the limit.
    if (pending_ticks < TICK_BACKLOG_LIMIT)
        pending_ticks++;
    sem_post(&tick_signal.semaphore);
}
END_OF_FUNCTION(logic_tick)

void pace_ticks(int percent)
{
    install_int_ex(logic_tick, BPS_TO_TIMER(ticks_per_second_at(percent)));
}

namespace {

// Posts left over from ticks taken without sleeping only make the loop
// look once more. The full-screen and picture keys act here, between two ticks of
// whatever runs, so nothing of a tick sees the display change; ticks that
// come meanwhile wait as any backlog does.
void wait_for_pending_tick()
{
    while (pending_ticks == 0)
        sem_wait(&tick_signal.semaphore);
    if (take_full_screen_toggle())
        toggle_full_screen();
    if (take_screenshot_request())
        take_screenshot();
}

} // namespace

void wait_for_next_tick()
{
    wait_for_pending_tick();
    pending_ticks--;
}

void wait_for_tick_dropping_backlog()
{
    wait_for_pending_tick();
    pending_ticks = 0;
}

bool tick_pending()
{
    return pending_ticks != 0;
}

void forget_pending_ticks()
{
    pending_ticks = 0;
}
