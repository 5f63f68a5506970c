#include "frontend/online_screen.h"

#include "core/game_state.h"
#include "desktop/gamepad.h"
#include "desktop/window_events.h"
#include "display/playfield.h"
#include "display/retrace.h"
#include "frontend/held_keys.h"
#include "frontend/online_drawing.h"
#include "game/game_loop.h"
#include "game/online_replay.h"
#include "game/settings.h"
#include "online/background_request.h"
#include "online/player_name.h"

#include <allegro.h>

#include <array>
#include <cstdio>
#include <list>
#include <memory>

namespace {

// As on the title menu: a held key acts again after this many frames, and
// keys held from the screen before are ignored until released.
constexpr int REPEAT_DELAY = 7;
constexpr int ENTRY_DELAY = 20;
// A refusal stays up for five seconds of frames.
constexpr int NOTICE_FRAMES = 200;

struct Words {
    OnlineReplayRefusal refusal;
    const char* notice;
};
constexpr Words refusal_notices[] = {
    {OnlineReplayRefusal::DAMAGED, "THE REPLAY IS DAMAGED"},
    {OnlineReplayRefusal::OTHER_VERSION, "REPLAY OF ANOTHER VERSION"},
    {OnlineReplayRefusal::LEFT_ITS_COURSE, "THE REPLAY LEFT ITS COURSE"},
};
constexpr const char* DOWNLOAD_FAILED_NOTICE = "COULD NOT DOWNLOAD THE REPLAY";

using TableRequest = BackgroundRequest<TableAnswer>;
using DownloadRequest = BackgroundRequest<ReplayDownload>;

// Requests whose answers nobody wants any more: for a difficulty the player
// has since left, or from a screen left before they came. Each is dropped
// once it has ended, so none holds a frame up; the program's end waits for
// the last, within their limits.
std::list<std::unique_ptr<BackgroundWork>> unwanted;

void forget(std::unique_ptr<BackgroundWork> request)
{
    if (request)
        unwanted.push_back(std::move(request));
}

void drop_ended_requests()
{
    unwanted.remove_if([](const std::unique_ptr<BackgroundWork>& request) { return request->done(); });
}

struct OnlineScreen {
    std::string server = read_score_server();
    std::string player = player_name(read_player_name());
    OnlineView view;
    std::unique_ptr<TableRequest> table;
    std::unique_ptr<DownloadRequest> download;
    OnlineEntry downloading;
    int key_delay = ENTRY_DELAY;
    bool leaving = false;

    ~OnlineScreen()
    {
        forget(std::move(table));
        forget(std::move(download));
    }

    void ask_for_table()
    {
        forget(std::move(table));
        view.state = OnlineTableState::LOADING;
        view.entries.clear();
        view.selection = 0;
        table = std::make_unique<TableRequest>(
            [server = server, difficulty = view.difficulty] { return fetch_score_table(server, difficulty); });
    }

    void follow_requests()
    {
        drop_ended_requests();
        if (table) {
            if (std::optional<TableAnswer> answer = table->take()) {
                table.reset();
                take_table(*answer);
            }
        }
        if (view.notice_frames > 0)
            view.notice_frames--;
    }

    void take_table(TableAnswer& answer)
    {
        if (!answer.entries) {
            std::fprintf(stderr, "vorantine: could not fetch the online scores from %s: %s\n", server.c_str(),
                         answer.reason.c_str());
            view.state = OnlineTableState::UNREACHABLE;
            return;
        }
        view.entries = std::move(*answer.entries);
        view.state = OnlineTableState::SHOWN;
        view.own_row = -1;
        for (size_t row = 0; row < view.entries.size() && view.own_row < 0; row++)
            if (view.entries[row].name == player)
                view.own_row = static_cast<int>(row);
    }

    void show_notice(const char* text)
    {
        view.notice = text;
        view.notice_frames = NOTICE_FRAMES;
    }

