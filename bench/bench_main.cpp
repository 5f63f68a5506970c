// Benchmarks run like the logic tests: the library without a system
// driver, in the run directory so the data files load by their game paths.
#include "build_paths.h"

#include <allegro.h>
#include <benchmark/benchmark.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

int main(int argc, char** argv)
{
    std::filesystem::current_path(build_paths::run_dir);
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0)
        return 1;
    set_color_depth(8);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
