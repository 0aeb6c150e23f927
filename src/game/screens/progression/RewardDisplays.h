#pragma once
// One small item a reward: an icon and a short text (x1,500 and an inline currency icon). The
// level-up popup and the mission screens make every item from one generic template (RewardUI)
// and turn it into the kind they show; UIRewardBackground tells on a mission item whether the
// reward is reached.
#include <cstdint>
#include <string>
#include <utility>

#include "engine/Color.h"
#include "engine/MonoBehaviour.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"

namespace airport {
namespace engine {
class GameObject;
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

class BuildableConfiguration;
class CurrencyReward;

class RewardUI : public engine::MonoBehaviour {
public:
    struct Widgets {
        engine::GameObject* cornerNotification = nullptr;  // may be absent
        engine::ui::Text* description = nullptr;
        engine::ui::Image* buildableImage = nullptr;
        engine::ui::Image* currencyImage = nullptr;
        std::string experienceIcon;  // the experience sprite's name
        bool displayTextEmbeddedIcon = false;
    };
    RewardUI() = default;
    explicit RewardUI(Widgets widgets) : widgets_(std::move(widgets)) {}

    // Adds the display kind T to the same item with these widgets, destroys this generic
    // component at once and gives the new one.
    template <class T>
    T* Initialize() {
        T* display = gameObject()->AddComponent<T>();
        display->Bind(widgets_);
        engine::Object::DestroyImmediate(this);
        return display;
    }
    void Bind(const Widgets& widgets) { widgets_ = widgets; }
    const Widgets& GetWidgets() const { return widgets_; }
    // The item's opacity (its text and images).
    void SetAlpha(float alpha);

    // The stand-in item template: image slots, the text under them and the corner badge (hidden).
    static engine::Prefab Template(bool displayTextEmbeddedIcon, float width = 96, float height = 96);
    // A copy of the template under `parent`, as its generic component.
    static RewardUI* Instantiate(const engine::Prefab& itemTemplate, engine::Transform* parent);

protected:
    // "x{0:n0}", then " <sprite=N tint=1>" when texts carry their icon.
    std::string FormatAmount(int64_t amount, int spriteIndex) const;
    Widgets widgets_;
};

class CurrencyRewardUI : public RewardUI {
public:
    void Refresh(const CurrencyReward& reward);
    std::string Format(int64_t amount, int spriteIndex) const { return FormatAmount(amount, spriteIndex); }
};

class ExperienceRewardUI : public RewardUI {
public:
    void Refresh(int64_t experienceAmount);
    std::string Format(int64_t amount, int spriteIndex) const { return FormatAmount(amount, spriteIndex); }
};

class WorkerRewardUI : public RewardUI {
public:
    static constexpr const char* kInsideSprite = "BigIcons/SP_BigIcons_Delivery";
    static constexpr const char* kOutsideSprite = "BigIcons/SP_BigIcons_Worker";
    void ShowInsideWorkersReward(int64_t amount) { Show(kInsideSprite, amount); }
    void ShowOutsideWorkersReward(int64_t amount) { Show(kOutsideSprite, amount); }

private:
    void Show(const char* sprite, int64_t amount);
};

class BuildableRewardUI : public RewardUI {
public:
    static constexpr const char* kUnlockedKey = "UI/LevelUp/Rewards/Unlocked";
    // Increment 0: a new buildable ("Unlocked", with the corner badge); else a higher limit ("+N").
    void Refresh(const BuildableConfiguration& buildable, int increment);
    static std::string GetBuildLimitText(int increment) { return "+" + std::to_string(increment); }
    static std::string GetUnlockText();
    // The miniature sprite of the buildable's default skin (empty without one).
    static std::string MiniatureOf(const BuildableConfiguration& buildable);
};

// The background of a mission's reward item: completed, in progress or empty, each its own look.
class UIRewardBackground : public engine::MonoBehaviour {
public:
    struct Materials {
        engine::ui::Image* background = nullptr;
        engine::Color inProgress{0.16f, 0.19f, 0.27f, 1};
        engine::Color completed{0.45f, 0.38f, 0.08f, 1};
        engine::Color empty{0.1f, 0.1f, 0.12f, 1};
    };
    UIRewardBackground() = default;
    explicit UIRewardBackground(Materials materials) : m_(materials) {}
    void SetCompleted(bool completed);
    void Clear();
    const Materials& GetMaterials() const { return m_; }

private:
    Materials m_;
};

}  // namespace airport
