#pragma once
// The HUD's and the loading screen's text displays: each follows one source and rewrites its label
// when the source changes. The texts are static functions, so that tests read them without a
// scene; the components subscribe when they start and end with their object.
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/Routine.h"
#include "engine/ui/Graphic.h"
#include "game/data/core/Variable.h"
#include "game/data/orvelle/ComponentWithReactiveProperty.h"
#include "platform/messenger/Messenger.h"
#include "rx/CompositeDisposable.h"
#include "rx/Disposable.h"

namespace airport {
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class HudDisplayTexts {
public:
    // "Aircraft simulated: {0} / {1}", {1} with group separators; empty below 1.
    static std::string AircraftSimulatedCount(int32_t simulated, int32_t toSimulate);
    // "-" for no boarded passenger, else boarded / theoretical as a percentage.
    static std::string BoardingRate(int64_t boarded, int64_t theoretical);
    static std::string PaxCount(int64_t count);
    // The average satisfaction (0..1) capped at 1, as a percentage.
    static std::string PaxSatisfaction(float average);
    // A value on a 0..100 scale as a percentage.
    static std::string Percentage(float value);
    // "-" when the total is below 1, else value / total as a percentage (not capped).
    static std::string Rate(int32_t value, int32_t total);
    // "{0}fps (v{1})"; empty (nothing to write) while the smoothed frame time is 0.
    static std::string Framerate(float fps, const std::string& version);
    static std::string SimulationIsRunning(bool running);
    static std::string PlayerId(const std::string& id);
    // The texts joined with " & ", then "...".
    static std::string FirstLoading(const std::vector<std::string>& texts);
    // The localized message of a start-up error (logged; an unknown kind is reported as an issue).
    static std::string InitializationError(const std::exception_ptr& error);
    // "BaseTranslation/Time/TimeDisplay" with the week, the localized day and "HH:mm:ss".
    static std::string Time(DateTime date);
    // The week of the year under the current culture's calendar rule and first day of the week.
    static int WeekOfYear(DateTime date);
    static std::string RelationshipTotal(int64_t total);
};

// ---- Generic bases ----

// A label fed by a data-asset variable: listens from creation to destruction.
template <class TVariable, class TObject>
class TextDisplayWithVariable : public engine::MonoBehaviour {
public:
    TVariable* variable = nullptr;
    engine::ui::Text* Text() const { return text_; }
    ~TextDisplayWithVariable() override { StopListening(); }

protected:
    virtual void OnVariableChanged(const TObject& value) = 0;
    void Awake() override {
        text_ = gameObject()->template GetComponent<engine::ui::Text>();
        if (!variable) return;
        listener_ = TVariable::MakeListener([this](const TObject& value) { OnVariableChanged(value); });
        variable->RegisterListener(listener_);
        listened_ = engine::Ref<TVariable>(variable);
    }
    void OnDestroy() override { StopListening(); }
    void Write(const std::string& value) {
        if (text_ && text_->text() != value) text_->SetText(value);
    }

private:
    // The listener goes with this object; the variable, an asset, may have gone first (a pack
    // freed before the scene): it is held weakly.
    void StopListening() {
        if (TVariable* listened = listened_.Get(); listened && listener_) listened->UnregisterListener(listener_);
        listened_ = nullptr;
        listener_.reset();
    }
    engine::ui::Text* text_ = nullptr;
    engine::Ref<TVariable> listened_;
    typename TVariable::Listener listener_;
};

// A label fed by an event-bus message of one argument, from creation to destruction.
template <class T>
class TextDisplayWithMessenger : public engine::MonoBehaviour {
public:
    engine::ui::Text* Text() const { return text_; }
    ~TextDisplayWithMessenger() override { StopListening(); }

protected:
    virtual std::string GetEventName() const = 0;
    virtual void UpdateText(const T& value) = 0;
    void Awake() override {
        text_ = gameObject()->template GetComponent<engine::ui::Text>();
        name_ = GetEventName();
        listener_ = platform::Messenger::AddListener<T>(name_, [this](const T& value) { UpdateText(value); });
    }
    void OnDestroy() override { StopListening(); }

private:
    void StopListening() {
        if (listener_ != platform::ListenerId::None) platform::Messenger::RemoveListener(name_, listener_);
        listener_ = platform::ListenerId::None;
    }
    engine::ui::Text* text_ = nullptr;
    std::string name_;
    platform::ListenerId listener_ = platform::ListenerId::None;
};

// ---- The displays (each on the label it writes) ----

// "Aircraft simulated: 3 / 1,250" while the offline simulation counts aircraft; empty below 1.
class AircraftSimulatedCountDisplay : public Orvelle::Text2DDisplayWithReactiveProperty<int32_t> {
protected:
    rx::Observable<int32_t> PropertyToObserve() override;
    std::string FormatValue(const int32_t& count) override;
};

// The boarded passengers over the theoretical ones, "-" before the first.
class BoardingRateDisplay : public Orvelle::Text2DDisplayWithReactiveProperty<int64_t> {
protected:
    rx::Observable<int64_t> PropertyToObserve() override;
    std::string FormatValue(const int64_t& boarded) override;
};

// The passengers welcomed so far, with group separators.
class PAXDisplay : public Orvelle::Text2DDisplayWithReactiveProperty<int64_t> {
protected:
    rx::Observable<int64_t> PropertyToObserve() override;
    std::string FormatValue(const int64_t& count) override { return HudDisplayTexts::PaxCount(count); }
};

// The airport's average passenger satisfaction (0..1), capped at 1.
class PAXSatisfactionDisplay : public Orvelle::Text2DDisplayWithReactiveProperty<float> {
protected:
    rx::Observable<float> PropertyToObserve() override;
    std::string FormatValue(const float& average) override { return HudDisplayTexts::PaxSatisfaction(average); }
};

// A value on a 0..100 scale as a percentage; the subclass names the value.
class PercentageDisplay : public Orvelle::Text2DDisplayWithReactiveProperty<float> {
protected:
    std::string FormatValue(const float& value) override { return HudDisplayTexts::Percentage(value); }
};

// The global satisfaction of the player's airlines (0..100).
class SatisfactionDisplay : public PercentageDisplay {
protected:
    rx::Observable<float> PropertyToObserve() override;
};

// The score of a variable over a total ("-" while the total is below 1), rewritten when either
// changes.
class RateDisplay : public TextDisplayWithVariable<IntVariable, int> {
public:
    IntVariable* _total = nullptr;
    ~RateDisplay() override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnVariableChanged(const int& value) override;

private:
    void Refresh();
    void StopListeningToTotal();
    IntVariable::Listener totalListener_;
    engine::Ref<IntVariable> listenedTotal_;
};

// The frame rate with the application's version. Each frame the frame time is smoothed, and the
// variable set to the rounded-up rate only when it moved by more than half a frame a second.
class FramerateDisplay : public TextDisplayWithVariable<FloatVariable, float> {
public:
    float SmoothedFrameTime() const { return _deltaTime; }
    // One frame's step of the smoothing (the frame time given).
    void Step(float frameTime);

protected:
    void Update() override;
    void OnVariableChanged(const float& fps) override;

private:
    float _deltaTime = 0.0f;
};

// The localized "the simulation is running" text while the offline simulation runs.
class SimulationIsRunningDisplay : public Orvelle::Text2DDisplayWithReactiveProperty<bool> {
protected:
    rx::Observable<bool> PropertyToObserve() override;
    std::string FormatValue(const bool& running) override { return HudDisplayTexts::SimulationIsRunning(running); }
};

// The offline simulation's state text.
class SimulationStateDisplay : public Orvelle::Text2DDisplayWithReactiveProperty<std::string> {
protected:
    rx::Observable<std::string> PropertyToObserve() override;
    std::string FormatValue(const std::string& state) override { return state; }
};

// "Player Id: " and the backend id; nothing without the backend manager or an id.
class UIPlayerIdText : public Orvelle::Text2DDisplayWithReactiveProperty<std::string> {
protected:
    rx::Observable<std::string> PropertyToObserve() override;
    std::string FormatValue(const std::string& id) override { return HudDisplayTexts::PlayerId(id); }
};

// The running start-up steps' texts, delivered on the main thread; left as they are once a
// start-up error is set (the error's text shows instead).
class UIFirstLoadingText : public engine::MonoBehaviour {
public:
    engine::ui::Text* Text() const { return text_; }
    ~UIFirstLoadingText() override { subscriptions_.Dispose(); }

protected:
    void Awake() override;
    void OnDestroy() override { subscriptions_.Dispose(); }

private:
    void Refresh();
    engine::ui::Text* text_ = nullptr;
    rx::CompositeDisposable subscriptions_;
};

// The start-up error's message, in red, once an error is set; nothing happens before. The
// start-up's own refusals show their message; the other kinds the error text of HudDisplayTexts.
class GameInitializationErrorText : public Orvelle::Text2DDisplayWithReactiveProperty<std::exception_ptr> {
public:
    static constexpr engine::Color kErrorColor{1, 0, 0, 1};

protected:
    rx::Observable<std::exception_ptr> PropertyToObserve() override;
    std::string FormatValue(const std::exception_ptr& error) override;
    void UpdateComponent(const std::exception_ptr& error) override;
};

// One random tip of its list, localized, at creation; an empty list is an error and shows nothing.
class LoadingTipsText : public engine::MonoBehaviour {
public:
    std::vector<std::string> _tips;
    engine::ui::Text* _text = nullptr;

protected:
    void Awake() override;
};

// The game date on a label, rewritten at most once per displayed second.
class TimeDisplay : public engine::MonoBehaviour {
public:
    engine::ui::Text* text = nullptr;
    // Shows the date unless its second is on screen already; true when it rewrote the label.
    bool Show(DateTime date);
    ~TimeDisplay() override { subscription_.Dispose(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    int64_t currentDisplayedTimeInSeconds_ = -1;
    rx::Disposable subscription_;
};

// A label that follows a reactive source through a text function (the passengers, the
// satisfaction, the boarding rate, the balance and the level on the HUD).
class ReactiveTextDisplay : public engine::MonoBehaviour {
public:
    engine::ui::Text* text = nullptr;
    // Subscribes for the object's lifetime; the current value is written at once.
    void Follow(rx::Disposable subscription) { subscription_ = std::move(subscription); }
    void Write(const std::string& value);
    // The value's source outlives the scene: a scene torn down without OnDestroy (the process's
    // reset at exit) must not leave it writing into a freed label.
    ~ReactiveTextDisplay() override { subscription_.Dispose(); }

protected:
    void OnDestroy() override { subscription_.Dispose(); }

private:
    rx::Disposable subscription_;
};

// The sum of the player's airlines' relationships, once the game is ready; rows added later are
// not followed.
class RelationshipTotalAmountTextView : public engine::MonoBehaviour {
public:
    engine::ui::Text* text = nullptr;
    ~RelationshipTotalAmountTextView() override { subscription_.Dispose(); }

protected:
    void Start() override;
    void OnDestroy() override { subscription_.Dispose(); }

private:
    rx::Disposable subscription_;
};

// An image that loads its picture from a web address (through the downloaded-file cache).
class ServerCachedImage : public engine::MonoBehaviour {
public:
    engine::ui::Image* image = nullptr;
    void SetUrl(const std::string& url);
    bool Loaded() const { return loaded_; }

protected:
    virtual void OnImageLoaded() {}
    void OnDisable() override;

private:
    engine::Routine Load(std::string url);
    bool loaded_ = false;
};

}  // namespace airport
