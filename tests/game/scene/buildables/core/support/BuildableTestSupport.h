/*
 * Builds the surroundings that buildable tests share. Constructing a BuildableRig sets the data
 * path and clock, creates currencies, skins, view info and a default configuration, then starts
 * the builder and the game date. Spawn makes a bare buildable, Place takes it on into
 * construction, and Row reads back what was stored. A test that checks stored data calls OpenSave
 * before Place, because TestKind's save hooks do nothing without a user save.
 */
#pragma once
// A placed buildable of a test kind (saved in the "decoration" table) with its configuration, its
// view, the game engine, the money and the save in a temporary folder, with both clocks manual.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/buildables/core/BuildableViewController.h"
#include "game/scene/builder/BuilderEngine.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/ScriptableObject.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/core/Utils.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/BuildableSkin.h"
#include "game/data/config/BuildableViewInfo.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/tinkerholt/ObservableDestroyTrigger.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/data/config/CurrencySettings.h"
#include "game/save/usersave/DatabaseUserSaveBuildables.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/data/ledgerwick/Database.h"
#include "game/save/rows/BuildableKindRows.h"
#include "game/save/support/TempFolder.h"
#include "game/simulation/core/GameEngine.h"
#include "game/scene/buildables/terminal/Decoration.h"
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"
#include "game/simulation/support/GameClockTestSupport.h"

namespace airport::testing {

// A kind whose save hooks write the "decoration" table (a decoration, so that the registry takes it).
class TestKind : public Decoration {
public:
    static constexpr const char* kTable = "decoration";
    std::string GetTableName() const override { return kTable; }
    // Like the other hooks, it looks up the save on each call and builds a fresh row from the
    // buildable's state at that moment, so later changes need another hook call to be stored.
    void AddToSave() override {
        if (DatabaseUserSave* save = UserSaveManager::UserSave()) save->AddBuildable(kTable, DecorationRow(*this));
    }
    void MoveInSave() override {
        if (DatabaseUserSave* save = UserSaveManager::UserSave()) save->MoveBuildable(kTable, DecorationRow(*this));
    }
    void ActivateInSave() override {
        if (DatabaseUserSave* save = UserSaveManager::UserSave()) save->ActivateBuildable(kTable, DecorationRow(*this));
    }
    void RemoveFromSave() override {
        if (DatabaseUserSave* save = UserSaveManager::UserSave()) save->RemoveBuildable(kTable, DecorationRow(*this));
    }
    // Moves each fetched row into shared ownership under the base row type. With no save open the
    // result is an empty list.
    std::vector<std::shared_ptr<BuildableRow>> GetStashedBuildablesOfSameType() override {
        std::vector<std::shared_ptr<BuildableRow>> rows;
        if (DatabaseUserSave* save = UserSaveManager::UserSave())
            for (DecorationRow& row : save->FetchStashedBuildables<DecorationRow>(kTable))
                rows.push_back(std::make_shared<DecorationRow>(std::move(row)));
        return rows;
    }
};

// Reads an asset from JSON, resolving its references among `assets` by id.
template <class T>
std::unique_ptr<T> ReadAsset(const nlohmann::json& fields, const std::map<std::string, ServerUpdatableConfig*>& assets = {}) {
    auto asset = engine::ScriptableObject::CreateInstance<T>();
    std::vector<PendingReference> references;
    ConfigReader reader(fields, "test", &references);
    asset->Read(reader);
    // Second pass: reading only collected the ids, and here each is looked up and assigned. For
    // example, the price's "dollar" is resolved to the rig's CurrencyInfo. An unknown id or a
    // refused assignment fails the test but does not stop it, so the asset still comes back, with
    // that reference unresolved. The map holds plain pointers, and their owner stays the caller.
    for (const PendingReference& reference : references) {
        const auto found = assets.find(reference.id);
        EXPECT_NE(found, assets.end()) << reference.id;
        if (found != assets.end()) {
            EXPECT_TRUE(reference.assign(found->second)) << reference.id;
        }
    }
    return asset;
}

// A check-in-desk-like configuration: interior, 60 s of construction, sold at half of 2000
// dollars, 10 experience; `changes` replaces or adds fields.
inline nlohmann::json DeskFields(const nlohmann::json& changes = nlohmann::json::object()) {
    nlohmann::json fields = {{"id", "test_desk"},
                             {"buildableCategory", "TerminalService"},
                             {"buildableSubCategory", "CheckIn"},
                             {"buildableFinancialOperationCategory", "TerminalEquipments"},
                             {"description", "Buildables/test_desk/Description"},
                             {"workersNeeded", 1},
                             {"xpReward", 10},
                             {"sellPercentage", 0.5},
                             {"constructionTime", 60},
                             {"areaTag", "Terminal"},
                             {"price", {{"currency", "dollar"}, {"value", 2000}}},
                             {"width", 4},
                             {"depth", 3},
                             {"template", {{"kind", "GateArea"}, {"gateCells", {{0, 0, 0}}}}}};
    // Replaces whole top-level fields and does not merge nested ones: {"constructionTime", 7200}
    // swaps out the 60 and leaves the rest, but a new "price" must carry both its currency and its
    // value.
    for (auto it = changes.begin(); it != changes.end(); ++it) fields[it.key()] = it.value();
    return fields;
}

// The setup goes through static calls (data path, clock, currency manager, builder engine), so two
// rigs alive together would overwrite each other's state. Use one at a time.
struct BuildableRig {
    BuildableRig() {
        engine::Application::SetPersistentDataPath(folder.Path().string());
        // Real time stays at this instant until AdvanceRealTime moves it, which keeps construction
        // progress exact.
        engine::Clock::SetManual(DateTime(2026, 3, 2, 10, 0, 0, DateTimeKind::Utc));
        dollar = engine::ScriptableObject::CreateInstance<CurrencyInfo>();
        dollar->Set("dollar", CurrencyType::Dollar, 1000);
        gem = engine::ScriptableObject::CreateInstance<CurrencyInfo>();
        gem->Set("gem", CurrencyType::HardCurrency, 100);
        settings = engine::ScriptableObject::CreateInstance<CurrencySettings>();
        // Both currencies must exist by now, since the settings take plain pointers to them; the
        // currency manager then gets the settings the same way.
        settings->Set({dollar.get(), gem.get()}, {CurrencyOperationInfo(dollar.get(), 1), CurrencyOperationInfo(gem.get(), 10)});
        CurrencyManager::Initialize(settings.get());
        skin = engine::ScriptableObject::CreateInstance<BuildableSkin>();
        skin->Set("desk_blue", "SP_Desk_Blue");
        otherSkin = engine::ScriptableObject::CreateInstance<BuildableSkin>();
        otherSkin->Set("desk_red", "SP_Desk_Red");
        // The skin ids are resolved through the map in the last argument, so both skins have to be
        // created first.
        viewInfo = ReadAsset<BuildableViewInfo>({{"id", "test_desk_view"},
                                                 {"templateId", "test_desk"},
                                                 {"nameKey", "Buildables/test_desk/Name"},
                                                 {"skins", {"desk_blue", "desk_red"}},
                                                 {"defaultSkin", "desk_blue"}},
                                                {{"desk_blue", skin.get()}, {"desk_red", otherSkin.get()}});
        configuration = Configuration();
        BuilderEngine::Initialize();
        // The game clock starts at the game's start date and stays there: construction runs on
        // the real clock only.
        GameEngine::InitGameDate(Utils::DateTimeToTimestamp(GameEngine::GameStartOriginalDate()));
    }

