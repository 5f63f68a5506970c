/*
 * Writes a WebM file through FFmpeg, with libvpx video and Opus sound. open builds the output
 * context, sets up both encoders and their streams, opens the file and writes the header.
 * add_picture converts each BGR24 picture to YUV 4:2:0 and encodes it, while add_sound queues
 * interleaved stereo floats until the sound encoder has whole frames. finish pads and sends the
 * queued sound, drains both encoders and writes the trailer. Every call returns an error message
 * or nothing, and the calls after open need a successful open.
 */
#include "video/webm_writer.h"

#include "video/av_handles.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <vector>

namespace {

constexpr const char* VIDEO_ENCODER = "libvpx";
constexpr const char* SOUND_ENCODER = "libopus";
constexpr int CHANNELS = 2;
// The game's scrolling pixel art costs bits: below about 3 Mbit/s at
// 640x480 its lattices blur. An enlarged picture adds no detail, so the
// rate grows with the scale, not with the pixels. A key frame every few
// seconds lets a player seek.
constexpr int64_t VIDEO_BITS_PER_SECOND_AT_640X480 = 3'000'000;
constexpr int BASE_WIDTH = 640;
constexpr int KEY_FRAME_SECONDS = 4;
constexpr int64_t SOUND_BITS_PER_SECOND = 128'000;
// libvpx's quickest settings: its real-time mode at its highest speed
// keeps five times the game's pace on one core, where its offline modes
// and VP9 take twice the time for a little less blur.
constexpr const char* VIDEO_DEADLINE = "realtime";
constexpr const char* VIDEO_CPU_USED = "16";

std::string av_words(int error)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof text);
    return text;
}

std::optional<std::string> failed(const char* what, int error)
{
    return std::string(what) + ": " + av_words(error);
}

} // namespace

// Everything one open makes. file is owned raw and freed by the destructor, the rest by their
// deleters. pictures is the next video timestamp in pictures and sound_frames the next sound
// timestamp in samples per channel, matching the encoders' time bases.
struct WebmWriter::Encoding {
    VideoFormat format;
    AVFormatContext* file = nullptr;
    CodecContext video;
    CodecContext sound;
    AVStream* video_stream = nullptr;
    AVStream* sound_stream = nullptr;
    Scaler to_yuv;
    Frame picture;
    Frame sound_frame;
    Packet packet{av_packet_alloc()};
    int64_t pictures = 0;
    int64_t sound_frames = 0;
    // Sound waiting for a whole encoder frame.
    std::vector<float> waiting;

    // finish closes pb with avio_closep, which nulls it, so the close here happens only when
    // finish did not get that far. avformat_free_context frees the streams along with the context.
    ~Encoding()
    {
        if (!file)
            return;
        if (file->pb)
            avio_closep(&file->pb);
        avformat_free_context(file);
    }

    // A context of the named encoder, for its settings.
    static std::optional<std::string> new_encoder(const char* name, CodecContext& encoder)
    {
        const AVCodec* codec = avcodec_find_encoder_by_name(name);
        if (!codec)
            return std::string("FFmpeg's libavcodec has no ") + name + " encoder";
        encoder.reset(avcodec_alloc_context3(codec));
        return std::nullopt;
    }

    // Opens the encoder set up, with its headers where the file wants
    // them, and gives it a stream of the file.
    std::optional<std::string> start_encoder(AVCodecContext* encoder, const char* failure, AVStream*& stream)
    {
        // The flag must be set before avcodec_open2 so the encoder puts its headers in extradata,
        // which avcodec_parameters_from_context then copies to the stream. avformat_write_header
        // may still replace the stream's time base, which is why encode rescales each packet.
        if (file->oformat->flags & AVFMT_GLOBALHEADER)
            encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if (const int error = avcodec_open2(encoder, encoder->codec, nullptr); error < 0)
            return failed(failure, error);
        stream = avformat_new_stream(file, nullptr);
        stream->time_base = encoder->time_base;
        avcodec_parameters_from_context(stream->codecpar, encoder);
        return std::nullopt;
    }

