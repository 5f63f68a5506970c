// Every logic test runs with the library started without a system driver:
// no window, no keyboard thread, no timer. Tests run in the run directory,
// so the generated data files are found by their game paths.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0)
        return 1;
    set_color_depth(8);
    return RUN_ALL_TESTS();
}
