#pragma once
// The code-built layouts of the fuel depot's content, of the fuel order confirmation popup and of
// the construction speed-up popup: stand-in shapes (rectangles and texts) until the designers'
// layouts exist. An element a field holds bears that field's name.
namespace airport {
namespace engine {
class Transform;
}

class BuildableSpeedUpPopup;
class FuelDepotPopupInfo;
class FuelOrderPopup;

class BuildableServicePopupsUi {
public:
    // Fills the fuel depot content's General page (two columns: the figures on the left, the
    // order form or the delivery panel on the right, the truck section's slot below the figures).
    static void FillFuelDepot(FuelDepotPopupInfo* content);
    // The popups, each centred under `parent` with its own screen element.
    static BuildableSpeedUpPopup* CreateSpeedUpPopup(engine::Transform* parent);
    static FuelOrderPopup* CreateFuelOrderPopup(engine::Transform* parent);

    // Layout in UI pixels, from the page's top left (the screenshot test reads these).
    static constexpr float kDeliveryX = 390.0f;
    static constexpr float kDeliveryWidth = 354.0f;
    static constexpr float kDeliveryHeight = 214.0f;
};

}  // namespace airport
