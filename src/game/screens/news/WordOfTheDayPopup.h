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
#include "game/screens/news/NewsPopupViews.h"
#include "game/services/liveops/news/WordOfTheDayParsingData.h"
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

namespace airport::WordOfTheDay {

class WordOfTheDayController;

class WordOfTheDayDisplayer : public NewsPopups::DisplayerBase<WordOfTheDayDisplayer, WordOfTheDayController, WordOfTheDayPages> {
public:
    static constexpr const char* kShownLog = "news popup (json to ui) shown: ";
    void Configure(WordOfTheDayPages* data, engine::Prefab wordOfTheDayTemplate, engine::Transform* parent) {
        ConfigureBase(data, std::move(wordOfTheDayTemplate), parent);
    }
    void InitController(WordOfTheDayController& controller);
    std::string TypeName() const override { return "WordOfTheDayDisplayer"; }
};

class WordOfTheDayController : public NewsPopups::ControllerBase<WordOfTheDayDisplayer, WordOfTheDayPages>, public jsontoui::IScreenClose {
public:
    void Configure(WordOfTheDayPages* data, jsontoui::Instantiator* instantiator) {
        _data = data;
        _instantiator = instantiator;
    }
    void Init();
    void ConstructContents();
    void OnNextTab(bool closeAtTheEnd);
    void OnPreviousTab();
    void Close() override;
    // The page's built screen (null when its root was not built).
    engine::GameObject* Tab(int index) const;
    std::string TypeName() const override { return "WordOfTheDayController"; }

private:
    void ShowTab(int index, bool shown);

    jsontoui::Instantiator* _instantiator = nullptr;
    std::vector<engine::Ref<engine::GameObject>> _tabs;
};

class WordOfTheDayScreenElementHandler : public NewsPopups::ScreenElementHandlerBase<WordOfTheDayPages> {
public:
    WordOfTheDayScreenElementHandler();
    std::string TypeName() const override { return "WordOfTheDayScreenElementHandler"; }
};

class WordOfTheDayTabController : public NewsPopups::TabControllerBase<WordOfTheDayTabController, WordOfTheDayController> {
public:
    void SetSeen(WordOfTheDayParsingData& page);
    // The page's duration from its document; none or not above 0: no timer.
    static float TimedDuration(WordOfTheDayParsingData& page);
    std::string TypeName() const override { return "WordOfTheDayTabController"; }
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

class WordOfTheDayDestroyOnSinglePage : public NewsPopups::DestroyOnSinglePageBase<WordOfTheDayController> {
public:
    std::string TypeName() const override { return "WordOfTheDayDestroyOnSinglePage"; }
};

// Its button is usable exactly while the page is past the first (on the first page: before the last).
class WordOfTheDayDisableButtonOnFirstPage : public NewsPopups::PageButtonSwitch<WordOfTheDayController, NewsPopups::PastTheFirstPage> {
public:
    std::string TypeName() const override { return "WordOfTheDayDisableButtonOnFirstPage"; }
};
class WordOfTheDayDisableOnLastPage : public NewsPopups::PageButtonSwitch<WordOfTheDayController, NewsPopups::BeforeTheLastPage> {
public:
    std::string TypeName() const override { return "WordOfTheDayDisableOnLastPage"; }
};

class WordOfTheDayNextTabButton : public NewsPopups::NextTabButtonBase<WordOfTheDayController> {
public:
    std::string TypeName() const override { return "WordOfTheDayNextTabButton"; }
};
class WordOfTheDayPreviousTabButton : public NewsPopups::PreviousTabButtonBase<WordOfTheDayController> {
public:
    std::string TypeName() const override { return "WordOfTheDayPreviousTabButton"; }
};
// The template's own close button (a page's document may hold none).
class WordOfTheDayCloseButton : public NewsPopups::CloseButtonBase<WordOfTheDayController> {
public:
    std::string TypeName() const override { return "WordOfTheDayCloseButton"; }
};

// Hold to pause the page; a press shorter than MaxShortReleaseDuration is a short release.
class WordOfTheDayPauseEventTrigger
    : public NewsPopups::PauseEventTriggerBase<WordOfTheDayPauseEventTrigger, WordOfTheDayController, WordOfTheDayTabController> {
public:
    std::string TypeName() const override { return "WordOfTheDayPauseEventTrigger"; }
};
class WordOfTheDayPauseNextTabEventTrigger : public WordOfTheDayPauseEventTrigger {
public:
    std::string TypeName() const override { return "WordOfTheDayPauseNextTabEventTrigger"; }

protected:
    void OnShortRelease() override { NextTab(); }
};
class WordOfTheDayPausePreviousTabEventTrigger : public WordOfTheDayPauseEventTrigger {
public:
    std::string TypeName() const override { return "WordOfTheDayPausePreviousTabEventTrigger"; }

protected:
    void OnShortRelease() override { PreviousTab(); }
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
