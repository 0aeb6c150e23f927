/*
 * Turns the backend's catalogue into the shared list of bundles the shop offers, decides which of
 * them may be bought, and hands out what they contain. An update empties the list, adds the
 * catalogue items that pass validation, then drops real-money bundles without a usable store
 * product and bundles whose conditions fail; the two filters work on the filled list, so they come
 * last. Each bundle keeps its designer conditions as text by type and parses them when asked,
 * against the store event history, the player's level, segments and main live event. A purchase is
 * granted either through a hook, for real money, or item by item into currencies, inventory and
 * workers.
 */
#include "game/services/shop/BundlesList.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cfenv>
#include <climits>
#include <cmath>
#include <set>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/core/GameData.h"
#include "game/data/core/SpriteAtlas.h"
#include "game/services/backend/PlayerSegments.h"
#include "game/services/liveops/LiveEvent.h"
#include "game/services/liveops/LiveEventManager.h"
#include "game/data/config/LiveEventData.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/FinancialOperation.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "game/services/progression/inventory/PlayerInventory.h"
#include "game/services/shop/ShopHooks.h"
#include "game/services/shop/ShopOpenner.h"
#include "game/services/shop/StoreEventHistoryData.h"
#include "game/services/shop/iap/QuenbyIAP.h"

namespace airport {

// The switch has no default, so a compiler can warn when a new item type lacks a name; the last
// return catches values outside the enumeration.
const char* PurchasableItemTypeName(PurchasableItemType type) {
    switch (type) {
        case PurchasableItemType::Dollar: return "Dollar";
        case PurchasableItemType::HardCurrency: return "HardCurrency";
        case PurchasableItemType::Buildable: return "Buildable";
        case PurchasableItemType::Workers: return "Workers";
        case PurchasableItemType::Tokens: return "Tokens";
        case PurchasableItemType::Blueprint: return "Blueprint";
        case PurchasableItemType::Skin: return "Skin";
    }
    return "Unknown";
}

// Exact, case-sensitive ids; the construct token answers to two spellings. nullopt means the id is
// not a currency at all.
std::optional<CurrencyType> CurrencyTypeOfItemId(const std::string& id) {
    if (id == "hard_currency") return CurrencyType::HardCurrency;
    if (id == "soft_currency") return CurrencyType::Dollar;
    if (id == "airline_token") return CurrencyType::AirlineToken;
    if (id == "construct_token" || id == "construction_token") return CurrencyType::ConstructToken;
    if (id == "event_token") return CurrencyType::Event;
    return std::nullopt;
}
namespace {

using DataType = PurchasableBundle::BundleCustomDataType;

// The one list behind BundlesList::Bundles, built on first use so that code running during static
// initialisation can already reach it.
rx::ReactiveCollection<std::shared_ptr<PurchasableBundle>>& List() {
    static rx::ReactiveCollection<std::shared_ptr<PurchasableBundle>> bundles;
    return bundles;
}
// The shop is in the game wherever its list is: the currencies' feedback reaches its opener.
const bool kRedirection = ShopOpenner::InstallCurrencyRedirection();

const RuntimeReset kReset("shop.BundlesList", [] { List() = rx::ReactiveCollection<std::shared_ptr<PurchasableBundle>>(); });

// Used in both directions, by CustomDataKey and CustomDataTypeOfKey. The keys must be written in
// lower case, because the constructor lowers the catalogue's keys before comparing; a capital here
// would match nothing.
constexpr std::pair<DataType, const char*> kKeys[] = {
    {DataType::Highlighted, "highlighted"},
    {DataType::Limit, "limit"},
    {DataType::HighlightUrl, "highlighturl"},
    {DataType::MinimumDelay, "minimumdelay"},
    {DataType::ExpirationDuration, "expirationduration"},
    {DataType::ExpirationDate, "expirationdate"},
    {DataType::Validity, "validity"},
    {DataType::LimitByLevel, "limitbylevel"},
    {DataType::IncludedSegments, "includedsegments"},
    {DataType::ExcludedSegments, "excludedsegments"},
    {DataType::RequiredLiveEvent, "requiredliveevent"},
    {DataType::LimitResetAt, "limitresetat"},
};

// Searches again from the place of the last erasure, since the following text has moved there:
// "Skin:Skin:a" becomes "a". The part must not be empty, or the loop would not end. A text without
// the part comes back unchanged, so ids already stripped can pass through again.
std::string RemoveAll(std::string text, const std::string& part) {
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
    return text;
}

// nullopt for an empty text, trailing characters such as in "12h", or a number beyond 64 bits.
// Callers decide what that means: ConditionFulfilled takes the condition as met,
// GetExpirationDateIfAny reports no date.
std::optional<int64_t> ParseInteger(const std::string& text) {
    if (text.empty()) return std::nullopt;
    try {
        size_t used = 0;
        const long long value = std::stoll(text, &used, 10);
        if (used != text.size()) return std::nullopt;
        return static_cast<int64_t>(value);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Names the operation under which the price is booked. Special packs and hidden bundles have no
// case of their own and share the pack operation.
FinancialOperationId OperationOf(BundleType type) {
    switch (type) {
        case BundleType::HardCurrency: return FinancialOperationId::HardCurrencyShopPurchase;
        case BundleType::SoftCurrency: return FinancialOperationId::SoftCurrencyShopPurchase;
        case BundleType::Workers: return FinancialOperationId::WorkersShopPurchase;
        case BundleType::Tokens: return FinancialOperationId::TokensShopPurchase;
        default: return FinancialOperationId::PackShopPurchase;
    }
}

// The configuration a price or an item of that kind uses (a real-money or ad price: the hard
// currency's); null when the pack has none.
CurrencyInfo* InfoOf(CurrencyType type) {
    return CurrencyManager::GetInfo(type == CurrencyType::Euro || type == CurrencyType::Ad ? CurrencyType::HardCurrency : type);
}

// Ids are compared exactly. CannotBeGranted uses this while a bundle is being built and
// GrantPurchase when it is paid out, so a token added here becomes both acceptable and grantable.
std::optional<CurrencyType> TokenCurrency(const std::string& id) {
    if (id == "airline_token") return CurrencyType::AirlineToken;
    if (id == "construct_token") return CurrencyType::ConstructToken;
    if (id == "event_token") return CurrencyType::Event;
    return std::nullopt;
}

// Looks for each segment's id as a substring of the condition's text, so any separator works
// between ids, and an id "vip" is also found inside "vipgold". Segments that are not known yet
// (nullopt) give false, just like an empty list, so callers who need the difference must test for
// it themselves.
bool SegmentIn(const std::optional<std::vector<PlayerSegment>>& segments, const std::string& value) {
    if (!segments) return false;
    for (const PlayerSegment& segment : *segments)
        if (value.find(segment.Id) != std::string::npos) return true;
    return false;
}

// Adds the bundle only if its price and every one of its contents can be handled; otherwise it
// logs why and leaves the list as it was.
void AddPurchasableBundleIfValid(BundleType type, const platform::BackendCatalogItem& item) {
    std::string code;
    int64_t amount = 0;
    // The first price is the one that counts. An item without prices keeps an empty code, which is
    // no known currency, and is refused just below.
    if (!item.virtualCurrencyPrices.empty()) std::tie(code, amount) = item.virtualCurrencyPrices.front();
    const std::optional<CurrencyType> currency = BundlesList::CurrencyTypeOfCode(code);
    if (!currency || !item.isBundle || !item.bundledVirtualCurrencies) {
        engine::Debug::LogWarning("Currency not found: " + code + " for bundle " + item.itemId);
        return;
    }
    // One unknown code refuses the whole bundle, so what is listed is not silently short of a
    // part. The worker codes pass, because CurrencyTypeOfCode answers None for them rather than
    // nullopt.
    for (const auto& [content, quantity] : *item.bundledVirtualCurrencies)
        if (!BundlesList::CurrencyTypeOfCode(content)) {
            engine::Debug::LogWarning("Currency not found for bundle " + item.itemId);
            return;
        }
    if (amount < 0) {
        engine::Debug::LogWarning("[Shop] Bundle " + item.itemId + " is left out: its price is negative");
        return;
    }
    // The constructor hands this configuration to the bundle's price, so it must exist before the
    // bundle is made.
    if (!InfoOf(*currency)) {
        engine::Debug::LogWarning("[Shop] Bundle " + item.itemId + " is left out: the game has no currency for its price " + code);
        return;
    }
    std::string problem;
    // The items come back even when one of them failed; the problem text is what tells, so it has
    // to be tested before they are used.
    std::vector<BundleItem> items = BundlesList::ListItemsFromBundle(item, &problem);
    if (!problem.empty()) {
        engine::Debug::LogWarning("[Shop] Bundle " + item.itemId + " is left out: " + problem);
        return;
    }
    List().Add(std::make_shared<PurchasableBundle>(item.itemId, type, item.displayName, *currency, amount, item.itemImageUrl, std::move(items),
                                                   item.customData));
}

}  // namespace

const char* ToString(BundleType type) {
    switch (type) {
        case BundleType::SpecialPack: return "SpecialPack";
        case BundleType::HardCurrency: return "HardCurrency";
        case BundleType::SoftCurrency: return "SoftCurrency";
        case BundleType::Workers: return "Workers";
        case BundleType::Tokens: return "Tokens";
        case BundleType::Hidden: return "Hidden";
    }
    return "Hidden";
}

// ---- Items.

std::string BundleItem::CannotBeGranted() const {
    // An empty string means the item can be granted, any other text is the reason it cannot. The
    // lookups mirror those of GrantPurchase, so a new item type needs a case in both. Ids are
    // expected without their kind prefix, as ListItemsFromBundle stores them.
    switch (ItemType) {
        case PurchasableItemType::Dollar:
        case PurchasableItemType::HardCurrency:
            return CurrencyManager::GetInfo(ItemType == PurchasableItemType::Dollar ? CurrencyType::Dollar : CurrencyType::HardCurrency)
                       ? std::string()
                       : "the game has no currency for " + Id;
        case PurchasableItemType::Buildable: return GameData::GetBuildableTemplate(Id) ? std::string() : "Coupon buildable ID not found: " + Id;
        case PurchasableItemType::Blueprint: return GameData::GetBlueprint(Id) ? std::string() : "Coupon blueprint ID not found: " + Id;
        case PurchasableItemType::Skin: return GameData::GetBuildableSkin(Id) ? std::string() : "Coupon skin ID not found: " + Id;
        // Workers need no configuration from the game data, so there is nothing to look up.
        case PurchasableItemType::Workers: return std::string();
        case PurchasableItemType::Tokens: {
            const auto token = TokenCurrency(Id);
            if (!token) return "no token is named " + Id;
            return CurrencyManager::GetInfo(*token) ? std::string() : "the game has no currency for " + Id;
        }
    }
    return "an item of no known type";
}

// Pays out one item according to its type. The validity, in seconds, matters to workers alone:
// with it they are temporary, without it permanent. The currency configurations are not tested
// again here; the method relies on CannotBeGranted having approved the item when the bundle was
// built.
void BundleItem::GrantPurchase(const std::string&, std::optional<int32_t> validity) const {
    switch (ItemType) {
        case PurchasableItemType::Dollar:
            CurrencyManager::AddAmount(FinancialOperation(FinancialOperationId::SoftCurrencyShopPurchase, CurrencyManager::GetInfo(CurrencyType::Dollar),
                                                          Quantity, FinancialOperationCategory::Default, true));
            return;
        case PurchasableItemType::HardCurrency:
            CurrencyManager::AddAmount(FinancialOperation(FinancialOperationId::HardCurrencyShopPurchase,
                                                          CurrencyManager::GetInfo(CurrencyType::HardCurrency), Quantity,
                                                          FinancialOperationCategory::Default, true));
            return;
        case PurchasableItemType::Buildable:
            // Stripping the prefix again lets the method take both "Buildable:x" and "x". The
            // template is looked up anew at the moment of granting, so an id that has gone since
            // is logged instead of dereferenced.
            if (BuildableConfiguration* config = GameData::GetBuildableTemplate(RemoveAll(Id, "Buildable:")))
                PlayerInventory::Current().Buildables().Add(*config, Quantity);
            else
                engine::Debug::LogError("Coupon buildable ID not found: " + Id);
            return;
        case PurchasableItemType::Workers: {
            // Workers are added through hooks, and each hook is tested before its call, so the
            // shop also runs where none is installed. "WO" goes to the exterior and outside hooks,
            // "DE" to the interior and inside ones.
            const ShopHooks& hooks = ShopHooks::Hooks();
            if (Id == "WO") {
                if (validity) {
                    if (hooks.addTemporaryWorkers) hooks.addTemporaryWorkers(WorkerType::TemporaryExterior, Quantity, *validity);
                } else if (hooks.addOutsideWorkers) {
                    hooks.addOutsideWorkers(Quantity);
                }
            } else if (Id == "DE") {
                if (validity) {
                    if (hooks.addTemporaryWorkers) hooks.addTemporaryWorkers(WorkerType::TemporaryInterior, Quantity, *validity);
                } else if (hooks.addInsideWorkers) {
                    hooks.addInsideWorkers(Quantity);
                }
            }
            return;
        }
        case PurchasableItemType::Tokens: {
            // Checked when the bundle was built; an id of no token grants nothing.
            const auto token = TokenCurrency(Id);
            if (!token) return engine::Debug::LogError("[Shop] No token is named " + Id + ": nothing granted");
            CurrencyManager::AddAmount(FinancialOperation(FinancialOperationId::TokensShopPurchase, CurrencyManager::GetInfo(*token), Quantity,
                                                          FinancialOperationCategory::Default, true));
            return;
        }
        case PurchasableItemType::Blueprint:
            // A blueprint, like a skin below, is added without its quantity; ListItemsFromBundle
            // gives both a quantity of 1.
            if (Blueprint* blueprint = GameData::GetBlueprint(RemoveAll(Id, "Blueprint:")))
                PlayerInventory::Current().Blueprints().Add(*blueprint);
            else
                engine::Debug::LogError("Coupon blueprint ID not found: " + Id);
            return;
        case PurchasableItemType::Skin:
            if (BuildableSkin* skin = GameData::GetBuildableSkin(RemoveAll(Id, "Skin:")))
                PlayerInventory::Current().BuildableSkins().Add(*skin);
            else
                engine::Debug::LogError("Coupon skin ID not found: " + Id);
            return;
    }
}

// Empty for everything but the two main currencies, so a caller must be ready for an item without
// a sprite tag.
std::string BundleItem::CurrencySprite() const {
    switch (ItemType) {
        case PurchasableItemType::Dollar: return SpriteAtlas::GetDollarSpriteTag();
        case PurchasableItemType::HardCurrency: return SpriteAtlas::GetHardCurrencySpriteTag();
        default: return std::string();
    }
}

// ---- Bundles.

const char* PurchasableBundle::CustomDataKey(BundleCustomDataType type) {
    // A type missing from the table gives an empty string, not null, so the result can go straight
    // into a log message.
    for (const auto& [value, key] : kKeys)
        if (value == type) return key;
    return "";
}

// The caller must lower the key first; "Limit" itself is not found.
std::optional<PurchasableBundle::BundleCustomDataType> PurchasableBundle::CustomDataTypeOfKey(const std::string& lowerCaseKey) {
    for (const auto& [value, key] : kKeys)
        if (lowerCaseKey == key) return value;
    return std::nullopt;
}

// Derives the price, its operation and its kind from the type and currency, then reads the
// conditions. Euro means real money and Ad an advertisement; every other currency is paid in the
// game. The messages below use the member Id, as the parameter id has been moved from by then.
PurchasableBundle::PurchasableBundle(std::string id, BundleType type, std::string name, CurrencyType currency, int64_t price, std::string imageUrl,
                                     std::vector<BundleItem> items, const std::string& customData)
    : Id(std::move(id)),
      Type(type),
      Name(std::move(name)),
      Price(OperationOf(type), InfoOf(currency), price),
      ImageUrl(std::move(imageUrl)),
      Items(std::move(items)),
      PriceType(currency == CurrencyType::Euro ? PriceTypeEnum::RealMoney : currency == CurrencyType::Ad ? PriceTypeEnum::Ads : PriceTypeEnum::IngameCurrency) {
    // No custom data is a normal case: a bundle without conditions.
    if (customData.empty()) return;
    // In the text's own order: a failure keeps what was read before it.
    const nlohmann::ordered_json data = nlohmann::ordered_json::parse(customData, nullptr, false);
    // Parsing is told not to throw, so malformed text yields a discarded value, which is not an
    // object and ends here along with arrays and plain values.
    if (!data.is_object()) {
        engine::Debug::LogError("Incorrect custom data configuration for bundle " + Id);
        return;
    }
    for (const auto& [key, value] : data.items()) {
        // Numbers must be written as strings. In {"limit":"3","validity":24} the limit is kept,
        // then the bare 24 stops the reading, and anything after it is not read.
        if (!value.is_string()) {
            engine::Debug::LogError("Incorrect custom data configuration for bundle " + Id);
            return;
        }
        std::string lower = key;
        // tolower is undefined for negative values, hence the unsigned char, which matters for
        // bytes outside ASCII.
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // Unknown keys are skipped without a message. Two keys that differ in case alone, such as
        // "Limit" and "limit", fall on the same type, and the later one wins.
        if (const auto dataType = CustomDataTypeOfKey(lower)) CustomData[*dataType] = value.get<std::string>();
    }
}

// Reads hours with a decimal point or comma and gives whole seconds: "1,5" becomes 1.5 and then
// 5400. A negative number is accepted and gives negative seconds. Text that is empty, blank or not
// entirely a number gives nullopt.
std::optional<int64_t> PurchasableBundle::HoursToSeconds(const std::string& hours) {
    std::string text = hours;
    std::replace(text.begin(), text.end(), ',', '.');
    const auto first = text.find_first_not_of(" \t");
    // The trailing blanks must go, because the test on used below demands that stod consume the
    // whole text.
    const auto last = text.find_last_not_of(" \t");
    if (first == std::string::npos) return std::nullopt;
    text = text.substr(first, last - first + 1);
    try {
        size_t used = 0;
        const double value = std::stod(text, &used);
        // stod also accepts words such as "inf" and "nan", which the finite test turns away.
        if (used != text.size() || !std::isfinite(value)) return std::nullopt;
        const double seconds = value * 3600.0;
        // The bound lies just below the largest 64-bit integer, about 9.22e18; converting a double
        // beyond that range would be undefined.
        if (std::fabs(seconds) > 9.0e18) return std::nullopt;
        // Ties to even: the default rounding mode.
        std::fesetround(FE_TONEAREST);
        return static_cast<int64_t>(std::nearbyint(seconds));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// nullopt makes the workers of the bundle permanent, both when no validity is set and when it
// cannot be used. "24" gives 86400.
std::optional<int32_t> PurchasableBundle::GetValidityInSeconds() const {
    const auto found = CustomData.find(DataType::Validity);
    if (found == CustomData.end()) return std::nullopt;
    const auto seconds = HoursToSeconds(found->second);
    // The result must fit 32 bits, which allows up to 596523 hours; anything larger is treated
    // like unreadable text rather than cut short.
    if (!seconds || *seconds < INT32_MIN || *seconds > INT32_MAX) {
        static std::set<std::string> reported;
        // One warning per bundle and value for as long as the process runs, however often the
        // validity is asked for.
        if (reported.insert(Id + "\n" + found->second).second)
            engine::Debug::LogWarning("[Shop] The validity of bundle " + Id + " is not a number of hours: its workers are permanent");
        return std::nullopt;
    }
    return static_cast<int32_t>(*seconds);
}

// An absolute time in seconds, comparable with StoreEventHistoryData::Now. Missing and unreadable
// dates look the same to the caller.
std::optional<int64_t> PurchasableBundle::GetExpirationDateIfAny() const {
    const auto found = CustomData.find(DataType::ExpirationDate);
    if (found == CustomData.end()) return std::nullopt;
    return ParseInteger(found->second);
}

// Seconds left since the first view, or nullopt while the bundle has not been viewed or has no
// readable duration. Viewed at 1000 with a duration of "2" hours, at 4600 there are 3600 left.
// Once the time is over the result is zero or negative, so callers must expect that.
std::optional<int64_t> PurchasableBundle::GetCurrentExpirationDurationIfAny() const {
    const auto found = CustomData.find(DataType::ExpirationDuration);
    if (found == CustomData.end()) return std::nullopt;
    const auto duration = HoursToSeconds(found->second);
    if (!duration) return std::nullopt;
    for (const StoreEvent& event : StoreEventHistoryData::ListRelevantStoreEvents(Id, CustomData))
        if (event.EventType == StoreEventType::FirstView) return event.EventDate + *duration - StoreEventHistoryData::Now();
    return std::nullopt;
}

// Judges one condition. The events must be those of this bundle, as CanBeBought fetches them,
// since they are counted without looking at whom they belong to. It changes nothing but may log.
bool PurchasableBundle::ConditionFulfilled(BundleCustomDataType conditionType, const std::string& value, const std::vector<StoreEvent>& events) const {
    const auto count = [&events](StoreEventType type) {
        return static_cast<int64_t>(std::count_if(events.begin(), events.end(), [type](const StoreEvent& e) { return e.EventType == type; }));
    };
    const int64_t now = StoreEventHistoryData::Now();
    // Returns true so that a case can log and answer in one return statement: a value that cannot
    // be read does not block the sale.
    const auto unreadable = [this, conditionType, &value] {
        engine::Debug::LogError(std::string("[Shop] The ") + CustomDataKey(conditionType) + " of bundle " + Id + " cannot be read (\"" + value +
                                "\"): the condition counts as fulfilled");
        return true;
    };
    switch (conditionType) {
        case DataType::Limit: {
            const auto limit = ParseInteger(value);
            // A limit of 3 holds with two purchases on record and fails with three.
            return limit ? count(StoreEventType::Purchase) < *limit : unreadable();
        }
        case DataType::MinimumDelay: {
            const auto delay = HoursToSeconds(value);
            if (!delay) return unreadable();
            std::optional<int64_t> latest;
            for (const StoreEvent& e : events)
                if (e.EventType == StoreEventType::Purchase && (!latest || e.EventDate > *latest)) latest = e.EventDate;
            // Without a purchase there is no delay. The bundle opens at the very second the delay
            // ends: bought at 1000 with 1800 seconds to wait, it is available from 2800 on.
            return !latest || *latest + *delay <= now;
        }
        case DataType::ExpirationDuration: {
            const auto duration = HoursToSeconds(value);
            if (!duration) return unreadable();
            // The first view in the list's order decides, and the loop returns with it; the
            // duration has to be strictly in the future still.
            for (const StoreEvent& e : events)
                if (e.EventType == StoreEventType::FirstView) return e.EventDate + *duration - now > 0;
            // Not viewed yet, so the countdown has not begun.
            return true;
        }
        case DataType::ExpirationDate: {
            const auto date = ParseInteger(value);
            return date ? now < *date : unreadable();
        }
        case DataType::LimitByLevel: {
            // Counts how many of the listed levels the player has reached; each is worth one
            // purchase. With "5;10;20" at level 12 that makes two, so a player with one purchase
            // may buy again and one with two may not. A piece that cannot be read makes the whole
            // condition count as fulfilled, whatever was counted before it.
            int64_t reached = 0;
            size_t start = 0;
            while (start <= value.size()) {
                const size_t end = std::min(value.find(';', start), value.size());
                const auto level = ParseInteger(value.substr(start, end - start));
                if (!level) return unreadable();
                if (*level <= PlayerLevelManager::CurrentLevel().Value()) ++reached;
                start = end + 1;
            }
            return count(StoreEventType::Purchase) < reached;
        }
        // Here the current segments are taken from the player's asset. While they are unknown, an
        // inclusion fails and the exclusion below holds, since SegmentIn gives false for both.
        case DataType::IncludedSegments: return SegmentIn(PlayerSegments::Asset().ListProperty().Value(), value);
        case DataType::ExcludedSegments: return !SegmentIn(PlayerSegments::Asset().ListProperty().Value(), value);
        case DataType::RequiredLiveEvent: {
            const LiveEventManager* manager = LiveEventManager::Instance();
            const std::shared_ptr<LiveEvent> main = manager ? manager->MainEvent().Value() : nullptr;
            // No manager, no main event or an event without data fails the condition.
            return main && main->Data() && main->Data()->Id() == value;
        }
        // The remaining entries, such as the highlight and the validity of workers, describe the
        // bundle and do not restrict its sale.
        default: return true;
    }
}

// The events are fetched once and shared by all conditions. Every condition must hold and the
// first failure ends the search; a bundle without custom data can be bought.
bool PurchasableBundle::CanBeBought() const {
    const std::vector<StoreEvent> events = StoreEventHistoryData::ListRelevantStoreEvents(Id, CustomData);
    for (const auto& [type, value] : CustomData)
        if (!ConditionFulfilled(type, value, events)) return false;
    return true;
}

// Hands out the bundle after a purchase. Neither the price nor the conditions are looked at here,
// so the caller must have settled both.
void PurchasableBundle::GrantPurchase(const QuenbyIAP::Transaction* transaction) const {
    // Set before the two ways part, so real-money and in-game purchases both move the timestamp.
    LastPurchaseTimestamp.SetValue(StoreEventHistoryData::Now());
    const ShopHooks& hooks = ShopHooks::Hooks();
    if (PriceType == PriceTypeEnum::RealMoney) {
        if (hooks.grantRealMoney)
            hooks.grantRealMoney(*this, transaction);
        else
            engine::Debug::LogError("[Shop] No backend store to grant " + Id + " from");
        // The hook has taken over the whole grant, so the items must not be paid out below as
        // well.
        return;
    }
    // Read once, so all worker items of the bundle get the same duration.
    const std::optional<int32_t> validity = GetValidityInSeconds();
    for (const BundleItem& item : Items) item.GrantPurchase(Id, validity);
    // Comes after the last item, so that the save sent includes the whole grant.
    if (hooks.uploadSave) hooks.uploadSave();
}

// Bundles paid in the game or by ad have no store product. The bundle's own id serves as the
// product id, and RemoveIncorrectIAPBundles relies on that match when it looks for the product.
std::optional<platform::ProductDefinition> PurchasableBundle::ToProductDefinition() const {
    if (PriceType != PriceTypeEnum::RealMoney) return std::nullopt;
    return platform::ProductDefinition{Id, std::string(), platform::ProductType::Consumable, true};
}

// ---- The list.

rx::ReactiveCollection<std::shared_ptr<PurchasableBundle>>& BundlesList::Bundles() { return List(); }

// Linear search giving the first match, or null. Nothing stops the catalogue from listing an id
// twice, in which case the earlier bundle is the one found.
std::shared_ptr<PurchasableBundle> BundlesList::Find(const std::string& id) {
    for (const auto& bundle : List())
        if (bundle && bundle->Id == id) return bundle;
    return nullptr;
}

// Three kinds of answer: a currency, None for the two worker codes, which are known but not
// currencies, and nullopt for an unknown code. Validation depends on the difference between the
// last two.
std::optional<CurrencyType> BundlesList::CurrencyTypeOfCode(const std::string& code) {
    if (code == "SC") return CurrencyType::Dollar;
    if (code == "HC") return CurrencyType::HardCurrency;
    if (code == "RM") return CurrencyType::Euro;
    if (code == "AT") return CurrencyType::AirlineToken;
    if (code == "CT") return CurrencyType::ConstructToken;
    if (code == "ET") return CurrencyType::Event;
    if (code == "AD") return CurrencyType::Ad;
    if (code == "WO" || code == "DE") return CurrencyType::None;
    return std::nullopt;
}

// Lists a catalogue item's contents: first its currencies and workers, then buildables, blueprints
// and skins. Items that fail the final check are still in the result, so a caller who needs them
// all grantable must pass problem and find it empty.
std::vector<BundleItem> BundlesList::ListItemsFromBundle(const platform::BackendCatalogItem& item, std::string* problem) {
    std::vector<BundleItem> items;
    // Keeps the first reason and ignores later ones; problem may be null when the caller does not
    // care.
    const auto fail = [problem](const std::string& why) {
        if (problem && problem->empty()) *problem = why;
    };
    if (item.bundledVirtualCurrencies)
        for (const auto& [code, amount] : *item.bundledVirtualCurrencies) {
            const auto type = CurrencyTypeOfCode(code);
            if (!type) continue;
            // Quantities are 64-bit in the catalogue but 32-bit in an item, so the range is
            // checked before the cast below.
            if (amount < 0 || amount > INT32_MAX) {
                fail("the quantity of " + code + " is out of range");
                continue;
            }
            const int32_t quantity = static_cast<int32_t>(amount);
            // Workers are handled before the currency lookup, since their type is None and they
            // have no configuration.
            if (code == "WO") {
                items.emplace_back("WO", "Workers", PurchasableItemType::Workers, quantity);
                continue;
            }
            if (code == "DE") {
                items.emplace_back("DE", "Deliverers", PurchasableItemType::Workers, quantity);
                continue;
            }
            const CurrencyInfo* info = InfoOf(*type);
            if (!info) {
                fail("the game has no currency for " + code);
                continue;
            }
            PurchasableItemType itemType = PurchasableItemType::Dollar;
            // The kind follows the configuration found, not the code. The ids taken from it are
            // used again later: for tokens, TokenCurrency must recognise info->Id(), or the check
            // at the end reports a problem.
            switch (info->Type()) {
                case CurrencyType::Dollar: itemType = PurchasableItemType::Dollar; break;
                case CurrencyType::HardCurrency: itemType = PurchasableItemType::HardCurrency; break;
                case CurrencyType::AirlineToken:
                case CurrencyType::ConstructToken:
                case CurrencyType::Event: itemType = PurchasableItemType::Tokens; break;
                // This continue belongs to the for loop, not the switch, so the item is not added.
                default: fail("the currency " + info->Id() + " cannot be granted"); continue;
            }
            items.emplace_back(info->Id(), info->Name(), itemType, quantity);
        }
    const std::pair<const char*, PurchasableItemType> prefixes[] = {
        {"Buildable:", PurchasableItemType::Buildable}, {"Blueprint:", PurchasableItemType::Blueprint}, {"Skin:", PurchasableItemType::Skin}};
    // The outer loop goes over the kinds, so the items come out grouped by kind whatever their
    // order in the catalogue. Ids that contain none of the prefixes add nothing.
    for (const auto& [prefix, type] : prefixes)
        for (const std::string& id : item.bundledItems)
            if (id.find(prefix) != std::string::npos) {
                // The prefix without its colon: "Skin:" has five characters, the first four are
                // the name.
                const std::string name = std::string(prefix).substr(0, std::string(prefix).size() - 1);
                // "Skin:red" gives an item with the id "red". An id listed twice gives two items
                // of quantity 1.
                items.emplace_back(RemoveAll(id, prefix), name, type, 1);
            }
    // Done once at the end, so currencies, workers and prefixed items all go through the same
    // check that GrantPurchase depends on.
    for (const BundleItem& bundleItem : items) {
        const std::string why = bundleItem.CannotBeGranted();
        if (!why.empty()) fail(why);
    }
    return items;
}

// Rebuilds the list from nothing, so a bundle missing from the new catalogue disappears. Bundles
// keep the order of the entries and of the items within them. Whoever still holds a shared pointer
// keeps the old object, which is no longer the one in the list.
void BundlesList::UpdateBundlesFromPlayFab(const std::optional<std::vector<PlayerSegment>>& playerSegments, const LiveEvent* mainEvent,
                                           const std::vector<Entry>& bundles) {
    List().Clear();
    for (const Entry& entry : bundles)
        if (entry.items)
            for (const platform::BackendCatalogItem& item : *entry.items) AddPurchasableBundleIfValid(entry.bundleType, item);
    RemoveIncorrectIAPBundles();
    UpdateAvailableBundles(playerSegments, mainEvent);
}

// A product without a currency code counts as unusable, just like no product at all.
bool BundlesList::IAPBundleIsCorrect(const platform::StoreProduct* product) { return product && !product->metadata.isoCurrencyCode.empty(); }

void BundlesList::RemoveIncorrectIAPBundles() {
    // Until the store is initialised its products cannot be asked for, so the real-money bundles
    // stay in the list for now; removing them takes another run once it is ready.
    if (!QuenbyIAP::IAPManager::IsInitialized().Value()) return;
    const std::vector<platform::StoreProduct> products = QuenbyIAP::IAPManager::GetAllProducts();
    // Runs backwards because RemoveAt shifts the elements behind the index, all of which have been
    // visited by then.
    for (int i = List().Count() - 1; i >= 0; --i) {
        const auto bundle = List().Get(i);
        if (bundle->PriceType != PurchasableBundle::PriceTypeEnum::RealMoney) continue;
        // Points into products, the local copy, which outlives the loop. Null after the search
        // means the store does not know the id.
        const platform::StoreProduct* product = nullptr;
        for (const platform::StoreProduct& candidate : products)
            if (candidate.definition.id == bundle->Id) {
                product = &candidate;
                break;
            }
        if (IAPBundleIsCorrect(product)) continue;
        engine::Debug::LogError("Incorrect IAP bundle: " + bundle->Id);
        List().RemoveAt(i);
    }
}

// Drops the bundles this player may not see, using the segments and event passed in. It can only
// remove, so a bundle that becomes available again needs a full update.
void BundlesList::UpdateAvailableBundles(const std::optional<std::vector<PlayerSegment>>& playerSegments, const LiveEvent* mainEvent) {
    for (int i = List().Count() - 1; i >= 0; --i) {
        const PurchasableBundle& bundle = *List().Get(i);
        // Limits, delays and expiry dates take away special packs alone; the other types stay
        // listed when such a condition fails, but still have to pass the segment and event tests
        // below.
        bool keep = bundle.Type != BundleType::SpecialPack || bundle.CanBeBought();
        const auto excluded = bundle.CustomData.find(DataType::ExcludedSegments);
        // Unknown segments drop the bundle even for an exclusion, which is stricter than
        // ConditionFulfilled: it is not shown until it is certain that the player is outside the
        // excluded segments.
        if (keep && excluded != bundle.CustomData.end()) keep = playerSegments && !SegmentIn(playerSegments, excluded->second);
        const auto included = bundle.CustomData.find(DataType::IncludedSegments);
        if (keep && included != bundle.CustomData.end()) keep = playerSegments && SegmentIn(playerSegments, included->second);
        const auto event = bundle.CustomData.find(DataType::RequiredLiveEvent);
        if (keep && event != bundle.CustomData.end()) keep = mainEvent && mainEvent->Data() && mainEvent->Data()->Id() == event->second;
        // Last in the loop, since bundle refers to the object the list holds and must not be used
        // after its removal.
        if (!keep) List().RemoveAt(i);
    }
}

}  // namespace airport
