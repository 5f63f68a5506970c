// ONLINE SCORES against a real score server: the table of a difficulty with
// the player's own entry marked, an entry's game watched in the viewer to
// its end and back to the table, a download whose stored bytes were
// damaged refused on the screen, and a server that is down.
#include "build_paths.h"
#include "game_screens.h"
#include "game_session.h"
#include "json_field.h"
#include "scoreboard_process.h"

#include "display/palette.h"
#include "frontend/menu_colours.h"
#include "frontend/menu_state.h"
#include "frontend/online_drawing.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace std::chrono_literals;
using Seen = std::function<bool(const Screenshot&)>;

constexpr int HARD = 2;
constexpr int TABLE_RIGHT_X = 590;

// Random players on hard, each losing its ships within a minute of play:
// seed 1 scores 155, seed 3 150 and seed 2 85 in 1,077 ticks.
struct Entry {
    int seed;
    const char* name;
};
constexpr Entry damaged_entry = {1, "GLITCH"};
constexpr Entry own_entry = {3, "WAVE RIDER"};
constexpr Entry watched_entry = {2, "VEGA"};

int row_y(int row)
{
    return ONLINE_FIRST_ROW_Y + ONLINE_ROW_SPACING * row;
}

std::string random_player_replay(int seed, const std::filesystem::path& folder)
{
    const std::filesystem::path path = folder / ("hard_" + std::to_string(seed) + ".vtr");
    const std::string command = std::string("'") + build_paths::simulator + "' --seed " + std::to_string(seed) +
                                " --random-input " + std::to_string(seed) + " --difficulty 2 --ticks 40000" +
                                " --record-replay '" + path.string() + "' > /dev/null";
    if (std::system(command.c_str()) != 0)
        return {};
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

class OnlineScores : public GameSession {
protected:
    void SetUp() override
    {
        GameSession::SetUp();
        compute_stage_palette(1, palette);
    }

    Seen text(const ScreenText& line) const
    {
        return [this, line](const Screenshot& shot) { return shows_text(shot, palette, line); };
    }

    Seen colour_at(int x, int y, int index) const
    {
        return [this, x, y, index](const Screenshot& shot) { return shows_colour(shot, palette, x, y, index); };
    }

    void expect(const Seen& seen, const std::string& what, std::chrono::milliseconds timeout = 15s)
    {
        EXPECT_TRUE(wait_for_screen(seen, timeout)) << what;
    }

    void step(const char* x_key, const Seen& seen, const std::string& what)
    {
        press(x_key, TAP_MS);
        expect(seen, what);
    }

    // The game with its standard error kept, from its start to the title
    // menu with ONLINE SCORES highlighted.
    void open_online_item()
    {
        start_program({"sh", "-c", "exec ./vorantine 2> '" + error_log().string() + "'"}, run_directory(), {});
        ASSERT_TRUE(wait_for_screen(showing_press_space_screen));
        press_until("space", [this](const Screenshot& shot) { return showing_menu_on(shot, palette, MENU_START_GAME, true); });
        for (int item = MENU_DIFFICULTY; item <= MENU_ONLINE_SCORES; item++)
            step("Down", [this, item](const Screenshot& shot) { return showing_menu_on(shot, palette, item, true); },
                 "item " + std::to_string(item));
        expect(text({"ONLINE SCORES", 400, 350}), "the ONLINE SCORES item");
    }

    std::filesystem::path error_log() const { return work_directory() / "game_errors.log"; }
    std::string errors() const
    {
        std::ostringstream text;
        text << std::ifstream(error_log()).rdbuf();
        return text.str();
    }

    void back_to_the_menu()
    {
        step("Escape", [this](const Screenshot& shot) { return showing_menu_on(shot, palette, MENU_ONLINE_SCORES, true); },
             "the menu again");
    }

    // From ONLINE SCORES on the menu, EXIT past OPTIONS below it.
    void exit_from_the_menu()
    {
        step("Down", [this](const Screenshot& shot) { return showing_menu_on(shot, palette, MENU_OPTIONS, true); },
             "OPTIONS");
        step("Down", [this](const Screenshot& shot) { return showing_menu_on(shot, palette, MENU_EXIT, true); },
             "EXIT");
        press("space", TAP_MS);
        EXPECT_EQ(wait_for_game_exit(5s), 0);
    }

    PALETTE palette;
};

// The stored replay of the entry named `name` with one byte of its middle
// changed, as a damaged disk would leave it.
void damage_stored_replay(const std::filesystem::path& database, const char* name)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(database.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "UPDATE games SET replay = substr(replay, 1, length(replay) / 2) ||"
                                     " x'5A' || substr(replay, length(replay) / 2 + 2) WHERE name = ?",
                                 -1, &statement, nullptr),
              SQLITE_OK);
    sqlite3_bind_text(statement, 1, name, -1, SQLITE_STATIC);
    EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
    EXPECT_EQ(sqlite3_changes(db), 1);
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

