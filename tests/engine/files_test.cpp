// Reading what comes from outside: only regular files, never waiting on one, never past the bound of its
// kind.
#include "engine/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "engine/temp_folder.h"

namespace {

using engine::FileRead;
using engine::Outside;
using engine::Source;
using testing::HasSubstr;

// Sparse, so that a file of any bound costs nothing to make.
void MakeFileOfSize(const std::string& path, std::size_t bytes) {
    engine::ReplaceFile(path, "");
    ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(bytes)), 0);
}

// The path of the reading end of a pipe, as "<(command)" gives one, and the writing end.
struct Pipe {
    Pipe() { EXPECT_EQ(pipe(ends), 0); }
    ~Pipe() {
        for (const int end : ends) {
            if (end >= 0) close(end);
        }
    }
    std::string path() const { return "/proc/self/fd/" + std::to_string(ends[0]); }
    void Write(const std::string& text) {
        ASSERT_EQ(write(ends[1], text.data(), text.size()), ssize_t(text.size()));
    }
    void CloseWriter() { close(std::exchange(ends[1], -1)); }

    int ends[2] = {-1, -1};
};

class Files : public testing::Test {
protected:
    // The read, which must end well within the time a pipe is given unless `slow`.
    FileRead Read(Outside kind, Source source = Source::File, bool slow = false) {
        const auto start = std::chrono::steady_clock::now();
        FileRead read = engine::ReadBounded(path, kind, source);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (!slow) {
            EXPECT_LT(took.count(), engine::kPipeSeconds / 2);
        }
        return read;
    }

    engine::TempFolder folder;
    const std::string path = folder.path() + "/file";
};

TEST_F(Files, OnlyARegularFileIsRead) {
    const std::pair<const char*, std::function<void(const std::string&)>> cases[] = {
        {"a FIFO that nothing writes", [](const std::string& at) { ASSERT_EQ(mkfifo(at.c_str(), 0644), 0); }},
        {"a link to /dev/zero",
         [](const std::string& at) { std::filesystem::create_symlink("/dev/zero", at); }},
        {"a directory", [](const std::string& at) { std::filesystem::create_directory(at); }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        make(path);
        const FileRead read = Read(Outside::RemoteConfig);
        EXPECT_FALSE(read.content);
        EXPECT_THAT(read.refusal, HasSubstr(path + " is refused: it is not a regular file"));
        std::filesystem::remove(path);
    }

    EXPECT_EQ(Read(Outside::RemoteConfig).refusal, "") << "an absent file is no refusal";
    std::filesystem::create_symlink(folder.path() + "/target", path);
    engine::ReplaceFile(folder.path() + "/target", "linked");
    EXPECT_EQ(Read(Outside::RemoteConfig).content, "linked");
}

TEST_F(Files, EveryKindIsReadUpToItsBoundAndRefusedPastIt) {
    for (const engine::OutsideBound& bound : engine::kOutsideBounds) {
        SCOPED_TRACE(bound.name);
        MakeFileOfSize(path, bound.bytes);
        EXPECT_EQ(Read(bound.kind).content.value_or("").size(), bound.bytes);
        MakeFileOfSize(path, bound.bytes + 1);
        const FileRead over = Read(bound.kind);
        EXPECT_FALSE(over.content);
        EXPECT_THAT(over.refusal,
                    HasSubstr(fmt::format("over the {} bytes that a {}", bound.bytes, bound.name)));
    }
}

// The files of /proc tell no size, so the bound holds as they are read.
TEST_F(Files, AFileThatTellsNoSizeIsReadInFull) {
    const auto status = engine::ReadBounded("/proc/self/status", Outside::SystemFacts);
    EXPECT_THAT(status.content.value_or(""), HasSubstr("VmRSS:"));
}

TEST_F(Files, WhatTheCommandLineNamesMayBeAPipeWithinTheSameBound) {
    const std::size_t bound = engine::BoundOf(Outside::Settings).bytes;
    {
        Pipe given;
        given.Write("{}");
        given.CloseWriter();
        EXPECT_EQ(engine::ReadBounded(given.path(), Outside::Settings, Source::FileOrPipe).content, "{}");
        EXPECT_THAT(engine::ReadBounded(given.path(), Outside::Settings).refusal,
                    HasSubstr("not a regular file"));
    }
    {
        Pipe endless;
        std::thread writer([&] {
            endless.Write(std::string(bound + 1, ' '));
            endless.CloseWriter();
        });
        std::thread reader([&] {
            EXPECT_THAT(engine::ReadBounded(endless.path(), Outside::Settings, Source::FileOrPipe).refusal,
                        HasSubstr("over the"));
        });
        reader.join();
        writer.join();
    }

    std::filesystem::create_symlink("/dev/zero", path);
    EXPECT_THAT(Read(Outside::Settings, Source::FileOrPipe).refusal, HasSubstr("over the"));
    std::filesystem::remove(path);
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    EXPECT_THAT(Read(Outside::Settings, Source::FileOrPipe).refusal, HasSubstr("nothing was written"));
    EXPECT_EQ(engine::ReadBounded("/dev/null", Outside::Settings, Source::FileOrPipe).content, "");
}

TEST_F(Files, APipeThatNeverEndsIsGivenUpAfterItsTime) {
    Pipe stalled;
    stalled.Write("{");
    EXPECT_THAT(engine::ReadBounded(stalled.path(), Outside::Settings, Source::FileOrPipe).refusal,
                HasSubstr(fmt::format("no end within {} s", engine::kPipeSeconds)));
}

TEST_F(Files, LinesAreAddedOnlyToARegularFile) {
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    EXPECT_FALSE(engine::AppendLine(path, std::string(100'000, 'x')));
    // A draft left in the way, even one that would hold the write, does not stop a file being replaced.
    std::filesystem::remove(path);
    ASSERT_EQ(mkfifo((path + ".new").c_str(), 0644), 0);
    engine::ReplaceFile(path, "new");
    EXPECT_EQ(Read(Outside::Record).content, "new");
}

// A record in the data folder that is a link would carry the lines to a file anywhere, or make one there.
TEST_F(Files, LinesAreNeverAddedThroughALink) {
    const engine::TempFolder outside;
    const std::string target = outside.path() + "/target";
    for (const bool targetExists : {true, false}) {
        SCOPED_TRACE(targetExists ? "a link to a file" : "a link to no file");
        if (targetExists) engine::ReplaceFile(target, "kept\n");
        std::filesystem::remove(path);
        std::filesystem::create_symlink(target, path);
        EXPECT_FALSE(engine::AppendLine(path, "record"));
        EXPECT_EQ(engine::ReadBounded(target, Outside::Record).content,
                  targetExists ? std::optional<std::string>("kept\n") : std::nullopt);
        std::filesystem::remove(target);
    }
}

}  // namespace
