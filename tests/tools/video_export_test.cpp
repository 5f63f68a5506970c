// `vorantine --export-video` as a user runs it, its video read back with
// FFmpeg's own libraries: as long as the game, one picture a tick, each the
// simulator's frame of that tick (a hidden frame repeating the last one
// shown), with the game's sound; and every replay --replay refuses refused
// in the same words.
#include "build_paths.h"
#include "subprocess.h"

#include "core/world.h"
#include "game/game_version.h"
#include "replay/replay_file.h"
#include "video/av_handles.h"

#include <allegro.h>
#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int TICKS = 200;
constexpr int TICKS_PER_SECOND = 40;
// A tick the simulator shows (it shows every second one) and the hidden
// one after it.
constexpr int SHOWN_TICK = 160;
constexpr int HIDDEN_TICK = SHOWN_TICK + 1;
// The video's pictures pass through YUV 4:2:0 and a lossy encoder: colours
// stay within a few steps on average, and few pixels (the edges of small
// bright sprites) stray far.
constexpr double MOST_MEAN_COLOUR_ERROR = 12.0;
constexpr int FAR_COLOUR_ERROR = 64;
// The picture of the tick before or after, scrolled a pixel, has a tenth
// of its pixels far off.
constexpr double MOST_FAR_PIXELS = 0.04;
// The music plays from the first bars: well above silence.
constexpr double LEAST_SOUND_RMS = 0.01;

using Rgb = std::vector<uint8_t>;

struct ReadVideo {
    std::string video_codec;
    std::string sound_codec;
    int width = 0;
    int height = 0;
    double seconds = 0.0;
    int pictures = 0;
    // The pictures asked for, by their number from 0, as packed RGB.
    std::map<int, Rgb> kept;
    double sound_seconds = 0.0;
    double sound_rms = 0.0;
};

struct InputClose {
    void operator()(AVFormatContext* file) const { avformat_close_input(&file); }
};
CodecContext open_decoder(const AVStream* stream)
{
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    CodecContext decoder(avcodec_alloc_context3(codec));
    avcodec_parameters_to_context(decoder.get(), stream->codecpar);
    decoder->pkt_timebase = stream->time_base;
    if (avcodec_open2(decoder.get(), codec, nullptr) < 0)
        return nullptr;
    return decoder;
}

Rgb to_rgb(const AVFrame* picture)
{
    const Scaler scaler(sws_getContext(picture->width, picture->height, static_cast<AVPixelFormat>(picture->format),
                                       picture->width, picture->height, AV_PIX_FMT_RGB24, SWS_POINT, nullptr, nullptr,
                                       nullptr));
    Rgb rgb(static_cast<size_t>(picture->width * picture->height * 3));
    uint8_t* const rows[] = {rgb.data()};
    const int strides[] = {picture->width * 3};
    sws_scale(scaler.get(), picture->data, picture->linesize, 0, picture->height, rows, strides);
    return rgb;
}

void add_sound(const AVFrame* frame, double& energy, int64_t& values)
{
    const int channels = frame->ch_layout.nb_channels;
    const auto format = static_cast<AVSampleFormat>(frame->format);
    EXPECT_TRUE(format == AV_SAMPLE_FMT_FLT || format == AV_SAMPLE_FMT_FLTP) << av_get_sample_fmt_name(format);
    const bool planar = av_sample_fmt_is_planar(format);
    for (int channel = 0; channel < channels; channel++)
        for (int i = 0; i < frame->nb_samples; i++) {
            const float value = planar ? reinterpret_cast<const float*>(frame->data[channel])[i]
                                       : reinterpret_cast<const float*>(frame->data[0])[i * channels + channel];
            energy += static_cast<double>(value) * value;
            values++;
        }
}

