#pragma once
// The daily-rewards popup's track panels and their reward items: the panel base that lays out one
// item a day (CalendarRewardsParent), the welcome, monthly and consecutive-day panels, the
// consecutive track's day arrows and the reward item (CalendarReward) with its picture, amount and
// past, today's or future look. The December panel and its gifts derive from these
// (ChristmasCalendar.h).
//
// The reward kind's background and the consecutive panel's background are downloaded from the
// image host (AirlinePassRewardUIManager and the image store); while the pack sets no host the
// items keep their stand-in colours and show their picture by name.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Color.h"
#include "engine/MonoBehaviour.h"
#include "rx/Disposable.h"

namespace airport {
namespace engine {
class GameObject;
class Transform;
namespace ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

class DailyRewardsReward;

// 2,500,000 → "2M", 1,999 → "1K", 999 → "999"; negative amounts as they are.
std::string ToRewardNumber(int64_t amount);

class CalendarReward : public engine::MonoBehaviour {
public:
    struct Parts {
        engine::ui::Image* imageCurrent = nullptr;
        engine::GameObject* currentRewardParticles = nullptr;
        engine::ui::Image* imageReward = nullptr;
        engine::ui::Image* imageRewardBackground = nullptr;
        engine::ui::CanvasGroup* canvasGroupCollected = nullptr;
        engine::ui::Text* textAmount = nullptr;
        engine::ui::Text* textDay = nullptr;
    };
    static constexpr const char* kExperienceSprite = "Common/SP_Common_Xp";
    static constexpr const char* kDeliverySprite = "BigIcons/SP_BigIcons_Delivery";
    static constexpr const char* kWorkerSprite = "BigIcons/SP_BigIcons_Worker";

    explicit CalendarReward(Parts parts) : _parts(parts) {}

    void SetContent(DailyRewardsReward* reward, int day);
    // Picture, amount text and the kind's downloaded background. A type outside 0..7 throws
    // std::out_of_range; the popup's dispatch logs it.
    virtual void ShowReward(DailyRewardsReward& reward);
    // The sprite name of the reward's picture ("" when the kind's asset names none).
    static std::string GetRewardSprite(DailyRewardsReward& reward);
    void SetPast();
    void SetCurrent();
    void SetFuture();
    void StopParticle();

    bool IsCurrentReward = false;
    DailyRewardsReward* Reward = nullptr;
    const Parts& GetParts() const { return _parts; }
    int Day() const { return _dayShown; }

protected:
    void SetDayText(int day);
    // The reward kind's downloaded background into the item's background image.
    virtual void LoadRewardBackground(DailyRewardsReward& reward);
    Parts _parts;
    int _dayShown = 0;
};

// One day of the consecutive track.
class DailyRewardsConsecutiveArrow : public engine::MonoBehaviour {
public:
    struct Parts {
        engine::ui::Image* backgroundBorder = nullptr;
        engine::ui::Image* background = nullptr;
        engine::ui::Image* backgroundCheck = nullptr;
        engine::ui::Image* backgroundGift = nullptr;
        engine::ui::Text* dayText = nullptr;
    };
    static const engine::Color _colorPast;
    static const engine::Color _colorCurrent;
    static const engine::Color _colorFuture;

    explicit DailyRewardsConsecutiveArrow(Parts parts) : _parts(parts) {}
    void SetPast();
    void SetCurrent();
    void SetFuture();
    void SetDay(int day);
    const Parts& GetParts() const { return _parts; }

private:
    Parts _parts;
};

// A track panel: one item a reward, in day order. Items are made by `_rewardTemplate`, which
// builds an item's objects under the container and gives its component.
class CalendarRewardsParent : public engine::MonoBehaviour {
public:
    using ItemTemplate = std::function<CalendarReward*(engine::Transform* container)>;
    CalendarRewardsParent(ItemTemplate rewardTemplate, engine::Transform* rewardsContainer)
        : _rewardTemplate(std::move(rewardTemplate)), _rewardsContainer(rewardsContainer) {}

    virtual void SetRewards(const std::vector<DailyRewardsReward*>& rewards);
    // index: the rewards given so far, the last one today's; fromSecondaryAccess: opened by hand.
    virtual void SetRewardIndex(int index, bool fromSecondaryAccess);
    void ClearRewards();
    void HideParticles();

    std::vector<CalendarReward*> RewardItems;

protected:
    ItemTemplate _rewardTemplate;
    engine::Transform* _rewardsContainer;
};

class WelcomeCalendarRewards : public CalendarRewardsParent {
public:
    WelcomeCalendarRewards(ItemTemplate item, engine::Transform* container, engine::ui::Text* title, engine::ui::Text* text)
        : CalendarRewardsParent(std::move(item), container), _welcomeTitle(title), _welcomeText(text) {}
    void SetRewards(const std::vector<DailyRewardsReward*>& rewards) override;

private:
    engine::ui::Text* _welcomeTitle;
    engine::ui::Text* _welcomeText;
};

class MonthlyCalendarRewards : public CalendarRewardsParent {
public:
    MonthlyCalendarRewards(ItemTemplate item, engine::Transform* container, engine::ui::Text* description)
        : CalendarRewardsParent(std::move(item), container), _monthlyDescription(description) {}
    void SetRewards(const std::vector<DailyRewardsReward*>& rewards) override;

private:
    engine::ui::Text* _monthlyDescription;
};

class ConsecutiveCalendarRewards : public CalendarRewardsParent {
public:
    // An arrow template builds one arrow's objects under the parent and gives its component.
    using ArrowTemplate = std::function<DailyRewardsConsecutiveArrow*(engine::Transform* parent)>;
    struct Arrows {
        ArrowTemplate start, middle, end;
        engine::Transform* parent = nullptr;
    };
    ConsecutiveCalendarRewards(ItemTemplate item, engine::Transform* container, Arrows arrows, engine::ui::Text* title, engine::ui::Text* text)
        : CalendarRewardsParent(std::move(item), container), _arrows(std::move(arrows)), _consecutiveTitle(title), _consecutiveText(text) {}

    static constexpr std::string_view kBackgroundFolder = "images/calendars/";
    // The image that receives the panel's background, and its file name in the host's
    // "images/calendars/" folder.
    void SetBackground(engine::ui::Image* background, std::string name) {
        _consecutiveBackground = background;
        _consecutiveBackgroundName = std::move(name);
    }
    // Loads the background (nothing while the image host is unset); a failed load hides it.
    void Initialize();
    // The address Initialize loads ("" while the host is unset).
    std::string BackgroundUrl() const;
    void SetRewards(const std::vector<DailyRewardsReward*>& rewards) override;
    void SetRewardIndex(int index, bool fromSecondaryAccess) override;
    void SetArrows(int count);

    std::vector<DailyRewardsConsecutiveArrow*> _consecutiveArrows;

protected:
    void OnDestroy() override;

private:
    Arrows _arrows;
    engine::ui::Text* _consecutiveTitle;
    engine::ui::Text* _consecutiveText;
    engine::ui::Image* _consecutiveBackground = nullptr;
    std::string _consecutiveBackgroundName;
    rx::Disposable _backgroundLoad;
};

}  // namespace airport
