// The title menu's keys: moving the highlight with its repeat and wrap,
// difficulty and stage with their limits, keys held together, the delays
// that keep a held key from acting again, and what choosing an item runs.
#include "held_keys_fixture.h"

#include "core/game_state.h"
#include "desktop/desktop_keys.h"
#include "frontend/menu_input.h"
#include "frontend/menu_state.h"
#include "game/practice.h"

#include <ostream>

namespace {

// The four values the menu keys can change. The defaulted == lets one EXPECT_EQ compare a whole
// state, and the operator<< below prints it on failure.
struct MenuSnapshot {
    int selection, difficulty, start_stage, key_delay;
    bool operator==(const MenuSnapshot&) const = default;
};

std::ostream& operator<<(std::ostream& out, const MenuSnapshot& s)
{
    return out << "{selection " << s.selection << ", difficulty " << s.difficulty << ", stage " << s.start_stage
               << ", key_delay " << s.key_delay << "}";
}

// What the stand-in actions saw.
struct ActionLog {
    // The actions write here. The field order is games, prompts, exits, key_delay_seen, options,
    // online, which is not the order of MenuActions. A ChoiceCase value such as {0, 0, 0, 7, 1}
    // therefore means options ran once and saw a delay of 7.
    int games = 0;
    int prompts = 0;
    int exits = 0;
    // Stays at −1 unless an action ran. Otherwise it holds key_delay as it was at the moment that
    // action was called.
    int key_delay_seen = -1;
    int options = 0;
    int online = 0;
};
ActionLog actions_run;

void record_delay()
{
    actions_run.key_delay_seen = key_delay;
}

// In order: game, control prompts, online scores, options, exit. Each action counts itself and
// records the key delay it saw.
constexpr MenuActions recording_actions = {
    [] { actions_run.games++; record_delay(); },
    [] { actions_run.prompts++; record_delay(); },
    [] { actions_run.online++; record_delay(); },
    [] { actions_run.options++; record_delay(); },
    [] { actions_run.exits++; record_delay(); },
};

class MenuKeys : public HeldKeys {
protected:
    void SetUp() override
    {
        HeldKeys::SetUp();
        // actions_run is a global that outlives each test, so it is zeroed before any frames run.
        actions_run = {};
        note_menu_taps();
    }

    void start_from(const MenuSnapshot& s)
    {
        menu_selection = s.selection;
        game.difficulty = s.difficulty;
        game.start_stage = s.start_stage;
        // Practice is switched off in every start state, so a boss left chosen by one case cannot
        // shift another.
        game.practice_boss = NO_PRACTICE;
        key_delay = s.key_delay;
    }

    void run_frames(const KeyFrames& frames)
    {
        // Each entry is one frame: exactly these keys are held, then the menu reads its keys once.
        for (const std::vector<int>& keys : frames) {
            hold(keys);
            read_menu_keys(recording_actions);
        }
    }

