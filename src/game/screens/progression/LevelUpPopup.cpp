/*
 * Shows and grants what a rise in player level brings, and draws the experience bar. Once the save
 * is loaded, the popup notes the current level and follows later changes; each one runs Open,
 * which gathers the rewards of the levels gained, builds the cards, collects the rewards and then
 * shows the popup unless a funnel or a quiet scope is active. The bar holds experience changes
 * until LateUpdate and then animates either a plain gain or a level-up. The builders at the end
 * create the objects, fill in the Parts structs and hand them to the components.
 */
#include "game/screens/progression/LevelUpPopup.h"

#include <algorithm>

#include "base/RuntimeRegistry.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/LevelUpPopupConfiguration.h"
#include "game/data/config/PlayerExperienceAnimationConfig.h"
#include "game/data/config/PlayerLevelSettings.h"
#include "game/data/config/Rewards.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"
#include "game/scene/ui/UIManager.h"
#include "game/scene/views/ambience/LevelUpPopupAnimation.h"
#include "game/scene/views/audio/StudioEventEmitter.h"
#include "game/screens/progression/RewardDisplays.h"
#include "game/screens/kit/DrawingKit.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "game/services/tutorial/FunnelManager.h"
#include "game/simulation/core/GameEngine.h"
#include "game/screens/kit/ElementCanvas.h"
#include "platform/crashreport/CrashReporter.h"
#include "platform/localization/Localization.h"
#include "platform/tweening/Tweening.h"

namespace airport {

namespace {

// Set in Initialize, so it stays null until the save has loaded.
LevelUpPopup* g_reference = nullptr;
int g_quiet = 0;
const RuntimeReset kReset("screens.LevelUpPopup", [] {
    g_reference = nullptr;
    g_quiet = 0;
});

constexpr const char* kFunnelScreenId = "level_up_popup";

// The search goes on after the inserted text, so a replacement may contain the searched text:
// turning "a" into "aa" in "a-a" gives "aa-aa". The searched text must not be empty, because an
// empty string is found at any position and the loop would not end.
std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) text.replace(at, what.size(), with);
    return text;
}

// A quiet scope counts as a funnel, and a missing FunnelManager as none in progress.
bool FunnelInProgress() {
    return LevelUpPopup::Quiet() || (FunnelManager::Instance() && FunnelManager::Instance()->AFunnelIsInProgress().Value());
}

}  // namespace

LevelUpPopup::LevelUpPopup(Orvelle::ScreenElement* element, Parts parts) : UIPopup(element, ScreenLayer::Popup), parts_(parts) {}

LevelUpPopup::~LevelUpPopup() {
    // Both callbacks capture this, so they are ended before the popup goes.
    saveLoaded_.Dispose();
    levelChanges_.Dispose();
    // A newer popup may already have taken the reference; the test keeps an older one from
    // clearing it.
    if (g_reference == this) g_reference = nullptr;
}

LevelUpPopup* LevelUpPopup::Reference() { return g_reference; }
// A counter lets scopes nest: with two alive it is 2, and Quiet() stays true until both are gone.
LevelUpPopup::QuietScope::QuietScope() { ++g_quiet; }
LevelUpPopup::QuietScope::~QuietScope() { --g_quiet; }
bool LevelUpPopup::Quiet() { return g_quiet > 0; }

void LevelUpPopup::Awake() {
    UIPopup::Awake();
    Hide();
    // The level restored with the save is where the popup starts: only later rises open it.
    saveLoaded_ = GameInitializationStatus::SaveFileLoaded().Subscribe([this](const bool& loaded) {
        // Should the flag turn true again, a second Initialize would add another click listener to
        // the button, so the first one is remembered.
        if (!loaded || initialized_) return;
        initialized_ = true;
        Initialize();
    });
}

void LevelUpPopup::Initialize() {
    g_reference = this;
    if (parts_.collectButton) parts_.collectButton->onClick.AddListener([this] { Close(); });
    // Taken before subscribing; Open treats the levels above this one as new.
    _level = PlayerLevelManager::CurrentLevel().Value();
    // The first value delivered is skipped, since a subscription that starts by sending the
    // current level would open the popup at once. The lambda changes its own copy of the flag, so
    // it has to be mutable.
    bool first = true;
    levelChanges_ = PlayerLevelManager::ObserverLevel().Subscribe([this, first](const int&) mutable {
        if (first) {
            first = false;
            return;
        }
        Open();
    });
}

