/*
 * Reads the records that pair a reward kind or a currency with a background picture, and the
 * ordered list of such records. BackgroundProdUrl joins the fixed folder and the stored name
 * through the image host at the time of the call.
 */
#include "game/data/config/AirlinePassRewardUIConfig.h"

#include "game/data/config/Airline.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/ImageHost.h"

namespace airport {

std::string AirlinePassRewardUIConfig::BackgroundProdUrl() const { return ImageHost::Address(kBackgroundPath, _backgroundName); }

void AirlinePassRewardUIConfig::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _rewardType = reader.Enum<RewardType>("rewardType");
    _backgroundDevUrl = reader.String("backgroundDevUrl", std::string());
    _backgroundName = reader.String("backgroundName");
    // The name is joined to kBackgroundPath to form an address, so a separator or ".." could lead
    // out of that folder.
    if (!Airline::IsSinglePathSegment(_backgroundName))
        reader.Fail("backgroundName", "must be one path segment (no '/', '\\', \"..\" or control character)");
}

void AirlinePassCurrencyRewardUIConfig::Read(ConfigReader& reader) {
    AirlinePassRewardUIConfig::Read(reader);
    reader.Reference("currency", _currency);
}

void AirlinePassRewardUIList::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    reader.ReferenceList("rewards", _rewards);
}

}  // namespace airport
