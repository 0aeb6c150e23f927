#pragma once
// Writes the meal stocks of the catering buildings to the save one period after they change
// (not at every change): the timer runs while any simulation catering building is dirty, and each
// tick writes the dirty stocks, which marks them clean and so stops the timer.
#include "rx/CompositeDisposable.h"
#include "game/simulation/core/Cron.h"

namespace airport {

class EngineCateringBuilding;

class CateringMealsCron : public Cron {
public:
    using Cron::Cron;
    ~CateringMealsCron() override { subscriptions_.Dispose(); }

    // The period: the configured game seconds divided by the game speed of this moment (speed 0
    // counts as the default speed), so that it equals the configured game time at that speed. It
    // is fixed here: a later change of speed does not change it.
    void GetInfoFromConfig(const CronConfig& config) override;
    // False without a simulation catering building; otherwise whether one of them is dirty.
    bool ShouldRun() override;
    // Watches the dirty flag of every simulation catering building listed now. The buildable
    // registry calls OnCateringAdded for each placed catering building, those present and each
    // one added later, once it lists placed buildables.
    void RegisterListeners() override;
    // Unless the offline replay runs (the buildings then stay dirty for the next tick), writes
    // the dirty stocks to the open save.
    void CallOnce() override;

    void OnCateringAdded(EngineCateringBuilding* cateringBuilding);
    void OnDirtyChanged(bool isDirty);

private:
    void WatchDirtyFlag(EngineCateringBuilding& cateringBuilding);

    rx::CompositeDisposable subscriptions_;
};

}  // namespace airport
