// The conditions of a bundle as the shop shows them: the message and purchasable flag of each
// condition at chosen times and levels, the lowest type's message winning, an unreadable value
// contained to its entry, and CanBeBought beside it (segments, a malformed limit).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "game/services/shop/BundleConditions.h"
#include "game/services/shop/BundlesList.h"
#include "game/services/shop/StoreEventHistoryData.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace {

// Evaluates bundles whose conditions come as JSON text against a fixed time, a history of
// purchases and first views, and the player's level. Bundle builds a pack with the id "pack", the
// same id that Bought and Seen write into the history, which is how events and bundle meet. The
// clock, the history, the level and the texts are static, so the fixture sets them before each
// test. Most conditions are rows of one table; the later tests cover the second delay format,
// unreadable values, the limit's reset and the failure keys.
constexpr int64_t kNow = 1'800'000'000;
constexpr int64_t kHour = 3600;

class BundleConditionsTest : public ::testing::Test {
protected:
    // The texts carry the placeholders #VALUE, #TIME and #LEVEL, which the expected messages show
    // filled in. The history is cleared before each test because a leftover purchase of "pack"
    // would count towards a limit.
    void SetUp() override {
        platform::Localization::LoadFromJson("English", R"({"IAP": {"Info": {"Limited": "Limited to #VALUE", "AvailableIn": "Available in #TIME",
            "NextAvailable": "Next at level #LEVEL"}}})");
        platform::Localization::SetLanguage("English");
        // With the time fixed, cases that lie exactly on a bound, such as a delay of 2 hours after
        // 2 hours, give the same result on each run.
        StoreEventHistoryData::SetClock([] { return kNow; });
        StoreEventHistoryData::StoreEvents().clear();
        PlayerLevelManager::CurrentLevel().SetValue(1);
    }
    void TearDown() override {
        StoreEventHistoryData::StoreEvents().clear();
        StoreEventHistoryData::SetClock(nullptr);
    }
};

// Only the custom data varies between bundles; the other arguments are the same for each test
// here.
PurchasableBundle Bundle(const std::string& customData) {
    return PurchasableBundle("pack", BundleType::SoftCurrency, "Pack", CurrencyType::HardCurrency, 20, "", {}, customData);
}

// Takes seconds before kNow. Events are appended in call order, which need not be the order of
// time.
void Bought(int64_t ago) { StoreEventHistoryData::StoreEvents().emplace_back("pack", StoreEventType::Purchase, kNow - ago); }
// Adds the first view, the moment an expirationDuration is counted from: 48 hours seen 47 hours
// ago leaves one hour.
void Seen(int64_t ago) { StoreEventHistoryData::StoreEvents().emplace_back("pack", StoreEventType::FirstView, kNow - ago); }

