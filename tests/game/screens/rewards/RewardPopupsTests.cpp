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
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/Debug.h"
#include "engine/Texture.h"
#include "engine/WebRequest.h"
#include "game/data/config/ImageHost.h"
#include "game/services/content/ContentTestSupport.h"
#include "game/services/content/ImageStorage.h"
#include "game/services/content/TextureStorage.h"
#include "rx/Scheduler.h"
#include "support/TempFolder.h"
#include "support/TestHttpServer.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/AirlinePassConfig.h"
#include "game/data/config/Blueprint.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/BuildableSkin.h"
#include "game/data/config/Livery.h"
#include "game/data/config/Rewards.h"
#include "game/services/airlines/SkinExtensions.h"
#include "game/screens/progression/RewardDisplays.h"
#include "platform/tweening/Tweening.h"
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

// Compares each channel with a tolerance of 1e-4, which absorbs the float error left by a finished
// fade. One step of an 8-bit channel is about 0.0039, so even a neighbouring colour still counts
// as different.
bool PixelColourIs(const engine::Color& a, const engine::Color& b) {
    auto near = [](float x, float y) { return x > y - 1e-4f && x < y + 1e-4f; };
    return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b) && near(a.a, b.a);
}

// Gives each test the default content, the English texts and a purchase-done popup that has no
// content yet. The other popups are not made here; the tests that need one create it themselves,
// and one test relies on its absence.
class PurchaseDonePopup : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes first because the currencies below are read from the current pack.
        ContentPack::SetCurrent(ContentPack::Load(DefaultContentRoot().string()));
        std::ifstream file(DefaultContentRoot() / "localization" / "English.json");
        // Reads the whole file. The extra parentheses around the first iterator keep the compiler
        // from taking the line for a function declaration. A file that cannot be opened gives an
        // empty text here and no error.
        const std::string json((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        platform::Localization::LoadFromJson("English", json);
        currencies_.Set(ContentPack::Current()->All<CurrencyInfo>(), {});
        // The manager gets the address of the settings, which are filled beforehand, and the tests
        // later ask it for names and icons of currencies.
        CurrencyManager::Initialize(&currencies_);
        popup_ = UIStorePurchaseDonePopup::CreateInScene(nullptr, false);
        ASSERT_NE(popup_, nullptr);
    }

    // The same id fills the first two arguments of the item, since no test here needs them to
    // differ.
    static BundleItem Item(const std::string& id, PurchasableItemType type, int32_t quantity) { return BundleItem(id, id, type, quantity); }
    // Collects what the lines show in their order, so one comparison covers the number of lines,
    // their order and their texts.
    static std::vector<std::string> Descriptions(const std::vector<UIRewardDetail*>& lines) {
        std::vector<std::string> texts;
        for (const UIRewardDetail* line : lines) texts.push_back(line->Shown().description);
        return texts;
    }

    // A member and not a local of SetUp, because its address is handed to CurrencyManager and has
    // to stay valid during the test body.
    CurrencySettings currencies_;
    UIStorePurchaseDonePopup* popup_ = nullptr;
};

