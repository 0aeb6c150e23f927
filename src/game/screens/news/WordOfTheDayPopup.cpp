/*
 * Builds a popup that pages through screens made from documents and controls which one shows.
 * PopupTemplate wires the object tree and hands the controller its data and instantiator; the
 * controller's Init then turns each page into a screen and leaves just the current one active.
 * Moving forward or back swaps the active screens first and publishes the new number through
 * _currentTabIndex afterwards, which is what the page views follow. Configure has to come before
 * Init, since without an instantiator each page ends up with a null screen.
 */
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

// ---- displayer ----

void WordOfTheDayDisplayer::InitController(WordOfTheDayController& controller) { controller.Init(); }

// ---- controller ----

engine::GameObject* WordOfTheDayController::Tab(int index) const {
    // An index outside the list gives null, as does a page whose screen was not built, so callers
    // have a single check to make. With 3 tabs, -1 and 3 both give null.
    if (index < 0 || index >= static_cast<int>(_tabs.size())) return nullptr;
    return _tabs[static_cast<size_t>(index)].Get();
}

// Can run again on a used popup: the earlier subscriptions and screens go first, and the index
// returns to 0 before ConstructContents reads it to choose the active screen. The forced
// notification goes out even when the index was already 0.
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
        // A null screen is stored too, so that entry i stays the screen of page i; skipping it
        // would shift the later pages by one.
        _tabs.emplace_back(screen);
    }
}

void WordOfTheDayController::ShowTab(int index, bool shown) {
    if (engine::GameObject* tab = Tab(index)) tab->SetActive(shown);
}

// The screens are swapped before the index is set, so whoever listens to the index finds the new
// page already active. With 3 pages, index 1 moves to 2; at 2 there is no next page, and
// closeAtTheEnd chooses between closing and doing nothing.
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
    // Runs on the first page as well, where max(-1, 0) gives 0: the index keeps its value, but
    // subscribers are still notified.
    _currentTabIndex.SetValueAndForceNotify(std::max(i - 1, 0));
}

void WordOfTheDayController::Close() { CloseWithLog("news popup (json to ui) closed"); }

// ---- screen element ----

WordOfTheDayScreenElementHandler::WordOfTheDayScreenElementHandler()
    : ScreenElementHandlerBase(std::make_unique<Orvelle::ScreenElement>(&UIManager::ScreenStack(), "WordOfTheDayPopup")) {}

// ---- tabs ----

void WordOfTheDayTabController::SetSeen(WordOfTheDayParsingData& page) {
    // A page without display rules is marked in the ordinary way; the persistent mark needs rules
    // that ask for it.
    auto rules = page.DisplayRules();
    if (rules.value && rules.value->persistent) WordOfDayPlayerPrefSeen::SetPersistentSeen(page.Id);
    else WordOfDayPlayerPrefSeen::SetSeen(page.Id);
}

float WordOfTheDayTabController::TimedDuration(WordOfTheDayParsingData& page) {
    auto settings = page.Page();
    return settings.value && settings.value->duration > 0 ? settings.value->duration : 0.0f;
}

// ---- views that follow the page ----

void WordOfTheDayPageView::Init(int index) {
    _index.SetValue(index);
    gameObject()->SetActive(false);
    WordOfTheDayController* holder = GetComponentInParent<WordOfTheDayController>(true);
    // Ends the subscription of an earlier Init, so that the view never follows two indexes.
    // Without a controller above it the view stays hidden.
    _disposable.Dispose();
    if (!holder) return;
    // The callback asks this reference for the view at each change and does nothing once it gives
    // null, which a captured this could not tell.
    const engine::Ref<WordOfTheDayPageView> self(this);
    _disposable = holder->CurrentTabIndex().Subscribe([self, index](const int& current) {
        if (WordOfTheDayPageView* view = self.Get()) view->gameObject()->SetActive(current == index);
    });
}

void DeepLinkingTargetResolver::Redirect(const std::string& deeplink) {
    if (std::optional<DeepLinkTarget> target = DeepLinkTargets::Read(deeplink)) Resolve(*target);
}

// ---- template ----

engine::Prefab PopupTemplate(WordOfTheDayPages* data) {
    // The lambda keeps the bare pointer, so data must still be alive whenever the prefab is built.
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
        // The left third goes back and the rest goes forward: 0 to 240 and 240 to 720 of the 720
        // width. Both images are fully transparent and are there to catch the pointer.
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
