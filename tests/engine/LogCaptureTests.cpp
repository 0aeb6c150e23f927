// Captures read while other threads log.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "engine/Debug.h"

namespace airport::engine {
namespace {

TEST(ServicesLogCapture, ReadingWhileAnotherThreadLogs) {
    constexpr int kLines = 2000;
    Debug::SetStandardErrorEnabled(false);
    LogCapture capture;
    std::atomic<bool> done{false};
    std::thread logger([&] {
        for (int i = 0; i < kLines; ++i) Debug::Log("line " + std::to_string(i));
        done = true;
    });
    std::size_t seen = 0;
    bool ordered = true;
    while (!done) {
        const auto entries = capture.Entries();
        ordered = ordered && entries.size() >= seen &&
                  (entries.empty() || entries.back().message == "line " + std::to_string(entries.size() - 1));
        seen = entries.size();
        (void)capture.Contains(LogType::Log, "line 0");
        (void)capture.Messages(LogType::Log);
    }
    // Joining first makes the final count exact and ensures that no line arrives after Clear.
    logger.join();
    EXPECT_TRUE(ordered);
    EXPECT_EQ(capture.Entries().size(), static_cast<std::size_t>(kLines));
    capture.Clear();
    EXPECT_TRUE(capture.Entries().empty());
}

}  // namespace
}  // namespace airport::engine
