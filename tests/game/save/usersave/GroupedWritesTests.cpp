// Writes grouped by frame land at the end of the frame that closes their game minute (or their
// second of real time): the frames of one minute at the top speed are one commit, not one each,
// and nothing is lost whole or in part when the grouping is turned off or the save is closed.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/Clock.h"
#include "game/save/support/OpenSave.h"
#include "game/save/usersave/DatabaseUserSave.h"

namespace airport::testing {
namespace {

constexpr int64_t kMinuteStart = 1'700'000'040;  // a whole game minute
constexpr int64_t kTick = 10'000'000;            // one second of real time

class GroupedWrites : public OpenSave {
protected:
    void SetUp() override {
        OpenSave::SetUp();
        gameTime = kMinuteStart;
        DatabaseUserSave::SetGameTimeSource({[this] { return gameTime; }, [] { return false; }});
        save->SetGroupWritesByFrame(true);
    }
    void TearDown() override { DatabaseUserSave::SetGameTimeSource({}); }
    // One frame's write (the daily-processing day, with the game date's refresh).
    void Write(int64_t day) { ASSERT_TRUE(save->UpdateDailyProcessingDay(day)); }

    int64_t gameTime = 0;
};

TEST_F(GroupedWrites, TheFramesOfOneGameMinuteStayInOneTransactionUntilTheMinuteOrASecondIsOver) {
    struct Case {
        const char* what;
        int64_t gameSeconds;  // the game date's move after the first write
        int64_t realTicks;    // the real clock's move after the first write
        bool committed;
    };
    const Case cases[] = {
        {"the same game second", 0, 0, false},
        {"the minute's last second", 59, kTick / 2, false},
        {"the next game minute", 60, 0, true},
        {"a frame past the minute's end", 61, 0, true},
        {"a second of real time within the minute", 10, kTick, true},
        {"the real clock set back", 10, -kTick, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gameTime = kMinuteStart;
        Write(1);
        ASSERT_TRUE(save->FrameWritesOpen());
        gameTime += c.gameSeconds;
        engine::Clock::SetManualTicks(engine::Clock::UtcNowTicks() + c.realTicks);
        Write(2);
        EXPECT_TRUE(save->CommitFrameWritesIfDue());
        EXPECT_EQ(save->FrameWritesOpen(), !c.committed);
        // Whatever was due or not, the writes are all there once committed.
        EXPECT_TRUE(save->CommitFrameWrites());
        EXPECT_FALSE(save->FrameWritesOpen());
        EXPECT_EQ(One("SELECT daily_processing_day FROM date;"), "2");
    }
}

TEST_F(GroupedWrites, WithoutAGameDateEachFrameCommitsAndTurningTheGroupingOffLandsWhatWaits) {
    DatabaseUserSave::SetGameTimeSource({});
    Write(3);
    EXPECT_TRUE(save->CommitFrameWritesIfDue());
    EXPECT_FALSE(save->FrameWritesOpen());

    DatabaseUserSave::SetGameTimeSource({[this] { return gameTime; }, [] { return false; }});
    Write(4);
    EXPECT_TRUE(save->CommitFrameWritesIfDue());
    ASSERT_TRUE(save->FrameWritesOpen());
    save->SetGroupWritesByFrame(false);
    EXPECT_FALSE(save->FrameWritesOpen());
    Write(5);
    EXPECT_FALSE(save->FrameWritesOpen()) << "each write its own transaction again";
    EXPECT_EQ(One("SELECT daily_processing_day FROM date;"), "5");
}

}  // namespace
}  // namespace airport::testing
