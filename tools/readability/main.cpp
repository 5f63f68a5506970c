// The readability report: how well a player can find the ship, tell the
// bullets from the scenery and the shots from the bullets, and hear the
// music under the effects, measured from the generated data files and a
// headless game. Every measure is printed with its target; the program
// fails when a target the art and samples can reach is missed.
#include "art_measures.h"
#include "mix_measures.h"

#include "core/angles.h"
#include "game/prepare_graphics.h"

#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

int main(int argc, char** argv)
{
    if (argc > 2 || (argc == 2 && std::strcmp(argv[1], "--help") == 0)) {
        std::fprintf(stderr, "usage: %s [RUN_DIRECTORY]\n  Prints the readability measures of the game in the run\n"
                             "  directory (default: the working directory) and fails when a target is missed.\n",
                     argv[0]);
        return 2;
    }
    if (argc == 2) {
        std::error_code error;
        std::filesystem::current_path(argv[1], error);
        if (error) {
            std::fprintf(stderr, "readability: no run directory %s: %s\n", argv[1], error.message().c_str());
            return 1;
        }
    }
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        std::fprintf(stderr, "readability: the library did not start\n");
        return 1;
    }
    set_color_depth(8);
    init_trig_tables();
    prepare_graphics_headless();

    Report report;
    measure_ship_outlines(report);
    measure_bullet_likeness(report);
    measure_shot_hues(report);
    measure_art_details(report);
    measure_mix(report);

    int missed = 0;
    for (const ReportRow& row : report) {
        const char* verdict = row.met() ? "ok" : row.binding ? "MISSED" : "short, not held";
        std::printf("%-62s %8.1f%-5s target %s %g  %s\n", row.measure.c_str(), row.value, row.unit.c_str(),
                    row.relation.c_str(), row.target, verdict);
        missed += !row.met() && row.binding;
    }
    std::printf("%d of %zu targets missed\n", missed, report.size());
    return missed ? 1 : 0;
}
