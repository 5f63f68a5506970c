// Damaged data files. Every kind of file the game reads refuses damage: cut
// short, random bytes, empty, the wrong depth or size, a header claiming an
// absurd size. Each ends the program with its message, saying what is
// wrong, and status 1, before anything is allocated for the file or drawn
// from it.
#include "core/angles.h"
#include "display/splash_pictures.h"
#include "game/prepare_graphics.h"
#include "sound/sample_output.h"
#include "sound/sound_init.h"
#include "sound_test_support.h"
#include "sprites/sprite_preparation.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Reads the whole file in binary mode, so no newline translation alters it, and returns its bytes
// for the damage helpers to change in memory.
std::string read_bytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Truncates before writing, so the file ends up exactly these bytes; without trunc a shorter
// result, as from cut_in_half or empty, would keep the old tail.
void write_bytes(const fs::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Writes value as four bytes starting at offset at, most significant byte first when big_endian;
// for example 30000 (0x7530) little-endian gives 0x30 0x75 0x00 0x00. The caller must leave four
// bytes of room after at.
void put_u32(std::string& bytes, size_t at, uint32_t value, bool big_endian)
{
    for (int i = 0; i < 4; i++) {
        const int shift = big_endian ? 24 - 8 * i : 8 * i;
        bytes[at + i] = static_cast<char>(value >> shift & 0xff);
    }
}

// Damage that fits any file.

void cut_in_half(const fs::path& file)
{
    // Keeps the first half, rounding down, so a 1079-byte file keeps 539 bytes.
    const std::string bytes = read_bytes(file);
    write_bytes(file, bytes.substr(0, bytes.size() / 2));
}

void random_bytes(const fs::path& file)
{
    std::string bytes = read_bytes(file);
    // A fixed seed gives the same noise on every run, so a failing case can be repeated; each byte
    // takes the low eight bits of one draw and the length is unchanged.
    std::mt19937 noise(1234);
    for (char& byte : bytes)
        byte = static_cast<char>(noise());
    write_bytes(file, bytes);
}

void empty(const fs::path& file)
{
    write_bytes(file, "");
}

// Damage to a picture.

// The picture copied into a bitmap of another depth or size, saved over it.
void resave(const fs::path& file, int depth, int width_percent, int height_percent)
{
    // load_bitmap fills palette with the picture's colours; the ASSERT below returns from this
    // helper only when the picture cannot be loaded.
    PALETTE palette;
    BITMAP* picture = load_bitmap(file.c_str(), palette);
    ASSERT_NE(picture, nullptr) << file;
    // Integer percentages of the original size, so a 640 x 480 picture becomes 320 x 240 at 50 and
    // 1280 x 960 at 200.
    BITMAP* changed =
        create_bitmap_ex(depth, picture->w * width_percent / 100, picture->h * height_percent / 100);
    // Colour 0 fills whatever the copy does not cover, such as the three quarters a doubled
    // picture adds.
    clear_to_color(changed, 0);
    // Selecting the picture's palette lets the blit into a 24-bit bitmap turn each index into that
    // picture's own colour.
    select_palette(palette);
    // The whole source is copied to the top-left corner; a smaller target clips it, a larger one
    // keeps the rest at colour 0.
    blit(picture, changed, 0, 0, 0, 0, picture->w, picture->h);
    save_bmp(file.c_str(), changed, palette);
    destroy_bitmap(changed);
    destroy_bitmap(picture);
}

void twenty_four_bits(const fs::path& file)
{
    resave(file, 24, 100, 100);
}

void halved(const fs::path& file)
{
    resave(file, 8, 50, 50);
}

void doubled(const fs::path& file)
{
    resave(file, 8, 200, 200);
}

void absurd_picture_header(const fs::path& file)
{
    // In the BMP layout the 14-byte file header is followed by the info header, whose 32-bit
    // little-endian width and height sit at offsets 18 and 22; both become 30000 while the pixel
    // data keeps its old size.
    constexpr size_t WIDTH_AT = 18;
    constexpr size_t HEIGHT_AT = 22;
    std::string bytes = read_bytes(file);
    put_u32(bytes, WIDTH_AT, 30000, false);
    put_u32(bytes, HEIGHT_AT, 30000, false);
    write_bytes(file, bytes);
}

// Damage to the font datafile: "slh." "ALL." count, then the object type,
// its two sizes and its data.
constexpr size_t FIRST_OBJECT_AT = 12;
// The first object's data starts after its four-byte type and its two four-byte sizes, 12 + 12 =
// 24; the last character then lies at 24 + 9 = 33.
constexpr size_t FONT_DATA_AT = FIRST_OBJECT_AT + 12;
// The font data: format word, range count, a flag byte, the first and the
// last character.
constexpr size_t LAST_CHARACTER_AT = FONT_DATA_AT + 9;

void absurd_object_size(const fs::path& file)
{
    std::string bytes = read_bytes(file);
    // The first of the two sizes after the type gets 0x7ffffff0, stored big-endian as the datafile
    // does, far past the bytes that follow.
    put_u32(bytes, FIRST_OBJECT_AT + 4, 0x7ffffff0, true);
    write_bytes(file, bytes);
}

void not_a_font(const fs::path& file)
{
    std::string bytes = read_bytes(file);
    // A four-byte replacement keeps every later offset where it was.
    bytes.replace(FIRST_OBJECT_AT, 4, "DATA");
    write_bytes(file, bytes);
}

void font_without_letters(const fs::path& file)
{
    std::string bytes = read_bytes(file);
    // '@' is written as a big-endian word over the last character.
    put_u32(bytes, LAST_CHARACTER_AT, '@', true);
    write_bytes(file, bytes);
}

void packed_as_a_whole(const fs::path& file)
{
    std::string bytes = read_bytes(file);
    // Only the fourth byte of the leading signature changes, from '.' to '!'.
    bytes.replace(0, 4, "slh!");
    write_bytes(file, bytes);
}

void bytes_added(const fs::path& file)
{
    // Four bytes past the last object, so every object still reads whole.
    write_bytes(file, read_bytes(file) + "more");
}

// Something other than a plain file in its place: a pipe would keep the
// game waiting for a writer for ever, a device would feed it without end.

void a_pipe(const fs::path& file)
{
    fs::remove(file);
    // Mode 0600; the ASSERT ends only this helper if the pipe cannot be made.
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
}

void a_folder(const fs::path& file)
{
    fs::remove(file);
    fs::create_directory(file);
}

void a_device(const fs::path& file)
{
    fs::remove(file);
    // The path stays a symbolic link whose target is /dev/zero, a character device.
    fs::create_symlink("/dev/zero", file);
}

// Damage to a wave file: a field of its format chunk or the size of its
// data chunk given another value.
constexpr size_t FORMAT_TAG_AT = 8;
// Offsets are counted from the start of the chunk id: id 4 bytes and size 4 bytes, then format tag
// at 8, channel count at 10, sample rate at 12, bits per sample at 22, as in the WAVE format
// chunk.
constexpr size_t CHANNELS_AT = 10;
constexpr size_t RATE_AT = 12;
constexpr size_t BITS_AT = 22;

void put_in_chunk(const fs::path& file, const char* chunk, size_t at, uint32_t value, int bytes_wide)
{
    std::string bytes = read_bytes(file);
    // Searching from 12 skips the "RIFF", size and "WAVE" header; the first match is taken as the
    // chunk.
    const size_t start = bytes.find(chunk, 12);
    ASSERT_NE(start, std::string::npos);
    // Little-endian, bytes_wide bytes; with "data" found at 36 and at = 4, a size lands in bytes
    // 40 to 43.
    for (int i = 0; i < bytes_wide; i++)
        bytes[start + at + i] = static_cast<char>(value >> (8 * i) & 0xff);
    write_bytes(file, bytes);
}

// The value is a template argument so each variant is a plain function fitting Damage::apply.
template <uint32_t VALUE>
void data_size_of(const fs::path& file)
{
    put_in_chunk(file, "data", 4, VALUE, 4);
}

template <size_t AT, uint32_t VALUE, int WIDE>
void format_field(const fs::path& file)
{
    put_in_chunk(file, "fmt ", AT, VALUE, WIDE);
}

void without_data_chunk(const fs::path& file)
{
    std::string bytes = read_bytes(file);
    // Drops everything from the "data" id on; if none is found, find returns npos and substr keeps
    // the whole file.
    write_bytes(file, bytes.substr(0, bytes.find("data", 12)));
}

// name ends the test's name, apply damages the copied file in place, and reason must appear in the
// output after the file's own message.
struct Damage {
    const char* name;
    void (*apply)(const fs::path& file);
    const char* reason; // a regular expression
};

const Damage cut_short = {"cut_in_half", cut_in_half, "cut short"};
const Damage picture_noise = {"random_bytes", random_bytes, "not a BMP picture"};
const Damage empty_picture = {"empty", empty, "not a BMP picture"};
const Damage deep_picture = {"24_bits", twenty_four_bits, "a 24-bit picture, not an 8-bit one"};
const Damage absurd_picture = {"absurd_header", absurd_picture_header, "it is 30000 x 30000 pixels"};
const Damage in_place_pipe = {"pipe", a_pipe, "it is not a plain file"};
const Damage in_place_folder = {"folder", a_folder, "it is not a plain file"};
const Damage in_place_device = {"device", a_device, "it is not a plain file"};

// load is the game step that reads path relative to the current directory; message must appear
// first in the output.
struct DataFile {
    std::string path; // in the run directory
    void (*load)();
    std::string message; // a regular expression
};

struct DamagedFile {
    DataFile file;
    Damage damage;
};

// Google Test prints a failing parameter through this overload, showing path and damage instead of
// raw bytes.
void PrintTo(const DamagedFile& c, std::ostream* out)
{
    *out << c.file.path << " " << c.damage.name;
}

void start_sound()
{
    use_sound_settings("");
    // The output driver is replaced by the test support's driver_fails before init_sound loads the
    // sound files.
    sample_output.start_driver = driver_fails;
    init_sound();
}

void show_press_notice_alone()
{
    // DataFile needs a function taking no arguments, so this wrapper supplies the empty name.
    show_press_notice("");
}

// Backslash-escapes each '.' so it matches only a dot in the regular expression; "gfx/s_enemy.bmp"
// becomes "gfx/s_enemy\.bmp". The fixed text escapes its parentheses and '?' the same way.
std::string picture_message(const char* name)
{
    std::string quoted;
    for (const char* c = name; *c; c++) {
        if (*c == '.')
            quoted += '\\';
        quoted += *c;
    }
    return std::string("Failed to load in bitmap! \\(File not found\\?\\)  \n") + quoted + "\n";
}

std::vector<DamagedFile> every_damaged_file()
{
    struct Picture {
        const char* file;
        void (*load)();
        Damage wrong_size;
        // The name expected in the message: gfx/ leads it except for the splash, wait and press
        // pictures.
        const char* shown_name;
    };
    const Damage too_small = {"halved", halved, "less than the [0-9]+ x [0-9]+ the game needs"};
    const Picture pictures[] = {
        {"s_enemy.bmp", prepare_small_enemies, too_small, "gfx/s_enemy.bmp"},
        {"l_enemy.bmp", prepare_large_enemies, too_small, "gfx/l_enemy.bmp"},
        {"platform.bmp", prepare_platform_tiles, too_small, "gfx/platform.bmp"},
        {"little.bmp", prepare_shots_and_flames, too_small, "gfx/little.bmp"},
        {"player.bmp", prepare_player_ship, too_small, "gfx/player.bmp"},
        {"explodes.bmp", prepare_explosions, too_small, "gfx/explodes.bmp"},
        {"underlay.bmp", prepare_underlays, too_small, "gfx/underlay.bmp"},
        {"underlay2.bmp", prepare_underlays, too_small, "gfx/underlay2.bmp"},
        {"small.bmp", prepare_small_spin, too_small, "gfx/small.bmp"},
        {"splash.bmp", show_splash, {"halved", halved, "320 x 240 pixels, not 640 x 480"}, "splash.bmp"},
        {"wait.bmp", show_splash, {"doubled", doubled, "more than the 200 x 180 it may have"}, "wait.bmp"},
        {"press.bmp", show_press_notice_alone, {"doubled", doubled, "more than the 250 x 160 it may have"},
         "press.bmp"},
    };
    std::vector<DamagedFile> cases;
    for (const Picture& picture : pictures) {
        // Six damages for each of the 12 pictures give 72 cases.
        const DataFile file{std::string("gfx/") + picture.file, picture.load, picture_message(picture.shown_name)};
        for (const Damage& damage :
             {cut_short, picture_noise, empty_picture, deep_picture, picture.wrong_size, absurd_picture})
            cases.push_back({file, damage});
    }

    const DataFile font_file{"gfx/vtdata.dat", load_game_font,
                             "Error: Couldn't find data\\.dat! \ngfx/vtdata\\.dat: "};
    // The font file gets eight damages.
    for (const Damage& damage : {
             cut_short,
             Damage{"random_bytes", random_bytes, "not a datafile"},
             Damage{"empty", empty, "not a datafile"},
             Damage{"absurd_object_size", absurd_object_size, "cut short"},
             Damage{"more_bytes", bytes_added, "goes on past its last object"},
             Damage{"packed_as_a_whole", packed_as_a_whole, "packed as a whole"},
             Damage{"not_a_font", not_a_font, "first object is not a font"},
             Damage{"font_without_letters", font_without_letters, "lacks characters"},
         })
        cases.push_back({font_file, damage});

    // Twelve damages for each of the two sounds give 24 cases.
    const DataFile sample_files[] = {
        {"wavs/bang.wav", start_sound, "Error: Unable to load sound file: wavs/bang\\.wav\n"},
        {"wavs/ambi/start.wav", start_sound, "Error: Unable to load ambience file: wavs/ambi/start\\.wav\n"},
    };
    const char* const not_a_wave = "it is not a RIFF/WAVE sound";
    for (const DataFile& file : sample_files)
        for (const Damage& damage : {
                 Damage{"cut_in_half", cut_in_half, "\"data\" chunk claims [0-9]+ bytes, more than the [0-9]+ left"},
                 Damage{"random_bytes", random_bytes, not_a_wave},
                 Damage{"empty", empty, not_a_wave},
                 Damage{"absurd_length", data_size_of<0x7ffffff0>, "chunk claims 2147483632 bytes"},
                 Damage{"negative_length", data_size_of<0x80000010>, "chunk claims 2147483664 bytes"},
                 Damage{"no_samples", data_size_of<0>, "data chunk of 0 bytes holds no whole number of samples"},
                 Damage{"no_data_chunk", without_data_chunk, "it holds no data chunk"},
                 Damage{"not_pcm", format_field<FORMAT_TAG_AT, 3, 2>, "it is not PCM"},
                 Damage{"three_channels", format_field<CHANNELS_AT, 3, 2>, "it has 3 channels, not 1 or 2"},
                 Damage{"rate_of_zero", format_field<RATE_AT, 0, 4>, "its sample rate is 0 Hz, outside 4000\\.\\.96000"},
                 Damage{"rate_too_high", format_field<RATE_AT, 1000000, 4>, "its sample rate is 1000000 Hz"},
                 Damage{"24_bits", format_field<BITS_AT, 24, 2>, "its samples are 24-bit"},
             })
            cases.push_back({file, damage});

    // Every file is opened through one look at what it is: a pipe in the
    // place of each, a folder and a device in the place of one of each kind.
    std::vector<DataFile> every_file;
    // One entry per file relies on each file's cases having been pushed in a row above; this
    // leaves 15 files, with underlay and underlay2 counted apart.
    for (const DamagedFile& c : cases)
        if (every_file.empty() || every_file.back().path != c.file.path)
            every_file.push_back(c.file);
    // 15 pipe cases, plus a folder and a device for the four named files, add 23, for 127 cases in
    // all.
    for (const DataFile& file : every_file) {
        cases.push_back({file, in_place_pipe});
        if (file.path == "gfx/s_enemy.bmp" || file.path == "gfx/splash.bmp" || file.path == "gfx/vtdata.dat"
            || file.path == "wavs/bang.wav") {
            cases.push_back({file, in_place_folder});
            cases.push_back({file, in_place_device});
        }
    }
    return cases;
}

class DamagedDataFile : public testing::TestWithParam<DamagedFile> {
protected:
    void SetUp() override
    {
        const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        // A parameterized test's name is "test/parameter", so the part after '/' names the case;
        // the process id keeps simultaneous runs apart.
        directory_ = fs::temp_directory_path() / ("vt_damaged_" + std::to_string(getpid()) + "_"
                                                  + name.substr(name.find('/') + 1));
        // Clears leftovers from an earlier run with the same id and name.
        fs::remove_all(directory_);
        fs::create_directories(directory_);
        // Copies gfx and wavs from the starting current directory, so only the copies are damaged.
        for (const char* folder : {"gfx", "wavs"})
            fs::copy(folder, directory_ / folder, fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(directory_); }

    fs::path directory_;
};

// Changing directory makes the load's relative paths reach the damaged copy; EXPECT_EXIT runs this
// in a child process, so the parent's directory is untouched.
void load_in(const fs::path& directory, void (*load)())
{
    fs::current_path(directory);
    init_trig_tables();
    load();
}

TEST_P(DamagedDataFile, EndsWithItsMessageSayingWhyAndStatusOne)
{
    const DamagedFile& c = GetParam();
    // Damage is applied in the parent, before the child that loads is started.
    c.damage.apply(directory_ / c.file.path);
    // Passes only if the child exits with status 1 and its output matches the file's message,
    // anything, then the damage's reason.
    EXPECT_EXIT(load_in(directory_, c.file.load), testing::ExitedWithCode(1),
                c.file.message + ".*" + c.damage.reason);
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfDataFile, DamagedDataFile, testing::ValuesIn(every_damaged_file()),
                         [](const testing::TestParamInfo<DamagedFile>& info) {
                             // Names such as "s_enemy_halved" or "bang_24_bits"; each stem and
                             // damage name pair is unique.
                             return fs::path(info.param.file.path).stem().string() + "_" + info.param.damage.name;
                         });

} // namespace