TEST_F(BundleConditionsTest, EachConditionGivesItsMessageAndFlag) {
    // Times are in seconds before kNow. An empty seenAgo means the bundle was never seen, and an
    // empty message means that no text is expected at all, which differs from an empty text.
    struct Case {
        const char* name;
        std::string customData;
        std::vector<int64_t> purchasesAgo;
        std::optional<int64_t> seenAgo;
        int level;
        std::optional<std::string> message;
        bool purchasable;
    };
    // The expected text comes from the formatter itself, so the rows check which duration was
    // worked out and not its wording. 90 minutes is what 2 hours leave after 30 minutes, and also
    // what "1,5" hours leave after none.
    const std::string twoUnitsOfHourAndHalf = BundleConditions::TwoUnits(90 * 60);
    // For limitByLevel, each level reached allows one purchase. With 5;10;15 at level 7 one is
    // allowed, so after one purchase the message names level 10. At level 20 all three are reached
    // and used, no next level is left, and the text becomes the limit of 3. At level 3 none is
    // reached, so even an unbought bundle is closed until level 5.
    const Case cases[] = {
        {"no custom data", "", {}, {}, 1, std::nullopt, true},
        {"limit 1 not bought", R"({"limit": "1"})", {}, {}, 1, std::nullopt, true},
        {"limit 1 bought once", R"({"limit": "1"})", {10}, {}, 1, "Limited to 1", false},
        {"delay 2 h after 30 min", R"({"minimumDelay": "2"})", {30 * 60}, {}, 1, "Available in " + twoUnitsOfHourAndHalf, false},
        {"delay with a comma, 1,5 h after 0", R"({"minimumDelay": "1,5"})", {0}, {}, 1, "Available in " + twoUnitsOfHourAndHalf, false},
        {"delay the latest purchase counts", R"({"minimumDelay": "2"})", {5 * kHour, 30 * 60, 3 * kHour}, {}, 1,
         "Available in " + twoUnitsOfHourAndHalf, false},
        {"delay passed exactly", R"({"minimumDelay": "2"})", {2 * kHour}, {}, 1, std::nullopt, true},
        {"delay never bought", R"({"minimumDelay": "2"})", {}, {}, 1, std::nullopt, true},
        {"expiry duration never seen shows it whole", R"({"expirationDuration": "48"})", {}, {}, 1, BundleConditions::TwoUnits(48 * kHour), true},
        {"expiry duration running", R"({"expirationDuration": "48"})", {}, 47 * kHour, 1, BundleConditions::TwoUnits(kHour), true},
        {"expiry duration at its second", R"({"expirationDuration": "48"})", {}, 48 * kHour, 1, BundleConditions::TwoUnits(0), true},
        {"expiry duration past", R"({"expirationDuration": "48"})", {}, 49 * kHour, 1, "No longer available", false},
        {"expiry date future", R"({"expirationDate": ")" + std::to_string(kNow + 90 * 60) + R"("})", {}, {}, 1, twoUnitsOfHourAndHalf, true},
        {"expiry date past", R"({"expirationDate": ")" + std::to_string(kNow - 1) + R"("})", {}, {}, 1, "No longer available", false},
        {"levels 5;10;15 at level 7 bought once", R"({"limitByLevel": "5;10;15"})", {100}, {}, 7, "Next at level 10", false},
        {"levels 5;10;15 at level 7 never bought", R"({"limitByLevel": "5;10;15"})", {}, {}, 7, std::nullopt, true},
        {"levels 5;10;15 at level 20 bought three times", R"({"limitByLevel": "5;10;15"})", {1, 2, 3}, {}, 20, "Limited to 3", false},
        {"levels 5;10;15 at level 3", R"({"limitByLevel": "5;10;15"})", {}, {}, 3, "Next at level 5", false},
        {"live event without a main event", R"({"requiredLiveEvent": "summer_event"})", {}, {}, 1, std::nullopt, false},
        {"running expiry and a reached limit: the limit's message", R"({"expirationDuration": "48", "limit": "1"})", {10}, kHour, 1,
         "Limited to 1", false},
        {"a delay and a later expiry: the delay's message", R"({"minimumDelay": "2", "expirationDuration": "48"})", {30 * 60}, kHour, 1,
         "Available in " + twoUnitsOfHourAndHalf, false},
    };
    for (const Case& c : cases) {
        // The fixture clears the history once a test, not once a row, so each row has to start by
        // dropping the purchases of the one before.
        StoreEventHistoryData::StoreEvents().clear();
        for (int64_t ago : c.purchasesAgo) Bought(ago);
        if (c.seenAgo) Seen(*c.seenAgo);
        PlayerLevelManager::CurrentLevel().SetValue(c.level);
        const PurchasableBundle bundle = Bundle(c.customData);
        const BundleConditions::Result result = BundleConditions::Evaluate(bundle);
        EXPECT_EQ(result.message, c.message) << c.name;
        EXPECT_EQ(result.purchasable, c.purchasable) << c.name;
        // Each value in the table can be read, the comma in "1,5" included, so a count above 0
        // means that a row was skipped and not evaluated.
        EXPECT_EQ(result.unreadable, 0) << c.name;
        // The shown flag and the test of CanBeBought agree, but at the expiry's own second: the
        // refresh still counts it running, CanBeBought no longer does.
        if (std::string(c.name) != "expiry duration at its second") {
            EXPECT_EQ(bundle.CanBeBought(), c.purchasable) << c.name;
        }
    }
}

