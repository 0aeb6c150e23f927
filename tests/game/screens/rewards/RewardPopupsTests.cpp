// The purchase-done popup's lines: the special pack's two columns, the other bundles' one, the
// first-purchase bonus doubling the amounts, temporary workers with their duration; the UI
// manager's opening of it and the close callback heard once the player continues.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"
#include "engine/EngineLoop.h"
#include "engine/ui/Graphic.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/Airline.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/core/HaulType.h"
#include "game/data/config/CurrencySettings.h"
#include "game/data/config/support/TestPack.h"
#include "game/data/config/ContentPack.h"
#include "game/scene/ui/UIManager.h"
#include "game/scene/views/audio/StudioEventEmitter.h"
#include "game/screens/rewards/RewardPopups.h"
#include "game/services/progression/CurrencyManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/localization/Localization.h"

namespace airport::testing {
namespace reward_popups {
namespace {

class PurchaseDonePopup : public ::testing::Test {
protected:
    void SetUp() override {
        ContentPack::SetCurrent(ContentPack::Load(DefaultContentRoot().string()));
        std::ifstream file(DefaultContentRoot() / "localization" / "English.json");
        const std::string json((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        platform::Localization::LoadFromJson("English", json);
        currencies_.Set(ContentPack::Current()->All<CurrencyInfo>(), {});
        CurrencyManager::Initialize(&currencies_);
        popup_ = UIStorePurchaseDonePopup::CreateInScene(nullptr, false);
        ASSERT_NE(popup_, nullptr);
    }

    static BundleItem Item(const std::string& id, PurchasableItemType type, int32_t quantity) { return BundleItem(id, id, type, quantity); }
    static std::vector<std::string> Descriptions(const std::vector<UIRewardDetail*>& lines) {
        std::vector<std::string> texts;
        for (const UIRewardDetail* line : lines) texts.push_back(line->Shown().description);
        return texts;
    }

    CurrencySettings currencies_;
    UIStorePurchaseDonePopup* popup_ = nullptr;
};

TEST_F(PurchaseDonePopup, ASpecialPackSplitsFourAndTheRestAndOtherBundlesUseOneColumn) {
    const BundleItem gems = Item("hard_currency", PurchasableItemType::HardCurrency, 1500);
    const BundleItem worker = Item("WO", PurchasableItemType::Workers, 2);
    struct Case {
        BundleType type;
        std::vector<BundleItem> items;
        size_t left, right, bottom;
        bool leftShown, rightShown, bottomShown;
    };
    const Case cases[] = {
        {BundleType::SpecialPack, {gems, worker, gems, worker, gems, worker}, 4, 2, 0, true, true, false},
        {BundleType::SpecialPack, {gems, worker, gems, worker}, 4, 0, 0, true, false, false},
        {BundleType::SpecialPack, {gems, worker, gems, worker, gems}, 4, 1, 0, true, true, false},
        {BundleType::HardCurrency, {gems, worker, gems, worker, gems, worker}, 0, 0, 6, false, false, true},
    };
    for (const Case& c : cases) {
        popup_->SetContent("Title", "Text", "images/pack.png", c.type, c.items, std::nullopt, false);
        const auto& parts = popup_->GetParts();
        EXPECT_EQ(popup_->LeftLines().size(), c.left);
        EXPECT_EQ(popup_->RightLines().size(), c.right);
        EXPECT_EQ(popup_->BottomLines().size(), c.bottom);
        EXPECT_EQ(parts.leftLayout->ChildCount(), static_cast<int>(c.left)) << "a new content replaces the last one";
        EXPECT_EQ(parts.rightLayout->ChildCount(), static_cast<int>(c.right));
        EXPECT_EQ(parts.bottomLayout->ChildCount(), static_cast<int>(c.bottom));
        EXPECT_EQ(parts.leftLayout->gameObject()->ActiveSelf(), c.leftShown);
        EXPECT_EQ(parts.rightLayout->gameObject()->ActiveSelf(), c.rightShown);
        EXPECT_EQ(parts.bottomLayout->gameObject()->ActiveSelf(), c.bottomShown);
        EXPECT_EQ(parts.animation->RewardItems().size(), c.left + c.right + c.bottom) << "every line is revealed";
    }
    // The left column keeps the items' order.
    popup_->SetContent("Title", "Text", "", BundleType::SpecialPack,
                       {Item("hard_currency", PurchasableItemType::HardCurrency, 10), Item("DE", PurchasableItemType::Workers, 1),
                        Item("soft_currency", PurchasableItemType::Dollar, 2000), Item("event_token", PurchasableItemType::Tokens, 3),
                        Item("hard_currency", PurchasableItemType::Tokens, 4)},
                       std::nullopt, false);
    EXPECT_EQ(Descriptions(popup_->LeftLines()), (std::vector<std::string>{"10", "1 <sprite=20>", "2,000", "3"}));
    EXPECT_EQ(Descriptions(popup_->RightLines()), (std::vector<std::string>{"4"}));
    EXPECT_EQ(popup_->LeftLines()[0]->Shown().title, CurrencyManager::GetInfo(CurrencyType::HardCurrency)->Name());
    EXPECT_EQ(popup_->RightLines()[0]->Shown().icon, CurrencyManager::GetInfo(CurrencyType::HardCurrency)->Id());
}

TEST_F(PurchaseDonePopup, TheFirstPurchaseBonusDoublesAmountsAndAValidityMakesWorkersTemporary) {
    const std::vector<BundleItem> items = {Item("hard_currency", PurchasableItemType::HardCurrency, 1500), Item("WO", PurchasableItemType::Workers, 3),
                                           Item("DE", PurchasableItemType::Workers, 2)};
    popup_->SetContent("Title", "Text", "", BundleType::Workers, items, std::nullopt, true);
    EXPECT_EQ(Descriptions(popup_->BottomLines()), (std::vector<std::string>{"3,000", "6 <sprite=21>", "4 <sprite=20>"}));
    EXPECT_EQ(popup_->BottomLines()[1]->Shown().title, "Worker");
    EXPECT_FALSE(popup_->BottomLines()[1]->Shown().temporary);
    EXPECT_FALSE(popup_->BottomLines()[1]->GetParts().temporaryDisplay->ActiveSelf());

    // Two days of validity: temporary workers and deliverers for that long.
    popup_->SetContent("Title", "Text", "", BundleType::Workers, items, 2 * 86400, false);
    const UIRewardDetail* workers = popup_->BottomLines()[1];
    const UIRewardDetail* deliverers = popup_->BottomLines()[2];
    EXPECT_EQ(workers->Shown().title, "Temporary workers");
    EXPECT_EQ(deliverers->Shown().title, "Temporary deliverers");
    EXPECT_TRUE(deliverers->Shown().temporary);
    EXPECT_TRUE(deliverers->GetParts().temporaryDisplay->ActiveSelf());
    EXPECT_EQ(deliverers->Shown().icon, UIRewardDetail::kDelivererIcon);
    EXPECT_EQ(workers->Shown().icon, UIRewardDetail::kWorkerIcon);
    EXPECT_EQ(deliverers->Shown().description.rfind("2 <sprite=20> for ", 0), 0u) << deliverers->Shown().description;
    EXPECT_NE(deliverers->Shown().description.find("2"), std::string::npos);
    EXPECT_GT(deliverers->Shown().description.size(), std::string("2 <sprite=20> for ").size()) << "the duration follows";
}

TEST_F(PurchaseDonePopup, AnItemOfNoKindShowsNoLineAndTheRestStay) {
    popup_->SetContent("Title", "Text", "", BundleType::SoftCurrency,
                       {Item("Skin:nobody_knows", PurchasableItemType::Skin, 1), Item("soft_currency", PurchasableItemType::Dollar, 500),
                        Item("Buildable:nothing", PurchasableItemType::Buildable, 1)},
                       std::nullopt, true);
    EXPECT_EQ(Descriptions(popup_->BottomLines()), (std::vector<std::string>{"1,000"}));
}

TEST_F(PurchaseDonePopup, AHardCurrencyPackAndASpecialPackEachPlayTheirPurchaseSoundOfTheBanksAndOthersNone) {
    std::string error;
    ASSERT_EQ(audio::AudioSystem::Get().LoadBank((DefaultContentRoot() / "audio").string(), "Master", error), audio::AudioResult::Ok) << error;
    UIStorePurchaseDonePopup* popup = UIStorePurchaseDonePopup::CreateInScene(nullptr, false);
    auto* emitter = popup->gameObject()->GetComponent<StudioEventEmitter>();
    ASSERT_NE(emitter, nullptr);
    const EventReference base = EventReference::Find("event:/UI/Purchase");
    const EventReference special = EventReference::Find("event:/UI/SpecialPackPurchase");
    ASSERT_FALSE(base.IsNull());
    ASSERT_FALSE(special.IsNull());
    const std::vector<BundleItem> gems = {Item("hard_currency", PurchasableItemType::HardCurrency, 10)};
    for (BundleType type : {BundleType::HardCurrency, BundleType::SpecialPack, BundleType::SoftCurrency, BundleType::Workers, BundleType::Tokens})
        popup->SetContent("Title", "Text", "", type, gems, std::nullopt, false);
    EXPECT_EQ(emitter->Played(), (std::vector<EventReference>{base, special}));
}

TEST_F(PurchaseDonePopup, TheUiManagerOpensItAndItsCallbackRunsOnceThePlayerContinues) {
    int closed = 0;
    UIManager::OpenStorePurchaseDonePopup(StorePurchaseDonePopupRequest{"Congratulations", "You received Gems", "", BundleType::HardCurrency,
                                                                        {Item("hard_currency", PurchasableItemType::HardCurrency, 100)},
                                                                        std::nullopt, true, [&closed] { ++closed; }});
    engine::EngineLoop::Step(2);
    ASSERT_TRUE(popup_->IsInStack());
    EXPECT_EQ(popup_->GetParts().description->text(), "You received Gems");
    EXPECT_EQ(popup_->Base().title->text(), "Congratulations");
    EXPECT_EQ(popup_->Base().buttonText->text(), "Continue");
    EXPECT_EQ(Descriptions(popup_->BottomLines()), (std::vector<std::string>{"200"}));
    EXPECT_EQ(closed, 0) << "the purchase's flow waits for the player";
    popup_->Base().button->onClick.Invoke();
    engine::EngineLoop::Step(2);
    EXPECT_FALSE(popup_->IsInStack());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(popup_->GetParts().bottomLayout->ChildCount(), 0) << "closing empties the popup";
}

TEST_F(PurchaseDonePopup, AnUnlockedAirlineShowsOneLinePerAircraftModelInOrderAndClosingRemovesThem) {
    UIAirlineUnlockRewardPopup* popup = UIAirlineUnlockRewardPopup::CreateInScene(nullptr, false);
    const Airline* airline = nullptr;
    for (const Airline* candidate : ContentPack::Current()->All<Airline>())
        if (candidate && (!airline || candidate->AircraftModelProbabilities().size() > airline->AircraftModelProbabilities().size())) airline = candidate;
    ASSERT_NE(airline, nullptr);
    popup->SetContent(*airline);
    std::vector<std::string> expected;
    for (const PAXAircraftModelProbability& entry : airline->AircraftModelProbabilities())
        if (entry.Model()) expected.push_back(entry.Model()->Name());
    ASSERT_FALSE(expected.empty());
    std::vector<std::string> names;
    for (const UIAircraftRewardDetail* line : popup->Lines()) names.push_back(line->GetParts().aircraftName->text());
    EXPECT_EQ(names, expected);
    EXPECT_EQ(popup->Base().title->text(), "New airline unlocked!");
    EXPECT_EQ(popup->GetParts().airlineImage->sprite, "AirlinesLogo2L/" + airline->SpriteLargeId());
    popup->Clear();
    EXPECT_EQ(popup->GetParts().layoutGroup->ChildCount(), 0);
    EXPECT_TRUE(popup->Lines().empty());

    const std::pair<HaulType, std::string> hauls[] = {
        {HaulType::ShortHaul, "Short haul"}, {HaulType::MediumHaul, "Medium haul"}, {HaulType::LongHaul, "Long haul"}, {HaulType::GeneralAviation, ""}};
    for (const auto& [haul, text] : hauls) EXPECT_EQ(UIAircraftRewardDetail::GetHaulText(haul), text);
}

}  // namespace
}  // namespace reward_popups
}  // namespace airport::testing
