#pragma once
// The list of spans the board-backed profiler fills, with the board's sort orders. This holds the
// data and its order; there are no on-screen cells yet (the board's screen will draw them).
#include <memory>
#include <string>
#include <vector>

namespace airport {

class ProfilerSampleInfo;

class EmbeddedProfilerBoard {
public:
    enum class SortType { StartTime = 0, ElapsedTime = 1, Error = 2, Name = 3, Running = 4 };
    static constexpr const char* kShowBoardPreference = "ShowEmbeddedProfilerBoard";

    EmbeddedProfilerBoard();
    ~EmbeddedProfilerBoard();

    // The board in use, or null. A new board registers itself; the preference decides whether it
    // is shown.
    static EmbeddedProfilerBoard* Instance();

    std::shared_ptr<ProfilerSampleInfo> AddProfilerEntry(const std::string& entryName, float startTime);
    void Sort(SortType sortType);
    const std::vector<std::shared_ptr<ProfilerSampleInfo>>& Entries() const { return _entries; }

    void Show() { _shown = true; }
    void Close() { _shown = false; }
    bool IsShown() const { return _shown; }

private:
    std::vector<std::shared_ptr<ProfilerSampleInfo>> _entries;
    bool _shown = false;
};

}  // namespace airport