// The state is that of the table's delay row, 7200 - 1800 = 5400 seconds left; only the requested
// format differs.
TEST_F(BundleConditionsTest, ThePackDetailsWriteTheDelayInDaysHoursMinutesSeconds) {
    Bought(30 * 60);
    const BundleConditions::Result result =
        BundleConditions::Evaluate(Bundle(R"({"minimumDelay": "2"})"), BundleConditions::DelayFormat::DaysHoursMinutesSeconds);
    EXPECT_EQ(result.message, "Available in " + BundleConditions::DaysHoursMinutesSeconds(90 * 60));
    // If both formats gave the same text, the check above would pass whichever one was used.
    EXPECT_NE(BundleConditions::DaysHoursMinutesSeconds(90 * 60), BundleConditions::TwoUnits(90 * 60));
}

// "one" is no number, so the limit drops out, while the expiry date 5 seconds in the past is still
// read and closes the bundle.
TEST_F(BundleConditionsTest, AnUnreadableValueIsSkippedAndReportedOnceWhileTheOthersAreRead) {
    Bought(10);
    const PurchasableBundle bundle = Bundle(R"({"limit": "one", "expirationDate": ")" + std::to_string(kNow - 5) + R"("})");
    // The capture has to exist before the first evaluation, since that is the one that reports.
    engine::LogCapture log;
    const BundleConditions::Result first = BundleConditions::Evaluate(bundle);
    // The second evaluation gives the same result but must not log again; otherwise each redraw of
    // a shop entry would repeat the error.
    const BundleConditions::Result second = BundleConditions::Evaluate(bundle);
    EXPECT_EQ(first.unreadable, 1);
    EXPECT_EQ(first.message, "No longer available");
    EXPECT_FALSE(first.purchasable);
    EXPECT_EQ(second.message, first.message);
    int reports = 0;
    // Counts only the report about this bundle's limit, so other errors in the log do not disturb
    // the result.
    for (const std::string& message : log.Messages(engine::LogType::Error))
        if (message.find("[Shop] The limit of bundle pack cannot be read") != std::string::npos) ++reports;
    EXPECT_EQ(reports, 1);

    // Alone, it shows nothing and leaves the bundle purchasable; CanBeBought counts it fulfilled.
    const PurchasableBundle alone = Bundle(R"({"limit": "1x"})");
    // The purchase made 10 seconds ago is still in the history. Were "1x" read as 1, the limit
    // would be reached and the bundle closed, so this also shows that a number with trailing text
    // is rejected as a whole.
    const BundleConditions::Result result = BundleConditions::Evaluate(alone);
    EXPECT_EQ(result.message, std::nullopt);
    EXPECT_TRUE(result.purchasable);
    EXPECT_TRUE(alone.CanBeBought());
}

// Purchases lie 100 and 10 seconds back. A reset 50 seconds ago leaves the later one, which
// reaches the limit of 1; a reset 5 seconds ago leaves none, and the bundle is open again.
TEST_F(BundleConditionsTest, LimitResetAtIgnoresThePurchasesUpToIt) {
    Bought(100);
    Bought(10);
    const std::string data = R"({"limit": "1", "limitResetAt": ")" + std::to_string(kNow - 50) + R"("})";
    EXPECT_EQ(BundleConditions::Evaluate(Bundle(data)).message, "Limited to 1");
    const std::string later = R"({"limit": "1", "limitResetAt": ")" + std::to_string(kNow - 5) + R"("})";
    EXPECT_TRUE(BundleConditions::Evaluate(Bundle(later)).purchasable);
}

// The two functions read separate sets of codes. A code without a text of its own, such as 7 or 9
// here, still gives a usable key, the Unknown one.
TEST_F(BundleConditionsTest, FailureReasonsMapToTheirKeys) {
    EXPECT_EQ(BundleConditions::KeyByStoreFailureReason(4), "Popup/Shop/PurchaseFailureReason/UserCancelled");
    EXPECT_EQ(BundleConditions::KeyByStoreFailureReason(3), "Popup/Shop/PurchaseFailureReason/Unknown");
    EXPECT_EQ(BundleConditions::KeyByStoreFailureReason(7), "Popup/Shop/PurchaseFailureReason/Unknown");
    EXPECT_EQ(BundleConditions::KeyByStartingFailureReason(1), "Popup/Shop/PurchaseFailureReason/ExistingPurchasePending");
    EXPECT_EQ(BundleConditions::KeyByStartingFailureReason(9), "Popup/Shop/PurchaseFailureReason/Unknown");
}

}  // namespace
}  // namespace airport