// Makes one reward card and turns it into the display type T. The number of cards already made
// gives the position: cards 100 wide stand at 0, 112 and 224. So _rewardItems has to be emptied
// before a new row is built. The callers skip a null result.
template <class T>
T* LevelUpPopup::CreateSingleReward() {
    RewardUI* generic = RewardUI::Instantiate(parts_.rewardUITemplate, parts_.rewardContainer);
    if (!generic) return nullptr;
    // Side by side in the reward row.
    if (auto* rect = generic->gameObject()->GetComponent<engine::ui::RectTransform>())
        rect->anchoredPosition = {static_cast<float>(_rewardItems.size()) * (rect->sizeDelta.x + 12), 0};
    T* display = generic->Initialize<T>();
    _rewardItems.push_back(display);
    return display;
}

// Gathers, displays and collects in this order, whether or not the popup ends up visible. The
// gathered lists are members so that Refresh can draw the cards again.
void LevelUpPopup::Open() {
    const int current = PlayerLevelManager::CurrentLevel().Value();
    if (parts_.levelDisplay) parts_.levelDisplay->SetText(std::to_string(current));
    if (parts_.title) parts_.title->SetText(platform::Localization::Translate(kTitleKey));
    if (parts_.subTitle)
        parts_.subTitle->SetText(ReplaceAll(platform::Localization::Translate(kSubTitleKey), kLevelPlaceholder, std::to_string(current)));
    _rewardsCurrency.clear();
    _rewardsWorker.clear();
    _buildableUnlocks.clear();
    _buildLimits.clear();
    GameEngine* gameEngine = GameEngine::Instance();
    const GameEngineBuildableManager* buildables = gameEngine ? gameEngine->BuildableManager() : nullptr;
    // One notification may cover several levels: from a stored 3 to a current 5, the loop takes 4
    // and 5. Without a game engine the rewards are still gathered, but no unlocks or limits.
    for (int level = _level + 1; level <= current; ++level) {
        _rewardsCurrency.push_back(PlayerLevelManager::GetCurrencyRewards(level));
        _rewardsWorker.push_back(PlayerLevelManager::GetWorkerRewards(level));
        if (buildables) {
            for (BuildableConfiguration* unlocked : buildables->GetBuildableUnlocked(level, true)) _buildableUnlocks.push_back(unlocked);
            for (const auto& increment : buildables->GetBuildLimitIncrements(level, true)) _buildLimits.push_back(increment);
        }
    }
    // DisplayRewards and CollectRewards use the entries without a null test, so levels that
    // returned no reward are dropped here.
    std::erase(_rewardsCurrency, nullptr);
    std::erase(_rewardsWorker, nullptr);
    Clear();
    DisplayRewards();
    // Moved up before the early return below, so the next rise does not gather these levels a
    // second time.
    _level = current;
    CollectRewards();
    // The rewards have been collected by now. During a funnel or a quiet scope just the popup is
    // left out, and it is not shown later for these levels.
    if (FunnelInProgress()) return;
    Show();
    _lastTimeOpened = engine::Clock::UtcNow();
    if (parts_.audioEvent) parts_.audioEvent->Play();
    if (parts_.animation) parts_.animation->LaunchAnimation();
    funnelScreenOpened_ = true;
    Analytics::LogGameScreenOpened(kFunnelScreenId);
    platform::CrashReporter::SetCustomKey("Screen", kFunnelScreenId);
}

