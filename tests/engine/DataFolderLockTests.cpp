// One run at a time in a data folder: the lock file, held while its owner lives.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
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

}  // namespace
}  // namespace airport::engine
