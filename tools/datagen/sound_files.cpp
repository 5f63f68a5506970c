/*
 * Renders each sound recipe to a 16-bit mono wave file named after its sound, effects and ambience
 * in separate folders under the run directory. write_recipes checks that a recipe list covers each
 * identifier in its range exactly once, and stops the tool with status 1 on a stray, duplicate or
 * missing identifier or a failed write.
 */
#include "sound_files.h"

#include "indexed_image.h"
#include "sound_recipes.h"
#include "wav_file.h"

#include "core/data_files.h"
#include "sound/ambience_tables.h"
#include "sound/effects.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void write_recipes(const std::string& directory, std::span<const SoundRecipe> recipes,
                   const char* const* names, int first_id, int id_count)
{
    make_directories(directory.c_str());
    // Marks which identifiers have a file, indexed from `first_id`.
    std::vector<bool> made(id_count, false);
    for (const SoundRecipe& recipe : recipes) {
        const int index = recipe.id - first_id;
        // Catches identifiers outside the range and a second recipe for the same sound.
        if (index < 0 || index >= id_count || made[index]) {
            std::fprintf(stderr, "datagen: sound recipe %d is out of place\n", recipe.id);
            std::exit(1);
        }
        made[index] = true;
        // `names` is indexed by the absolute identifier, not by the index into `made`.
        const std::string path = directory + names[recipe.id] + WAVE_EXTENSION;
        if (!write_wav(path.c_str(), to_pcm16(render_sound(recipe)), 1, SYNTH_RATE)) {
            std::fprintf(stderr, "datagen: cannot write %s\n", path.c_str());
            std::exit(1);
        }
    }
    // Runs only after every recipe is written, so files already made stay on disk when a gap is
    // found.
    for (int index = 0; index < id_count; index++) {
        if (!made[index]) {
            std::fprintf(stderr, "datagen: no recipe for sound %s\n", names[first_id + index]);
            std::exit(1);
        }
    }
}

} // namespace

void write_sound_files(const char* run_directory)
{
    const std::string run = std::string(run_directory) + "/";
    write_recipes(run + EFFECT_DIRECTORY, effect_recipes(), effect_names, FIRST_EFFECT,
                  LAST_EFFECT - FIRST_EFFECT + 1);
    write_recipes(run + AMBIENCE_DIRECTORY, ambience_recipes(), ambience_names, 0, AMBIENCE_SAMPLE_COUNT);
}