// The cards follow a fixed order: currencies level by level, worker totals, unlocked buildables,
// raised limits.
void LevelUpPopup::DisplayRewards() {
    for (const PlayerLevelRewardItem* item : _rewardsCurrency) {
        std::vector<const CurrencyReward*> ordered;
        for (const auto& reward : item->CurrencyRewards())
            if (reward) ordered.push_back(reward.get());
        // The order applies within one level's rewards. A stable sort keeps rewards of equal
        // priority in their configured order, and a reward without a currency counts as priority
        // 0.
        std::stable_sort(ordered.begin(), ordered.end(), [](const CurrencyReward* a, const CurrencyReward* b) {
            const int pa = a->Currency() ? a->Currency()->DisplayPriority() : 0;
            const int pb = b->Currency() ? b->Currency()->DisplayPriority() : 0;
            return pa < pb;
        });
        for (const CurrencyReward* reward : ordered)
            if (auto* display = CreateSingleReward<CurrencyRewardUI>()) display->Refresh(*reward);
    }
    // Workers are summed over the levels gained, so levels that give 1 and 2 inside workers make
    // one card with 3. A total of 0 makes no card.
    int64_t inside = 0, outside = 0;
    for (const PlayerLevelWorkerRewardItem* item : _rewardsWorker) {
        if (item->InsideWorkerRewards()) inside += item->InsideWorkerRewards()->Amount();
        if (item->OutsideWorkerRewards()) outside += item->OutsideWorkerRewards()->Amount();
    }
    if (inside > 0)
        if (auto* display = CreateSingleReward<WorkerRewardUI>()) display->ShowInsideWorkersReward(inside);
    if (outside > 0)
        if (auto* display = CreateSingleReward<WorkerRewardUI>()) display->ShowOutsideWorkersReward(outside);
    for (BuildableConfiguration* unlocked : _buildableUnlocks)
        if (auto* display = CreateSingleReward<BuildableRewardUI>()) display->Refresh(*unlocked, 0);
    for (const auto& [buildable, increment] : _buildLimits)
        if (auto* display = CreateSingleReward<BuildableRewardUI>()) display->Refresh(*buildable, increment);
}

// Called once per Open. Refresh leaves it out, so drawing the cards again grants nothing.
void LevelUpPopup::CollectRewards() {
    for (const PlayerLevelRewardItem* item : _rewardsCurrency) item->Collect();
    for (const PlayerLevelWorkerRewardItem* item : _rewardsWorker) item->Collect();
}

void LevelUpPopup::Refresh() {
    Clear();
    DisplayRewards();
}

// The objects are destroyed at once rather than at the end of the frame, so old cards are gone
// before new ones go into the same container. The null test is needed because CreateSingleReward
// stores its display untested.
void LevelUpPopup::Clear() {
    for (RewardUI* item : _rewardItems)
        if (item) engine::Object::DestroyImmediate(item->gameObject());
    _rewardItems.clear();
}

void LevelUpPopup::Show() { OpenElement(); }
void LevelUpPopup::Hide() { CloseElement(); }

void LevelUpPopup::Close() {
    Hide();
    funnelScreenOpened_ = false;
}

// A release soon after opening is ignored, so a tap already under way does not dismiss the popup.
// The comparison is strict: with a delay of 1.5, a release at exactly 1.5 seconds is still
// ignored. The collect button calls Close directly and has no delay.
void LevelUpPopup::OnPointerUp() {
    if (!IsInStack()) return;
    const double delay = parts_.config ? parts_.config->DismissDelay() : 0.0;
    if ((engine::Clock::UtcNow() - _lastTimeOpened).TotalSeconds() > delay) Close();
}

// ---- experience bar ----

PlayerExperienceDisplay::~PlayerExperienceDisplay() { experience_.Dispose(); }

void PlayerExperienceDisplay::Awake() { Initialize(); }

void PlayerExperienceDisplay::Initialize() {
    SetFillAmount(PlayerLevelManager::GetCurrentLevelProgressRatio());
    if (parts_.experienceGainImage) parts_.experienceGainImage->fillAmount = PlayerLevelManager::GetCurrentLevelProgressRatio();
    if (parts_.currentLevelDisplay) parts_.currentLevelDisplay->SetText(GetCurrentLevel());
    // The callback just notes the value. Several gains in one frame overwrite each other here, and
    // LateUpdate starts one animation for them.
    experience_ = PlayerLevelManager::ObserverXp().Subscribe([this](const int64_t& experience) {
        pending_ = true;
        pendingValue_ = experience;
    });
}

void PlayerExperienceDisplay::LateUpdate() {
    if (!pending_) return;
    pending_ = false;
    ++refreshCount_;
    RefreshDisplay(pendingValue_);
}

std::string PlayerExperienceDisplay::GetCurrentLevel() { return std::to_string(PlayerLevelManager::CurrentLevel().Value()); }

float PlayerExperienceDisplay::GainDuration() const {
    return parts_.animationConfig ? parts_.animationConfig->LevelExperienceGainDuration() : 1.0f;
}

float PlayerExperienceDisplay::GetFillAmount() const { return parts_.currentExperienceImage ? parts_.currentExperienceImage->fillAmount : 0.0f; }

