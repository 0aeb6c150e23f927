#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Transform.h"
#include "game/data/tinkerholt/ObjectPooler.h"
#include "game/data/tinkerholt/Pooling.h"

namespace airport {
namespace {

using engine::GameObject;
using engine::Prefab;
using engine::Quaternion;
using engine::Vector3;
using Tinkerholt::ObjectPooler;
using Pool = ObjectPooler::Pool;

// Records its wake-up and what the hierarchy looked like at that moment.
struct WakeProbe : engine::MonoBehaviour {
    static inline int awakes = 0;
    static inline int childrenSeenAtAwake = -1;
    static inline int enables = 0;
    void Awake() override {
        ++awakes;
        childrenSeenAtAwake = transform()->ChildCount();
    }
    void OnEnable() override { ++enables; }
};

class PoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        WakeProbe::awakes = 0;
        WakeProbe::enables = 0;
        WakeProbe::childrenSeenAtAwake = -1;
    }
    // A root with a probe and one child, so wake order and completeness can be checked.
    const Prefab kCrate{"Crate", [](GameObject& root) {
                            root.AddComponent<WakeProbe>();
                            GameObject::Create("Lid", root.transform());
                        }};

    ObjectPooler* MakePooler(std::vector<Pool> pools) {
        return GameObject::Create("Pooler")->AddComponent<ObjectPooler>(std::move(pools));
    }
};

TEST_F(PoolTest, InstantiateBuildsACompleteCopyBeforeItWakes) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* copy = engine::Instantiate(kCrate, parent->transform());
    EXPECT_EQ(copy->Name(), "Crate(Clone)");
    EXPECT_EQ(copy->transform()->Parent(), parent->transform());
    EXPECT_TRUE(copy->ActiveSelf());
    EXPECT_EQ(WakeProbe::awakes, 1);
    EXPECT_EQ(WakeProbe::childrenSeenAtAwake, 1);  // the child existed when Awake ran

    GameObject* sleeping = engine::Instantiate(kCrate, Vector3(1, 2, 3), Quaternion::Euler(Vector3(0, 90, 0)),
                                               nullptr, false);
    EXPECT_FALSE(sleeping->ActiveSelf());
    EXPECT_EQ(WakeProbe::awakes, 1);  // an inactive copy wakes only when first activated
    EXPECT_EQ(sleeping->transform()->Position(), Vector3(1, 2, 3));
    EXPECT_EQ(sleeping->transform()->Rotation(), Quaternion::Euler(Vector3(0, 90, 0)));
    sleeping->SetActive(true);
    EXPECT_EQ(WakeProbe::awakes, 2);

    // Each copy is its own hierarchy.
    EXPECT_NE(copy->transform()->Find("Lid"), sleeping->transform()->Find("Lid"));
}

TEST_F(PoolTest, InstantiateErrors) {
    EXPECT_THROW(engine::Instantiate(Prefab()), std::invalid_argument);

    GameObject* parent = GameObject::Create("Parent");
    const Prefab broken("Broken", [](GameObject& root) {
        root.AddComponent<WakeProbe>();
        throw std::runtime_error("bad template");
    });
    EXPECT_THROW(engine::Instantiate(broken, parent->transform()), std::runtime_error);
    EXPECT_EQ(parent->transform()->ChildCount(), 0);  // the half-built copy is gone
    EXPECT_EQ(WakeProbe::awakes, 0);

    const Prefab bare("Bare", nullptr);
    GameObject* copy = engine::Instantiate(bare);
    EXPECT_EQ(copy->GetAllComponents().size(), 1u);  // only its Transform
}

TEST_F(PoolTest, PoolerCreatesInactiveCopiesUpFrontUnderTheirParent) {
    GameObject* holder = GameObject::Create("Holder");
    ObjectPooler* pooler = MakePooler({Pool(kCrate, 3), Pool(Prefab("Cone", nullptr), 2, false, holder->transform())});
    ASSERT_EQ(ObjectPooler::Instance(), pooler);
    ASSERT_EQ(pooler->Pools().size(), 2u);
    EXPECT_EQ(pooler->Pools()[0].PooledObjects.size(), 3u);
    EXPECT_EQ(pooler->transform()->ChildCount(), 3);  // no parent set: under the pooler
    EXPECT_EQ(holder->transform()->ChildCount(), 2);
    for (const auto& copy : pooler->Pools()[0].PooledObjects) EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_EQ(WakeProbe::awakes, 0);
    EXPECT_TRUE(pooler->HasPool("Crate"));
    EXPECT_TRUE(pooler->HasPool("Cone"));
}

