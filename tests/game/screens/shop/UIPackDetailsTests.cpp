// The pack-details popup as a pack's cell opens it: the bundle's name, one row per item in its
// order (an item of no rule gets none), the in-game price with the currency's sprite, the
// condition message and the button state at once and at the one-second refresh, and the close
// the purchase flow asks for (ShopHooks) that clears the rows.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/Texture.h"
#include "engine/WebRequest.h"
#include "engine/ui/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ScriptableObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/CurrencySettings.h"
#include "game/data/config/ImageHost.h"
#include "game/data/orvelle/ScreenStack.h"
#include "game/screens/shop/PackDetailsAnimations.h"
#include "game/services/content/ImageStorage.h"
#include "game/services/content/TextureStorage.h"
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
#include "rx/Scheduler.h"
#include "support/TempFolder.h"
#include "support/TestHttpServer.h"

namespace airport {
namespace {

// A fixed Unix-style time for the store event history. The test records its purchase at kNow - 5,
// so the event always lies five seconds in the past, whatever day the test runs.
constexpr int64_t kNow = 1'800'000'000;

// The texts, currency settings, store events, player level and hooks are all reached through
// static calls, so they are set before the popup opens. The events and the clock are put back at
// the end, because later tests in the same program would otherwise see them.
TEST(UIPackDetails, ShowsTheBundleItsRowsPriceAndConditionsAndClosesForAPurchase) {
    // "#VALUE" is the slot the condition's number goes into: the bundle's limit of 1 turns the
    // text into "Limited to 1". The two PurchaseDone titles become the titles of the worker rows.
    platform::Localization::LoadFromJson("English", R"({"IAP": {"Info": {"Limited": "Limited to #VALUE"},
        "PurchaseDone": {"Title": {"PermWorker": "Workers", "PermDeliverer": "Deliverers"}}}})");
    platform::Localization::SetLanguage("English");
    auto dollar = engine::ScriptableObject::CreateInstance<CurrencyInfo>();
    dollar->Set("dollar", CurrencyType::Dollar, 0);
    auto gem = engine::ScriptableObject::CreateInstance<CurrencyInfo>();
    gem->Set("hard_currency", CurrencyType::HardCurrency, 1);
    auto settings = engine::ScriptableObject::CreateInstance<CurrencySettings>();
    // The settings take plain pointers, so dollar and gem stay in locals that live until the test
    // ends.
    settings->Set({dollar.get(), gem.get()}, {});
    CurrencyManager::Initialize(settings.get());
    StoreEventHistoryData::SetClock([] { return kNow; });
    // A "pack" purchase left by an earlier test would already use up the limit of 1, and the
    // checks made before buying would fail.
    StoreEventHistoryData::StoreEvents().clear();
    PlayerLevelManager::CurrentLevel().SetValue(5);

    engine::GameObject* scene = engine::GameObject::Create("Scene");
    UIPackDetails* popup = UIPackDetails::CreateInScene(scene->transform());
    // Creating the popup is enough to register it with UIManager and to install the close hook; it
    // need not have been opened.
    ASSERT_EQ(UIManager::PackDetailsPopup(), popup);
    ASSERT_TRUE(ShopHooks::Hooks().closePackDetailsPopup);