// Decodes the whole file, keeping the pictures numbered in `keep`.
ReadVideo read_video(const std::string& path, const std::vector<int>& keep)
{
    ReadVideo read;
    AVFormatContext* opened = nullptr;
    if (avformat_open_input(&opened, path.c_str(), nullptr, nullptr) < 0) {
        ADD_FAILURE() << "FFmpeg cannot open " << path;
        return read;
    }
    const std::unique_ptr<AVFormatContext, InputClose> file(opened);
    avformat_find_stream_info(file.get(), nullptr);
    read.seconds = static_cast<double>(file->duration) / AV_TIME_BASE;
    const int video = av_find_best_stream(file.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    const int sound = av_find_best_stream(file.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (video < 0 || sound < 0) {
        ADD_FAILURE() << "a picture and a sound stream are wanted";
        return read;
    }
    read.video_codec = avcodec_get_name(file->streams[video]->codecpar->codec_id);
    read.sound_codec = avcodec_get_name(file->streams[sound]->codecpar->codec_id);
    const auto pictures = open_decoder(file->streams[video]);
    const auto sounds = open_decoder(file->streams[sound]);
    read.width = pictures->width;
    read.height = pictures->height;

    const Packet packet(av_packet_alloc());
    const Frame frame(av_frame_alloc());
    double energy = 0.0;
    int64_t values = 0;
    int64_t sound_frames = 0;
    const auto drain = [&](AVCodecContext* decoder) {
        while (avcodec_receive_frame(decoder, frame.get()) == 0) {
            if (decoder == pictures.get()) {
                if (std::find(keep.begin(), keep.end(), read.pictures) != keep.end())
                    read.kept[read.pictures] = to_rgb(frame.get());
                read.pictures++;
            } else {
                add_sound(frame.get(), energy, values);
                sound_frames += frame->nb_samples;
            }
        }
    };
    while (av_read_frame(file.get(), packet.get()) >= 0) {
        AVCodecContext* decoder = packet->stream_index == video ? pictures.get() : sounds.get();
        if (packet->stream_index == video || packet->stream_index == sound) {
            avcodec_send_packet(decoder, packet.get());
            drain(decoder);
        }
        av_packet_unref(packet.get());
    }
    for (AVCodecContext* decoder : {pictures.get(), sounds.get()}) {
        avcodec_send_packet(decoder, nullptr);
        drain(decoder);
    }
    read.sound_seconds = static_cast<double>(sound_frames) / sounds->sample_rate;
    read.sound_rms = values ? std::sqrt(energy / static_cast<double>(values)) : 0.0;
    return read;
}

// The simulator's frame dump as the screen shows it, enlarged `scale`
// times: 6-bit palette components widened to 8 bits.
Rgb dumped_frame(const std::string& path, int scale)
{
    PALETTE palette;
    BITMAP* picture = load_bitmap(path.c_str(), palette);
    Rgb rgb;
    if (!picture) {
        ADD_FAILURE() << "no frame dump " << path;
        return rgb;
    }
    for (int y = 0; y < picture->h * scale; y++)
        for (int x = 0; x < picture->w * scale; x++) {
            const RGB& colour = palette[picture->line[y / scale][x / scale]];
            for (const int component : {colour.r, colour.g, colour.b})
                rgb.push_back(static_cast<uint8_t>((component * 255 + 31) / 63));
        }
    destroy_bitmap(picture);
    return rgb;
}

struct ColourError {
    double mean = 0.0;
    // The share of pixels with a component FAR_COLOUR_ERROR or more off.
    double far = 1.0;
};

ColourError colour_error(const Rgb& seen, const Rgb& drawn)
{
    if (seen.size() != drawn.size() || seen.empty()) {
        ADD_FAILURE() << "pictures of " << seen.size() << " and " << drawn.size() << " bytes";
        return {};
    }
    double error = 0.0;
    size_t far = 0;
    for (size_t i = 0; i < seen.size(); i += 3) {
        int largest = 0;
        for (size_t c = i; c < i + 3; c++) {
            const int difference = std::abs(seen[c] - drawn[c]);
            error += difference;
            largest = std::max(largest, difference);
        }
        far += largest > FAR_COLOUR_ERROR;
    }
    return {error / static_cast<double>(seen.size()), static_cast<double>(far) / static_cast<double>(seen.size() / 3)};
}

// A folder of the test's own under /tmp, removed at the end.
struct Scratch {
    std::string path;
    Scratch()
    {
        char pattern[] = "/tmp/vt-video-XXXXXX";
        path = mkdtemp(pattern);
    }
    ~Scratch() { fs::remove_all(path); }
    std::string file(const std::string& name) const { return path + "/" + name; }
};

FinishedRun game(const std::vector<std::string>& arguments)
{
    std::vector<std::string> argv{build_paths::game_executable};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    // No display: writing a video needs none.
    return run_to_end(argv, {"DISPLAY="});
}

// A protected autopilot game with its music and effects, the frames of a
// shown tick and of the hidden tick after it, and its videos, each made
// when a test first asks for it: under the sanitizers a test runs alone in
// its process and makes only what it reads.
class VideoExport : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        av_log_set_level(AV_LOG_ERROR);
        scratch = new Scratch;
    }
    static void TearDownTestSuite()
    {
        delete scratch;
        scratch = nullptr;
    }

    static std::string replay()
    {
        // Each run of the simulator records it.
        dump(SHOWN_TICK);
        return scratch->file("game.vtr");
    }
    // The simulator's run again, the same game, with the frame of `tick`.
    static std::string dump(int tick)
    {
        const std::string path = scratch->file("tick" + std::to_string(tick) + ".bmp");
        if (!fs::exists(path)) {
            const FinishedRun run = run_to_end(
                {build_paths::simulator, "--seed", "4", "--autopilot", "2", "--invulnerable", "--sound", "--ticks",
                 std::to_string(TICKS), "--show-every", "2", "--record-replay", scratch->file("game.vtr"),
                 "--dump-frame", std::to_string(tick), path},
                {});
            EXPECT_EQ(run.status, 0) << run.err;
        }
        return path;
    }
    static std::string video(int scale)
    {
        const std::string path = scratch->file("game" + std::to_string(scale) + "x.webm");
        if (!fs::exists(path)) {
            const FinishedRun run = game({"--export-video", replay(), path, "--scale", std::to_string(scale)});
            EXPECT_EQ(run.status, 0) << run.err;
            // No terminal: no progress, and nothing from the libraries.
            EXPECT_EQ(run.err, "");
            EXPECT_EQ(run.out, "");
        }
        return path;
    }

    static Scratch* scratch;
};

