// The look of a buildable and the builder's settings: skins shipped and added at run time, the
// event skins, the particle settings of the default pack, and the refusal of broken ones.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "game/data/config/BuildableParticlesInfo.h"
#include "game/data/config/BuildableSkin.h"
#include "game/data/config/BuildableViewInfo.h"
#include "game/data/config/BuilderConfigInfo.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/support/TestPack.h"
#include "game/data/config/LiveEventData.h"

namespace airport {
namespace {

using airport::testing::TestPack;
using nlohmann::json;

// A view with two shipped skins, and two more skins that stay outside it until a test adds them.
// The view and the skins are linked by address, so they are all members of one fixture and live
// equally long.
class Skins : public ::testing::Test {
protected:
    // red_ and winterSkin_ are deliberately not given to the view here, so a test can compare its
    // answers before and after adding them. The last argument of view_.Set is the default skin,
    // which is also one of the listed ones.
    void SetUp() override {
        winter_.SetId("winter");
        plain_.Set("plain", "Miniatures/plain");
        red_.Set("red", "Miniatures/red");
        // Names the winter event but is not event content.
        notEvent_.Set("not_event", "Miniatures/not_event", &winter_, false);
        winterSkin_.Set("winter_skin", "Miniatures/winter", &winter_, true);
        view_.Set("view", {&plain_, &notEvent_}, &plain_);
    }

    LiveEventData winter_;
    BuildableSkin plain_, red_, notEvent_, winterSkin_;
    BuildableViewInfo view_;
};

// Adding does not look for duplicates, so red_ appears twice, while a null skin is dropped.
// Skins() joins the shipped list and the added one, and AdditionalSkins() holds just the added
// part, hence 4 entries against 2. The initial miniature still comes from the default skin.
TEST_F(Skins, AddedSkinsComeLastAndAreKeptTwice) {
    view_.AddAdditionalSkin(&red_);
    view_.AddAdditionalSkin(&red_);
    view_.AddAdditionalSkin(nullptr);
    EXPECT_EQ(view_.Skins(), (std::vector<BuildableSkin*>{&plain_, &notEvent_, &red_, &red_}));
    EXPECT_EQ(view_.AdditionalSkins().size(), 2u);
    EXPECT_EQ(view_.GetInitialMiniature(), "Miniatures/plain");
}

TEST_F(Skins, EventSkinIsFoundOnlyAmongEventContent) {
    // notEvent_ points to the same event, but its event flag is false, so the search must pass
    // over it. Matching on the event alone would return it here.
    EXPECT_EQ(view_.GetSkinByEventId("winter"), nullptr);
    view_.AddAdditionalSkin(&winterSkin_);
    EXPECT_EQ(view_.GetSkinByEventId("winter"), &winterSkin_);
    // Ids are compared exactly, including upper and lower case.
    EXPECT_EQ(view_.GetSkinByEventId("Winter"), nullptr);
    EXPECT_EQ(view_.GetSkinByEventId(""), nullptr);
}

TEST_F(Skins, DefaultSkinIsKnownByItsId) {
    // A separate object with the same id but another miniature, so a comparison by address or by
    // look would answer differently.
    BuildableSkin samePlain;
    samePlain.Set("plain", "Miniatures/other");
    EXPECT_TRUE(view_.IsDefaultSkin(&plain_));
    EXPECT_TRUE(view_.IsDefaultSkin(&samePlain));
    EXPECT_FALSE(view_.IsDefaultSkin(&red_));
    EXPECT_FALSE(view_.IsDefaultSkin(nullptr));
    // A view that was never set has no default skin, and both calls must cope with that.
    BuildableViewInfo bare;
    EXPECT_FALSE(bare.IsDefaultSkin(&plain_));
    EXPECT_EQ(bare.GetInitialMiniature(), "");
}

// Every shipped skin names the view that lists it, so the texts that say whose skin it is (the
// shop's pack details and reward lines: "Skin for #BUILDABLE") have a buildable to name.
TEST(ShippedSkins, EachNamesTheViewThatListsIt) {
    const std::unique_ptr<ContentPack> pack = ContentPack::Load(airport::testing::DefaultContentRoot().string());
    ASSERT_NE(pack, nullptr);
    // Adds up the lengths of all the views' lists for comparison with the number of skins in the
    // pack. A skin that no view lists leaves the sum short. A skin listed by two views fails
    // inside the loop, since it can name only one of them.
    int listed = 0;
    for (BuildableViewInfo* view : pack->All<BuildableViewInfo>())
        for (BuildableSkin* skin : view->Skins()) {
            ++listed;
            ASSERT_NE(skin->BuildableView(), nullptr) << skin->Id() << " names no view";
            EXPECT_EQ(skin->BuildableView(), view) << skin->Id();
            EXPECT_FALSE(view->NameKey().empty()) << view->Id();
        }
    EXPECT_EQ(listed, static_cast<int>(pack->All<BuildableSkin>().size())) << "every skin is listed by one view";
}

// The particle settings come as two objects: one with the mesh, life time, heights and gradient,
// and one with a state for each of construction, validation and selling.
TEST(BuildableParticles, DefaultPackHoldsTheDustOfEachMoment) {
    const std::unique_ptr<ContentPack> pack = ContentPack::Load(testing::DefaultContentRoot().string());
    const BuildableParticlesInfo* info = pack->Get<BuildableParticlesInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->MainParticleMesh(), "Meshes/ME_Particle_DustCloud");
    EXPECT_GT(info->ParticleLifeTime(), 0.0f);
    // The flag selects between two heights, and the one for false must be the greater.
    EXPECT_GT(info->MainParticleHeight(false), info->MainParticleHeight(true));
    EXPECT_EQ(info->MainParticleGradient().colorKeys().size(), 2u);