TEST_F(OnlineScores, TheTableMarksThePlayerAndAnEntryPlaysToItsEndWhileADamagedOneIsRefused)
{
    const std::filesystem::path database = work_directory() / "scores.sqlite3";
    ScoreboardProcess server(database.string());
    ASSERT_FALSE(server.url().empty()) << "the score server did not start";
    for (const Entry& entry : {damaged_entry, own_entry, watched_entry}) {
        const std::string replay = random_player_replay(entry.seed, work_directory());
        ASSERT_FALSE(replay.empty());
        const httplib::Result entered = server.client()->Post(std::string("/api/games?name=") + entry.name, replay,
                                                              "application/x-vorantine-replay");
        ASSERT_TRUE(entered);
        ASSERT_EQ(entered->status, 201) << entered->body;
        ASSERT_EQ(json_field(entered->body, "difficulty"), std::to_string(HARD));
    }
    damage_stored_replay(database, damaged_entry.name);
    // The watched game began from the simulator's records and the menu's
    // choices of HARD; the menu must have the player's own back.
    write_settings("Hscore2 = 777\nScoreServer = 127.0.0.1:" + std::to_string(server.port()) +
                   "\nPlayerName = " + own_entry.name + "\n");
    open_online_item();

    step("space", text({"O N L I N E   S C O R E S", 320, 30, TextAlign::CENTRE}), "the online screen");
    // It opens on the menu's difficulty, NORMAL, where nobody played.
    expect(text({"NO SCORES YET", 320, 270, TextAlign::CENTRE}), "the empty NORMAL table");
    step("Right", text({"<  HARD  >", 320, 71, TextAlign::CENTRE}), "HARD");
    const ScreenText rows[] = {
        {"1", 80, row_y(0), TextAlign::RIGHT}, {"GLITCH", 110, row_y(0)},  {"155", 420, row_y(0), TextAlign::RIGHT},
        {"2", 80, row_y(1), TextAlign::RIGHT}, {"WAVE RIDER", 110, row_y(1)}, {"150", 420, row_y(1), TextAlign::RIGHT},
        {">", 46, row_y(1)},                   {"VEGA", 110, row_y(2)},    {"85", 420, row_y(2), TextAlign::RIGHT},
        {"1", 450, row_y(2)},                  {"NO", 540, row_y(2)},
    };
    for (const ScreenText& row : rows)
        expect(text(row), std::string("the row text ") + row.text);
    expect(colour_at(TABLE_RIGHT_X, row_y(0), HIGHLIGHT_COLOUR), "the first row highlighted");
    expect(colour_at(TABLE_RIGHT_X, row_y(1), RECORD_COLOUR), "the player's own row marked");

    press("Down", TAP_MS);
    step("Down", colour_at(TABLE_RIGHT_X, row_y(2), HIGHLIGHT_COLOUR), "VEGA highlighted");
    press("Return", TAP_MS);
    expect([this](const Screenshot& shot) { return showing_play(shot, palette); }, "VEGA's game in play");
    expect(text({"RANK 3  VEGA  85", 6, 6}), "the banner over the game");
    // Played four times as fast, the game ends in under ten seconds.
    press("Right", 12000);
    expect(text({"VEGA", 110, row_y(2)}), "the table after the game's end", 30s);
    expect(colour_at(TABLE_RIGHT_X, row_y(2), HIGHLIGHT_COLOUR), "VEGA still highlighted");

    press("Up", TAP_MS);
    step("Up", colour_at(TABLE_RIGHT_X, row_y(0), HIGHLIGHT_COLOUR), "GLITCH highlighted");
    step("z", text({"THE REPLAY IS DAMAGED", 320, 268, TextAlign::CENTRE}), "the refusal");
    EXPECT_NE(errors().find("vorantine: cannot play the replay of rank 1 from 127.0.0.1:"), std::string::npos)
        << errors();
    back_to_the_menu();
    expect(text({"777", 157, 307}), "the player's own HARD record");
    expect(text({"DIFFICULTY - NORMAL", 400, 230}), "the menu's own difficulty");
    exit_from_the_menu();
}

TEST_F(OnlineScores, AServerThatIsDownIsToldOnTheScreenAndItsReasonOnStandardError)
{
    int port = 0;
    {
        // Its port is free once it has gone.
        ScoreboardProcess gone((work_directory() / "scores.sqlite3").string());
        ASSERT_FALSE(gone.url().empty());
        port = gone.port();
    }
    write_settings("ScoreServer = 127.0.0.1:" + std::to_string(port) + "\n");
    open_online_item();
    step("space", text({"COULD NOT REACH THE SERVER", 320, 270, TextAlign::CENTRE}), "the failure");
    EXPECT_NE(errors().find("vorantine: could not fetch the online scores from 127.0.0.1:" + std::to_string(port) +
                            ": no connection"),
              std::string::npos)
        << errors();
    back_to_the_menu();
    exit_from_the_menu();
}

} // namespace
