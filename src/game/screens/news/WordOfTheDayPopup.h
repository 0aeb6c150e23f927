#pragma once
// The JSON-to-UI news popup: the selected pages one at a time, each a screen built from its
// document, a gauge a page filling over the page's duration (then the next page), tap zones that
// go back or forward on a short tap and pause while held, next and previous buttons, and the
// documents' own buttons (close, web address, in-game destination). Each page shown is marked
// seen. Opened by the post-information scheduler (Run), on the Popup layer with a pop handler
// that refuses the back action; closing it ends the scheduler's entry and empties the pages.
#include <memory>
#include <string>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "game/data/orvelle/BaseButton.h"
#include "game/screens/news/JsonToUiModels.h"
#include "game/screens/news/NewsGauges.h"
#include "rx/CompositeDisposable.h"
#include "rx/Disposable.h"
#include "rx/Observable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"

namespace airport::engine {
class Transform;
namespace ui {
class Button;
}
}  // namespace airport::engine

namespace airport::Orvelle {
class ScreenElement;
}

namespace jsontoui {
class Instantiator;
}

namespace airport {
class WordOfTheDayPages;
class WordOfTheDayParsingData;
}  // namespace airport

namespace airport::WordOfTheDay {

class WordOfTheDayController;

class WordOfTheDayDisplayer : public engine::MonoBehaviour {
public:
    // The displayer of the loaded scenes (searched again when the remembered one is gone).
    static WordOfTheDayDisplayer* Instance();
    void Configure(WordOfTheDayPages* data, engine::Prefab wordOfTheDayTemplate, engine::Transform* parent) {
        _data = data;
        _wordOfTheDayTemplate = std::move(wordOfTheDayTemplate);
        _parent = parent;
    }
    bool CanBeDisplayed() const;
    // False at once with nothing to show; else the popup made, and its running flag.
    rx::Observable<bool> Run();
    bool TryToDisplay();
    void CreateWordOfDay();
    WordOfTheDayController* Instantiate();
    void StartRunning() { _isRunning.OnNext(true); }
    void StopRunning() { _isRunning.OnNext(false); }
    WordOfTheDayPages* Data() const { return _data; }
    // The popup made last (null when none or closed).
    WordOfTheDayController* Current() const { return current_.Get(); }
    std::string TypeName() const override { return "WordOfTheDayDisplayer"; }

private:
    WordOfTheDayPages* _data = nullptr;
    engine::Prefab _wordOfTheDayTemplate;
    engine::Transform* _parent = nullptr;
    rx::Subject<bool> _isRunning;
    engine::Ref<WordOfTheDayController> current_;
};

class WordOfTheDayController : public engine::MonoBehaviour, public jsontoui::IScreenClose {
public:
    void Configure(WordOfTheDayPages* data, jsontoui::Instantiator* instantiator) {
        _data = data;
        _instantiator = instantiator;
    }
    void SetDisplayer(WordOfTheDayDisplayer* displayer) { displayer_ = displayer; }
    const rx::ReactiveProperty<int>& CurrentTabIndex() const { return _currentTabIndex; }
    int PageCount() const;
    std::shared_ptr<WordOfTheDayParsingData> Page(int index) const;
    void Init();
    void ConstructContents();
    void OnNextTab(bool closeAtTheEnd);
    void OnPreviousTab();
    void Close() override;
    // The page's built screen (null when its root was not built).
    engine::GameObject* Tab(int index) const;
    std::string TypeName() const override { return "WordOfTheDayController"; }

protected:
    void Update() override;
    void OnDisable() override { _disposables.Clear(); }

private:
    void ShowTab(int index, bool shown);

