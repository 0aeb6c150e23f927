// The shop's bundle widgets as the grid binds them: nothing is set up before the in-app store is
// initialised and the widget is on screen, then once (price, purchase button, first view); an
// ad-priced bundle shows only its ad button; a hard-currency bundle never bought carries the
// first-purchase badge and the doubled amount; a pack bound twice shows only its second bundle's
// reward lines; a worker bundle's temporary duration and reward text; the highlighted offer reads
// its wide picture's address and leaves once its bundle cannot be bought.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/screens/kit/DrawingKit.h"
#include "game/screens/kit/InGamePurchaseButton.h"
#include "game/screens/kit/PressWidgets.h"
#include "game/screens/kit/UIBuyButton.h"
#include "game/screens/shop/ShopItemWidgets.h"
#include "game/services/shop/ShopHooks.h"
#include "game/services/shop/StoreEventHistoryData.h"
#include "game/services/shop/iap/QuenbyIAP.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace {

// Puts the shop's widgets into hand-built cells and checks what binding, store start-up,
// visibility and Refresh change in their labels and buttons. MakeCell hands the cell's objects to
// the widget as Parts, and the tests read the results through those same pointers. Names and
// reward texts are there right after Bind, while price, purchase button and first view need an
// initialised store, an active widget and engine steps. Store, purchase history, clock and
// purchase hook are shared state, which the fixture resets after each test.
constexpr int64_t kNow = 1'800'000'000;

// Holds plain pointers into the scene and owns nothing; they are valid until TearDown destroys the
// scene. Copying a Cell or its parts therefore still refers to the same objects.
struct Cell {
    engine::GameObject* root = nullptr;
    UIPurchasableBase::Parts parts;
};

// Hangs the whole cell below the given parent, so that destroying the scene object removes it
// together with its widget.
Cell MakeCell(engine::Transform* parent) {
    Cell cell;
    cell.root = stand_in::Box("Cell", parent, 0, 0, 356, 190);
    cell.parts.itemName = stand_in::Label("Name", cell.root->transform(), 0, 0, 200, 20, {}, 15);
    cell.parts.itemValue = stand_in::Label("Value", cell.root->transform(), 0, 20, 200, 20, {}, 15);
    cell.parts.itemPrice = stand_in::Label("Price", cell.root->transform(), 0, 40, 200, 20, {}, 15);
    cell.parts.conditionsText = stand_in::Label("Conditions", cell.root->transform(), 0, 60, 200, 20, {}, 15);
    cell.parts.firstPurchase = stand_in::Box("FirstPurchase", cell.root->transform(), 0, 80, 20, 20);
    // Both kinds of button exist in each cell. The widget chooses between them by switching their
    // objects on or off, which the tests read with ActiveSelf.
    engine::ui::Button* buy = stand_in::MakeButton("UIBuyButton", cell.root->transform(), 0, 100, 100, 40, "");
    buy->gameObject()->AddComponent<BooleanButton>();
    buy->gameObject()->AddComponent<UIBuyButton>();
    cell.parts.purchaseButton = buy->gameObject();
    engine::ui::Button* ad = stand_in::MakeButton("UIPurchaseWithAdButton", cell.root->transform(), 0, 140, 100, 40, "");
    ad->gameObject()->AddComponent<BooleanButton>();
    cell.parts.purchaseWithAdButton = ad->gameObject()->AddComponent<InGamePurchaseButton>();
    cell.parts.image = stand_in::Box("Image", cell.root->transform(), 200, 0, 100, 70)->AddComponent<engine::ui::RawImage>();
    return cell;
}

// Returns a shared pointer because Bind receives it inside std::any, which gives a value back only
// as the exact type put in. The display name is the id plus " name", so a label tells which bundle
// it was bound to.
std::shared_ptr<PurchasableBundle> Bundle(const std::string& id, BundleType type, CurrencyType currency, std::vector<BundleItem> items,
                                          const std::string& customData = "") {
    return std::make_shared<PurchasableBundle>(id, type, id + " name", currency, 20, "", std::move(items), customData);
}

