// An asset destroyed elsewhere while the cache looks it up during its own destruction.
#include <gtest/gtest.h>

#include <string>

#include "engine/Resources.h"
#include "engine/ScriptableObject.h"

namespace airport::engine {
namespace {

// An asset that looks itself up again while it is being destroyed (as a registry asset that
// re-reads its folder on teardown would).
class SelfLookupAsset : public ScriptableObject {
public:
    ScriptableObject* foundDuringDestroy = nullptr;
    std::string nameAfterLookup;

protected:
    void OnDestroy() override {
        foundDuringDestroy = Resources::Load<SelfLookupAsset>("destroy/self");
        nameAfterLookup = Name();  // the asset itself must still exist here
    }
};
const AssetTypeRegistration<SelfLookupAsset> kSelfLookupAsset("SelfLookupAsset");

// Destroying a cached asset from outside Resources: its own OnDestroy may call Resources, which
// must not free the asset while that callback still runs; afterwards the next load reads afresh.
TEST(ResourcesDestroy, AssetDestroyedElsewhereIsNotFreedDuringItsOwnOnDestroy) {
    Resources::RegisterJson("destroy/self", "{}");
    auto* asset = Resources::Load<SelfLookupAsset>("destroy/self");
    ASSERT_NE(asset, nullptr);
    Object::DestroyImmediate(asset);
    auto* again = Resources::Load<SelfLookupAsset>("destroy/self");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->IsAlive());
}

}  // namespace
}  // namespace airport::engine