    WordOfTheDayPages* _data = nullptr;
    jsontoui::Instantiator* _instantiator = nullptr;
    engine::Ref<WordOfTheDayDisplayer> displayer_;
    rx::ReactiveProperty<int> _currentTabIndex{-1};
    rx::CompositeDisposable _disposables;
    std::vector<engine::Ref<engine::GameObject>> _tabs;
    bool announced_ = false;
};

class WordOfTheDayScreenElementHandler : public engine::MonoBehaviour {
public:
    WordOfTheDayScreenElementHandler();
    ~WordOfTheDayScreenElementHandler() override;
    void SetData(WordOfTheDayPages* data) { _data = data; }
    Orvelle::ScreenElement& Element() { return *_element; }
    std::string TypeName() const override { return "WordOfTheDayScreenElementHandler"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::unique_ptr<Orvelle::ScreenElement> _element;
    WordOfTheDayPages* _data = nullptr;
};

class WordOfTheDayTabController : public engine::MonoBehaviour {
public:
    void Configure(GaugeGrid* gaugeGrid) { _gaugeGrid = gaugeGrid; }
    void SetSeen(WordOfTheDayParsingData& page);
    void StartDisplayTab(int index);
    void StartGaugeViews(int index);
    void ActualizeGaugeFill(int index, float fill);
    void PauseTimer() { _normalizedTimer.Pause(); }
    void ResumeTimer() { _normalizedTimer.Resume(); }
    const std::vector<GaugeView*>& Gauges() const { return _gaugeViewList; }
    std::string TypeName() const override { return "WordOfTheDayTabController"; }

protected:
    void Awake() override;
    void OnDisable() override { _disposables.Clear(); }
    void OnDestroy() override { _lifetime.Dispose(); }

private:
    GaugeGrid* _gaugeGrid = nullptr;
    rx::CompositeDisposable _disposables;
    rx::Disposable _lifetime;
    NormalizedTimer _normalizedTimer;
    engine::Ref<WordOfTheDayController> _dataHolder;
    std::vector<GaugeView*> _gaugeViewList;
};

class WordOfTheDayPageView : public engine::MonoBehaviour {
public:
    const rx::ReactiveProperty<int>& Index() const { return _index; }
    void Init(int index);
    std::string TypeName() const override { return "WordOfTheDayPageView"; }

protected:
    void OnDestroy() override { _disposable.Dispose(); }

private:
    rx::ReactiveProperty<int> _index{-1};
    rx::Disposable _disposable;
};

class WordOfTheDayDestroyOnSinglePage : public engine::MonoBehaviour {
public:
    std::string TypeName() const override { return "WordOfTheDayDestroyOnSinglePage"; }

protected:
    void Awake() override;
};

// Its button is usable exactly while the page is past the first (on the first page: before the last).
class WordOfTheDayDisableButtonOnFirstPage : public engine::MonoBehaviour {
public:
    std::string TypeName() const override { return "WordOfTheDayDisableButtonOnFirstPage"; }

protected:
    void Awake() override;
    void OnDestroy() override { _subscription.Dispose(); }

private:
    rx::Disposable _subscription;
};
class WordOfTheDayDisableOnLastPage : public engine::MonoBehaviour {
public:
    std::string TypeName() const override { return "WordOfTheDayDisableOnLastPage"; }

protected:
    void Awake() override;
    void OnDestroy() override { _subscription.Dispose(); }

private:
    rx::Disposable _subscription;
};

class WordOfTheDayNextTabButton : public Orvelle::BaseButton {
public:
    bool _closeAtTheEnd = true;
    std::string TypeName() const override { return "WordOfTheDayNextTabButton"; }

protected:
    void Awake() override;
    void OnClick() override;

private:
    engine::Ref<WordOfTheDayController> _dataHolder;
};
class WordOfTheDayPreviousTabButton : public Orvelle::BaseButton {
public:
    std::string TypeName() const override { return "WordOfTheDayPreviousTabButton"; }

protected:
    void Awake() override;
    void OnClick() override;

private:
    engine::Ref<WordOfTheDayController> _dataHolder;
};
// The template's own close button (a page's document may hold none).
class WordOfTheDayCloseButton : public Orvelle::BaseButton {
public:
    std::string TypeName() const override { return "WordOfTheDayCloseButton"; }

protected:
    void Awake() override;
    void OnClick() override;

private:
    engine::Ref<WordOfTheDayController> _dataHolder;
};

// Hold to pause the page; a press shorter than MaxShortReleaseDuration is a short release.
class WordOfTheDayPauseEventTrigger : public engine::MonoBehaviour {
public:
    float MaxShortReleaseDuration = 0.5f;
    virtual void OnPointerDown();
    virtual void OnPointerUp();
    std::string TypeName() const override { return "WordOfTheDayPauseEventTrigger"; }

protected:
    void Awake() override;
    virtual void OnShortRelease() {}

    engine::Ref<WordOfTheDayTabController> _tabController;
    engine::Ref<WordOfTheDayController> _dataHolder;

private:
    double _pressedTime = 0;
};
class WordOfTheDayPauseNextTabEventTrigger : public WordOfTheDayPauseEventTrigger {
public:
    std::string TypeName() const override { return "WordOfTheDayPauseNextTabEventTrigger"; }

protected:
    void OnShortRelease() override;
};
class WordOfTheDayPausePreviousTabEventTrigger : public WordOfTheDayPauseEventTrigger {
public:
    std::string TypeName() const override { return "WordOfTheDayPausePreviousTabEventTrigger"; }

protected:
    void OnShortRelease() override;
};

class DeepLinkingTargetResolver : public engine::MonoBehaviour, public jsontoui::IDeepLinkingTargetResolver {
public:
    void Redirect(const std::string& deeplink) override;
    static void Resolve(DeepLinkTarget target) { DeepLinkTargets::Resolve(target); }
    static std::optional<BundleType> GetBundleType(DeepLinkTarget target) { return DeepLinkTargets::GetBundleType(target); }
    std::string TypeName() const override { return "DeepLinkingTargetResolver"; }
};

// The popup's template: a darkened full-screen canvas, the page area the documents are built
// into, the gauge row, the two tap zones, the previous, next and close buttons.
engine::Prefab PopupTemplate(WordOfTheDayPages* data);

}  // namespace airport::WordOfTheDay
