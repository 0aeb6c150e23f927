#pragma once
// The mission windows: the mission screen (main and secondary panels), the daily-mission screen
// (its panel under a header with the day's gauge, the big daily reward as a gift and the time left
// until renewal) and the event-mission screen (the running live event's missions under the event
// airline's logo and a button to its airline pass). Each panel lists one table of the mission
// manager as items: portrait, title, objective, rewards, progress, and a button back to the
// airport, a collect button or a collected mark. Collecting is the only change they make.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/MonoBehaviour.h"
#include "engine/Prefab.h"
#include "game/data/core/MissionType.h"
#include "game/screens/framework/TypedScreens.h"
#include "game/screens/framework/WindowLayout.h"
#include "rx/Disposable.h"

namespace airport {
namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

class Airline;
class Mission;
class MissionData;
class RewardUI;
class UIMissionPanel;
class UIRewardBackground;

class UIMissionPortrait : public engine::MonoBehaviour {
public:
    struct Parts {
        engine::GameObject* iconContainer = nullptr;
        engine::ui::Image* icon = nullptr;
        engine::ui::Image* frame = nullptr;
        engine::GameObject* completedIcon = nullptr;
    };
    explicit UIMissionPortrait(Parts parts) : parts_(parts) {}
    void Initialize(const MissionData& mission, bool completed);
    void Show();
    void Hide();
    void SetColor(engine::Color colour);
    const Parts& GetParts() const { return parts_; }

private:
    Parts parts_;
};

class UIMission : public engine::MonoBehaviour {
public:
    static constexpr const char* kNoMissionKey = "UI/MissionScreen/NoAvailableMission";
    static constexpr engine::Color kNeutralBorder{1, 1, 1, 0.2f};
    struct Parts {
        UIMissionPortrait* portrait = nullptr;
        engine::ui::Text* title = nullptr;
        engine::ui::Text* objective = nullptr;
        engine::GameObject* progressContainer = nullptr;
        engine::GameObject* noMissionContainer = nullptr;
        engine::ui::Image* progressSlider = nullptr;
        engine::ui::Text* progressText = nullptr;
        engine::GameObject* collectedState = nullptr;
        engine::ui::Button* collectRewardButton = nullptr;
        engine::ui::Button* arrowButton = nullptr;
        engine::Prefab rewardTemplate;
        UIRewardBackground* rewardContainer = nullptr;
        engine::ui::Image* rewardContainerBorder = nullptr;
        engine::GameObject* panel = nullptr;
    };
    explicit UIMission(Parts parts);

    // Shows the mission, or the empty state without one.
    void Initialize(std::shared_ptr<Mission> mission, UIMissionPanel* panel);
    void SetEmpty();
    void Hide();
    void OnCollectReward();
    void OnNavigationButtonClicked();
    static float HeightOf(MissionType type);

    const Parts& GetParts() const { return parts_; }
    const std::shared_ptr<Mission>& GetMission() const { return _mission; }
    const std::vector<RewardUI*>& Rewards() const { return _rewards; }

protected:
    void Awake() override;

private:
    void SetMission(Mission& mission);
    void ClearRewards();
    void SetHeight();

    Parts parts_;
    UIMissionPanel* _panel = nullptr;
    std::shared_ptr<Mission> _mission;
    std::vector<RewardUI*> _rewards;
};

class UIMissionPanel : public engine::MonoBehaviour {
public:
    static constexpr const char* MissionPanelTitleLocKeyPrefix = "UI/MissionScreen/MissionPanelTitle/";
    struct Parts {
        MissionType missionType = MissionType::Main;
        engine::Prefab missionTemplate;
        engine::Transform* missionContainer = nullptr;
        engine::ui::Text* panelTitle = nullptr;
        bool enableSorting = true;
    };
    explicit UIMissionPanel(Parts parts);

    MissionType GetMissionType() const { return parts_.missionType; }
    void InitializeMissions();
    // The callbacks, the title, the items.
    void Refresh();
    std::string GetLocalizedTitle() const;
    // The list in display order (the sorting of the panel's type).
    static std::vector<std::shared_ptr<Mission>> Sorted(MissionType type, std::vector<std::shared_ptr<Mission>> missions);