// A special pack puts its first four items on the left and the others on the right; a bundle of
// another type puts them all in the bottom column. A column without lines is switched off.
TEST_F(PurchaseDonePopup, ASpecialPackSplitsFourAndTheRestAndOtherBundlesUseOneColumn) {
    const BundleItem gems = Item("hard_currency", PurchasableItemType::HardCurrency, 1500);
    const BundleItem worker = Item("WO", PurchasableItemType::Workers, 2);
    struct Case {
        BundleType type;
        std::vector<BundleItem> items;
        size_t left, right, bottom;
        bool leftShown, rightShown, bottomShown;
    };
    // Six items split into 4 and 2, five into 4 and 1, and exactly four leave the right column
    // empty and hidden. The last case follows special packs on the same popup, so it also shows
    // that both side columns are emptied again.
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
        // No frame runs between the cases, so the old lines must have left their layout by the
        // time SetContent returns, not at the end of the frame.
        EXPECT_EQ(parts.leftLayout->ChildCount(), static_cast<int>(c.left)) << "a new content replaces the last one";
        EXPECT_EQ(parts.rightLayout->ChildCount(), static_cast<int>(c.right));
        EXPECT_EQ(parts.bottomLayout->ChildCount(), static_cast<int>(c.bottom));
        EXPECT_EQ(parts.leftLayout->gameObject()->ActiveSelf(), c.leftShown);
        EXPECT_EQ(parts.rightLayout->gameObject()->ActiveSelf(), c.rightShown);
        EXPECT_EQ(parts.bottomLayout->gameObject()->ActiveSelf(), c.bottomShown);
        // The animation takes the lines of all three columns; one left out of its list would not
        // be part of the reveal.
        EXPECT_EQ(parts.animation->RewardItems().size(), c.left + c.right + c.bottom) << "every line is revealed";
    }
    // The left column keeps the items' order.
    popup_->SetContent("Title", "Text", "", BundleType::SpecialPack,
                       {Item("hard_currency", PurchasableItemType::HardCurrency, 10), Item("DE", PurchasableItemType::Workers, 1),
                        Item("soft_currency", PurchasableItemType::Dollar, 2000), Item("event_token", PurchasableItemType::Tokens, 3),
                        Item("hard_currency", PurchasableItemType::Tokens, 4)},
                       std::nullopt, false);
    // Amounts get a thousands separator. The workers item with the id DE shows sprite 20, while WO
    // shows sprite 21 in the next test.
    EXPECT_EQ(Descriptions(popup_->LeftLines()), (std::vector<std::string>{"10", "1 <sprite=20>", "2,000", "3"}));
    // The fifth item is the first to go to the right column.
    EXPECT_EQ(Descriptions(popup_->RightLines()), (std::vector<std::string>{"4"}));
    EXPECT_EQ(popup_->LeftLines()[0]->Shown().title, CurrencyManager::GetInfo(CurrencyType::HardCurrency)->Name());
    // This item has the type Tokens but the id hard_currency, and its icon is that of the hard
    // currency: the id picks the currency, not the type.
    EXPECT_EQ(popup_->RightLines()[0]->Shown().icon, CurrencyManager::GetInfo(CurrencyType::HardCurrency)->Id());
}

TEST_F(PurchaseDonePopup, TheFirstPurchaseBonusDoublesAmountsAndAValidityMakesWorkersTemporary) {
    const std::vector<BundleItem> items = {Item("hard_currency", PurchasableItemType::HardCurrency, 1500), Item("WO", PurchasableItemType::Workers, 3),
                                           Item("DE", PurchasableItemType::Workers, 2)};
    // The last argument is the first-purchase bonus, and the empty optional before it means no
    // limit on validity.
    popup_->SetContent("Title", "Text", "", BundleType::Workers, items, std::nullopt, true);
    // Each amount is doubled, workers included: 1500 becomes 3,000, 3 becomes 6 and 2 becomes 4.
    EXPECT_EQ(Descriptions(popup_->BottomLines()), (std::vector<std::string>{"3,000", "6 <sprite=21>", "4 <sprite=20>"}));
    EXPECT_EQ(popup_->BottomLines()[1]->Shown().title, "Worker");
    EXPECT_FALSE(popup_->BottomLines()[1]->Shown().temporary);
    EXPECT_FALSE(popup_->BottomLines()[1]->GetParts().temporaryDisplay->ActiveSelf());

    // Two days of validity: temporary workers and deliverers for that long.
    popup_->SetContent("Title", "Text", "", BundleType::Workers, items, 2 * 86400, false);
    // The lines are fetched again because the second SetContent replaced them; pointers taken
    // before it must not be used any more.
    const UIRewardDetail* workers = popup_->BottomLines()[1];
    const UIRewardDetail* deliverers = popup_->BottomLines()[2];
    EXPECT_EQ(workers->Shown().title, "Temporary workers");
    EXPECT_EQ(deliverers->Shown().title, "Temporary deliverers");
    EXPECT_TRUE(deliverers->Shown().temporary);
    EXPECT_TRUE(deliverers->GetParts().temporaryDisplay->ActiveSelf());
    EXPECT_EQ(deliverers->Shown().icon, UIRewardDetail::kDelivererIcon);
    EXPECT_EQ(workers->Shown().icon, UIRewardDetail::kWorkerIcon);
    // Without the bonus the amount is the plain 2. Only the start of the text is compared, which
    // leaves the wording of the duration free.
    EXPECT_EQ(deliverers->Shown().description.rfind("2 <sprite=20> for ", 0), 0u) << deliverers->Shown().description;
    EXPECT_NE(deliverers->Shown().description.find("2"), std::string::npos);
    // A text longer than its fixed start proves that the duration is not empty.
    EXPECT_GT(deliverers->Shown().description.size(), std::string("2 <sprite=20> for ").size()) << "the duration follows";
}

