#pragma once
// A view that scrolls itself down after the player left it alone for a while, and plays its
// particle effects the first frame it is at the bottom.
#include <string>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "rx/ReactiveProperty.h"

namespace airport::engine {
class ParticleSystem;
namespace ui {
class ScrollRect;
class Text;
}
}  // namespace airport::engine

namespace airport {

class AutoScroll : public engine::MonoBehaviour {
public:
    static constexpr float kSpeed = 0.0125f;  // normalised position a second
    static constexpr float kBottom = 0.001f;

    engine::ui::ScrollRect* _scrollView = nullptr;
    std::vector<engine::ParticleSystem*> _particleSystems;
    float _timeAutoScroll = 5.0f;

    const rx::ReactiveProperty<bool>& ScrolledToBottom() const { return _scrolledToBottom; }
    void StartAutoScroll();
    void StopAutoScroll();
    bool IsScrollAtBottom() const;
    bool IsAutoScrolling() const { return _autoScroll; }

    void Update() override;
    void OnDisable() override;
    std::string TypeName() const override { return "AutoScroll"; }

private:
    bool _autoScroll = false;
    rx::ReactiveProperty<bool> _scrolledToBottom{false};
    bool _particlePlayed = false;
    float _timer = 0;
};

// The counts of an airline's fleet by haul type.
class UIAircraftFleetDetail : public engine::MonoBehaviour {
public:
    engine::ui::Text* _shortHaulCount = nullptr;
    engine::ui::Text* _mediumHaulCount = nullptr;
    engine::ui::Text* _longHaulCount = nullptr;
    // Short (0), medium (1) or long haul (2); any other type changes nothing.
    void SetAircraftCount(int haulType, int count);
    std::string TypeName() const override { return "UIAircraftFleetDetail"; }
};

}  // namespace airport