    std::vector<std::function<void()>> onPanelRefresh;
    const std::vector<UIMission*>& Items() const { return _missions; }
    // The items shown (active), in order.
    std::vector<UIMission*> ShownItems() const;
    const Parts& GetParts() const { return parts_; }
    void RunCallbacks();

private:
    Parts parts_;
    std::vector<UIMission*> _missions;
};

class UIMissionScreen : public TypedUIWindow<WindowConfig> {
public:
    UIMissionScreen(Orvelle::ScreenElement* element, const WindowConfig* config, UIMissionPanel* mainMissions,
                    UIMissionPanel* secondaryMissions)
        : TypedUIWindow<WindowConfig>(element, config), _mainMissions(mainMissions), _secondaryMissions(secondaryMissions) {}
    UIMissionPanel* MainPanel() const { return _mainMissions; }
    UIMissionPanel* SecondaryPanel() const { return _secondaryMissions; }

protected:
    void OpenActions() override;

private:
    UIMissionPanel* _mainMissions;
    UIMissionPanel* _secondaryMissions;
};

class UIDailyMissionHeaderGaugeStep : public engine::MonoBehaviour {
public:
    struct Parts {
        engine::ui::Image* contour = nullptr;
        engine::ui::Image* icon = nullptr;
        engine::ui::Image* fill = nullptr;
        engine::ui::Text* index = nullptr;
    };
    explicit UIDailyMissionHeaderGaugeStep(Parts parts) : parts_(parts) {}
    const Parts& GetParts() const { return parts_; }

private:
    Parts parts_;
};

class UIDailyMissionHeaderGauge : public engine::MonoBehaviour {
public:
    struct Parts {
        engine::Transform* container = nullptr;
        engine::Transform* startPositionAnchor = nullptr;
        engine::Transform* endPositionAnchor = nullptr;
        engine::ui::Image* gaugeFill = nullptr;
        engine::Prefab gaugeStepTemplate;
        UIDailyMissionHeaderGaugeStep* initialStep = nullptr;
    };
    explicit UIDailyMissionHeaderGauge(Parts parts) : parts_(std::move(parts)) {}
    // n daily missions, c of them collected.
    void Refresh(int inProgress, int completed);
    void SetVisibility(bool visible);
    const std::vector<UIDailyMissionHeaderGaugeStep*>& Steps() const { return _steps; }
    const Parts& GetParts() const { return parts_; }

private:
    Parts parts_;
    std::vector<UIDailyMissionHeaderGaugeStep*> _steps;
    int _currentStepCount = 0;
};

class UIDailyMissionHeaderRewards : public engine::MonoBehaviour {
public:
    struct Parts {
        engine::ui::Button* collectButton = nullptr;
        engine::ui::CanvasGroup* rewardCollected = nullptr;
        engine::ui::CanvasGroup* rewardContent = nullptr;
        engine::ui::CanvasGroup* timeLeftUntil = nullptr;
        engine::Transform* rewardPanel = nullptr;
        engine::Transform* rewardContainer = nullptr;
        engine::Prefab rewardTemplate;
        engine::ui::Image* giftIcon = nullptr;
        std::string giftClosedSprite = "Icons/SP_Icon_GiftClosed";
        std::string giftOpenedSprite = "Icons/SP_Icon_GiftOpened";
    };
    explicit UIDailyMissionHeaderRewards(Parts parts) : parts_(std::move(parts)) {}
    void Initialize(std::function<void()> onRewardCollectedCallback);
    void InitializeRewards();
    void Refresh(bool missionsCompleted, bool giftCollected);
    void SetVisible(bool visible);
    void AnimatePanelOpen();
    const std::vector<RewardUI*>& Rewards() const { return _rewards; }
    const Parts& GetParts() const { return parts_; }

private:
    Parts parts_;
    std::vector<RewardUI*> _rewards;
    bool wired_ = false;
};

class UIDailyMissionHeader : public engine::MonoBehaviour {
public:
    static constexpr const char* kTitleKey = "UI/MissionScreen/DailyProgressTitle";
    struct Parts {
        engine::ui::Text* title = nullptr;
        engine::ui::Text* timeUntilExpire = nullptr;
        engine::ui::Text* timeUntilNext = nullptr;
        engine::GameObject* timeUntilNextObject = nullptr;
        UIDailyMissionHeaderGauge* progressGauge = nullptr;
        UIDailyMissionHeaderRewards* rewards = nullptr;
    };
    explicit UIDailyMissionHeader(Parts parts) : parts_(parts) {}
    void Initialize();
    void Refresh();
    void DisplayRemainingTime();
    // The once-a-second display of the remaining time (real time), while the header is enabled.
    void ToggleDisplayTimeRoutine(bool run);
    bool RoutineRunning() const { return routine_; }
    static std::string RemainingTimeText();
    const Parts& GetParts() const { return parts_; }

protected:
    void Update() override;

private:
    Parts parts_;
    bool routine_ = false;
    double sinceTick_ = 0;
};

class UIDailyMissionScreen : public TypedUIWindow<WindowConfig> {
public:
    UIDailyMissionScreen(Orvelle::ScreenElement* element, const WindowConfig* config, UIMissionPanel* dailyMissions,
                         UIDailyMissionHeader* header)
        : TypedUIWindow<WindowConfig>(element, config), _dailyMissions(dailyMissions), _dailyHeader(header) {}
    ~UIDailyMissionScreen() override { renewals_.Dispose(); }
    UIMissionPanel* Panel() const { return _dailyMissions; }
    UIDailyMissionHeader* Header() const { return _dailyHeader; }

protected:
    void InitializeActions() override;
    void OpenActions() override;
    void CloseActions() override;

private:
    void RefreshAll();
    UIMissionPanel* _dailyMissions;
    UIDailyMissionHeader* _dailyHeader;
    rx::Disposable renewals_;
};

class UIEventMissionScreenHeader : public engine::MonoBehaviour {
public:
    UIEventMissionScreenHeader(engine::ui::Image* airlineLogo, engine::ui::Button* airlinePassButton)
        : _airlineLogo(airlineLogo), _airlinePassButton(airlinePassButton) {}
    engine::ui::Image* Logo() const { return _airlineLogo; }
    engine::ui::Button* PassButton() const { return _airlinePassButton; }

private:
    engine::ui::Image* _airlineLogo;
    engine::ui::Button* _airlinePassButton;
};

class UIEventMissionScreen : public TypedUIWindow<WindowConfig> {
public:
    UIEventMissionScreen(Orvelle::ScreenElement* element, const WindowConfig* config, UIMissionPanel* eventMissions,
                         UIEventMissionScreenHeader* header)
        : TypedUIWindow<WindowConfig>(element, config), _eventMissions(eventMissions), _header(header) {}
    ~UIEventMissionScreen() override;
    void Refresh();
    // The airline-pass button: the event airline's pass, or the airline-unlock screen without one.
    void OnAirlinePassClicked();
    UIMissionPanel* Panel() const { return _eventMissions; }
    UIEventMissionScreenHeader* Header() const { return _header; }
    // Opens the airline's profile on its airline-pass tab, in the current flow: set by the airline
    // screens; until they exist the button only closes this screen.
    static std::function<void(Airline*)>& AirlineProfileOpener();
    static void CloseScreen();

protected:
    void Awake() override;
    void InitializeActions() override;
    void OpenActions() override;

private:
    void RefreshHeader();
    UIMissionPanel* _eventMissions;
    UIEventMissionScreenHeader* _header;
    rx::Disposable ready_, mainEvent_;
    bool following_ = false;
};

// The three windows' stand-in UI trees.
class MissionScreensUi {
public:
    static constexpr float kPanelWidth = 900.0f;
    static constexpr float kPanelHeight = window_layout::kContentHeight;  // below the window header
    static constexpr float kItemWidth = 420.0f;
    static constexpr float kItemGap = 8.0f;
    static constexpr float kListTop = 50.0f;  // the panels' first item, below their title
    static constexpr float kCollectWidth = 120.0f;
    static constexpr float kCollectHeight = 40.0f;
    static constexpr float kHeaderHeight = 150.0f;  // the daily and event headers
    static constexpr engine::Color kWindowColour{0.09f, 0.11f, 0.16f, 0.97f};
    static constexpr engine::Color kItemColour{0.16f, 0.19f, 0.27f, 1.0f};
    static constexpr engine::Color kCollectColour{0.17f, 0.62f, 0.20f, 1.0f};

    static void CreateInScene(engine::Transform* parent);
    static UIMissionScreen* MissionScreen();
    static UIDailyMissionScreen* DailyScreen();
    static UIEventMissionScreen* EventScreen();
    // The item template of a panel of that type (its height).
    static engine::Prefab ItemTemplate(MissionType type);
};

}  // namespace airport