Scratch* VideoExport::scratch = nullptr;

TEST_F(VideoExport, LastsTheGameAtOnePictureATickWithItsSound)
{
    const ReadVideo read = read_video(video(1), {});
    EXPECT_EQ(read.video_codec, "vp8");
    EXPECT_EQ(read.sound_codec, "opus");
    EXPECT_EQ(read.width, SCREEN_WIDTH);
    EXPECT_EQ(read.height, SCREEN_HEIGHT);
    EXPECT_EQ(read.pictures, TICKS);
    constexpr double game_seconds = static_cast<double>(TICKS) / TICKS_PER_SECOND;
    constexpr double one_picture = 1.0 / TICKS_PER_SECOND;
    EXPECT_NEAR(read.seconds, game_seconds, one_picture);
    EXPECT_NEAR(read.sound_seconds, game_seconds, one_picture);
    EXPECT_GT(read.sound_rms, LEAST_SOUND_RMS);
}

TEST_F(VideoExport, EachPictureIsTheFrameTheWindowShowedOnItsTick)
{
    // Picture n is tick n + 1.
    for (const int scale : {1, 2}) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        const ReadVideo read = read_video(video(scale), {SHOWN_TICK - 1});
        EXPECT_EQ(read.width, SCREEN_WIDTH * scale);
        ASSERT_EQ(read.kept.count(SHOWN_TICK - 1), 1u);
        const ColourError error = colour_error(read.kept.at(SHOWN_TICK - 1), dumped_frame(dump(SHOWN_TICK), scale));
        EXPECT_LT(error.mean, MOST_MEAN_COLOUR_ERROR);
        EXPECT_LT(error.far, MOST_FAR_PIXELS);
    }
}

