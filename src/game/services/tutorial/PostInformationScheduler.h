#pragma once
// The queue of things that take over the screen after loading (pending store transactions among
// them), by priority, higher first, one at a time. In its least form: entries are queued and
// logged, and RunNextPostInformation runs the next one; the trigger loop that runs them when the
// home screen is on top comes with the tutorial's screens.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "rx/Observable.h"

namespace airport {

struct PostInformationPriority {
    static constexpr int32_t WordOfTheDay = 10;
    static constexpr int32_t ReconnectionPopup = 100;
    static constexpr int32_t DailyReward = 1000;
    static constexpr int32_t ClassicFunnel = 1995;
    static constexpr int32_t CheckpointFunnel = 2000;
    static constexpr int32_t MandatoryFunnel = 2000;
    static constexpr int32_t PendingTransaction = 10000;
};

struct PostInformationEntry {
    // Starts the item; true while it runs, false once over. Called only when the entry runs.
    std::function<rx::Observable<bool>()> isRunningObservable;
    int32_t priority = 0;
    std::string method;  // "Owner.Function", for the log
    std::string Text() const;
};

class PostInformationScheduler {
public:
    static PostInformationScheduler& Instance();
    void Register(PostInformationEntry entry);
    void Register(std::function<rx::Observable<bool>()> running, int32_t priority, std::string method = {});
    // Runs the entry of highest priority (first registered among equals), if any; false when none.
    bool RunNextPostInformation();
    size_t Count() const;
    int32_t NextPriority() const;  // 0 when empty
    static void Log(const std::string& text);

private:
    std::map<int32_t, std::vector<PostInformationEntry>> sorted_;
};

}  // namespace airport