void PlayerExperienceDisplay::SetFillAmount(float x) {
    if (parts_.currentExperienceImage) parts_.currentExperienceImage->fillAmount = x;
}

// A level-up is recognised by the text still showing the old level, which AnimateLevelUp replaces
// at its halfway point. Until then a further gain takes the level-up path again. The ratio comes
// from PlayerLevelManager, so the value passed in is not used.
void PlayerExperienceDisplay::RefreshDisplay(int64_t) {
    const float target = PlayerLevelManager::GetCurrentLevelProgressRatio();
    if (parts_.currentLevelDisplay && parts_.currentLevelDisplay->text() == GetCurrentLevel()) {
        // The paler bar jumps to the target at once and the main fill catches up, so the gap
        // between them shows the gain.
        if (parts_.experienceGainImage) parts_.experienceGainImage->fillAmount = target;
        AnimateExperienceGain(target, GainDuration());
        return;
    }
    if (parts_.experienceGainImage) parts_.experienceGainImage->fillAmount = 1;
    AnimateLevelUp(target);
}

void PlayerExperienceDisplay::AnimateExperienceGain(float target, float duration) {
    // A running tween on the same image would go on writing the same fill, so it is stopped; the
    // new one starts from the fill reached.
    platform::Tweening::Kill(parts_.currentExperienceImage);
    TweenFill(target, duration);
}

void PlayerExperienceDisplay::TweenFill(float target, float duration) {
    platform::Tweening::To(
        parts_.currentExperienceImage, [this] { return GetFillAmount(); }, [this](float x) { SetFillAmount(x); }, target, duration)
        ->SetEase(platform::Ease::InOutQuart);
}

void PlayerExperienceDisplay::AnimateLevelUp(float fillAmount) {
    const float half = GainDuration() * 0.5f;
    engine::ui::Image* progress = parts_.currentExperienceImage;
    platform::Tweening::Kill(progress);
    platform::Tweening::To(progress, [this] { return GetFillAmount(); }, [this](float x) { SetFillAmount(x); }, 1.0f, half)
        ->SetEase(platform::Ease::InQuart)
        .OnComplete([this, fillAmount, half] {
            SetFillAmount(0);
            if (parts_.currentLevelDisplay) parts_.currentLevelDisplay->SetText(GetCurrentLevel());
            if (parts_.experienceGainImage) parts_.experienceGainImage->fillAmount = fillAmount;
            if (parts_.currentLevelDisplay && parts_.animationConfig) {
                engine::Transform* level = parts_.currentLevelDisplay->transform();
                // The punch can end after the text has been destroyed, so its callback holds a Ref
                // and tests it.
                engine::Ref<engine::Transform> ref(level);
                platform::Tweening::PunchScale(level, parts_.animationConfig->LevelPunchScaleVector(),
                                               parts_.animationConfig->LevelPunchScaleDuration(), 10, 1.0f)
                    ->OnComplete([ref] {
                        if (ref) ref->SetLocalScale({1, 1, 1});
                    });
            }
            // This tween is ending: the refill follows it without stopping it.
            TweenFill(fillAmount, half);
        });
}

// ---- debug display ----

PlayerExperienceDisplayDebug::~PlayerExperienceDisplayDebug() { experience_.Dispose(); }

// Level 4 gives "Lvl 4 MAX" at the top level and "Lvl 4 " otherwise, with the space kept.
std::string PlayerExperienceDisplayDebug::LevelText(int level, bool playingAtMaxLevel) {
    return "Lvl " + std::to_string(level) + " " + (playingAtMaxLevel ? "MAX" : "");
}

std::string PlayerExperienceDisplayDebug::ExperienceText(int64_t experience, int64_t nextLevelExperience) {
    return std::to_string(experience) + "/" + std::to_string(nextLevelExperience) + " XP";
}

void PlayerExperienceDisplayDebug::Awake() {
    experience_ = PlayerLevelManager::ObserverXp().Subscribe([this](const int64_t& experience) {
        // Outside play mode the maximum is not asked for and counts as not reached.
        const bool max = engine::Application::IsPlaying() && PlayerLevelManager::IsPlayerMaxLevel();
        if (_levelDisplay) _levelDisplay->SetText(LevelText(PlayerLevelManager::CurrentLevel().Value(), max));
        if (_experienceDisplay) _experienceDisplay->SetText(ExperienceText(experience, PlayerLevelManager::GetNextLevelRequiredExperience()));
    });
}

