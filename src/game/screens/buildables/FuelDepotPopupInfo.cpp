/*
 * Binds the popup to one depot, keeps its labels and gauges in step with the simulation, and runs
 * the airport's single fuel order from form to delivery. The panel to show is not stored here:
 * State() derives it from the order row in PlayerOrderData and a PlayerPrefs number, so each step
 * changes those and then redraws. CreateFuelOrder moves from form to delivery, Update redraws the
 * countdown, and InstantRefill or PartialRefill end or shorten the wait. Initialize takes
 * listeners that Unbind must release before the next binding. Orders run on real time, while the
 * fuel forecast uses game time.
 */
#include "game/screens/buildables/FuelDepotPopupInfo.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/CultureInfo.h"
#include "base/NumberFormat.h"
#include "base/StringUtils.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/AdConfig.h"
#include "game/data/core/AdOrigin.h"
#include "game/data/core/CurrencyType.h"
#include "game/data/core/FinancialOperationId.h"
#include "game/data/core/SpriteAtlas.h"
#include "game/data/core/Utils.h"
#include "game/data/tinkerholt/Times.h"
#include "game/save/rows/FuelOrderRow.h"
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"
#include "game/scene/buildables/services/OrderDeliveryManager.h"
#include "game/screens/buildables/AssignCounter.h"
#include "game/screens/buildables/BuildablePopupElements.h"
#include "game/screens/kit/PressWidgets.h"
#include "game/screens/kit/RewardedAdButtons.h"
#include "game/services/airlines/PlayerOrderData.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/FinancialOperation.h"
#include "game/services/shop/VeilmarkAdManager.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/GameEstimation.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/equipment/EngineEquipmentAoE.h"
#include "game/simulation/equipment/EngineFuelDepot.h"
#include "game/simulation/core/FuelOrderDelivery.h"
#include "platform/localization/Localization.h"
#include "platform/tweening/Ease.h"
#include "platform/tweening/Tween.h"
#include "platform/tweening/Tweening.h"

