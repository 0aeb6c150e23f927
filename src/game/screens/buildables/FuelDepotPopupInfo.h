#pragma once
// The fuel depot's content of the information popup: the depot's and the airport's fill, the
// fuel today's flights need, the radius and the stations supplied, and the whole life of the one
// airport-wide fuel order: the order form (quantity, price, create), the delivery panel with its
// real-time countdown, the instant delivery for hard currency, the rewarded ads that each take
// a fixed number of seconds off, and the delivered notice ("FuelOrder") that the hard-currency
// button acknowledges. The order, its payment and its delivery are PlayerOrderData's; the
// delivery clock is OrderDeliveryManager's. Every binding, the buttons' listeners and the day
// listener end when the content hides. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/scene/buildables/services/FuelDepot.h"
#include "game/screens/buildables/EquipmentPopupInfoContainer.h"
#include "rx/ReactiveProperty.h"

namespace airport {
namespace engine::ui {
class Button;
class Slider;
class Text;
}  // namespace engine::ui

class EquipmentCostDisplay;
class FuelAssignCounter;
class IncrementalButtonSettings;
class SkipFuelRefillTimeWithAdButton;

extern template class DetailPopupInfo<FuelDepot>;

class FuelDepotPopupInfo : public DetailPopupInfo<FuelDepot> {
public:
    static constexpr const char* kNoStationsKey = "Menus/PopupInfos/FuelDepot/General/NoStations";
    static constexpr const char* kFuelRequiredKey = "Menus/PopupInfos/FuelDepot/General/FuelRequired";
    static constexpr const char* kFuelPriceKey = "Menus/PopupInfos/FuelDepot/Detail/FuelPrice";
    static constexpr const char* kNewOrderKey = "Menus/PopupInfos/FuelDepot/Detail/NewOrder";
    static constexpr const char* kDeliveredKey = "Menus/PopupInfos/FuelDepot/Detail/Delivered";
    static constexpr const char* kInDeliveryKey = "Menus/PopupInfos/FuelDepot/Detail/InDelivery";
    static constexpr const char* kFreeKey = "BaseTranslation/Free";
    static constexpr const char* kNotEnoughHc = "Not enough HC to refill";
    static constexpr const char* kAdPastList = "[FuelDepotPopupInfo] A fuel ad counted at or past the list's end removes nothing: ";

    // The ads gauge's slide after a watched ad (OutQuint, on the tween clock).
    static constexpr float kAdsGaugeSlideSeconds = 1.0f;
    // Held this long, the quantity steps ten at a time; twice as long, it reaches the capacity.
    static constexpr float kQuantityHoldSeconds = 1.5f;

    enum class PanelState { OrderForm, InDelivery, Delivered };

    FuelDepotPopupInfo();
    ~FuelDepotPopupInfo() override;

    EquipmentCostDisplay* _equipmentCostDisplay = nullptr;
    engine::ui::Text* _fuelStationsSupplied = nullptr;
    engine::ui::Slider* _capacitySlider = nullptr;
    engine::ui::Text* _depotFuelCapacity = nullptr;
    engine::ui::Text* _aoe = nullptr;
    engine::ui::Slider* _airportCapacitySlider = nullptr;
    engine::ui::Text* _airportFuelCapacity = nullptr;
    engine::ui::Text* _airportFuelRequired = nullptr;
    engine::ui::Canvas* _fuelOrder = nullptr;
    // The quantity: press-and-hold plus and minus stepping by the order's fuel increase.
    FuelAssignCounter* _fuelOrderAssign = nullptr;
    engine::ui::Text* _fuelOrderPrice = nullptr;
    engine::ui::Text* _priceDetails = nullptr;
    engine::ui::Button* _createOrder = nullptr;
    engine::ui::Button* _speedUpDeliveryWithHCButton = nullptr;
    SkipFuelRefillTimeWithAdButton* _speedUpDeliveryWithAdButton = nullptr;
    engine::ui::Canvas* _delivery = nullptr;
    engine::ui::Image* _deliveryIcon = nullptr;
    engine::ui::Text* _timeBeforeRefilling = nullptr;
    engine::ui::Text* _deliveryLabel = nullptr;
    engine::ui::Text* _deliveryQuantity = nullptr;
    engine::ui::Slider* _deliverySlider = nullptr;
    engine::ui::Slider* _deliveryAdsSlider = nullptr;
    engine::ui::Text* _acceptOrder = nullptr;

    // The hard-currency path, also the acknowledgement of a delivered order.
    void InstantRefill();
    // A completed rewarded ad.
    void PartialRefill();
    // Places the order chosen on the counter; true when placed.
    bool CreateFuelOrder();
    void DisplayCurrentFuelOrder();
    void DisplayNewFuelOrder();
    PanelState State() const;

    // Fewer ads than the list length watched, or the window's end not later than now.
    static bool ShouldDisplayAdButton(int32_t currentAdCount, int64_t nextRefreshTime, int64_t now);
    // The countdown: "2m 5s" under an hour, else whole hours (not wrapped at a day) "1h 2m".
    static std::string RemainingTimeText(int64_t seconds);
    // The price of q units, in 64 bits.
    static int64_t OrderPrice(int64_t quantity, int64_t pricePerUnit) { return quantity * pricePerUnit; }
    // The capacity of every placed fuel depot now.
    static double PlacedCapacity();
    // part / whole, 0 when the whole is 0 or less.
    static float Share(double part, double whole) { return whole > 0 ? static_cast<float>(part / whole) : 0.0f; }
    std::string TypeName() const override { return "FuelDepotPopupInfo"; }

protected:
    void Initialize(FuelDepot& depot) override;
    void OnDeselect(airport::Buildable& buildable) override;
    // The countdown while an order is pending and a depot is shown.
    void Update() override;

private:
    void UpdateAoE();
    void UpdateRequiredFuel();
    void UpdateCurrentFuelForAirport(bool capacityPurchase);
    void OnFuelOrderValueChanged(int64_t quantity);
    // The counter back to 0 with the capacity as its maximum, its hold buttons set for the step.
    void ResetQuantity(double capacity);
    void RefreshAdsLeft();
    // Removes the buttons' and the day's listeners.
    void Unbind();
    void DeliverNow();
    bool _shown = false;
    int _createListener = 0;
    int _hcListener = 0;
    std::shared_ptr<const std::function<void()>> _dayListener;
    // The hold buttons' steps, made for the order's increase (one step a press, ten once held).
    std::unique_ptr<IncrementalButtonSettings> _quantityHold;
};

}  // namespace airport
