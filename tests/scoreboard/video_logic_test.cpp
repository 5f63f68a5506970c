// The video pieces that decide on their own: the parts of a file a Range
// field asks for, and the cache's cap and clean start.
#include "byte_range.h"
#include "scoreboard_process.h"
#include "video_cache.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(ScoreboardVideoLogic, ReadsTheRangeAMediaPlayerAsks)
{
    constexpr uint64_t SIZE = 1000;
    const struct {
        const char* field;
        ByteRange::Kind kind;
        uint64_t first;
        uint64_t length;
    } cases[] = {
        {"", ByteRange::WHOLE, 0, 0},
        {"bytes=0-", ByteRange::PART, 0, 1000},
        {"bytes=0-0", ByteRange::PART, 0, 1},
        {"bytes=100-199", ByteRange::PART, 100, 100},
        {"bytes=990-5000", ByteRange::PART, 990, 10},
        {"bytes=-10", ByteRange::PART, 990, 10},
        {"bytes=-5000", ByteRange::PART, 0, 1000},
        {" bytes=5-6 ", ByteRange::PART, 5, 2},
        {"bytes=1000-", ByteRange::UNSATISFIABLE, 0, 0},
        {"bytes=-0", ByteRange::UNSATISFIABLE, 0, 0},
        // Not understood, or several at once: the whole body.
        {"bytes=5-4", ByteRange::WHOLE, 0, 0},
        {"bytes=0-1,5-6", ByteRange::WHOLE, 0, 0},
        {"items=0-1", ByteRange::WHOLE, 0, 0},
        {"bytes=x-1", ByteRange::WHOLE, 0, 0},
        {"bytes=-", ByteRange::WHOLE, 0, 0},
        {"bytes=99999999999999999999-", ByteRange::WHOLE, 0, 0},
    };
    for (const auto& c : cases) {
        const ByteRange range = asked_range(c.field, SIZE);
        EXPECT_EQ(range.kind, c.kind) << c.field;
        if (c.kind == ByteRange::PART) {
            EXPECT_EQ(range.first, c.first) << c.field;
            EXPECT_EQ(range.length, c.length) << c.field;
        }
    }
    EXPECT_EQ(asked_range("bytes=0-", 0).kind, ByteRange::UNSATISFIABLE);
    EXPECT_EQ(content_range(asked_range("bytes=100-199", SIZE), SIZE), "bytes 100-199/1000");
    EXPECT_EQ(content_range(asked_range("bytes=1000-", SIZE), SIZE), "bytes */1000");
}

TEST(ScoreboardVideoLogic, NamesVideosByTheirEntry)
{
    EXPECT_EQ(video_path(12), "/games/12.webm");
    EXPECT_EQ(video_id("/games/12.webm"), 12);
    for (const char* path : {"/games/12.vtr", "/games/.webm", "/games/012.webm", "/games/1x.webm", "/games/12.webm/",
                             "/videos/12.webm", "/games/1234567890123456789.webm"})
        EXPECT_FALSE(video_id(path)) << path;
}

// A video "made" as the renderer leaves it: whole, under its unfinished name.
void make_video(VideoCache& cache, int64_t id, size_t bytes)
{
    std::ofstream(cache.unfinished_path(id), std::ios::binary) << std::string(bytes, 'v');
}

TEST(ScoreboardVideoLogic, TheCacheKeepsTheNewestWithinItsCapAndStartsClean)
{
    const std::string folder = scratch_folder() + "/video_cache";
    {
        VideoCache cache(folder, 1000);
        make_video(cache, 1, 600);
        EXPECT_FALSE(cache.keep(1));
        ASSERT_TRUE(cache.open(1));
        EXPECT_EQ(cache.open(1)->size(), 600u);
        // The second does not fit beside the first, which goes.
        make_video(cache, 2, 500);
        EXPECT_FALSE(cache.keep(2));
        EXPECT_FALSE(cache.open(1));
        EXPECT_TRUE(cache.open(2));
        make_video(cache, 3, 400);
        EXPECT_FALSE(cache.keep(3));
        EXPECT_EQ(files_in(folder), (std::set<std::string>{"2.webm", "3.webm"}));
        EXPECT_EQ(cache.figures().bytes, 900u);
        EXPECT_EQ(cache.figures().files, 2u);
        // Larger than the whole cap: not kept, and nothing else goes for it.
        make_video(cache, 4, 1001);
        const std::optional<std::string> problem = cache.keep(4);
        ASSERT_TRUE(problem);
        EXPECT_FALSE(cache.open(4));
        EXPECT_EQ(files_in(folder), (std::set<std::string>{"2.webm", "3.webm"}));
        // A video cut short leaves its writer's files, which discard removes.
        make_video(cache, 5, 10);
        std::ofstream(cache.unfinished_path(5) + ".a1b2c3") << "half";
        cache.discard(5);
        EXPECT_EQ(files_in(folder), (std::set<std::string>{"2.webm", "3.webm"}));
        // A crash leaves whatever was being written.
        make_video(cache, 6, 10);
        std::ofstream(folder + "/6.webm.part.x9y8z7") << "half";
        std::ofstream(folder + "/stray") << "?";
    }
    // Started again: the leftovers go, the whole videos stay, oldest first.
    {
        VideoCache cache(folder, 1000);
        EXPECT_EQ(files_in(folder), (std::set<std::string>{"2.webm", "3.webm"}));
        EXPECT_EQ(cache.figures().bytes, 900u);
        make_video(cache, 7, 300);
        EXPECT_FALSE(cache.keep(7));
        EXPECT_EQ(files_in(folder), (std::set<std::string>{"3.webm", "7.webm"}));
    }
    // With a lower cap the oldest go at once.
    VideoCache smaller(folder, 500);
    EXPECT_EQ(files_in(folder), (std::set<std::string>{"7.webm"}));
    EXPECT_EQ(smaller.figures().files, 1u);
}

} // namespace
