// Replacing a file whole: the new contents arrive entire or not at all, the
// old file's permissions and links are kept, and a file nobody may write is
// left alone.
#include "core/file_replacement.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class FileReplacement : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vt-replace-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        directory_ = pattern;
        path_ = (directory_ / "init.txt").string();
    }
    void TearDown() override { fs::remove_all(directory_); }

    void write(const std::string& contents) { std::ofstream(path_, std::ios::binary) << contents; }
    std::string contents()
    {
        std::ifstream file(path_, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // Nothing but the file itself: no temporary file was left behind.
    size_t files_in_directory() const
    {
        return static_cast<size_t>(std::distance(fs::directory_iterator(directory_), fs::directory_iterator()));
    }

    fs::path directory_;
    std::string path_;
};

TEST_F(FileReplacement, WritesANewFileAndReplacesAnOldOneKeepingItsPermissions)
{
    EXPECT_EQ(replace_file(path_, "first\n"), std::nullopt);
    EXPECT_EQ(contents(), "first\n");

    fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(replace_file(path_, "second\n"), std::nullopt);
    EXPECT_EQ(contents(), "second\n");
    EXPECT_EQ(fs::status(path_).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(files_in_directory(), 1u);
}

TEST_F(FileReplacement, AReadOnlyFileIsLeftAlone)
{
    write("keep me\n");
    fs::permissions(path_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::optional<std::string> problem = replace_file(path_, "lost\n");
    ASSERT_TRUE(problem.has_value());
    EXPECT_NE(problem->find("read-only"), std::string::npos) << *problem;
    EXPECT_EQ(contents(), "keep me\n");
    EXPECT_EQ(files_in_directory(), 1u);
}

TEST_F(FileReplacement, ALinkIsFollowedAndStaysALink)
{
    const fs::path real = directory_ / "real.txt";
    std::ofstream(real) << "old\n";
    fs::create_symlink(real, path_);
    EXPECT_EQ(replace_file(path_, "new\n"), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(path_));
    EXPECT_EQ(contents(), "new\n");
}

TEST_F(FileReplacement, WhatIsNoPlainFileIsLeftAlone)
{
    ASSERT_EQ(mkfifo(path_.c_str(), 0600), 0);
    EXPECT_TRUE(replace_file(path_, "x").has_value());
    EXPECT_TRUE(fs::is_fifo(path_));
}

// A file size limit fails the write part of the way through, as a full disk
// would; the exit status says whether the failure was reported.
[[noreturn]] void replace_beyond_the_size_limit(const std::string& path, size_t bytes)
{
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    limit.rlim_cur = limit.rlim_max = bytes / 2;
    setrlimit(RLIMIT_FSIZE, &limit);
    const std::optional<std::string> problem = replace_file(path, std::string(bytes, 'n'));
    std::exit(problem && problem->find("File too large") != std::string::npos ? 3 : 0);
}

TEST_F(FileReplacement, AWriteThatRunsOutOfSpaceLeavesTheOldFileWholeAndNoTemporaryFile)
{
    const std::string old(5000, 'o');
    write(old);
    EXPECT_EXIT(replace_beyond_the_size_limit(path_, 6000), testing::ExitedWithCode(3), "");
    EXPECT_EQ(contents(), old);
    EXPECT_EQ(files_in_directory(), 1u);
}

} // namespace