    // The downloaded game plays in the viewer, which has the screen and the
    // keys until it ends; the keys that left it must not act here.
    void watch_download()
    {
        std::optional<ReplayDownload> got = download->take();
        if (!got)
            return;
        download.reset();
        view.downloading = false;
        if (!got->bytes) {
            std::fprintf(stderr, "vorantine: could not download the replay of rank %lld from %s: %s\n",
                         downloading.rank, server.c_str(), got->reason.c_str());
            show_notice(DOWNLOAD_FAILED_NOTICE);
            return;
        }
        const std::optional<OnlineReplayProblem> problem =
            watch_downloaded_replay(*got->bytes, entry_banner(downloading));
        key_delay = ENTRY_DELAY;
        if (!problem)
            return;
        std::fprintf(stderr, "vorantine: cannot play the replay of rank %lld from %s: %s\n", downloading.rank,
                     server.c_str(), problem->reason.c_str());
        for (const Words& words : refusal_notices)
            if (words.refusal == problem->refusal)
                show_notice(words.notice);
    }
};

void move_up(OnlineScreen& screen)
{
    if (screen.view.selection > 0)
        screen.view.selection--;
}

void move_down(OnlineScreen& screen)
{
    if (screen.view.selection + 1 < static_cast<int>(screen.view.entries.size()))
        screen.view.selection++;
}

void easier(OnlineScreen& screen)
{
    if (screen.view.difficulty > 0) {
        screen.view.difficulty--;
        screen.ask_for_table();
    }
}

void harder(OnlineScreen& screen)
{
    if (screen.view.difficulty < DIFFICULTY_COUNT - 1) {
        screen.view.difficulty++;
        screen.ask_for_table();
    }
}

void watch(OnlineScreen& screen)
{
    if (screen.download || screen.view.state != OnlineTableState::SHOWN || screen.view.entries.empty())
        return;
    screen.downloading = screen.view.entries[screen.view.selection];
    screen.view.downloading = true;
    screen.download = std::make_unique<DownloadRequest>(
        [server = screen.server, id = screen.downloading.id] { return download_replay(server, id); });
}

void leave(OnlineScreen& screen)
{
    screen.leaving = true;
}

struct Control {
    std::array<int, 3> scancodes; // unused places are 0
    bool PadState::*pad;          // the pad's direction or button that does the same, if any
    void (*apply)(OnlineScreen& screen);
};

const Control controls[] = {
    {{KEY_UP, KEY_8_PAD}, &PadState::up, move_up},
    {{KEY_DOWN, KEY_2_PAD}, &PadState::down, move_down},
    {{KEY_LEFT, KEY_4_PAD}, &PadState::left, easier},
    {{KEY_RIGHT, KEY_6_PAD}, &PadState::right, harder},
    {{KEY_ENTER, KEY_SPACE, KEY_Z}, &PadState::fire, watch},
    {{KEY_ESC}, nullptr, leave},
};

void read_keys(OnlineScreen& screen)
{
    const PadState pad = read_pad();
    if (!any_key_held() && !pad.any())
        screen.key_delay = 0;
    if (screen.key_delay != 0) {
        screen.key_delay--;
        return;
    }
    for (const Control& control : controls) {
        bool held = control.pad && pad.*control.pad;
        for (int scancode : control.scancodes)
            held |= scancode != 0 && key[scancode];
        if (held) {
            screen.key_delay = REPEAT_DELAY;
            control.apply(screen);
        }
    }
}

} // namespace

void online_scores_screen()
{
    OnlineScreen screen;
    screen.view.difficulty = game.difficulty;
    screen.ask_for_table();
    while (!screen.leaving && !close_requested()) {
        screen.follow_requests();
        draw_online_screen(display_whole, screen.view);
        read_keys(screen);
        if (screen.download && screen.download->done())
            screen.watch_download();
        wait_for_tick_dropping_backlog();
        wait_retrace();
        show_frame_buffer();
    }
}