TEST_F(PurchaseDonePopup, AnItemOfNoKindShowsNoLineAndTheRestStay) {
    popup_->SetContent("Title", "Text", "", BundleType::SoftCurrency,
                       {Item("Skin:nobody_knows", PurchasableItemType::Skin, 1), Item("soft_currency", PurchasableItemType::Dollar, 500),
                        Item("Buildable:nothing", PurchasableItemType::Buildable, 1)},
                       std::nullopt, true);
    // The ids of the skin and the buildable match nothing in the pack, so they leave neither a
    // line nor a gap. The currency between them stays and is doubled by the bonus from 500 to
    // 1,000.
    EXPECT_EQ(Descriptions(popup_->BottomLines()), (std::vector<std::string>{"1,000"}));
}

TEST_F(PurchaseDonePopup, AHardCurrencyPackAndASpecialPackEachPlayTheirPurchaseSoundOfTheBanksAndOthersNone) {
    std::string error;
    // The bank has to be loaded before the events are looked up by path, and before the popup of
    // this test is made.
    ASSERT_EQ(audio::AudioSystem::Get().LoadBank((DefaultContentRoot() / "audio").string(), "Master", error), audio::AudioResult::Ok) << error;
    // A second popup is made because the one from SetUp was created before the bank was loaded.
    UIStorePurchaseDonePopup* popup = UIStorePurchaseDonePopup::CreateInScene(nullptr, false);
    auto* emitter = popup->gameObject()->GetComponent<StudioEventEmitter>();
    ASSERT_NE(emitter, nullptr);
    const EventReference base = EventReference::Find("event:/UI/Purchase");
    const EventReference special = EventReference::Find("event:/UI/SpecialPackPurchase");
    // Checked first, because two null references would make the comparison of played events
    // meaningless.
    ASSERT_FALSE(base.IsNull());
    ASSERT_FALSE(special.IsNull());
    const std::vector<BundleItem> gems = {Item("hard_currency", PurchasableItemType::HardCurrency, 10)};
    // All five types go through the same popup, and the emitter keeps what it played. The list
    // must therefore hold two entries in this order, with nothing added by the last three types.
    for (BundleType type : {BundleType::HardCurrency, BundleType::SpecialPack, BundleType::SoftCurrency, BundleType::Workers, BundleType::Tokens})
        popup->SetContent("Title", "Text", "", type, gems, std::nullopt, false);
    EXPECT_EQ(emitter->Played(), (std::vector<EventReference>{base, special}));
}

TEST_F(PurchaseDonePopup, TheUiManagerOpensItAndItsCallbackRunsOnceThePlayerContinues) {
    int closed = 0;
    // The request carries the same content as SetContent plus the callback. The bonus is on, so
    // the 100 gems appear as 200.
    UIManager::OpenStorePurchaseDonePopup(StorePurchaseDonePopupRequest{"Congratulations", "You received Gems", "", BundleType::HardCurrency,
                                                                        {Item("hard_currency", PurchasableItemType::HardCurrency, 100)},
                                                                        std::nullopt, true, [&closed] { ++closed; }});
    // Opening is finished by the engine loop, so the stack is checked after two steps.
    engine::EngineLoop::Step(2);
    // The popup in the stack is the one the fixture made: the manager opens the popup already in
    // the scene.
    ASSERT_TRUE(popup_->IsInStack());
    EXPECT_EQ(popup_->GetParts().description->text(), "You received Gems");
    EXPECT_EQ(popup_->Base().title->text(), "Congratulations");
    EXPECT_EQ(popup_->Base().buttonText->text(), "Continue");
    EXPECT_EQ(Descriptions(popup_->BottomLines()), (std::vector<std::string>{"200"}));
    EXPECT_EQ(closed, 0) << "the purchase's flow waits for the player";
    // Stands for the player pressing Continue. The close also needs steps of the loop before the
    // stack and the callback are checked.
    popup_->Base().button->onClick.Invoke();
    engine::EngineLoop::Step(2);
    EXPECT_FALSE(popup_->IsInStack());
    // Exactly 1, so the callback is not repeated in the second step.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(popup_->GetParts().bottomLayout->ChildCount(), 0) << "closing empties the popup";
}