    // The caller owns the result and must keep it alive while a buildable uses it, as Spawn and
    // Place take only a plain pointer.
    std::unique_ptr<BuildableConfiguration> Configuration(const nlohmann::json& changes = nlohmann::json::object()) {
        return ReadAsset<BuildableConfiguration>(DeskFields(changes), {{"dollar", dollar.get()}});
    }

    // Opens the save in the temporary folder, loaded (writes go to it).
    DatabaseUserSave& OpenSave() {
        // Set before the save is opened, so that the save has the game engine's clock from the
        // start.
        DatabaseUserSave::SetGameTimeSource({[] { return GameEngine::GetTime(); }, [] { return false; }});
        DatabaseUserSave& save = UserSaveManager::OpenUserSave();
        // Raised only once the save is open, so whatever waits for this signal finds one.
        GameInitializationStatus::SaveFileLoaded().Raise();
        return save;
    }

    // A buildable of the test kind, not yet placed, with its view controller.
    TestKind* Spawn(BuildableConfiguration* config = nullptr, const std::string& name = "Desk") {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->AddComponent<BuildableViewController>();
        TestKind* buildable = object->AddComponent<TestKind>();
        // A null config selects the rig's default desk; the view info is the same for both.
        buildable->SetConfiguration(config ? config : configuration.get());
        buildable->SetViewInfo(viewInfo.get());
        return buildable;
    }

    // Bought and put down as the placer does: saved, registered inactive, under construction.
    TestKind* Place(BuildableConfiguration* config = nullptr, const std::string& name = "Desk") {
        TestKind* buildable = Spawn(config, name);
        buildable->InitializeForPlacement();
        buildable->AddToBuilderGrid();
        buildable->Initialize();
        // The row is first written here, before StartConstruction, so it captures the buildable as
        // initialised and not yet under construction.
        buildable->AddToSave();
        buildable->AddInactiveToGameEngine();
        buildable->StartConstruction();
        buildable->PlaceBuildable();
        return buildable;
    }

    // One row of the buildable's table, by uid.
    std::vector<std::vector<std::string>> Row(const std::string& uid, const std::string& columns) {
        // Needs OpenSave first, because the save is used without a null check. The columns text
        // goes into the SELECT as it stands, so a comma-separated list yields several strings per
        // row.
        return UserSaveManager::UserSave()->Database().ReadStrings("SELECT " + columns + " FROM decoration WHERE buildable_uid = '" +
                                                                   uid + "';");
    }

    // Moves the real clock only and leaves the game date alone. Tests that need the builder to
    // notice the elapsed time call BuilderEngine::CheckBuildingTimers afterwards, as the tutorial
    // tests do after advancing 1800 seconds.
    void AdvanceRealTime(double seconds) { engine::Clock::Advance(TimeSpan::FromSeconds(seconds)); }

    // Declared first, so it is destroyed last, after the other members have gone.
    TempFolder folder;
    // Constructed before the rig's constructor body runs, which then calls into BuilderEngine and
    // GameEngine.
    EngineRig engineRig;
    // The rig owns these assets and hands them out as plain pointers, so it must outlive their
    // users. Reverse destruction releases the configuration and view info before the currency and
    // skins they refer to.
    std::unique_ptr<CurrencyInfo> dollar;
    std::unique_ptr<CurrencyInfo> gem;
    std::unique_ptr<CurrencySettings> settings;
    std::unique_ptr<BuildableSkin> skin;
    std::unique_ptr<BuildableSkin> otherSkin;
    std::unique_ptr<BuildableViewInfo> viewInfo;
    std::unique_ptr<BuildableConfiguration> configuration;
};

}  // namespace airport::testing
