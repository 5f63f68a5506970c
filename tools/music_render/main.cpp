// Renders the game's music, and optionally its effects, to a stereo wave
// file without a sound device: a game is started from a seed and run
// without input, every sample it asks for is mixed as the library would mix
// it, and the result is written out.
#include "game_recording.h"
#include "wav_file.h"

#include "core/game_state.h"
#include "sound/sample_mixer.h"

#include <allegro.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

// seconds defaults to 60 and run_directory to the build's run directory; output has no default and
// must be given.
struct Arguments {
    RecordingOptions recording;
    bool effects = false;
    int seconds = 60;
    std::string run_directory = VT_RUN_DIR;
    std::string output;
};

// Reached on an unknown option, an option missing its value, a second output name, or a failed
// check after parsing; it exits with status 2.
[[noreturn]] void usage(const char* program)
{
    std::fprintf(stderr,
                 "usage: %s [--stage %d..%d] [--seed N] [--seconds N] [--effects]\n"
                 "       [--random-input N | --autopilot N]\n"
                 "       [--run-dir DIR] OUTPUT.wav\n"
                 "  Plays a stage's music from the seed (and with --effects the sounds of\n"
                 "  the game) into a 44.1 kHz stereo wave file. --random-input N or\n"
                 "  --autopilot N puts the simulator's random player or its autopilot at the\n"
                 "  keys; otherwise nothing is pressed.\n",
                 program, FIRST_STAGE, LAST_STAGE);
    std::exit(2);
}

Arguments parse(int argc, char** argv)
{
    Arguments arguments;
    for (int i = 1; i < argc; i++) {
        const char* option = argv[i];
        // An option given last with no value is not matched, so it falls through to the usage
        // message instead of reading past argv.
        const bool has_value = i + 1 < argc;
        if (std::strcmp(option, "--effects") == 0)
            arguments.effects = true;
        else if (std::strcmp(option, "--stage") == 0 && has_value)
            arguments.recording.stage = std::atoi(argv[++i]);
        else if (std::strcmp(option, "--seed") == 0 && has_value)
            arguments.recording.seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        else if (std::strcmp(option, "--seconds") == 0 && has_value)
            arguments.seconds = std::atoi(argv[++i]);
        else if (std::strcmp(option, "--random-input") == 0 && has_value)
            arguments.recording.random_player = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        else if (std::strcmp(option, "--autopilot") == 0 && has_value)
            arguments.recording.autopilot = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        else if (std::strcmp(option, "--run-dir") == 0 && has_value)
            arguments.run_directory = argv[++i];
        else if (option[0] != '-' && arguments.output.empty())
            arguments.output = option;
        else
            usage(argv[0]);
    }
    // atoi gives 0 for a non-number, so a bad --seconds is caught here, as is any stage that
    // is_stage rejects.
    if (arguments.output.empty() || arguments.seconds < 1 || !is_stage(arguments.recording.stage))
        usage(argv[0]);
    // The tick count comes from seconds at RENDER_TICKS_PER_SECOND, and the same count later sets
    // the mix length.
    arguments.recording.ticks = arguments.seconds * RENDER_TICKS_PER_SECOND;
    return arguments;
}

float decibels(float level)
{
    // The level is floored at 1e-6, so silence reports -120 dB rather than the log of zero.
    return 20.0f * std::log10(std::max(level, 1e-6f));
}

void report(const Arguments& arguments, const std::vector<TimedRequest>& requests, const StereoMix& mix)
{
    float peak = 0.0f;
    double energy = 0.0;
    long clipped = 0;
    // The mix interleaves both channels, so peak, energy and clip count run over left and right
    // values together; a value counts as clipped once its magnitude reaches 1.0.
    for (float value : mix) {
        peak = std::max(peak, std::fabs(value));
        energy += static_cast<double>(value) * value;
        clipped += std::fabs(value) >= 1.0f;
    }
    const float rms = static_cast<float>(std::sqrt(energy / static_cast<double>(mix.size())));
    std::printf("%s: %d s of stage %d from seed %u, %zu requests, peak %.1f dBFS, RMS %.1f dBFS, %ld clipped\n",
                arguments.output.c_str(), arguments.seconds, arguments.recording.stage, arguments.recording.seed,
                requests.size(), decibels(peak), decibels(rms), clipped);
}

} // namespace

int main(int argc, char** argv)
{
    Arguments arguments = parse(argc, argv);
    // The path is made absolute before the working directory changes, so a relative output path
    // still means where the tool was started.
    arguments.output = std::filesystem::absolute(arguments.output).string();
    std::error_code error;
    // The error-code form reports a missing directory as a message and exit status instead of
    // throwing.
    std::filesystem::current_path(arguments.run_directory, error);
    if (error) {
        std::fprintf(stderr, "music_render: no run directory %s: %s\n", arguments.run_directory.c_str(),
                     error.message().c_str());
        return 1;
    }
    // The library starts with no system driver, so neither a window nor a sound device is needed.
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        std::fprintf(stderr, "music_render: the library did not start\n");
        return 1;
    }
    set_color_depth(8);

    start_recording_game(arguments.effects);
    const std::vector<TimedRequest> requests = record_game(arguments.recording);
    // record_game may stop before ticks when the game ends, but the mix is still made for the full
    // requested length.
    const StereoMix mix = mix_requests(requests, arguments.recording.ticks);
    // The mix is converted to 16-bit values and written as two channels at RENDER_RATE; the report
    // is printed only after a successful write.
    if (!write_wav(arguments.output.c_str(), to_pcm16(mix), 2, RENDER_RATE)) {
        std::fprintf(stderr, "music_render: cannot write %s\n", arguments.output.c_str());
        return 1;
    }
    report(arguments, requests, mix);
    return 0;
}