    static MenuSnapshot now() { return {menu_selection, game.difficulty, game.start_stage, key_delay}; }
};

struct MenuCase {
    const char* what;
    MenuSnapshot before;
    KeyFrames frames;
    MenuSnapshot after;
};

TEST_F(MenuKeys, MoveChangeRepeatAndDelay)
{
    // After a move the delay is 7. With a key held, frame 1 moves, frames 2–8 count the delay down
    // to 0, and frame 9 acts again; so 8 frames leave the delay at 0 and 9 frames set it to 7. An
    // entry delay of 30 takes 30 held frames to reach 0, and the 31st frame moves. Difficulty goes
    // 0 to 2 and stage 1 to 2, and neither passes its end: a second press at an end still sets the
    // delay to 7.
    const MenuCase cases[] = {
        {"down moves at once", {0, 1, 1, 0}, held(1, {KEY_DOWN}), {1, 1, 1, 7}},
        {"a held key is ignored for seven frames", {0, 1, 1, 0}, held(8, {KEY_DOWN}), {1, 1, 1, 0}},
        {"then acts again", {0, 1, 1, 0}, held(9, {KEY_DOWN}), {2, 1, 1, 7}},
        {"released and pressed again it acts on the next frame", {0, 1, 1, 0},
         held(1, {KEY_DOWN}) + held(1, {}) + held(1, {KEY_DOWN}), {2, 1, 1, 7}},
        {"keypad 2 moves down", {0, 1, 1, 0}, held(1, {KEY_2_PAD}), {1, 1, 1, 7}},
        {"up wraps from the first item to EXIT", {0, 1, 1, 0}, held(1, {KEY_UP}), {MENU_EXIT, 1, 1, 7}},
        {"keypad 8 moves up", {3, 1, 1, 0}, held(1, {KEY_8_PAD}), {2, 1, 1, 7}},
        {"down wraps from EXIT to the first item", {MENU_EXIT, 1, 1, 0}, held(1, {KEY_DOWN}), {0, 1, 1, 7}},
        {"up and down together stay put", {2, 1, 1, 0}, held(1, {KEY_UP, KEY_DOWN}), {2, 1, 1, 7}},
        {"left on the stage item selects stage 1", {2, 1, 2, 0}, held(1, {KEY_LEFT}), {2, 1, 1, 7}},
        {"left on stage 1 stays at stage 1", {2, 1, 1, 0}, held(1, {KEY_4_PAD}), {2, 1, 1, 7}},
        {"right held on the stage item stays at stage 2", {2, 1, 1, 0}, held(9, {KEY_RIGHT}), {2, 1, 2, 7}},
        {"right on difficulty is one step harder", {1, 1, 1, 0}, held(1, {KEY_6_PAD}), {1, 2, 1, 7}},
        {"difficulty stops at HARD", {1, 2, 1, 0}, held(9, {KEY_RIGHT}), {1, 2, 1, 7}},
        {"difficulty stops at EASY", {1, 1, 1, 0}, held(9, {KEY_LEFT}), {1, 0, 1, 7}},
        {"down then right on the same frame act on the new item", {0, 1, 1, 0},
         held(1, {KEY_DOWN, KEY_RIGHT}), {1, 2, 1, 7}},
        {"left and right do nothing on other items", {MENU_SET_CONTROLS, 1, 1, 0}, held(1, {KEY_LEFT}) +
         held(1, {}) + held(1, {KEY_RIGHT}), {MENU_SET_CONTROLS, 1, 1, 7}},
        {"a key held on entry is ignored for thirty frames", {0, 1, 1, 30}, held(30, {KEY_DOWN}), {0, 1, 1, 0}},
        {"then it acts", {0, 1, 1, 30}, held(31, {KEY_DOWN}), {1, 1, 1, 7}},
        {"releasing every key ends the delay at once", {0, 1, 1, 30},
         held(1, {KEY_DOWN}) + held(1, {}) + held(1, {KEY_DOWN}), {1, 1, 1, 7}},
        {"any held key keeps the delay running", {0, 1, 1, 30},
         held(29, {KEY_CAPSLOCK}) + held(1, {KEY_DOWN, KEY_CAPSLOCK}), {0, 1, 1, 0}},
    };
    for (const MenuCase& c : cases) {
        start_from(c.before);
        run_frames(c.frames);
        EXPECT_EQ(now(), c.after) << c.what;
        // Moving and changing values never runs an action.
        EXPECT_EQ(actions_run.games + actions_run.prompts + actions_run.options + actions_run.exits, 0) << c.what;
    }
}

struct PracticeCase {
    const char* what;
    int selection;
    int practice_before;
    KeyFrames frames;
    int practice_after;
};

// The practice item steps through OFF and the four bosses and stops at
// either end; the stage and difficulty stay as they were.
TEST_F(MenuKeys, PracticeStepsThroughTheBossesWithoutWrapping)
{
    // A press followed by a release frame, so the next press acts at once instead of waiting out
    // the 7-frame delay.
    const KeyFrames right_tapped = held(1, {KEY_RIGHT}) + held(1, {});
    // Holding for 60 frames acts on frames 1, 9, 17 and so on, which is more than enough steps to
    // reach either end. The expected value shows the count stops there.
    const PracticeCase cases[] = {
        {"right from OFF chooses the carrier", MENU_PRACTICE, NO_PRACTICE, held(1, {KEY_RIGHT}), 1},
        {"each right one boss further", MENU_PRACTICE, NO_PRACTICE, right_tapped + right_tapped + right_tapped, 3},
        {"right stops at the swap boss", MENU_PRACTICE, NO_PRACTICE, held(60, {KEY_6_PAD}), PRACTICE_BOSS_COUNT},
        {"left from the swap boss steps back", MENU_PRACTICE, PRACTICE_BOSS_COUNT, held(1, {KEY_LEFT}),
         PRACTICE_BOSS_COUNT - 1},
        {"left stops at OFF", MENU_PRACTICE, 2, held(60, {KEY_4_PAD}), NO_PRACTICE},
        {"left on OFF stays OFF", MENU_PRACTICE, NO_PRACTICE, held(1, {KEY_LEFT}), NO_PRACTICE},
        {"right on the stage item leaves practice alone", MENU_STAGE, NO_PRACTICE, held(1, {KEY_RIGHT}),
         NO_PRACTICE},
        {"down from STAGE then right on the same frame", MENU_STAGE, NO_PRACTICE,
         held(1, {KEY_DOWN, KEY_RIGHT}), 1},
    };
    for (const PracticeCase& c : cases) {
        start_from({c.selection, 1, 1, 0});
        game.practice_boss = c.practice_before;
        run_frames(c.frames);
        EXPECT_EQ(game.practice_boss, c.practice_after) << c.what;
        EXPECT_EQ(game.difficulty, 1) << c.what;
        // The stage is checked only when starting on PRACTICE. Right on the STAGE item is expected
        // to change the stage.
        if (c.selection == MENU_PRACTICE) {
            EXPECT_EQ(game.start_stage, 1) << c.what;
        }
    }
    // TearDown does not reset practice_boss.
    game.practice_boss = NO_PRACTICE;
}

TEST_F(MenuKeys, ExitIsOneUpFromStartGameAndTheItemAfterPracticeIsSetControls)
{
    start_from({MENU_START_GAME, 1, 1, 0});
    run_frames(held(1, {KEY_UP}));
    EXPECT_EQ(menu_selection, MENU_EXIT);
    start_from({MENU_STAGE, 1, 1, 0});
    // The empty frame in between lets the second down act at once: STAGE goes to PRACTICE, then to
    // SET CONTROLS.
    run_frames(held(1, {KEY_DOWN}) + held(1, {}) + held(1, {KEY_DOWN}));
    EXPECT_EQ(menu_selection, MENU_SET_CONTROLS);
    EXPECT_EQ(MENU_PRACTICE, MENU_STAGE + 1);
}

// Between SET  CONTROLS and OPTIONS, and passed over when no score server is
// set, as if it were not there.
TEST_F(MenuKeys, OnlineScoresIsAnItemOnlyWhenAScoreServerIsSet)
{
    struct Case {
        bool offered;
        int from;
        int key;
        int to;
    };
    // online_scores_offered is a global that decides whether the menu stops on ONLINE SCORES. Up
    // from START GAME reaches EXIT whether it is offered or not.
    const Case cases[] = {
        {false, MENU_SET_CONTROLS, KEY_DOWN, MENU_OPTIONS},      {false, MENU_OPTIONS, KEY_UP, MENU_SET_CONTROLS},
        {true, MENU_SET_CONTROLS, KEY_DOWN, MENU_ONLINE_SCORES}, {true, MENU_ONLINE_SCORES, KEY_DOWN, MENU_OPTIONS},
        {true, MENU_OPTIONS, KEY_UP, MENU_ONLINE_SCORES},        {true, MENU_START_GAME, KEY_UP, MENU_EXIT},
    };
    for (const Case& c : cases) {
        online_scores_offered = c.offered;
        start_from({c.from, 1, 1, 0});
        run_frames(held(1, {c.key}));
        EXPECT_EQ(menu_selection, c.to) << "offered " << c.offered << " from " << c.from;
    }
    online_scores_offered = true;
    actions_run = {};
    start_from({MENU_ONLINE_SCORES, 1, 1, 0});
    run_frames(held(1, {KEY_ENTER}));
    EXPECT_EQ(actions_run.online, 1);
    EXPECT_EQ(actions_run.games + actions_run.prompts + actions_run.options + actions_run.exits, 0);
    // Left false for the tests that follow, which expect the item to be passed over.
    online_scores_offered = false;
}

struct ChoiceCase {
    const char* what;
    int selection;
    KeyFrames frames;
    ActionLog expected;
    int key_delay_after;
};

TEST_F(MenuKeys, ChoosingAnItemRunsItsActionThenWaitsTwentyFrames)
{
    // Every choice leaves a delay of 20, even DIFFICULTY, which runs nothing. The actions see 7,
    // or 10 for the prompts, so the delay is set before the action is called and raised to 20
    // after it. Held for 21 frames, frame 1 runs a game and frames 2–21 count 20 down to 0; frame
    // 22 runs the second game. Keypad Enter does nothing and leaves the delay at 0.
    const ChoiceCase cases[] = {
        {"Enter on START GAME runs a game", MENU_START_GAME, held(1, {KEY_ENTER}), {1, 0, 0, 7}, 20},
        {"Space on SET CONTROLS runs the prompts with a delay of 10", MENU_SET_CONTROLS, held(1, {KEY_SPACE}),
         {0, 1, 0, 10}, 20},
        {"Z on EXIT leaves", MENU_EXIT, held(1, {KEY_Z}), {0, 0, 1, 7}, 20},
        {"choosing DIFFICULTY runs nothing", MENU_DIFFICULTY, held(1, {KEY_ENTER}), {0, 0, 0, -1}, 20},
        {"Enter on OPTIONS opens the options", MENU_OPTIONS, held(1, {KEY_ENTER}), {0, 0, 0, 7, 1}, 20},
        {"down and select on the same frame choose the next item", MENU_SET_CONTROLS,
         held(1, {KEY_DOWN, KEY_ENTER}), {0, 0, 0, 7, 1}, 20},
        {"a select key held from a game waits out twenty frames", MENU_START_GAME, held(21, {KEY_ENTER}),
         {1, 0, 0, 7}, 0},
        {"then starts the next game", MENU_START_GAME, held(22, {KEY_ENTER}), {2, 0, 0, 7}, 20},
        {"keypad Enter is no select key", MENU_START_GAME, held(1, {KEY_ENTER_PAD}), {0, 0, 0, -1}, 0},
    };
    for (const ChoiceCase& c : cases) {
        actions_run = {};
        start_from({c.selection, 1, 1, 0});
        run_frames(c.frames);
        EXPECT_EQ(actions_run.games, c.expected.games) << c.what;
        EXPECT_EQ(actions_run.prompts, c.expected.prompts) << c.what;
        EXPECT_EQ(actions_run.exits, c.expected.exits) << c.what;
        EXPECT_EQ(actions_run.options, c.expected.options) << c.what;
        EXPECT_EQ(actions_run.key_delay_seen, c.expected.key_delay_seen) << c.what;
        EXPECT_EQ(key_delay, c.key_delay_after) << c.what;
    }
}

// A key pressed and released between two frames, as a quick tap on a busy
// machine is, still acts once; what was pressed during a game does not.
TEST_F(MenuKeys, ATapBetweenTwoFramesActsOnceAndTapsDuringAGameAreForgotten)
{
    // Setting this bit on a scancode passed to on_key_event marks the event as a release.
    constexpr int RELEASED = 0x80;
    const auto tap = [](int scancode) {
        on_key_event(scancode);
        on_key_event(scancode | RELEASED);
    };
    start_from({MENU_START_GAME, 1, 1, 0});
    tap(KEY_DOWN);
    run_frames(held(2, {}));
    // The tap acts on the first frame even though no key was held when the frame read its keys.
    // With nothing held on either frame, the delay drops back to 0.
    EXPECT_EQ(now(), (MenuSnapshot{MENU_DIFFICULTY, 1, 1, 0}));
    tap(KEY_RIGHT);
    tap(KEY_DOWN);
    run_frames(held(1, {}));
    // Down is applied before right, so right lands on STAGE and raises the stage to 2. The
    // difficulty, on the item left behind, stays at 1.
    EXPECT_EQ(now(), (MenuSnapshot{MENU_STAGE, 1, 2, 7})) << "two keys tapped in one frame both act";

    // The game action itself taps UP, standing in for a key pressed while a game runs. The frame
    // after it must not move the menu.
    const MenuActions tapping_in_game = {[] { on_key_event(KEY_UP); }, [] {}, [] {}, [] {}, [] {}};
    start_from({MENU_START_GAME, 1, 1, 0});
    hold({KEY_ENTER});
    read_menu_keys(tapping_in_game);
    run_frames(held(1, {}));
    EXPECT_EQ(menu_selection, MENU_START_GAME) << "a key pressed in the game moved the menu";
}

} // namespace
