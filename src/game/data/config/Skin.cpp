/*
 * Loads what skins share and checks the fields that depend on one another: event content needs an
 * event, a pass reward an airline and a purchasable skin a price.
 */
#include "game/data/config/Skin.h"

#include "game/data/config/Airline.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/config/LiveEventData.h"

namespace airport {

void Skin::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _isEventContent = reader.Bool("isEventContent", false);
    // Cleared first, so that reading again without the key does not keep the earlier event.
    _event = nullptr;
    if (reader.Has("event")) reader.Reference("event", _event);
    _airline = nullptr;
    if (reader.Has("airline")) reader.Reference("airline", _airline);
    // One way only: a skin may name an event without being event content.
    if (_isEventContent && !reader.Has("event")) reader.Fail("event", "event content must name its live event");
    _displayNameKey = reader.String("displayNameKey", std::string());
    _airlinePassReward = reader.Bool("airlinePassReward", false);
    if (_airlinePassReward && !reader.Has("airline")) reader.Fail("airlinePassReward", "an airline-pass reward must name its airline");
    _purchasable = reader.Bool("purchasable", false);
    _purchasePrice = CurrencyOperationInfo();
    // A price is read even when the skin is not purchasable.
    if (reader.Has("purchasePrice")) _purchasePrice.Read(reader, "purchasePrice", Bound::Positive);
    else if (_purchasable) reader.Fail("purchasePrice", "a purchasable skin needs its price");
}

}  // namespace airport
