// The start of a real-money purchase: the offer event by price currency, the shop's loading
// overlay, the refusal of an empty id, and the pack-details button that ignores a click while an
// overlay shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ScriptableObject.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/CurrencySettings.h"
#include "game/screens/kit/IAPBuyBehaviour.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/shop/BundlesList.h"
#include "game/services/shop/ShopHooks.h"
#include "game/services/startup/InGameLoading.h"

namespace airport {
namespace {

TEST(IAPBuyBehaviour, OfferEventsByCurrencyTheOverlayAndTheRefusals) {
    auto dollar = engine::ScriptableObject::CreateInstance<CurrencyInfo>();
    dollar->Set("dollar", CurrencyType::Dollar, 0);
    auto gem = engine::ScriptableObject::CreateInstance<CurrencyInfo>();
    gem->Set("hard_currency", CurrencyType::HardCurrency, 0);
    auto settings = engine::ScriptableObject::CreateInstance<CurrencySettings>();
    settings->Set({dollar.get(), gem.get()}, {});
    CurrencyManager::Initialize(settings.get());
    const PurchasableBundle realMoney("gems", BundleType::HardCurrency, "Gems", CurrencyType::Euro, 499, "", {}, "");
    const PurchasableBundle forDollars("pack", BundleType::SpecialPack, "Pack", CurrencyType::Dollar, 10, "", {}, "");
    const PurchasableBundle forGems("skin", BundleType::SpecialPack, "Skin", CurrencyType::HardCurrency, 10, "", {}, "");
    EXPECT_EQ(IAPBuyBehaviour(realMoney, nullptr, nullptr).EventName(), "");
    EXPECT_EQ(IAPBuyBehaviour(forDollars, nullptr, nullptr).EventName(), "sc_offer_clicked");
    EXPECT_EQ(IAPBuyBehaviour(forGems, nullptr, nullptr).EventName(), "hc_offer_clicked");

    engine::LogCapture log;
    const PurchasableBundle noId("", BundleType::HardCurrency, "", CurrencyType::Euro, 1, "", {}, "");
    EXPECT_FALSE(IAPBuyBehaviour(noId, nullptr, nullptr).OnClick());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Tried to purchase an IAP with a null or empty id"));
    EXPECT_FALSE(InGameLoading::InProgress().Value());

    // The store is not initialised here: the purchase fails, after the overlay went up.
    int failures = 0;
    IAPBuyBehaviour behaviour(realMoney, nullptr, [&failures](std::exception_ptr) { ++failures; });
    EXPECT_TRUE(behaviour.OnClick());
    EXPECT_TRUE(InGameLoading::InProgress().Value());

    // The pack-details button does nothing while an overlay shows: not even closing the details.
    int closed = 0;
    const ShopHooks saved = ShopHooks::Hooks();
    ShopHooks::Hooks().closePackDetailsPopup = [&closed] { ++closed; };
    engine::GameObject* object = engine::GameObject::Create("Buy");
    object->AddComponent<engine::ui::Button>();
    auto* button = object->AddComponent<IAPPurchaseButton>();
    button->Init(realMoney, nullptr, nullptr);
    button->Button()->Press();
    EXPECT_EQ(closed, 0);
    InGameLoading::Hide(InGameLoadingIds::Shop);
    button->Button()->Press();
    EXPECT_EQ(closed, 1);
    ShopHooks::Hooks() = saved;
    engine::Object::Destroy(object);
}

}  // namespace
}  // namespace airport
