// The hygiene heat map's activator: the hygiene view's visibility and the selected or moved
// buildable each decide anew (the latest wins), one map at most, destroyed when unloaded.
#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/scene/buildables/core/support/TestTower.h"
#include "game/scene/builder/AirportArea.h"
#include "game/scene/builder/GridArea.h"
#include "game/scene/hud/HygieneHeatMapActivator.h"
#include "game/scene/views/hygiene/HeatMap.h"
#include "rx/ReactiveProperty.h"

namespace airport {
namespace {

using testing::TestTower;
using testing::TowerScene;

// A screen element whose visibility the test sets.
class ViewElement : public Orvelle::ScreenElement {
public:
    ViewElement() : ScreenElement(nullptr, "HygieneView") {}
    const rx::IReadOnlyReactiveProperty<bool>& IsVisible() const override { return visible; }
    rx::ReactiveProperty<bool> visible{false};
};

class HeatMapActivation : public TowerScene {
protected:
    void SetUp() override {
        TowerScene::SetUp();
        // A terminal area of 10 x 6 cells.
        engine::GameObject* areaObject = engine::GameObject::Create("TerminalArea");
        area = areaObject->AddComponent<TerminalArea>();
        engine::GameObject* zone = engine::GameObject::Create("TerminalZone");
        zone->transform()->SetPosition({5, 0, 3});
        zone->transform()->SetLocalScale({10, 1, 6});
        area->AddArea(zone->AddComponent<GridArea>());
        area->InitAreas();
        GameInitializationStatus::TagGameAsReady();
        engine::GameObject* object = engine::GameObject::Create("HygieneHeatMapActivator", areaObject->transform());
        object->SetActive(false);
        activator = object->AddComponent<HygieneHeatMapActivator>();
        activator->SetScreenElement(&view);
        activator->SetHeatmapTemplate(HygieneHeatMapActivator::MakeHeatMapTemplate(nullptr));
        object->SetActive(true);
    }
    void TearDown() override {
        activator->UnloadHeatMapIfNeeded();
        TowerScene::TearDown();
    }
    static HeatMap* Loaded() { return HygieneHeatMapData::LoadedHeatmap().Value(); }
    // The heat maps standing under the activator (a destroyed one goes at the frame's end).
    int Maps() const {
        int count = 0;
        for (HygieneHeatMap* map : engine::Object::FindObjectsOfType<HygieneHeatMap>()) count += engine::IsAlive(map) ? 1 : 0;
        return count;
    }

    ViewElement view;
    TerminalArea* area = nullptr;
    HygieneHeatMapActivator* activator = nullptr;
};

TEST_F(HeatMapActivation, TheHygieneViewLoadsOneMapOverTheTerminalAndHidingItUnloadsIt) {
    EXPECT_EQ(Loaded(), nullptr);
    view.visible.SetValue(true);
    HeatMap* map = Loaded();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->Width(), 10);
    EXPECT_EQ(map->Height(), 6);
    EXPECT_EQ(map->transform()->Parent(), activator->transform());
    // Asked again, the loaded map stays the one.
    activator->LoadAndDisplayHeatMapIfNeeded();
    EXPECT_EQ(Loaded(), map);
    view.visible.SetValue(false);
    EXPECT_EQ(Loaded(), nullptr);
    AdvanceMinutes(1);  // the destroyed map goes at the frame's end
    EXPECT_EQ(Maps(), 0);
}

TEST_F(HeatMapActivation, ACleaningBuildableShowsTheMapOthersAndSitesHideIt) {
    TestTower* cleaning = Placed();  // hygiene value 3
    auto plainSettings = testing::MakeConfig<EquipmentInfo>(testing::TowerSettings({{"hygieneValue", 0}}));
    TestTower* plain = Spawn({30, 0, 20}, 90, plainSettings.get());
    TestTower* site = Spawn({50, 0, 20});
    site->Initialize();
    site->AddToSave();
    site->AddInactiveToGameEngine();
    site->StartConstruction();
    ASSERT_EQ(site->CurrentBuilderStatus(), BuilderStatus::BeingConstructed);

    struct Case {
        const char* name;
        Buildable* buildable;
        bool shown;
    };
    const Case cases[] = {
        {"a cleaning buildable", cleaning, true},
        {"none", nullptr, false},
        {"a cleaning buildable again", cleaning, true},
        {"one without hygiene", plain, false},
        {"one being constructed", site, false},
    };
    for (const Case& c : cases) {
        activator->LoadHeatmapIfNeeded(c.buildable);
        EXPECT_EQ(Loaded() != nullptr, c.shown) << c.name;
    }
}

TEST_F(HeatMapActivation, TheLatestEventWins) {
    TestTower* cleaning = Placed();
    auto plainSettings = testing::MakeConfig<EquipmentInfo>(testing::TowerSettings({{"hygieneValue", 0}}));
    TestTower* plain = Spawn({30, 0, 20}, 90, plainSettings.get());
    view.visible.SetValue(true);
    ASSERT_NE(Loaded(), nullptr);
    // Selecting a buildable without hygiene unloads the map with the view still open...
    activator->LoadHeatmapIfNeeded(plain);
    EXPECT_EQ(Loaded(), nullptr);
    // ...a cleaning one loads it again; closing the view then unloads it.
    activator->LoadHeatmapIfNeeded(cleaning);
    EXPECT_NE(Loaded(), nullptr);
    view.visible.SetValue(false);
    EXPECT_EQ(Loaded(), nullptr);
    // Opening the view loads it whatever was selected before.
    activator->LoadHeatmapIfNeeded(plain);
    view.visible.SetValue(true);
    EXPECT_NE(Loaded(), nullptr);
    AdvanceMinutes(1);
    EXPECT_EQ(Maps(), 1);
}

}  // namespace
}  // namespace airport
