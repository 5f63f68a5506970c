/*
 * Mixes sample play requests in software into a float stereo buffer. SampleMixer keeps up to 16
 * voices, each a sample with a fractional read position and a gain for each side. apply adds or
 * stops voices. mix advances every voice by the frames asked for and then drops those that ended.
 * mix_requests runs one mixer over a whole render, applying each tick's requests before mixing
 * that tick's frames.
 */
#include "sound/sample_mixer.h"

#include <allegro.h>

#include <algorithm>

namespace {

constexpr size_t MIXER_VOICES = 16;
constexpr float MAX_LEVEL = 255.0f;
constexpr float UNSIGNED_8_CENTRE = 128.0f;
constexpr float UNSIGNED_16_CENTRE = 32768.0f;

// The library keeps samples unsigned in memory, whatever the file held.
float sample_value(const SAMPLE* sample, unsigned long frame)
{
    // A stereo sample is read from its left channel only.
    const unsigned long index = frame * (sample->stereo ? 2 : 1);
    if (sample->bits == 8)
        return (static_cast<const unsigned char*>(sample->data)[index] - UNSIGNED_8_CENTRE) / UNSIGNED_8_CENTRE;
    return (static_cast<const unsigned short*>(sample->data)[index] - UNSIGNED_16_CENTRE) / UNSIGNED_16_CENTRE;
}

// A voice that runs out is marked by clearing its sample.
void mix_voice(MixerVoice& voice, float* out, long frames)
{
    const SAMPLE* sample = voice.sample;
    // A looping voice wraps at loop_end, and any other voice stops at the sample's length.
    const double end = static_cast<double>(voice.loop ? sample->loop_end : sample->len);
    const double loop_length = static_cast<double>(sample->loop_end - sample->loop_start);
    for (long frame = 0; frame < frames; frame++) {
        if (voice.position >= end) {
            // A loop of zero length or less ends the voice instead of wrapping.
            if (!voice.loop || loop_length <= 0.0) {
                voice.sample = nullptr;
                return;
            }
            // Stepping back by the loop length keeps the fraction that overshot the end.
            voice.position -= loop_length;
        }
        const auto index = static_cast<unsigned long>(voice.position);
        // This is the partner frame for interpolation. On the last frame, a looping voice takes
        // loop_start and a one-shot repeats the same frame.
        const unsigned long next = index + 1 < static_cast<unsigned long>(end) ? index + 1
                                   : voice.loop                                  ? sample->loop_start
                                                                                 : index;
        const float fraction = static_cast<float>(voice.position - static_cast<double>(index));
        // For example, position 10.25 mixes 0.75 of frame 10 with 0.25 of frame 11.
        const float value = sample_value(sample, index) * (1.0f - fraction) + sample_value(sample, next) * fraction;
        out[2 * frame] += value * voice.left;
        out[2 * frame + 1] += value * voice.right;
        voice.position += voice.step;
    }
}

} // namespace

void SampleMixer::apply(const SampleRequest& request)
{
    if (request.action == SampleAction::STOP) {
        // Stop removes every voice playing that sample, looping or not.
        std::erase_if(voices_, [&](const MixerVoice& voice) { return voice.sample == request.sample; });
        return;
    }
    // With all 16 voices busy, the oldest one-shot gives way. If every voice loops, the new
    // request is dropped.
    if (voices_.size() == MIXER_VOICES && !free_oldest_one_shot())
        return;
    const float volume = request.volume / MAX_LEVEL;
    // The step is the sample rate times the frequency in thousandths, divided by the output rate.
    // For example, a 22050 Hz sample at 1000 into 44100 steps 0.5. At pan 127 and volume 255, the
    // left gain is 128/255 and the right 127/255.
    voices_.push_back({request.sample, 0.0,
                       static_cast<double>(request.sample->freq) * request.frequency / 1000.0 / rate_,
                       volume * (MAX_LEVEL - request.pan) / MAX_LEVEL, volume * request.pan / MAX_LEVEL, request.loop,
                       now_});
}

void SampleMixer::mix(float* out, long frames)
{
    for (MixerVoice& voice : voices_)
        mix_voice(voice, out, frames);
    // Ended voices are removed only after every voice is mixed, so the loop never erases while it
    // iterates.
    std::erase_if(voices_, [](const MixerVoice& voice) { return voice.sample == nullptr; });
    // now_ counts the frames mixed so far and dates each voice for free_oldest_one_shot.
    now_ += frames;
}

bool SampleMixer::free_oldest_one_shot()
{
    auto oldest = voices_.end();
    for (auto it = voices_.begin(); it != voices_.end(); ++it)
        if (!it->loop && (oldest == voices_.end() || it->started < oldest->started))
            oldest = it;
    if (oldest == voices_.end())
        return false;
    voices_.erase(oldest);
    return true;
}

long tick_start_frame(int tick, int rate)
{
    // The multiplication comes before the division, so rounding never builds up. Tick 1 starts at
    // 1102 and tick 2 at 2205.
    return static_cast<long>(tick) * rate / RENDER_TICKS_PER_SECOND;
}

StereoMix mix_requests(const std::vector<TimedRequest>& requests, int ticks)
{
    // Two floats per frame, zeroed, because mix adds into the buffer.
    StereoMix out(2 * tick_start_frame(ticks), 0.0f);
    SampleMixer mixer;
    auto next = requests.begin();
    for (int tick = 0; tick < ticks; tick++) {
        const long first = tick_start_frame(tick);
        // Requests must be in tick order, because the cursor stops at the first one still in the
        // future.
        for (; next != requests.end() && next->tick <= tick; ++next)
            mixer.apply(next->request);
        // Each tick mixes from its own start frame up to the next tick's start, so at 44100 the
        // ticks alternate between 1102 and 1103 frames.
        mixer.mix(out.data() + 2 * first, tick_start_frame(tick + 1) - first);
    }
    return out;
}
