#pragma once

// Where this build put the programs and files that the tests and the
// benchmarks use. Each program defines the ones it reads, in a source the
// build writes for it (cmake/build_paths.cmake).
namespace build_paths {

// The run directory: the game, its data files and its settings.
extern const char* const run_dir;
extern const char* const build_dir;
extern const char* const game_executable;
extern const char* const simulator;
extern const char* const scoreboard;
extern const char* const cmake_command;
extern const char* const golden_dir;
// Where the test PostgreSQL server's fixture keeps its state.
extern const char* const postgresql_state;

} // namespace build_paths
