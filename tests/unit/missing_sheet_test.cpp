// Start-up reports the first missing sheet in the order the sets are
// prepared, and ends the program with status 1.
#include "core/angles.h"
#include "sprites/sprite_preparation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

const char* const sheets_in_order[] = {
    "s_enemy.bmp", "l_enemy.bmp",  "platform.bmp",  "little.bmp", "player.bmp",
    "explodes.bmp", "underlay.bmp", "underlay2.bmp", "small.bmp",
};

// A run directory with every sheet but the missing ones, in a place of its
// own for each test.
fs::path run_directory_without(std::initializer_list<const char*> missing)
{
    // A parameter's test is named "Name/N": one folder, not two, so that
    // removing it leaves nothing behind.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::ranges::replace(name, '/', '_');
    const fs::path directory = fs::temp_directory_path()
                             / ("vt_missing_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed())
                                + "_" + name);
    fs::remove_all(directory);
    fs::create_directories(directory / "gfx");
    for (const char* sheet : sheets_in_order)
        fs::copy_file(fs::path("gfx") / sheet, directory / "gfx" / sheet);
    for (const char* sheet : missing)
        fs::remove(directory / "gfx" / sheet);
    return directory;
}

void prepare_in(const fs::path& directory)
{
    fs::current_path(directory);
    init_trig_tables();
    prepare_sprite_sets();
}

class MissingSheet : public ::testing::TestWithParam<int> {};

TEST_P(MissingSheet, NamesTheFileAndExitsWithStatusOne)
{
    const char* sheet = sheets_in_order[GetParam()];
    const fs::path directory = run_directory_without({sheet});
    const std::string message = std::string("Failed to load in bitmap! \\(File not found\\?\\)  \n") + "gfx/" + sheet;
    EXPECT_EXIT(prepare_in(directory), ::testing::ExitedWithCode(1), message);
    fs::remove_all(directory);
}

INSTANTIATE_TEST_SUITE_P(EverySheet, MissingSheet, ::testing::Range(0, 9));

TEST(MissingSheets, TheFirstInPreparationOrderIsReported)
{
    const fs::path directory = run_directory_without({"small.bmp", "player.bmp", "underlay2.bmp"});
    EXPECT_EXIT(prepare_in(directory), ::testing::ExitedWithCode(1), "gfx/player.bmp");
    fs::remove_all(directory);
}

} // namespace
