/*
 * These tests reduce a click's raycast hits to one selectable object and follow the current
 * selection, which is static state read through ObjectSelected(). The first two call the static
 * functions with no ObjectFocuser in the scene; the third adds the component before it changes the
 * UI manager's view and homepage mode.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/scene/ui/ObjectFocuser.h"
#include "game/scene/ui/UIManager.h"

namespace airport {
namespace object_focuser_tests {

// The focusable part sits on "Body", one level below the root, because a hit on a top-level object
// is skipped by the click search. The outline starts inactive, so finding it active later shows
// that a selection turned it on.
struct Selectable {
    engine::GameObject* root;
    FocusableObject* focusable;
    engine::GameObject* outline;
    explicit Selectable(const char* name) {
        root = engine::GameObject::Create(name);
        auto* body = engine::GameObject::Create("Body", root->transform());
        focusable = body->AddComponent<FocusableObject>();
        outline = engine::GameObject::Create("Outline", body->transform());
        outline->SetActive(false);
        focusable->_selectionMesh = outline;
        focusable->SetIsSelectable(true);
    }
};

TEST(ObjectFocuser, ClosestSelectableHitWinsAndTopLevelHitsAreSkipped) {
    Selectable near("Near"), far("Far");
    auto* bare = engine::GameObject::Create("Wall");
    auto* bareChild = engine::GameObject::Create("Brick", bare->transform());
    auto* topLevel = engine::GameObject::Create("TopLevel");
    topLevel->AddComponent<FocusableObject>();
    const std::vector<RaycastHit> hits = {
        {far.focusable->transform(), 12}, {bareChild->transform(), 7}, {near.focusable->transform(), 9}, {topLevel->transform(), 1}};
    // By distance the order is 1 (top level, skipped), 7 (no focusable on it or its parent), 9
    // (near) and 12 (far), so near wins.
    EXPECT_EQ(ObjectFocuser::FindClosestSelectableToClick(hits, 4), near.focusable);
    // The second argument limits how many hits are looked at, in list order and not by distance:
    // with 1 only the far hit at 12 is seen, with 0 none.
    EXPECT_EQ(ObjectFocuser::FindClosestSelectableToClick(hits, 1), far.focusable);
    EXPECT_EQ(ObjectFocuser::FindClosestSelectableToClick(hits, 0), nullptr);
    // A hit on a child of the selectable object finds it through its parent.
    auto* wheel = engine::GameObject::Create("Wheel", near.focusable->transform());
    EXPECT_EQ(ObjectFocuser::FindClosestSelectableToClick({{wheel->transform(), 3}}, 1), near.focusable);
    EXPECT_EQ(ObjectFocuser::FindClosestSelectableToClick({{near.root->transform(), 3}}, 1), nullptr);
}

TEST(ObjectFocuser, SelectionNotifiesOutlinesAndFollowsSelectability) {
    Selectable pax("Pax"), other("Other");
    std::vector<FocusableObject*> seen;
    // Skip(1) drops the current value that is handed over on subscribing, so the list holds later
    // selections only.
    auto sub = ObjectFocuser::ObjectSelected().Skip(1).Subscribe([&](FocusableObject* f) { seen.push_back(f); });
    ObjectFocuser::SetObjectSelected(pax.focusable);
    ObjectFocuser::SetObjectSelected(pax.focusable);
    EXPECT_EQ(seen.size(), 2u);  // the same object twice: told twice
    EXPECT_TRUE(pax.outline->ActiveSelf());
    ObjectFocuser::SetObjectSelected(other.focusable);
    EXPECT_FALSE(pax.outline->ActiveSelf());
    pax.focusable->SetIsSelectable(false);  // no longer watched
    EXPECT_EQ(ObjectFocuser::ObjectSelected().Value(), other.focusable);
    // Withdrawing selectability clears the selection only when the object is the selected one; pax
    // had already lost it to other above.
    other.focusable->SetIsSelectable(false);
    EXPECT_EQ(ObjectFocuser::ObjectSelected().Value(), nullptr);
    EXPECT_FALSE(other.outline->ActiveSelf());
    seen.clear();
    // With nothing selected, false publishes nothing, while true publishes the null selection once
    // more.
    ObjectFocuser::ClearSelection(false);
    EXPECT_TRUE(seen.empty());
    ObjectFocuser::ClearSelection(true);
    EXPECT_EQ(seen.size(), 1u);
    ObjectFocuser::SetObjectSelected(pax.focusable);  // not selectable: nothing
    EXPECT_EQ(ObjectFocuser::ObjectSelected().Value(), nullptr);
    sub.Dispose();
}

TEST(ObjectFocuser, ExteriorViewAndHygieneModeDeselect) {
    engine::GameObject::Create("Focuser")->AddComponent<ObjectFocuser>();
    Selectable pax("Pax");
    UIManager::IsExteriorView().SetValue(false);
    ObjectFocuser::SetObjectSelected(pax.focusable);
    UIManager::IsExteriorView().SetValue(false);
    EXPECT_EQ(ObjectFocuser::ObjectSelected().Value(), pax.focusable);  // to the interior: kept
    UIManager::IsExteriorView().SetValue(true);
    EXPECT_EQ(ObjectFocuser::ObjectSelected().Value(), nullptr);
    ObjectFocuser::SetObjectSelected(pax.focusable);
    UIManager::CurrentHomepageMode().SetValue(HomepageMode::Hygiene);
    EXPECT_EQ(ObjectFocuser::ObjectSelected().Value(), nullptr);
    // A destroyed object never stays selected.
    UIManager::CurrentHomepageMode().SetValue(HomepageMode::Default);
    ObjectFocuser::SetObjectSelected(pax.focusable);
    // The focusable is on the root's child, so this also covers destruction that comes down from a
    // parent.
    engine::Object::DestroyImmediate(pax.root);
    EXPECT_EQ(ObjectFocuser::ObjectSelected().Value(), nullptr);
}

}  // namespace object_focuser_tests
}  // namespace airport
