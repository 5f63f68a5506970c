#include "sound/sound_device.h"

#include <allegro.h>

#include <dlfcn.h>

#include <cstdio>

namespace {

// ALSA's error handler as its header declares it; its header is not needed
// for this one call, nor is ALSA itself when the library runs without it.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format,
                                  ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

void drop_alsa_error(const char*, int, const char*, int, const char*, ...) {}

} // namespace

void quiet_sound_system_errors()
{
    // Only an ALSA the library has loaded already: never load it for this.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!alsa)
        return;
    if (auto set_handler = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set_handler(drop_alsa_error);
    dlclose(alsa);
}

void report_missing_sound(bool driver_started)
{
    // Without a device the library falls back to its silent driver, which
    // has too few voices for the game or, asked for none, reports success.
    if (!driver_started || digi_driver->id == DIGI_NONE)
        std::fprintf(stderr, "vorantine: sound is off: no sound device could be started (%s)\n", allegro_error);
}
