#include "game/screens/news/WordOfTheDayPopup.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/kilnor/LogBuilder.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/kit/DrawingKit.h"
#include "game/screens/news/Instantiator.h"
#include "game/services/liveops/news/WordOfDayPlayerPrefSeen.h"
#include "game/services/liveops/news/WordOfTheDayParsingData.h"

namespace airport::WordOfTheDay {
namespace {

const Kilnor::LogBuilder& NewsLog() {
    static const Kilnor::LogBuilder log("WordOfTheDay");
    return log;
}

}  // namespace

// ---- displayer ----

WordOfTheDayDisplayer* WordOfTheDayDisplayer::Instance() {
    static engine::Ref<WordOfTheDayDisplayer> remembered;
    if (WordOfTheDayDisplayer* found = remembered.Get()) return found;
    WordOfTheDayDisplayer* found = engine::Object::FindObjectOfType<WordOfTheDayDisplayer>();
    remembered = found;
    return found;
}

bool WordOfTheDayDisplayer::CanBeDisplayed() const { return _data && !_data->Value().empty(); }

rx::Observable<bool> WordOfTheDayDisplayer::Run() {
    if (!CanBeDisplayed()) return rx::Return(false);
    std::string ids;
    for (const auto& page : _data->Value()) ids += (ids.empty() ? "" : ",") + page->Id;
    NewsLog().Write("news popup (json to ui) shown: " + ids);
    CreateWordOfDay();
    return _isRunning;
}

bool WordOfTheDayDisplayer::TryToDisplay() {
    if (!CanBeDisplayed()) return false;
    CreateWordOfDay();
    return true;
}

void WordOfTheDayDisplayer::CreateWordOfDay() {
    if (WordOfTheDayController* controller = Instantiate()) controller->Init();
}

WordOfTheDayController* WordOfTheDayDisplayer::Instantiate() {
    if (!_wordOfTheDayTemplate.IsValid()) return nullptr;
    engine::GameObject* copy = engine::Instantiate(_wordOfTheDayTemplate, _parent);
    WordOfTheDayController* controller = copy->GetComponent<WordOfTheDayController>();
    if (controller) controller->SetDisplayer(this);
    current_ = controller;
    return controller;
}

// ---- controller ----

int WordOfTheDayController::PageCount() const { return _data ? static_cast<int>(_data->Value().size()) : 0; }

std::shared_ptr<WordOfTheDayParsingData> WordOfTheDayController::Page(int index) const {
    if (!_data || index < 0 || index >= PageCount()) return nullptr;
    return _data->Value()[static_cast<size_t>(index)];
}

engine::GameObject* WordOfTheDayController::Tab(int index) const {
    if (index < 0 || index >= static_cast<int>(_tabs.size())) return nullptr;
    return _tabs[static_cast<size_t>(index)].Get();
}

void WordOfTheDayController::Init() {
    _disposables.Clear();
    for (auto& tab : _tabs)
        if (engine::GameObject* object = tab.Get()) engine::Object::DestroyImmediate(object);
    _tabs.clear();
    _currentTabIndex.SetValueAndForceNotify(0);
    ConstructContents();
}

void WordOfTheDayController::ConstructContents() {
    const int count = PageCount();
    for (int i = 0; i < count; ++i) {
        engine::GameObject* screen = nullptr;
        auto root = Page(i)->Root();
        if (root.value && _instantiator) screen = _instantiator->ConstructScreen(*root.value);
        if (screen) screen->SetActive(i == _currentTabIndex.Value());
        _tabs.emplace_back(screen);
    }
}

void WordOfTheDayController::ShowTab(int index, bool shown) {
    if (engine::GameObject* tab = Tab(index)) tab->SetActive(shown);
}

void WordOfTheDayController::OnNextTab(bool closeAtTheEnd) {
    const int i = _currentTabIndex.Value();
    if (i + 1 < PageCount()) {
        ShowTab(i, false);
        ShowTab(i + 1, true);
        _currentTabIndex.SetValue(i + 1);
    } else if (closeAtTheEnd) {
        Close();
    }
}

void WordOfTheDayController::OnPreviousTab() {
    const int i = _currentTabIndex.Value();
    if (i > 0) {
        ShowTab(i, false);
        ShowTab(i - 1, true);
    }
    _currentTabIndex.SetValueAndForceNotify(std::max(i - 1, 0));
}

void WordOfTheDayController::Close() {
    NewsLog().Write("news popup (json to ui) closed");
    if (WordOfTheDayDisplayer* displayer = displayer_.Get()) displayer->StopRunning();
    engine::Object::DestroyImmediate(gameObject());
}

void WordOfTheDayController::Update() {
    if (announced_) return;
    announced_ = true;
    if (WordOfTheDayDisplayer* displayer = displayer_.Get()) displayer->StartRunning();
}

// ---- screen element ----

WordOfTheDayScreenElementHandler::WordOfTheDayScreenElementHandler()
    : _element(std::make_unique<Orvelle::ScreenElement>(&UIManager::ScreenStack(), "WordOfTheDayPopup")) {}

WordOfTheDayScreenElementHandler::~WordOfTheDayScreenElementHandler() = default;

void WordOfTheDayScreenElementHandler::Awake() {
    // The back action never closes the popup: only its buttons do.
    _element->Open(ScreenLayer::Popup, [] { return false; }, false);
}

void WordOfTheDayScreenElementHandler::OnDestroy() {
    _element->Close();
    if (_data) _data->Clear();
}

// ---- tabs and gauges ----

void WordOfTheDayTabController::Awake() {
    _dataHolder = GetComponentInParent<WordOfTheDayController>(true);
    WordOfTheDayController* holder = _dataHolder.Get();
    if (!holder) return;
    if (_gaugeGrid) {
        if (holder->PageCount() > 1) _gaugeViewList = _gaugeGrid->CreateGauges(holder->PageCount());
        else _gaugeGrid->Hide();
    }
    const engine::Ref<WordOfTheDayTabController> self(this);
    _lifetime = holder->CurrentTabIndex().Where([](const int& index) { return index >= 0; }).Subscribe([self](const int& index) {
        if (WordOfTheDayTabController* tabs = self.Get()) tabs->StartDisplayTab(index);
    });
}

void WordOfTheDayTabController::SetSeen(WordOfTheDayParsingData& page) {
    auto rules = page.DisplayRules();
    if (rules.value && rules.value->persistent) WordOfDayPlayerPrefSeen::SetPersistentSeen(page.Id);
    else WordOfDayPlayerPrefSeen::SetSeen(page.Id);
}

void WordOfTheDayTabController::StartDisplayTab(int index) {
    WordOfTheDayController* holder = _dataHolder.Get();
    if (!holder) return;
    if (auto page = holder->Page(index)) SetSeen(*page);
    _disposables.Clear();
    if (holder->PageCount() > 1) StartGaugeViews(index);
}

void WordOfTheDayTabController::StartGaugeViews(int index) {
    WordOfTheDayController* holder = _dataHolder.Get();
    const int count = static_cast<int>(_gaugeViewList.size());
    if (index > 0 && index - 1 < count) _gaugeViewList[static_cast<size_t>(index - 1)]->SetGaugeFill(1);
    if (index < count - 1) _gaugeViewList[static_cast<size_t>(index + 1)]->SetGaugeFill(0);
    float duration = 0;
    if (auto page = holder ? holder->Page(index) : nullptr) {
        auto settings = page->Page();
        if (settings.value) duration = settings.value->duration;
    }
    if (duration > 0) {
        const engine::Ref<WordOfTheDayTabController> self(this);
        _disposables.Add(_normalizedTimer.NormalizedCumulativeTimeObservable(duration, 0).Subscribe([self, index](const float& fill) {
            if (WordOfTheDayTabController* tabs = self.Get()) tabs->ActualizeGaugeFill(index, fill);
        }));
    } else if (index < count) {
        _gaugeViewList[static_cast<size_t>(index)]->SetGaugeFill(0.999f);
    }
}

void WordOfTheDayTabController::ActualizeGaugeFill(int index, float fill) {
    if (fill >= 1) {
        if (WordOfTheDayController* holder = _dataHolder.Get()) holder->OnNextTab(false);
        return;
    }
    if (index >= 0 && index < static_cast<int>(_gaugeViewList.size())) _gaugeViewList[static_cast<size_t>(index)]->SetGaugeFill(fill);
}

// ---- views that follow the page ----

void WordOfTheDayPageView::Init(int index) {
    _index.SetValue(index);
    gameObject()->SetActive(false);
    WordOfTheDayController* holder = GetComponentInParent<WordOfTheDayController>(true);
    _disposable.Dispose();
    if (!holder) return;
    const engine::Ref<WordOfTheDayPageView> self(this);
    _disposable = holder->CurrentTabIndex().Subscribe([self, index](const int& current) {
        if (WordOfTheDayPageView* view = self.Get()) view->gameObject()->SetActive(current == index);
    });
}

void WordOfTheDayDestroyOnSinglePage::Awake() {
    WordOfTheDayController* holder = GetComponentInParent<WordOfTheDayController>(true);
    if (holder && holder->PageCount() <= 1) engine::Object::Destroy(gameObject());
}

namespace {

template <class F>
rx::Disposable FollowInteractable(engine::Component& self, F usable) {
    auto* button = self.gameObject()->GetComponent<engine::ui::Button>();
    WordOfTheDayController* holder = self.GetComponentInParent<WordOfTheDayController>(true);
    if (!button || !holder) return {};
    const engine::Ref<engine::ui::Button> kept(button);
    const engine::Ref<WordOfTheDayController> owner(holder);
    return holder->CurrentTabIndex()
        .Select([owner, usable](const int& index) {
            WordOfTheDayController* h = owner.Get();
            return h && usable(index, h->PageCount());
        })
        .DistinctUntilChanged()
        .Subscribe([kept](const bool& on) {
            if (engine::ui::Button* b = kept.Get()) b->interactable = on;
        });
}

}  // namespace

void WordOfTheDayDisableButtonOnFirstPage::Awake() {
    _subscription = FollowInteractable(*this, [](int index, int) { return index > 0; });
}

void WordOfTheDayDisableOnLastPage::Awake() {
    _subscription = FollowInteractable(*this, [](int index, int count) { return index < count - 1; });
}

// ---- buttons and tap zones ----

void WordOfTheDayNextTabButton::Awake() {
    BaseButton::Awake();
    _dataHolder = GetComponentInParent<WordOfTheDayController>(true);
}
void WordOfTheDayNextTabButton::OnClick() {
    if (WordOfTheDayController* holder = _dataHolder.Get()) holder->OnNextTab(_closeAtTheEnd);
}

void WordOfTheDayPreviousTabButton::Awake() {
    BaseButton::Awake();
    _dataHolder = GetComponentInParent<WordOfTheDayController>(true);
}
void WordOfTheDayPreviousTabButton::OnClick() {
    if (WordOfTheDayController* holder = _dataHolder.Get()) holder->OnPreviousTab();
}

void WordOfTheDayCloseButton::Awake() {
    BaseButton::Awake();
    _dataHolder = GetComponentInParent<WordOfTheDayController>(true);
}
void WordOfTheDayCloseButton::OnClick() {
    if (WordOfTheDayController* holder = _dataHolder.Get()) holder->Close();
}

void WordOfTheDayPauseEventTrigger::Awake() {
    _tabController = GetComponentInParent<WordOfTheDayTabController>(true);
    _dataHolder = GetComponentInParent<WordOfTheDayController>(true);
    auto* trigger = gameObject()->GetComponent<engine::ui::EventTrigger>();
    if (!trigger) trigger = gameObject()->AddComponent<engine::ui::EventTrigger>();
    const engine::Ref<WordOfTheDayPauseEventTrigger> self(this);
    trigger->AddListener(engine::ui::EventTriggerType::PointerDown, [self](const engine::ui::PointerEventData&) {
        if (WordOfTheDayPauseEventTrigger* zone = self.Get()) zone->OnPointerDown();
    });
    trigger->AddListener(engine::ui::EventTriggerType::PointerUp, [self](const engine::ui::PointerEventData&) {
        if (WordOfTheDayPauseEventTrigger* zone = self.Get()) zone->OnPointerUp();
    });
}

void WordOfTheDayPauseEventTrigger::OnPointerDown() {
    _pressedTime = engine::Time::TimeAsDouble();
    if (WordOfTheDayTabController* tabs = _tabController.Get()) tabs->PauseTimer();
}

void WordOfTheDayPauseEventTrigger::OnPointerUp() {
    if (WordOfTheDayTabController* tabs = _tabController.Get()) tabs->ResumeTimer();
    if (engine::Time::TimeAsDouble() - _pressedTime < MaxShortReleaseDuration) OnShortRelease();
}

void WordOfTheDayPauseNextTabEventTrigger::OnShortRelease() {
    if (WordOfTheDayController* holder = _dataHolder.Get()) holder->OnNextTab(false);
}

void WordOfTheDayPausePreviousTabEventTrigger::OnShortRelease() {
    if (WordOfTheDayController* holder = _dataHolder.Get()) holder->OnPreviousTab();
}

void DeepLinkingTargetResolver::Redirect(const std::string& deeplink) {
    if (std::optional<DeepLinkTarget> target = DeepLinkTargets::Read(deeplink)) Resolve(*target);
}

// ---- template ----

engine::Prefab PopupTemplate(WordOfTheDayPages* data) {
    return engine::Prefab("WordOfTheDayPopup", [data](engine::GameObject& root) {
        using engine::GameObject;
        stand_in::Stretch(&root);
        root.AddComponent<engine::ui::Canvas>()->sortingOrder = 50;
        // The darkened background takes the taps outside the page.
        ui_shapes::AddImage(&root, engine::Color(0, 0, 0, 0.75f), true);
        auto* controller = root.AddComponent<WordOfTheDayController>();
        root.AddComponent<WordOfTheDayScreenElementHandler>()->SetData(data);
        root.AddComponent<DeepLinkingTargetResolver>();
        auto* tabs = root.AddComponent<WordOfTheDayTabController>();

        constexpr float kWidth = 720, kHeight = 560;
        GameObject* frame = GameObject::Create("Frame", root.transform());
        ui_shapes::Place(frame, {0.5f, 0.5f}, {0, 0}, {kWidth, kHeight + 80});

        // The tap zones under the page, so that the documents' buttons take their taps first.
        GameObject* navigation = GameObject::Create("Navigation", frame->transform());
        stand_in::Stretch(navigation);
        navigation->AddComponent<WordOfTheDayDestroyOnSinglePage>();
        GameObject* previousZone = stand_in::Box("WordOfTheDayPreviousTabZone", navigation->transform(), 0, 40, kWidth / 3, kHeight);
        ui_shapes::AddImage(previousZone, engine::Color(0, 0, 0, 0), true);
        previousZone->AddComponent<WordOfTheDayPausePreviousTabEventTrigger>();
        GameObject* nextZone = stand_in::Box("WordOfTheDayNextTabZone", navigation->transform(), kWidth / 3, 40, kWidth * 2 / 3, kHeight);
        ui_shapes::AddImage(nextZone, engine::Color(0, 0, 0, 0), true);
        nextZone->AddComponent<WordOfTheDayPauseNextTabEventTrigger>();

        GameObject* page = stand_in::Box("Page", frame->transform(), 0, 40, kWidth, kHeight);
        ui_shapes::AddImage(page, engine::Color(0.13f, 0.16f, 0.22f, 1));
        auto* instantiator = page->AddComponent<jsontoui::Instantiator>();
        instantiator->SetLibrary(jsontoui::UiItemLibrary::Default());
        controller->Configure(data, instantiator);

        GameObject* gauges = stand_in::Box("Gauges", frame->transform(), 10, 20, kWidth - 20, 6);
        auto* grid = gauges->AddComponent<GaugeGrid>();
        grid->SetModel(GaugeGrid::DefaultModel());
        tabs->Configure(grid);

        engine::ui::Button* previous =
            stand_in::MakeButton("WordOfTheDayPreviousTabButton", frame->transform(), 0, 40 + kHeight + 12, 120, 32, "<");
        previous->gameObject()->AddComponent<WordOfTheDayPreviousTabButton>();
        previous->gameObject()->AddComponent<WordOfTheDayDisableButtonOnFirstPage>();
        engine::ui::Button* next =
            stand_in::MakeButton("WordOfTheDayNextTabButton", frame->transform(), kWidth - 120, 40 + kHeight + 12, 120, 32, ">");
        next->gameObject()->AddComponent<WordOfTheDayNextTabButton>();
        engine::ui::Button* close = stand_in::MakeButton("WordOfTheDayCloseButton", frame->transform(), kWidth - 40, 40 + 8, 32, 32, "X");
        close->gameObject()->AddComponent<WordOfTheDayCloseButton>();
    });
}

}  // namespace airport::WordOfTheDay
