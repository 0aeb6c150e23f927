// The loaded templates as the cache keeps them (where each came from, trucks by name) and the
// instances it makes, each releasing its hold on the template when it goes.
#include <gtest/gtest.h>

#include <string>

#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/detail/Lifecycle.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/VehicleInfo.h"
#include "game/data/config/support/TestPack.h"
#include "game/data/core/GameAssetCache.h"
#include "rx/Subject.h"

namespace airport {
namespace game_asset_cache_tests {

// Runs a loading routine to its end.
void Load(engine::Routine (*routine)(rx::ObserverPtr<rx::Unit>)) {
    // A coroutine needs a component to run on; this empty one serves as its host.
    struct Loader : engine::MonoBehaviour {};
    engine::GameObject* object = engine::GameObject::Create("Loader");
    rx::Subject<rx::Unit> loaded;
    bool done = false;
    rx::Disposable subscription = loaded.Subscribe([&done](const rx::Unit&) { done = true; });
    object->AddComponent<Loader>()->StartCoroutine(routine(loaded.AsObserver()));
    // The limit turns a routine that never reports into a failed check instead of an endless loop.
    for (int frame = 0; frame < 10'000 && !done; ++frame) engine::EngineLoop::Step();
    // The callback refers to the local done, so it is cut before the function returns.
    subscription.Dispose();
    engine::Object::DestroyImmediate(object);
    // Comes last so that the clean-up also happens on failure. A failed ASSERT returns from Load
    // alone; the calling test goes on.
    ASSERT_TRUE(done);
}

class Cache : public ::testing::Test {
protected:
    // The pack must be current before the load routines run, as they take their templates from it.
    // The maker returns a bare object named after the id, enough for counting instances.
    void SetUp() override {
        ContentPack::SetCurrent(ContentPack::Load(testing::DefaultContentRoot().string()));
        Load(&GameAssetCache::LoadBuildables);
        Load(&GameAssetCache::LoadTrucks);
        GameAssetCache::SetBuildableMaker([](BuildableConfiguration& buildable) { return engine::GameObject::Create(buildable.Id()); });
    }
    // The maker is static and would otherwise carry over into later tests.
    void TearDown() override { GameAssetCache::SetBuildableMaker(nullptr); }
};

TEST_F(Cache, EachTemplateIsKeptWithWhereItCameFromAndTrucksByTheirName) {
    ASSERT_FALSE(GameAssetCache::LoadedBuildables().empty());
    const std::string id = GameAssetCache::LoadedBuildables().front()->Id();
    EXPECT_EQ(GameAssetCache::BuildableResourceLocation(id), id);
    // An unknown buildable gives an empty location, while an unknown truck gives a null entry.
    EXPECT_EQ(GameAssetCache::BuildableResourceLocation("no_such_buildable"), "");
    ASSERT_FALSE(GameAssetCache::LoadedTrucks().empty());
    VehicleInfo* truck = GameAssetCache::LoadedTrucks().front();
    const CachedAssetResource<VehicleInfo>* cached = GameAssetCache::GetTruck(truck->Id());
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(cached->asset, truck);
    EXPECT_EQ(cached->location, truck->Id());
    EXPECT_EQ(GameAssetCache::GetTruck("no_such_truck"), nullptr);
    // Loading again keeps one entry of each.
    const size_t trucks = GameAssetCache::LoadedTrucks().size();
    // Both counts are taken before the second load; an entry appended twice would double them.
    const size_t buildables = GameAssetCache::LoadedBuildables().size();
    Load(&GameAssetCache::LoadTrucks);
    Load(&GameAssetCache::LoadBuildables);
    EXPECT_EQ(GameAssetCache::LoadedTrucks().size(), trucks);
    EXPECT_EQ(GameAssetCache::LoadedBuildables().size(), buildables);
}

// Holds are counted by location, not by id: two instances give 2, destroying the first leaves 1,
// and the reset brings it to 0.
TEST_F(Cache, AnInstanceHoldsItsTemplateUntilItGoesWhicheverWayItIsFreed) {
    const std::string id = GameAssetCache::LoadedBuildables().front()->Id();
    const std::string location = GameAssetCache::BuildableResourceLocation(id);
    engine::GameObject* first = GameAssetCache::InstantiateBuildable(id);
    engine::GameObject* second = GameAssetCache::InstantiateBuildable(id);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->GetComponent<SelfCleanup>(), nullptr);
    EXPECT_EQ(GameAssetCache::InstanceCount(location), 2);
    engine::Object::DestroyImmediate(first);
    EXPECT_EQ(GameAssetCache::InstanceCount(location), 1);
    // An unknown id yields null.
    EXPECT_EQ(GameAssetCache::InstantiateBuildable("no_such_buildable"), nullptr);
    // Freed with its scene, without OnDestroy.
    ASSERT_NE(second, nullptr);
    // The count must still fall from 1 to 0 here, so the release cannot rest on OnDestroy alone.
    // Neither instance may be used after this.
    engine::detail::Lifecycle::Reset();
    EXPECT_EQ(GameAssetCache::InstanceCount(location), 0);
}

}  // namespace game_asset_cache_tests
}  // namespace airport