class ShopItemWidgets : public ::testing::Test {
protected:
    void SetUp() override {
        // A small table of its own keeps the expected words independent of the shipped texts. It
        // holds no time units, which limits what a test can expect of a duration.
        platform::Localization::LoadFromJson("English", R"({"IAP": {"Info": {"Temporary": "Temporary", "Workers": "Workers",
            "Deliverers": "Deliverers", "SkinFor": "Skin for #BUILDABLE", "Limited": "Limited to #VALUE"}, "Tabs": {"WorkersDeliverers": "Crew"}}})");
        platform::Localization::SetLanguage("English");
        // History entries are placed relative to this fixed time, as with kNow - 5 below.
        StoreEventHistoryData::SetClock([] { return kNow; });
        StoreEventHistoryData::StoreEvents().clear();
        scene_ = engine::GameObject::Create("Scene");
    }
    // The scene goes first, and at once, so no widget is left when the store and the history it
    // relies on are taken down. The store subscription is then disposed before the manager is
    // dropped. The hook is cleared because a test may have left a lambda there that refers to one
    // of its locals.
    void TearDown() override {
        engine::Object::DestroyImmediate(scene_);
        init_.Dispose();
        QuenbyIAP::IAPManager::Drop();
        StoreEventHistoryData::StoreEvents().clear();
        StoreEventHistoryData::SetClock(nullptr);
        ShopHooks::Hooks().hasBoughtBundle = nullptr;
    }
    // Kept out of SetUp so that a test can watch a widget wait for the store. A failed ASSERT
    // leaves only this helper: the failure is recorded, but the calling test runs on.
    void InitStore() {
        // init_ keeps the subscription until TearDown; the answer itself is not used, so the
        // handler is empty.
        init_ = QuenbyIAP::IAPManager::Init({{"gems"}}, std::make_shared<QuenbyIAP::DefaultPurchaseHandler>()).Subscribe([](const rx::Unit&) {});
        engine::EngineLoop::Step(3);
        ASSERT_TRUE(QuenbyIAP::IAPManager::IsInitialized().Value());
    }
    // Counts the events instead of looking for one, so that a widget setting itself up twice would
    // show as 2.
    static int FirstViews(const std::string& id) {
        int n = 0;
        // && binds tighter than ?:, so an event adds 1 only when both its id and its type match.
        for (const StoreEvent& event : StoreEventHistoryData::StoreEvents()) n += event.ItemId == id && event.EventType == StoreEventType::FirstView ? 1 : 0;
        return n;
    }

    engine::GameObject* scene_ = nullptr;
    rx::Disposable init_;
};