// ---- stand-in UI ----

namespace {

// Owns the popup's screen element; added before the popup so that it goes after it.
class LevelUpPopupElement : public engine::MonoBehaviour {
public:
    LevelUpPopupElement() : element(std::make_unique<Orvelle::ScreenElement>(&UIManager::ScreenStack(), "LevelUpPopup")) {}
    std::unique_ptr<Orvelle::ScreenElement> element;
    std::string TypeName() const override { return "LevelUpPopupElement"; }
};

}  // namespace

// Builds from back to front: background, fade, panel, then what lies on the panel. The animation
// and the sound go into parts as well, so they are made before the popup that receives it.
LevelUpPopup* LevelUpPopupUi::CreateInScene(engine::Transform* parent, const LevelUpPopupConfiguration* config) {
    using engine::GameObject;
    auto* canvas = stand_in::HiddenCanvasRoot("LevelUpPopup", parent, 45);
    GameObject* root = canvas->gameObject();
    auto* holder = root->AddComponent<LevelUpPopupElement>();

    // The darkened background catches the taps released anywhere on the popup.
    GameObject* backgroundObject = stand_in::Backdrop("Background", root->transform(), {0, 0, 0, 0.8f}, true)->gameObject();
    // Starts fully transparent and passes false where the background passes true, so releases go
    // through it to the background.
    auto* fade = stand_in::Backdrop("BackgroundFade", root->transform(), {0, 0, 0, 0}, false);

    auto* panelImage = stand_in::CentredPanel("Panel", root->transform(), kPanelWidth, kPanelHeight, kPanelColour, false);
    GameObject* panel = panelImage->gameObject();

    LevelUpPopup::Parts parts;
    parts.config = config;
    // What the entrance animation moves sits at (0, 0) in a holder placed where it rests.
    auto restingPlace = [&](const char* name, float left, float top, float width, float height) {
        return stand_in::Box(std::string(name) + "Holder", panel->transform(), left, top, width, height)->transform();
    };
    auto line = [&](const char* name, float top) {
        GameObject* object = stand_in::Box(name, restingPlace(name, 0, top, kPanelWidth, 4), 0, 0, kPanelWidth, 4);
        object->AddComponent<engine::ui::Image>()->color = {0.95f, 0.78f, 0.25f, 1};
        return object->GetComponent<engine::ui::RectTransform>();
    };
    engine::ui::RectTransform* topLine = line("TopGoldLine", 14);
    // With its height of 4 the line ends 14 above the panel's bottom edge, matching the 14 above
    // the top line.
    engine::ui::RectTransform* bottomLine = line("BottomGoldLine", kPanelHeight - 18);
    parts.title = stand_in::Label("_title", restingPlace("_title", 24, 30, kPanelWidth - 48, 34), 0, 0, kPanelWidth - 48, 34, {}, 26);
    parts.subTitle = stand_in::Label("_subTitle", restingPlace("_subTitle", 24, 70, kPanelWidth - 48, 28), 0, 0, kPanelWidth - 48, 28, {}, 20);
    parts.levelDisplay = stand_in::Label("_levelDisplay", panel->transform(), kPanelWidth / 2 - 40, 104, 80, 60, {}, 44);
    GameObject* shineObject = stand_in::Box("LevelShine", panel->transform(), kPanelWidth / 2 - 50, 100, 100, 70);
    auto* shine = shineObject->AddComponent<engine::ui::Image>();
    shine->color = {1, 1, 1, 0};
    shine->raycastTarget = false;
    GameObject* rewards = stand_in::Box("_rewardContainer", panel->transform(), 40, 184, kPanelWidth - 80, 110);
    parts.rewardContainer = rewards->transform();
    parts.rewardUITemplate = RewardUI::Template(true, 100, 100);
    parts.collectButton = stand_in::MakeButton("_collectButton", panel->transform(), (kPanelWidth - kButtonWidth) / 2, kButtonTop,
                                               kButtonWidth, kButtonHeight, platform::Localization::Translate("UI/LevelUp/Collect"),
                                               kButtonColour);
    GameObject* flashObject = stand_in::Box("RewardButtonFlash", parts.collectButton->transform(), 0, 0, kButtonWidth, kButtonHeight);
    auto* flash = flashObject->AddComponent<engine::ui::Image>();
    flash->color = {1, 1, 1, 0};
    // The flash covers the whole button, so it must not catch the clicks meant for it.
    flash->raycastTarget = false;

    auto* animation = root->AddComponent<LevelUpPopupAnimation>();
    animation->backgroundImage = fade;
    animation->backgroundFadeImage = fade;
    animation->levelShineImage = shine;
    animation->rewardButtonFlashImage = flash;
    animation->topGoldLine = topLine;
    animation->bottomGoldLine = bottomLine;
    animation->playerLevel = parts.levelDisplay->gameObject()->GetComponent<engine::ui::RectTransform>();
    animation->mainTitleText = parts.title->gameObject()->GetComponent<engine::ui::RectTransform>();
    animation->subTitleText = parts.subTitle->gameObject()->GetComponent<engine::ui::RectTransform>();
    animation->rewardButton = parts.collectButton->gameObject()->GetComponent<engine::ui::RectTransform>();
    animation->itemHorizontalLayoutGroup = rewards;
    parts.animation = animation;
    parts.audioEvent = root->AddComponent<StudioEventEmitter>();
    parts.audioEvent->eventReference = EventReference::Find("event:/UI/TapToCollect");

    auto* popup = root->AddComponent<LevelUpPopup>(holder->element.get(), parts);
    root->AddComponent<ElementCanvas>(holder->element.get(), canvas, "LevelUpPopupCanvas");
    auto* trigger = backgroundObject->AddComponent<engine::ui::EventTrigger>();
    // The trigger sits on the background, not on the popup, so its callbacks test a Ref in case
    // the popup has gone.
    engine::Ref<LevelUpPopup> ref(popup);
    trigger->AddListener(engine::ui::EventTriggerType::PointerUp, [ref](const engine::ui::PointerEventData&) {
        if (ref) ref->OnPointerUp();
    });
    trigger->AddListener(engine::ui::EventTriggerType::PointerDown, [ref](const engine::ui::PointerEventData&) {
        if (ref) ref->OnPointerDown();
    });
    return popup;
}