TEST_F(PurchaseDonePopup, AnUnlockedAirlineShowsOneLinePerAircraftModelInOrderAndClosingRemovesThem) {
    UIAirlineUnlockRewardPopup* popup = UIAirlineUnlockRewardPopup::CreateInScene(nullptr, false);
    const Airline* airline = nullptr;
    // Takes the airline with the most aircraft models, which gives the order of the lines the most
    // to prove. The strict comparison keeps the first one on a tie.
    for (const Airline* candidate : ContentPack::Current()->All<Airline>())
        if (candidate && (!airline || candidate->AircraftModelProbabilities().size() > airline->AircraftModelProbabilities().size())) airline = candidate;
    ASSERT_NE(airline, nullptr);
    popup->SetContent(*airline);
    std::vector<std::string> expected;
    // An entry may have no model. Such entries are left out of the expected names, just as the
    // popup must show no line for them.
    for (const PAXAircraftModelProbability& entry : airline->AircraftModelProbabilities())
        if (entry.Model()) expected.push_back(entry.Model()->Name());
    // An empty list would equal an empty popup and prove nothing.
    ASSERT_FALSE(expected.empty());
    std::vector<std::string> names;
    for (const UIAircraftRewardDetail* line : popup->Lines()) names.push_back(line->GetParts().aircraftName->text());
    EXPECT_EQ(names, expected);
    EXPECT_EQ(popup->Base().title->text(), "New airline unlocked!");
    EXPECT_EQ(popup->GetParts().airlineImage->sprite, "AirlinesLogo2L/" + airline->SpriteLargeId());
    // The lines must be gone from the layout right after the call, as no frame runs before the
    // checks.
    popup->Clear();
    EXPECT_EQ(popup->GetParts().layoutGroup->ChildCount(), 0);
    EXPECT_TRUE(popup->Lines().empty());

    // General aviation is the one kind listed here that has no haul text, and gives an empty
    // string.
    const std::pair<HaulType, std::string> hauls[] = {
        {HaulType::ShortHaul, "Short haul"}, {HaulType::MediumHaul, "Medium haul"}, {HaulType::LongHaul, "Long haul"}, {HaulType::GeneralAviation, ""}};
    for (const auto& [haul, text] : hauls) EXPECT_EQ(UIAircraftRewardDetail::GetHaulText(haul), text);
}