    const BuildableParticlesStateInfo* states = pack->Get<BuildableParticlesStateInfo>();
    ASSERT_NE(states, nullptr);
    // The list holds addresses so the loop looks at the pack's own states and copies none of them.
    for (const ParticleState* state : {&states->ConstructionParticles(), &states->ValidateParticles(), &states->SellParticles()})
        EXPECT_TRUE(state->Plays());
    EXPECT_FLOAT_EQ(states->ValidateParticles().CustomTrailYSize(), 1.5f);
}

// Shows the same rule twice, on a default-constructed state and on one loaded from a file.
TEST(BuildableParticles, AStateWithoutATemplatePlaysNothing) {
    ParticleState none;
    EXPECT_FALSE(none.Plays());
    TestPack pack;
    // Unlike the required keys in the cases further down, particleTemplate may be absent: the pack
    // still loads and the state simply does not play.
    pack.Edit("builder/buildable_particles_state_info.json", [](json& j) { j["sellParticles"].erase("particleTemplate"); });
    const std::unique_ptr<ContentPack> loaded = ContentPack::Load(pack.Root());
    const BuildableParticlesStateInfo* states = loaded->Get<BuildableParticlesStateInfo>();
    ASSERT_NE(states, nullptr);
    EXPECT_FALSE(states->SellParticles().Plays());
    // The other states of the same file must be unaffected by the one that lost its template.
    EXPECT_TRUE(states->ConstructionParticles().Plays());
}

// One broken setting and the refusal it must cause. Here breakIt receives the whole JSON file, so
// its keys and the expected field path both start at the top level.
struct BrokenLook {
    const char* name;
    std::string file;  // under config/
    std::function<void(json&)> breakIt;
    std::string field;
    std::string reason;
};

// Prints the case name in failure messages. It has to share the namespace of BrokenLook for
// GoogleTest to find it.
void PrintTo(const BrokenLook& c, std::ostream* out) { *out << c.name; }

class BrokenLookOrBuilderSetting : public ::testing::TestWithParam<BrokenLook> {};

// Spoils one file, then expects the load to name that file, the field and the reason. The file is
// given without "config/" for the edit and with it for the refusal.
TEST_P(BrokenLookOrBuilderSetting, IsRefusedWithFileFieldAndReason) {
    const BrokenLook& c = GetParam();
    TestPack pack;
    pack.Edit(c.file, c.breakIt);
    pack.ExpectRefused(c.field, c.reason, "config/" + c.file);
}

// Paths below config/, shared by several cases each or used once, so that a moved file needs a
// change in one place.
const std::string kView = "buildables/views/shop_view.json";
const std::string kSkin = "buildable_skins/shop_skin_default.json";
const std::string kBuilder = "BuilderConfigInfo.json";
const std::string kParticles = "builder/buildable_particles_info.json";
const std::string kStates = "builder/buildable_particles_state_info.json";

// Each case breaks one rule, and the wording shows where the limit lies: speed and life time "must
// be above 0", so 0 itself is refused, while worker counts, durations and heights are refused at
// -1 or -0.1 as negative. The index in "skins[3]" is that of the id just appended, so it relies on
// the shop view shipping with exactly three skins and must follow if that number changes. Brace
// lists such as {2, 0, 0, 1} become JSON arrays, and the 2 is why the colour is refused at index
// 0. A field the loader does not know is refused too.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenLookOrBuilderSetting,
    ::testing::Values(
        BrokenLook{"ViewWithoutDefaultSkin", kView, [](json& j) { j.erase("defaultSkin"); }, "defaultSkin", "missing"},
        BrokenLook{"ViewWithUnknownSkin", kView, [](json& j) { j["skins"].push_back("no_skin"); }, "skins[3]",
                   "unknown reference 'no_skin'"},
        BrokenLook{"ViewWithEmptyTemplateId", kView, [](json& j) { j["templateId"] = ""; }, "templateId", "must not be empty"},
        BrokenLook{"ViewWithoutNameKey", kView, [](json& j) { j.erase("nameKey"); }, "nameKey", "missing"},
        BrokenLook{"DefaultSkinOfAnotherType", kView, [](json& j) { j["defaultSkin"] = "shop"; }, "defaultSkin",
                   "is not a BuildableSkin"},
        BrokenLook{"SkinWithoutMiniature", kSkin, [](json& j) { j["miniature"] = ""; }, "miniature", "must not be empty"},
        BrokenLook{"EventSkinWithoutEvent", kSkin, [](json& j) { j["isEventContent"] = true; }, "event", "must name its live event"},
        BrokenLook{"StillDragSpeed", kBuilder, [](json& j) { j["infrastructureMoveTowardsFingerSpeed"] = 0; },
                   "infrastructureMoveTowardsFingerSpeed", "must be above 0"},
        BrokenLook{"NegativeStartingWorkers", kBuilder, [](json& j) { j["startingWorkersExterior"] = -1; }, "startingWorkersExterior",
                   "must not be negative"},
        BrokenLook{"MissingStartingWorkers", kBuilder, [](json& j) { j.erase("startingWorkersInterior"); }, "startingWorkersInterior",
                   "missing"},
        BrokenLook{"NegativeTweenDuration", kBuilder, [](json& j) { j["tweenDurationInfrastructureSpawn"] = -0.1; },
                   "tweenDurationInfrastructureSpawn", "must not be negative"},
        BrokenLook{"TweenOfTwoParts", kBuilder, [](json& j) { j["tweenInfrastructureSpawn"] = {1, 1}; }, "tweenInfrastructureSpawn",
                   ""},
        BrokenLook{"NoParticleLifeTime", kParticles, [](json& j) { j["particleLifeTime"] = 0; }, "particleLifeTime",
                   "must be above 0"},
        BrokenLook{"ParticleMeshUnnamed", kParticles, [](json& j) { j["mainParticleMesh"] = ""; }, "mainParticleMesh",
                   "must not be empty"},
        BrokenLook{"ParticleColourOutOfRange", kParticles, [](json& j) { j["subParticleStartColor"] = {2, 0, 0, 1}; },
                   "subParticleStartColor[0]", ""},
        BrokenLook{"NegativeEffectHeight", kStates, [](json& j) { j["validateParticles"]["customYSize"] = -1; },
                   "validateParticles.customYSize", "must not be negative"},
        BrokenLook{"UnknownStateField", kStates, [](json& j) { j["sellParticles"]["loop"] = true; }, "sellParticles.loop",
                   "unknown field"}),
    [](const ::testing::TestParamInfo<BrokenLook>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace airport
