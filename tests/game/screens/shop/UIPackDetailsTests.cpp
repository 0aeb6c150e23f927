// The pack-details popup as a pack's cell opens it: the bundle's name, one row per item in its
// order (an item of no rule gets none), the in-game price with the currency's sprite, the
// condition message and the button state at once and at the one-second refresh, and the close
// the purchase flow asks for (ShopHooks) that clears the rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ScriptableObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/CurrencySettings.h"
#include "game/data/core/SpriteAtlas.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/kit/IAPBuyBehaviour.h"
#include "game/screens/kit/InGamePurchaseButton.h"
#include "game/screens/shop/UIPackDetails.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "game/services/shop/ShopHooks.h"
#include "game/services/shop/StoreEventHistoryData.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace {

constexpr int64_t kNow = 1'800'000'000;

TEST(UIPackDetails, ShowsTheBundleItsRowsPriceAndConditionsAndClosesForAPurchase) {
    platform::Localization::LoadFromJson("English", R"({"IAP": {"Info": {"Limited": "Limited to #VALUE"},
        "PurchaseDone": {"Title": {"PermWorker": "Workers", "PermDeliverer": "Deliverers"}}}})");
    platform::Localization::SetLanguage("English");
    auto dollar = engine::ScriptableObject::CreateInstance<CurrencyInfo>();
    dollar->Set("dollar", CurrencyType::Dollar, 0);
    auto gem = engine::ScriptableObject::CreateInstance<CurrencyInfo>();
    gem->Set("hard_currency", CurrencyType::HardCurrency, 1);
    auto settings = engine::ScriptableObject::CreateInstance<CurrencySettings>();
    settings->Set({dollar.get(), gem.get()}, {});
    CurrencyManager::Initialize(settings.get());
    StoreEventHistoryData::SetClock([] { return kNow; });
    StoreEventHistoryData::StoreEvents().clear();
    PlayerLevelManager::CurrentLevel().SetValue(5);

    engine::GameObject* scene = engine::GameObject::Create("Scene");
    UIPackDetails* popup = UIPackDetails::CreateInScene(scene->transform());
    ASSERT_EQ(UIManager::PackDetailsPopup(), popup);
    ASSERT_TRUE(ShopHooks::Hooks().closePackDetailsPopup);

    auto bundle = std::make_shared<PurchasableBundle>(
        "pack", BundleType::SpecialPack, "Big pack", CurrencyType::HardCurrency, 1234, "",
        std::vector<BundleItem>{BundleItem("soft_currency", "", PurchasableItemType::Dollar, 50000),
                                BundleItem("DE", "", PurchasableItemType::Workers, 2), BundleItem("mystery", "", PurchasableItemType::Tokens, 1),
                                BundleItem("WO", "", PurchasableItemType::Workers, 3)},
        R"({"limit": "1"})");
    engine::LogCapture log;
    UIManager::OpenPackDetailsPopup(bundle);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Item type not supported! Type is Tokens"));
    const UIPackDetails::Parts& parts = popup->Elements();
    EXPECT_EQ(parts.title->text(), "Big pack");
    EXPECT_EQ(popup->Shown(), UIPackDetails::ButtonKind::InGame);
    EXPECT_TRUE(parts.inGameButton->gameObject()->ActiveSelf());
    EXPECT_FALSE(parts.realMoneyButton->gameObject()->ActiveSelf());
    EXPECT_FALSE(parts.adButton->gameObject()->ActiveSelf());
    EXPECT_EQ(parts.priceInGame->text(), SpriteAtlasExtensions::ToSpriteTag(gem->SpriteAtlasIndex(), true) + " 1,234");
    ASSERT_EQ(popup->RowCount(), 3) << "the token of no rule gets no row";
    const auto rowText = [&parts](int index, const char* element) {
        return parts.details->GetChild(index)->Find(element)->gameObject()->GetComponent<engine::ui::Text>()->text();
    };
    EXPECT_EQ(rowText(0, "Title"), dollar->Name());
    EXPECT_EQ(rowText(0, "Description"), "50,000");
    EXPECT_EQ(rowText(1, "Title"), "Deliverers");
    EXPECT_EQ(rowText(2, "Title"), "Workers");
    EXPECT_EQ(rowText(2, "Description"), "3");
    // Not bought yet: no message, the button enabled.
    EXPECT_FALSE(parts.conditions->gameObject()->ActiveSelf());
    EXPECT_FALSE(parts.timer->gameObject()->ActiveSelf());
    EXPECT_TRUE(parts.inGameButton->gameObject()->GetComponent<engine::ui::Button>()->interactable);

    // Bought meanwhile: the next refresh shows the limit and disables the button.
    StoreEventHistoryData::StoreEvents().emplace_back("pack", StoreEventType::Purchase, kNow - 5);
    popup->Refresh();
    EXPECT_TRUE(parts.conditions->gameObject()->ActiveSelf());
    EXPECT_TRUE(parts.timer->gameObject()->ActiveSelf());
    EXPECT_EQ(parts.conditions->text(), "Limited to 1");
    EXPECT_FALSE(parts.inGameButton->gameObject()->GetComponent<engine::ui::Button>()->interactable);

    // A purchase started anywhere closes the popup first; its rows go.
    ShopHooks::Hooks().closePackDetailsPopup();
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(popup->RowCount(), 0);
    EXPECT_EQ(parts.details->ChildCount(), 0);

    engine::Object::DestroyImmediate(scene);
    EXPECT_EQ(UIManager::PackDetailsPopup(), nullptr);
    EXPECT_FALSE(ShopHooks::Hooks().closePackDetailsPopup);
    StoreEventHistoryData::StoreEvents().clear();
    StoreEventHistoryData::SetClock(nullptr);
}

}  // namespace
}  // namespace airport
