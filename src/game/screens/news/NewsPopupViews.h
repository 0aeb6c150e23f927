#pragma once
// The views both news popups share, written once over the popup's controller: the displayer that
// makes the popup from its template and reports it running, the controller's page list and its
// close, the screen element that holds the popup on the Popup layer (the back action never closes
// it), the tab controller with its gauges and timer, the views that follow the current page, the
// next, previous and close buttons and the tap zones that pause while held.
//
// Each popup keeps its own classes (their names are the ones the templates, scenes and tests look
// up), derived from these with the popup's own types:
// - a displayer Derived of DisplayerBase<Derived, Controller, Data> gives InitController(Controller&)
//   and kShownLog, the start of its "shown" log line;
// - a controller of ControllerBase<Displayer, Data> reads its pages from Data::Value();
// - a tab controller Derived of TabControllerBase<Derived, Controller> gives SetSeen(page) and
//   TimedDuration(page) (seconds, 0 when the page has no timer).
#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "game/data/kilnor/LogBuilder.h"
#include "game/data/orvelle/BaseButton.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/screens/news/NewsGauges.h"
#include "game/services/liveops/news/NewsPageSelection.h"
#include "rx/CompositeDisposable.h"
#include "rx/Disposable.h"
#include "rx/Observable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"

namespace airport::NewsPopups {

inline const Kilnor::LogBuilder& NewsLog() { return NewsPagesLog(); }

template <class Derived, class Controller, class DataT>
class DisplayerBase : public engine::MonoBehaviour {
public:
    // The displayer of the loaded scenes (searched again when the remembered one is gone).
    static Derived* Instance() {
        static engine::Ref<Derived> remembered;
        if (Derived* found = remembered.Get()) return found;
        Derived* found = engine::Object::FindObjectOfType<Derived>();
        remembered = found;
        return found;
    }
    bool CanBeDisplayed() const { return _data && !_data->Value().empty(); }
    // False at once with nothing to show; else the popup made, and its running flag.
    rx::Observable<bool> Run() {
        if (!CanBeDisplayed()) return rx::Return(false);
        std::string ids;
        for (const auto& page : _data->Value()) ids += (ids.empty() ? "" : ",") + page->Id;
        NewsLog().Write(std::string(Derived::kShownLog) + ids);
        CreateWordOfDay();
        return _isRunning;
    }
    bool TryToDisplay() {
        if (!CanBeDisplayed()) return false;
        CreateWordOfDay();
        return true;
    }
    void CreateWordOfDay() {
        if (Controller* controller = Instantiate()) static_cast<Derived*>(this)->InitController(*controller);
    }
    Controller* Instantiate() {
        if (!_template.IsValid()) return nullptr;
        engine::GameObject* copy = engine::Instantiate(_template, _parent);
        Controller* controller = copy->GetComponent<Controller>();
        if (controller) controller->SetDisplayer(static_cast<Derived*>(this));
        current_ = controller;
        return controller;
    }
    void StartRunning() { _isRunning.OnNext(true); }
    void StopRunning() { _isRunning.OnNext(false); }
    DataT* Data() const { return _data; }
    // The popup made last (null when none or closed).
    Controller* Current() const { return current_.Get(); }

protected:
    void ConfigureBase(DataT* data, engine::Prefab popupTemplate, engine::Transform* parent) {
        _data = data;
        _template = std::move(popupTemplate);
        _parent = parent;
    }

private:
    DataT* _data = nullptr;
    engine::Prefab _template;
    engine::Transform* _parent = nullptr;
    rx::Subject<bool> _isRunning;
    engine::Ref<Controller> current_;
};

template <class Displayer, class DataT>
class ControllerBase : public engine::MonoBehaviour {
public:
    void SetDisplayer(Displayer* displayer) { displayer_ = displayer; }
    const rx::ReactiveProperty<int>& CurrentTabIndex() const { return _currentTabIndex; }
    int PageCount() const { return _data ? static_cast<int>(_data->Value().size()) : 0; }
    auto Page(int index) const -> std::remove_cvref_t<decltype(std::declval<DataT&>().Value()[0])> {
        if (!_data || index < 0 || index >= PageCount()) return nullptr;
        return _data->Value()[static_cast<size_t>(index)];
    }

protected:
    void Update() override {
        if (announced_) return;
        announced_ = true;
        if (Displayer* displayer = displayer_.Get()) displayer->StartRunning();
    }
    void OnDisable() override { _disposables.Clear(); }
    // Logs the close, tells the displayer the popup stopped and destroys it.
    void CloseWithLog(const char* line) {
        NewsLog().Write(line);
        if (Displayer* displayer = displayer_.Get()) displayer->StopRunning();
        engine::Object::DestroyImmediate(gameObject());
    }

