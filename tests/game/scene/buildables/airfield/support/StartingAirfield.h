#pragma once
// The starting airport placed in a new game on the default pack, in a temporary data folder;
// Restart loads it again from its save, as a new run of the game would.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/RuntimeRegistry.h"
#include "game/scene/buildables/airfield/Runway.h"
#include "game/scene/buildables/airfield/Taxiway.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "game/data/core/GameAssetCache.h"
#include "rx/Subject.h"
#include "game/data/core/GameData.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/save/usersave/IEquipment.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/support/TestPack.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/data/ledgerwick/Database.h"
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/equipment/QueueEstimateSettings.h"
#include "game/scene/host/GameEngineScene.h"
#include "support/TempFolder.h"

namespace airport::testing {

using Rows = std::vector<std::vector<std::string>>;
inline constexpr int64_t kStart = 1'750'000'000;

class StartingAirfield : public ::testing::Test {
protected:
    void SetUp() override { Start(); }

    void Start() {
        engine::Application::SetPersistentDataPath(folder_.Path().string());
        engine::Clock::SetManualTicks(engine::Clock::kUnixEpochTicks + kStart * 10'000'000LL);
        ContentPack::SetCurrent(ContentPack::Load(contentRoot_.empty() ? testing::DefaultContentRoot().string() : contentRoot_));
        GameData::LoadConfiguration(*ContentPack::Current());
        QueueEstimateSettings::LoadConfiguration(*ContentPack::Current());
        LoadAssetCache();
        engine_ = GameEngineScene::Create();
        GameEngine::InitGameDate(startDate_);
        const auto save = UserSaveManager::OpenOrCreateAtStartup();
        ASSERT_TRUE(save.ok) << save.error;
        if (save.created) {
            Registry().AddDefaultBuildablesToGame();
        } else {
            if (beforeBuildablesLoad_) beforeBuildablesLoad_();
            Registry().LoadBuildablesFromSave(*UserSaveManager::UserSave());
        }
        ASSERT_EQ(Registry().Taxiways().size(), 1u);
        taxiway_ = Registry().Taxiways().front();
    }
    // The asset cache of loaded templates, as the start-up's game-data step fills it (a template a frame).
    static void LoadAssetCache() {
        struct CacheLoader : engine::MonoBehaviour {};
        engine::GameObject* object = engine::GameObject::Create("AssetCacheLoader");
        rx::Subject<rx::Unit> loaded;
        bool done = false;
        rx::Disposable subscription = loaded.Subscribe([&done](const rx::Unit&) { done = true; });
        object->AddComponent<CacheLoader>()->StartCoroutine(GameAssetCache::LoadBuildables(loaded.AsObserver()));
        for (int frame = 0; frame < 10'000 && !done; ++frame) engine::EngineLoop::Step();
        subscription.Dispose();
        engine::Object::DestroyImmediate(object);
        ASSERT_TRUE(done) << "the asset cache did not load";
    }
    void Restart() {
        UserSaveManager::SetUserSave(nullptr);
        RuntimeRegistry::ResetAll();
        Start();
    }
    GameEngineBuildableManager& Registry() { return *engine_->BuildableManager(); }
    Rows Query(const std::string& sql) { return UserSaveManager::UserSave()->Database().ReadStrings(sql); }
    std::vector<std::string> TwinLinkIds() const {
        std::vector<std::string> ids;
        for (const TaxiwayLink* link : taxiway_->Twin().TaxiwayLinks()) ids.push_back(link->TaxiwayLinkId());
        return ids;
    }
    EngineRunway& RunwayTwin() { return Registry().Runways().front()->Twin(); }
    // A bought buildable of the catalogue, put down where given and active (registered and saved),
    // as a finished construction would leave it.
    template <class Kind>
    Kind& Place(const std::string& id, engine::Vector3 position) {
        BuildableConfiguration* configuration = GameData::GetBuildableTemplate(id);
        EXPECT_NE(configuration, nullptr) << id;
        Buildable* buildable = Registry().AddBuildableToGame(*configuration, position, engine::Quaternion(), BuilderStatus::Active);
        EXPECT_NE(buildable, nullptr) << id;
        buildable->SetActivationDate(GameEngine::GetTime());
        buildable->Initialize();
        if (auto* equipment = dynamic_cast<IEquipment*>(buildable)) equipment->InitIndex();
        buildable->AddToGameEngine();
        buildable->AddToSave();
        auto* kind = dynamic_cast<Kind*>(buildable);
        EXPECT_NE(kind, nullptr) << id;
        return *kind;
    }

    engine::testing::TempFolder folder_;
    // The game date a (re)start begins at, and what a restart restores before the buildables
    // (the loader's earlier restores a test needs).
    int64_t startDate_ = kStart;
    std::string contentRoot_;  // the default pack when empty
    std::function<void()> beforeBuildablesLoad_;
    GameEngine* engine_ = nullptr;
    Taxiway* taxiway_ = nullptr;
};

}  // namespace airport::testing
