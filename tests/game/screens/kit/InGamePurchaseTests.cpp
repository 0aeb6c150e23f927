// The in-game purchase of a shop bundle through its three buttons: the shop's buy behaviour, the
// stand-alone currency button and the ad or currency bundle button. Each pays (or watches) first,
// then records, grants, logs, shows the done popup and sends its attribution event, in that order;
// the worker packs' texts and events read the counts after the grant.
#include <gtest/gtest.h>

#include "base/TimeSpan.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/ScriptableObject.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/AttributionEventTokens.h"
#include "game/services/shop/AdjustEventLogs.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/CurrencySettings.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/core/Utils.h"
#include "game/screens/kit/InGameCurrencyBuyBehaviour.h"
#include "game/screens/kit/InGameCurrencyPurchaseButton.h"
#include "game/screens/kit/InGamePurchaseButton.h"
#include "game/screens/kit/PressWidgets.h"
#include "game/screens/kit/UIBuyButton.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/shop/InGamePurchase.h"
#include "game/services/shop/ShopHooks.h"
#include "game/services/shop/StoreEventHistoryData.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/attribution/Attribution.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace {

using Steps = std::vector<std::string>;

// Stands in for the attribution SDK and writes each event as one line into the test's list of
// steps, so that its place among the payments, grants and popups can be compared.
class RecordingSdk final : public platform::IAttributionSdk {
public:
    explicit RecordingSdk(Steps& steps) : steps_(steps) {}
    void Start(const platform::AttributionConfig&) override {}
    // Builds the token followed by the callback parameters in their own order, for example "adjust
    // wtn7ep pack_id=ad_skin". A parameter too many shows up in the line and fails the comparison.
    void TrackEvent(const platform::AttributionEvent& event) override {
        std::string line = "adjust " + event.Token();
        for (const auto& [name, value] : event.CallbackParameters()) line += " " + name + "=" + value;
        steps_.push_back(line);
    }

private:
    // A reference to the fixture's list, not a copy: the fixture has to outlive the use of this
    // SDK, which is why TearDown takes it out again.
    Steps& steps_;
};

// Writes an event as its name and " name=value" pairs, leaving out four parameters about the
// player and the game version, so that the expected texts hold only what the purchase itself adds.
// Example: "sc_offer_clicked pack_id=free".
std::string ParameterText(const platform::AnalyticsServiceEvent& event) {
    std::string text = event.name;
    for (const auto& [name, value] : event.parameters)
        if (name != "player_level" && name != "game_version" && name != "player_dollars" && name != "player_hc") text += " " + name + "=" + value;
    return text;
}

// The purchase's own events (the currencies log their spending and earning besides).
bool IsPurchaseEvent(const std::string& name) {
    // The length is compared first: for a name shorter than the ending the subtraction would wrap
    // around and compare would throw out_of_range.
    const auto ends = [&name](const std::string& end) { return name.size() >= end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0; };
    // rfind with position 0 can match only at the start, so these two are prefix tests:
    // "temporary_pack_SC" and "permanent_worker_CT" pass.
    return ends("_offer_clicked") || name.rfind("temporary_pack", 0) == 0 || name.rfind("permanent_", 0) == 0;
}

