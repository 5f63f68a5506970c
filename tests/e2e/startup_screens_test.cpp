// The first things a player meets: the title picture, the press-space
// notice, leaving with Esc, and the messages when data files are missing.
// The game reads the data beside it, wherever it is started from.
#include "build_paths.h"
#include "game_screens.h"
#include "game_session.h"
#include "picture_match.h"

#include "display/palette.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>
#include <thread>

namespace {

using StartupScreens = GameSession;

// Leaving from the title picture must not change the settings file, so its contents are read
// before the start and compared byte for byte after the exit.
TEST_F(StartupScreens, TitlePictureWithPressSpaceNoticeThenEscEndsWithStatusZero)
{
    const std::string settings_before = read_settings_file();
    start_game();
    ASSERT_TRUE(wait_for_screen(showing_press_space_screen));

    press("Escape");
    EXPECT_EQ(wait_for_game_exit(std::chrono::seconds(5)), 0);
    EXPECT_EQ(read_settings_file(), settings_before);
}

// The game binary is started by its full path in the run directory while the working directory is
// elsewhere.
TEST_F(StartupScreens, StartedFromAnotherFolderItReadsTheDataBesideItAndWritesNothingThere)
{
    // The working directory holds data folders without a file in them: a
    // game that read its data from there could not start.
    const std::filesystem::path elsewhere = work_directory() / "elsewhere";
    // The gfx and wavs/ambi folders are created but left empty, so any data lookup relative to the
    // working directory finds the folders and no files.
    std::filesystem::create_directories(elsewhere / "gfx");
    std::filesystem::create_directories(elsewhere / "wavs" / "ambi");
    start_program({(run_directory() / "vorantine").string()}, elsewhere, {});
    ASSERT_TRUE(wait_for_screen(showing_press_space_screen)) << messages();

    press("Escape");
    EXPECT_EQ(wait_for_game_exit(std::chrono::seconds(5)), 0);
    // The game may keep a settings file beside itself, but none may appear in the working
    // directory.
    EXPECT_FALSE(std::filesystem::exists(elsewhere / "init.txt"));
}

// The wait notice may be on screen for only a moment, so polling at normal speed could miss it.
TEST_F(StartupScreens, TheWaitNoticeShowsWhileTheSpritesArePrepared)
{
    // Start-up is let run a few milliseconds at a time and stopped to be
    // looked at in between, so the screen is seen at every step of it
    // however fast the machine prepares the sprites.
    constexpr int MOST_STEPS = 3000;
    start_game();
    ASSERT_FALSE(game_window().empty());
    bool waiting_seen = false;
    bool started = false;
    // The loop stops at the first of: the wait screen seen (pass), the press-space screen seen
    // first (the wait notice was missed, so the test fails), the game gone, or 3000 steps.
    for (int step = 0; step < MOST_STEPS && !waiting_seen && !started && game_running(); step++) {
        // SIGSTOP freezes the game so the screenshot shows one settled frame. SIGCONT must follow
        // every stop, or the game would stay frozen after the loop.
        signal_game(SIGSTOP);
        const Screenshot shot = screenshot();
        waiting_seen = showing_wait_screen(shot);
        started = showing_press_space_screen(shot);
        signal_game(SIGCONT);
        // About 2 ms of running per step keeps each stride of start-up short enough that the wait
        // screen cannot be skipped between two looks.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(waiting_seen);
}

TEST_F(StartupScreens, CtrlAltEndDoesNotEndTheProgram)
{
    start_game();
    ASSERT_TRUE(wait_for_screen(showing_press_space_screen));

    // The combination is held for 300 ms, and the half second that follows gives the game time to
    // react before it is checked to still be running.
    press("ctrl+alt+End", 300);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_TRUE(game_running());
    press("Escape");
    // Escape still ending with status 0 shows the game was not left in a broken state by the
    // combination.
    EXPECT_EQ(wait_for_game_exit(std::chrono::seconds(5)), 0);
}

TEST_F(StartupScreens, SpaceLeavesTheTitlePictureForTheGamePalette)
{
    start_game();
    ASSERT_TRUE(wait_for_screen(showing_press_space_screen));

    press("space");
    PALETTE game_palette;
    compute_stage_palette(1, game_palette);
    // Index 13 of the stage-1 palette is the font's body colour. Its components go through
    // widen_component before the screenshot is compared with a tolerance of 2.
    const RGB& body = game_palette[13];
    EXPECT_TRUE(wait_for_screen([&](const Screenshot& shot) {
        // The press-space screen is ruled out first, so a frame still showing the title cannot
        // pass by chance.
        if (showing_press_space_screen(shot))
            return false;
        // Somewhere along the message rows the font's body colour shows.
        for (int y = 195; y < 250; y++)
            for (int x = 0; x < shot.width; x++)
                if (close_to(shot.at(x, y), widen_component(body.r), widen_component(body.g),
                             widen_component(body.b), 2))
                    return true;
        return false;
    }));
}

// The controls line under the title, in the title picture's white.
struct ControlsLine : GameSession {
    bool shows_controls(const char* line)
    {
        // The picture is static, so it is loaded once and shared by every test in the process.
        static const Picture press("gfx/press.bmp");
        // The white is the palette entry with the largest r+g+b sum. The search starts from index
        // 0, and a tie keeps the lower index.
        int white = 0;
        for (int i = 1; i < PAL_SIZE; i++)
            if (press.palette[i].r + press.palette[i].g + press.palette[i].b >
                press.palette[white].r + press.palette[white].g + press.palette[white].b)
                white = i;
        // Both conditions must hold in the same frame: the press-space screen, and the line
        // centred at x 424, row 180, in that white with 2 pixels between letters.
        return wait_for_screen([&](const Screenshot& shot) {
            return showing_press_space_screen(shot) &&
                   shows_text(shot, press.palette,
                              {line, CONTROLS_CENTRE_X, CONTROLS_Y, TextAlign::CENTRE, white, LETTER_SPACING});
        });
    }
    static constexpr int CONTROLS_CENTRE_X = 424;
    static constexpr int CONTROLS_Y = 180;
    static constexpr int LETTER_SPACING = 2;
};

TEST_F(ControlsLine, ThePressSpaceScreenNamesTheDefaultKeys)
{
    start_game();
    EXPECT_TRUE(shows_controls("ARROWS MOVE  Z FIRE  X CHARGE  C SWAP  A AUTOFIRE"));
}

TEST_F(ControlsLine, ARedefinedKeyShowsByItsName)
{
    // Scancodes 19 and 4: S and D.
    write_settings("key_fire = 19\nkey_autofire = 4");
    start_game();
    EXPECT_TRUE(shows_controls("ARROWS MOVE  S FIRE  X CHARGE  C SWAP  D AUTOFIRE"));
}

struct MissingFile {
    const char* file;
    const char* message;
};

// Google Test prints a parameter through this overload, so a case shows as its file name rather
// than raw bytes.
void PrintTo(const MissingFile& missing, std::ostream* out)
{
    *out << missing.file;
}

class MissingDataFile : public GameSession, public testing::WithParamInterface<MissingFile> {};

TEST_P(MissingDataFile, EndsWithStatusOneAndSaysWhichFile)
{
    // The file is removed from the run directory copy of gfx before the game starts, so start-up
    // meets it missing.
    std::filesystem::remove(run_directory() / "gfx" / GetParam().file);
    start_game();
    EXPECT_EQ(wait_for_game_exit(std::chrono::seconds(10)), 1);
    // messages() must contain the whole expected text, including its line break, and is printed
    // when it does not.
    EXPECT_NE(messages().find(GetParam().message), std::string::npos) << messages();
}

INSTANTIATE_TEST_SUITE_P(
    StartupScreens, MissingDataFile,
    testing::Values(MissingFile{"vtdata.dat", "Error: Couldn't find data.dat! \n"},
                    MissingFile{"splash.bmp", "Failed to load in bitmap! (File not found?)  \nsplash.bmp"},
                    MissingFile{"wait.bmp", "Failed to load in bitmap! (File not found?)  \nwait.bmp"},
                    MissingFile{"press.bmp", "Failed to load in bitmap! (File not found?)  \npress.bmp"}),
    [](const testing::TestParamInfo<MissingFile>& info) {
        // A test name is the file name up to its first dot, for example "splash.bmp" gives
        // "splash".
        std::string name = info.param.file;
        return name.substr(0, name.find('.'));
    });

struct DamagedFile {
    const char* file;
    void (*damage)(std::string& bytes);
    // "RUN/" stands for the run directory: a message names the file by the
    // path it was opened by.
    const char* message;
};

// Only the first "RUN/" is replaced. Three characters are replaced, so the slash stays:
// "RUN/gfx/a.bmp" becomes "<run directory>/gfx/a.bmp". A message without the marker is returned
// unchanged.
std::string in_run_directory(std::string message, const std::filesystem::path& run_directory)
{
    const size_t at = message.find("RUN/");
    if (at != std::string::npos)
        message.replace(at, 3, run_directory.string());
    return message;
}

void PrintTo(const DamagedFile& damaged, std::ostream* out)
{
    *out << damaged.file;
}

class DamagedDataFile : public GameSession, public testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedDataFile, EndsAtOnceWithStatusOneAndSaysWhichFileAndWhy)
{
    const std::filesystem::path file = run_directory() / "gfx" / GetParam().file;
    // The whole file is read in binary, damaged in memory, then written back with trunc, so a
    // shorter result leaves no old bytes at the end.
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    GetParam().damage(bytes);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;

