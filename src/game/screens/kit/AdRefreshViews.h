#pragma once
// When the rewarded ads come back. AdRefreshCooldownView: while enabled, once a second (the first
// one second after it is enabled), the time until its origin's slot refreshes; nothing while the
// origin has no slot. BuildableSpeedUpAdRefreshTimer: once the game is ready, once a second and at
// each change of today's construction ads, "Ad Refresh In: " and the time until the construction
// ads' period ends; nothing before the ad settings are read. Both show the time with its latter
// part even when zero.
#include <cstdint>
#include <string>

#include "engine/MonoBehaviour.h"
#include "game/data/core/AdOrigin.h"
#include "game/data/core/GameReadyComponent.h"
#include "rx/CompositeDisposable.h"
#include "rx/Disposable.h"

namespace airport {
namespace engine::ui {
class Text;
}

class AdRefreshCooldownView : public engine::MonoBehaviour {
public:
    AdOrigin _origin = AdOrigin::ContractShopRefresh;
    engine::ui::Text* _textMesh = nullptr;

    // One tick's look: the slot's time to its refresh, when the origin has one.
    void Tick();
    std::string TypeName() const override { return "AdRefreshCooldownView"; }
    ~AdRefreshCooldownView() override { _ticks.Dispose(); }

protected:
    void OnEnable() override;
    void OnDisable() override { _ticks.Dispose(); }

private:
    rx::Disposable _ticks;
};

class BuildableSpeedUpAdRefreshTimer : public GameReadyComponent {
public:
    static constexpr const char* kPrefix = "Ad Refresh In: ";

    // The text now: the prefix and the time to the period's end, when there is one.
    void Show();
    std::string TypeName() const override { return "BuildableSpeedUpAdRefreshTimer"; }
    ~BuildableSpeedUpAdRefreshTimer() override { _subscriptions.Dispose(); }

protected:
    void OnGameReady() override;
    void OnDestroy() override { _subscriptions.Dispose(); }

private:
    engine::ui::Text* _timerText = nullptr;
    rx::CompositeDisposable _subscriptions;
};

}  // namespace airport
