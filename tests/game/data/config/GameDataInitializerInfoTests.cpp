// The game-data initializer's settings in the content pack: the designed id lists and a stage
// time-out that a real-time wait can count.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "game/data/config/ContentPack.h"
#include "game/data/config/GameDataInitializerInfo.h"
#include "game/data/config/support/TestPack.h"

namespace airport {
namespace {

using airport::testing::TestPack;
using nlohmann::json;

// Edit takes this bare name, while the refusal is expected to name the file with config/ in front.
constexpr const char* kFile = "GameDataInitializerInfo.json";

// Pins the shipped values, the order of the airline ids included, so a change to the default pack
// has to be made here too.
TEST(GameDataInitializerInfo, TheDefaultPackDesignsTheListsAndTheTimeOut) {
    auto pack = ContentPack::Load(testing::DefaultContentRoot().string());
    const auto* info = pack->Get<GameDataInitializerInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->FarmableAirlinesIds(), (std::vector<std::string>{"airline_horizon", "airline_swiftjet", "airline_oceania"}));
    EXPECT_TRUE(info->RemoteAirlines().empty());
    EXPECT_FLOAT_EQ(info->StageTimeoutSeconds(), 30.0f);
}

// One time-out to refuse. json() is null and stands for a missing field, whereas json(0) is a
// number and is written to the file as 0.
struct Refused {
    const char* name;
    json timeout;  // null: the field taken away
    std::string reason;
};
void PrintTo(const Refused& c, std::ostream* out) { *out << c.name; }

class GameDataInitializerInfoRefusal : public ::testing::TestWithParam<Refused> {};

TEST_P(GameDataInitializerInfoRefusal, RefusesATimeOutThatCannotBeWaited) {
    TestPack pack;
    // The field is erased first in every case and put back only if the case has a value, so
    // Missing runs through the same steps as the others.
    pack.Edit(kFile, [](json& j) { j.erase("stageTimeoutSeconds"); });
    const json timeout = GetParam().timeout;
    if (!timeout.is_null()) pack.Edit(kFile, [&timeout](json& j) { j["stageTimeoutSeconds"] = timeout; });
    pack.ExpectRefused("stageTimeoutSeconds", GetParam().reason, std::string("config/") + kFile);
}

// The accepted range is above 0 and up to 86400 seconds, one day. Zero and 86401 sit just outside
// its two ends, and Text covers a value of the wrong type.
INSTANTIATE_TEST_SUITE_P(Cases, GameDataInitializerInfoRefusal,
                         ::testing::Values(Refused{"Missing", json(), "missing"}, Refused{"Zero", json(0), "above 0"},
                                           Refused{"Negative", json(-5), "above 0"}, Refused{"BeyondADay", json(86401), "at most 86400"},
                                           Refused{"Text", json("soon"), "expected"}),
                         [](const ::testing::TestParamInfo<Refused>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace airport
