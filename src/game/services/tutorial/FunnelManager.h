#pragma once
// The tutorial's run time, as far as the foundation needs it: whether a funnel is in progress.
// No funnel runs yet (the tutorial's funnel run time will start them); the flag stays false.
#include "game/data/tinkerholt/Singleton.h"
#include "rx/IReadOnlyReactiveProperty.h"
#include "rx/ReactiveProperty.h"

namespace airport {

class FunnelManager : public Tinkerholt::Singleton<FunnelManager> {
public:
    FunnelManager();

    // True while a tutorial funnel runs; a subscriber gets the current value at once.
    const rx::IReadOnlyReactiveProperty<bool>& AFunnelIsInProgress() const { return aFunnelIsInProgress_; }

    // Whether every mandatory funnel is completed. The funnels' progress is not kept yet, so
    // there is no mandatory funnel left to do; the funnel progress (tutorial) fills this in.
    static constexpr bool kMandatoryFunnelsDoneWithoutTutorial = true;
    bool MandatoryFunnelsDone() const { return mandatoryFunnelsDone_; }
    void SetMandatoryFunnelsDone(bool done) { mandatoryFunnelsDone_ = done; }

protected:
    rx::ReactiveProperty<bool> aFunnelIsInProgress_{false};
    bool mandatoryFunnelsDone_ = kMandatoryFunnelsDoneWithoutTutorial;
};

}  // namespace airport
