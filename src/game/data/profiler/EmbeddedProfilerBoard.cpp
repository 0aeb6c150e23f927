/*
 * Keeps the profiler's spans in a list that can be reordered, and tracks the board in use through
 * one static raw pointer. Constructing a board makes it current, and lookups hand it out without
 * ownership.
 */
#include "game/data/profiler/EmbeddedProfilerBoard.h"

#include <algorithm>

#include "base/RuntimeRegistry.h"
#include "engine/PlayerPrefs.h"
#include "game/data/profiler/ProfilerSampleInfo.h"

namespace airport {
namespace {

EmbeddedProfilerBoard*& Current() {
    static EmbeddedProfilerBoard* board = nullptr;
    return board;
}
const RuntimeReset kReset("foundation.EmbeddedProfilerBoard", [] { Current() = nullptr; });

}  // namespace

EmbeddedProfilerBoard::EmbeddedProfilerBoard() {
    Current() = this;
    _shown = engine::PlayerPrefs::GetInt(kShowBoardPreference, 0) != 0;
}

EmbeddedProfilerBoard::~EmbeddedProfilerBoard() {
    // An older board destroyed after a newer one has registered must leave the newer one current.
    if (Current() == this) Current() = nullptr;
}

EmbeddedProfilerBoard* EmbeddedProfilerBoard::Instance() { return Current(); }

std::shared_ptr<ProfilerSampleInfo> EmbeddedProfilerBoard::AddProfilerEntry(const std::string& entryName, float startTime) {
    _entries.push_back(std::make_shared<ProfilerSampleInfo>(entryName, startTime));
    // The entry is shared with the caller, so a stop made through the returned pointer also shows
    // in this list.
    return _entries.back();
}

void EmbeddedProfilerBoard::Sort(SortType sortType) {
    using Entry = std::shared_ptr<ProfilerSampleInfo>;
    auto less = [sortType](const Entry& a, const Entry& b) {
        switch (sortType) {
            case SortType::ElapsedTime: return b->ElapsedTime() < a->ElapsedTime();
            case SortType::Error: return b->Error() < a->Error();
            case SortType::Name: return a->Name < b->Name;
            // The operands are swapped for descending order, so running spans come first.
            case SortType::Running: return b->IsRunning() < a->IsRunning();
            case SortType::StartTime:
            default: return a->StartTime < b->StartTime;
        }
    };
    // Stable, so spans with equal keys keep their order: sorting by name and then by error leaves
    // the names sorted within each group.
    std::stable_sort(_entries.begin(), _entries.end(), less);
}

}  // namespace airport
