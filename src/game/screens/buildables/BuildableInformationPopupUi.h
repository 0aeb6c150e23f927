#pragma once
// The buildable information popup's UI tree, built in code under the running game's UI: a centred
// panel with the shared part at the top (name, picture, small title, open/closed switch, close
// button), the four tab toggles, the contents' pages and the sell element at the bottom, and the
// service buildings' common block. An element a field holds bears that field's name; one no field
// holds bears its class's name. Stand-in shapes (coloured rectangles and texts) until the
// designers' sprites exist.
namespace airport {
namespace engine {
class Transform;
}

class EquipmentPopupInfoContainer;

class BuildableInformationPopupUi {
public:
    // Layout in UI pixels (the screenshot test reads these): the panel is centred.
    static constexpr float kPanelWidth = 760.0f;
    static constexpr float kPanelHeight = 520.0f;
    static constexpr float kHeaderHeight = 72.0f;  // the name band at the top of the panel
    static constexpr float kTabsTop = 150.0f;      // from the panel's top
    static constexpr float kTabWidth = 150.0f;
    static constexpr float kTabHeight = 36.0f;
    static constexpr float kPageTop = 196.0f;
    static constexpr float kSellHeight = 56.0f;  // the sell band along the panel's bottom

    // Makes the popup under `parent` (its screen element lives as long as the UI scene).
    static EquipmentPopupInfoContainer* Create(engine::Transform* parent);
};

}  // namespace airport
