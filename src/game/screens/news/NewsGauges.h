#pragma once
// What both news popups share: the row of page gauges (one filled image a page), the pausable
// timer that fills the shown page's gauge (the fraction of its duration run, counted per
// unpaused frame, on past 1), and the deep-link targets of the pages' buttons.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "engine/Prefab.h"
#include "game/data/core/BundleType.h"
#include "rx/Observable.h"

namespace airport::engine::ui {
class Image;
}

namespace airport {

class NormalizedTimer {
public:
    // start / duration first, then once a frame while not paused the running sum of
    // frame time / duration; clears the pause when subscribed.
    rx::Observable<float> NormalizedCumulativeTimeObservable(float duration, float start);
    // Once a frame while not paused: frame time / duration.
    rx::Observable<float> IntervalDeltaTimeObservable(float duration);
    void Pause() { *_paused = true; }
    void Resume() { *_paused = false; }
    bool Paused() const { return *_paused; }

private:
    std::shared_ptr<bool> _paused = std::make_shared<bool>(false);
};

class GaugeView : public engine::MonoBehaviour {
public:
    void SetGauge(engine::ui::Image* gauge) { _gauge = gauge; }
    void SetGaugeFill(float fill);
    float Fill() const;
    std::string TypeName() const override { return "GaugeView"; }

protected:
    void OnEnable() override { SetGaugeFill(0); }

private:
    engine::ui::Image* _gauge = nullptr;
};

class GaugeGrid : public engine::MonoBehaviour {
public:
    void SetModel(engine::Prefab model) { _model = std::move(model); }
    // That many copies of the model, in order, laid side by side over the grid's width.
    std::vector<GaugeView*> CreateGauges(int count);
    GaugeView* InstantiateGauge();
    void Hide();
    std::string TypeName() const override { return "GaugeGrid"; }

    // A thin bar: its track and the fill over it.
    static engine::Prefab DefaultModel();

private:
    engine::Prefab _model;
};

// The in-game destinations of the pages' buttons, for both families.
enum class DeepLinkTarget : int32_t { Shop_Tokens = 0, Shop_Packs = 1, Shop_HC = 2, Shop_SC = 3, Shop_Workers = 4, AirlineUnlock = 5, Settings = 6 };
using DeepLinkAccessTarget = DeepLinkTarget;

struct DeepLinkTargets {
    // A member name in exact case or a decimal number; the number need not name a member.
    static std::optional<DeepLinkTarget> Read(std::string_view text);
    // The shop section of targets 0 to 4, none for the others.
    static std::optional<BundleType> GetBundleType(DeepLinkTarget target);
    // Goes to the destination; a value without one does nothing.
    static void Resolve(DeepLinkTarget target);
};

}  // namespace airport
