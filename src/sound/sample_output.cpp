#include "sound/sample_output.h"

#include "sound/sound_device.h"

#include <allegro.h>

namespace {

constexpr int SAMPLE_VOICES = 16;
constexpr int NO_MIDI_VOICES = 0;
constexpr int FULL_DIGITAL_VOLUME = 255;
constexpr int SILENT_MIDI_VOLUME = 0;

} // namespace

void silence_samples(bool silent)
{
    set_volume(silent ? 0 : FULL_DIGITAL_VOLUME, SILENT_MIDI_VOLUME);
}

namespace {

bool start_library_driver()
{
    quiet_sound_system_errors();
    reserve_voices(SAMPLE_VOICES, NO_MIDI_VOICES);
    // The game plays no music through MIDI, but asking for no MIDI driver
    // lets the library unload ALSA at its exit with ALSA's configuration
    // still held, which the leak checker then reports on every clean exit.
    const bool started = install_sound(DIGI_AUTODETECT, MIDI_AUTODETECT, nullptr) == 0;
    set_volume(FULL_DIGITAL_VOLUME, SILENT_MIDI_VOLUME);
    report_missing_sound(started);
    return started;
}

void send_to_library(const SampleRequest& request)
{
    switch (request.action) {
    case SampleAction::PLAY:
        play_sample(request.sample, request.volume, request.pan, request.frequency, request.loop);
        break;
    case SampleAction::STOP:
        stop_sample(request.sample);
        break;
    }
}

} // namespace

SampleOutput sample_output{start_library_driver, send_to_library};
