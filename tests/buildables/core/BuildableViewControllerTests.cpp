// The view controller puts the model of a skin in place under itself and tells when it is ready.
#include <gtest/gtest.h>

#include <vector>

#include "buildables/core/BuildableViewController.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Transform.h"
#include "foundation/config/BuildableSkin.h"
#include "engine/ScriptableObject.h"
#include "rx/Observable.h"

namespace airport {
namespace {

TEST(BuildableViewController, SwitchesToTheSkinsModelAndIsReadyOnceItIsLoaded) {
    auto blue = engine::ScriptableObject::CreateInstance<BuildableSkin>();
    blue->Set("desk_blue", "SP_Desk_Blue");
    auto red = engine::ScriptableObject::CreateInstance<BuildableSkin>();
    red->Set("desk_red", "SP_Desk_Red");
    engine::GameObject* desk = engine::GameObject::Create("Desk");
    auto* controller = desk->AddComponent<BuildableViewController>();
    // The template is filed under the first text given to the skin's Set, which is how SwitchView
    // finds the model for a skin.
    controller->SetViewTemplate("desk_blue", engine::Prefab("DeskBlue", nullptr));
    controller->SetViewTemplate("desk_red", engine::Prefab("DeskRed", nullptr));
    std::vector<bool> ready;
    auto subscription = controller->SkinReady.Subscribe([&](bool value) { ready.push_back(value); });

    controller->SwitchView(blue.get());
    ASSERT_NE(controller->ViewObject(), nullptr);
    // Kept for its address alone. After the next switch it is compared but not dereferenced, as
    // the old model may be gone.
    engine::GameObject* first = controller->ViewObject();
    EXPECT_EQ(first->Name(), "DeskBlue(Clone)");
    EXPECT_EQ(first->transform()->Parent(), desk->transform());
    EXPECT_EQ(controller->View(), nullptr);  // the model carries no view component

    controller->SwitchView(red.get());
    EXPECT_EQ(controller->ViewObject()->Name(), "DeskRed(Clone)");
    EXPECT_NE(controller->ViewObject(), first);
    // Two switches leave four values, a false ahead of each true, so a listener learns that the
    // model is not ready before it hears that the new one is.
    EXPECT_EQ(ready, (std::vector<bool>{false, true, false, true}));

    controller->SwitchView(nullptr);  // nothing to show: the current model stays
    EXPECT_EQ(controller->ViewObject()->Name(), "DeskRed(Clone)");
    // The subscription's lambda holds a reference to the local vector, so it is ended before that
    // vector goes out of scope.
    subscription.Dispose();
}

TEST(BuildableViewController, ASkinWithoutATemplateGetsAnEmptyModel) {
    auto skin = engine::ScriptableObject::CreateInstance<BuildableSkin>();
    skin->Set("plain", "SP_Plain");
    auto* controller = engine::GameObject::Create("Desk")->AddComponent<BuildableViewController>();
    controller->SwitchView(skin.get());
    ASSERT_NE(controller->ViewObject(), nullptr);
    // The empty object takes the skin's own key as its name, without the "(Clone)" of an
    // instantiated template.
    EXPECT_EQ(controller->ViewObject()->Name(), "plain");
    // Readiness is still reached without a template, so code waiting for it is not left hanging.
    EXPECT_TRUE(controller->SkinReady.Value());
}

}  // namespace
}  // namespace airport
