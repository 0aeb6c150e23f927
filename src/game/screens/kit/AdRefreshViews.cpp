/*
 * Turns the ads' refresh timestamps into countdown texts, redrawn by a one-second interval on the
 * main thread. Each view subscribes with a reference to itself that is checked at every tick, and
 * disposes its subscriptions when it is disabled or destroyed.
 */
#include "game/screens/kit/AdRefreshViews.h"

#include "base/TimeSpan.h"
#include "engine/ui/Graphic.h"
#include "game/data/core/Utils.h"
#include "game/data/tinkerholt/Times.h"
#include "game/services/shop/VeilmarkAdManager.h"
#include "rx/Scheduler.h"
#include "rx/TimeOperators.h"

namespace airport {
namespace {

// The clock is read anew at each call, so a late tick still shows the right time: a target of 1090
// read at 1000 gives 90 seconds.
std::string TimeUntil(int64_t unixSeconds) {
    const int64_t now = Tinkerholt::Extensions::Times::GetCurrentIrlTimestamp();
    return Utils::ToSmartTimeDisplay(TimeSpan::FromSeconds(static_cast<double>(unixSeconds - now)), true);
}

// Real seconds: the views count down wall time, whatever the game's speed.
rx::Observable<int64_t> EverySecond() { return rx::Interval(TimeSpan::FromSeconds(1), rx::Scheduler::MainThreadIgnoreTimeScale()); }

}  // namespace

void AdRefreshCooldownView::OnEnable() {
    // Drops the earlier interval first, so enabling again leaves a single one running.
    _ticks.Dispose();
    engine::Ref<AdRefreshCooldownView> self(this);
    _ticks = EverySecond().Subscribe([self](const int64_t&) {
        if (AdRefreshCooldownView* view = self.Get()) view->Tick();
    });
}

void AdRefreshCooldownView::Tick() {
    Ad* ad = nullptr;
    if (!_textMesh || !VeilmarkAdManager::TryGetAd(_origin, ad)) return;
    _textMesh->SetText(TimeUntil(ad->NextRefreshTime()));
}

void BuildableSpeedUpAdRefreshTimer::OnGameReady() {
    _timerText = GetComponent<engine::ui::Text>();
    engine::Ref<BuildableSpeedUpAdRefreshTimer> self(this);
    const auto show = [self] {
        if (BuildableSpeedUpAdRefreshTimer* timer = self.Get()) timer->Show();
    };
    _subscriptions.Add(EverySecond().Subscribe([show](const int64_t&) { show(); }));
    // The first value delivered is skipped, so a redraw comes from later changes of the count.
    _subscriptions.Add(VeilmarkAdManager::BuildableAdsSeenToday().AsObservable().Skip(1).Subscribe([show](const int32_t&) { show(); }));
}

void BuildableSpeedUpAdRefreshTimer::Show() {
    const int64_t next = VeilmarkAdManager::BuildableAdNextRefreshTime();
    // Without a known end of period the label keeps its text.
    if (!_timerText || next <= 0) return;
    _timerText->SetText(std::string(kPrefix) + TimeUntil(next));
}

}  // namespace airport
