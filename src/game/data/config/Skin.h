#pragma once
// What a buildable skin and an aircraft livery share: the live event it belongs to when it is
// event content, its airline (may be none), whether it is earned through that airline's pass or
// bought, its price and the key of its name.
//
// Content-pack keys (all optional): "isEventContent" (default false) with "event" (LiveEventData
// id, required for event content), "airline" (Airline id), "airlinePassReward" (default false;
// needs "airline"), "purchasable" (default false) with "purchasePrice" ({"currency", "value" >= 1},
// required when purchasable), "displayNameKey".
#include <string>

#include "game/data/config/CurrencyOperationInfo.h"
#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class Airline;
class LiveEventData;

class Skin : public ServerUpdatableConfig {
public:
    bool IsEventContent() const { return _isEventContent; }
    // Null when the skin names no event.
    LiveEventData* Event() const { return _event; }
    // Null for a skin of no airline.
    airport::Airline* Airline() const { return _airline; }
    bool IsAirlinePassReward() const { return _airlinePassReward; }
    bool IsPurchasable() const { return _purchasable; }
    const CurrencyOperationInfo& PurchasePrice() const { return _purchasePrice; }
    const std::string& DisplayNameKey() const { return _displayNameKey; }

    void Read(ConfigReader& reader) override;

    // For skins built in code (tests, downloadable content).
    void SetEvent(LiveEventData* event, bool isEventContent) {
        _event = event;
        _isEventContent = isEventContent;
    }
    void SetShop(bool purchasable, CurrencyOperationInfo price, bool airlinePassReward = false, airport::Airline* airline = nullptr,
                 std::string displayNameKey = {}) {
        _purchasable = purchasable;
        _purchasePrice = price;
        _airlinePassReward = airlinePassReward;
        _airline = airline;
        _displayNameKey = std::move(displayNameKey);
    }

protected:
    bool _isEventContent = false;
    LiveEventData* _event = nullptr;
    airport::Airline* _airline = nullptr;
    bool _airlinePassReward = false;
    bool _purchasable = false;
    CurrencyOperationInfo _purchasePrice;
    std::string _displayNameKey;
};

}  // namespace airport