    DataT* _data = nullptr;
    rx::ReactiveProperty<int> _currentTabIndex{-1};
    rx::CompositeDisposable _disposables;

private:
    engine::Ref<Displayer> displayer_;
    bool announced_ = false;
};

// The popup's screen element, opened when the popup is made and closed, with its pages emptied,
// when it goes.
template <class Data>
class ScreenElementHandlerBase : public engine::MonoBehaviour {
public:
    void SetData(Data* data) { _data = data; }
    Orvelle::ScreenElement& Element() { return *_element; }

protected:
    explicit ScreenElementHandlerBase(std::unique_ptr<Orvelle::ScreenElement> element) : _element(std::move(element)) {}
    // The back action never closes the popup: only its buttons do.
    void Awake() override { _element->Open(ScreenLayer::Popup, [] { return false; }, false); }
    void OnDestroy() override {
        _element->Close();
        if (_data) _data->Clear();
    }

private:
    std::unique_ptr<Orvelle::ScreenElement> _element;
    Data* _data = nullptr;
};

template <class Derived, class Controller>
class TabControllerBase : public engine::MonoBehaviour {
public:
    void Configure(GaugeGrid* gaugeGrid) { _gaugeGrid = gaugeGrid; }
    void StartDisplayTab(int index) {
        Controller* holder = _dataHolder.Get();
        if (!holder) return;
        if (auto page = holder->Page(index)) static_cast<Derived*>(this)->SetSeen(*page);
        _disposables.Clear();
        if (holder->PageCount() > 1) StartGaugeViews(index);
    }
    void StartGaugeViews(int index) {
        Controller* holder = _dataHolder.Get();
        const int count = static_cast<int>(_gaugeViewList.size());
        if (index > 0 && index - 1 < count) _gaugeViewList[static_cast<size_t>(index - 1)]->SetGaugeFill(1);
        if (index < count - 1) _gaugeViewList[static_cast<size_t>(index + 1)]->SetGaugeFill(0);
        auto page = holder ? holder->Page(index) : nullptr;
        const float duration = page ? Derived::TimedDuration(*page) : 0.0f;
        if (duration <= 0) {
            // No timer: the page stays, its gauge all but full, until the player moves on.
            ActualizeGaugeFill(index, 0.999f);
            return;
        }
        const engine::Ref<Derived> self(static_cast<Derived*>(this));
        _disposables.Add(_normalizedTimer.NormalizedCumulativeTimeObservable(duration, 0).Subscribe([self, index](const float& fill) {
            if (Derived* tabs = self.Get()) tabs->ActualizeGaugeFill(index, fill);
        }));
    }
    void ActualizeGaugeFill(int index, float fill) {
        if (fill >= 1) {
            if (Controller* holder = _dataHolder.Get()) holder->OnNextTab(false);
            return;
        }
        if (index >= 0 && index < static_cast<int>(_gaugeViewList.size())) _gaugeViewList[static_cast<size_t>(index)]->SetGaugeFill(fill);
    }
    void PauseTimer() { _normalizedTimer.Pause(); }
    void ResumeTimer() { _normalizedTimer.Resume(); }
    const std::vector<GaugeView*>& Gauges() const { return _gaugeViewList; }

protected:
    void Awake() override {
        _dataHolder = GetComponentInParent<Controller>(true);
        Controller* holder = _dataHolder.Get();
        if (!holder) return;
        if (_gaugeGrid) {
            if (holder->PageCount() > 1) _gaugeViewList = _gaugeGrid->CreateGauges(holder->PageCount());
            else _gaugeGrid->Hide();
        }
        const engine::Ref<Derived> self(static_cast<Derived*>(this));
        _lifetime = holder->CurrentTabIndex().Where([](const int& index) { return index >= 0; }).Subscribe([self](const int& index) {
            if (Derived* tabs = self.Get()) tabs->StartDisplayTab(index);
        });
    }
    void OnDisable() override { _disposables.Clear(); }
    void OnDestroy() override { _lifetime.Dispose(); }

private:
    GaugeGrid* _gaugeGrid = nullptr;
    rx::CompositeDisposable _disposables;
    rx::Disposable _lifetime;
    NormalizedTimer _normalizedTimer;
    engine::Ref<Controller> _dataHolder;
    std::vector<GaugeView*> _gaugeViewList;
};

// Its object goes when the popup has a single page.
template <class Controller>
class DestroyOnSinglePageBase : public engine::MonoBehaviour {
protected:
    void Awake() override {
        Controller* holder = GetComponentInParent<Controller>(true);
        if (holder && holder->PageCount() <= 1) engine::Object::Destroy(gameObject());
    }
};

// Its button is usable exactly while Rule(current page, page count) holds.
template <class Controller, bool (*Rule)(int index, int count)>
class PageButtonSwitch : public engine::MonoBehaviour {
protected:
    void Awake() override {
        auto* button = gameObject()->GetComponent<engine::ui::Button>();
        Controller* holder = GetComponentInParent<Controller>(true);
        if (!button || !holder) return;
        const engine::Ref<engine::ui::Button> kept(button);
        const engine::Ref<Controller> owner(holder);
        _subscription = holder->CurrentTabIndex()
                            .Select([owner](const int& index) {
                                Controller* h = owner.Get();
                                return h && Rule(index, h->PageCount());
                            })
                            .DistinctUntilChanged()
                            .Subscribe([kept](const bool& on) {
                                if (engine::ui::Button* b = kept.Get()) b->interactable = on;
                            });
    }
    void OnDestroy() override { _subscription.Dispose(); }

private:
    rx::Disposable _subscription;
};
inline bool PastTheFirstPage(int index, int) { return index > 0; }
inline bool BeforeTheLastPage(int index, int count) { return index < count - 1; }

template <class Controller>
class NextTabButtonBase : public Orvelle::BaseButton {
public:
    bool _closeAtTheEnd = true;

protected:
    void Awake() override {
        BaseButton::Awake();
        _dataHolder = GetComponentInParent<Controller>(true);
    }
    void OnClick() override {
        if (Controller* holder = _dataHolder.Get()) holder->OnNextTab(_closeAtTheEnd);
    }

private:
    engine::Ref<Controller> _dataHolder;
};

template <class Controller>
class PreviousTabButtonBase : public Orvelle::BaseButton {
protected:
    void Awake() override {
        BaseButton::Awake();
        _dataHolder = GetComponentInParent<Controller>(true);
    }
    void OnClick() override {
        if (Controller* holder = _dataHolder.Get()) holder->OnPreviousTab();
    }

private:
    engine::Ref<Controller> _dataHolder;
};

template <class Controller>
class CloseButtonBase : public Orvelle::BaseButton {
protected:
    void Awake() override {
        BaseButton::Awake();
        _dataHolder = GetComponentInParent<Controller>(true);
    }
    void OnClick() override {
        if (Controller* holder = _dataHolder.Get()) holder->Close();
    }

private:
    engine::Ref<Controller> _dataHolder;
};

// Hold to pause the page; a press shorter than MaxShortReleaseDuration is a short release.
template <class Derived, class Controller, class TabController>
class PauseEventTriggerBase : public engine::MonoBehaviour {
public:
    float MaxShortReleaseDuration = 0.5f;
    virtual void OnPointerDown() {
        _pressedTime = engine::Time::TimeAsDouble();
        if (TabController* tabs = _tabController.Get()) tabs->PauseTimer();
    }
    virtual void OnPointerUp() {
        if (TabController* tabs = _tabController.Get()) tabs->ResumeTimer();
        if (engine::Time::TimeAsDouble() - _pressedTime < MaxShortReleaseDuration) OnShortRelease();
    }

protected:
    void Awake() override {
        _tabController = GetComponentInParent<TabController>(true);
        _dataHolder = GetComponentInParent<Controller>(true);
        auto* trigger = gameObject()->GetComponent<engine::ui::EventTrigger>();
        if (!trigger) trigger = gameObject()->AddComponent<engine::ui::EventTrigger>();
        const engine::Ref<Derived> self(static_cast<Derived*>(this));
        trigger->AddListener(engine::ui::EventTriggerType::PointerDown, [self](const engine::ui::PointerEventData&) {
            if (Derived* zone = self.Get()) zone->OnPointerDown();
        });
        trigger->AddListener(engine::ui::EventTriggerType::PointerUp, [self](const engine::ui::PointerEventData&) {
            if (Derived* zone = self.Get()) zone->OnPointerUp();
        });
    }
    virtual void OnShortRelease() {}
    // The two zones' short releases.
    void NextTab() {
        if (Controller* holder = _dataHolder.Get()) holder->OnNextTab(false);
    }
    void PreviousTab() {
        if (Controller* holder = _dataHolder.Get()) holder->OnPreviousTab();
    }

    engine::Ref<TabController> _tabController;
    engine::Ref<Controller> _dataHolder;

private:
    double _pressedTime = 0;
};

}  // namespace airport::NewsPopups
