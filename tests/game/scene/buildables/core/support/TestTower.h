#pragma once
// A small operated kind for the tests of the equipment core: a control tower (twin EngineATC)
// saved in "atc" with its row class, whose collection of the kind is the test's own list, and the
// scene it is placed in: a game engine, an open save in a temp folder, dollars, the tower's
// catalogue entry and equipment settings.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/scene/buildables/airfield/ATC.h"
#include "game/scene/buildables/core/Equipment.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/ScriptableObject.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/EquipmentInfo.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/DatabaseUserSaveEquipment.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/data/ledgerwick/Database.h"
#include "game/data/ledgerwick/InsertInto.h"
#include "game/data/ledgerwick/Update.h"
#include "game/save/rows/BuildableKindRows.h"
#include "game/save/support/TempFolder.h"
#include "game/simulation/equipment/EngineATC.h"
#include "game/simulation/equipment/support/UpgradeTestSupport.h"
#include "game/simulation/support/GameClockTestSupport.h"
#include "game/scene/ui/UIManager.h"

namespace airport::testing {

// A control tower, so that the registry files it with the airport's towers.
class TestTower : public ATC {
public:
    // The active towers of the kind, as the game engine's collection of the kind would hold them.
    static std::vector<IEquipment*>& Active() {
        static std::vector<IEquipment*> active;
        return active;
    }

    std::string GetTableName() const override { return DatabaseUserSave::ATCTable; }
    void AddToSave() override {
        if (DatabaseUserSave* save = UserSaveManager::UserSave())
            save->TriggerUpdateRequest(Ledgerwick::InsertInto(GetTableName()).OrReplace().Entities(std::vector<ATCRow>{ATCRow(*this)}));
    }
    void MoveInSave() override {}
    void ActivateInSave() override {
        if (DatabaseUserSave* save = UserSaveManager::UserSave()) save->ActivateEquipment(GetTableName(), ATCRow(*this), {});
    }
    void RemoveFromSave() override {}
    std::vector<std::shared_ptr<BuildableRow>> GetStashedBuildablesOfSameType() override {
        std::vector<std::shared_ptr<BuildableRow>> rows;
        if (DatabaseUserSave* save = UserSaveManager::UserSave())
            for (ATCRow& row : save->FetchStashedEquipments<ATCRow>(GetTableName())) rows.push_back(std::make_shared<ATCRow>(row));
        return rows;
    }
    std::vector<IEquipment*> GetListOfSameEquipments() const override { return Active(); }
    void SavePerformanceUpdate() override {
        ++ratingSaves;
        if (DatabaseUserSave* save = UserSaveManager::UserSave()) save->SavePerformanceRating(GetTableName(), ATCRow(*this));
    }

    int ratingSaves = 0;
};

// Another class of the same kind (a derived one), whose numbers the towers do not share.
class OtherTower : public TestTower {};

inline nlohmann::json TowerEntry(nlohmann::json extra = nlohmann::json::object()) {
    nlohmann::json entry = {{"id", "tower"},
                            {"buildableCategory", "Tarmac"},
                            {"description", "Buildables/Tower/Description"},
                            {"constructionTime", 600},
                            {"width", 4},
                            {"depth", 4},
                            {"areaTag", "Tarmac"},
                            {"template", {{"kind", "GateArea"}, {"gateCells", {{0, 0, 0}}}}}};
    entry.update(extra);
    return entry;
}

inline nlohmann::json TowerSettings(nlohmann::json extra = nlohmann::json::object()) {
    nlohmann::json settings = {{"id", "tower_settings"},
                               {"canWearOut", true},
                               {"canBeRepaired", true},
                               {"wearResistance", 6},
                               {"repairCostPerWearPercent", 4},
                               {"baseDailyCost", 250},
                               {"hygieneEffect", true},
                               {"hygieneValue", 3},
                               {"hygieneAoeWidth", 2},
                               {"hygieneAoeDepth", 3},
                               {"hasRatingSystem", true},
                               {"ratingSystem",
                                {{"rankingsByPercentageValue",
                                  {{{"minimum", 0}, {"maximum", 40}, {"ranking", "APlus"}},
                                   {{"minimum", 41}, {"maximum", 100}, {"ranking", "D"}}}},
                                 {"internationalSatisfactionTable", {{"positiveWaitThreshold", 5}, {"negativeWaitThreshold", 10}}},
                                 {"domesticSatisfactionTable", {{"positiveWaitThreshold", 5}, {"negativeWaitThreshold", 10}}},
                                 {"lowcostSatisfactionTable", {{"positiveWaitThreshold", 5}, {"negativeWaitThreshold", 10}}}}}};
    settings.update(extra);
    return settings;
}

class TowerScene : public ::testing::Test {
protected:
    void SetUp() override {
        TestTower::Active().clear();
        engine::Application::SetPersistentDataPath(folder.Path().string());
        engine::Clock::SetManual(DateTime(2025, 6, 2, 9, 0, 0, DateTimeKind::Utc));
        save = &UserSaveManager::OpenUserSave(NewSaveValues{});
        GameInitializationStatus::SaveFileLoaded().Raise();
        rig = std::make_unique<EngineRig>(240);
        rig->Date().Init(Utc(2025, 6, 2, 8, 30));
        AdvanceMinutes(1);  // the engine's hour counter starts from this hour
        entry = MakeConfig<BuildableConfiguration>(TowerEntry());
        settings = MakeConfig<EquipmentInfo>(TowerSettings());
    }
    void TearDown() override { TestTower::Active().clear(); }

    // Frames of a quarter second at 240 game seconds a second: one game minute each.
    static void AdvanceMinutes(int minutes) { engine::EngineLoop::Step(minutes, 0.25); }

    // A tower of the class placed at a position and yaw, created as the kind's template would be:
    // its entry and its twin's settings set before it wakes.
    template <class Kind = TestTower>
    Kind* Spawn(engine::Vector3 position = {10, 0, 20}, float yaw = 90, const EquipmentInfo* twinSettings = nullptr) {
        engine::GameObject* object = engine::GameObject::Create("Tower");
        object->SetActive(false);
        object->transform()->SetPosition(position);
        object->transform()->SetEulerAngles({0, yaw, 0});
        auto* tower = object->AddComponent<Kind>();
        tower->SetConfiguration(entry.get());
        tower->Twin().SetInfo(twinSettings ? twinSettings : settings.get());
        object->SetActive(true);
        return tower;
    }
    // A tower in play: bought, saved and activated, listed among the active ones of the kind.
    TestTower* Placed(engine::Vector3 position = {10, 0, 20}) {
        TestTower* tower = Spawn(position);
        tower->Initialize();
        tower->AddToSave();
        tower->AddToGameEngine();
        tower->Activate();
        TestTower::Active().push_back(tower);
        UIManager::CloseGenericFeedbackPopup();  // the activation's feedback
        return tower;
    }
    std::string Column(const std::string& column, const TestTower& tower) {
        const auto rows = save->Database().ReadStrings("SELECT " + column + " FROM atc WHERE buildable_uid = '" + tower.UID() + "';");
        return rows.empty() || rows[0].empty() ? std::string("<no row>") : rows[0][0];
    }

    TempFolder folder;
    DatabaseUserSave* save = nullptr;
    std::unique_ptr<EngineRig> rig;
    std::unique_ptr<BuildableConfiguration> entry;
    std::unique_ptr<EquipmentInfo> settings;
};

}  // namespace airport::testing
