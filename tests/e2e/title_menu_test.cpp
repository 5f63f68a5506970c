// The title menu in the real window: its panels and scores, moving the
// highlight and changing difficulty and stage with real key presses, the
// key prompts (the eight actions, then pause), starting a game, and leaving with EXIT, after which
// init.txt holds the new bindings and the scores.
#include "build_paths.h"
#include "game_screens.h"
#include "game_session.h"
#include "json_field.h"
#include "scoreboard_process.h"

#include "display/palette.h"
#include "frontend/menu_state.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <thread>

namespace {


using Seen = std::function<bool(const Screenshot&)>;

ScreenText difficulty_item(const char* line)
{
    return {line, 400, 230};
}

class TitleMenu : public GameSession {
protected:
    void SetUp() override
    {
        GameSession::SetUp();
        compute_stage_palette(1, stage_palettes[0]);
        compute_stage_palette(2, stage_palettes[1]);
    }

    const RGB* palette_of(int stage) const { return stage_palettes[stage - 1]; }

    Seen menu_on(int selection, int stage = 1) const
    {
        const RGB* palette = palette_of(stage);
        return [palette, selection](const Screenshot& shot) { return showing_menu_on(shot, palette, selection); };
    }

    Seen text(const ScreenText& line, int stage = 1) const
    {
        const RGB* palette = palette_of(stage);
        return [palette, line](const Screenshot& shot) { return shows_text(shot, palette, line); };
    }

    // The prompt box, drawn over the menu, asking for one key.
    Seen prompt(const char* question) const
    {
        const RGB* palette = palette_of(1);
        return [palette, question](const Screenshot& shot) {
            return shows_colour(shot, palette, 214, 204, 1) && shows_colour(shot, palette, 211, 210, 10)
                && shows_text(shot, palette, {question, 320, 222, TextAlign::CENTRE});
        };
    }

    // Stage 2's backdrop: away from the stage messages, the ship and the
    // seam, every pixel is the ground or a lattice line in its side's
    // colours, and each side shows its large lattice.
    Seen nerve_centre_backdrop() const
    {
        const RGB* palette = palette_of(2);
        return [palette](const Screenshot& shot) {
            const int side_colours[2][4] = {{1, 2, 3, 4}, {1, 5, 6, 7}};
            for (int side = 0; side < 2; side++) {
                const int* colours = side_colours[side];
                bool large_lattice_seen = false;
                for (int y = 260; y < 480; y += 3)
                    for (int x = 15; x < 305; x += 3) {
                        if (x > 135 && x < 185 && y > 320 && y < 385)
                            continue; // the ship
                        const int* shown = std::find_if(colours, colours + 4, [&](int index) {
                            return shows_colour(shot, palette, 320 * side + x, y, index);
                        });
                        if (shown == colours + 4)
                            return false;
                        large_lattice_seen |= shown == colours + 3;
                    }
                if (!large_lattice_seen)
                    return false;
            }
            return true;
        };
    }

    void expect(const Seen& seen, const std::string& what)
    {
        EXPECT_TRUE(wait_for_screen(seen)) << what;
    }

    // Taps a key and waits for the screen it leads to.
    void step(const char* x_key, const Seen& seen, const std::string& what)
    {
        press(x_key, TAP_MS);
        EXPECT_TRUE(wait_for_screen(seen)) << x_key << " for " << what;
    }

    void open_menu()
    {
        start_game();
        ASSERT_TRUE(wait_for_screen(showing_press_space_screen));
        step("space", menu_on(MENU_START_GAME), "the menu");
    }

    void move_to(const char* x_key, int selection, int stage = 1)
    {
        step(x_key, menu_on(selection, stage), "item " + std::to_string(selection));
    }

    // Chooses the highlighted EXIT.
    void expect_exit_with_status_zero()
    {
        press("space", TAP_MS);
        EXPECT_EQ(wait_for_game_exit(std::chrono::seconds(5)), 0);
    }

    // From the menu's first item to the first key prompt.
    void open_key_prompts()
    {
        for (int item = MENU_DIFFICULTY; item <= MENU_SET_CONTROLS; item++)
            move_to("Down", item);
        step("space", prompt("PRESS KEY FOR UP"), "the first prompt");
    }

