/*
 * Checks observable values that are stored as assets. Loading reads the JSON fields and enabling
 * then sets the current value, either from the initial value or from the type's default. Each
 * enable also replaces the property, so a subscriber has to subscribe again to hear later writes.
 * Fields of the wrong type must make the whole load fail instead of being converted.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/ScriptableObject.h"
#include "game/data/tinkerholt/ReactiveVariable.h"

namespace airport {
// Named, so that the using-directive stays in this file in a merged-source build.
namespace reactive_variable_tests {

using engine::LogCapture;
using engine::LogType;
using engine::Resources;
using namespace Tinkerholt;

// Lets a test enable the asset again, as the engine does when it reloads it.
struct ReenabledInt : IntReactiveVariable {
    void Enable() { OnEnable(); }
};

// The assets that leave out useInitialValue still start from their initial value, so an absent
// flag counts as true. Only Count switches it off: it starts at 0 but keeps 7 readable as its
// initial value.
TEST(ReactiveVariableTest, LoadedAssetsStartFromTheirInitialValueOrTheDefault) {
    Resources::RegisterJson("config/Vars/Tab", R"({"$type": "StringReactiveVariable", "initialValue": "Liveries"})");
    Resources::RegisterJson("config/Vars/Count", R"({"$type": "IntReactiveVariable", "initialValue": 7, "useInitialValue": false})");
    Resources::RegisterJson("config/Vars/Flag", R"({"$type": "BooleanReactiveVariable", "initialValue": true})");
    Resources::RegisterJson("config/Vars/Ratio", R"({"$type": "FloatReactiveVariable", "initialValue": 2})");
    Resources::RegisterJson("config/Vars/Big", R"({"$type": "LongReactiveVariable", "initialValue": 1099511627776})");
    Resources::RegisterJson("config/Vars/Empty", R"({"$type": "StringReactiveVariable"})");

    EXPECT_EQ(Resources::Load<StringReactiveVariable>("config/Vars/Tab")->Value(), "Liveries");
    auto* count = Resources::Load<IntReactiveVariable>("config/Vars/Count");
    EXPECT_EQ(count->Value(), 0);  // not using its initial value
    EXPECT_EQ(count->InitialValue(), 7);
    EXPECT_TRUE(Resources::Load<BooleanReactiveVariable>("config/Vars/Flag")->Value());
    EXPECT_EQ(Resources::Load<FloatReactiveVariable>("config/Vars/Ratio")->Value(), 2.0f);
    // The number in the JSON is 2 to the power of 40, too large for 32 bits, so a narrowing step
    // while reading would show up here.
    EXPECT_EQ(Resources::Load<LongReactiveVariable>("config/Vars/Big")->Value(), std::int64_t{1} << 40);
    EXPECT_EQ(Resources::Load<StringReactiveVariable>("config/Vars/Empty")->Value(), "");
    // Found by "$type" without naming the class.
    EXPECT_NE(dynamic_cast<IntReactiveVariable*>(Resources::Load("config/Vars/Count")), nullptr);
}

TEST(ReactiveVariableTest, MistypedValuesFailTheLoadWithAnError) {
    // Covers text for a number, a fraction for an integer, 3000000000 above the 32-bit limit of
    // 2147483647, a number for a flag or a text, and text for a flag.
    const char* bad[] = {
        R"({"$type": "IntReactiveVariable", "initialValue": "3"})",
        R"({"$type": "IntReactiveVariable", "initialValue": 2.5})",
        R"({"$type": "IntReactiveVariable", "initialValue": 3000000000})",
        R"({"$type": "BooleanReactiveVariable", "initialValue": 1})",
        R"({"$type": "StringReactiveVariable", "initialValue": 5})",
        R"({"$type": "FloatReactiveVariable", "useInitialValue": "yes"})",
    };
    int i = 0;
    for (const char* json : bad) {
        // Each case gets its own path, so no load can be answered by what an earlier case
        // registered.
        const std::string path = "config/Bad/" + std::to_string(i++);
        Resources::RegisterJson(path, json);
        // A new capture for each case keeps the expected count at one error per failed load.
        LogCapture log;
        EXPECT_EQ(Resources::Load(path), nullptr) << json;
        EXPECT_EQ(log.Messages(LogType::Error).size(), 1u) << json;
    }
}

TEST(ReactiveVariableTest, WritesNotifyOnChangeAndEnablingMakesANewProperty) {
    auto asset = engine::ScriptableObject::CreateInstance<ReenabledInt>();
    EXPECT_EQ(asset->Value(), 0);
    std::vector<int> before;
    auto sub = asset->Property().Subscribe([&](const int& v) { before.push_back(v); });
    // The subscriber already has 0 from subscribing. It then hears 4 once and the 5 written
    // directly to the property, because SetValue on the asset and on the property change the same
    // value.
    asset->SetValue(4);
    asset->SetValue(4);  // equal: nobody hears it
    asset->Property().SetValue(5);
    EXPECT_EQ(before, (std::vector<int>{0, 4, 5}));

    asset->SetInitialValue(9);
    EXPECT_EQ(asset->Value(), 5);  // only the next enable uses it
    asset->Enable();
    EXPECT_EQ(asset->Value(), 9);
    asset->SetValue(10);
    EXPECT_EQ(before, (std::vector<int>{0, 4, 5}));  // the old subscription stays with the old property

    std::vector<int> after;
    auto again = asset->Property().Subscribe([&](const int& v) { after.push_back(v); });
    asset->SetUseInitialValue(false);
    asset->Enable();
    EXPECT_EQ(asset->Value(), 0);
    // The second subscriber got 10 on subscribing. The reset to 0 happened on the property made by
    // the enable, so it is not heard here.
    EXPECT_EQ(after, std::vector<int>{10});
    sub.Dispose();
    again.Dispose();
    engine::Object::DestroyImmediate(asset.get());
}

}  // namespace reactive_variable_tests
}  // namespace airport