// What the airline-pass popup shows for each kind of reward, which pictures it switches on, and
// the reveal it starts; the blueprint's background and a kind it cannot show.
TEST_F(PurchaseDonePopup, TheAirlinePassPopupShowsEachKindOfRewardAndClosingPutsTheDefaultBackgroundBack) {
    UIAirlinePassRewardPopup* popup = UIAirlinePassRewardPopup::CreateInScene(nullptr, false);
    const auto& parts = popup->GetParts();
    const Airline* airline = ContentPack::Current()->All<Airline>().front();
    CurrencyInfo* dollar = const_cast<CurrencyInfo*>(CurrencyManager::GetInfo(CurrencyType::Dollar));
    auto* desk = dynamic_cast<BuildableConfiguration*>(ContentPack::Current()->Find("checkin_desk"));
    Livery* livery = nullptr;
    // Takes the first livery that has an aircraft model, because the expected text of the aircraft
    // case is that model's name.
    for (Livery* candidate : ContentPack::Current()->All<Livery>())
        if (!livery && candidate->GetAircraftModel()) livery = candidate;
    BuildableSkin* skin = ContentPack::Current()->All<BuildableSkin>().empty() ? nullptr : ContentPack::Current()->All<BuildableSkin>().front();
    // The reward below keeps a raw pointer to this local, which lives until the end of the test.
    Blueprint blueprint;
    ASSERT_NE(dollar, nullptr);
    ASSERT_NE(desk, nullptr);
    ASSERT_NE(livery, nullptr);
    ASSERT_NE(skin, nullptr);

    // Gives each reward the same rank, so the title is the same in all cases: "Rank 4 reward".
    auto reward = [](RewardType type) {
        AirlinePassReward made;
        made._rank = 4;
        made.rewardType = type;
        return made;
    };
    AirlinePassReward xp = reward(RewardType::Experience), money = reward(RewardType::Currency), inside = reward(RewardType::InsideWorker),
                      outside = reward(RewardType::OutsideWorker), building = reward(RewardType::Buildable),
                      plan = reward(RewardType::Blueprint), aircraft = reward(RewardType::AircraftModel), skinned = reward(RewardType::BuildableSkin);
    // Each reward gets just the one field that belongs to its type; the others keep their
    // defaults.
    xp.experienceReward = std::make_shared<ExperienceReward>(250);
    money.currencyReward = std::make_shared<CurrencyReward>(1500, dollar);
    inside.insideWorkerReward = std::make_shared<InsideWorkerReward>(2);
    outside.outsideWorkerReward = std::make_shared<OutsideWorkerReward>(3);
    building._buildable = desk;
    plan._blueprint = &blueprint;
    aircraft._livery = livery;
    skinned._buildableSkin = skin;

    // Which pictures show: the currency image, the buildable image, the reward icon, the grid.
    struct Case {
        const char* what;
        const AirlinePassReward* reward;
        bool currency, buildable, icon, grid;
        std::string picture, iconSprite, text;
    };
    // Each case shows either the currency image or the buildable image, never both, and the
    // picture column is compared with the one that shows. Where the icon is hidden, its sprite is
    // left empty here and not checked. Aircraft and skins have no icon, and the blueprint alone
    // turns on the grid.
    const Case cases[] = {
        {"experience", &xp, true, false, true, false, UIAirlinePassRewardPopup::ExperienceIconPath, UIAirlinePassRewardPopup::ExperienceIconPath, "x250"},
        {"a currency: its icon twice", &money, true, false, true, false, dollar->IconName(), dollar->IconName(), "x1,500"},
        {"deliverers", &inside, true, false, true, false, UIAirlinePassRewardPopup::DeliveryPath, UIAirlinePassRewardPopup::DeliveryPath, "x2"},
        {"workers", &outside, true, false, true, false, UIAirlinePassRewardPopup::WorkerPath, UIAirlinePassRewardPopup::WorkerPath, "x3"},
        {"a buildable", &building, false, true, true, false, BuildableRewardUI::MiniatureOf(*desk), UIAirlinePassRewardPopup::DutyFreePath, "x1"},
        {"a blueprint", &plan, false, true, true, true, UIAirlinePassRewardPopup::BlueprintPath, UIAirlinePassRewardPopup::BlueprintPath, ""},
        {"an aircraft", &aircraft, false, true, false, false, livery->Sprite3D(), "", livery->GetAircraftModel()->Name()},
        {"a skin", &skinned, false, true, false, false, skin->Miniature(), "", SkinExtensions::GetDisplayName(*skin)},
    };
    int started = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same popup goes through all cases, so each content must undo the last. The aircraft
        // comes right after the blueprint and needs the grid and the blueprint material switched
        // off again.
        popup->SetContent(*c.reward, *airline);
        EXPECT_EQ(popup->Base().title->text(), "Rank 4 reward");
        EXPECT_EQ(parts.airlineIcon->sprite, "AirlinesLogoMini/" + airline->SpriteLargeId());
        EXPECT_EQ(parts.currencyImage->gameObject()->ActiveSelf(), c.currency);
        EXPECT_EQ(parts.buildableImage->gameObject()->ActiveSelf(), c.buildable);
        EXPECT_EQ(parts.rewardIcon->gameObject()->ActiveSelf(), c.icon);
        EXPECT_EQ(parts.blueprintGrid->ActiveSelf(), c.grid);
        EXPECT_EQ((c.currency ? parts.currencyImage : parts.buildableImage)->sprite, c.picture);
        if (c.icon) {
            EXPECT_EQ(parts.rewardIcon->sprite, c.iconSprite);
        }
        EXPECT_EQ(parts.rewardText->text(), c.text);
        EXPECT_EQ(popup->BlueprintMaterialOn(), c.grid);
        // The expected count grows by one per case, so a reveal that is skipped or started twice
        // fails here.
        EXPECT_EQ(parts.animation->Started(), ++started) << "each reward is revealed";
    }

    // The blueprint's background goes back to the default one as the popup closes.
    popup->Open();
    // The blueprint is shown again because the loop ended on a skin, which does not use the
    // blueprint background.
    popup->SetContent(plan, *airline);
    engine::EngineLoop::Step(2);
    EXPECT_TRUE(PixelColourIs(parts.rewardBackground->color, UIAirlinePassRewardPopup::kBlueprintMaterial));
    popup->Base().button->onClick.Invoke();
    engine::EngineLoop::Step(2);
    EXPECT_FALSE(popup->IsInStack());
    // Without this reset the next reward opened in the same popup could start on the blueprint's
    // background.
    EXPECT_TRUE(PixelColourIs(parts.rewardBackground->color, UIAirlinePassRewardPopup::kRewardDefaultMaterial));
    EXPECT_FALSE(parts.blueprintGrid->ActiveSelf());
    EXPECT_FALSE(parts.buildableImage->gameObject()->ActiveSelf());

    // A kind the popup cannot show: the error, no reveal.
    started = parts.animation->Started();
    engine::LogCapture log;
    // A cast number that the popup handles as no kind of reward. SetRewardData must answer false
    // and log the number, and leave the animation alone.
    AirlinePassReward unknown = reward(static_cast<RewardType>(9));
    EXPECT_FALSE(popup->SetRewardData(unknown));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Could not set reward of type 9"));
    EXPECT_EQ(parts.animation->Started(), started);
}

