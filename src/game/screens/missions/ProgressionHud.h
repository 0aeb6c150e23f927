#pragma once
// The HUD's progression strip under the top bar: the experience bar (level and progress), the
// home currency bar (dollars and hard currency), and the buttons "Missions" and "Daily" with the
// counts of their badge groups and "Finances". The keys M, D and F open the mission, daily-mission
// and finance overview windows, E the event-mission window while a main event runs. Also the
// windows by name, for the command line's --open-screen.
#include <string>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "rx/Disposable.h"

namespace airport {
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
namespace Pipwhistle {
class NotificationBadgeTreeElement;
}

class PlayerExperienceAnimationConfig;
class PlayerExperienceDisplay;
class UIHomepageCurrencyList;
class UIScreenCurrencyList;

// A button's badge: shown with the count of its group while above 0.
class ProgressionBadgeCount : public engine::MonoBehaviour {
public:
    ProgressionBadgeCount(Pipwhistle::NotificationBadgeTreeElement* tree, std::string path, engine::ui::Text* count)
        : tree_(tree), path_(std::move(path)), count_(count) {}
    ~ProgressionBadgeCount() override { following_.Dispose(); }
    int Count() const { return value_; }

protected:
    void Start() override;

private:
    Pipwhistle::NotificationBadgeTreeElement* tree_;
    std::string path_;
    engine::ui::Text* count_;
    rx::Disposable following_;
    int value_ = 0;
};

class ProgressionKeys : public engine::MonoBehaviour {
protected:
    void Update() override;
};

class ProgressionHud : public engine::MonoBehaviour {
public:
    // The top of the screen: the debug status bar (F1) draws over it while it shows.
    static constexpr float kStripTop = 0.0f;
    static constexpr float kStripHeight = 40.0f;
    static constexpr float kButtonWidth = 130.0f;
    static constexpr float kBarLeft = 12.0f;
    static constexpr float kBarWidth = 220.0f;

    static ProgressionHud* CreateInScene(const PlayerExperienceAnimationConfig* animationConfig);
    static ProgressionHud* Instance();
    ~ProgressionHud() override;

    PlayerExperienceDisplay* ExperienceBar() const { return experience_; }
    UIHomepageCurrencyList* HomeCurrencies() const { return homeCurrencies_; }
    UIScreenCurrencyList* ScreenCurrencies() const { return screenCurrencies_; }
    engine::ui::Button* MissionsButton() const { return missions_; }
    engine::ui::Button* DailyButton() const { return daily_; }
    engine::ui::Button* FinancesButton() const { return finances_; }
    ProgressionBadgeCount* MissionsBadge() const { return missionsBadge_; }
    ProgressionBadgeCount* DailyBadge() const { return dailyBadge_; }

    // The names --open-screen takes, and opening one (false for another name).
    static const std::vector<std::string>& ScreenNames();
    static bool OpenScreen(const std::string& name);

private:
    PlayerExperienceDisplay* experience_ = nullptr;
    UIHomepageCurrencyList* homeCurrencies_ = nullptr;
    UIScreenCurrencyList* screenCurrencies_ = nullptr;
    engine::ui::Button* missions_ = nullptr;
    engine::ui::Button* daily_ = nullptr;
    engine::ui::Button* finances_ = nullptr;
    ProgressionBadgeCount* missionsBadge_ = nullptr;
    ProgressionBadgeCount* dailyBadge_ = nullptr;
};

}  // namespace airport
