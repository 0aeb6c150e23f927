#pragma once
// The tutorial's run time, as far as the foundation needs it: whether a funnel is in progress.
// The funnels themselves come with the tutorial; until one runs, the flag stays false.
#include "foundation/tinkerholt/Singleton.h"
#include "rx/IReadOnlyReactiveProperty.h"
#include "rx/ReactiveProperty.h"

namespace airport {

class FunnelManager : public Tinkerholt::Singleton<FunnelManager> {
public:
    // True while a tutorial funnel runs; a subscriber gets the current value at once.
    const rx::IReadOnlyReactiveProperty<bool>& AFunnelIsInProgress() const { return aFunnelIsInProgress_; }

protected:
    rx::ReactiveProperty<bool> aFunnelIsInProgress_{false};
};

}  // namespace airport