// Replaces the shop's hooks, the event history and the attribution SDK by functions that append to
// one list, steps_. A test empties the list with Take, acts, and compares what Take returns next,
// which checks the content and the order across all these services at once. Currencies,
// localization and analytics are the real ones.
class InGamePurchaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The balances that the expected numbers start from: 1000 dollars and 50 gems, set anew
        // for each test.
        dollar_->Set("dollar", CurrencyType::Dollar, 1000);
        gem_->Set("hard_currency", CurrencyType::HardCurrency, 50);
        settings_->Set({dollar_.get(), gem_.get()}, {});
        CurrencyManager::Initialize(settings_.get());
        GameInitializationStatus::FirebaseInitialized().Raise();
        // The texts keep their placeholders, so the popup step shows what was filled in: #NAME
        // takes the bundle's name, #WORKERS, #DELIVERERS and #TIME the contents and duration of a
        // temporary pack.
        platform::Localization::LoadFromJson("English", R"({"UI": {"LevelUp": {"Congratulations": "Congratulations!"}},
            "IAP": {"PurchaseDone": {"ShopPurchase": "You received #NAME", "Worker": "A worker", "Deliverer": "A deliverer",
                    "TemporaryWorkersDeliverers": "#WORKERS workers, #DELIVERERS deliverers for #TIME"}}})");
        platform::Localization::SetLanguage("English");

        // Saved before the next line empties the hooks; TearDown puts them back.
        saved_ = ShopHooks::Hooks();
        // Empties the shared hooks and binds the reference to that same shared object, so the
        // assignments below install the functions directly.
        ShopHooks& hooks = ShopHooks::Hooks() = {};
        hooks.showShopLoading = [this](const std::string&) { steps_.push_back("show"); };
        hooks.hideShopLoading = [this] { steps_.push_back("hide"); };
        hooks.closePackDetailsPopup = [this] { steps_.push_back("close details"); };
        // The comma operator adds to the counter first and then records the step, so whoever asks
        // for the total after the grant gets the new number.
        hooks.addOutsideWorkers = [this](int32_t n) { outside_ += n, steps_.push_back("grant WO " + std::to_string(n)); };
        hooks.addInsideWorkers = [this](int32_t n) { inside_ += n, steps_.push_back("grant DE " + std::to_string(n)); };
        // The exterior type adds to the outside workers and any other type to the inside ones.
        // Both write the same step text, so the kind is seen only in the totals that the events
        // report afterwards.
        hooks.addTemporaryWorkers = [this](WorkerType type, int32_t n, int64_t seconds) {
            (type == WorkerType::TemporaryExterior ? outside_ : inside_) += n;
            steps_.push_back("grant temporary " + std::to_string(n) + " for " + std::to_string(seconds));
        };
        // The totals come from the fixture's counters, which the grant hooks raise. An event built
        // before the grant would therefore carry the old number: 3 instead of 5 after two outside
        // workers.
        hooks.totalOutsideWorkers = [this] { return outside_; };
        hooks.totalInsideWorkers = [this] { return inside_; };
        // Analytics events have no hook here, so the popup step collects those logged since the
        // last mark. One logged only after the popup is missing from the text, and the comparison
        // fails.
        hooks.openStorePurchaseDonePopup = [this](StorePurchaseDonePopupRequest request) {
            // The events logged before the popup, in order.
            std::string events;
            for (std::size_t i = eventsSeen_; i < platform::AnalyticsService::Events().size(); ++i)
                if (IsPurchaseEvent(platform::AnalyticsService::Events()[i].name)) events += "[" + ParameterText(platform::AnalyticsService::Events()[i]) + "]";
            // Moves the mark on, so that a later popup lists only the events that came after this
            // one.
            eventsSeen_ = platform::AnalyticsService::Events().size();
            steps_.push_back("popup " + request.title + " '" + request.text + "'" + (request.withFirstPurchaseBonus ? " bonus" : "") + " " + events);
        };
        StoreEventHistoryData::Hooks().addRow = [this](const StoreEvent& e) {
            // Notes the gem balance at the moment of recording. This is what proves that the
            // payment came first: 50 gems less a price of 10 must already read hc=40.
            steps_.push_back("record " + e.ItemId + " hc=" + std::to_string(CurrencyManager::GetAmount(CurrencyType::HardCurrency)));
        };
        // Seven different tokens, so the token in an "adjust" line tells which event was sent. The
        // tests expect the last for a purchase paid in currency and the one before it for a
        // purchase by ad.
        tokens_.Set("k7wpm2", "t4xzre", "m9pqwa", "r2sodk", "w8lnfz", "wtn7ep", "k8rzoy");
        AdjustEventLogs::UseTokens(&tokens_);
        platform::Attribution::SetSdk(std::make_shared<RecordingSdk>(steps_));
        platform::Attribution::Start(platform::AttributionConfig("token", platform::AttributionEnvironment::Production));
    }
    // The hooks hold this fixture's address and the SDK a reference to its list. Left in place,
    // they would be called after the fixture is gone.
    void TearDown() override {
        ShopHooks::Hooks() = saved_;
        StoreEventHistoryData::Hooks() = {};
        platform::Attribution::SetSdk(nullptr);
    }
    // The name is derived from the id, so a bundle "free" appears in the popup as "free name" and
    // the two cannot be mistaken for each other.
    static std::shared_ptr<PurchasableBundle> Bundle(const std::string& id, BundleType type, CurrencyType priceCurrency, int64_t price,
                                                     std::vector<BundleItem> items, const std::string& customData = "") {
        return std::make_shared<PurchasableBundle>(id, type, id + " name", priceCurrency, price, "", std::move(items), customData);
    }
    // Returns the steps so far and starts afresh. The clear is needed because a moved-from vector
    // is not guaranteed to be empty. Moving the event mark as well keeps events logged earlier out
    // of the next popup step.
    Steps Take() {
        Steps steps = std::move(steps_);
        steps_.clear();
        eventsSeen_ = platform::AnalyticsService::Events().size();
        return steps;
    }

    std::unique_ptr<CurrencyInfo> dollar_ = engine::ScriptableObject::CreateInstance<CurrencyInfo>();
    std::unique_ptr<CurrencyInfo> gem_ = engine::ScriptableObject::CreateInstance<CurrencyInfo>();
    std::unique_ptr<CurrencySettings> settings_ = engine::ScriptableObject::CreateInstance<CurrencySettings>();
    ShopHooks saved_;
    AttributionEventTokens tokens_;
    Steps steps_;
    // Number of analytics events already accounted for; the index from which the next popup step
    // starts reading.
    std::size_t eventsSeen_ = 0;
    // The two totals start at different values, 3 outside and 1 inside, so an event that mixed
    // them up would show the wrong number.
    int32_t outside_ = 3;
    int32_t inside_ = 1;
};

