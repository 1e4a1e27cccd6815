// The installation's id, which attribution and support know the player by.
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/application.h"
#include "engine/files.h"
#include "harness/engine_test.h"
#include "harness/file_text.h"

namespace {

using DeviceId = EngineTest;

TEST_F(DeviceId, TheIdIsKeptAcrossLaunches) {
    const std::string id = engine::device::UniqueId();
    EXPECT_EQ(id.size(), 32u);
    Restart();
    EXPECT_EQ(engine::device::UniqueId(), id);
}

// Until the file can be written the id stays the same for the session, and once it can it is the one kept.
TEST_F(DeviceId, AnIdThatCannotBeWrittenIsKeptForTheSessionAndWrittenLater) {
    const std::string path = folder.path() + "/device-id.txt";
    std::filesystem::create_directory(path);
    const std::string id = engine::device::UniqueId();
    EXPECT_EQ(engine::device::UniqueId(), id);

    std::filesystem::remove(path);
    EXPECT_EQ(engine::device::UniqueId(), id);
    Wait(31);
    EXPECT_EQ(engine::device::UniqueId(), id);
    EXPECT_EQ(FileText(path), id);
    Restart();
    EXPECT_EQ(engine::device::UniqueId(), id);
}

}  // namespace