TEST_F(VideoExport, AHiddenFrameRepeatsTheLastOneShown)
{
    // A hidden tick draws the ship and the bullets over the last picture
    // in the frame buffer; the window kept showing the last picture.
    const ReadVideo read = read_video(video(1), {HIDDEN_TICK - 1});
    ASSERT_EQ(read.kept.count(HIDDEN_TICK - 1), 1u);
    const Rgb& seen = read.kept.at(HIDDEN_TICK - 1);
    const ColourError from_shown = colour_error(seen, dumped_frame(dump(SHOWN_TICK), 1));
    const ColourError from_hidden = colour_error(seen, dumped_frame(dump(HIDDEN_TICK), 1));
    EXPECT_LT(from_shown.mean, MOST_MEAN_COLOUR_ERROR);
    EXPECT_LT(from_shown.far, from_hidden.far);
}

// A replay written as `change` leaves the recorded one.
std::string changed_replay(const std::string& from, const std::string& to, const std::function<void(Replay&)>& change)
{
    ReplayReading reading = read_replay_file(from, game_version);
    EXPECT_TRUE(reading.replay) << reading.problem;
    if (!reading.replay)
        return to;
    change(*reading.replay);
    EXPECT_EQ(write_replay_file(to, *reading.replay), std::nullopt);
    return to;
}

std::string damaged_copy(const std::string& from, const std::string& to)
{
    std::ifstream in(from, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    bytes[bytes.size() / 2] ^= 0x55;
    std::ofstream(to, std::ios::binary) << bytes;
    return to;
}

bool only_files_of(const std::string& folder, const std::vector<std::string>& names)
{
    std::vector<std::string> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        found.push_back(entry.path().filename());
    std::sort(found.begin(), found.end());
    std::vector<std::string> wanted = names;
    std::sort(wanted.begin(), wanted.end());
    return found == wanted;
}

TEST_F(VideoExport, RefusesWhatTheWindowRefusesInItsWords)
{
    const Scratch bad;
    const std::vector<std::string> replays{
        bad.file("missing.vtr"),
        bad.path,
        damaged_copy(replay(), bad.file("damaged.vtr")),
        changed_replay(replay(), bad.file("other.vtr"), [](Replay& r) { r.start.game_version = "0.0.1 build 0"; }),
    };
    for (const std::string& path : replays) {
        SCOPED_TRACE(path);
        const FinishedRun watched = game({"--replay", path});
        const FinishedRun exported = game({"--export-video", path, bad.file("out.webm")});
        EXPECT_EQ(watched.status, 2);
        EXPECT_EQ(exported.status, 2);
        EXPECT_EQ(exported.err, watched.err);
        EXPECT_EQ(exported.err.rfind("vorantine: cannot play the replay " + path + ": ", 0), 0u) << exported.err;
    }
    EXPECT_TRUE(only_files_of(bad.path, {"damaged.vtr", "other.vtr"})) << "no video is left behind";
}

TEST_F(VideoExport, RefusesAGameThatLeavesItsRecordedCourseAndLeavesNoVideo)
{
    const Scratch bad;
    const std::string path = changed_replay(replay(), bad.file("strayed.vtr"), [](Replay& r) { r.checksums[2]++; });
    const FinishedRun run = game({"--export-video", path, bad.file("out.webm")});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.rfind("vorantine: cannot play the replay " + path + ": the state after tick 100 differs", 0), 0u)
        << run.err;
    EXPECT_TRUE(only_files_of(bad.path, {"strayed.vtr"}));
}

TEST_F(VideoExport, SaysWhyAVideoCannotBeWritten)
{
    const std::string video = scratch->file("no-such-folder/out.webm");
    const FinishedRun run = game({"--export-video", replay(), video});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "vorantine: cannot write the video " + video +
                           ": cannot create a file beside it: No such file or directory\n");
}

TEST_F(VideoExport, ShowsItsProgressOnATerminal)
{
    const Scratch out;
    // script gives the game a terminal for its standard streams.
    const FinishedRun run = run_to_end({"script", "--quiet", "--return", "--command",
                                        std::string(build_paths::game_executable) + " --export-video " + replay() +
                                            " " + out.file("out.webm"),
                                        "/dev/null"},
                                       {"DISPLAY="});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find(" 40%  game time 0:02 of 0:05  ETA "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("100%  game time 0:05 of 0:05  ETA 0:00"), std::string::npos) << run.out;
}

} // namespace
