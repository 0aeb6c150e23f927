// The embedded profiler's entry point and board-backed instance, and the device memory figures
// the offline replay sizes its chunks by.
#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "game/data/profiler/EmbeddedProfiler.h"
#include "game/data/profiler/EmbeddedProfilerBoard.h"
#include "game/data/profiler/EmbeddedProfilerInstance.h"
#include "game/data/profiler/EmptyEmbeddedProfilerInstance.h"
#include "game/data/profiler/MemoryUtils.h"
#include "game/data/profiler/ProfilerSampleInfo.h"
#include "platform/device/DeviceMemory.h"

namespace airport {
namespace {

// The entry point hands out an instance that does nothing, so measuring calls can stay in place
// without effect.
TEST(EmbeddedProfilerTest, EntryPointUsesOneEmptyInstanceAndLogsNothing) {
    engine::LogCapture logs;
    IEmbeddedProfilerInstance& first = EmbeddedProfiler::Instance();
    EXPECT_NE(dynamic_cast<EmptyEmbeddedProfilerInstance*>(&first), nullptr);
    EXPECT_EQ(&EmbeddedProfiler::Instance(), &first);
    EmbeddedProfilerBoard board;  // even with a board present nothing is measured
    EmbeddedProfiler::StartMeasure("GameDataInitializer.LoadSave");
    // Stopping an unknown name is silent here, while the board-backed instance logs an error for
    // it.
    EmbeddedProfiler::StopMeasure("Never.Started", true);
    EXPECT_TRUE(board.Entries().empty());
    EXPECT_TRUE(logs.Entries().empty());
}

// The instance records only while a board exists, so the order matters: first calls without a
// board, then the same name again with one.
TEST(EmbeddedProfilerTest, BoardInstanceMeasuresEachNameOnceAndReportsUnknownStops) {
    EmbeddedProfilerInstance instance;
    engine::LogCapture logs;
    instance.StartMeasure("A.Step");  // no board: ignored
    instance.StopMeasure("A.Step", false);
    EXPECT_TRUE(instance.InfoPerNames().empty());
    // Without a board even the stop of an unrecorded name logs nothing.
    EXPECT_TRUE(logs.Entries().empty());

    EmbeddedProfilerBoard board;
    instance.StartMeasure("A.Step");
    engine::EngineLoop::Step(1, 0.5);
    instance.StartMeasure("A.Step");  // the second start keeps the first span
    ASSERT_EQ(board.Entries().size(), 1u);
    // Kept to show at the end that neither the repeated start nor the stops move the start time.
    const float start = board.Entries()[0]->StartTime;

    instance.StopMeasure("Missing.Step", false);
    EXPECT_TRUE(logs.Contains(engine::LogType::Error,
                              "Trying to stop a Key in the LoadingMeasureAdapter that doesn't exist (key:Missing.Step)."));

    instance.StopMeasure("A.Step", false);
    const double elapsed = board.Entries()[0]->ElapsedTime();
    // Time passes after the first stop, so a second stop that measured again would give a longer
    // span.
    engine::EngineLoop::Step(1, 0.5);
    instance.StopMeasure("A.Step", true);  // a second stop keeps the time, takes the flag
    EXPECT_DOUBLE_EQ(board.Entries()[0]->ElapsedTime(), elapsed);
    EXPECT_TRUE(board.Entries()[0]->Error());
    EXPECT_FALSE(board.Entries()[0]->IsRunning());
    EXPECT_EQ(board.Entries()[0]->StartTime, start);
}

// Three entries are set up so that the orders differ: b starts first and stops with an error, a
// stops without one, and c is never stopped.
TEST(EmbeddedProfilerTest, BoardSortsByEachOrder) {
    EmbeddedProfilerBoard board;
    auto early = board.AddProfilerEntry("b", 1.0f);
    engine::EngineLoop::Step(1, 1.0);
    auto late = board.AddProfilerEntry("a", 2.0f);
    early->Stop(true);
    engine::EngineLoop::Step(1, 1.0);
    late->Stop(false);
    auto names = [&] {
        std::string out;
        for (const auto& e : board.Entries()) out += e->Name;
        return out;
    };
    auto running = board.AddProfilerEntry("c", 3.0f);
    engine::EngineLoop::Step(1, 5.0);  // the running one is now the longest

    board.Sort(EmbeddedProfilerBoard::SortType::Name);
    EXPECT_EQ(names(), "abc");
    board.Sort(EmbeddedProfilerBoard::SortType::StartTime);
    EXPECT_EQ(names(), "bac");
    board.Sort(EmbeddedProfilerBoard::SortType::ElapsedTime);
    // Where only the first letter is checked, the test leaves the order of the rest open. By
    // error, for example, a and c are equal, and by running, a and b are.
    EXPECT_EQ(names().substr(0, 1), "c");
    board.Sort(EmbeddedProfilerBoard::SortType::Error);
    EXPECT_EQ(names().substr(0, 1), "b");
    board.Sort(EmbeddedProfilerBoard::SortType::Running);
    EXPECT_EQ(names().substr(0, 1), "c");
}

// The setters change static figures, so the defaults read here hold only while no other total has
// been accepted earlier in the same process. A refused value leaves the old figure in place.
TEST(MemoryFiguresTest, DefaultsAreNonZeroAndZeroIsRefused) {
    EXPECT_EQ(MemoryUtils::TotalMemory(), 4096);
    EXPECT_FALSE(platform::DeviceMemory::SetTotalMemory(0));
    EXPECT_FALSE(platform::DeviceMemory::SetAvailableMemory(-5));
    EXPECT_EQ(platform::DeviceMemory::TotalMemory(), 4096);
    // Used memory is the total less the available memory, here 4096 - 2048.
    EXPECT_FLOAT_EQ(MemoryUtils::UsedMemory(), 4096.0f - 2048.0f);
}

TEST(MemoryFiguresTest, TotalIsKeptAndThresholdComputedOnce) {
    ASSERT_TRUE(platform::DeviceMemory::SetTotalMemory(8000));
    ASSERT_TRUE(platform::DeviceMemory::SetMemoryThreshold(1000));
    EXPECT_EQ(MemoryUtils::TotalMemory(), 8000);
    // The threshold comes out as the total less the platform's figure, 8000 - 1000.
    EXPECT_EQ(MemoryUtils::MemoryThreshold().Value(), 7000);
    platform::DeviceMemory::SetTotalMemory(2000);
    platform::DeviceMemory::SetMemoryThreshold(100);
    EXPECT_EQ(MemoryUtils::TotalMemory(), 8000);
    // Recomputing from the new platform figures would give 2000 - 100 = 1900.
    EXPECT_EQ(MemoryUtils::MemoryThreshold().Value(), 7000);
    // Available memory above the total reads as the total (used memory never negative).
    platform::DeviceMemory::SetAvailableMemory(9000);
    // The cap is the platform's own total, now 2000, and not the kept 8000. The 9000 is therefore
    // read as 2000, and 6000 remains as used.
    EXPECT_FLOAT_EQ(MemoryUtils::UsedMemory(), 8000.0f - 2000.0f);
}

}  // namespace
}  // namespace airport