TEST_F(PoolTest, GetPooledObjectReusesFreeCopiesAndGrowsOnlyWhenAllowed) {
    ObjectPooler* pooler = MakePooler({Pool(kCrate, 2, false), Pool(Prefab("Cone", nullptr), 1, true)});
    GameObject* first = pooler->GetPooledObject("Crate");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(pooler->GetPooledObject("Crate"), first);  // still free until activated
    first->SetActive(true);
    GameObject* second = pooler->GetPooledObject("Crate");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    second->SetActive(true);
    EXPECT_EQ(pooler->GetPooledObject("Crate"), nullptr);  // may not grow
    EXPECT_EQ(pooler->Pools()[0].PooledObjects.size(), 2u);
    Tinkerholt::Pooling::PoolDestroy(first);
    EXPECT_EQ(pooler->GetPooledObject("Crate"), first);

    GameObject* cone = pooler->GetPooledObject("Cone");
    cone->SetActive(true);
    GameObject* grown = pooler->GetPooledObject("Cone");
    ASSERT_NE(grown, nullptr);
    EXPECT_NE(grown, cone);
    EXPECT_FALSE(grown->ActiveSelf());
    EXPECT_EQ(grown->transform()->Parent(), pooler->transform());
    EXPECT_EQ(pooler->Pools()[1].PooledObjects.size(), 2u);

    // A copy destroyed by other code leaves the pool; a growing pool replaces it on demand.
    grown->SetActive(true);
    engine::Object::DestroyImmediate(cone);
    GameObject* replacement = pooler->GetPooledObject("Cone");
    ASSERT_NE(replacement, nullptr);
    EXPECT_EQ(pooler->Pools()[1].PooledObjects.size(), 2u);

    EXPECT_THROW(pooler->GetPooledObject("Nope"), std::out_of_range);
}

TEST_F(PoolTest, InstantiateFromPoolPlacesAndActivatesAsAsked) {
    EXPECT_THROW(Tinkerholt::Pooling::InstantiateFromPool(kCrate, Vector3(), Quaternion::identity()),
                 engine::NullReferenceException);

    MakePooler({Pool(kCrate, 1)});
    const Quaternion turned = Quaternion::Euler(Vector3(0, 0, 45));
    GameObject* taken = Tinkerholt::Pooling::InstantiateFromPool(kCrate, Vector3(4, 0, -2), turned, true);
    ASSERT_NE(taken, nullptr);
    EXPECT_TRUE(taken->ActiveInHierarchy());
    EXPECT_EQ(taken->transform()->Position(), Vector3(4, 0, -2));
    EXPECT_EQ(taken->transform()->Rotation(), turned);
    EXPECT_EQ(WakeProbe::awakes, 1);

    // Exhausted and not growing: nothing is given or moved.
    EXPECT_EQ(Tinkerholt::Pooling::InstantiateFromPool(kCrate, Vector3(9, 9, 9), Quaternion::identity()), nullptr);
    EXPECT_EQ(taken->transform()->Position(), Vector3(4, 0, -2));

    Tinkerholt::Pooling::PoolDestroy(taken);
    EXPECT_FALSE(taken->ActiveSelf());
    Tinkerholt::Pooling::PoolDestroy(nullptr);  // ignored
    GameObject* again = Tinkerholt::Pooling::InstantiateFromPool(kCrate, Vector3(), Quaternion::identity(), false);
    EXPECT_EQ(again, taken);
    EXPECT_FALSE(again->ActiveSelf());
    EXPECT_EQ(WakeProbe::awakes, 1);  // reused, not rebuilt
    EXPECT_EQ(WakeProbe::enables, 1);

    EXPECT_THROW(Tinkerholt::Pooling::InstantiateFromPool(Prefab("Unpooled", nullptr), Vector3(), Quaternion::identity()),
                 std::out_of_range);
}

