#pragma once
// The airline partnership list: one item a partner airline (an unlocked airline the pack still
// has, in the records' order) with its figures, its open/closed switch (an inactive airline gets
// no new offers) and a button to its profile. The items are made again at each opening. Opened
// as the window UIWindowId::AirlinePartnership (UIManager::OpenAirlinePartnershipScreen, the
// header's partners button, the O key). Stand-in shapes until the designers' artwork exists.
#include <memory>
#include <vector>

#include "game/screens/framework/TypedScreens.h"

namespace airport {
namespace engine {
class Transform;
namespace ui {
class Text;
}
}  // namespace engine

class PlayerAirlineRow;
class SwitchActivationButton;
class UIAirlineItem;

class UIAirlineList : public TypedUIWindow<WindowConfig> {
public:
    struct Parts {
        engine::Transform* _itemsHolder = nullptr;
        engine::ui::Text* _emptyText = nullptr;  // shown when no airline is a partner
    };
    UIAirlineList(Orvelle::ScreenElement* element, const WindowConfig* config, Parts parts)
        : TypedUIWindow<WindowConfig>(element, config), _parts(parts) {}

    // The unlocked records whose airline the game data have, in the records' order.
    static std::vector<std::shared_ptr<PlayerAirlineRow>> Partners();
    const std::vector<UIAirlineItem*>& Items() const { return _items; }
    // The switch of an item (the same order).
    const std::vector<SwitchActivationButton*>& Switches() const { return _switches; }

    static UIAirlineList* CreateInScene(engine::Transform* parent);
    static UIAirlineList* Instance();
    static constexpr float kItemHeight = 76.0f;

protected:
    void OpenActions() override;

private:
    void Rebuild();
    Parts _parts;
    std::vector<UIAirlineItem*> _items;
    std::vector<SwitchActivationButton*> _switches;
};

}  // namespace airport