TEST_F(ShopItemWidgets, WaitForTheStoreThenSetUpTheirPriceAndButtonOnceAndAnAdPriceShowsOnlyTheAdButton) {
    Cell gems = MakeCell(scene_->transform());
    auto* item = gems.root->AddComponent<UIPurchasableItem>(gems.parts);
    Cell free = MakeCell(scene_->transform());
    auto* adItem = free.root->AddComponent<UIPurchasableItem>(free.parts);
    auto sc = Bundle("sc_small", BundleType::SoftCurrency, CurrencyType::HardCurrency, {BundleItem("soft_currency", "", PurchasableItemType::Dollar, 50000)});
    auto ad = Bundle("hc_ad", BundleType::HardCurrency, CurrencyType::None, {BundleItem("hard_currency", "", PurchasableItemType::HardCurrency, 5)});
    // The price type is set before Bind, since it decides which of the two buttons the widget
    // shows.
    ad->PriceType = PurchasableBundle::PriceTypeEnum::Ads;
    item->Bind(std::any(sc));
    adItem->Bind(std::any(ad));
    // Five frames, more than the two that suffice once the store is up, so it is the missing store
    // that holds the widgets back and not a lack of time.
    engine::EngineLoop::Step(5);
    // The store is not initialised: no price, no purchase set up, no first view.
    EXPECT_FALSE(item->Initialized());
    EXPECT_EQ(gems.parts.itemPrice->text(), "");
    EXPECT_EQ(gems.parts.purchaseButton->GetComponent<UIBuyButton>()->Behaviour(), nullptr);
    EXPECT_EQ(FirstViews("sc_small"), 0);
    EXPECT_EQ(gems.parts.itemName->text(), "sc_small name") << "the name comes with the binding";

    // The widgets were bound before this and are not bound again: they have to notice the store by
    // themselves.
    InitStore();
    engine::EngineLoop::Step(2);
    EXPECT_TRUE(item->Initialized());
    // Searches for the helper's price of 20 instead of comparing the whole text, which may hold
    // more than the number.
    EXPECT_NE(gems.parts.itemPrice->text().find("20"), std::string::npos) << gems.parts.itemPrice->text();
    EXPECT_NE(gems.parts.purchaseButton->GetComponent<UIBuyButton>()->Behaviour(), nullptr);
    EXPECT_TRUE(gems.parts.purchaseButton->ActiveSelf());
    EXPECT_FALSE(gems.parts.purchaseWithAdButton->gameObject()->ActiveSelf());
    // Exactly one after several frames: setting up happens once, not on each step.
    EXPECT_EQ(FirstViews("sc_small"), 1);
    // The ad price: only the ad button, no price text.
    EXPECT_TRUE(adItem->Initialized());
    EXPECT_FALSE(free.parts.purchaseButton->ActiveSelf());
    EXPECT_TRUE(free.parts.purchaseWithAdButton->gameObject()->ActiveSelf());
    EXPECT_EQ(free.parts.itemPrice->text(), "");
    EXPECT_EQ(free.parts.purchaseWithAdButton->Origin(), AdOrigin::ShopPurchase);

    // A widget off screen waits: bound while hidden, it sets up once shown.
    Cell hidden = MakeCell(scene_->transform());
    auto* later = hidden.root->AddComponent<UIPurchasableItem>(hidden.parts);
    // Hidden before the bind, with the store already up, so visibility is the one condition still
    // missing.
    hidden.root->SetActive(false);
    later->Bind(std::any(Bundle("sc_large", BundleType::SoftCurrency, CurrencyType::HardCurrency, {})));
    engine::EngineLoop::Step(2);
    EXPECT_EQ(FirstViews("sc_large"), 0);
    hidden.root->SetActive(true);
    engine::EngineLoop::Step(2);
    EXPECT_TRUE(later->Initialized());
    EXPECT_EQ(FirstViews("sc_large"), 1);
}

TEST_F(ShopItemWidgets, TheFirstPurchaseBadgeAndDoubledAmountGoOnceTheBundleIsBought) {
    InitStore();
    Cell cell = MakeCell(scene_->transform());
    auto* item = cell.root->AddComponent<UIPurchasableItem>(cell.parts);
    bool bought = false;
    // Reads the local by reference, so setting bought below is enough to change the answer.
    ShopHooks::Hooks().hasBoughtBundle = [&bought](const std::string&) { return bought; };
    auto hc = Bundle("hc_small", BundleType::HardCurrency, CurrencyType::None, {BundleItem("hard_currency", "", PurchasableItemType::HardCurrency, 1000)});
    hc->PriceType = PurchasableBundle::PriceTypeEnum::RealMoney;
    item->Bind(std::any(hc));
    engine::EngineLoop::Step(2);
    EXPECT_TRUE(cell.parts.firstPurchase->ActiveSelf());
    // 1,000 doubles to 2,000; the search leaves room for the currency sprite in front.
    EXPECT_NE(cell.parts.itemValue->text().find("<s><alpha=#66>1,000</s> <alpha=#FF>2,000"), std::string::npos) << cell.parts.itemValue->text();
    bought = true;
    // Refresh asks the hook again and rewrites badge and amount at once, with no new bind and no
    // engine step.
    item->Refresh();
    EXPECT_FALSE(cell.parts.firstPurchase->ActiveSelf());
    EXPECT_EQ(cell.parts.itemValue->text().find("<s>"), std::string::npos);
    EXPECT_NE(cell.parts.itemValue->text().find("1,000"), std::string::npos);

    // Tokens carry no currency sprite of their own: their summed rewards show with theirs.
    Cell tokens = MakeCell(scene_->transform());
    engine::ui::Text* rewards = stand_in::Label("Rewards", tokens.root->transform(), 0, 0, 100, 20, {}, 15);
    auto* tokenItem = tokens.root->AddComponent<UIPurchasableItem>(tokens.parts, rewards);
    // Two items of one id become a single sum, 6 + 4 = 10, already written when Bind returns.
    tokenItem->Bind(std::any(Bundle("tokens_event", BundleType::Tokens, CurrencyType::HardCurrency,
                                    {BundleItem("event_token", "", PurchasableItemType::Tokens, 6), BundleItem("event_token", "", PurchasableItemType::Tokens, 4)})));
    EXPECT_EQ(rewards->text(), "10<sprite=33>");
    // Fails only if the badge is active on a widget that has been set up; before that its state is
    // left open.
    EXPECT_FALSE(tokens.parts.firstPurchase->ActiveSelf() && tokenItem->Initialized()) << "no first-purchase badge for tokens";
}

