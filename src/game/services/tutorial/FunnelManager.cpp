#include "game/services/tutorial/FunnelManager.h"

#include "game/data/core/FunnelProgressSource.h"

namespace airport {
namespace {

// The foundation's utilities read the funnel flag through this.
const bool kFunnelProgressSource = [] {
    FunnelProgressSource::Source() = []() -> const rx::IReadOnlyReactiveProperty<bool>* {
        const FunnelManager* funnels = FunnelManager::Instance();
        return funnels ? &funnels->AFunnelIsInProgress() : nullptr;
    };
    return true;
}();

}  // namespace

// Out of line so that every program with a tutorial manager also has the source above.
FunnelManager::FunnelManager() = default;

}  // namespace airport