    std::optional<std::string> open_video()
    {
        if (std::optional<std::string> problem = new_encoder(VIDEO_ENCODER, video))
            return problem;
        AVCodecContext* c = video.get();
        c->width = format.width;
        c->height = format.height;
        c->pix_fmt = AV_PIX_FMT_YUV420P;
        c->time_base = {1, format.frames_per_second};
        c->framerate = {format.frames_per_second, 1};
        c->gop_size = KEY_FRAME_SECONDS * format.frames_per_second;
        // For a 960-pixel-wide picture: 3,000,000 × 960 / 640 = 4,500,000 bits a second.
        // Multiplying first keeps the 1.5 scale, which 960 / 640 in integers would cut to 1.
        c->bit_rate = VIDEO_BITS_PER_SECOND_AT_640X480 * format.width / BASE_WIDTH;
        c->thread_count = 1;
        // The colours the pictures are converted with, said in the stream.
        c->colorspace = AVCOL_SPC_BT470BG;
        c->color_primaries = AVCOL_PRI_BT470BG;
        c->color_trc = AVCOL_TRC_GAMMA22;
        // Limited range matches the output range of 0 given to sws_setColorspaceDetails below, and
        // BT470BG names the BT.601 matrix the scaler uses.
        c->color_range = AVCOL_RANGE_MPEG;
        // deadline and cpu-used are libvpx's own options, so they are set on priv_data before the
        // encoder is opened.
        av_opt_set(c->priv_data, "deadline", VIDEO_DEADLINE, 0);
        av_opt_set(c->priv_data, "cpu-used", VIDEO_CPU_USED, 0);
        if (std::optional<std::string> problem = start_encoder(c, "cannot start the video encoder", video_stream))
            return problem;

        picture.reset(av_frame_alloc());
        picture->format = c->pix_fmt;
        picture->width = c->width;
        picture->height = c->height;
        if (const int error = av_frame_get_buffer(picture.get(), 0); error < 0)
            return failed("cannot make a picture", error);
        to_yuv.reset(sws_getContext(format.width, format.height, AV_PIX_FMT_BGR24, format.width, format.height,
                                    AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!to_yuv)
            return "libswscale cannot convert the pictures";
        const int* bt601 = sws_getCoefficients(SWS_CS_ITU601);
        // Arguments: BT.601 coefficients on both sides, full-range BGR input (1), limited-range
        // output (0), brightness 0, and contrast and saturation of 1.0 in 16.16 fixed point.
        sws_setColorspaceDetails(to_yuv.get(), bt601, 1, bt601, 0, 0, 1 << 16, 1 << 16);
        return std::nullopt;
    }

    std::optional<std::string> open_sound()
    {
        if (std::optional<std::string> problem = new_encoder(SOUND_ENCODER, sound))
            return problem;
        AVCodecContext* c = sound.get();
        // Packed floats, so data[0] holds left and right interleaved as add_sound supplies them.
        // The time base counts samples per channel.
        c->sample_fmt = AV_SAMPLE_FMT_FLT;
        c->sample_rate = format.sound_rate;
        av_channel_layout_default(&c->ch_layout, CHANNELS);
        c->bit_rate = SOUND_BITS_PER_SECOND;
        c->time_base = {1, format.sound_rate};
        if (std::optional<std::string> problem = start_encoder(c, "cannot start the sound encoder", sound_stream))
            return problem;

        sound_frame.reset(av_frame_alloc());
        sound_frame->format = c->sample_fmt;
        // frame_size is known only once avcodec_open2 has run, so the frame is sized after
        // start_encoder.
        sound_frame->nb_samples = c->frame_size;
        sound_frame->sample_rate = c->sample_rate;
        av_channel_layout_copy(&sound_frame->ch_layout, &c->ch_layout);
        if (const int error = av_frame_get_buffer(sound_frame.get(), 0); error < 0)
            return failed("cannot make a sound frame", error);
        return std::nullopt;
    }

    // Sends a frame (nullptr: the end) and writes every packet it gives.
    std::optional<std::string> encode(AVCodecContext* codec, AVStream* stream, const AVFrame* frame)
    {
        // After a nullptr frame the encoder takes no more frames, and AVERROR_EOF then marks it
        // drained; EAGAIN means it wants more input.
        if (const int error = avcodec_send_frame(codec, frame); error < 0)
            return failed("the encoder refused a frame", error);
        for (;;) {
            const int answer = avcodec_receive_packet(codec, packet.get());
            if (answer == AVERROR(EAGAIN) || answer == AVERROR_EOF)
                return std::nullopt;
            if (answer < 0)
                return failed("the encoder failed", answer);
            av_packet_rescale_ts(packet.get(), codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            // av_interleaved_write_frame takes over the packet's data and leaves the packet blank,
            // so the same packet serves the next receive.
            if (const int error = av_interleaved_write_frame(file, packet.get()); error < 0)
                return failed("cannot write the video", error);
        }
    }

    // Encodes the waiting sound in whole encoder frames, and with `all` the
    // rest too, padded with silence when the encoder takes whole frames only.
    std::optional<std::string> encode_waiting_sound(bool all)
    {
        // With frame_size 960 and 2,500 waiting floats, one frame takes 960 samples (1,920
        // floats), and the 580 floats left stay waiting. With `all`, the next pass takes 290
        // samples. If the encoder refuses a short last frame, it sends 960 with the last 670
        // zeroed, and the timestamp still grows by only 290.
        const long frame_size = sound->frame_size;
        size_t used = 0;
        // add_sound appends whole stereo pairs only, so under `all` each pass takes at least one
        // pair and the loop ends.
        while (waiting.size() - used >= static_cast<size_t>(CHANNELS * frame_size) ||
               (all && used < waiting.size())) {
            const long frames = std::min<long>(frame_size, static_cast<long>(waiting.size() - used) / CHANNELS);
            // The encoder may still hold a reference to the previous buffer, so the frame gets a
            // buffer of its own before it is overwritten.
            if (const int error = av_frame_make_writable(sound_frame.get()); error < 0)
                return failed("cannot reuse a sound frame", error);
            const bool small_last = sound->codec->capabilities & AV_CODEC_CAP_SMALL_LAST_FRAME;
            sound_frame->nb_samples = static_cast<int>(small_last ? frames : frame_size);
            auto* out = reinterpret_cast<float*>(sound_frame->data[0]);
            std::fill(out, out + CHANNELS * frame_size, 0.0f);
            std::copy_n(waiting.begin() + static_cast<long>(used), CHANNELS * frames, out);
            sound_frame->pts = sound_frames;
            sound_frames += frames;
            used += static_cast<size_t>(CHANNELS * frames);
            if (std::optional<std::string> problem = encode(sound.get(), sound_stream, sound_frame.get()))
                return problem;
        }
        waiting.erase(waiting.begin(), waiting.begin() + static_cast<long>(used));
        return std::nullopt;
    }
};

WebmWriter::WebmWriter() = default;
WebmWriter::~WebmWriter() = default;

std::optional<std::string> WebmWriter::open(const std::string& path, const VideoFormat& format)
{
    // What goes wrong is told in our own words, and nothing else is said.
    av_log_set_level(AV_LOG_QUIET);
    // A second open replaces the previous Encoding, whose destructor closes any file it left open.
    encoding_ = std::make_unique<Encoding>();
    Encoding& e = *encoding_;
    e.format = format;
    // The encoder set-up adds the streams before avio_open and the header, which needs every
    // stream in place. A failure at any step leaves what was made to the Encoding's destructor.
    if (const int error = avformat_alloc_output_context2(&e.file, nullptr, "webm", path.c_str()); error < 0)
        return failed("cannot make a WebM file", error);
    if (std::optional<std::string> problem = e.open_video())
        return problem;
    if (std::optional<std::string> problem = e.open_sound())
        return problem;
    if (const int error = avio_open(&e.file->pb, path.c_str(), AVIO_FLAG_WRITE); error < 0)
        return failed("cannot create the file", error);
    if (const int error = avformat_write_header(e.file, nullptr); error < 0)
        return failed("cannot write the video's header", error);
    return std::nullopt;
}

std::optional<std::string> WebmWriter::add_picture(const uint8_t* bgr)
{
    Encoding& e = *encoding_;
    if (const int error = av_frame_make_writable(e.picture.get()); error < 0)
        return failed("cannot reuse a picture", error);
    // One packed plane, 3 bytes a pixel, with no padding between rows.
    const uint8_t* const rows[] = {bgr};
    const int strides[] = {3 * e.format.width};
    sws_scale(e.to_yuv.get(), rows, strides, 0, e.format.height, e.picture->data, e.picture->linesize);
    e.picture->pts = e.pictures++;
    return e.encode(e.video.get(), e.video_stream, e.picture.get());
}

std::optional<std::string> WebmWriter::add_sound(const float* samples, long frames)
{
    Encoding& e = *encoding_;
    e.waiting.insert(e.waiting.end(), samples, samples + CHANNELS * frames);
    return e.encode_waiting_sound(false);
}

std::optional<std::string> WebmWriter::finish()
{
    Encoding& e = *encoding_;
    // The leftover sound goes out first, then both encoders are drained with a nullptr frame, and
    // only then does the trailer finish the file.
    if (std::optional<std::string> problem = e.encode_waiting_sound(true))
        return problem;
    if (std::optional<std::string> problem = e.encode(e.sound.get(), e.sound_stream, nullptr))
        return problem;
    if (std::optional<std::string> problem = e.encode(e.video.get(), e.video_stream, nullptr))
        return problem;
    if (const int error = av_write_trailer(e.file); error < 0)
        return failed("cannot finish the video", error);
    if (const int error = avio_closep(&e.file->pb); error < 0)
        return failed("cannot close the video", error);
    return std::nullopt;
}
