#pragma once
// Why a bundle cannot be bought now, or how long it stays: the one reading of a bundle's designer
// conditions that every shop view shows (the cells, the item widgets, the pack details). The
// entries are read from the highest type value to the lowest, so the message of the lowest type
// wins; each view only says which time formatter its delay countdown uses.
//
// An entry whose value does not read (a limit that is not a number, say) is reported once per
// bundle and value and skipped: it shows nothing and leaves the purchasable flag alone, and the
// other entries are read as usual, so the one-second refresh keeps going. Main thread only.
#include <cstdint>
#include <optional>
#include <string>

#include "game/services/shop/BundlesList.h"

namespace airport {

class BundleConditions {
public:
    // How the time left of a minimum delay is written: the cells' two-unit span
    // (UserInterfaceUtils::DisplayTimeSpanWithTwoUnits) or the pack details' "dd'd'hh'h'mm'm'ss".
    enum class DelayFormat { TwoUnits, DaysHoursMinutesSeconds };

    struct Result {
        // The message to show (translated, placeholders replaced); none: the message element is hidden.
        std::optional<std::string> message;
        bool purchasable = true;
        // The entries that did not read (skipped).
        int unreadable = 0;
    };

    static Result Evaluate(const PurchasableBundle& bundle, DelayFormat delayFormat = DelayFormat::TwoUnits);

    // The two time formatters: days, hours and minutes from one day up, else hours and minutes,
    // else minutes and seconds, under a minute seconds (both units shown even when zero); and
    // "dd'd'hh'h'mm'm'ss".
    static std::string TwoUnits(int64_t seconds);
    static std::string DaysHoursMinutesSeconds(int64_t seconds);

    // The fixed, untranslated text of an expired bundle.
    static constexpr const char* kNoLongerAvailable = "No longer available";

    // The store's purchase failure reasons and the purchase package's starting failures, as
    // their localization keys ("Popup/Shop/PurchaseFailureReason/...").
    static std::string KeyByStoreFailureReason(int32_t reason);
    static std::string KeyByStartingFailureReason(int32_t reason);
    static constexpr const char* kPurchaseFailedTitle = "Popup/Shop/PurchaseFailedTitle";
};

}  // namespace airport
