/*
 * Checks that a DebugBuildable refuses the save-related calls made here by throwing
 * std::logic_error.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/scene/buildables/core/DebugBuildable.h"
#include "engine/GameObject.h"

namespace airport {
namespace {

TEST(DebugBuildableTest, EverySaveHookRefusesAsNotImplemented) {
    auto* buildable = engine::GameObject::Create("Debug")->AddComponent<DebugBuildable>();
    EXPECT_THROW(buildable->GetTableName(), std::logic_error);
    EXPECT_THROW(buildable->AddToSave(), std::logic_error);
    EXPECT_THROW(buildable->MoveInSave(), std::logic_error);
    EXPECT_THROW(buildable->ActivateInSave(), std::logic_error);
    EXPECT_THROW(buildable->RemoveFromSave(), std::logic_error);
    EXPECT_THROW(buildable->GetStashedBuildablesOfSameType(), std::logic_error);
    // EXPECT_THROW checks the type but not the text, so AddToSave() is called once more to inspect
    // its message. The earlier check on the same call already covers the case where nothing is
    // thrown.
    try {
        buildable->AddToSave();
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("not implemented"), std::string::npos);
    }
}

}  // namespace
}  // namespace airport
