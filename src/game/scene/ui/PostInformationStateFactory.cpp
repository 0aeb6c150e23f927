#include "game/scene/ui/PostInformationStateFactory.h"

#include "game/data/tinkerholt/Times.h"
#include "game/scene/ui/PostInformationTriggers.h"

namespace airport {

PostInformationState PostInformationStateFactory::ReadyWhenHomepageOnTop() {
    PostInformationState state;
    state.Add([] { return PostInformationTriggers::HomePageOnTop() ? PostInformationStatus::Ready : PostInformationStatus::NotReady; });
    return state;
}

PostInformationState& PostInformationStateFactory::ExpiredFromTimeSpan(PostInformationState& state, TimeSpan span) {
    const int64_t expiry = Tinkerholt::Extensions::Times::GetCurrentIrlTimestamp() + static_cast<int64_t>(span.TotalSeconds());
    return state.Add([expiry] {
        return Tinkerholt::Extensions::Times::GetCurrentIrlTimestamp() >= expiry ? PostInformationStatus::Expired : PostInformationStatus::Ready;
    });
}

}  // namespace airport
