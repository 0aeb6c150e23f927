// The shop's bundles from catalogue items (currency codes, item order, custom data, the warnings,
// the checks that leave a bundle out), their optional values, the list's filters, the store event
// history around "limitresetat", and the real-money completion's order with its first-purchase
// bonus.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/ScriptableObject.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/CurrencySettings.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/services/backend/PlayerSegments.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/shop/BundlesList.h"
#include "game/services/shop/IAPInitializer.h"
#include "game/services/shop/ShopHooks.h"
#include "game/services/shop/ShopUtils.h"
#include "game/services/shop/StoreEventHistoryData.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/BackendServer.h"
#include "platform/backend/BackendTransport.h"
#include "platform/billing/Billing.h"

namespace airport {
namespace {

using Data = PurchasableBundle::BundleCustomDataType;
using Amounts = std::vector<std::pair<std::string, int64_t>>;

// Builds one catalogue entry from the few fields the tests vary. Passing nullopt for the contents
// leaves the currency table absent, which is not the same as an empty table. The bundle flag is
// set when there is a table or at least one item, so "no_table" below is still a bundle because of
// its skin, while "no_contents" is not one.
platform::BackendCatalogItem Item(const std::string& id, const std::string& priceCode, std::optional<Amounts> contents,
                                  std::vector<std::string> items = {}, const std::string& customData = "", int64_t price = 100) {
    platform::BackendCatalogItem item;
    item.itemId = id;
    item.displayName = id + " name";
    // Worked out before the two moves below, because a moved-from vector can no longer tell
    // whether it held items.
    item.isBundle = contents.has_value() || !items.empty();
    item.bundledVirtualCurrencies = std::move(contents);
    item.bundledItems = std::move(items);
    item.customData = customData;
    // An empty code leaves the item without a price; otherwise it has a single price, 100 unless
    // the caller gives another.
    if (!priceCode.empty()) item.virtualCurrencyPrices = {{priceCode, price}};
    return item;
}

// Dollars, gems and airline tokens.
class ShopBundles : public ::testing::Test {
protected:
    // Registers three currencies and makes them the current settings. PurchaseCompletion calls
    // this first in its own SetUp, since building a bundle's price looks its currency up there.
    void SetUp() override {
        dollar_->Set("dollar", CurrencyType::Dollar, 1000);
        gem_->Set("hard_currency", CurrencyType::HardCurrency, 50);
        token_->Set("airline_token", CurrencyType::AirlineToken, 0);
        settings_->Set({dollar_.get(), gem_.get(), token_.get()}, {});
        // The manager receives a raw pointer, and ownership stays with the fixture.
        CurrencyManager::Initialize(settings_.get());
    }
    // Runs a catalogue update from a single source and returns the ids now in the shared bundle
    // list, in list order. The default segments are a known but empty list; passing nullopt means
    // the segments are not known, and the two can lead to different results for the same bundle.
    std::vector<std::string> Build(BundleType type, const std::vector<platform::BackendCatalogItem>& items,
                                   const std::optional<std::vector<PlayerSegment>>& segments = std::vector<PlayerSegment>{}) {
        // The items are passed by address, so they have to live until the update returns. The
        // callers' temporaries do, as they last until the end of the calling expression.
        BundlesList::UpdateBundlesFromPlayFab(segments, nullptr, {{type, PurchasableItemType::HardCurrency, &items}});
        std::vector<std::string> ids;
        for (const auto& bundle : BundlesList::Bundles()) ids.push_back(bundle->Id);
        return ids;
    }
    std::unique_ptr<CurrencyInfo> dollar_ = engine::ScriptableObject::CreateInstance<CurrencyInfo>();
    std::unique_ptr<CurrencyInfo> gem_ = engine::ScriptableObject::CreateInstance<CurrencyInfo>();
    std::unique_ptr<CurrencyInfo> token_ = engine::ScriptableObject::CreateInstance<CurrencyInfo>();
    // Being declared last, the settings are destroyed before the three currencies whose raw
    // pointers they were given.
    std::unique_ptr<CurrencySettings> settings_ = engine::ScriptableObject::CreateInstance<CurrencySettings>();
};

TEST_F(ShopBundles, TheCatalogueCasesAndTheirWarnings) {
    struct Case {
        platform::BackendCatalogItem item;
        bool kept;
        const char* warning;  // "" for none
    };
    // Each row is a catalogue of one item, so a kept bundle means a non-empty list. Codes are
    // case-sensitive: "HC" is accepted as a price and "hc" is not. In "no_table" the price code is
    // a known one, yet the missing currency table still leads to the price warning. The last row
    // passes the currency checks and is dropped for its buildable id.
    const Case cases[] = {
        {Item("ok", "HC", Amounts{{"SC", 10000}}), true, ""},
        {Item("unknown_content", "HC", Amounts{{"XX", 5}}), false, "Currency not found for bundle unknown_content"},
        {Item("unknown_price", "ZZ", Amounts{{"SC", 5}}), false, "Currency not found: ZZ for bundle unknown_price"},
        {Item("no_table", "HC", std::nullopt, {"Skin:s"}), false, "Currency not found: HC for bundle no_table"},
        {Item("no_contents", "RM", std::nullopt), false, "Currency not found: RM for bundle no_contents"},
        {Item("lower_case", "hc", Amounts{{"SC", 5}}), false, "Currency not found: hc for bundle lower_case"},
        {Item("negative", "HC", Amounts{{"SC", 5}}, {}, "", -1), false, "[Shop] Bundle negative is left out: its price is negative"},
        {Item("ghost_buildable", "HC", Amounts{{"HC", 5}}, {"Buildable:nowhere"}), false,
         "[Shop] Bundle ghost_buildable is left out: Coupon buildable ID not found: nowhere"},
    };
    for (const Case& c : cases) {
        // A new capture for each row keeps a warning from an earlier row from satisfying a later
        // one.
        engine::LogCapture log;
        const auto ids = Build(BundleType::SoftCurrency, {c.item});
        EXPECT_EQ(!ids.empty(), c.kept) << c.item.itemId;
        // Looks at the first character, so a row without a warning needs "" and not a null
        // pointer. For such rows only the kept flag is checked.
        if (*c.warning) {
            EXPECT_TRUE(log.Contains(engine::LogType::Warning, c.warning)) << c.item.itemId;
        }
    }
}

TEST_F(ShopBundles, ItemsFollowTheCurrencyTableThenBuildablesBlueprintsAndSkins) {
    // The unknown code XX is skipped without losing the entries around it. The buildable comes out
    // ahead of the skins although a skin is listed first, and the repeated skin gives two entries
    // instead of one with quantity 2.
    const auto item = Item("pack", "RM", Amounts{{"HC", 100}, {"WO", 3}, {"XX", 9}, {"AT", 4}, {"DE", 1}}, {"Skin:s1", "Buildable:b1", "Skin:s1"});
    const std::vector<BundleItem> items = BundlesList::ListItemsFromBundle(item);
    std::vector<std::string> seen;
    // Flattens an entry to id/name/type/quantity, so "WO/Workers/3/3" is item type 3 with quantity
    // 3. Entries for a registered currency carry that currency's id and an empty name, while WO
    // and DE keep their code as the id.
    for (const BundleItem& i : items) seen.push_back(i.Id + "/" + i.Name + "/" + std::to_string(static_cast<int>(i.ItemType)) + "/" + std::to_string(i.Quantity));
    EXPECT_EQ(seen, (std::vector<std::string>{"hard_currency//1/100", "WO/Workers/3/3", "airline_token//4/4", "DE/Deliverers/3/1", "b1/Buildable/2/1",
                                              "s1/Skin/6/1", "s1/Skin/6/1"}));
}

TEST_F(ShopBundles, PricesByBundleTypeAndPriceKind) {
    struct Case {
        BundleType type;
        CurrencyType currency;
        FinancialOperationId operation;
        PurchasableBundle::PriceTypeEnum priceType;
        // Compared by address, so it has to be the very object the fixture registered. The Euro
        // and Ad rows use currencies the fixture does not register, and they expect the gem
        // object.
        const CurrencyInfo* priceCurrency;
    };
    // Two independent rules show here. The price kind follows the currency: Euro is real money, Ad
    // is an advertisement, and the others are in-game. The operation follows the bundle type, with
    // SpecialPack and Hidden sharing the pack operation.
    const Case cases[] = {
        {BundleType::HardCurrency, CurrencyType::Euro, FinancialOperationId::HardCurrencyShopPurchase, PurchasableBundle::PriceTypeEnum::RealMoney, gem_.get()},
        {BundleType::SoftCurrency, CurrencyType::HardCurrency, FinancialOperationId::SoftCurrencyShopPurchase, PurchasableBundle::PriceTypeEnum::IngameCurrency,
         gem_.get()},
        {BundleType::Workers, CurrencyType::Dollar, FinancialOperationId::WorkersShopPurchase, PurchasableBundle::PriceTypeEnum::IngameCurrency, dollar_.get()},
        {BundleType::Tokens, CurrencyType::Ad, FinancialOperationId::TokensShopPurchase, PurchasableBundle::PriceTypeEnum::Ads, gem_.get()},
        {BundleType::SpecialPack, CurrencyType::Euro, FinancialOperationId::PackShopPurchase, PurchasableBundle::PriceTypeEnum::RealMoney, gem_.get()},
        {BundleType::Hidden, CurrencyType::Euro, FinancialOperationId::PackShopPurchase, PurchasableBundle::PriceTypeEnum::RealMoney, gem_.get()},
    };
    for (const Case& c : cases) {
        const PurchasableBundle bundle("b", c.type, "B", c.currency, 7, "", {}, "");
        EXPECT_EQ(bundle.Price.Id(), c.operation) << static_cast<int>(c.type);
        EXPECT_EQ(bundle.PriceType, c.priceType) << static_cast<int>(c.type);
        EXPECT_EQ(bundle.Price.Currency(), c.priceCurrency) << static_cast<int>(c.type);
        EXPECT_EQ(bundle.Price.Value(), 7);
        // Only real-money bundles yield a product definition for the store.
        EXPECT_EQ(bundle.ToProductDefinition().has_value(), c.priceType == PurchasableBundle::PriceTypeEnum::RealMoney);
    }
}

TEST_F(ShopBundles, CustomDataKeysHoursAndAFailureThatKeepsWhatCameBefore) {
    const PurchasableBundle all("b", BundleType::Workers, "B", CurrencyType::Dollar, 1, "", {},
                                R"({"Highlighted": "x", "LIMIT": "2", "highlightUrl": "u", "minimumDelay": "1", "expirationDuration": "2",
                                    "expirationDate": "3", "validity": "1,5", "limitByLevel": "1;2", "includedSegments": "a", "excludedSegments": "b",
                                    "requiredLiveEvent": "e", "limitResetAt": "4", "order": "9"})");
    // The JSON has thirteen keys and twelve entries are expected. Keys match whatever their case,
    // since "LIMIT" is found under Data::Limit on the next line.
    EXPECT_EQ(all.CustomData.size(), 12u);
    EXPECT_EQ(all.CustomData.at(Data::Limit), "2");
    // The comma is read as a decimal separator: 1.5 hours times 3600 is 5400 seconds.
    EXPECT_EQ(all.GetValidityInSeconds(), 5400);
    EXPECT_EQ(all.GetExpirationDateIfAny(), 3);

