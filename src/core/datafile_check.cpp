/*
 * Checks a font datafile before the library loads it. It reads the whole file into memory up to a
 * size cap, then walks its structure with a bounds-checked big-endian Reader: the magic word, the
 * datafile kind, the object count, and each object's properties and stored data. The walk must end
 * exactly at the file's end, with a font as the first object. The first problem found comes back
 * as a phrase.
 */
#include "core/datafile_check.h"

#include "core/plain_file.h"

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// Four-character codes as the library writes them: big-endian words.
constexpr uint32_t code(const char (&text)[5])
{
    // code("FONT") puts 'F' in the top byte down to 'T' in the lowest, the same word Reader::word
    // returns for those four bytes.
    return static_cast<uint32_t>(text[0]) << 24 | static_cast<uint32_t>(text[1]) << 16
         | static_cast<uint32_t>(text[2]) << 8 | static_cast<uint32_t>(text[3]);
}

constexpr uint32_t PLAIN_FILE = code("slh.");
constexpr uint32_t PACKED_FILE = code("slh!");
constexpr uint32_t DATAFILE = code("ALL.");
constexpr uint32_t PROPERTY = code("prop");
constexpr uint32_t FONT_OBJECT = code("FONT");

// A datafile holding a font is a few kilobytes; this is plenty.
constexpr long MAX_DATAFILE_BYTES = 16 << 20;

// Reads big-endian words from the file's bytes, and knows when they ran out.
class Reader {
public:
    explicit Reader(const std::vector<unsigned char>& bytes) : bytes_(bytes) {}

    bool word(uint32_t& out)
    {
        // at_ never passes the end, so the subtraction cannot wrap; with fewer than four bytes
        // left the read fails without moving.
        if (bytes_.size() - at_ < 4)
            return false;
        const unsigned char* p = bytes_.data() + at_;
        out = static_cast<uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
        at_ += 4;
        return true;
    }
    bool skip(uint32_t count)
    {
        // Sizes come from the file, so this comparison is what refuses an object or property
        // claiming more bytes than remain.
        if (bytes_.size() - at_ < count)
            return false;
        at_ += count;
        return true;
    }
    bool at_end() const { return at_ == bytes_.size(); }

private:
    const std::vector<unsigned char>& bytes_;
    size_t at_ = 0;
};

// One object: its properties, its type and its data, whose size on the disk
// comes first of the two sizes (the second is its unpacked size).
bool read_object(Reader& reader, uint32_t& type)
{
    // Property records come before the object's type; the first word that is not PROPERTY is taken
    // as the type.
    for (;;) {
        if (!reader.word(type))
            return false;
        if (type != PROPERTY)
            break;
        uint32_t property_type = 0;
        uint32_t property_size = 0;
        if (!reader.word(property_type) || !reader.word(property_size) || !reader.skip(property_size))
            return false;
    }
    uint32_t stored_size = 0;
    uint32_t unpacked_size = 0;
    // Only the stored size is skipped; the unpacked size is read past but not checked.
    return reader.word(stored_size) && reader.word(unpacked_size) && reader.skip(stored_size);
}

std::optional<std::string> contents_problem(const std::vector<unsigned char>& bytes)
{
    Reader reader(bytes);
    uint32_t magic = 0;
    uint32_t kind = 0;
    // On an empty file the read fails, magic stays 0, and the next test reports that it is not a
    // datafile.
    if (reader.word(magic) && magic == PACKED_FILE)
        return "it is packed as a whole; the game reads plain datafiles";
    if (magic != PLAIN_FILE || !reader.word(kind) || kind != DATAFILE)
        return "it is not a datafile";
    uint32_t count = 0;
    if (!reader.word(count))
        return "it is cut short";
    if (count == 0)
        return "it holds no objects";
    uint32_t first_type = 0;
    for (uint32_t i = 0; i < count; i++) {
        uint32_t type = 0;
        if (!read_object(reader, type))
            return "it is cut short";
        if (i == 0)
            first_type = type;
    }
    if (!reader.at_end())
        return "it goes on past its last object";
    if (first_type != FONT_OBJECT)
        return "its first object is not a font";
    return std::nullopt;
}

} // namespace

std::optional<std::string> font_datafile_problem(const char* path)
{
    const PlainFileOpening opening = open_plain_file(path);
    FILE* file = opening.file;
    if (!file)
        return opening.problem;
    std::vector<unsigned char> bytes;
    unsigned char buffer[4096];
    bool too_large = false;
    // Reading stops after the chunk that takes the total past 16 MiB, so at most that plus 4096
    // bytes are held.
    for (size_t n; !too_large && (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
        bytes.insert(bytes.end(), buffer, buffer + n);
        too_large = bytes.size() > MAX_DATAFILE_BYTES;
    }
    const bool failed = std::ferror(file);
    std::fclose(file);
    if (failed)
        return "cannot read it";
    if (too_large)
        return "it is far too large for a font";
    return contents_problem(bytes);
}