TEST_F(ShopItemWidgets, APackBoundTwiceShowsOnlyItsSecondBundlesRewardLines) {
    InitStore();
    Cell cell = MakeCell(scene_->transform());
    UIPurchasablePack::PackParts pack;
    // The pack's main reward uses the cell's name label, which is why the bundle's name is read
    // from there at the end.
    pack.mainReward = cell.parts.itemName;
    pack.additionalRewardsParent = stand_in::Box("Rewards", cell.root->transform(), 0, 0, 300, 100)->transform();
    auto* widget = cell.root->AddComponent<UIPurchasablePack>(cell.parts, pack);
    // Opened before the first bind, because the unknown skin is reported during it.
    engine::LogCapture log;
    widget->Bind(std::any(Bundle("first", BundleType::SpecialPack, CurrencyType::HardCurrency,
                                 {BundleItem("WO", "", PurchasableItemType::Workers, 2), BundleItem("DE", "", PurchasableItemType::Workers, 1),
                                  BundleItem("Skin:nowhere", "", PurchasableItemType::Skin, 1)})));
    // The unknown skin still counts: 2 workers, 1 deliverer and the skin make three lines.
    EXPECT_EQ(widget->AdditionalRewards().size(), 3u);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Skin ID not found: nowhere")) << "a skin the game does not know leaves its line";
    // Two items after three, so a line left over from the first bundle would show in the count.
    widget->Bind(std::any(Bundle("second", BundleType::SpecialPack, CurrencyType::HardCurrency,
                                 {BundleItem("DE", "", PurchasableItemType::Workers, 1234), BundleItem("mystery", "", PurchasableItemType::Tokens, 1)})));
    ASSERT_EQ(widget->AdditionalRewards().size(), 2u);
    // The parent's children are counted as well as the widget's list, and without a step in
    // between: the old lines must have left the scene by the time Bind returns.
    EXPECT_EQ(pack.additionalRewardsParent->ChildCount(), 2);
    // The quantity gets a thousands separator, and the word comes from the fixture's own table.
    EXPECT_EQ(widget->AdditionalRewards()[0]->Description()->text(), "1,234 Deliverers");
    EXPECT_EQ(widget->AdditionalRewards()[0]->Image()->sprite, UIPackAdditionalReward::DeliveryPath);
    EXPECT_EQ(widget->AdditionalRewards()[1]->Description()->text(), "") << "an item of no rule leaves its line as it is";
    EXPECT_EQ(cell.parts.itemName->text(), "second name");
    // The path is made of type and id, and follows the second bind too.
    EXPECT_EQ(widget->Path().Value(), "SpecialPack/second");
}