    engine::LogCapture log;
    // The number 3 stands where a string is expected, so reading stops at "validity". "limit" came
    // before it and is kept; "highlighted" comes after it and is lost, which leaves one entry.
    const PurchasableBundle broken("broken", BundleType::Workers, "B", CurrencyType::Dollar, 1, "", {}, R"({"limit": "2", "validity": 3, "highlighted": "y"})");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Incorrect custom data configuration for bundle broken"));
    ASSERT_EQ(broken.CustomData.size(), 1u);
    EXPECT_EQ(broken.CustomData.at(Data::Limit), "2");

    struct Hours {
        const char* text;
        std::optional<int64_t> seconds;
    };
    // Hours are multiplied by 3600 and rounded to whole seconds: 0.000125 gives 0.45 and so 0,
    // while 0.00041666... gives 1.5 and so 2. Surrounding spaces and a minus sign are accepted.
    // Trailing text as in "1,5h" makes the whole value unreadable; the leading number is not used.
    const Hours hours[] = {{"1,5", 5400}, {"1.5", 5400}, {"0.000125", 0}, {"0.000416666666666666666", 2}, {" 2 ", 7200}, {"-1", -3600}, {"abc", std::nullopt},
                           {"", std::nullopt}, {"1,5h", std::nullopt}};
    for (const Hours& h : hours) EXPECT_EQ(PurchasableBundle::HoursToSeconds(h.text), h.seconds) << h.text;
    // 0.5 s and 2.5 s: ties to even.
    EXPECT_EQ(PurchasableBundle::HoursToSeconds("0.000138888888888888889"), 0);
    // Rounding halves up would give 3 here and 1 on the line above. The 1.5 second row in the
    // table cannot tell the two rules apart, as both give 2.
    EXPECT_EQ(PurchasableBundle::HoursToSeconds("0.000694444444444444444"), 2);
}

TEST_F(ShopBundles, SegmentsByContainedTextLiveEventsAndSpentSpecialPacks) {
    // Every bundle made here has the id "b", which is what ties it to the purchase recorded for
    // "b" further down.
    const auto in = [](const std::string& data) { return Item("b", "HC", Amounts{{"SC", 1}}, {}, data); };
    using Segments = std::optional<std::vector<PlayerSegment>>;
    struct Case {
        std::string customData;
        Segments segments;
        bool kept;
    };
    // With unknown segments a bundle is left out whether it names included or excluded ones. With
    // known segments the test asks whether the custom data contains the player's segment id:
    // "seg10" contains "seg1" and matches, but does not contain "seg2".
    const Case cases[] = {
        {R"({"excludedsegments": "x"})", std::nullopt, false},
        {R"({"excludedsegments": "x"})", std::vector<PlayerSegment>{{"S", "y"}}, true},
        {R"({"includedsegments": "seg10"})", std::vector<PlayerSegment>{{"S", "seg1"}}, true},  // a part of a longer id matches
        {R"({"includedsegments": "seg10"})", std::vector<PlayerSegment>{{"S", "seg2"}}, false},
        {R"({"includedsegments": "a"})", std::nullopt, false},
        {R"({"requiredliveevent": "summer"})", std::vector<PlayerSegment>{}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(!Build(BundleType::HardCurrency, {in(c.customData)}, c.segments).empty(), c.kept) << c.customData;

    // A spent special pack goes; a spent hard-currency pack stays (and shows its lock).
    StoreEventHistoryData::StoreEvents().emplace_back("b", StoreEventType::Purchase, 10);
    // One recorded purchase uses up a limit of 1. The same item is then built under two types, so
    // the type alone decides whether the spent bundle stays in the list.
    EXPECT_TRUE(Build(BundleType::SpecialPack, {in(R"({"limit": "1"})")}).empty());
    EXPECT_FALSE(Build(BundleType::HardCurrency, {in(R"({"limit": "1"})")}).empty());
}

TEST_F(ShopBundles, RealMoneyBundlesTheStoreDoesNotSellGoOnceItIsIn) {
    const std::vector<platform::BackendCatalogItem> items{Item("sold", "RM", Amounts{{"HC", 10}}), Item("unsold", "RM", Amounts{{"HC", 10}}),
                                                          Item("gems", "SC", Amounts{{"HC", 1}})};
    EXPECT_EQ(Build(BundleType::HardCurrency, items), (std::vector<std::string>{"sold", "unsold", "gems"}));  // the store is not in yet
    // The store is started with "sold" as its only product, and the loop is stepped so that the
    // initialisation can finish. From then on "unsold" is dropped with an error, while "gems"
    // stays because it is priced in an in-game currency.
    auto d = QuenbyIAP::IAPManager::Init({{"sold"}}, nullptr).Subscribe([](const rx::Unit&) {});
    engine::EngineLoop::Step(2);
    engine::LogCapture log;
    EXPECT_EQ(Build(BundleType::HardCurrency, items), (std::vector<std::string>{"sold", "gems"}));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Incorrect IAP bundle: unsold"));
}

TEST(StoreHistory, FirstViewsRelevantEventsAroundTheResetAndRestores) {
    // A fixed clock keeps the dates of recorded events independent of the real time.
    StoreEventHistoryData::SetClock([] { return int64_t{1000}; });
    StoreEventHistoryData::RecordStoreFirstViewItem("a");
    StoreEventHistoryData::RecordStoreFirstViewItem("a");
    StoreEventHistoryData::RecordStorePurchaseItem("b");
    StoreEventHistoryData::RecordStoreFirstViewItem("b");  // bought before it was ever shown
    // The two events are the first view of "a" and the purchase of "b". The second view of "a"
    // adds nothing, and neither does the view of "b" after its purchase.
    EXPECT_EQ(StoreEventHistoryData::StoreEvents().size(), 2u);

    // The three dates sit just before, on and just after the reset date of 500 used below.
    StoreEventHistoryData::Restore({{"p", StoreEventType::Purchase, 499}, {"p", StoreEventType::Purchase, 500}, {"p", StoreEventType::Purchase, 501}});
    // Lists the dates of the events for "p" alone, so the entries recorded above for "a" and "b"
    // do not show up.
    const auto dates = [](const std::map<Data, std::string>& data) {
        std::vector<int64_t> out;
        for (const StoreEvent& e : StoreEventHistoryData::ListRelevantStoreEvents("p", data)) out.push_back(e.EventDate);
        return out;
    };
    // The comparison is strict: an event dated exactly at the reset no longer counts, so only 501
    // is left.
    EXPECT_EQ(dates({{Data::LimitResetAt, "500"}}), std::vector<int64_t>{501});
    EXPECT_EQ(dates({}), (std::vector<int64_t>{499, 500, 501}));
    engine::LogCapture log;
    // Exponent notation is not accepted as a date, although "5e2" could be read as 500. Without a
    // usable reset date all three events stay relevant.
    EXPECT_EQ(dates({{Data::LimitResetAt, "5e2"}}), (std::vector<int64_t>{499, 500, 501}));  // unreadable: ignored
    EXPECT_EQ(dates({{Data::LimitResetAt, "5e2"}}).size(), 3u);
    // Both calls above met the same unreadable value, so a count of 1 shows that the second one
    // stayed quiet.
    EXPECT_EQ(log.Messages(engine::LogType::Warning).size(), 1u);  // reported once

    // The save's rows are inserted for each record, a first view only with a save open.
    std::vector<std::string> rows;
    StoreEventHistoryData::Hooks().addRow = [&rows](const StoreEvent& e) { rows.push_back(e.ItemId); };
    // With no save open, the first view of "c" writes no row but its purchase still does, hence a
    // single "c".
    StoreEventHistoryData::Hooks().saveOpen = [] { return false; };
    StoreEventHistoryData::RecordStoreFirstViewItem("c");
    StoreEventHistoryData::RecordStorePurchaseItem("c");
    EXPECT_EQ(rows, std::vector<std::string>{"c"});
    // The row hook refers to the local vector, so it has to be gone before that vector is.
    StoreEventHistoryData::Hooks() = {};
    // Restoring adds to the history without clearing it or looking for duplicates: three rows from
    // the first call and one from each of these two make five.
    StoreEventHistoryData::Restore({{"p", StoreEventType::Purchase, 1}});
    StoreEventHistoryData::Restore({{"p", StoreEventType::Purchase, 1}});
    EXPECT_EQ(dates({}).size(), 5u);  // restoring twice appends twice
}

// ---- The completion of a real-money purchase.

class PurchaseCompletion : public ShopBundles {
protected:
    // Replaces the shop's outside effects with entries in one shared step list, so that the order
    // between different systems can be compared. The currencies come first, then the hooks, the
    // backend with its login, the bundles, and last the store with the real purchase handler.
    void SetUp() override {
        ShopBundles::SetUp();
        // A copy, not a reference, so clearing the hooks two lines below leaves it intact for
        // TearDown.
        saved_ = ShopHooks::Hooks();
        ShopHooks& hooks = ShopHooks::Hooks();
        // Hooks the test does not set are left at their defaults and do not carry over from
        // earlier code.
        hooks = {};
        // This hook and the next share one set, so a bundle added by the first purchase is
        // reported as bought during the second.
        hooks.hasBoughtBundle = [this](const std::string& id) { return bought_.count(id) > 0; };
        hooks.addBoughtBundles = [this](const std::vector<std::string>& ids) { bought_.insert(ids.begin(), ids.end()); };
        hooks.showShopLoading = [this](const std::string&) { steps_.push_back("show"); };
        hooks.hideShopLoading = [this] { steps_.push_back("hide"); };
        hooks.grantRealMoney = [this](const PurchasableBundle& bundle, const QuenbyIAP::Transaction* transaction) {
            steps_.push_back("grant " + bundle.Id + (transaction ? " " + transaction->StoreTransactionId() : std::string()));
        };
        // Keeps the close callback instead of calling it, which holds the flow at the open popup
        // until the test calls close_.
        hooks.openStorePurchaseDonePopup = [this](StorePurchaseDonePopupRequest request) {
            steps_.push_back(std::string("popup") + (request.withFirstPurchaseBonus ? " bonus" : ""));
            close_ = request.onClosed;
        };
        StoreEventHistoryData::Hooks().addRow = [this](const StoreEvent& e) { steps_.push_back("record " + e.ItemId); };
        processed_ = ShopUtils::OnIAPProcessed().Subscribe([this](const BasicIAPInfo& info) { steps_.push_back("processed " + info.Id); });
        server_ = std::make_shared<platform::BackendServer>(":memory:", "");
        // Backend calls go straight to the server object in this process, without a network.
        platform::BackendClient::SetTransport(std::make_shared<platform::InProcessTransport>(server_));
        platform::BackendClient::LoginWithDevice("device", true, [](const platform::BackendLoginResult&) {}, nullptr);
        engine::EngineLoop::Step(2);
        // Added directly to the list, so the catalogue checks play no part. The Euro price makes
        // both bundles real-money ones.
        BundlesList::Bundles().Add(std::make_shared<PurchasableBundle>("gems", BundleType::HardCurrency, "Gems", CurrencyType::Euro, 199, "", std::vector<BundleItem>{}, ""));
        BundlesList::Bundles().Add(std::make_shared<PurchasableBundle>("pack", BundleType::SpecialPack, "Pack", CurrencyType::Euro, 499, "", std::vector<BundleItem>{}, ""));
        // "other" is known to the store but has no bundle, which sets up the last case of the
        // test.
        auto d = QuenbyIAP::IAPManager::Init({{"gems"}, {"pack"}, {"other"}}, std::make_shared<CustomPurchaseHandler>()).Subscribe([](const rx::Unit&) {});
        engine::EngineLoop::Step(2);
    }
    // The hooks and the subscription capture the fixture, so they have to be removed before it is
    // destroyed.
    void TearDown() override {
        processed_.Dispose();
        ShopHooks::Hooks() = saved_;
        StoreEventHistoryData::Hooks() = {};
    }
    // A purchase of the product, delivered and completed.
    std::vector<std::string> Buy(const std::string& product) {
        // Each returned list covers one purchase only.
        steps_.clear();
        QuenbyIAP::TransactionPtr transaction;
        auto d = QuenbyIAP::IAPManager::StartPurchase(product).Subscribe([&transaction](const QuenbyIAP::Purchase& p) { transaction = p.Transaction; });
        engine::EngineLoop::Step(2);
        // Tells a purchase that never reached the subscriber apart from one that was delivered and
        // then did little.
        if (!transaction) return {"not delivered"};
        ShopUtils::OnIAPPurchaseFinished(
            transaction, [this] { steps_.push_back("start"); }, [this] { steps_.push_back("end"); });
        // Gives the completion's later callbacks time to run. The caller gets a copy, so steps
        // that come after this, such as "end" on closing the popup, appear only in steps_.
        engine::EngineLoop::Step(3);
        return steps_;
    }
    ShopHooks saved_;
    std::set<std::string> bought_;
    std::vector<std::string> steps_;
    // Empty until a popup has been opened; calling it earlier would throw.
    std::function<void()> close_;
    rx::Disposable processed_;
    std::shared_ptr<platform::BackendServer> server_;
};

TEST_F(PurchaseCompletion, TheOrderOfEffectsAndTheFirstPurchaseBonusOnce) {
    engine::LogCapture log;
    std::vector<std::string> first = Buy("gems");
    ASSERT_GE(first.size(), 1u);
    // The grant step ends in a transaction id that differs between runs. The prefix is checked
    // first, then the step is replaced by a fixed text so that the whole list can be compared. The
    // size checks prevent reading past the end if steps are missing.
    const std::string grant = first.size() > 3 ? first[3] : "";
    EXPECT_EQ(grant.rfind("grant gems LOCAL-", 0), 0u) << grant;
    if (first.size() > 3) first[3] = "grant gems";
    // The grant comes before the history record, and both come before the popup. "end" is absent
    // because the popup is still open at this point.
    EXPECT_EQ(first, (std::vector<std::string>{"show", "show", "hide", "grant gems", "record gems", "popup bonus", "start", "processed gems"}));
    EXPECT_TRUE(platform::Billing::Pending().empty());  // confirmed between the grant and the record
    EXPECT_EQ(bought_.count("gems"), 1u);
    // The bonus request's answer is logged with the bundle it was made for.
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "Result: {\"bundleId\":\"gems\"}"));
    close_();
    EXPECT_EQ(steps_.back(), "end");

    std::vector<std::string> second = Buy("gems");
    ASSERT_GE(second.size(), 6u);
    // Five steps still come before the popup, so it keeps its position from the first purchase.
    EXPECT_EQ(second[5], "popup");  // no bonus, no backend call
    // The first purchase of a special pack gets no bonus either, and its id is not added to the
    // bought set.
    std::vector<std::string> pack = Buy("pack");
    ASSERT_GE(pack.size(), 6u);
    EXPECT_EQ(pack[0], "show");
    EXPECT_EQ(pack[5], "popup");
    EXPECT_EQ(bought_.count("pack"), 0u);

    // A product no bundle has: the entry ends at once, nothing granted, the purchase stays open.
    EXPECT_EQ(Buy("other"), std::vector<std::string>{"end"});
    // Had the earlier purchases stayed unconfirmed they would be counted too, so the one left is
    // "other".
    EXPECT_EQ(platform::Billing::Pending().size(), 1u);
}

}  // namespace
}  // namespace airport