// The reveal's start and end: the lines and titles come in from either side to their places, the
// reward and the backgrounds fade in to their colours, the tap text pulses.
TEST_F(PurchaseDonePopup, TheAirlinePassRevealBringsTheLinesAndTitlesInAndFadesTheRewardIn) {
    UIAirlinePassRewardPopup* popup = UIAirlinePassRewardPopup::CreateInScene(nullptr, false);
    const UIAirlinePassRewardAnimationPopup::Parts& reveal = popup->GetParts().animation->GetParts();
    engine::ui::RectTransform* title = popup->Base().title->gameObject()->GetComponent<engine::ui::RectTransform>();
    // The title's place and the background's colour are copied before the popup opens, because the
    // reveal moves the one and makes the other transparent. The end of the reveal is compared with
    // these copies.
    const engine::Vector2 titlePlace = title->anchoredPosition;
    const engine::Color background = reveal.shared.backgroundImage->color;
    AirlinePassReward xp;
    xp._rank = 2;
    xp.experienceReward = std::make_shared<ExperienceReward>(10);
    popup->Open();
    popup->SetContent(xp, *ContentPack::Current()->All<Airline>().front());
    // Checked right after SetContent, before a tween advances: the start positions and the zero
    // alphas must be set at once, or the finished popup would flash up for a frame.
    EXPECT_LT(reveal.shared.topLineImage->anchoredPosition.x, -100.0f) << "out of sight on the left";
    EXPECT_GT(reveal.shared.bottomLineImage->anchoredPosition.x, 100.0f) << "and on the right";
    EXPECT_LT(title->anchoredPosition.x, -100.0f);
    EXPECT_EQ(reveal.shared.rewardImage->color.a, 0.0f);
    EXPECT_EQ(reveal.shared.backgroundImage->color.a, 0.0f);
    EXPECT_EQ(reveal.rewardCanvasGroup->alpha, 0.0f);
    // Advances the tweens directly, without the engine loop: 40 steps of 0.05 make 2 seconds, long
    // enough for the whole reveal to finish.
    for (int frame = 0; frame < 40; ++frame) platform::Tweening::Update(0.05f);
    // The comparison is exact: a finished move must land on its target and not merely near it.
    EXPECT_EQ(reveal.shared.topLineImage->anchoredPosition.x, 0.0f);
    EXPECT_EQ(reveal.shared.topLineImage->anchoredPosition.y, UIRewardRevealAnimation::kLineY);
    // The two lines end at the same distance above and below the centre, hence the opposite signs.
    EXPECT_EQ(reveal.shared.bottomLineImage->anchoredPosition.y, -UIRewardRevealAnimation::kLineY);
    EXPECT_EQ(title->anchoredPosition.x, titlePlace.x);
    EXPECT_EQ(title->anchoredPosition.y, titlePlace.y);
    EXPECT_FLOAT_EQ(reveal.shared.rewardImage->color.a, 1.0f);
    EXPECT_TRUE(PixelColourIs(reveal.shared.backgroundImage->color, background));
    EXPECT_FLOAT_EQ(reveal.rewardCanvasGroup->alpha, 1.0f);
    bool pulsing = false;
    // A loop count of -1 means that the tween repeats forever. One such tween on the tap text is
    // enough.
    for (const auto& tween : platform::Tweening::TweensOf(reveal.tapText)) pulsing = pulsing || tween->Loops() == -1;
    EXPECT_TRUE(pulsing) << "the tap text pulses without end";
}

