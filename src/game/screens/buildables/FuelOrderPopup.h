#pragma once
// The fuel order confirmation popup: the airport's fuel and capacity, the quantity to add and the
// delivery's duration, with a confirm button that places the order, refreshes the fuel depot
// content and closes. Its opener fills it (SetNewOrder) before opening; closing clears the
// figures. Main thread only.
#include <cstdint>
#include <string>

#include "game/screens/framework/UIPopup.h"

namespace airport {
namespace engine::ui {
class Button;
class Canvas;
class Slider;
class Text;
}  // namespace engine::ui

class FuelDepotPopupInfo;

class FuelOrderPopup : public UIPopup {
public:
    static constexpr const char* kHistoryKey = "Logs/History/OrderSent";
    static constexpr int64_t kHistoryExpiry = 600;

    engine::ui::Text* _airportCapacity = nullptr;
    engine::ui::Slider* _capacitySlider = nullptr;
    engine::ui::Text* _quantityOrdered = nullptr;
    engine::ui::Text* _deliveryTime = nullptr;
    FuelDepotPopupInfo* _fuelDepotPopup = nullptr;
    engine::ui::Canvas* _canvas = nullptr;  // on while the popup shows

    using UIPopup::UIPopup;
    // The one in the UI scene; null before it is made.
    static FuelOrderPopup* Instance();

    // `deliveryTime` is the delivery's duration in seconds.
    void SetNewOrder(int32_t quantity, int64_t deliveryTime, int32_t price);
    // The confirm button's action; true when the order was placed. A quantity of 0 or less orders
    // nothing, pays nothing and records nothing.
    bool CreateOrder();
    int32_t Quantity() const { return _quantity; }
    int64_t Delivery() const { return _delivery; }
    int32_t Price() const { return _price; }
    // The history text of an order: "#PRICE", "#FUEL" and "#TIME" replaced.
    static std::string HistoryText(int32_t price, int32_t quantity, int64_t delivery);
    std::string TypeName() const override { return "FuelOrderPopup"; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OpenActions() override;
    void CloseActions() override;

private:
    int64_t _delivery = 0;
    int32_t _price = 0;
    int32_t _quantity = 0;
};

}  // namespace airport
