#pragma once
// A skin of a buildable: the scene layer's look by name, its miniature sprite, the live event it
// belongs to when it is event content, and its airline, if any (its unlock rank is in that
// airline's pass).
//
// Content-pack form ("$type": "BuildableSkin"): "id", "miniature" (the miniature sprite's name,
// required), "isEventContent" (default false) and "event" (LiveEventData id, required for event
// content), "airline" (Airline id, optional), "displayNameKey" (localization key, optional),
// "airlinePassReward" (default false: earned through the airline's pass, which needs "airline"),
// "purchasable" (default false) with "purchasePrice" ({"currency", "value" >= 1}, required when
// purchasable), "color" ([r, g, b], optional: the stand-in model's colour in this skin; none keeps
// the kind's own).
#include <optional>
#include <string>

#include "engine/Color.h"
#include "game/data/config/CurrencyOperationInfo.h"

#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class Airline;
class LiveEventData;

class BuildableSkin : public ServerUpdatableConfig {
public:
    const std::string& Miniature() const { return _miniature; }
    bool IsEventContent() const { return _isEventContent; }
    LiveEventData* Event() const { return _event; }
    // Null for a skin of no airline.
    airport::Airline* Airline() const { return _airline; }
    const std::string& DisplayNameKey() const { return _displayNameKey; }
    bool IsAirlinePassReward() const { return _airlinePassReward; }
    bool IsPurchasable() const { return _purchasable; }
    const CurrencyOperationInfo& PurchasePrice() const { return _purchasePrice; }
    const std::optional<engine::Color>& Color() const { return _color; }

    void Read(ConfigReader& reader) override;

    // For skins built in code (tests, skins of downloadable content).
    void Set(std::string id, std::string miniature, LiveEventData* event = nullptr, bool isEventContent = false) {
        _id = std::move(id);
        _miniature = std::move(miniature);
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

private:
    std::string _miniature;
    bool _isEventContent = false;
    LiveEventData* _event = nullptr;
    airport::Airline* _airline = nullptr;
    std::string _displayNameKey;
    bool _airlinePassReward = false;
    bool _purchasable = false;
    CurrencyOperationInfo _purchasePrice;
    std::optional<engine::Color> _color;
};

}  // namespace airport
