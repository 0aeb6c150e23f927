// The ways into the shop: the section of each bundle type and currency, the opening through the
// store's readiness, the badge paths and which bundles carry one, the section lists that mirror
// the bundle list, and the highlighted offer's choice.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineLoop.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/data/orvelle/ScreenStack.h"
#include "game/services/shop/BundlesList.h"
#include "game/services/shop/ShopOpenner.h"
#include "game/services/shop/ShopSectionLists.h"
#include "game/services/shop/StoreEventHistoryData.h"
#include "game/services/shop/iap/QuenbyIAP.h"

namespace airport {
namespace {

// Makes a bundle whose id is also its display name, priced at 10 in hard currency. The custom data
// comes before the items here but after them in the constructor, because more of the tests need
// custom data.
std::shared_ptr<PurchasableBundle> Bundle(const std::string& id, BundleType type, const std::string& customData = "",
                                          std::vector<BundleItem> items = {}) {
    return std::make_shared<PurchasableBundle>(id, type, id, CurrencyType::HardCurrency, 10, "", std::move(items), customData);
}

// Reduces a list to its ids in order, so a comparison covers both content and position.
std::vector<std::string> Ids(const rx::ReactiveCollection<std::shared_ptr<PurchasableBundle>>& list) {
    std::vector<std::string> ids;
    for (const auto& bundle : list) ids.push_back(bundle->Id);
    return ids;
}

TEST(ShopNavigation, SectionsByBundleTypeAndByCurrency) {
    struct Case {
        std::optional<BundleType> type;
        BundleType section;
    };
    // No type and Hidden both lead to the hard-currency section, as neither has a section of its
    // own. The other types lead to themselves.
    const Case byType[] = {{std::nullopt, BundleType::HardCurrency},        {BundleType::Hidden, BundleType::HardCurrency},
                           {BundleType::HardCurrency, BundleType::HardCurrency}, {BundleType::SpecialPack, BundleType::SpecialPack},
                           {BundleType::SoftCurrency, BundleType::SoftCurrency}, {BundleType::Workers, BundleType::Workers},
                           {BundleType::Tokens, BundleType::Tokens}};
    for (const Case& c : byType) EXPECT_EQ(ShopOpenner::SectionOf(c.type), c.section);

    // The three token currencies share one section. Euro and None have none of their own and fall
    // back to hard currency.
    const std::pair<CurrencyType, BundleType> byCurrency[] = {
        {CurrencyType::Event, BundleType::Tokens},        {CurrencyType::AirlineToken, BundleType::Tokens},
        {CurrencyType::ConstructToken, BundleType::Tokens}, {CurrencyType::Dollar, BundleType::SoftCurrency},
        {CurrencyType::HardCurrency, BundleType::HardCurrency}, {CurrencyType::Euro, BundleType::HardCurrency},
        {CurrencyType::None, BundleType::HardCurrency}};
    for (const auto& [currency, section] : byCurrency) EXPECT_EQ(ShopOpenner::SectionOfCurrency(currency), section);
}

TEST(ShopNavigation, OpeningShowsTheWindowThenTheSectionOnTheSubwindowLayerOnceTheStoreIsReady) {
    Orvelle::ScreenStack stack;
    // The elements point at the stack declared above them, which is destroyed after them.
    Orvelle::ScreenElement hc(&stack, "hc"), sc(&stack, "sc"), packs(&stack, "packs"), workers(&stack, "workers"), tokens(&stack, "tokens");
    int displays = 0;
    std::vector<std::string> feedback;
    ShopOpenner::SceneHooks().openFeedbackPopup = [&feedback](const std::string& text, Sprite*, std::function<void()>) { feedback.push_back(text); };
    // The last entry stands for displaying the shop window, and here it only counts. The screens
    // are locals, so the opener has to forget them before the test ends.
    ShopOpenner::SetScreens({&hc, &sc, &packs, &workers, &tokens, [&displays] { ++displays; }});

    // The store is not initialised: the player is told it opens, and the store is refreshed.
    ASSERT_FALSE(QuenbyIAP::IAPManager::IsInitialized().Value());
    EXPECT_FALSE(ShopOpenner::TryOpenShopScreen(BundleType::Tokens));
    EXPECT_EQ(displays, 0);
    ASSERT_FALSE(feedback.empty());
    // Only the first message is compared; further ones would not fail the test.
    EXPECT_EQ(feedback.front(), "IAP/ShopOpening/MicroMessage");
    EXPECT_FALSE(tokens.IsInStack().Value());

    // Once it is (the refresh may have started it), the window and the section open.
    engine::EngineLoop::Step(3);
    rx::Disposable init;
    // Initialises the store only if the refresh has not done so already. The assertion after this
    // block covers both paths.
    if (!QuenbyIAP::IAPManager::IsInitialized().Value()) {
        init = QuenbyIAP::IAPManager::Init({{"gems"}}, std::make_shared<QuenbyIAP::DefaultPurchaseHandler>()).Subscribe([](const rx::Unit&) {});
        engine::EngineLoop::Step(3);
    }
    ASSERT_TRUE(QuenbyIAP::IAPManager::IsInitialized().Value());
    EXPECT_TRUE(ShopOpenner::TryOpenShopScreen(BundleType::Tokens));
    // Counts displays of the window, not of sections, so it stays at 1 when the section changes
    // below.
    EXPECT_EQ(displays, 1);
    EXPECT_TRUE(tokens.IsInStack().Value());
    // Open already: the section on screen gives way, the window is not displayed again.
    EXPECT_TRUE(ShopOpenner::TryOpenShopScreen(std::nullopt));
    // No type was asked for, so the hard-currency section opens, as in the mapping tested above.
    EXPECT_TRUE(hc.IsInStack().Value());
    EXPECT_FALSE(tokens.IsInStack().Value());
    EXPECT_EQ(displays, 1);

    // The lacking-currency popup's button leads to the currency's section.
    std::function<void()> button;
    // Replaces the earlier hook to keep the button's action instead of the text. Nothing opens
    // until the test runs that action.
    ShopOpenner::SceneHooks().openFeedbackPopup = [&button](const std::string&, Sprite*, std::function<void()> action) { button = action; };
    ShopOpenner::OpenShopRedirectionFeedbackPopup("short of dollars", nullptr, CurrencyType::Dollar);
    ASSERT_TRUE(button);
    button();
    // Dollar belongs to the soft-currency section.
    EXPECT_TRUE(sc.IsInStack().Value());
    ShopOpenner::OpenShopRedirectionNotEnoughWorkers("short of workers", nullptr);
    // The second popup has replaced the stored action. Running the old one would lead to soft
    // currency again and leave the workers section closed.
    button();
    EXPECT_TRUE(workers.IsInStack().Value());

    // From here on the shared state is put back: the hooks refer to locals of this test, and a
    // store left initialised would break the precondition checked at its start.
    init.Dispose();
    ShopOpenner::SetScreens({});
    ShopOpenner::SceneHooks() = {};
    QuenbyIAP::IAPManager::Drop();
}

TEST(ShopNavigation, BadgePathsAndWhichBundlesCarryOne) {
    // These two items have the same type and quantity, so the differing badge results for the two
    // token bundles come from which token they contain.
    const BundleItem eventToken("event_token", "Event Token", PurchasableItemType::Tokens, 5);
    const BundleItem airlineToken("airline_token", "Airline Token", PurchasableItemType::Tokens, 5);
    struct Case {
        std::shared_ptr<PurchasableBundle> bundle;
        const char* path;
        bool badge;
    };
    // The path is the type's name and the bundle's id. Workers and hidden bundles have a path too
    // but carry no badge, so having a path does not imply a badge.
    const Case cases[] = {
        {Bundle("starter", BundleType::SpecialPack), "SpecialPack/starter", true},
        {Bundle("hc_small", BundleType::HardCurrency), "HardCurrency/hc_small", true},
        {Bundle("sc_small", BundleType::SoftCurrency), "SoftCurrency/sc_small", true},
        {Bundle("crew", BundleType::Workers), "Workers/crew", false},
        {Bundle("gift", BundleType::Hidden), "Hidden/gift", false},
        {Bundle("event_tokens", BundleType::Tokens, "", {eventToken}), "Tokens/event_tokens", true},
        {Bundle("airline_tokens", BundleType::Tokens, "", {airlineToken}), "Tokens/airline_tokens", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShopBadgePaths::GetPathFromBundle(*c.bundle), c.path);
        EXPECT_EQ(ShopBadgePaths::FilterMethod(*c.bundle), c.badge) << c.path;
    }
}

TEST(ShopSectionLists, EachSectionMirrorsItsTypeInCatalogueOrder) {
    auto& all = BundlesList::Bundles();
    // The bundle list is shared between tests, so it is emptied here and again at the end.
    all.Clear();
    all.Add(Bundle("hc_1", BundleType::HardCurrency));
    ReactiveBundleListVariable hc(BundleType::HardCurrency), sc(BundleType::SoftCurrency);
    // "hc_1" was added before this call and the others come after it, so a section has to take in
    // what is already listed and also follow later changes.
    hc.Start();
    sc.Start();
    all.Add(Bundle("sc_1", BundleType::SoftCurrency));
    all.Add(Bundle("hc_2", BundleType::HardCurrency));
    EXPECT_EQ(Ids(hc.Bundles()), (std::vector<std::string>{"hc_1", "hc_2"}));
    EXPECT_EQ(Ids(sc.Bundles()), (std::vector<std::string>{"sc_1"}));

    // A replacement moves the new bundle to the end; a removal removes it.
    all[0] = Bundle("hc_1b", BundleType::HardCurrency);
    // The full list is now hc_1b, sc_1, hc_2. The section dropped hc_1 and appended hc_1b, so
    // after a replacement its order can differ from the full list's.
    EXPECT_EQ(Ids(hc.Bundles()), (std::vector<std::string>{"hc_2", "hc_1b"}));
    // Index 1 is sc_1, the soft section's only bundle.
    all.RemoveAt(1);
    EXPECT_EQ(Ids(sc.Bundles()), (std::vector<std::string>{}));

    // A catalogue update empties every section and refills it.
    all.Clear();
    // The section follows without a step of the engine loop, and it keeps listening, as the next
    // addition shows.
    EXPECT_EQ(hc.Bundles().Count(), 0);
    all.Add(Bundle("hc_3", BundleType::HardCurrency));
    EXPECT_EQ(Ids(hc.Bundles()), (std::vector<std::string>{"hc_3"}));
    all.Clear();
}

TEST(ShopSectionLists, TheHighlightedOfferIsTheFirstMarkedThatCanBeBought) {
    // Old purchases would count towards the limits used below.
    StoreEventHistoryData::StoreEvents().clear();
    auto& all = BundlesList::Bundles();
    all.Clear();
    all.Add(Bundle("plain", BundleType::SpecialPack));
    // Having the key is not enough: "FALSE" means not marked, whatever its case. The "yes" further
    // down does mark its bundle, so the value need not be "true".
    all.Add(Bundle("not_marked", BundleType::SpecialPack, R"({"highlighted": "FALSE"})"));
    all.Add(Bundle("first", BundleType::SpecialPack, R"({"highlighted": "true", "limit": "1"})"));
    all.Add(Bundle("second", BundleType::HardCurrency, R"({"highlighted": "yes"})"));
    ASSERT_TRUE(ShopHighlight::Choose());
    // "second" is marked as well, so position in the list decides.
    EXPECT_EQ(ShopHighlight::Choose()->Id, "first");
    EXPECT_FALSE(ShopHighlight::IsHighlighted(*all.Get(1)));

    // Bought up to its limit, the next marked one is chosen.
    StoreEventHistoryData::StoreEvents().emplace_back("first", StoreEventType::Purchase, StoreEventHistoryData::Now());
    ASSERT_TRUE(ShopHighlight::Choose());
    EXPECT_EQ(ShopHighlight::Choose()->Id, "second");
    StoreEventHistoryData::StoreEvents().emplace_back("second", StoreEventType::Purchase, StoreEventHistoryData::Now());
    // Index 3 is "second". What remains is two unmarked bundles and the spent "first", so there is
    // no offer to choose.
    all.RemoveAt(3);
    EXPECT_FALSE(ShopHighlight::Choose());
    StoreEventHistoryData::StoreEvents().clear();
    all.Clear();
}

}  // namespace
}  // namespace airport