    // Two items share the Workers type and differ only by id, "DE" and "WO", which decides their
    // titles. The Tokens item stands third on purpose: the item after it, at index 3, must become
    // row 2, so a skipped item leaves no gap.
    auto bundle = std::make_shared<PurchasableBundle>(
        "pack", BundleType::SpecialPack, "Big pack", CurrencyType::HardCurrency, 1234, "",
        std::vector<BundleItem>{BundleItem("soft_currency", "", PurchasableItemType::Dollar, 50000),
                                BundleItem("DE", "", PurchasableItemType::Workers, 2), BundleItem("mystery", "", PurchasableItemType::Tokens, 1),
                                BundleItem("WO", "", PurchasableItemType::Workers, 3)},
        R"({"limit": "1"})");
    // The capture starts before the popup opens, because the unsupported item is logged while the
    // rows are being built.
    engine::LogCapture log;
    UIManager::OpenPackDetailsPopup(bundle);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Item type not supported! Type is Tokens"));
    const UIPackDetails::Parts& parts = popup->Elements();
    EXPECT_EQ(parts.title->text(), "Big pack");
    // The bundle is priced in hard currency, which selects the in-game button; the real-money and
    // ad buttons must then be off.
    EXPECT_EQ(popup->Shown(), UIPackDetails::ButtonKind::InGame);
    EXPECT_TRUE(parts.inGameButton->gameObject()->ActiveSelf());
    EXPECT_FALSE(parts.realMoneyButton->gameObject()->ActiveSelf());
    EXPECT_FALSE(parts.adButton->gameObject()->ActiveSelf());
    // The price is the gem's sprite tag, a space and the amount with its thousands grouped: 1234
    // becomes "1,234".
    EXPECT_EQ(parts.priceInGame->text(), SpriteAtlasExtensions::ToSpriteTag(gem->SpriteAtlasIndex(), true) + " 1,234");
    ASSERT_EQ(popup->RowCount(), 3) << "the token of no rule gets no row";
    // Reads a row through the scene, as a child of the details container, so the checks cover what
    // is displayed and in which order, and not just the popup's own count.
    const auto rowText = [&parts](int index, const char* element) {
        return parts.details->GetChild(index)->Find(element)->gameObject()->GetComponent<engine::ui::Text>()->text();
    };
    // A currency row takes its title from the CurrencyInfo and not from the item's id,
    // "soft_currency".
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
    // Refreshing by hand stands in for the one-second timer. One recorded purchase of "pack" meets
    // the limit of 1, so the message appears and the button stops taking taps.
    popup->Refresh();
    EXPECT_TRUE(parts.conditions->gameObject()->ActiveSelf());
    EXPECT_TRUE(parts.timer->gameObject()->ActiveSelf());
    EXPECT_EQ(parts.conditions->text(), "Limited to 1");
    EXPECT_FALSE(parts.inGameButton->gameObject()->GetComponent<engine::ui::Button>()->interactable);

    // A purchase started anywhere closes the popup first; its rows go once it has faded out.
    ShopHooks::Hooks().closePackDetailsPopup();
    // The popup counts as closed at once, before any frame runs, while the rows wait for the fade.
    // The child count is checked as well as the row count, so the row objects must have left the
    // scene too.
    EXPECT_FALSE(popup->IsOpen());
    engine::EngineLoop::Step(30);
    EXPECT_EQ(popup->RowCount(), 0);
    EXPECT_EQ(parts.details->ChildCount(), 0);

    // Destroying the popup must empty both the UIManager pointer and the hook; otherwise the next
    // purchase would call into a destroyed object.
    engine::Object::DestroyImmediate(scene);
    EXPECT_EQ(UIManager::PackDetailsPopup(), nullptr);
    EXPECT_FALSE(ShopHooks::Hooks().closePackDetailsPopup);
    StoreEventHistoryData::StoreEvents().clear();
    StoreEventHistoryData::SetClock(nullptr);
}

// A 2 by 1 picture, four bytes per pixel, encoded by the engine so that no image file is needed.
// Its width of 2 is how the test recognises it once loaded.
std::string Png() {
    engine::Texture2D texture(2, 1);
    texture.SetPixels(2, 1, {200, 0, 0, 255, 200, 0, 0, 255});
    std::vector<uint8_t> png;
    texture.EncodeToPNG(png);
    return {png.begin(), png.end()};
}