// The first free copy in the pool's order is given, however the copies were freed: returned to the
// pool, deactivated by other code, freed with a parent that went inactive or by a move under an
// inactive parent; a destroyed copy is never given.
TEST_F(PoolTest, GetPooledObjectGivesTheFirstFreeCopyHoweverItWasFreed) {
    GameObject* holder = GameObject::Create("Holder");
    GameObject* shelf = GameObject::Create("Shelf", holder->transform());
    ObjectPooler* pooler = MakePooler({Pool(Prefab("Cone", nullptr), 130, false, shelf->transform())});
    const auto& copies = pooler->Pools()[0].PooledObjects;
    ASSERT_EQ(copies.size(), 130u);
    for (const auto& copy : copies) copy->SetActive(true);
    ASSERT_EQ(pooler->GetPooledObject("Cone"), nullptr);
    GameObject* elsewhere = GameObject::Create("Elsewhere");
    elsewhere->SetActive(false);

    struct Case {
        const char* what;
        std::vector<std::size_t> freed;  // in the order they are freed
        void (*release)(GameObject& copy, GameObject& inactiveParent);
    };
    const Case cases[] = {
        {"returned", {100, 3, 70}, [](GameObject& c, GameObject&) { Tinkerholt::Pooling::PoolDestroy(&c); }},
        {"deactivated by others", {129, 64, 65}, [](GameObject& c, GameObject&) { c.SetActive(false); }},
        {"moved under an inactive parent", {5, 127, 0}, [](GameObject& c, GameObject& p) { c.transform()->SetParent(p.transform()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (std::size_t i : c.freed) c.release(*copies[i].Get(), *elsewhere);
        std::vector<std::size_t> sorted = c.freed;
        std::sort(sorted.begin(), sorted.end());
        for (std::size_t i : sorted) {
            GameObject* given = pooler->GetPooledObject("Cone");
            ASSERT_EQ(given, copies[i].Get());
            EXPECT_EQ(pooler->GetPooledObject("Cone"), given);  // free until it is active again
            given->transform()->SetParent(shelf->transform());
            given->SetActive(true);
        }
        EXPECT_EQ(pooler->GetPooledObject("Cone"), nullptr);
    }

    // A parent going inactive frees every copy under it; active again, they are all in use.
    shelf->SetActive(false);
    EXPECT_EQ(pooler->GetPooledObject("Cone"), copies[0].Get());
    holder->SetActive(false);
    shelf->SetActive(true);
    EXPECT_EQ(pooler->GetPooledObject("Cone"), copies[0].Get());  // still under an inactive holder
    holder->SetActive(true);
    EXPECT_EQ(pooler->GetPooledObject("Cone"), nullptr);

    // Destroyed copies, free or in use, now or at the end of the frame, are never given.
    GameObject* freeThenDestroyed = copies[10].Get();
    GameObject* destroyedInUse = copies[11].Get();
    freeThenDestroyed->SetActive(false);
    engine::Object::DestroyImmediate(freeThenDestroyed);
    engine::Object::DestroyImmediate(destroyedInUse);
    GameObject* twelfth = copies[12].Get();
    twelfth->SetActive(false);
    EXPECT_EQ(pooler->GetPooledObject("Cone"), twelfth);
    EXPECT_EQ(copies.size(), 128u);
    engine::Object::DestroyImmediate(shelf);
    EXPECT_EQ(pooler->GetPooledObject("Cone"), nullptr);
    EXPECT_TRUE(copies.empty());
}

// Copies kept under another parent outlive their pooler and go on changing safely.
TEST_F(PoolTest, CopiesOutliveTheirPooler) {
    GameObject* holder = GameObject::Create("Holder");
    ObjectPooler* pooler = MakePooler({Pool(Prefab("Cone", nullptr), 2, false, holder->transform())});
    GameObject* copy = pooler->GetPooledObject("Cone");
    engine::Object::DestroyImmediate(pooler->gameObject());  // freed at once: no callback runs
    copy->SetActive(true);
    holder->SetActive(false);
    EXPECT_TRUE(copy->ActiveSelf());
    engine::Object::DestroyImmediate(holder);
}

TEST_F(PoolTest, BadPoolsAreSkippedWithAnError) {
    engine::LogCapture log;
    ObjectPooler* pooler = MakePooler({Pool(Prefab(), 2), Pool(kCrate, 1), Pool(Prefab("Crate", nullptr), 4),
                                       Pool(Prefab("Cone", nullptr), -3)});
    EXPECT_EQ(log.Messages(engine::LogType::Error).size(), 2u);
    ASSERT_EQ(pooler->Pools().size(), 2u);
    EXPECT_EQ(pooler->Pools()[0].PooledObjects.size(), 1u);
    EXPECT_TRUE(pooler->Pools()[1].PooledObjects.empty());
    EXPECT_EQ(pooler->transform()->ChildCount(), 1);
}

}  // namespace
}  // namespace airport
