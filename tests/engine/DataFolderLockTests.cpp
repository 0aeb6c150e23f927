// One run at a time in a data folder: the lock file, held while its owner lives.
#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/DataFolderLock.h"
#include "support/TempFolder.h"

namespace airport::engine {
namespace {

TEST(DataFolderLock, ASecondTakeIsRefusedNamingTheFolderAndTheProcessUntilTheFirstEnds) {
    testing::TempFolder folder;
    const std::string path = folder.Path().string();
    std::string error;
    auto first = DataFolderLock::Take(path, error);
    ASSERT_NE(first, nullptr) << error;
    EXPECT_EQ(testing::TempFolder::Read(folder.Path() / DataFolderLock::kFileName), std::to_string(::getpid()) + "\n");

    EXPECT_EQ(DataFolderLock::Take(path, error), nullptr);
    EXPECT_EQ(error, "the data folder " + path + " is in use by another run of the game (process " + std::to_string(::getpid()) +
                         "); one data folder serves one run at a time");

    first.reset();
    error.clear();
    EXPECT_NE(DataFolderLock::Take(path, error), nullptr) << error;
}

TEST(DataFolderLock, AFolderThatCannotHoldTheLockFileIsRefusedWithTheReason) {
    testing::TempFolder folder;
    std::string error;
    EXPECT_EQ(DataFolderLock::Take((folder.Path() / "missing").string(), error), nullptr);
    EXPECT_NE(error.find("cannot open the lock file"), std::string::npos) << error;
}

// A folder the run may not write, without a lock file in it: the reason is the folder's refusal to
// have the file made, not the "No such file or directory" of the read-only try that follows. Root
// writes whatever a folder's mode says: its file-system rights are those of an unprivileged user
// for the take.
TEST(DataFolderLock, AReadOnlyFolderIsRefusedWithItsRefusalToHaveTheLockFileMade) {
    testing::TempFolder folder;
    const std::filesystem::path readOnly = folder.Path() / "read-only";
    std::filesystem::create_directory(readOnly);
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                               std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                                               std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
    std::string error;
    std::unique_ptr<DataFolderLock> lock;
    {
        const bool root = ::geteuid() == 0;
        if (root) ::setfsuid(65534);
        lock = DataFolderLock::Take(readOnly.string(), error);
        if (root) ::setfsuid(0);
    }
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_all);
    if (lock) GTEST_SKIP() << "this process can write a read-only folder, so the case cannot be made";
    EXPECT_NE(error.find("cannot open the lock file"), std::string::npos) << error;
    EXPECT_NE(error.find("Permission denied"), std::string::npos) << error;
    EXPECT_EQ(error.find("No such file or directory"), std::string::npos) << error;
}

}  // namespace
}  // namespace airport::engine