// Runs frames until the condition holds, sleeping 1 ms after each so that the server and worker
// threads can progress in real time. It gives up quietly after 2000 rounds, at least two seconds,
// so callers check the condition again afterwards.
void StepUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 2000 && !done(); ++i) {
        engine::EngineLoop::RunFrame(0.01);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// The popup as an entry of the screen stack: it fades in, the back key (the stack's last pop)
// takes it off and it fades out, then hides and empties; its picture comes through the image
// store from the image host, and an address elsewhere is refused and never fetched.
TEST(UIPackDetails, IsAStackEntryThatFadesTheBackKeyClosesAndShowsThePictureFromTheImageHost) {
    engine::testing::TempFolder folder;
    test::TestHttpServer server;
    server.Set("/shop/pack.png", test::TestHttpServer::Ok(Png()));
    // This address serves a valid picture too, so the picture's absence later comes from the
    // refusal and not from a failed download.
    server.Set("/elsewhere/pack.png", test::TestHttpServer::Ok(Png()));
    std::atomic<bool> ready = false;
    // An error is swallowed here; it shows as `ready` staying false, which the assertion after the
    // wait reports.
    rx::Disposable init = Glimmerby::ImageStorage::Instance().Init(folder / "Images.db", 2, 1).Subscribe([](const rx::Unit&) {}, [](std::exception_ptr) {},
                                                                                                     [&ready] { ready = true; });
    StepUntil([&] { return ready.load(); });
    ASSERT_TRUE(ready.load());
    // The base includes the path, so "/elsewhere/pack.png" falls outside it although the same
    // server answers for both.
    ImageHost::SetBaseAddress(server.Url("/shop/"));
    engine::GameObject* scene = engine::GameObject::Create("Scene");
    UIPackDetails* popup = UIPackDetails::CreateInScene(scene->transform());
    const UIPackDetails::Parts& parts = popup->Elements();
    Orvelle::ScreenStack& stack = UIManager::ScreenStack();
    // The stack belongs to UIManager and may already hold entries, so the test compares with this
    // count and not with zero.
    const int before = stack.Count();

    auto bundle = std::make_shared<PurchasableBundle>("pack", BundleType::SpecialPack, "Pack", CurrencyType::HardCurrency, 10, server.Url("/shop/pack.png"),
                                                      std::vector<BundleItem>{BundleItem("WO", "", PurchasableItemType::Workers, 1)}, "");
    UIManager::OpenPackDetailsPopup(bundle);
    EXPECT_EQ(stack.Count(), before + 1) << "an entry of the stack";
    EXPECT_EQ(stack.Elements().back().Layer, ScreenLayer::Popup);
    EXPECT_FALSE(parts.packImage->Enabled()) << "hidden while the picture loads";
    engine::ui::CanvasGroup* group = parts.animations->Group();
    // After one frame the fade has barely begun, yet the group must already accept taps: input
    // does not wait for full opacity.
    engine::EngineLoop::Step(1);
    EXPECT_TRUE(group->interactable && group->blocksRaycasts) << "taps at once";
    EXPECT_LT(group->alpha, 1.0f);
    // The download takes real time, so a fixed number of frames would not do here. The 30 frames
    // further down then finish the fade however quickly the picture came.
    StepUntil([&] { return parts.packImage->Enabled(); });
    EXPECT_TRUE(parts.packImage->Enabled());
    ASSERT_NE(parts.packImage->texture, nullptr) << "the picture came";
    EXPECT_EQ(parts.packImage->texture->width(), 2);
    engine::EngineLoop::Step(30);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f) << "faded in";
    EXPECT_EQ(popup->RowCount(), 1);

    // The pop goes to the stack and not to the popup, so the popup has to learn of its removal
    // through its own entry. It then closes in stages: not open at once, no taps after a frame,
    // and rows and canvas gone once the fade ends.
    stack.PopLast();  // the back key
    EXPECT_FALSE(popup->IsOpen());
    engine::EngineLoop::Step(1);
    EXPECT_FALSE(group->interactable || group->blocksRaycasts) << "no taps once closing";
    EXPECT_EQ(popup->RowCount(), 1) << "the rows stay while it fades";
    engine::EngineLoop::Step(20);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(parts.canvas->Enabled());
    EXPECT_EQ(popup->RowCount(), 0);

    // A picture elsewhere than the image host is refused: never fetched, never shown.
    engine::LogCapture log;
    // The same popup is reused after showing a picture, so the disabled image also proves that the
    // previous bundle's picture does not linger.
    auto elsewhere = std::make_shared<PurchasableBundle>("other", BundleType::SpecialPack, "Other", CurrencyType::HardCurrency, 10,
                                                         server.Url("/elsewhere/pack.png"), std::vector<BundleItem>{}, "");
    UIManager::OpenPackDetailsPopup(elsewhere);
    engine::EngineLoop::Step(30);
    EXPECT_FALSE(parts.packImage->Enabled());
    EXPECT_EQ(server.Hits("/elsewhere/pack.png"), 0);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[Shop] Picture address refused (not under the image host): " + server.Url("/elsewhere/pack.png")));
    UIManager::ClosePackDetailsPopup();

    // The order matters: the scene goes first so that nothing waits for a picture, then requests
    // and pool work finish, and a few frames deliver what they queued. Only then are the image
    // store and the texture cache emptied.
    engine::Object::DestroyImmediate(scene);
    engine::WebRequest::CancelAllAndWait();
    rx::Scheduler::WaitForThreadPoolIdle();
    for (int i = 0; i < 3; ++i) engine::EngineLoop::RunFrame(0.01);
    Glimmerby::ImageStorage::Instance().Dispose();
    Glimmerby::TexturesStorage::Instance().Clear();
}

}  // namespace
}  // namespace airport
