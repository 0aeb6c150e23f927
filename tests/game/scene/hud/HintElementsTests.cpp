// The hints over buildings: the fuel stock of a depot read from its twin (whole units, green on
// the positive canvas, or transparent on the empty one) and shown on its selection, the supply count
// of a station (red below one) and its selection, following the building only while shown, a
// building destroyed under its shown hint, and the focus hint's radar waves.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Camera.h"
#include "engine/Clock.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/support/TestPack.h"
#include "game/data/core/GameData.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/scene/buildables/core/support/BuildableTestSupport.h"
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"
#include "game/scene/buildables/services/FuelDepot.h"
#include "game/scene/buildables/services/FuelStation.h"
#include "game/scene/hud/WorldElements.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/equipment/QueueEstimateSettings.h"
#include "game/scene/host/GameEngineScene.h"
#include "engine/Application.h"
#include "support/TempFolder.h"

namespace airport {
namespace hint_elements_tests {

using Kind = UIElementsDisplayer::UiElementType;
// Game start in whole seconds since the Unix epoch. SetUp feeds it both to the manual clock and to
// InitGameDate, so the two agree on the time; change it here and not at either use.
constexpr int64_t kStart = 1'750'000'000;

// Fixture for the hints that need real buildables: it loads the default content pack, creates an
// engine and opens a save. The HintElementBubbles tests below do without it and spawn plain
// buildables from a BuildableRig.
class HintElements : public ::testing::Test {
protected:
    // The order matters. The data path and the clock are set before anything can use them, the
    // content pack is made current before GameData and QueueEstimateSettings load from it, and the
    // game is tagged as ready last, once the save is open.
    void SetUp() override {
        WorldElementTemplates::CreateInScene(0);
        engine::Application::SetPersistentDataPath(folder_.Path().string());
        // The clock counts ticks of 100 ns, so seconds are multiplied by 10,000,000: 1,750,000,000
        // s becomes 17,500,000,000,000,000 ticks, added to the tick value of the Unix epoch. The
        // product fits in 64 bits.
        engine::Clock::SetManualTicks(engine::Clock::kUnixEpochTicks + kStart * 10'000'000LL);
        ContentPack::SetCurrent(ContentPack::Load(airport::testing::DefaultContentRoot().string()));
        GameData::LoadConfiguration(*ContentPack::Current());
        QueueEstimateSettings::LoadConfiguration(*ContentPack::Current());
        engine_ = GameEngineScene::Create();
        GameEngine::InitGameDate(kStart);
        const auto save = UserSaveManager::OpenOrCreateAtStartup();
        // A fatal failure here leaves SetUp at once, and GoogleTest then skips the test body, so
        // no test runs on a game without a save.
        ASSERT_TRUE(save.ok) << save.error;
        GameInitializationStatus::SaveFileLoaded().Raise();
        GameInitializationStatus::TagGameAsReady();
    }
    // Puts an active buildable of the given configuration id into the game and returns it, or null
    // when the id is unknown. ASSERT macros need a void function, so an unknown id is recorded
    // with EXPECT and the null is left for the caller to assert on.
    Buildable* Place(const std::string& id, engine::Vector3 at) {
        BuildableConfiguration* configuration = GameData::GetBuildableTemplate(id);
        EXPECT_NE(configuration, nullptr) << id;
        if (!configuration) return nullptr;
        Buildable* buildable = engine_->BuildableManager()->AddBuildableToGame(*configuration, at, engine::Quaternion::identity(), BuilderStatus::Active);
        buildable->SetActivationDate(GameEngine::GetTime());
        buildable->Initialize();
        GameEngineBuildableManager::AddBuildableToEngines(buildable);
        return buildable;
    }
    // Null both when Place fails and when the configuration yields some other type, so one
    // ASSERT_NE in the test covers both.
    FuelDepot* PlaceDepot() { return dynamic_cast<FuelDepot*>(Place("fuel_depot", {400, 0, 400})); }
    engine::testing::TempFolder folder_;
    // Set by SetUp and never deleted by the fixture.
    GameEngine* engine_ = nullptr;
};

TEST_F(HintElements, TheFuelStockShowsTheWholeUnitsInGreenOrTheEmptyCanvas) {
    FuelDepot* depot = PlaceDepot();
    ASSERT_NE(depot, nullptr);
    struct Case {
        float fuel;
        const char* text;
        bool positive;
    };
    UIElementsDisplayer::FuelDepotStockFeedback(depot, true);
    IUIElement* element = UIElementsDisplayer::ShownFor(Kind::FuelDepotStock, depot);
    ASSERT_NE(element, nullptr);
    auto* stock = element->GetBehavior<UIElementFuelDepotStock>();
    // The text drops the fraction while the colour and canvas follow the raw amount. So 0.9 reads
    // "+0" yet counts as positive, 0.0 reads the same "+0" on the empty canvas, and 12345.7 gives
    // "+12,345" where rounding would give "+12,346". The last case also leaves the text that the
    // hidden check below expects.
    for (const Case c : {Case{0.9f, "+0", true}, Case{0.0f, "+0", false}, Case{12345.7f, "+12,345", true}}) {
        SCOPED_TRACE(c.fuel);
        depot->SetCurrentFuel(c.fuel);
        engine::EngineLoop::Step();  // read again each frame while shown
        EXPECT_EQ(stock->ShownText(), c.text);
        EXPECT_EQ(stock->ShownColor(), c.positive ? (engine::Color{0, 1, 0, 1}) : (engine::Color{0, 0, 0, 0}));
        EXPECT_EQ(stock->positiveStockCanvas->Enabled(), c.positive);
        EXPECT_EQ(stock->emptyStockCanvas->Enabled(), !c.positive);
    }
    UIElementsDisplayer::FuelDepotStockFeedback(depot, false);
    // A hint still reading its depot would now show "+50".
    depot->SetCurrentFuel(50);
    engine::EngineLoop::Step();
    EXPECT_EQ(stock->ShownText(), "+12,345") << "hidden, it reads nothing";
}

TEST_F(HintElements, ASelectedDepotShowsItsStockOrWhenClosedItsClosedBadgeUntilUnselected) {
    FuelDepot* depot = PlaceDepot();
    ASSERT_NE(depot, nullptr);
    depot->Select();
    EXPECT_NE(UIElementsDisplayer::ShownFor(Kind::FuelDepotStock, depot), nullptr);
    EXPECT_EQ(UIElementsDisplayer::ShownFor(Kind::BuildableClosed, depot), nullptr);
    depot->UnselectBuildable();
    EXPECT_EQ(UIElementsDisplayer::ShownFor(Kind::FuelDepotStock, depot), nullptr);
    // Closed while unselected, so the next Select has to choose the badge from the depot's state
    // at that moment.
    depot->Twin().Closed().SetValue(true);
    depot->Select();
    EXPECT_EQ(UIElementsDisplayer::ShownFor(Kind::FuelDepotStock, depot), nullptr);
    EXPECT_NE(UIElementsDisplayer::ShownFor(Kind::BuildableClosed, depot), nullptr);
    depot->UnselectBuildable();
    EXPECT_EQ(UIElementsDisplayer::ShownFor(Kind::BuildableClosed, depot), nullptr);
}

TEST_F(HintElements, ASelectedStationShowsItsSuppliersAndUnselectedKeepsThemOnlyWhenAFlightLacksFuel) {
    auto* station = dynamic_cast<FuelStation*>(Place("fuel_station", {440, 0, 400}));
    ASSERT_NE(station, nullptr);
    station->Select();
    // The result is an optional, so equality with 0 proves two things: the hint is shown, and its
    // count is zero. A hidden hint gives an empty optional, which is not equal to 0.
    EXPECT_EQ(UIElementsDisplayer::FuelStationSupplyShown(station), 0) << "no depot: 0, in red";
    station->UnselectBuildable();
    EXPECT_FALSE(UIElementsDisplayer::FuelStationSupplyShown(station).has_value()) << "no flight planned needs fuel";
}

TEST(HintElementBubbles, TheSupplyCountIsRedBelowOneAndGreenFromOne) {
    testing::BuildableRig rig;
    WorldElementTemplates::CreateInScene(0);
    GameInitializationStatus::TagGameAsReady();
    auto* station = rig.Spawn(nullptr, "Station");
    // The hint is not hidden between the passes, so the second one also checks that a shown hint
    // takes a new count and changes from red to green.
    for (const auto& [suppliers, colour] : {std::pair{0, engine::Color{1, 0, 0, 1}}, std::pair{2, engine::Color{0, 1, 0, 1}}}) {
        SCOPED_TRACE(suppliers);
        UIElementsDisplayer::FuelStationSupplyFeedback(station, true, suppliers);
        EXPECT_EQ(UIElementsDisplayer::FuelStationSupplyShown(station), suppliers);
        auto* supply = UIElementsDisplayer::ShownFor(Kind::FuelStationSupply, station)->GetBehavior<UIElementFuelStationSupply>();
        EXPECT_EQ(supply->ShownText(), std::to_string(suppliers));
        EXPECT_EQ(supply->parts.label->color, colour);
        EXPECT_EQ(supply->parts.image->color, colour);
    }
}

TEST(HintElementBubbles, AShownHintFollowsItsBuildableAHiddenOneStaysAndAGoneOneIsNotReached) {
    testing::BuildableRig rig;
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    // The expected positions below come from projecting world points to the screen, so the scene
    // is given a camera tagged as the main one.
    camera->SetTag(engine::Camera::kMainCameraTag);
    camera->transform()->SetPosition({0, 30, -30});
    camera->AddComponent<engine::Camera>();
    WorldElementTemplates::CreateInScene(0);
    GameInitializationStatus::TagGameAsReady();
    auto* building = rig.Spawn(nullptr, "Catering");
    UIElementsDisplayer::TruckNotAssignedFeedback(building, true);
    IUIElement* badge = UIElementsDisplayer::ShownFor(Kind::TruckNotAssigned, building);
    ASSERT_NE(badge, nullptr);
    auto* object = dynamic_cast<engine::Component*>(badge)->gameObject()->transform();
    // Expected values use the displayer's own projection, so the test holds no fixed pixel numbers
    // and tolerates another screen size.
    auto screenOf = [](engine::Vector3 world) { return UIElementsDisplayer::WorldSpaceCoordinatesToScreenPosition(world); };

    building->transform()->SetPosition({5, 0, 5});
    engine::EngineLoop::Step();
    EXPECT_NEAR(object->Position().x, screenOf({5, 0, 5}).x, 1e-3);
    EXPECT_NEAR(object->Position().y, screenOf({5, 0, 5}).y, 1e-3);

    UIElementsDisplayer::TruckNotAssignedFeedback(building, false);
    building->transform()->SetPosition({-8, 0, 2});
    engine::EngineLoop::Step();
    // The building is now at (-8, 0, 2), but the badge keeps the screen point of (5, 0, 5), where
    // it was last shown.
    EXPECT_NEAR(object->Position().x, screenOf({5, 0, 5}).x, 1e-3) << "a hidden element does not follow";

    UIElementsDisplayer::TruckNotAssignedFeedback(building, true);
    engine::EngineLoop::Step();
    // A copy taken while the building still exists, to compare with after it is destroyed.
    const engine::Vector3 last = object->Position();
    EXPECT_NEAR(last.x, screenOf({-8, 0, 2}).x, 1e-3);
    // A building going lets its badge go (hidden and free for another) and is never reached again.
    engine::Object::DestroyImmediate(building->gameObject());
    // Several frames, so that a late access to the destroyed building would have a chance to show
    // up.
    engine::EngineLoop::Step(3);
    EXPECT_FALSE(badge->IsVisible());
    EXPECT_EQ(UIElementsDisplayer::Behaviour(badge)->Binding(), nullptr);
    // Exact equality is right here, unlike the tolerance above: the value must be untouched, not
    // computed again.
    EXPECT_EQ(object->Position().x, last.x) << "not moved";
}

TEST(HintElementBubbles, TheFocusHintPlaysItsRadarWavesWhileShown) {
    testing::BuildableRig rig;
    WorldElementTemplates::CreateInScene(0);
    GameInitializationStatus::TagGameAsReady();
    auto* marked = rig.Spawn(nullptr, "Marked");
    // Fetched by kind alone, before any buildable is marked, so the same hint object can be
    // checked idle, shown and hidden again.
    auto* hint = UIElementsDisplayer::Single(Kind::BuildableFocusHint)->GetBehavior<UIElementBuildableFocusHint>();
    ASSERT_NE(hint->radarWavesParticleSystem, nullptr);
    EXPECT_FALSE(hint->radarWavesParticleSystem->isPlaying());
    UIElementsDisplayer::ShowBuildableFocusHint(marked);
    EXPECT_TRUE(hint->IsVisible());
    EXPECT_TRUE(hint->radarWavesParticleSystem->isPlaying());
    EXPECT_EQ(hint->Binding(), marked);
    // Hiding takes effect when the buildable passed in is the one the hint is bound to. A late
    // hide for one building therefore can't remove the hint from another.
    UIElementsDisplayer::HideBuildableFocusHint(rig.Spawn(nullptr, "Other"));
    EXPECT_TRUE(hint->IsVisible()) << "another buildable's hide leaves it";
    UIElementsDisplayer::HideBuildableFocusHint(marked);
    EXPECT_FALSE(hint->IsVisible());
    EXPECT_FALSE(hint->radarWavesParticleSystem->isPlaying());
}

}  // namespace hint_elements_tests
}  // namespace airport