// Lays out a square badge with the bar to its right after a gap of 6: at 300 by 40 the bar starts
// at 46 and is 254 wide and 20 high, 10 from the top.
PlayerExperienceDisplay* LevelUpPopupUi::CreateExperienceBar(engine::Transform* parent, float left, float top, float width, float height,
                                                             const PlayerExperienceAnimationConfig* config) {
    engine::GameObject* root = stand_in::Box("PlayerExperienceDisplay", parent, left, top, width, height);
    // Kept inactive while it is put together, so that Awake, which fills in the bar and
    // subscribes, waits for SetActive(true) at the end.
    root->SetActive(false);
    PlayerExperienceDisplay::Parts parts;
    parts.animationConfig = config;
    engine::ui::Image* badge = stand_in::Fill("LevelBadge", root->transform(), 0, 0, height, height, {0.95f, 0.68f, 0.12f, 1});
    parts.currentLevelDisplay = stand_in::Label("_currentLevelDisplay", badge->transform(), 4, 4, height - 8, height - 8, {}, 18);
    parts.currentLevelDisplay->color = {0.1f, 0.1f, 0.2f, 1};
    const float barLeft = height + 6;
    engine::ui::Image* gain = stand_in::FilledBar("_experienceGainImage", root->transform(), barLeft, height / 4, width - barLeft, height / 2,
                                                  {0.55f, 0.86f, 1.0f, 1});
    parts.experienceGainImage = gain;
    // Placed in the gain image's parent, at the same size and after it, so it is drawn on top and
    // the gain shows where it is ahead.
    engine::ui::Image* progress = stand_in::Fill("_currentExperienceImage", gain->transform()->Parent(), 0, 0, width - barLeft, height / 2,
                                                 {0.18f, 0.62f, 0.96f, 1});
    // fillAmount, which the tweens change, has an effect on a Filled image alone.
    progress->type = engine::ui::ImageType::Filled;
    progress->fillMethod = engine::ui::FillMethod::Horizontal;
    parts.currentExperienceImage = progress;
    auto* display = root->AddComponent<PlayerExperienceDisplay>(parts);
    root->SetActive(true);
    return display;
}

}  // namespace airport
