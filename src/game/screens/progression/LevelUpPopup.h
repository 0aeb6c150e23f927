#pragma once
// The level-up popup and the HUD's experience bar. The popup follows the player level once the
// save is in: each rise gathers the rewards of every level reached since the last one it handled
// (currencies, construction workers, the featured unlocks and higher build limits), grants the
// currencies and workers (headless too: this is where level rewards are paid) and opens on the
// popup layer unless a tutorial funnel runs. The bar shows the level and the progress through it,
// tweening gains and playing a fill-to-the-end, punch and refill on a level change.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/DateTime.h"
#include "engine/Color.h"
#include "engine/MonoBehaviour.h"
#include "engine/Prefab.h"
#include "game/screens/framework/UIPopup.h"
#include "rx/Disposable.h"

namespace airport {
namespace engine {
class Transform;
namespace ui {
class Button;
class Canvas;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
namespace Orvelle {
class ScreenElement;
}

class BuildableConfiguration;
class LevelUpPopupAnimation;
class LevelUpPopupConfiguration;
class PlayerExperienceAnimationConfig;
class PlayerLevelRewardItem;
class PlayerLevelWorkerRewardItem;
class RewardUI;
class StudioEventEmitter;

class LevelUpPopup : public UIPopup {
public:
    static constexpr const char* kTitleKey = "UI/LevelUp/Congratulations";
    static constexpr const char* kSubTitleKey = "UI/LevelUp/Title";
    static constexpr const char* kLevelPlaceholder = "#LEVEL";

    struct Parts {
        const LevelUpPopupConfiguration* config = nullptr;
        engine::ui::Button* collectButton = nullptr;
        LevelUpPopupAnimation* animation = nullptr;
        engine::ui::Text* title = nullptr;
        engine::ui::Text* subTitle = nullptr;
        engine::ui::Text* levelDisplay = nullptr;
        engine::Prefab rewardUITemplate;
        engine::Transform* rewardContainer = nullptr;
        StudioEventEmitter* audioEvent = nullptr;
    };
    LevelUpPopup(Orvelle::ScreenElement* element, Parts parts);
    ~LevelUpPopup() override;

    // The popup other objects reach (its run-time reference), once initialised.
    static LevelUpPopup* Reference();
    // While one lives, level rises are granted and not shown, as during a tutorial funnel: the
    // start-up's stand-in for the tutorial's first contract signs under one.
    class QuietScope {
    public:
        QuietScope();
        ~QuietScope();
        QuietScope(const QuietScope&) = delete;
        QuietScope& operator=(const QuietScope&) = delete;
    };
    static bool Quiet();

    // The level-change reaction: gathers, grants and (unless a funnel runs) shows.
    void Open() override;
    // The collect button: closes the popup and its tutorial screen hook.
    void Close() override;
    void Show();
    void Hide();
    void Refresh();
    void Clear();
    void DisplayRewards();
    void CollectRewards();
    // A tap released anywhere on the popup: closes it once DismissDelay has passed since it opened.
    void OnPointerUp();
    void OnPointerDown() {}

    int HandledLevel() const { return _level; }
    const std::vector<RewardUI*>& RewardItems() const { return _rewardItems; }
    const std::vector<const PlayerLevelRewardItem*>& CurrencyRewards() const { return _rewardsCurrency; }
    const std::vector<const PlayerLevelWorkerRewardItem*>& WorkerRewards() const { return _rewardsWorker; }
    const Parts& GetParts() const { return parts_; }
    // The tutorial screen hook's flag: true while the popup shows.
    bool FunnelScreenOpened() const { return funnelScreenOpened_; }

protected:
    void Awake() override;

private:
    void Initialize();
    template <class T>
    T* CreateSingleReward();

    Parts parts_;
    int _level = 0;
    std::vector<const PlayerLevelRewardItem*> _rewardsCurrency;
    std::vector<const PlayerLevelWorkerRewardItem*> _rewardsWorker;
    std::vector<RewardUI*> _rewardItems;
    std::vector<BuildableConfiguration*> _buildableUnlocks;
    std::vector<std::pair<BuildableConfiguration*, int32_t>> _buildLimits;
    DateTime _lastTimeOpened;
    bool funnelScreenOpened_ = false;
    bool initialized_ = false;
    rx::Disposable saveLoaded_;
    rx::Disposable levelChanges_;
};

// The HUD's experience bar: the level number, the progress shown (a filled image) and the
// progress being reached behind it.
class PlayerExperienceDisplay : public engine::MonoBehaviour {
public:
    struct Parts {
        engine::ui::Text* currentLevelDisplay = nullptr;
        engine::ui::Image* currentExperienceImage = nullptr;
        engine::ui::Image* experienceGainImage = nullptr;
        const PlayerExperienceAnimationConfig* animationConfig = nullptr;
    };
    explicit PlayerExperienceDisplay(Parts parts) : parts_(parts) {}
    ~PlayerExperienceDisplay() override;

    void Initialize();
    void RefreshDisplay(int64_t experience);
    void AnimateLevelUp(float fillAmount);
    void AnimateExperienceGain(float target, float duration);
    float GetFillAmount() const;
    void SetFillAmount(float x);
    static std::string GetCurrentLevel();
    // How many times the throttled experience reached the bar (once a frame at most).
    int RefreshCount() const { return refreshCount_; }
    const Parts& GetParts() const { return parts_; }

protected:
    void Awake() override;
    // The end of the frame: the latest experience of the frame, once.
    void LateUpdate() override;

private:
    float GainDuration() const;
    void TweenFill(float target, float duration);
    Parts parts_;
    rx::Disposable experience_;
    bool pending_ = false;
    int64_t pendingValue_ = 0;
    int refreshCount_ = 0;
};

// The debug form: "Lvl {0} {1}" and "{0}/{1} XP".
class PlayerExperienceDisplayDebug : public engine::MonoBehaviour {
public:
    PlayerExperienceDisplayDebug(engine::ui::Text* levelDisplay, engine::ui::Text* experienceDisplay)
        : _levelDisplay(levelDisplay), _experienceDisplay(experienceDisplay) {}
    ~PlayerExperienceDisplayDebug() override;
    static std::string LevelText(int level, bool playingAtMaxLevel);
    static std::string ExperienceText(int64_t experience, int64_t nextLevelExperience);

protected:
    void Awake() override;

private:
    engine::ui::Text* _levelDisplay;
    engine::ui::Text* _experienceDisplay;
    rx::Disposable experience_;
};

// The popup's stand-in UI tree and its experience bar.
class LevelUpPopupUi {
public:
    static constexpr float kPanelWidth = 720.0f;
    static constexpr float kPanelHeight = 440.0f;
    static constexpr float kButtonWidth = 220.0f;
    static constexpr float kButtonHeight = 56.0f;
    static constexpr float kButtonTop = 360.0f;  // inside the panel
    static constexpr engine::Color kPanelColour{0.16f, 0.13f, 0.32f, 1.0f};
    static constexpr engine::Color kButtonColour{0.95f, 0.68f, 0.12f, 1.0f};

    // Under `parent` (a canvas of its own, drawn over the windows); returns the popup.
    static LevelUpPopup* CreateInScene(engine::Transform* parent, const LevelUpPopupConfiguration* config);
    // The experience bar at (left, top) of `parent`.
    static PlayerExperienceDisplay* CreateExperienceBar(engine::Transform* parent, float left, float top, float width, float height,
                                                        const PlayerExperienceAnimationConfig* config);
};

}  // namespace airport
