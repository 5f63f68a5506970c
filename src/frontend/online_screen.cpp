/*
 * Runs the online scores screen. Each frame it polls a background table fetch, draws the view and
 * reads menu moves, and once a replay download has ended it plays the replay in the viewer.
 * OnlineScreen owns the view and at most one table request and one download at a time. The key
 * callbacks reach it through the shown pointer. A request that is replaced or left behind goes to
 * the unwanted list instead of being destroyed, and that list drops its finished requests each
 * frame.
 */
#include "frontend/online_screen.h"

#include "core/game_state.h"
#include "desktop/window_events.h"
#include "display/playfield.h"
#include "display/retrace.h"
#include "frontend/menu_input.h"
#include "frontend/online_drawing.h"
#include "game/online_replay.h"
#include "game/settings.h"
#include "game/tick_clock.h"
#include "online/background_request.h"
#include "online/player_name.h"

#include <cstdio>
#include <list>
#include <memory>

namespace {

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

// A null pointer is skipped, so callers may pass a request that never started.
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
    bool leaving = false;

    // Requests still running when the screen is left are handed to the unwanted list, so leaving
    // does not wait for them.
    ~OnlineScreen()
    {
        forget(std::move(table));
        forget(std::move(download));
    }

    // Any earlier table request is abandoned, so an answer for a difficulty already left never
    // reaches the view. The lambda holds its own copies of the server and the difficulty.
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
            // take yields nothing while the fetch runs; once it yields, the request is dropped, so
            // the answer is taken only once.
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
        // The first entry whose name equals the player's becomes the own row; with duplicates the
        // earliest in table order wins, and with no match the value stays -1.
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
        // Without bytes the download failed: the failure is logged, a notice is shown and the
        // viewer is not entered.
        if (!got->bytes) {
            std::fprintf(stderr, "vorantine: could not download the replay of rank %lld from %s: %s\n",
                         downloading.rank, server.c_str(), got->reason.c_str());
            show_notice(DOWNLOAD_FAILED_NOTICE);
            return;
        }
        const std::optional<OnlineReplayProblem> problem =
            watch_downloaded_replay(*got->bytes, entry_banner(downloading));
        delay_menu_keys();
        if (!problem)
            return;
        std::fprintf(stderr, "vorantine: cannot play the replay of rank %lld from %s: %s\n", downloading.rank,
                     server.c_str(), problem->reason.c_str());
        // A refusal that has no entry in refusal_notices gets only the log line and no notice.
        for (const Words& words : refusal_notices)
            if (words.refusal == problem->refusal)
                show_notice(words.notice);
    }
};

// The screen while its keys are read.
OnlineScreen* shown;

void move_up()
{
    if (shown->view.selection > 0)
        shown->view.selection--;
}

void move_down()
{
    // The selection stops on the last entry; with an empty table it stays at 0.
    if (shown->view.selection + 1 < static_cast<int>(shown->view.entries.size()))
        shown->view.selection++;
}

void easier()
{
    // At either end of the difficulty range the key does nothing and no request is made.
    if (shown->view.difficulty > 0) {
        shown->view.difficulty--;
        shown->ask_for_table();
    }
}

void harder()
{
    if (shown->view.difficulty < DIFFICULTY_COUNT - 1) {
        shown->view.difficulty++;
        shown->ask_for_table();
    }
}

void watch()
{
    // FIRE does nothing while a download runs, while the table is loading or unreachable, or when
    // it is empty.
    if (shown->download || shown->view.state != OnlineTableState::SHOWN || shown->view.entries.empty())
        return;
    // The chosen entry is copied, so its rank and id stay valid for the log and the banner even if
    // the table is fetched again during the download.
    shown->downloading = shown->view.entries[shown->view.selection];
    shown->view.downloading = true;
    shown->download = std::make_unique<DownloadRequest>(
        [server = shown->server, id = shown->downloading.id] { return download_replay(server, id); });
}

void leave()
{
    shown->leaving = true;
}

const MenuMoves online_moves = {move_up, move_down, easier, harder, watch, leave};

} // namespace

void online_scores_screen()
{
    OnlineScreen screen;
    // The key callbacks rely on shown pointing at this screen while read_menu_moves runs.
    shown = &screen;
    // The key that chose ONLINE SCORES is still down.
    delay_menu_keys();
    screen.view.difficulty = game.difficulty;
    screen.ask_for_table();
    while (!screen.leaving && !close_requested()) {
        screen.follow_requests();
        draw_online_screen(display_whole, screen.view);
        read_menu_moves(online_moves);
        // The viewer runs inside this call until the replay ends, so the loop waits for it.
        if (screen.download && screen.download->done())
            screen.watch_download();
        wait_for_tick_dropping_backlog();
        wait_retrace();
        show_frame_buffer();
    }
}