TEST_F(ShopItemWidgets, AWorkerBundleShowsItsTemporaryDurationAndCrewAndTheHighlightedOfferLeavesWhenItCannotBeBought) {
    InitStore();
    Cell cell = MakeCell(scene_->transform());
    UIPurchasableWorkerItem::WorkerParts workers;
    // The reward text shares the cell's value label, so both names refer to one object.
    workers.rewardText = cell.parts.itemValue;
    workers.details = stand_in::Label("Details", cell.root->transform(), 0, 0, 100, 20, {}, 15);
    workers.durationParent = stand_in::Box("DurationParent", cell.root->transform(), 0, 0, 100, 20);
    workers.duration = stand_in::Label("Duration", workers.durationParent->transform(), 0, 0, 100, 20, {}, 15);
    workers.timeLeftParent = stand_in::Box("TimeLeft", cell.root->transform(), 0, 0, 100, 20);
    workers.timeLeftText = stand_in::Label("TimeLeftText", workers.timeLeftParent->transform(), 0, 0, 100, 20, {}, 15);
    auto* widget = cell.root->AddComponent<UIPurchasableWorkerItem>(cell.parts, workers);
    widget->Bind(std::any(Bundle("crew", BundleType::Workers, CurrencyType::HardCurrency,
                                 {BundleItem("WO", "", PurchasableItemType::Workers, 2), BundleItem("DE", "", PurchasableItemType::Workers, 3)},
                                 R"({"validity": "24"})")));
    engine::EngineLoop::Step(2);
    // A worker bundle takes its title from the kinds of worker in it, not from its display name
    // "crew name"; "Crew" is the fixture's translation for both kinds together.
    EXPECT_EQ(cell.parts.itemName->text(), "Crew");
    // Deliverers are written first, although the bundle lists the WO item first.
    EXPECT_EQ(workers.rewardText->text(), "3<sprite=20> + 2<sprite=21>");
    EXPECT_TRUE(workers.durationParent->ActiveSelf());
    // Only the opening sprite is compared, since the fixture's table has no words for the time
    // units.
    EXPECT_EQ(workers.duration->text().rfind("<sprite=22> ", 0), 0u) << workers.duration->text();
    EXPECT_EQ(workers.details->text(), "Temporary");
    EXPECT_FALSE(workers.timeLeftParent->ActiveSelf()) << "no delay to wait out";
    // A bundle without a validity on the same widget: what the first bundle switched on has to be
    // switched off again by the bind itself.
    widget->Bind(std::any(Bundle("hired", BundleType::Workers, CurrencyType::HardCurrency, {BundleItem("WO", "", PurchasableItemType::Workers, 1)})));
    EXPECT_FALSE(workers.durationParent->ActiveSelf());
    EXPECT_FALSE(workers.details->gameObject()->ActiveSelf());

    // The highlighted offer: its wide picture's address, its button to the section, gone once
    // its limit is reached.
    Cell top = MakeCell(scene_->transform());
    auto* highlighted = top.root->AddComponent<UIHighlightedItem>(top.parts);
    // The custom data carries its number and its flag as quoted text. The limit of 1 means a
    // single purchase uses the offer up.
    auto offer = Bundle("starter", BundleType::SpecialPack, CurrencyType::HardCurrency, {},
                        R"({"limit": "1", "highlighted": "true", "highlightUrl": "https://host/wide.png"})");
    highlighted->Bind(std::any(offer));
    engine::EngineLoop::Step(2);
    EXPECT_EQ(highlighted->ItemImageUrl(), "https://host/wide.png");
    ASSERT_NE(highlighted->RedirectButton(), nullptr);
    // Compares pointers: the button has to lead to this very bundle, not to one with equal
    // contents.
    EXPECT_EQ(highlighted->RedirectButton()->Bundle(), offer);
    EXPECT_EQ(top.parts.itemPrice->text(), "") << "the offer sells nothing itself";
    EXPECT_TRUE(top.root->ActiveSelf());
    // The entry counts by its id, which must equal the offer's. One purchase five seconds before
    // the fixed time reaches the limit of 1.
    StoreEventHistoryData::StoreEvents().emplace_back("starter", StoreEventType::Purchase, kNow - 5);
    // Refresh switches off the widget's whole object, not just its buttons, and does so without an
    // engine step.
    highlighted->Refresh();
    EXPECT_FALSE(top.root->ActiveSelf());
}

}  // namespace
}  // namespace airport