// Buys a temporary pack twice, then tries one that is too expensive and one that is free, all from
// the same 50 gems, so each part relies on the balance left by the one before.
TEST_F(InGamePurchaseTest, TheBuyBehaviourPaysRecordsGrantsLogsShowsThenAttributes) {
    // The validity counts hours: "24" becomes 24 * 3600 = 86400 seconds in the grants and in the
    // popup's time.
    auto temporary = Bundle("temp_workers", BundleType::Workers, CurrencyType::HardCurrency, 10,
                            {BundleItem("WO", "Workers", PurchasableItemType::Workers, 2), BundleItem("DE", "Deliverers", PurchasableItemType::Workers, 1)},
                            R"({"validity": "24"})");
    InGameCurrencyBuyBehaviour behaviour(temporary);
    Take();
    ASSERT_TRUE(behaviour.OnClick());
    // 50 - 10 leaves 40 gems. The totals after the grant are 3 + 2 = 5 workers and 1 + 1 = 2
    // deliverers, while the popup names the pack's own contents, 2 and 1.
    EXPECT_EQ(Take(), (Steps{"record temp_workers hc=40", "grant temporary 2 for 86400", "grant temporary 1 for 86400",
                             "popup Congratulations! '2 workers, 1 deliverers for " + Utils::FormatTime(TimeSpan::FromSeconds(86400), true, true, true, false) +
                                 "' [worker_offer_clicked pack_id=temp_workers]"
                             "[temporary_pack_SC workers_amount=5 deliverers_amount=2 temporary_pack_number=1]",
                             "adjust k8rzoy pack_id=temp_workers currency=hard_currency amount=10"}));
    ASSERT_TRUE(behaviour.OnClick());
    const Steps second = Take();
    // Record, two grants, popup and attribution. The size is asserted because the popup is then
    // read at index 3.
    ASSERT_EQ(second.size(), 5u);
    EXPECT_NE(second[3].find("temporary_pack_number=2]"), std::string::npos) << second[3];

    // Not affordable: nothing taken, recorded, logged or sent.
    auto dear = Bundle("dear", BundleType::SoftCurrency, CurrencyType::HardCurrency, 31, {BundleItem("dollar", "", PurchasableItemType::Dollar, 5)});
    EXPECT_FALSE(InGameCurrencyBuyBehaviour(dear).OnClick());
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(platform::AnalyticsService::Events().size(), eventsSeen_);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::HardCurrency), 30);

    // A price of 0 is affordable: granted, every event sent.
    auto free = Bundle("free", BundleType::SoftCurrency, CurrencyType::HardCurrency, 0, {BundleItem("dollar", "", PurchasableItemType::Dollar, 5)});
    EXPECT_TRUE(InGameCurrencyBuyBehaviour(free).OnClick());
    // The dollars go to CurrencyManager and not through a worker hook, so there is no grant step
    // here; the balance below shows them instead, 1000 + 5.
    EXPECT_EQ(Take(), (Steps{"record free hc=30", "popup Congratulations! 'You received free name' [sc_offer_clicked pack_id=free]",
                             "adjust k8rzoy pack_id=free currency=hard_currency amount=0"}));
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), 1005);
}