    // From the menu: a game on easy, firing all along, until the waves have
    // shot the ship down three times (some twenty seconds in) and the menu is
    // back. On easy the ship lives long enough to score whenever autofire comes
    // on; the easy record read from init.txt afterwards, or -1.
    int lose_a_game_on_easy()
    {
        move_to("Down", MENU_DIFFICULTY);
        step("Left", text(difficulty_item("DIFFICULTY - EASY")), "easy");
        move_to("Up", MENU_START_GAME);
        step("space", text({"S T A G E   1", 160, 200, TextAlign::CENTRE}), "the stage-1 intro");
        press("a", TAP_MS);
        EXPECT_TRUE(wait_for_screen(menu_on(MENU_START_GAME), std::chrono::seconds(90)))
            << "the menu after game over";
        const std::string settings = read_settings_file();
        const size_t record = settings.find("Hscore0 = ");
        EXPECT_NE(record, std::string::npos) << settings;
        return record == std::string::npos ? -1 : std::stoi(settings.substr(record + 10));
    }

    void expect_setting(const std::string& line)
    {
        const std::string settings = read_settings_file();
        EXPECT_NE(settings.find(line + "\n"), std::string::npos) << line << " in\n" << settings;
    }

private:
    PALETTE stage_palettes[2];
};

ScreenText stage_item(const char* line)
{
    return {line, 400, 260};
}

ScreenText practice_item(const char* line)
{
    return {line, 400, 290};
}

TEST_F(TitleMenu, ShowsTitlePanelsStoredScoresAndCreditInTheStageOnePalette)
{
    write_settings("Hscore0 = 250\nHscore1 = 4321\n");
    open_menu();

    for (const ScreenText& line : {
             ScreenText{"V O R A N T I N E          ", 320, 100, TextAlign::RIGHT},
             ScreenText{"          T A N D E L M O R I X", 320, 100},
             ScreenText{"START GAME", 400, 200},
             difficulty_item("DIFFICULTY - NORMAL"),
             stage_item("STAGE - 1"),
             practice_item("PRACTICE - OFF"),
             ScreenText{"SET  CONTROLS", 400, 320},
             ScreenText{"OPTIONS", 400, 350},
             ScreenText{"EXIT", 400, 380},
             ScreenText{"HIGH", 137, 207, TextAlign::RIGHT},
             ScreenText{"SCORES", 157, 207},
             ScreenText{"EASY", 137, 247, TextAlign::RIGHT},
             ScreenText{"250", 157, 247},
             ScreenText{"NORMAL", 137, 277, TextAlign::RIGHT},
             ScreenText{"4321", 157, 277},
             ScreenText{"HARD", 137, 307, TextAlign::RIGHT},
             ScreenText{"100", 157, 307},
             ScreenText{"A TANDELMORIX TEAM GAME", 625, 440, TextAlign::RIGHT},
         })
        expect(text(line), line.text);

    move_to("Up", MENU_EXIT); // wraps from the first item
    expect_exit_with_status_zero();
}

TEST_F(TitleMenu, ArrowsAndKeypadMoveTheHighlightAndChangeDifficultyAndStage)
{
    open_menu();

    move_to("Down", MENU_DIFFICULTY);
    step("Right", text(difficulty_item("DIFFICULTY - HARD")), "hard");
    step("KP_4", text(difficulty_item("DIFFICULTY - NORMAL")), "normal");
    step("Left", text(difficulty_item("DIFFICULTY - EASY")), "easy");
    press("Left", TAP_MS);
    press("KP_4", TAP_MS);
    expect(text(difficulty_item("DIFFICULTY - EASY")), "still easy");

    move_to("KP_2", MENU_STAGE);
    step("Right", text(stage_item("STAGE - 2")), "stage 2");
    step("KP_4", text(stage_item("STAGE - 1")), "stage 1");
    step("KP_6", text(stage_item("STAGE - 2")), "stage 2 again");

    move_to("Down", MENU_PRACTICE);
    for (const char* boss : {"PRACTICE - CARRIER", "PRACTICE - CORE", "PRACTICE - ORBIT", "PRACTICE - SWAP"})
        step("Right", text(practice_item(boss)), boss);
    press("KP_6", TAP_MS);
    expect(text(practice_item("PRACTICE - SWAP")), "still the swap boss");
    step("Left", text(practice_item("PRACTICE - ORBIT")), "back to the orbit boss");
    for (const char* boss : {"PRACTICE - CORE", "PRACTICE - CARRIER", "PRACTICE - OFF"})
        step("KP_4", text(practice_item(boss)), boss);
    press("Left", TAP_MS);
    expect(text(practice_item("PRACTICE - OFF")), "still off");
    move_to("Down", MENU_SET_CONTROLS);
    move_to("Up", MENU_PRACTICE);
    move_to("Up", MENU_STAGE);

    move_to("KP_8", MENU_DIFFICULTY);
    move_to("Up", MENU_START_GAME);
    move_to("Up", MENU_EXIT);
    move_to("Down", MENU_START_GAME);
    move_to("Up", MENU_EXIT);
    expect_exit_with_status_zero();
}

TEST_F(TitleMenu, SetControlsPromptsForEveryKeyAndSavesThemAtOnceWithTheScoresKept)
{
    write_settings("Hscore0 = 250\nHscore2 = 7000\n");
    open_menu();
    open_key_prompts();

    for (const char* refused : {"Escape", "Return", "KP_Enter"})
        press(refused, TAP_MS);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(prompt("PRESS KEY FOR UP")(screenshot())) << "Esc and Enter are never bound";
    EXPECT_TRUE(game_running());

    struct Answer {
        const char* x_key;
        const char* next_prompt;
    };
    const Answer answers[] = {
        {"i", "PRESS KEY FOR LEFT"},   {"j", "PRESS KEY FOR RIGHT"},      {"l", "PRESS KEY FOR DOWN"},
        {"k", "PRESS KEY FOR FIRE"},   {"s", "PRESS KEY FOR CHARGE"},     {"d", "PRESS KEY FOR SWAP SIDES"},
        {"f", "PRESS KEY FOR AUTOFIRE"}, {"f", "PRESS KEY FOR PAUSE"},
    };
    for (const Answer& answer : answers)
        step(answer.x_key, prompt(answer.next_prompt), answer.next_prompt);
    // The same key may serve two actions.
    move_to("h", MENU_SET_CONTROLS);

    const char* const saved[] = {"key_up = 9",     "key_left = 10",  "key_right = 12",   "key_down = 11",
                                 "key_fire = 19",  "key_charge = 4", "key_switch = 6",   "key_autofire = 6",
                                 "key_pause = 8",  "Hscore0 = 250",  "Hscore2 = 7000",   "Windowed = 1"};
    for (const char* line : saved)
        expect_setting(line);
    // Closing the terminal the game runs in loses nothing.
    signal_game(SIGHUP);
    EXPECT_TRUE(wait_for_game_exit(std::chrono::seconds(5)).has_value());
    for (const char* line : saved)
        expect_setting(line);
}

TEST_F(TitleMenu, KeysThatCannotBeSavedAreReportedOnTheMenuAndTheFileIsKept)
{
    write_settings("Hscore1 = 4321\n");
    const std::string settings_before = read_settings_file();
    std::filesystem::permissions(run_directory() / "init.txt", std::filesystem::perms::owner_read);
    open_menu();
    open_key_prompts();
    for (const char* x_key : {"i", "j", "l", "k", "s", "d", "f", "h"}) {
        press(x_key, TAP_MS);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    step("g", menu_on(MENU_SET_CONTROLS), "the menu after the last prompt");
    const RGB* palette = palette_of(1);
    expect(
        [palette](const Screenshot& shot) {
            return shows_colour(shot, palette, 8, 433, 8)
                && shows_text(shot, palette, {"COULD NOT SAVE INIT.TXT", 15, 440});
        },
        "the notice that the keys were not saved");
    EXPECT_EQ(read_settings_file(), settings_before);

    // Leaving tries once more, and ends with status 1 when that fails too.
    move_to("Down", MENU_OPTIONS);
    move_to("Down", MENU_EXIT);
    press("space", TAP_MS);
    EXPECT_EQ(wait_for_game_exit(std::chrono::seconds(5)), 1);
    EXPECT_EQ(read_settings_file(), settings_before);
}

TEST_F(TitleMenu, StartGamePlaysTheChosenStageAndEscBringsTheMenuBack)
{
    open_menu();
    move_to("Down", MENU_DIFFICULTY);
    move_to("Down", MENU_STAGE);
    step("Right", text(stage_item("STAGE - 2")), "stage 2");
    move_to("Up", MENU_DIFFICULTY);
    move_to("Up", MENU_START_GAME);

    step("space", text({"S T A G E   2", 160, 200, TextAlign::CENTRE}, 2), "the stage-2 intro");
    expect(nerve_centre_backdrop(), "the stage-2 lattices");
    // The menu sets no palette of its own: after stage 2 it stays in the
    // stage-2 palette, with START GAME still highlighted.
    move_to("Escape", MENU_START_GAME, 2);
    expect(text(stage_item("STAGE - 2"), 2), "stage 2 still chosen");

    move_to("Up", MENU_EXIT, 2);
    expect_exit_with_status_zero();
}

// A practice game chosen on the menu: the carrier at once, said to be
// practice on the intro. On easy the ship's autofire brings the carrier
// down, near the end of its last ship or with one to spare; either way the
// menu comes back, the score is no record, and the replay is kept as
// practice and plays through every checksum.
TEST_F(TitleMenu, APracticeGameFightsTheChosenBossAndKeepsNoRecord)
{
    write_settings("Hscore0 = 0\n");
    open_menu();
    move_to("Down", MENU_DIFFICULTY);
    step("Left", text(difficulty_item("DIFFICULTY - EASY")), "easy");
    move_to("Down", MENU_STAGE);
    move_to("Down", MENU_PRACTICE);
    step("Right", text(practice_item("PRACTICE - CARRIER")), "the carrier");
    move_to("Up", MENU_STAGE);
    move_to("Up", MENU_DIFFICULTY);
    move_to("Up", MENU_START_GAME);
    step("space", text({"PRACTICE", 480, 200, TextAlign::CENTRE}), "the practice intro");
    expect(text({"S T A G E   1", 160, 200, TextAlign::CENTRE}), "the stage-1 intro");
    press("a", TAP_MS);
    EXPECT_TRUE(wait_for_screen(menu_on(MENU_START_GAME), std::chrono::seconds(120))) << "the menu after the fight";
    expect(text(practice_item("PRACTICE - CARRIER")), "practice still chosen");
    expect_setting("Hscore0 = 0");

    const std::string checked = run_and_capture(
        {"sh", "-c", std::string("'") + build_paths::simulator + "' --replay '" + (run_directory() / "last_game.vtr").string() +
                         "' 2>&1; echo \"status $?\""},
        {});
    EXPECT_NE(checked.find("status 0"), std::string::npos) << checked;
    EXPECT_NE(checked.find("\"practice\": \"CARRIER\""), std::string::npos) << checked;
    EXPECT_EQ(checked.find("\"ending\": \"left\""), std::string::npos) << checked;
    EXPECT_EQ(checked.find("\"score\": 0,"), std::string::npos) << "the carrier fell for its points: " << checked;
    move_to("Up", MENU_EXIT);
    expect_exit_with_status_zero();
}

TEST_F(TitleMenu, AGameLostToTheWavesEndsOnTheMenuWithItsHighScoreKept)
{
    // Any score beats the stored record.
    write_settings("Hscore0 = 0\n");
    open_menu();
    EXPECT_GT(lose_a_game_on_easy(), 0);
    move_to("Up", MENU_EXIT);
    expect_exit_with_status_zero();
}

TEST_F(TitleMenu, AGameLostToTheWavesIsVerifiedByTheScoreServerAndRanksOnItsPage)
{
    ScoreboardProcess server((work_directory() / "scores.sqlite3").string());
    ASSERT_FALSE(server.url().empty()) << "the score server did not start";
    // Any score is a record, which then shows what the player scored.
    write_settings("Hscore0 = 0\nScoreServer = 127.0.0.1:" + std::to_string(server.port()) +
                   "\nPlayerName = WAVE RIDER\n");
    open_menu();
    const int scored = lose_a_game_on_easy();
    // The server plays the game through before it answers.
    EXPECT_TRUE(wait_for_screen(text({"SCORE SENT - RANK 1", 150, 366, TextAlign::CENTRE}), std::chrono::seconds(60)))
        << "the server's answer on the menu";

    const httplib::Result scores = server.client()->Get("/api/scores?difficulty=0");
    ASSERT_TRUE(scores);
    EXPECT_EQ(json_field(scores->body, "name"), "\"WAVE RIDER\"") << scores->body;
    EXPECT_EQ(json_field(scores->body, "ending"), "\"lost\"") << scores->body;
    // The server's own run of the game gives the score the player saw.
    EXPECT_EQ(json_field(scores->body, "score"), std::to_string(scored)) << scores->body;
    const httplib::Result page = server.client()->Get("/");
    ASSERT_TRUE(page);
    EXPECT_NE(page->body.find("WAVE RIDER"), std::string::npos);

    // With a server set, ONLINE SCORES takes a row, and EXIT stands one lower.
    step("Up", [this](const Screenshot& shot) { return showing_menu_on(shot, palette_of(1), MENU_EXIT, true); },
         "EXIT a row lower");
    expect_exit_with_status_zero();
}

} // namespace