    start_game();
    EXPECT_EQ(wait_for_game_exit(std::chrono::seconds(5)), 1);
    EXPECT_NE(messages().find(in_run_directory(GetParam().message, run_directory())), std::string::npos)
        << messages();
}

void cut_in_half(std::string& bytes)
{
    // Integer halving drops the odd byte: 1001 bytes become 500.
    bytes.resize(bytes.size() / 2);
}

// The header claims 30000 x 30000 pixels: nearly a gigabyte to allocate.
void claim_a_huge_picture(std::string& bytes)
{
    // In a BMP header the width is stored at byte 18 and the height at byte 22, little-endian.
    // Only their low two bytes are written here: 30000 is 0x7530, stored as 0x30 then 0x75.
    for (size_t at : {18, 22}) {
        bytes[at] = static_cast<char>(30000 & 0xff);
        bytes[at + 1] = static_cast<char>(30000 >> 8);
    }
}

INSTANTIATE_TEST_SUITE_P(
    StartupScreens, DamagedDataFile,
    testing::Values(DamagedFile{"vtdata.dat", cut_in_half, "Error: Couldn't find data.dat! \nRUN/gfx/vtdata.dat: it is cut short"},
                    DamagedFile{"splash.bmp", cut_in_half, "Failed to load in bitmap! (File not found?)  \nsplash.bmp\nit is cut short"},
                    DamagedFile{"player.bmp", claim_a_huge_picture,
                                "Failed to load in bitmap! (File not found?)  \nRUN/gfx/player.bmp\nit is 30000 x 30000 pixels"}),
    [](const testing::TestParamInfo<DamagedFile>& info) {
        std::string name = info.param.file;
        return name.substr(0, name.find('.'));
    });

TEST(StartupWithoutDisplay, EndsWithStatusOneAndSaysWhyNoWindowOpens)
{
    const struct {
        std::vector<std::string> command;
        const char* reason;
    } cases[] = {
        {{"env", "-u", "DISPLAY", build_paths::game_executable}, "no X display (DISPLAY is not set)"},
        {{"env", "DISPLAY=:1999", build_paths::game_executable}, "the X display :1999 cannot be reached"},
    };
    // Each case runs the game through env, either with DISPLAY removed or pointed at a display
    // number that nothing serves.
    for (const auto& without : cases) {
        const FinishedRun run = run_to_end(without.command, {});
        EXPECT_EQ(run.status, 1);
        // No output may reach standard output, only the error line on standard error.
        EXPECT_EQ(run.out, "");
        // Our own line alone, the library's first.
        EXPECT_TRUE(run.err.starts_with("vorantine: cannot open a window: " + std::string(without.reason))) << run.err;
        // The first newline must be the last character, so standard error holds exactly one line.
        // An empty output fails the starts_with check above.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
}

// A fatal message reaches standard error and the desktop's box; without the
// box's program (xmessage) it still reaches standard error, and never
// standard output.
TEST_F(GameSession, AFatalMessageGoesToStandardErrorAndTheBoxNeverToStandardOutput)
{
    // Removing player.bmp makes both runs below fail in the same way, with a message that names
    // the file by its full path.
    std::filesystem::remove(run_directory() / "gfx" / "player.bmp");
    const std::string message = "Failed to load in bitmap! (File not found?)  \n" +
                                (run_directory() / "gfx" / "player.bmp").string();
    // The second run sets PATH=/nonexistent, so the box program cannot be found, yet the message
    // must still reach standard error.
    for (const bool box_program : {true, false}) {
        SCOPED_TRACE(box_program ? "with xmessage" : "without xmessage");
        const FinishedRun run =
            finish_game({}, box_program ? std::vector<std::string>{} : std::vector<std::string>{"PATH=/nonexistent"});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    }
    // find returning 0 means the recorded messages begin with this text: the box from the first
    // run.
    EXPECT_EQ(messages().find(message), 0u) << "one box, from the run with xmessage: " << messages();
    // One title line in total means only one box was opened over both runs.
    EXPECT_EQ(message_titles(), "Vorantine Tandelmorix\n");
}

} // namespace