namespace airport {

// The same member definitions as the other contents' (BuildablePopupContents.cpp), instantiated
// here for the fuel depot.
template <class T>
T* DetailPopupInfo<T>::Buildable() const {
    // Yields null when nothing is bound or the bound buildable is of another type, so callers test
    // the result before use.
    return dynamic_cast<T*>(CurrentBuildable());
}
template <class T>
void DetailPopupInfo<T>::InitializeBuildable(airport::Buildable& buildable) {
    // A buildable of another type is ignored and the content stays as it was.
    if (T* typed = dynamic_cast<T*>(&buildable)) Initialize(*typed);
}
// Pairs with the extern template declaration in the header, which stops other files from
// instantiating the class themselves.
template class DetailPopupInfo<FuelDepot>;

namespace {

using platform::Localization;

void SetText(engine::ui::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}
void SetShown(engine::Component* component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}
void SetSlider(engine::ui::Slider* slider, float value) {
    // Clamped because a share can pass 1: 120 units over a capacity of 100 gives 1.2 and draws a
    // full gauge. Setting without notify keeps a redraw from being taken for player input.
    if (slider) slider->SetValueWithoutNotify(std::clamp(value, 0.0f, 1.0f));
}
int64_t Now() { return Tinkerholt::Extensions::Times::GetCurrentIrlTimestamp(); }
std::string FuelTag() { return SpriteAtlasExtensions::ToSpriteTag(3, true); }
std::string Dollars(int64_t amount) { return Utils::DisplayDollarValue(amount, AbbreviationMode::None); }
std::string Grouped(int64_t value) { return NumberFormat::Format(value, "n0", CultureInfo::CurrentCulture()); }
const OrderDeliveryManager* Delivery() { return OrderDeliveryManager::Instance(); }
int64_t PricePerUnit() { return Delivery() ? Delivery()->RefuelPricePerFuelUnit() : 0; }
int64_t OrderDuration() { return Delivery() ? Delivery()->OrderDurationInSeconds() : 0; }
// Stays true after the delivery time has passed, for as long as the order row is filled. "Due" and
// "delivered" are therefore separate cases for the callers.
bool Pending() { return !FuelOrderDelivery::FuelIsNullEmpty(); }
// Seconds until the pending order's delivery; 0 with no order row at all.
int64_t Remaining() {
    const std::shared_ptr<FuelOrderRow>& order = PlayerOrderData::CurrentFuelOrder().Value();
    // Goes negative once the delivery time has passed, so callers either compare with 0 or clamp.
    return order ? order->DeliveryTime() - Now() : 0;
}
std::string PriceText(int32_t cost) {
    return cost == 0 ? Localization::Translate(FuelDepotPopupInfo::kFreeKey) : std::to_string(cost) + SpriteAtlas::GetHardCurrencySpriteTag();
}
void SetInteractable(SkipFuelRefillTimeWithAdButton* button, bool interactable) {
    if (engine::ui::Button* b = button && button->Button() ? button->Button()->Button() : nullptr) b->interactable = interactable;
}

}  // namespace

// ---- The content ----

FuelDepotPopupInfo::FuelDepotPopupInfo() = default;
FuelDepotPopupInfo::~FuelDepotPopupInfo() = default;

bool FuelDepotPopupInfo::ShouldDisplayAdButton(int32_t currentAdCount, int64_t nextRefreshTime, int64_t now) {
    return currentAdCount < VeilmarkAdManager::FuelAdValueCount() || nextRefreshTime <= now;
}

std::string FuelDepotPopupInfo::RemainingTimeText(int64_t seconds) {
    // An overdue order counts as 0 seconds and reads "0m 0s" instead of showing negative parts.
    seconds = std::max<int64_t>(0, seconds);
    const int64_t hours = seconds / 3600;
    const int64_t minutes = seconds % 3600 / 60;
    // The smaller unit depends on the hour count: 59 seconds gives "0m 59s", while 90000 gives
    // "25h 0m" and drops any seconds.
    if (hours == 0) return std::to_string(minutes) + "m " + std::to_string(seconds % 60) + "s";
    return std::to_string(hours) + "h " + std::to_string(minutes) + "m";
}

FuelDepotPopupInfo::PanelState FuelDepotPopupInfo::State() const {
    // The order row is tested first, so a number left in the preference cannot hide an order still
    // on its way. Without a row, a non-zero preference means a delivery waits to be acknowledged.
    if (Pending()) return PanelState::InDelivery;
    return engine::PlayerPrefs::GetInt(PlayerOrderData::kFuelOrderPreference, 0) != 0 ? PanelState::Delivered : PanelState::OrderForm;
}

double FuelDepotPopupInfo::PlacedCapacity() {
    double total = 0;
    GameEngine* engine = GameEngine::Instance();
    // With no engine or manager the total stays 0, which Share() turns into an empty gauge rather
    // than a division by zero.
    if (GameEngineBuildableManager* registry = engine ? engine->BuildableManager() : nullptr)
        for (FuelDepot* depot : std::as_const(registry->FuelDepots()))
            if (depot) total += depot->Capacity();
    return total;
}

void FuelDepotPopupInfo::Initialize(FuelDepot& depot) {
    // Bound again for another depot without a hide in between: the previous listeners go first.
    Unbind();
    _shown = true;
    if (_equipmentCostDisplay) _equipmentCostDisplay->DisplayCostPerDay(depot);
    IUpgrade* capacity = depot.Twin().EngineFuelDepotCapacity();
    IUpgrade* aoe = depot.Twin().EngineEquipmentAoE();
    CreateUpgrade(capacity);
    CreateUpgrade(aoe);

    // The subscriptions reach the content through this handle and test Get() on each call, so a
    // callback that finds no content does nothing.
    engine::Ref<FuelDepotPopupInfo> self(this);
    // Looks the depot up on each call instead of capturing it, so the cost shown belongs to
    // whichever depot is bound at that moment.
    auto refreshCost = [self] {
        FuelDepotPopupInfo* content = self.Get();
        FuelDepot* d = content ? content->Buildable() : nullptr;
        if (d && content->_equipmentCostDisplay) content->_equipmentCostDisplay->DisplayCostPerDay(*d);
    };
    if (capacity)
        _compositDisposable.Add(capacity->UpgradeTimes().ObserveCountChanged().Subscribe([self, refreshCost](const int&) {
            // Passing true also resets the order counter, whose maximum is the total capacity that
            // this purchase has just changed.
            if (FuelDepotPopupInfo* content = self.Get()) content->UpdateCurrentFuelForAirport(true);
            refreshCost();
        }));
    _compositDisposable.Add(depot.Twin().CurrentFuel().Subscribe([self](const float&) {
        // Passing false leaves the counter alone; otherwise each change in the depot's fuel would
        // wipe the quantity the player is choosing.
        if (FuelDepotPopupInfo* content = self.Get()) content->UpdateCurrentFuelForAirport(false);
    }));
    if (aoe)
        _compositDisposable.Add(aoe->UpgradeTimes().ObserveCountChanged().Subscribe([self, refreshCost](const int&) {
            if (FuelDepotPopupInfo* content = self.Get()) content->UpdateAoE();
            refreshCost();
        }));
    _compositDisposable.Add(depot.ClosedState().Subscribe([refreshCost](const bool&) { refreshCost(); }));
    UpdateAoE();

    // The counter gets its range before its value is observed below, so the price and the create
    // button start from the new range.
    ResetQuantity(PlacedCapacity());
    if (_fuelOrderAssign)
        _compositDisposable.Add(_fuelOrderAssign->CurrentValue().Subscribe([self](const float& value) {
            if (FuelDepotPopupInfo* content = self.Get()) content->OnFuelOrderValueChanged(static_cast<int64_t>(std::nearbyint(value)));
        }));

    // The button listeners capture this directly, without the handle used above. Their ids must be
    // kept so that Unbind can remove them.
    if (_createOrder) _createListener = _createOrder->onClick.AddListener([this] { CreateFuelOrder(); });
    if (_speedUpDeliveryWithHCButton) _hcListener = _speedUpDeliveryWithHCButton->onClick.AddListener([this] { InstantRefill(); });
    if (_speedUpDeliveryWithAdButton) {
        _speedUpDeliveryWithAdButton->SetAdOrigin(AdOrigin::FuelSpeedUp);
        _compositDisposable.Add(_speedUpDeliveryWithAdButton->RewardedAdSeen().Subscribe([self](const rx::Unit&) {
            if (FuelDepotPopupInfo* content = self.Get()) content->PartialRefill();
        }));
        _speedUpDeliveryWithAdButton->UpdateAdsLeft();
    }
    SetText(_priceDetails, StringUtils::Replace(Localization::Translate(kFuelPriceKey), "#PRICE", Dollars(PricePerUnit())));

    // The shared pointer is the listener's identity: the same one must be handed back for removal,
    // hence the member. The forecast covers one game day, so it is recomputed when the day
    // changes.
    _dayListener = GameEngineTimeManager::MakeListener([self] {
        if (FuelDepotPopupInfo* content = self.Get()) content->UpdateRequiredFuel();
    });
    GameEngine::AddDayChangedListener(_dayListener);

    // InDelivery and Delivered share one panel; DisplayCurrentFuelOrder tells them apart itself.
    if (State() != PanelState::OrderForm)
        DisplayCurrentFuelOrder();
    else
        DisplayNewFuelOrder();
    // Comes after the panel is drawn, because DisplayCurrentFuelOrder may set the count back to 0
    // and enable the button when the ad window has ended.
    if (VeilmarkAdManager::FuelAdCurrentCount() >= VeilmarkAdManager::FuelAdValueCount()) SetInteractable(_speedUpDeliveryWithAdButton, false);
}

void FuelDepotPopupInfo::OnDeselect(airport::Buildable& buildable) {
    DetailPopupInfoBase::OnDeselect(buildable);
    Unbind();
}

// Can be called repeatedly, also before the first binding: ids return to 0, meaning no listener,
// and the day listener is reset, so a second call removes nothing.
void FuelDepotPopupInfo::Unbind() {
    _shown = false;
    if (_createOrder && _createListener) _createOrder->onClick.RemoveListener(_createListener);
    if (_speedUpDeliveryWithHCButton && _hcListener) _speedUpDeliveryWithHCButton->onClick.RemoveListener(_hcListener);
    _createListener = _hcListener = 0;
    if (_dayListener) GameEngine::RemoveDayChangedListener(_dayListener);
    _dayListener.reset();
}

void FuelDepotPopupInfo::UpdateAoE() {
    FuelDepot* depot = Buildable();
    if (!depot) return;
    SetText(_aoe, NumberFormat::Format(depot->AoeRadius(), "", CultureInfo::CurrentCulture()) + "m");
    SetText(_fuelStationsSupplied, std::to_string(depot->SuppliedFuelStations()));
    UpdateRequiredFuel();
}

void FuelDepotPopupInfo::UpdateRequiredFuel() {
    bool stations = false;
    // One non-null entry is enough; a list holding only null entries counts as having no stations.
    for (EngineFuelStation* station : SimulationEngine::EngineFuelStations()) stations = stations || station;
    if (!stations) {
        SetText(_airportFuelRequired, Localization::Translate(kNoStationsKey));
        return;
    }
    const int64_t t = GameEngine::GetTime();
    // Rounds game time down to the start of its day. For t = 200000 the remainder is 27200, so the
    // day runs from 172800 to 259200, and the forecast covers the whole day rather than what is
    // left of it.
    const int64_t dayStart = t - t % 86400;
    SetText(_airportFuelRequired, StringUtils::Replace(Localization::Translate(kFuelRequiredKey), "#FUEL",
                                                       Grouped(GameEstimation::GetRequiredFuel(dayStart, dayStart + 86400))));
}

void FuelDepotPopupInfo::UpdateCurrentFuelForAirport(bool capacityPurchase) {
    FuelDepot* depot = Buildable();
    if (!depot) return;
    SetSlider(_capacitySlider, Share(depot->Twin().CurrentFuel().Value(), depot->Capacity()));
    SetText(_depotFuelCapacity, depot->GetFormattedPerformanceDetail());
    // The airport's fuel is summed from the simulation's depots, while its capacity comes from the
    // placed buildables through PlacedCapacity().
    double fuel = 0;
    for (EngineFuelDepot* twin : SimulationEngine::EngineFuelDepots())
        if (twin) fuel += twin->CurrentFuel().Value();
    const double capacity = PlacedCapacity();
    SetSlider(_airportCapacitySlider, Share(fuel, capacity));
    // Fuel is rounded to the nearest unit but capacity is cut to a whole number: 1499.6 of 2000.9
    // reads as 1500 of 2000.
    SetText(_airportFuelCapacity, Grouped(static_cast<int64_t>(std::nearbyint(fuel))) + " / " + Grouped(static_cast<int64_t>(capacity)) + FuelTag());
    if (capacityPurchase) ResetQuantity(capacity);
}

void FuelDepotPopupInfo::ResetQuantity(double capacity) {
    if (!_fuelOrderAssign) return;
    const float step = static_cast<float>(Delivery() ? Delivery()->FuelIncreaseOnOrder() : 0);
    // Created once and reused by later resets. The buttons receive only a raw pointer, so this
    // member has to keep the settings alive while they use them.
    if (!_quantityHold) _quantityHold = engine::ScriptableObject::CreateInstance<IncrementalButtonSettings>();
    _quantityHold->_setToMaxOnLastThreshold = true;
    // Entries at 1.5 and 3 seconds carry one and ten steps; an order increase of 500 gives 500 and
    // 5000. Without a delivery manager the step is 0.
    _quantityHold->_thresholds = {IncrementThreshold{kQuantityHoldSeconds, step}, IncrementThreshold{2 * kQuantityHoldSeconds, 10 * step}};
    if (IncrementalButton* add = _fuelOrderAssign->IncrementalAdd()) add->_settings = _quantityHold.get();
    if (IncrementalButton* remove = _fuelOrderAssign->IncrementalRemove()) remove->_settings = _quantityHold.get();
    _fuelOrderAssign->Initialize(0, static_cast<float>(std::max(0.0, capacity)), 0, step);
}

void FuelDepotPopupInfo::OnFuelOrderValueChanged(int64_t quantity) {
    SetText(_fuelOrderPrice, Dollars(OrderPrice(quantity, PricePerUnit())));
    // An empty quantity disables the button, and CreateFuelOrder checks again because it can be
    // called without it.
    if (_createOrder) _createOrder->interactable = quantity > 0;
}

bool FuelDepotPopupInfo::CreateFuelOrder() {
    // Rounds exactly as the price label's subscription does, so the order placed matches the price
    // on screen. A missing counter gives 0 and no order.
    const int64_t quantity = _fuelOrderAssign ? static_cast<int64_t>(std::nearbyint(_fuelOrderAssign->CurrentValue().Value())) : 0;
    if (quantity <= 0) return false;
    const int64_t price = OrderPrice(quantity, PricePerUnit());
    // The order's quantity and price are 32-bit in the save: a price past that is no order.
    if (quantity > INT32_MAX || price > INT32_MAX) {
        engine::Debug::LogError("[FuelDepotPopupInfo] The order's price passes the largest price an order can hold: " + std::to_string(price));
        return false;
    }
    // The order stores an absolute real-time moment, not a duration: placed at 1000 with 3600
    // seconds to wait, it is due at 4600. The panel changes only if the order was accepted.
    if (!FuelOrderDelivery::CreateFuelOrder(static_cast<int32_t>(quantity), Now() + OrderDuration(), static_cast<int32_t>(price))) return false;
    DisplayCurrentFuelOrder();
    return true;
}

void FuelDepotPopupInfo::DisplayNewFuelOrder() {
    if (_fuelOrder) _fuelOrder->SetEnabled(true);
    if (_delivery) _delivery->SetEnabled(false);
}

void FuelDepotPopupInfo::DisplayCurrentFuelOrder() {
    if (_fuelOrder) _fuelOrder->SetEnabled(false);
    if (_delivery) _delivery->SetEnabled(true);
    const bool pending = Pending();
    // Separates three cases: running, due but still in the row, and delivered. Only a running
    // order shows the gauges.
    const bool running = pending && Remaining() > 0;
    SetShown(_deliverySlider, running);
    SetShown(_deliveryAdsSlider, running);
    // This gauge is used only for the slide after an ad, so it starts empty.
    SetSlider(_deliveryAdsSlider, 0);
    if (!pending) {
        // The preference doubles as the delivered quantity and as the flag that State() reads.
        SetText(_deliveryQuantity, std::to_string(engine::PlayerPrefs::GetInt(PlayerOrderData::kFuelOrderPreference, 0)) + " " + FuelTag());
        SetText(_acceptOrder, Localization::Translate(kNewOrderKey));
        SetText(_deliveryLabel, Localization::Translate(kDeliveredKey));
        SetText(_timeBeforeRefilling, "");
        SetShown(_speedUpDeliveryWithAdButton, false);
    } else {
        // Dereferences the order row, which is why it belongs in the pending branch only.
        SetText(_deliveryQuantity, "+ " + Grouped(PlayerOrderData::CurrentFuelOrder().Value()->FuelQuantity()) + " " + FuelTag());
        SetText(_deliveryLabel, Localization::Translate(kInDeliveryKey));
        SetShown(_speedUpDeliveryWithAdButton, true);
        // A due order gets no price here; Update writes the free label on its next run.
        if (running) SetText(_acceptOrder, PriceText(Utils::GetSpeedUpCost(static_cast<double>(Remaining()))));
    }
    // The window has ended: its count starts again.
    if (VeilmarkAdManager::FuelAdNextRefresh() < Now()) {
        VeilmarkAdManager::SetFuelAdCurrentCount(0);
        SetInteractable(_speedUpDeliveryWithAdButton, true);
    }
    // Follows the possible reset above so that the ads-left display is refreshed after the count
    // changes.
    RefreshAdsLeft();
}

void FuelDepotPopupInfo::RefreshAdsLeft() {
    if (_speedUpDeliveryWithAdButton) _speedUpDeliveryWithAdButton->UpdateAdsLeft();
}

void FuelDepotPopupInfo::Update() {
    if (!_shown || !Buildable() || !Pending()) return;
    const int64_t remaining = Remaining();
    if (remaining > 0) {
        SetText(_timeBeforeRefilling, RemainingTimeText(remaining));
        SetText(_acceptOrder, PriceText(Utils::GetSpeedUpCost(static_cast<double>(remaining))));
        // The gauge shows the time left, so it drains: 900 seconds of 3600 gives 0.25.
        SetSlider(_deliverySlider, Share(static_cast<double>(remaining), static_cast<double>(OrderDuration())));
        return;
    }
    // The order is due but its row is still filled. This part repeats on each update until the
    // order is delivered, so it only sets fixed values.
    SetText(_timeBeforeRefilling, "");
    SetShown(_deliverySlider, false);
    SetShown(_deliveryAdsSlider, false);
    RefreshAdsLeft();
    SetText(_acceptOrder, Localization::Translate(kFreeKey));
}

// Passes game time, although the order's due time is on the real-time clock.
void FuelDepotPopupInfo::DeliverNow() { FuelOrderDelivery::DeliverOrder(GameEngine::GetTime(), false); }

void FuelDepotPopupInfo::InstantRefill() {
    // An overdue order or an absent row is priced at 0 seconds, which lets the same button collect
    // a due order or acknowledge a delivered one.
    const int32_t cost = Utils::GetSpeedUpCost(static_cast<double>(std::max<int64_t>(0, Remaining())));
    if (!CurrencyManager::CanAfford(CurrencyManager::GetCurrency(CurrencyType::HardCurrency), cost, true)) {
        engine::Debug::Log(kNotEnoughHc);
        return;
    }
    // With a cost of 0 no financial operation is made.
    if (cost > 0)
        CurrencyManager::RemoveAmount(FinancialOperation(FinancialOperationId::SpeedUp, CurrencyManager::GetInfo(CurrencyType::HardCurrency), cost,
                                                         FinancialOperationCategory::Default, true));
    DisplayNewFuelOrder();
    // No pending order means the press acknowledged a delivery. Clearing the preference makes
    // State() return OrderForm the next time it is asked.
    if (!Pending()) {
        engine::PlayerPrefs::SetInt(PlayerOrderData::kFuelOrderPreference, 0);
        return;
    }
    DeliverNow();
}

void FuelDepotPopupInfo::PartialRefill() {
    const int64_t remaining = Remaining();
    const int32_t count = VeilmarkAdManager::FuelAdCurrentCount();
    // The number of ads already counted is the index of the next reward, so the first ad reads
    // entry 0.
    const std::optional<int32_t> skip = VeilmarkAdManager::FuelAdSeconds(count);
    if (!skip) {
        // A list shortened by downloaded content, or a reward arriving after the limit.
        engine::Debug::LogError(kAdPastList + std::to_string(count));
        // Leaves before the window and the count are touched, so an ad that removes nothing is not
        // counted.
        return;
    }
    // Strictly less: a skip of 1800 with 2000 seconds left leaves 200, but with exactly 1800 left
    // the order is delivered at once.
    if (*skip < remaining) {
        // Taken from the delivery gauge before it is redrawn for the shorter time, so the slide
        // begins at the old share.
        SetSlider(_deliveryAdsSlider, _deliverySlider ? _deliverySlider->value() : 0.0f);
        PlayerOrderData::CurrentFuelOrder().Value()->SpeedUpDelivery(*skip);
        // The ads gauge slides from the old remaining share to the new one, then empties; the
        // delivery gauge shows the new remaining time from the next frame on.
        if (engine::ui::Slider* slider = _deliveryAdsSlider) {
            const int64_t duration = OrderDuration();
            // With 3000 seconds left, a skip of 1200 and a duration of 3600, the gauge slides from
            // about 0.83 to 0.5. A duration of 0 gives 0 instead of dividing by it.
            const float to = duration > 0 ? static_cast<float>(static_cast<double>(remaining - *skip) / static_cast<double>(duration)) : 0.0f;
            // Ends a slide still running from an earlier ad, as two tweens would otherwise write
            // to the same gauge.
            platform::Tweening::Kill(slider);
            platform::Tweening::To(slider, [slider] { return slider->value(); }, [slider](float value) { SetSlider(slider, value); }, to, kAdsGaugeSlideSeconds)
                ->SetEase(platform::Ease::OutQuint)
                .OnComplete([slider] { SetSlider(slider, 0); });
        }
    } else {
        DisplayNewFuelOrder();
        if (!Pending()) {
            engine::PlayerPrefs::SetInt(PlayerOrderData::kFuelOrderPreference, 0);
            // An ad that ends on an already delivered order only clears the notice and is not
            // counted.
            return;
        }
        DeliverNow();
    }
    // Only an ad watched after the previous window ended opens a new one; later ads do not extend
    // it. With a timer of 7200, an ad at 10000 sets the end to 17200 and one at 11000 leaves it
    // there.
    if (VeilmarkAdManager::FuelAdNextRefresh() < Now())
        VeilmarkAdManager::SetFuelAdNextRefresh(Now() + (VeilmarkAdManager::Config() ? VeilmarkAdManager::Config()->SpeedupFuelDeliveryRefreshTimer() : 0));
    VeilmarkAdManager::SetFuelAdCurrentCount(count + 1);
    // With three entries in the list, the third ad raises the count to 3 and disables the button
    // until the count is reset.
    if (count + 1 >= VeilmarkAdManager::FuelAdValueCount()) SetInteractable(_speedUpDeliveryWithAdButton, false);
    RefreshAdsLeft();
}

}  // namespace airport
