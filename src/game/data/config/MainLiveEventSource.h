#pragma once
// The live event in progress for the content types that change during one (upgrade levels). The
// live operations set the source once per program (LiveEventManager.cpp); unset, no event runs.
#include <functional>

namespace airport {

class LiveEventData;

class MainLiveEventSource {
public:
    // The data of the main live event while it is in progress; null otherwise.
    static std::function<const LiveEventData*()>& Source() {
        static std::function<const LiveEventData*()> source;
        return source;
    }
    static const LiveEventData* InProgress() { return Source() ? Source()() : nullptr; }
};

}  // namespace airport
