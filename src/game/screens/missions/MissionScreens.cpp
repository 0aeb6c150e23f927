/*
 * Fills the mission windows from MissionManager and sends reward claims back to it. On Refresh a
 * panel fetches its mission list, optionally sorts it and binds the entries to reusable UIMission
 * items, which rebuild their reward displays at each binding. A claim runs from the item's button
 * to MissionManager and back through the panel's Refresh, whose callbacks let the daily screen
 * update its header along with the list. The daily and event screens also subscribe to outside
 * changes; those handlers capture the screen, so the subscriptions must be disposed before it goes
 * away. Part pointers are raw and may be null, in which case that piece of the display is left
 * out.
 */
#include "game/screens/missions/MissionScreens.h"

#include <algorithm>
#include <cmath>

#include "base/CultureInfo.h"
#include "base/NumberFormat.h"
#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/Airline.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/MissionData.h"
#include "game/data/config/MissionSettings.h"
#include "game/data/config/RewardCollections.h"
#include "game/data/config/Rewards.h"
#include "game/data/core/Colors.h"
#include "game/data/core/GameData.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/core/Sprite.h"
#include "game/data/core/Utils.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/progression/RewardDisplays.h"
#include "game/screens/kit/DrawingKit.h"
#include "game/services/liveops/LiveEvent.h"
#include "game/services/liveops/LiveEventManager.h"
#include "game/services/progression/MissionManager.h"
#include "game/services/progression/missions/Mission.h"
#include "platform/localization/Localization.h"
#include "platform/tweening/Tweening.h"

