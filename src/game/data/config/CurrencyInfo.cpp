/*
 * Loads a currency from the content pack and looks up its icons. Read fills the plain fields, most
 * of them with defaults, then passes the two optional custom behaviours to ReadBehaviour, and last
 * checks the limits against each other. The icon getters work from the stored names at each call
 * and cache nothing here.
 */
#include "game/data/config/CurrencyInfo.h"

#include <optional>

#include "game/data/core/CustomException.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/core/ResourcesFolderLoader.h"
#include "game/data/core/StackTraces.h"
#include "game/data/config/Airline.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/config/ImageHost.h"

namespace airport {
namespace {

// A behaviour of the content: an unknown name is no behaviour, reported once as the pack is read
// (a downloaded pack must not name code of its own choosing).
CurrencyBehaviour ReadBehaviour(ConfigReader& reader, std::string_view key, const std::string& currencyId) {
    CurrencyBehaviour behaviour;
    // Without the key the result keeps kind None, which converts to false and so means no custom
    // behaviour.
    if (!reader.Has(key)) return behaviour;
    ConfigReader entry = reader.Child(key);
    const std::string kind = entry.String("kind");
    const std::optional<CurrencyBehaviourKind> parsed = Tinkerholt::Extensions::EnumNames<CurrencyBehaviourKind>::Parse(kind, false);
    // "None" is a listed member name and would parse, so it is ruled out separately: a pack that
    // wants the default leaves the key out.
    if (!parsed || *parsed == CurrencyBehaviourKind::None) {
        DebugUtils::ReportIssue(CustomException(DebugUtils::CreateDebugMessage("Currency \"" + currencyId + "\": unknown " +
                                                                               std::string(key) + " behaviour \"" + kind +
                                                                               "\"; the default one is used"),
                                                nullptr, StackTraces::Current()));
        return behaviour;
    }
    behaviour.kind = *parsed;
    // Read for any accepted kind and empty when omitted, though only RemoveDollarBehaviour has a
    // use for it.
    behaviour.notEnoughFundsErrorKey = entry.String("notEnoughFundsErrorKey", std::string());
    return behaviour;
}

}  // namespace

void CurrencyInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _name = reader.String("name", std::string());
    _description = reader.String("description", std::string());
    _type = reader.Enum<CurrencyType>("type");
    _initialValue = reader.Long("initialValue", int64_t{0});
    _hasLowerLimit = reader.Bool("hasLowerLimit", false);
    _hasUpperLimit = reader.Bool("hasUpperLimit", false);
    _minValue = reader.Long("minValue", int64_t{0});
    _maxValue = reader.Long("maxValue", int64_t{0});
    _logExpenseOverflow = reader.Bool("logExpenseOverflow", true);
    _displayPriority = reader.Int("displayPriority", 1);
    _spriteAtlasIndex = reader.Int("spriteAtlasIndex", 0, Bound::NonNegative);
    _icon = reader.String("icon", std::string());
    _offerBigIcon = reader.String("offerBigIcon", std::string());
    _S3IconName = reader.String("s3IconName", std::string());
    _customAdd = ReadBehaviour(reader, "customAdd", Id());
    _customRemove = ReadBehaviour(reader, "customRemove", Id());
    // The limits are compared only when both are on, because an unused one may still hold its
    // default 0. A lower limit of 100 without an upper limit is accepted although 100 is above
    // that 0; equal limits pass as well.
    if (_hasLowerLimit && _hasUpperLimit && _minValue > _maxValue) reader.Fail("maxValue", "below the minimum value");
}

Sprite* CurrencyInfo::Icon() const { return ResourcesFolderLoader::FetchIconById(_icon); }
Sprite* CurrencyInfo::OfferBigIcon() const { return ResourcesFolderLoader::FetchIconById(_offerBigIcon); }

// Built from the separate S3 icon name, not from the sprite ids that the two getters above use.
std::string CurrencyInfo::S3IconUrl() const {
    return ImageHost::Address(kS3IconPath, _S3IconName);
}

}  // namespace airport
