// The shop entry's icon under test: the experiment variable of its name picks the icon by its
// value, other names and values that name no icon change nothing, and only additions after the
// component started count; the pack's table and the HUD icon made from it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteLooks.h"
#include "engine/ui/Graphic.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/IconTable.h"
#include "game/data/config/ShopIconABTestingInfo.h"
#include "game/data/config/support/TestPack.h"
#include "game/screens/shop/ShopIconABTesting.h"
#include "game/services/startup/PlayFabClientUtils.h"

namespace airport {
namespace shop_icon_ab_testing_tests {

TEST(ShopIconABTesting, AValueNamesAnIconOnlyAsAWholeDecimalIndexInTheList) {
    const struct {
        const char* value;
        int index;
    } cases[] = {{"0", 0}, {"1", 1}, {"2", 2}, {"3", -1}, {"-1", -1}, {"1.5", -1}, {"one", -1}, {"", -1}, {" 1", -1}, {"1 ", -1},
                 {"99999999999999999999", -1}};
    for (const auto& c : cases) EXPECT_EQ(ShopIconABTesting::IconIndex(c.value, 3), c.index) << '"' << c.value << '"';
}

TEST(ShopIconABTesting, TheVariableOfItsNameSetsTheIconEachTimeItIsAddedAfterTheStart) {
    auto& variables = PlayFabClientUtils::ABTestingVariables();
    engine::GameObject* object = engine::GameObject::Create("ShopIcon");
    auto* image = object->AddComponent<engine::ui::Image>();
    image->sprite = "a";
    object->AddComponent<ShopIconABTesting>("shop_icon", std::vector<std::string>{"a", "b", "c"});
    variables.Add({"shop_icon", "2"});
    engine::EngineLoop::Step(1);
    EXPECT_EQ(image->sprite, "a") << "added before the component started";

    const struct {
        const char* name;
        const char* value;
        const char* sprite;
    } steps[] = {
        {"other_test", "1", "a"},  // another experiment
        {"shop_icon", "1", "b"},   // the list's second icon
        {"shop_icon", "7", "b"},   // outside the list: unchanged
        {"shop_icon", "x", "b"},   // not a number: unchanged
        {"shop_icon", "2", "c"},   // a later addition sets it again
    };
    for (const auto& step : steps) {
        variables.Add({step.name, step.value});
        EXPECT_EQ(image->sprite, step.sprite) << step.name << " = " << step.value;
    }
}

TEST(ShopIconABTesting, ThePacksTableGivesTheHudIconItsFirstIconAndEveryIconDraws) {
    const auto pack = ContentPack::Load(airport::testing::DefaultContentRoot().string());
    ASSERT_TRUE(pack);
    const ShopIconABTestingInfo* info = pack->Get<ShopIconABTestingInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->ABTestingId(), "shop_icon");
    ASSERT_GE(info->ShopIcons().size(), 2u);
    IconTable::InstallLooks(*pack);
    for (const std::string& icon : info->ShopIcons()) EXPECT_NE(engine::SpriteLooks::Find(icon), nullptr) << icon;

    engine::GameObject* button = engine::GameObject::Create("GoToShopButton");
    ShopIconABTesting* test = ShopIconABTesting::AddTo(button, info);
    ASSERT_NE(test, nullptr);
    engine::EngineLoop::Step(1);
    EXPECT_EQ(test->ShopImage()->sprite, info->ShopIcons().front());
    PlayFabClientUtils::ABTestingVariables().Add({"shop_icon", "1"});
    EXPECT_EQ(test->ShopImage()->sprite, info->ShopIcons()[1]);
    EXPECT_EQ(ShopIconABTesting::AddTo(button, nullptr), nullptr) << "no table: no icon";
}

}  // namespace shop_icon_ab_testing_tests
}  // namespace airport
