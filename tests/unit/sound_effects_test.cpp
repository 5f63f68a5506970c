/*
 * Checks effect placement and volume, the note table and sound start-up against SoundTest's
 * recording device, whose requests collect in recorded_requests. Tests that change the working
 * directory or expect the program to end run inside EXPECT_EXIT, so the directory change, freed
 * samples and exit stay in the forked child.
 */
#include "sound_test_support.h"

#include "projectiles/enemy_bullets.h"
#include "sound/ambience.h"
#include "game/beam_loops.h"
#include "sound/effects.h"
#include "sound/note_freq.h"
#include "sound/sound_init.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

using EffectsTest = SoundTest;

struct PlacementCase {
    int stereo_mode;
    int side;
    int x;
    int pan;
};

// The rows fit pan = x / 3200 on side 0 and 127 + x / 3200 on side 1, with x held to 0..320000, so
// 3199 still gives 0. Mode 1 puts every sound at 127; mode 3 gives 255 minus the normal pan, e.g.
// side 0 at 500000 gives 255 - 100 = 155.
TEST_F(EffectsTest, PlacesEffectsByPlayfieldPositionAndStereoMode)
{
    const PlacementCase cases[] = {
        {2, 0, 0, 0},
        {2, 0, 3199, 0},
        {2, 0, 160000, 50},
        {2, 0, 320000, 100},
        {2, 1, 0, 127},
        {2, 1, 320000, 227},
        // Any mode but 1 and 3 is normal stereo.
        {0, 1, 160000, 177},
        {7, 0, 64000, 20},
        {1, 0, 0, 127},
        {1, 1, 320000, 127},
        {3, 0, 0, 255},
        {3, 1, 320000, 28},
        // Just outside its playfield a sound stays at that playfield's edge.
        {2, 0, -40000, 0},
        {2, 1, -40000, 127},
        {2, 1, 420000, 227},
        {3, 0, 500000, 155},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "stereo mode " << c.stereo_mode << ", side " << c.side << ", x " << c.x);
        stereo_mode = c.stereo_mode;
        // SetUp clears the record once per test, so each row clears it again.
        recorded_requests.clear();
        play_effect(c.side, SND_TAP, 1000, c.x);
        ASSERT_EQ(recorded_requests.size(), 1u);
        EXPECT_EQ(recorded_requests[0].pan, c.pan);
    }
}

// Full effect volume gives play_effect's 250; at effect volume 50 that becomes 125, and
// play_effect_volume's 200 becomes 100, while frequency passes through unchanged.
TEST_F(EffectsTest, ScalesVolumesByTheEffectVolume)
{
    play_effect(0, SND_BANG, 1300, 0);
    effect_volume = 50;
    play_effect(1, SND_FIRE, 300, 320000);
    play_effect_volume(0, SND_BIGBANG, 650, 200, 160000);

    ASSERT_EQ(recorded_requests.size(), 3u);
    expect_request(recorded_requests[0], {SampleAction::PLAY, effect_samples[SND_BANG], 250, 0, 1300, false});
    expect_request(recorded_requests[1], {SampleAction::PLAY, effect_samples[SND_FIRE], 125, 227, 300, false});
    expect_request(recorded_requests[2], {SampleAction::PLAY, effect_samples[SND_BIGBANG], 100, 50, 650, false});
}

TEST_F(EffectsTest, PlaysNothingWithoutSoundOrEffectVolume)
{
    effect_volume = 0;
    play_effect(0, SND_BANG, 1000, 0);
    play_effect_volume(1, SND_TONE, 2800, 200, 0);
    effect_volume = 100;
    sound_enabled = 0;
    play_effect(0, SND_BANG, 1000, 0);
    play_effect_volume(1, SND_TONE, 2800, 200, 0);
    EXPECT_TRUE(recorded_requests.empty());
}

// The expected values fit 200 × 2^(n/12) with the fraction dropped: note 1 is 211.89 and gives
// 211, and every 12 notes double, 400 then 800.
TEST(NoteFreq, IsAChromaticScaleFrom200Up)
{
    fill_note_freq();
    const int first[] = {200, 211, 224, 237, 251, 266, 282, 299, 317, 336, 356, 377, 400};
    for (int i = 0; i < static_cast<int>(std::size(first)); i++)
        EXPECT_EQ(note_freq[i], first[i]) << "note " << i;
    EXPECT_EQ(note_freq[24], 800);
    EXPECT_EQ(note_freq[53], 4271);
    EXPECT_EQ(note_freq[54], 4525);
    EXPECT_EQ(note_freq[55], 4794);
}