// The UI manager opens the popup only when it is not already shown.
TEST_F(PurchaseDonePopup, TheUiManagerOpensTheAirlinePassPopupOnlyWhenItIsNotShown) {
    const Airline& airline = *ContentPack::Current()->All<Airline>().front();
    AirlinePassReward first, second;
    first._rank = 1;
    first.experienceReward = std::make_shared<ExperienceReward>(10);
    second._rank = 2;
    second.experienceReward = std::make_shared<ExperienceReward>(20);
    // SetUp makes just the purchase-done popup, so the manager finds no airline-pass popup to open
    // and answers false.
    EXPECT_FALSE(UIManager::OpenAirlinePassRewardPopup(first, airline)) << "no popup made";
    UIAirlinePassRewardPopup* popup = UIAirlinePassRewardPopup::CreateInScene(nullptr, false);
    EXPECT_TRUE(UIManager::OpenAirlinePassRewardPopup(first, airline));
    // The popup has to be in the stack before the second request, since that is what makes the
    // manager refuse it.
    engine::EngineLoop::Step(2);
    ASSERT_TRUE(popup->IsInStack());
    EXPECT_FALSE(UIManager::OpenAirlinePassRewardPopup(second, airline)) << "a second collection meanwhile shows nothing";
    // The refused request must not touch the content either: the first reward of 10 is still
    // shown.
    EXPECT_EQ(popup->GetParts().rewardText->text(), "x10");
    popup->Base().button->onClick.Invoke();
    // The steps let the popup leave the stack; a request made before that would be refused again.
    engine::EngineLoop::Step(2);
    EXPECT_TRUE(UIManager::OpenAirlinePassRewardPopup(second, airline));
    // The new content is set within the call itself, so it can be read without a further step.
    EXPECT_EQ(popup->GetParts().rewardText->text(), "x20");
}


