/*
 * Weighs a bundle's designer conditions against its recorded store events, the player's level and
 * the main live event, and answers with one message and a purchasable flag. Evaluate fetches the
 * events once, picks out the purchases and the first view, then walks the entries; an entry may
 * overwrite the message and may clear the flag, but none sets the flag back to true. Small parsers
 * turn the text values into numbers, and a value they refuse goes to a logger that remembers in a
 * process-wide set what it has already reported. Two separate functions map numeric failure
 * reasons to localization keys.
 */
#include "game/services/shop/BundleConditions.h"

#include <algorithm>
#include <set>
#include <vector>

#include "base/RuntimeRegistry.h"
#include "base/TimeSpan.h"
#include "engine/Debug.h"
#include "game/data/config/LiveEventData.h"
#include "game/data/core/Utils.h"
#include "game/data/lingwell/LocalizedString.h"
#include "game/data/tinkerholt/Times.h"
#include "game/services/liveops/LiveEvent.h"
#include "game/services/liveops/LiveEventManager.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "game/services/shop/StoreEventHistoryData.h"

namespace airport {
namespace {

using DataType = PurchasableBundle::BundleCustomDataType;

// Keys of the entries already logged. The set is built on first use, so it does not depend on the
// order in which static objects are initialised; the reset below empties it, after which an entry
// can be logged again.
std::set<std::string>& Reported() {
    static std::set<std::string> reported;
    return reported;
}
const RuntimeReset kReset("services.BundleConditions", [] { Reported().clear(); });

// Takes a whole decimal number with nothing after it: "12" gives 12, while "12h" stops after two
// characters and is refused. A number too large for 64 bits makes stoll throw, which also ends as
// nullopt.
std::optional<int64_t> ReadInteger(const std::string& text) {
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

// All or nothing: one piece that is not a number refuses the whole list. "5;10" gives 5 and 10,
// but "5;" is refused for its empty last piece, and so is an empty value, because the loop runs
// once even then.
std::optional<std::vector<int64_t>> ReadLevels(const std::string& value) {
    std::vector<int64_t> levels;
    size_t start = 0;
    while (start <= value.size()) {
        const size_t end = std::min(value.find(';', start), value.size());
        const auto level = ReadInteger(value.substr(start, end - start));
        if (!level) return std::nullopt;
        levels.push_back(*level);
        // Steps over the separator. After the last piece end equals the size, so start becomes
        // size + 1 and the loop stops.
        start = end + 1;
    }
    return levels;
}

std::string Translated(const char* key, const char* placeholder, const std::string& value) {
    return Lingwell::LocalizedString::FromKey(key).Replace(placeholder, value).ToString();
}

void ReportUnreadable(const PurchasableBundle& bundle, DataType type, const std::string& value) {
    // The line breaks keep the three parts of the key apart. insert tells whether the key is new,
    // so a repeated call ends here, while a changed value of the same entry is logged again.
    if (!Reported().insert(bundle.Id + "\n" + std::to_string(static_cast<int>(type)) + "\n" + value).second) return;
    engine::Debug::LogError(std::string("[Shop] The ") + PurchasableBundle::CustomDataKey(type) + " of bundle " + bundle.Id + " cannot be read (\"" +
                            value + "\"): it shows no message");
}

}  // namespace

std::string BundleConditions::TwoUnits(int64_t seconds) {
    return Utils::FormatTime(TimeSpan::FromSeconds(static_cast<double>(seconds)), false, true, true, true);
}

std::string BundleConditions::DaysHoursMinutesSeconds(int64_t seconds) { return Tinkerholt::Extensions::Times::DisplayTimeFromSeconds(seconds, true); }

BundleConditions::Result BundleConditions::Evaluate(const PurchasableBundle& bundle, DelayFormat delayFormat) {
    Result result;
    const std::vector<StoreEvent> events = StoreEventHistoryData::ListRelevantStoreEvents(bundle.Id, bundle.CustomData);
    // These pointers, like firstView, aim into events, which is const and lives until the method
    // returns, so they stay valid throughout.
    std::vector<const StoreEvent*> purchases;
    const StoreEvent* firstView = nullptr;
    for (const StoreEvent& event : events) {
        if (event.EventType == StoreEventType::Purchase) purchases.push_back(&event);
        if (event.EventType == StoreEventType::FirstView && !firstView) firstView = &event;
    }
    const int64_t now = StoreEventHistoryData::Now();
    const auto show = [&result](std::string text) { result.message = std::move(text); };
    const auto unreadable = [&result, &bundle](DataType type, const std::string& value) {
        ReportUnreadable(bundle, type, value);
        ++result.unreadable;
    };

    for (auto entry = bundle.CustomData.rbegin(); entry != bundle.CustomData.rend(); ++entry) {
        const DataType type = entry->first;
        const std::string& value = entry->second;
        switch (type) {
            case DataType::Limit: {
                const auto limit = ReadInteger(value);
                if (!limit) {
                    unreadable(type, value);
                    break;
                }
                // With a limit of 3, two purchases leave the bundle open and the third closes it;
                // a limit of 0 closes it from the start. The message takes the designer's text as
                // written.
                if (static_cast<int64_t>(purchases.size()) >= *limit) {
                    show(Translated("IAP/Info/Limited", "#VALUE", value));
                    result.purchasable = false;
                }
                break;
            }
            case DataType::MinimumDelay: {
                const auto delay = PurchasableBundle::HoursToSeconds(value);
                if (!delay) {
                    unreadable(type, value);
                    break;
                }
                // Without a purchase there is nothing to wait for, and front() below needs at
                // least one element.
                if (purchases.empty()) break;
                int64_t latest = purchases.front()->EventDate;
                for (const StoreEvent* purchase : purchases) latest = std::max(latest, purchase->EventDate);
                // The wait runs from the latest purchase, whatever the order of the events. Bought
                // at 1000 with a delay of "0.5" hours (1800 seconds), at 1600 there are 1200
                // seconds left; at 2800 the bundle is free again.
                const int64_t left = latest + *delay - now;
                if (left > 0) {
                    show(Translated("IAP/Info/AvailableIn", "#TIME", delayFormat == DelayFormat::TwoUnits ? TwoUnits(left) : DaysHoursMinutesSeconds(left)));
                    result.purchasable = false;
                }
                break;
            }
            case DataType::ExpirationDuration: {
                const auto duration = PurchasableBundle::HoursToSeconds(value);
                if (!duration) {
                    unreadable(type, value);
                    break;
                }
                // The countdown starts with the first view, so before it the full duration is
                // shown and the flag is left alone.
                if (!firstView) {
                    show(TwoUnits(*duration));
                    break;
                }
                const int64_t left = firstView->EventDate + *duration - now;
                if (left < 0) {
                    show(kNoLongerAvailable);
                    result.purchasable = false;
                } else {
                    show(TwoUnits(left));
                }
                break;
            }
            case DataType::ExpirationDate: {
                const auto date = ReadInteger(value);
                if (!date) {
                    unreadable(type, value);
                    break;
                }
                if (*date < now) {
                    show(kNoLongerAvailable);
                    result.purchasable = false;
                } else {
                    // The date is absolute, in seconds on the same clock as now. The time left is
                    // shown although the bundle can still be bought, so a message does not by
                    // itself mean a refusal.
                    show(TwoUnits(*date - now));
                }
                break;
            }
            case DataType::LimitByLevel: {
                const auto levels = ReadLevels(value);
                if (!levels) {
                    unreadable(type, value);
                    break;
                }
                const int64_t level = PlayerLevelManager::CurrentLevel().Value();
                // Each level reached opens one purchase. With "5;10;20" at level 12 two are
                // allowed: one purchase made leaves the bundle open, two close it until level 20,
                // and three use up the list.
                const auto allowed = static_cast<int64_t>(std::count_if(levels->begin(), levels->end(), [level](int64_t each) { return each <= level; }));
                const auto bought = static_cast<int64_t>(purchases.size());
                if (bought < allowed) break;
                if (bought < static_cast<int64_t>(levels->size())) {
                    // A level above the player's surely exists here, because bought is at least
                    // allowed and less than the list's size, so next does not stay 0. The first
                    // one in the text's order is taken, which is the nearest when the list is
                    // ascending.
                    int64_t next = 0;
                    for (int64_t each : *levels)
                        if (each > level) {
                            next = each;
                            break;
                        }
                    show(Translated("IAP/Info/NextAvailable", "#LEVEL", std::to_string(next)));
                } else {
                    show(Translated("IAP/Info/Limited", "#VALUE", std::to_string(levels->size())));
                }
                result.purchasable = false;
                break;
            }
            case DataType::RequiredLiveEvent: {
                const LiveEventManager* manager = LiveEventManager::Instance();
                const std::shared_ptr<LiveEvent> main = manager ? manager->MainEvent().Value() : nullptr;
                // Clears the flag without showing anything, so a message set by an entry read
                // earlier stays. No manager, no main event or an event without data all count as a
                // mismatch.
                if (!main || !main->Data() || main->Data()->Id() != value) result.purchasable = false;
                break;
            }
            // The segment conditions are not weighed here; PurchasableBundle::ConditionFulfilled
            // does that.
            default: break;
        }
    }
    return result;
}

std::string BundleConditions::KeyByStoreFailureReason(int32_t reason) {
    // A code without a case, such as 3, gets the Unknown key, so there is a key for whatever
    // number comes in.
    switch (reason) {
        case 0: return "Popup/Shop/PurchaseFailureReason/PurchasingUnavailable";
        case 1: return "Popup/Shop/PurchaseFailureReason/ExistingPurchasePending";
        case 2: return "Popup/Shop/PurchaseFailureReason/ProductUnavailable";
        case 4: return "Popup/Shop/PurchaseFailureReason/UserCancelled";
        case 5: return "Popup/Shop/PurchaseFailureReason/PaymentDeclined";
        case 6: return "Popup/Shop/PurchaseFailureReason/DuplicateTransaction";
        default: return "Popup/Shop/PurchaseFailureReason/Unknown";
    }
}

std::string BundleConditions::KeyByStartingFailureReason(int32_t reason) {
    // These codes are a separate numbering: 0 to 2 lead to the same keys as above, but 4, a
    // cancellation there, is Unknown here.
    switch (reason) {
        case 0: return "Popup/Shop/PurchaseFailureReason/PurchasingUnavailable";
        case 1: return "Popup/Shop/PurchaseFailureReason/ExistingPurchasePending";
        case 2: return "Popup/Shop/PurchaseFailureReason/ProductUnavailable";
        default: return "Popup/Shop/PurchaseFailureReason/Unknown";
    }
}

}  // namespace airport