// A directory of its own for a test that must not find the game's files.
class ScratchDirectory {
public:
    ScratchDirectory() : path(fs::temp_directory_path() / ("vt_sound_" + std::to_string(getpid())))
    {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    // A child ending with std::exit never unwinds its stack, so this runs only in the parent.
    ~ScratchDirectory() { fs::remove_all(path); }

    const fs::path path;
};

using SoundStartTest = SoundTest;

struct SettingsCase {
    const char* lines;
    int effect_volume;
    int music_volume;
    int stereo_mode;
};

TEST_F(SoundStartTest, ReadsAndClampsTheSoundSettings)
{
    const SettingsCase cases[] = {
        {"", 100, 100, 2},
        {"EffectVolume = 150\nMusicVolume = -20\n", 100, 0, 2},
        {"EffectVolume = 37\nMusicVolume = 64\nStereoMode = 3\n", 37, 64, 3},
    };
    for (const SettingsCase& c : cases) {
        SCOPED_TRACE(c.lines);
        // SoundInit = 0 leads each case, so init_sound reads the settings yet sound_enabled stays
        // 0.
        use_sound_settings(std::string("SoundInit = 0\n") + c.lines);
        init_sound();
        EXPECT_EQ(effect_volume, c.effect_volume);
        EXPECT_EQ(music_volume, c.music_volume);
        EXPECT_EQ(stereo_mode, c.stereo_mode);
        EXPECT_EQ(sound_enabled, 0);
    }
}

bool driver_start_asked;

bool note_driver_start()
{
    driver_start_asked = true;
    return true;
}

TEST_F(SoundStartTest, SoundInitZeroStartsNoDriverAndOpensNoWaveFile)
{
    ScratchDirectory empty;
    use_sound_settings("SoundInit = 0\n");
    sample_output.start_driver = note_driver_start;
    // Zeroed so the child can see whether init_sound refilled the table.
    note_freq[12] = 0;
    // The child's exit status carries the verdict: 0 only if sound stays off, no driver start was
    // asked for and note 12 is 400.
    EXPECT_EXIT(
        {
            fs::current_path(empty.path);
            init_sound();
            std::exit(sound_enabled == 0 && !driver_start_asked && note_freq[12] == 400 ? 0 : 2);
        },
        testing::ExitedWithCode(0), "");
}

// Frees the samples the child inherited before init_sound, so loading must find its files in the
// given directory.
void start_sound_in(const fs::path& directory)
{
    fs::current_path(directory);
    release_sound_samples();
    init_sound();
}

TEST_F(SoundStartTest, AMissingEffectEndsTheProgramNamingItsPath)
{
    ScratchDirectory empty;
    use_sound_settings("");
    EXPECT_EXIT(start_sound_in(empty.path), testing::ExitedWithCode(1),
                "Error: Unable to load sound file: wavs/bang\\.wav");
}

TEST_F(SoundStartTest, AMissingAmbienceSampleEndsTheProgramNamingItsPath)
{
    ScratchDirectory only_effects;
    fs::create_directories(only_effects.path / "wavs");
    // Copies every effect file from the game's own wavs directory, so effects load and the first
    // failure is the ambience start sample.
    for (int id = FIRST_EFFECT; id <= LAST_EFFECT; id++) {
        const std::string file = std::string(effect_names[id]) + ".wav";
        fs::copy_file(fs::path("wavs") / file, only_effects.path / "wavs" / file);
    }
    use_sound_settings("");
    EXPECT_EXIT(start_sound_in(only_effects.path), testing::ExitedWithCode(1),
                "Error: Unable to load ambience file: wavs/ambi/start\\.wav");
}

// Runs in process and in the game's directory: a failing driver still lets every sample load but
// leaves sound off, so the later calls request nothing.
TEST_F(SoundStartTest, WithoutADeviceTheGameLoadsEverythingAndStaysSilent)
{
    use_sound_settings("");
    sample_output.start_driver = driver_fails;
    release_sound_samples();
    init_sound();
    EXPECT_EQ(sound_enabled, 0);
    for (int id = FIRST_EFFECT; id <= LAST_EFFECT; id++)
        EXPECT_NE(effect_samples[id], nullptr) << effect_names[id];
    for (SAMPLE* sample : ambience_samples)
        EXPECT_NE(sample, nullptr);

    reset_ambience();
    // Kept to show that 100 ambience steps leave the first track's wait unchanged while silent.
    const int wait = track_wait[0];
    for (int tick = 0; tick < 100; tick++)
        ambience_step();
    play_effect(0, SND_BANG, 1000, 0);
    beam_firing_last = 0;
    beam_firing = 1;
    run_beam_loops();
    stop_beam_loops();
    EXPECT_TRUE(recorded_requests.empty());
    EXPECT_EQ(track_wait[0], wait);
}

} // namespace