// The cases share one fixture and build on each other. The outside total goes from 3 to 4 and 5,
// the inside total from 1 to 2 and 3, so reordering the cases changes the expected amounts.
TEST_F(InGamePurchaseTest, WorkerPackTextsAndEventsByKindAndId) {
    struct Case {
        const char* id;
        std::vector<BundleItem> items;
        const char* popup;
    };
    const BundleItem wo("WO", "Workers", PurchasableItemType::Workers, 1);
    const BundleItem de("DE", "Deliverers", PurchasableItemType::Workers, 1);
    const BundleItem token("airline_token", "", PurchasableItemType::Tokens, 1);
    // The ids ending in "_ct" give events ending in CT and the others SC, while the item decides
    // between worker and deliverer. Each pack number is 1, as no case repeats an id.
    const Case cases[] = {
        {"worker_ct", {wo}, "popup Congratulations! 'A worker' [worker_offer_clicked pack_id=worker_ct][permanent_worker_CT workers_amount=4 pack_number=1]"},
        {"worker", {wo}, "popup Congratulations! 'A worker' [worker_offer_clicked pack_id=worker][permanent_worker_SC workers_amount=5 pack_number=1]"},
        {"deliverer_ct", {de}, "popup Congratulations! 'A deliverer' [worker_offer_clicked pack_id=deliverer_ct][permanent_deliverer_CT deliverers_amount=2 pack_number=1]"},
        {"deliverer", {de}, "popup Congratulations! 'A deliverer' [worker_offer_clicked pack_id=deliverer][permanent_deliverer_SC deliverers_amount=3 pack_number=1]"},
        // Neither kind: an empty text and no worker event.
        {"neither", {token}, "popup Congratulations! '' [token_offer_clicked pack_id=neither]"},
    };
    for (const Case& c : cases) {
        InGameCurrencyBuyBehaviour behaviour(Bundle(c.id, BundleType::Workers, CurrencyType::Dollar, 100, c.items));
        Take();
        ASSERT_TRUE(behaviour.OnClick()) << c.id;
        const Steps steps = Take();
        ASSERT_GE(steps.size(), 2u) << c.id;
        // The attribution is the last step, so the popup is the one before it, however many grants
        // come first. The size check above keeps the index from wrapping around.
        EXPECT_EQ(steps[steps.size() - 2], c.popup) << c.id;
    }
    // Five packs at 100 dollars each, from 1000.
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), 500);
}