// The purchase-done picture: a path on the image host or an address already on it is fetched
// through the image store; another host's address never is.
TEST_F(PurchaseDonePopup, ThePictureIsFetchedOnlyFromTheImageHost) {
    engine::LogCapture log;
    ImageHost::SetBaseAddress("");
    EXPECT_EQ(UIStorePurchaseDonePopup::PictureAddress(""), "");
    EXPECT_EQ(UIStorePurchaseDonePopup::PictureAddress("packs/starter.png"), "") << "no host: nothing fetched, nothing reported";
    EXPECT_TRUE(log.Messages(engine::LogType::Warning).empty());
    ImageHost::SetBaseAddress("https://img.example/cdn/");
    // A relative path is appended to the base address, and a full address passes unchanged if it
    // starts with the base, slash included. That slash is what tells /cdn/ from /cdn.evil/. The
    // base without a file name is refused, and so is a path that climbs out with "..".
    const std::pair<std::string, std::string> cases[] = {
        {"packs/starter.png", "https://img.example/cdn/packs/starter.png"},
        {"https://img.example/cdn/packs/starter.png", "https://img.example/cdn/packs/starter.png"},
        {"https://other.example/cdn/packs/starter.png", ""},
        {"https://img.example/cdn.evil/starter.png", ""},
        {"https://img.example/cdn/", ""},
        {"packs/../../starter.png", ""},
    };
    for (const auto& [given, fetched] : cases) EXPECT_EQ(UIStorePurchaseDonePopup::PictureAddress(given), fetched) << given;
    // Four of the six cases expect an empty text, and each adds one warning; the two accepted ones
    // add none.
    EXPECT_EQ(log.Messages(engine::LogType::Warning).size(), 4u) << "each refused address is reported";
    // The base address is shared by the whole process, so it is cleared for the tests that follow.
    ImageHost::SetBaseAddress("");
}

TEST_F(PurchaseDonePopup, ThePictureLoadsThroughTheImageStoreAndAFailedOneStaysHidden) {
    engine::Texture2D texture(2, 1);
    // Two pixels of four bytes each. Encoding them gives the server a real PNG, so the image store
    // has something it can decode.
    texture.SetPixels(2, 1, {200, 0, 0, 255, 200, 0, 0, 255});
    std::vector<uint8_t> png;
    texture.EncodeToPNG(png);
    test::TestHttpServer server;
    server.Set("/packs/starter.png", test::TestHttpServer::Ok(std::string(png.begin(), png.end())));
    engine::testing::TempFolder folder;
    Glimmerby::Outcome<rx::Unit> init;
    // The store opens its database asynchronously, so the test runs until that is done before it
    // asks for a picture. The file lies in the temporary folder and goes away with it.
    init.Watch(Glimmerby::ImageStorage::Instance().Init((folder.Path() / "Images.db").string(), 5, 1));
    Glimmerby::RunUntil([&] { return init.Done(); });
    ASSERT_TRUE(init.completed) << init.error;
    // Makes the local server the image host, so the relative path of the bundle resolves to it.
    ImageHost::SetBaseAddress(server.Url("/"));

    engine::ui::Image* picture = popup_->GetParts().image;
    // An empty item list is enough here, as the picture does not depend on the lines.
    popup_->SetContent("Title", "Text", "packs/starter.png", BundleType::HardCurrency, {}, std::nullopt, false);
    EXPECT_EQ(popup_->ImageAddress(), "packs/starter.png");
    EXPECT_FALSE(picture->Enabled()) << "hidden while it loads";
    Glimmerby::RunUntil([&] { return picture->Enabled(); });
    // The picture was enabled after a single request.
    EXPECT_EQ(server.Hits("/packs/starter.png"), 1);

    popup_->SetContent("Title", "Text", "packs/missing.png", BundleType::HardCurrency, {}, std::nullopt, false);
    // The server has nothing under this path, so the fetch fails. Waiting for a second hit shows
    // that a failed fetch is tried once more.
    Glimmerby::RunUntil([&] { return server.Hits("/packs/missing.png") >= 2; });
    // The second hit is counted before its answer has been handled. These 20 frames give a late
    // result time to arrive, so the check below does not pass merely by being early.
    for (int frame = 0; frame < 20; ++frame) engine::EngineLoop::RunFrame(0.01);
    EXPECT_FALSE(picture->Enabled()) << "a picture that failed twice stays hidden";

    ImageHost::SetBaseAddress("");
    // Requests are stopped first, then the pool's remaining work is waited for, and only then is
    // the store disposed of, so no running task can reach a closed store. All of it happens before
    // the temporary folder with the database is destroyed at the end of the scope.
    engine::WebRequest::CancelAllAndWait();
    rx::Scheduler::WaitForThreadPoolIdle();
    Glimmerby::ImageStorage::Instance().Dispose();
    Glimmerby::TexturesStorage::Instance().Clear();
}

}  // namespace
}  // namespace reward_popups
}  // namespace airport::testing
