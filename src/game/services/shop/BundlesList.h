#pragma once
// The shop's bundles: what the shop sells, each a priced set of items from the backend's store
// catalogue (PurchasableBundle, BundleItem), and the one list every shop screen observes
// (BundlesList), rebuilt from each fetched catalogue. A bundle's designer settings live in its
// custom data (BundleCustomDataType); its conditions (CanBeBought) read the store event history.
//
// Items are checked when the bundle is built: a bundle with an item the game cannot grant (a
// buildable, blueprint or skin the game data lacks, a currency of no grantable kind, a token id
// of no token), or with a negative price, is left out with a warning, so that a grant never stops
// half-way after the price was taken. Main thread only.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/data/config/FinancialOperationConfig.h"
#include "game/data/core/BundleType.h"
#include "game/data/core/CurrencyType.h"
#include "platform/backend/BackendTypes.h"
#include "platform/billing/Billing.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveProperty.h"

namespace airport {

class LiveEvent;
namespace QuenbyIAP {
class Transaction;
}
struct PlayerSegment;
class StoreEvent;

enum class PurchasableItemType : int32_t { Dollar = 0, HardCurrency = 1, Buildable = 2, Workers = 3, Tokens = 4, Blueprint = 5, Skin = 6 };
// The item type's name as the logs write it ("Unknown" for a value outside the list).
const char* PurchasableItemTypeName(PurchasableItemType type);
// The currency a currency item's id names (the pack's currency ids), none for any other id.
std::optional<CurrencyType> CurrencyTypeOfItemId(const std::string& id);
const char* ToString(BundleType type);

// One item of a bundle: what a purchase hands to the player.
class BundleItem {
public:
    BundleItem() = default;
    BundleItem(std::string id, std::string name, PurchasableItemType type, int32_t quantity)
        : Id(std::move(id)), ItemType(type), Name(std::move(name)), Quantity(quantity) {}

    std::string Id;
    PurchasableItemType ItemType = PurchasableItemType::Dollar;
    std::string Name;
    int32_t Quantity = 0;

    // Gives this item; `validity` in seconds makes granted workers temporary.
    void GrantPurchase(const std::string& bundleId, std::optional<int32_t> validity) const;
    // Why this item could not be granted ("" when it can).
    std::string CannotBeGranted() const;
    std::string CurrencySprite() const;
};

class PurchasableBundle {
public:
    enum class PriceTypeEnum : int32_t { RealMoney = 0, IngameCurrency = 1, Ads = 2 };
    enum class BundleCustomDataType : int32_t {
        Highlighted = 0,
        Limit = 1,
        HighlightUrl = 2,
        MinimumDelay = 3,
        ExpirationDuration = 4,
        ExpirationDate = 5,
        Validity = 6,
        LimitByLevel = 7,
        IncludedSegments = 8,
        ExcludedSegments = 9,
        RequiredLiveEvent = 10,
        LimitResetAt = 11,
    };
    // The custom-data key of each type ("highlighted", ..., "limitresetat").
    static const char* CustomDataKey(BundleCustomDataType type);
    static std::optional<BundleCustomDataType> CustomDataTypeOfKey(const std::string& lowerCaseKey);

    PurchasableBundle(std::string id, BundleType type, std::string name, CurrencyType currency, int64_t price, std::string imageUrl,
                      std::vector<BundleItem> items, const std::string& customData);

    // Unix seconds of the last purchase of this run (0 until then); not saved.
    mutable rx::ReactiveProperty<int64_t> LastPurchaseTimestamp{0};
    std::string Id;
    BundleType Type = BundleType::Hidden;
    std::string Name;
    FinancialOperationConfig Price;
    std::string ImageUrl;
    std::vector<BundleItem> Items;
    std::map<BundleCustomDataType, std::string> CustomData;
    PriceTypeEnum PriceType = PriceTypeEnum::IngameCurrency;

    bool CanBeBought() const;
    bool ConditionFulfilled(BundleCustomDataType conditionType, const std::string& conditionValue, const std::vector<StoreEvent>& relevantStoreEvents) const;
    // Unix seconds (UTC).
    std::optional<int64_t> GetExpirationDateIfAny() const;
    std::optional<int64_t> GetCurrentExpirationDurationIfAny() const;
    std::optional<int32_t> GetValidityInSeconds() const;
    // Gives the bundle to the player; a real-money bundle's content comes from the backend, to
    // which `transaction` (its receipt) proves the purchase.
    void GrantPurchase(const QuenbyIAP::Transaction* transaction = nullptr) const;
    std::optional<platform::ProductDefinition> ToProductDefinition() const;

    // Decimal hours written with a comma or a point, in seconds, ties to even; none when the text
    // is not a number.
    static std::optional<int64_t> HoursToSeconds(const std::string& hours);
};

class BundlesList {
public:
    struct Entry {
        BundleType bundleType;
        PurchasableItemType itemType;  // not read
        const std::vector<platform::BackendCatalogItem>* items;
    };
    static rx::ReactiveCollection<std::shared_ptr<PurchasableBundle>>& Bundles();
    // The first bundle of exactly that id; null when none has it.
    static std::shared_ptr<PurchasableBundle> Find(const std::string& id);
    static void UpdateBundlesFromPlayFab(const std::optional<std::vector<PlayerSegment>>& playerSegments, const LiveEvent* mainEvent,
                                         const std::vector<Entry>& bundles);
    static void RemoveIncorrectIAPBundles();
    static bool IAPBundleIsCorrect(const platform::StoreProduct* product);
    static void UpdateAvailableBundles(const std::optional<std::vector<PlayerSegment>>& playerSegments, const LiveEvent* mainEvent);
    // The catalogue's two-letter codes ("SC", "HC", "RM", ...); none for any other.
    static std::optional<CurrencyType> CurrencyTypeOfCode(const std::string& code);
    // The bundle's items from its catalogue entry (an item that cannot be granted is named in
    // `problem`, the first one found).
    static std::vector<BundleItem> ListItemsFromBundle(const platform::BackendCatalogItem& item, std::string* problem = nullptr);
};

}  // namespace airport