// Contrasts two ways to sell the same skin: pressed on the stand-alone button it ends with the
// popup, pressed through UIBuyButton it runs the behaviour it was given, which adds the
// attribution.
TEST_F(InGamePurchaseTest, TheStandAloneButtonSendsNoAttributionAndTheBuyButtonRunsItsBehaviour) {
    engine::GameObject* object = engine::GameObject::Create("Buy");
    object->AddComponent<engine::ui::Button>();
    auto* standAlone = object->AddComponent<InGameCurrencyPurchaseButton>();
    auto skin = Bundle("skin", BundleType::SpecialPack, CurrencyType::HardCurrency, 5, {BundleItem("s1", "Skin", PurchasableItemType::Skin, 1)});
    standAlone->Init(skin);
    Take();
    standAlone->Button()->Press();
    Steps steps = Take();
    // Just the record and the popup: a third step would be an attribution.
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0], "record skin hc=45");
    // Compares only the start of the step, up to the offer event.
    EXPECT_EQ(steps[1].rfind("popup Congratulations! 'You received skin name' [skin_offer_clicked pack_id=skin]", 0), 0u) << steps[1];
    standAlone->SetEnabled(false);
    EXPECT_FALSE(standAlone->Button()->Enabled());
    EXPECT_FALSE(standAlone->Button()->interactable);

    engine::GameObject* shopCell = engine::GameObject::Create("Cell");
    shopCell->AddComponent<engine::ui::Button>();
    auto* buy = shopCell->AddComponent<UIBuyButton>();
    buy->SetEnable(false);
    buy->Set(nullptr);  // ignored: still disabled
    EXPECT_FALSE(buy->Button()->Button()->interactable);
    // Setting a real behaviour makes the button usable again after SetEnable(false), which the
    // null one above did not.
    buy->Set(std::make_shared<InGameCurrencyBuyBehaviour>(skin));
    EXPECT_TRUE(buy->Button()->Button()->interactable);
    std::vector<bool> results;
    // Receives the outcome of each press, so a refused purchase is reported as false and not
    // passed over in silence.
    auto d = buy->Button()->OnClick.Subscribe([&results](bool ok) { results.push_back(ok); });
    buy->Button()->Button()->Press();
    EXPECT_EQ(Take().back(), "adjust k8rzoy pack_id=skin currency=hard_currency amount=5");
    // After two skins at 5 gems 40 are left, far less than 1000: the press reaches the behaviour,
    // which refuses and leaves no step.
    auto dear = Bundle("dear", BundleType::SpecialPack, CurrencyType::HardCurrency, 1000, {BundleItem("s1", "Skin", PurchasableItemType::Skin, 1)});
    buy->Set(std::make_shared<InGameCurrencyBuyBehaviour>(dear));
    buy->Button()->Button()->Press();
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    EXPECT_TRUE(Take().empty());
    engine::Object::Destroy(object);
    engine::Object::Destroy(shopCell);
}

// Gives one button three bundles in turn, priced in gems, in ads and in dollars, to see that each
// Init replaces what the last one set up.
TEST_F(InGamePurchaseTest, TheBundleButtonClosesTheShopFirstAndAttributesAdsWithThePackOnly) {
    engine::GameObject* object = engine::GameObject::Create("Bundle");
    object->AddComponent<engine::ui::Button>();
    auto* button = object->AddComponent<InGamePurchaseButton>();

    // Priced in an in-game currency: paid, the bonus check (none for this type), then the completion.
    button->Init(Bundle("dollars", BundleType::SoftCurrency, CurrencyType::HardCurrency, 20, {BundleItem("dollar", "", PurchasableItemType::Dollar, 7)}));
    Take();
    EXPECT_TRUE(button->OnClick());
    // The loading overlay goes up and down and the details close before anything is recorded.
    // hc=30 is 50 - 20, so the payment was made by then too.
    EXPECT_EQ(Take(), (Steps{"show", "hide", "close details", "record dollars hc=30",
                             "popup Congratulations! 'You received dollars name' [sc_offer_clicked pack_id=dollars]",
                             "adjust k8rzoy pack_id=dollars currency=hard_currency amount=20"}));

    // Priced in ads: the reward buys it; the attribution carries the pack only.
    button->Init(Bundle("ad_skin", BundleType::SpecialPack, CurrencyType::Ad, 1, {BundleItem("s1", "Skin", PurchasableItemType::Skin, 1)}));
    EXPECT_EQ(button->Origin(), AdOrigin::ShopPurchase);
    Take();
    // Plays the part of an ad watched to its end; the button is not pressed. The balance in the
    // record stays at 30 gems, since the ad is the price.
    button->RewardedAdSeen().OnNext(rx::Unit{});
    EXPECT_EQ(Take(), (Steps{"show", "hide", "close details", "record ad_skin hc=30",
                             "popup Congratulations! 'You received ad_skin name' [skin_offer_clicked pack_id=ad_skin]", "adjust wtn7ep pack_id=ad_skin"}));

    // A first item of no offer event keeps the previous one; another bundle replaces the ad
    // subscription (a reward no longer buys the ad bundle).
    button->Init(Bundle("odd", BundleType::SpecialPack, CurrencyType::Dollar, 1, {BundleItem("x", "", static_cast<PurchasableItemType>(9), 1)}));
    // Still the event of the ad bundle set before, so the value depends on the order of the Init
    // calls.
    EXPECT_EQ(button->EventName(), std::optional<std::string>("skin_offer_clicked"));
    button->RewardedAdSeen().OnNext(rx::Unit{});
    EXPECT_TRUE(Take().empty());
    engine::Object::Destroy(object);
}

}  // namespace
}  // namespace airport