namespace airport {

namespace {

using engine::GameObject;
using platform::Localization;

// These names become the last segment of the panel title's localization key in GetLocalizedTitle,
// so changing one here changes the key that is looked up. A value outside the four cases falls
// back to "Main".
const char* MissionTypeName(MissionType type) {
    switch (type) {
        case MissionType::Main: return "Main";
        case MissionType::Secondary: return "Secondary";
        case MissionType::Daily: return "Daily";
        case MissionType::Event: return "Event";
    }
    return "Main";
}

void SetActive(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}
// Takes any component whose gameObject() can be switched. A GameObject pointer picks the plain
// overload above instead, and both ignore null so callers can pass optional parts directly.
template <class C>
void SetActive(C* component, bool active) {
    if (component) component->gameObject()->SetActive(active);
}

// A mission without data yields an empty id, which sorts ahead of every other id in the event
// order.
std::string DefinitionId(const Mission& mission) { return mission.Data() ? mission.Data()->Id() : std::string(); }

}  // namespace

// ---- portrait ----

void UIMissionPortrait::Initialize(const MissionData& mission, bool) {
    if (parts_.icon) parts_.icon->sprite = mission.Icon();
    if (parts_.frame) parts_.frame->sprite = mission.Frame();
    // UIMission::SetEmpty switches this container off, so an item that goes from empty back to a
    // mission needs it switched on again.
    SetActive(parts_.iconContainer, true);
}
void UIMissionPortrait::Show() { gameObject()->SetActive(true); }
void UIMissionPortrait::Hide() { gameObject()->SetActive(false); }
void UIMissionPortrait::SetColor(engine::Color colour) {
    if (parts_.frame) parts_.frame->color = colour;
}

// ---- item ----

UIMission::UIMission(Parts parts) : parts_(std::move(parts)) {}

void UIMission::Awake() {
    if (parts_.collectRewardButton) parts_.collectRewardButton->onClick.AddListener([this] { OnCollectReward(); });
    if (parts_.arrowButton) parts_.arrowButton->onClick.AddListener([this] { OnNavigationButtonClicked(); });
}

// The panel also spaces its items by this height, so the resizing in SetHeight and the positions
// in InitializeMissions stay in step only while both use it.
float UIMission::HeightOf(MissionType type) { return type == MissionType::Main ? 209.0f : 150.0f; }

void UIMission::SetHeight() {
    auto* rect = gameObject()->GetComponent<engine::ui::RectTransform>();
    // Only the height changes; the width comes from the template. The mission type is known only
    // through the panel, so _panel has to be set before this runs.
    if (rect && _panel) rect->sizeDelta = {rect->sizeDelta.x, HeightOf(_panel->GetMissionType())};
}

// Destroys the reward objects at once and forgets their pointers. The list must be empty before
// new rewards are placed, because its size serves as the index of the next position.
void UIMission::ClearRewards() {
    for (RewardUI* reward : _rewards)
        if (reward) engine::Object::DestroyImmediate(reward->gameObject());
    _rewards.clear();
}

void UIMission::Initialize(std::shared_ptr<Mission> mission, UIMissionPanel* panel) {
    // Stored before either state is built, since SetMission and SetEmpty both call SetHeight,
    // which reads the panel's type. A mission without data is treated like no mission at all.
    _panel = panel;
    _mission = std::move(mission);
    if (!_mission || !_mission->Data())
        SetEmpty();
    else
        SetMission(*_mission);
}

// Requires mission.Data() to be non-null, which Initialize checks. Items are reused, so everything
// SetEmpty hides has to be switched back on here.
void UIMission::SetMission(Mission& mission) {
    const MissionData& data = *mission.Data();
    if (parts_.title) parts_.title->SetText(data.Title().value_or(std::string()));
    if (parts_.objective) parts_.objective->SetText(data.Description(std::string()).value_or(std::string()));
    const bool completed = mission.IsCompleted().Value();
    const bool collected = mission.IsCollected().Value();
    if (parts_.portrait) {
        parts_.portrait->Show();
        parts_.portrait->Initialize(data, completed);
    }
    gameObject()->SetActive(true);
    SetActive(parts_.rewardContainerBorder, true);
    if (parts_.rewardContainer) SetActive(parts_.rewardContainer->gameObject(), true);
    SetActive(parts_.objective, true);
    SetActive(parts_.noMissionContainer, false);
    SetActive(parts_.progressContainer, true);
    ClearRewards();
    if (parts_.rewardContainerBorder) parts_.rewardContainerBorder->color = kNeutralBorder;
    SetHeight();

    engine::Transform* container = parts_.rewardContainer ? parts_.rewardContainer->transform() : nullptr;
    auto place = [this](RewardUI* reward) {
        // The position comes from the number of rewards already placed, so the push has to follow
        // it. With rewards 100 wide, x is 6, then 112, then 218: a gap of 6 before each one.
        if (auto* rect = reward->gameObject()->GetComponent<engine::ui::RectTransform>())
            rect->anchoredPosition = {static_cast<float>(_rewards.size()) * (rect->sizeDelta.x + 6) + 6, -6};
        _rewards.push_back(reward);
    };
    const MissionRewardCollection& rewards = data.Rewards();
    // No experience, or an amount of zero, gets no display here and takes up no slot, so the first
    // currency moves to the left edge.
    if (rewards.Experience() && rewards.Experience()->Amount() > 0)
        if (RewardUI* generic = RewardUI::Instantiate(parts_.rewardTemplate, container)) {
            auto* display = generic->Initialize<ExperienceRewardUI>();
            display->Refresh(rewards.Experience()->Amount());
            place(display);
        }
    std::vector<const CurrencyReward*> currencies;
    for (const auto& reward : rewards.Currencies())
        if (reward) currencies.push_back(reward.get());
    // Sorts pointers, leaving the mission's own collection in its order. Lower display priority
    // comes first, a reward without a currency counts as 0, and the stable sort keeps equal
    // priorities in their configured order.
    std::stable_sort(currencies.begin(), currencies.end(), [](const CurrencyReward* a, const CurrencyReward* b) {
        return (a->Currency() ? a->Currency()->DisplayPriority() : 0) < (b->Currency() ? b->Currency()->DisplayPriority() : 0);
    });
    for (const CurrencyReward* reward : currencies)
        if (RewardUI* generic = RewardUI::Instantiate(parts_.rewardTemplate, container)) {
            auto* display = generic->Initialize<CurrencyRewardUI>();
            display->Refresh(*reward);
            place(display);
        }
    // Every reward item: reached or not, and faded once collected.
    if (parts_.rewardContainer) parts_.rewardContainer->SetCompleted(completed);
    for (RewardUI* reward : _rewards) reward->SetAlpha(collected ? 0.3f : 1.0f);
    // The highlight marks a reward that is waiting to be claimed; it goes back to neutral once the
    // mission is collected.
    if (parts_.rewardContainerBorder) parts_.rewardContainerBorder->color = completed && !collected ? Colors::HighlightYellow : kNeutralBorder;

    if (parts_.progressSlider) {
        // Completion is clamped because the fill is a fraction of the bar, and progress past the
        // goal must not exceed a full one.
        parts_.progressSlider->fillAmount = std::clamp(mission.GetCompletion(), 0.0f, 1.0f);
        parts_.progressSlider->color = completed ? Colors::OkGreen : Colors::HighlightYellow;
    }
    if (parts_.progressText) {
        const float goal = data.Variable();
        // A whole goal is printed without decimals, so 50.0 reads "50"; a goal such as 2.5 goes
        // through NumberFormat with the current culture.
        const std::string goalText = goal == std::floor(goal) ? std::to_string(static_cast<long long>(goal)) : NumberFormat::Format(static_cast<double>(goal), {}, CultureInfo::CurrentCulture());
        parts_.progressText->SetText(mission.ProgressToString() + "/" + goalText);
        parts_.progressText->color = completed ? Colors::OkGreen : Colors::BlueText;
    }
    // The arrow, the collect button and the collected mark exclude one another. In progress shows
    // the arrow, completed but uncollected shows the button, and collected shows the mark even if
    // the mission does not report itself completed.
    const bool inProgress = !completed && !collected;
    SetActive(parts_.arrowButton, inProgress);
    if (parts_.arrowButton) parts_.arrowButton->interactable = true;
    SetActive(parts_.collectRewardButton, completed && !collected);
    SetActive(parts_.collectedState, collected);
}

void UIMission::SetEmpty() {
    // Dropping the mission also disarms the collect handler, which returns at once when no mission
    // is held.
    _mission.reset();
    ClearRewards();
    SetHeight();
    // A reused item may have been switched off by Hide, so the empty state has to switch it back
    // on.
    gameObject()->SetActive(true);
    if (parts_.portrait) SetActive(parts_.portrait->GetParts().iconContainer, false);
    SetActive(parts_.progressContainer, false);
    SetActive(parts_.collectRewardButton, false);
    SetActive(parts_.arrowButton, false);
    if (parts_.arrowButton) parts_.arrowButton->interactable = false;
    SetActive(parts_.collectedState, false);
    if (parts_.rewardContainer) {
        parts_.rewardContainer->Clear();
        SetActive(parts_.rewardContainer->gameObject(), false);
    }
    // The border is part of the reward area: left alone it would show as an empty grey box.
    SetActive(parts_.rewardContainerBorder, false);
    SetActive(parts_.objective, false);
    SetActive(parts_.noMissionContainer, true);
    if (parts_.title) parts_.title->SetText(Localization::Translate(kNoMissionKey));
}

void UIMission::Hide() { gameObject()->SetActive(false); }

void UIMission::OnCollectReward() {
    if (!_mission) return;
    // The item may be rebuilt (or its mission replaced) while collecting: hold on to both.
    const std::shared_ptr<Mission> mission = _mission;
    // The state is read again instead of relying on the button, which only reflects the last
    // refresh. A second click after a successful claim therefore does nothing.
    if (mission->IsCollected().Value() || !mission->IsCompleted().Value()) return;
    MissionManager::CollectMission(*mission);
    // Rebuilds the whole panel, not just this item: the claimed mission may sort to another place,
    // so this item can end up showing a different one. The panel's callbacks run as well, which
    // updates the daily header while its screen is open.
    if (_panel) _panel->Refresh();
}

void UIMission::OnNavigationButtonClicked() { UIManager::QuitScreenToHomepage(); }

// ---- panel ----

UIMissionPanel::UIMissionPanel(Parts parts) : parts_(std::move(parts)) { onPanelRefresh.push_back([] {}); }

std::string UIMissionPanel::GetLocalizedTitle() const {
    return Localization::Translate(std::string(MissionPanelTitleLocKeyPrefix) + MissionTypeName(parts_.missionType));
}

std::vector<std::shared_ptr<Mission>> UIMissionPanel::Sorted(MissionType type, std::vector<std::shared_ptr<Mission>> missions) {
    // Nulls go first because the comparators dereference both sides without checking.
    std::erase(missions, nullptr);
    if (type == MissionType::Event) {
        std::stable_sort(missions.begin(), missions.end(), [](const std::shared_ptr<Mission>& a, const std::shared_ptr<Mission>& b) {
            // Event missions fall into three groups: ready to collect, then in progress, then
            // collected. With A in progress, B ready and C collected, the order becomes B, A, C.
            const bool aCollected = a->IsCollected().Value(), bCollected = b->IsCollected().Value();
            if (aCollected != bCollected) return !aCollected;
            const bool aReady = a->IsCompleted().Value() && !aCollected, bReady = b->IsCompleted().Value() && !bCollected;
            if (aReady != bReady) return aReady;
            // Ids are compared as text, so "m10" comes before "m2".
            return DefinitionId(*a) < DefinitionId(*b);
        });
    } else {
        std::stable_sort(missions.begin(), missions.end(),
                         [](const std::shared_ptr<Mission>& a, const std::shared_ptr<Mission>& b) { return a->CompareTo(*b) < 0; });
    }
    return missions;
}

void UIMissionPanel::InitializeMissions() {
    std::vector<std::shared_ptr<Mission>> missions = MissionManager::GetActiveMissions(parts_.missionType).Items();
    if (parts_.enableSorting) missions = Sorted(parts_.missionType, std::move(missions));
    // Returns the item at index i, creating items up to that index when the list is too short.
    // Items are kept for later refreshes. The result is null if the template is invalid or its
    // copy has no UIMission component, so callers must check it.
    auto item = [this](size_t i) -> UIMission* {
        while (_missions.size() <= i) {
            if (!parts_.missionTemplate.IsValid()) return nullptr;
            GameObject* copy = engine::Instantiate(parts_.missionTemplate, parts_.missionContainer);
            auto* created = copy->GetComponent<UIMission>();
            // The place depends only on the index and is set once, at creation. Main items are 209
            // high plus a gap of 8, giving y 0, -217, -434; the other types step by 158.
            if (auto* rect = copy->GetComponent<engine::ui::RectTransform>())
                rect->anchoredPosition = {0, -static_cast<float>(_missions.size()) * (UIMission::HeightOf(parts_.missionType) +
                                                                                       MissionScreensUi::kItemGap)};
            _missions.push_back(created);
        }
        return _missions[i];
    };
    // With nothing to list, the first item carries the "no mission" state, so the panel is not
    // left blank.
    if (missions.empty()) {
        if (UIMission* first = item(0)) first->Initialize(nullptr, this);
    }
    for (size_t i = 0; i < missions.size(); ++i)
        if (UIMission* shown = item(i)) shown->Initialize(missions[i], this);
    // Starts at 1 at the earliest so that the empty-state item stays visible. With five items,
    // three missions hide items 3 and 4, while no missions hide items 1 to 4.
    for (size_t i = std::max<size_t>(1, missions.size()); i < _missions.size(); ++i)
        if (_missions[i]) _missions[i]->Hide();
}

void UIMissionPanel::RunCallbacks() {
    // Runs over a copy, so a callback may add to or remove from onPanelRefresh without
    // invalidating the loop.
    const auto callbacks = onPanelRefresh;
    for (const auto& callback : callbacks)
        if (callback) callback();
}

void UIMissionPanel::Refresh() {
    // Callbacks run before the items are rebuilt, so they must read their data from MissionManager
    // and not from this panel's items.
    RunCallbacks();
    if (parts_.panelTitle) parts_.panelTitle->SetText(GetLocalizedTitle());
    InitializeMissions();
}

std::vector<UIMission*> UIMissionPanel::ShownItems() const {
    std::vector<UIMission*> shown;
    // Tests the item's own active flag, not its parents', so the result does not depend on whether
    // the window itself is open.
    for (UIMission* item : _missions)
        if (item && item->gameObject()->ActiveSelf()) shown.push_back(item);
    return shown;
}

void UIMissionScreen::OpenActions() {
    TypedUIWindow<WindowConfig>::OpenActions();
    // Both panels are read afresh at each opening. This matters because a claim refreshes only the
    // panel that owns the item.
    if (_mainMissions) _mainMissions->Refresh();
    if (_secondaryMissions) _secondaryMissions->Refresh();
}

// ---- daily header ----

void UIDailyMissionHeaderGauge::SetVisibility(bool visible) { gameObject()->SetActive(visible); }

void UIDailyMissionHeaderGauge::Refresh(int n, int c) {
    // Step objects are rebuilt only when the number of missions changes; a change in the collected
    // count just repaints the existing ones.
    if (n != _currentStepCount) {
        for (UIDailyMissionHeaderGaugeStep* step : _steps)
            if (step) engine::Object::DestroyImmediate(step->gameObject());
        _steps.clear();
        // A UI anchor's place is its anchored position.
        auto xOf = [](engine::Transform* anchor) {
            if (!anchor) return 0.0f;
            if (auto* rect = anchor->gameObject()->GetComponent<engine::ui::RectTransform>()) return rect->anchoredPosition.x;
            return anchor->LocalPosition().x;
        };
        const float startX = xOf(parts_.startPositionAnchor);
        const float endX = xOf(parts_.endPositionAnchor);
        for (int i = 1; i <= n && parts_.gaugeStepTemplate.IsValid(); ++i) {
            GameObject* copy = engine::Instantiate(parts_.gaugeStepTemplate, parts_.container);
            engine::Vector3 position = copy->transform()->LocalPosition();
            // Each step's x adds 1 to the step width, as the designers' gauge was laid out.
            position.x = startX + static_cast<float>(i) * ((endX - startX) / static_cast<float>(n) + 1.0f);
            position.z = 0;
            copy->transform()->SetLocalPosition(position);
            if (auto* rect = copy->GetComponent<engine::ui::RectTransform>()) rect->anchoredPosition.x = position.x;
            _steps.push_back(copy->GetComponent<UIDailyMissionHeaderGaugeStep>());
        }
        _currentStepCount = n;
    }
    // The zero tests avoid dividing by zero when there are no missions. One of four collected
    // gives 0.25.
    if (parts_.gaugeFill) parts_.gaugeFill->fillAmount = c == 0 || n == 0 ? 0.0f : static_cast<float>(c) / static_cast<float>(n);
    auto paint = [](UIDailyMissionHeaderGaugeStep* step, engine::Color contour, engine::Color fill) {
        if (!step) return;
        if (step->GetParts().contour) step->GetParts().contour->color = contour;
        if (step->GetParts().fill) step->GetParts().fill->color = fill;
    };
    // Also true when both counts are 0, so a day without missions shows a full green gauge with no
    // numbered steps.
    if (c == n) {
        if (parts_.gaugeFill) {
            parts_.gaugeFill->fillAmount = 1;
            parts_.gaugeFill->color = Colors::OkGreen;
        }
        paint(parts_.initialStep, Colors::OkGreen, Colors::OkGreen);
        for (UIDailyMissionHeaderGaugeStep* step : _steps) {
            if (!step) continue;
            paint(step, Colors::OkGreen, Colors::OkGreen);
            if (auto* icon = step->GetParts().icon) {
                icon->gameObject()->SetActive(true);
                icon->color = Colors::HighlightYellow;
            }
            SetActive(step->GetParts().index, false);
        }
        return;
    }
    paint(parts_.initialStep, Colors::HighlightYellow, Colors::HighlightYellow);
    for (size_t i = 0; i < _steps.size(); ++i) {
        UIDailyMissionHeaderGaugeStep* step = _steps[i];
        if (!step) continue;
        paint(step, Colors::HighlightYellow, Colors::HighlightYellow);
        // Steps follow the count, not particular missions. With three missions and one collected,
        // the first step shows its icon and the others show the numbers 2 and 3, whichever mission
        // was claimed.
        const bool done = static_cast<int>(i) < c;
        if (auto* icon = step->GetParts().icon) {
            icon->gameObject()->SetActive(done);
            icon->color = done ? Colors::HighlightYellow : Colors::BlueText;
        }
        if (auto* index = step->GetParts().index) {
            index->gameObject()->SetActive(!done);
            index->SetText(std::to_string(i + 1));
        }
        // Has to come after paint, which has just given the contour the highlight colour.
        if (!done && step->GetParts().contour) step->GetParts().contour->color = Colors::BlueText;
    }
}

void UIDailyMissionHeaderRewards::Initialize(std::function<void()> onRewardCollectedCallback) {
    // Guards against a second listener, which would claim twice per click. The callback given to
    // the first successful call is the one kept; without a button nothing is wired and a later
    // call can still succeed.
    if (wired_ || !parts_.collectButton) return;
    wired_ = true;
    parts_.collectButton->onClick.AddListener([this, callback = std::move(onRewardCollectedCallback)] {
        // The claim comes before the callback, because the header's Refresh reads the collected
        // state from MissionManager.
        MissionManager::CollectDailyRewards();
        if (parts_.rewardPanel) platform::Tweening::Scale(parts_.rewardPanel, {1, 1, 1}, 0.5f);
        if (callback) callback();
    });
}

void UIDailyMissionHeaderRewards::InitializeRewards() {
    for (RewardUI* reward : _rewards)
        if (reward) engine::Object::DestroyImmediate(reward->gameObject());
    _rewards.clear();
    const std::shared_ptr<MissionPoolRewardCollection>& big = MissionManager::DailyRewards();
    auto place = [this](RewardUI* reward) {
        // Same spacing as in a mission item but without the left margin: rewards 100 wide sit at x
        // 0, 106 and 212.
        if (auto* rect = reward->gameObject()->GetComponent<engine::ui::RectTransform>())
            rect->anchoredPosition = {static_cast<float>(_rewards.size()) * (rect->sizeDelta.x + 6), 0};
        _rewards.push_back(reward);
    };
    if (RewardUI* generic = RewardUI::Instantiate(parts_.rewardTemplate, parts_.rewardContainer)) {
        auto* display = generic->Initialize<ExperienceRewardUI>();
        // The experience display is made even without a reward collection and then shows 0, unlike
        // in a mission item, where zero experience is skipped. Currencies follow in their
        // configured order, unsorted.
        display->Refresh(big && big->Experience() ? big->Experience()->Amount() : 0);
        place(display);
    }
    if (!big) return;
    for (const auto& reward : big->Currencies()) {
        if (!reward) continue;
        if (RewardUI* generic = RewardUI::Instantiate(parts_.rewardTemplate, parts_.rewardContainer)) {
            auto* display = generic->Initialize<CurrencyRewardUI>();
            display->Refresh(*reward);
            place(display);
        }
    }
}

// Has three looks. Before all is done: closed gift, reward content and time left. Done but
// unclaimed: opened gift, reward content and collect button. Done and claimed: opened gift and the
// collected mark in place of the content.
void UIDailyMissionHeaderRewards::Refresh(bool allDone, bool collected) {
    if (parts_.giftIcon) parts_.giftIcon->sprite = allDone ? parts_.giftOpenedSprite : parts_.giftClosedSprite;
    SetActive(parts_.collectButton, allDone && !collected);
    if (parts_.rewardContent) parts_.rewardContent->alpha = allDone && collected ? 0.0f : 1.0f;
    if (parts_.timeLeftUntil) parts_.timeLeftUntil->alpha = allDone ? 0.0f : 1.0f;
    if (parts_.rewardCollected) parts_.rewardCollected->alpha = allDone && collected ? 1.0f : 0.0f;
    if (parts_.rewardPanel) {
        engine::Vector3 scale = parts_.rewardPanel->LocalScale();
        // A horizontal scale of 0 folds the panel away without deactivating it; the vertical scale
        // and depth are left alone.
        scale.x = collected ? 1.0f : 0.0f;
        parts_.rewardPanel->SetLocalScale(scale);
    }
}

void UIDailyMissionHeaderRewards::SetVisible(bool visible) { gameObject()->SetActive(visible); }
void UIDailyMissionHeaderRewards::AnimatePanelOpen() {
    if (parts_.rewardPanel) platform::Tweening::Scale(parts_.rewardPanel, {1, 1, 1}, 0.5f);
}

void UIDailyMissionHeader::Initialize() {
    if (parts_.title) parts_.title->SetText(Localization::Translate(kTitleKey));
    // The button's listener keeps this header's pointer through the callback, so the header must
    // outlive the rewards widget's button.
    if (parts_.rewards) parts_.rewards->Initialize([this] { Refresh(); });
}

void UIDailyMissionHeader::Refresh() {
    const auto& daily = MissionManager::CurrentDailyMissions().Items();
    const int n = static_cast<int>(daily.size());
    // Counts claimed missions, not merely completed ones, so the big reward opens only after every
    // daily reward has been collected. A null entry still counts in n but never in c, which would
    // keep allDone false.
    const int c = static_cast<int>(std::count_if(daily.begin(), daily.end(), [](const std::shared_ptr<Mission>& m) {
        return m && m->IsCollected().Value();
    }));
    const bool allDone = c == n;
    const std::shared_ptr<MissionPoolRewardCollection>& big = MissionManager::DailyRewards();
    const bool collected = big && big->IsCollected().Value();
    if (parts_.rewards) {
        parts_.rewards->InitializeRewards();
        parts_.rewards->Refresh(allDone, collected);
    }
    if (collected) {
        SetActive(parts_.timeUntilNextObject, true);
        SetActive(parts_.timeUntilExpire, false);
        // The hidden gauge is not refreshed. It catches up on the first refresh after the big
        // reward is no longer marked as collected.
        if (parts_.progressGauge) parts_.progressGauge->SetVisibility(false);
    } else {
        SetActive(parts_.timeUntilNextObject, false);
        SetActive(parts_.timeUntilExpire, true);
        if (parts_.progressGauge) {
            parts_.progressGauge->SetVisibility(true);
            parts_.progressGauge->Refresh(n, c);
        }
    }
    // Sets the text immediately, so the label just made visible does not wait for the next tick.
    DisplayRemainingTime();
}

std::string UIDailyMissionHeader::RemainingTimeText() {
    const MissionSettings* settings = MissionManager::Settings();
    const int hours = settings ? settings->DailyMissionDuration() : MissionSettings::kDefaultDailyMissionDuration;
    // The end is the last renewal plus the duration in hours. With a 24-hour duration and a
    // renewal at 08:00, 12 hours remain at 20:00. The renewal time has to be in UTC, like the
    // clock it is compared with.
    const DateTime end = MissionManager::LastDailyMissionRefreshTime().AddHours(hours);
    return Utils::ToSmartTimeDisplay(end - engine::Clock::UtcNow(), true);
}

void UIDailyMissionHeader::DisplayRemainingTime() {
    const std::string text = RemainingTimeText();
    // Both labels get the same text; Refresh decides which of them is visible.
    if (parts_.timeUntilExpire) parts_.timeUntilExpire->SetText(text);
    if (parts_.timeUntilNext) parts_.timeUntilNext->SetText(text);
}

void UIDailyMissionHeader::ToggleDisplayTimeRoutine(bool run) {
    routine_ = run;
    // Restarting from zero puts the first tick a full second after opening instead of reusing a
    // remainder from the previous one.
    sinceTick_ = 0;
}

void UIDailyMissionHeader::Update() {
    if (!routine_) return;
    // Unscaled time keeps the countdown moving when the game's time scale is slowed or set to
    // zero.
    sinceTick_ += engine::Time::UnscaledDeltaTime();
    if (sinceTick_ < 1.0) return;
    // Keeps the fraction so ticks do not drift: 1.2 leaves 0.2. A long frame of 3.4 seconds causes
    // one update, not three, and leaves 0.4.
    sinceTick_ -= std::floor(sinceTick_);
    DisplayRemainingTime();
}

void UIDailyMissionScreen::InitializeActions() {
    TypedUIWindow<WindowConfig>::InitializeActions();
    if (_dailyHeader) _dailyHeader->Initialize();
}

void UIDailyMissionScreen::RefreshAll() {
    if (_dailyMissions) _dailyMissions->Refresh();
    if (_dailyHeader) _dailyHeader->Refresh();
}

void UIDailyMissionScreen::OpenActions() {
    TypedUIWindow<WindowConfig>::OpenActions();
    RefreshAll();
    if (_dailyHeader) _dailyHeader->ToggleDisplayTimeRoutine(true);
    if (_dailyMissions && _dailyHeader) {
        UIDailyMissionHeader* header = _dailyHeader;
        // Added after RefreshAll, so the opening refreshes the header only once. From then on a
        // claim in the panel also updates the gauge and the big reward.
        _dailyMissions->onPanelRefresh.push_back([header] { header->Refresh(); });
    }
    // Any earlier subscription is dropped first, so reopening cannot leave two handlers refreshing
    // the same screen.
    renewals_.Dispose();
    renewals_ = MissionManager::OnDailyMissionsRenewed().Subscribe([this](const rx::Unit&) { RefreshAll(); });
}

// Undoes the opening. The size test protects the empty callback that the panel's constructor
// installs. Since the pop takes whatever is last, code that adds its own callback while the screen
// is open must remove it before closing.
void UIDailyMissionScreen::CloseActions() {
    if (_dailyHeader) _dailyHeader->ToggleDisplayTimeRoutine(false);
    // The header's refresh is the last callback the opening added.
    if (_dailyMissions && _dailyMissions->onPanelRefresh.size() > 1) _dailyMissions->onPanelRefresh.pop_back();
    renewals_.Dispose();
    TypedUIWindow<WindowConfig>::CloseActions();
}

// ---- event screen ----

UIEventMissionScreen::~UIEventMissionScreen() {
    // Both handlers capture this screen, so they must stop before its members are destroyed.
    ready_.Dispose();
    mainEvent_.Dispose();
}

void UIEventMissionScreen::Awake() {
    TypedUIWindow<WindowConfig>::Awake();
    ready_ = GameInitializationStatus::GameReady().Subscribe([this](const bool& ready) {
        // Readiness may be signalled more than once; following_ limits the main-event subscription
        // to one. If the manager does not exist yet, the flag stays false and a later ready signal
        // tries again.
        if (!ready || !LiveEventManager::Instance() || following_) return;
        following_ = true;
        mainEvent_ = LiveEventManager::Instance()->MainEvent().Subscribe([this](const std::shared_ptr<LiveEvent>& event) {
            // An event that ends while the window is open closes it. The visibility test keeps the
            // window alone when it is not showing, for example when the stream starts without an
            // event.
            if (!event && IsWindowVisible()) CloseScreen();
        });
    });
}

void UIEventMissionScreen::InitializeActions() {
    TypedUIWindow<WindowConfig>::InitializeActions();
    if (_header && _header->PassButton()) _header->PassButton()->onClick.AddListener([this] { OnAirlinePassClicked(); });
}

void UIEventMissionScreen::RefreshHeader() {
    if (!_header) return;
    LiveEventManager* manager = LiveEventManager::Instance();
    const std::shared_ptr<LiveEvent> event = manager ? manager->MainEvent().Value() : nullptr;
    // The header needs an airline to show, so an event without one hides it just as no event does.
    // Where there are several, the first id supplies the logo, and OnAirlinePassClicked uses the
    // same one.
    if (!event || event->AirlineIds().empty()) {
        _header->gameObject()->SetActive(false);
        return;
    }
    _header->gameObject()->SetActive(true);
    // An unknown airline or a missing logo leaves the sprite that was there before.
    if (Airline* airline = GameData::GetAirline(event->AirlineIds().front()))
        if (_header->Logo())
            if (Sprite* logo = airline->GetLogoLarge()) _header->Logo()->sprite = logo->Name();
}

void UIEventMissionScreen::Refresh() {
    RefreshHeader();
    if (_eventMissions) _eventMissions->Refresh();
}

void UIEventMissionScreen::OpenActions() {
    TypedUIWindow<WindowConfig>::OpenActions();
    Refresh();
}

void UIEventMissionScreen::OnAirlinePassClicked() {
    LiveEventManager* manager = LiveEventManager::Instance();
    // The shared pointer is taken before the screen closes and keeps the event alive for the rest
    // of the handler, even if the manager replaces it meanwhile.
    const std::shared_ptr<LiveEvent> event = manager ? manager->MainEvent().Value() : nullptr;
    CloseScreen();
    if (!event || event->AirlineIds().empty()) {
        UIManager::OpenAirlineUnlockScreen(false);
        return;
    }
    // An id the game data does not know opens nothing.
    Airline* airline = GameData::GetAirline(event->AirlineIds().front());
    if (!airline) return;
    if (AirlineProfileOpener())
        AirlineProfileOpener()(airline);
    else
        engine::Debug::LogWarning("[Missions] No airline profile screen to show the airline pass of " + event->AirlineIds().front());
}

// The airline's profile on its airline-pass tab, through the UI manager (tests replace it).
std::function<void(Airline*)>& UIEventMissionScreen::AirlineProfileOpener() {
    // Created on first use and returned by reference, so assigning to it changes what later clicks
    // do. Assigning an empty function leads to the logged warning instead of an open screen.
    static std::function<void(Airline*)> opener = [](Airline* airline) {
        if (airline) UIManager::OpenAirlineProfile(airline->Id(), UIManager::AirlineProfileTab::AirlinePass);
    };
    return opener;
}

void UIEventMissionScreen::CloseScreen() {
    // Looks the window up by id, so it works without an instance and does nothing when UIManager
    // has no such window.
    if (IUIWindow* window = UIManager::Window(UIWindowId::EventMissions)) window->Hide();
}

}  // namespace airport
