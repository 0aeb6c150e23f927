// Loading placeholders: the shapes a root view builds over its parts while its status is visible,
// and placeholder items standing in a reactive list until its items arrive.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/data/orvelle/Skeleton.h"
#include "game/data/orvelle/SkeletonExtensions.h"
#include "rx/Subject.h"

namespace airport::Orvelle {
namespace skeleton_tests {

using engine::GameObject;
using engine::ui::Rect;
using engine::ui::RectTransform;

// Places a rectangle by plain numbers. With both anchors and the pivot in the lower left corner,
// the position is the offset from the parent's lower left corner, and sizeDelta is the full size
// instead of an addition to a stretched one.
RectTransform* Box(GameObject* object, engine::Vector2 at, engine::Vector2 size) {
    auto* rect = object->AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->pivot = {0, 0};
    rect->anchoredPosition = at;
    rect->sizeDelta = size;
    return rect;
}

// Looks at direct children only and returns the first with that name, or nullptr. The tests use
// the nullptr to prove that a layer is gone.
GameObject* Child(GameObject* root, const std::string& name) {
    for (int i = 0; i < root->transform()->ChildCount(); ++i)
        if (root->transform()->GetChild(i)->gameObject()->Name() == name) return root->transform()->GetChild(i)->gameObject();
    return nullptr;
}

// Parts are grouped by sorting order, one layer object per order under the root, with one shape
// per part inside its layer. The status drives it all: visible builds, not visible removes.
TEST(SkeletonRootView, BuildsOneLayerPerSortingOrderWithAShapeOverEachPartAndRemovesThemAll) {
    engine::ui::Screen::SetResolution(800, 600);
    GameObject* root = GameObject::Create("Cell");
    Box(root, {100, 200}, {300, 120});
    auto* view = root->AddComponent<SkeletonRootView>();
    // The parts keep plain pointers to these two configurations, so both must live as long as the
    // root, which is destroyed at the end of the test.
    const SkeletonElementConfig grey{{0.5f, 0.5f, 0.5f, 1}, "SkeletonShimmer"};
    const SkeletonSpriteConfig avatar{"avatar_round", true};

    auto part = [&](const char* name, int order, engine::Vector2 at, engine::Vector2 size) {
        GameObject* object = GameObject::Create(name, root->transform());
        Box(object, at, size);
        auto* element = object->AddComponent<SkeletonElementView>();
        element->sortingOrder = order;
        element->elementConfig = &grey;
        return element;
    };
    SkeletonElementView* title = part("Title", 1, {10, 80}, {200, 30});
    title->marginLeft = 10, title->marginRight = 20, title->marginTop = 5, title->marginBottom = 15;
    // Icon is added after Title but has the lower order, so finding its layer first proves sorting
    // by order and not by creation.
    SkeletonElementView* icon = part("Icon", 0, {220, 10}, {60, 60});
    icon->spriteConfig = &avatar;
    icon->spriteDensityMultiplier = 2;
    SkeletonElementView* hidden = part("Price", 1, {10, 10}, {100, 20});
    hidden->gameObject()->SetActive(false);  // inactive parts get theirs too

    engine::EngineLoop::Step(1, 1.0 / 60);  // Start: follows the status
    // Following the status is not enough to build anything. The placeholders appear only once it
    // is set visible.
    EXPECT_EQ(view->PlaceholderRoot(), nullptr);
    view->Status().SetVisible(true);
    // Three parts share two sorting orders, 0 and 1, hence two layers. They stand as soon as the
    // status changes, without another step.
    ASSERT_EQ(view->LayerCount(), 2u);
    GameObject* layer0 = Child(root, "[Skeleton] Layer 0");
    GameObject* layer1 = Child(root, "[Skeleton] Layer 1");
    // This has to be an ASSERT, since the lines below dereference both layers.
    ASSERT_TRUE(layer0 && layer1);
    EXPECT_EQ(view->PlaceholderRoot(), layer0) << "the lowest order is built first";
    EXPECT_EQ(layer0->GetComponent<RectTransform>()->ScreenRect(), (Rect{100, 200, 300, 120})) << "stretched over the root";

    GameObject* titleShape = Child(layer1, "[Skeleton] Title");
    ASSERT_NE(titleShape, nullptr);
    // Title lies at 100 + 10 and 200 + 80, that is at 110, 280 with size 200 by 30. The left
    // margin moves x to 120 and the bottom margin moves y to 295. Both side margins cut the width
    // to 170, and top and bottom cut the height to 10.
    EXPECT_EQ(titleShape->GetComponent<RectTransform>()->ScreenRect(), (Rect{120, 295, 170, 10})) << "the part shrunk by its margins";
    auto* titleImage = titleShape->GetComponent<engine::ui::Image>();
    EXPECT_FLOAT_EQ(titleImage->color.r, 0.5f);
    // A shape that took raycasts could catch input meant for what lies beneath it.
    EXPECT_FALSE(titleImage->raycastTarget);
    EXPECT_NE(Child(layer1, "[Skeleton] Price"), nullptr);
    auto* iconImage = Child(layer0, "[Skeleton] Icon")->GetComponent<engine::ui::Image>();
    EXPECT_EQ(iconImage->sprite, "avatar_round");
    EXPECT_TRUE(iconImage->preserveAspect);
    EXPECT_FLOAT_EQ(iconImage->pixelsPerUnitMultiplier, 2.0f);

    view->Status().SetVisible(false);
    EXPECT_EQ(view->LayerCount(), 0u);
    // The objects are looked up as well as counted, because a layer count of 0 alone would not
    // show that they left the root.
    EXPECT_EQ(Child(root, "[Skeleton] Layer 0"), nullptr);
    EXPECT_EQ(Child(root, "[Skeleton] Layer 1"), nullptr) << "every layer goes, not only the first";
    view->Status().SetVisible(true);
    EXPECT_EQ(view->LayerCount(), 2u) << "shown again, built again";
    // Destroying the root also takes the second set of layers, which is still standing here.
    engine::Object::DestroyImmediate(root);
}

using SkeletonExtensions::SkeletonBuilder;
using List = std::vector<std::string>;

// All three ways of loading share one signature, so a table of function pointers runs them through
// the same steps. The list holds a and b beforehand, and the builder returns two placeholders each
// time. Rows differ in where these stand and in whether fewer, as many or more items arrive.
TEST(SkeletonExtensions, PlaceholdersStandUntilTheItemsArriveThenTakeTheirPlaces) {
    using Alter = rx::Observable<List> (*)(rx::ReactiveCollection<std::string>, rx::Observable<List>, SkeletonBuilder<std::string>);
    struct Case {
        const char* name;
        Alter alter;
        List loaded;
        List whileLoading, after;
    };
    const std::vector<Case> cases{
        {"prepend, fewer", &SkeletonExtensions::PrependWithSkeleton<std::string>, {"n1"}, {"?", "?", "a", "b"}, {"n1", "a", "b"}},
        {"prepend, more", &SkeletonExtensions::PrependWithSkeleton<std::string>, {"n1", "n2", "n3"}, {"?", "?", "a", "b"}, {"n1", "n2", "n3", "a", "b"}},
        {"append, as many", &SkeletonExtensions::AppendWithSkeleton<std::string>, {"n1", "n2"}, {"a", "b", "?", "?"}, {"a", "b", "n1", "n2"}},
        {"append, none", &SkeletonExtensions::AppendWithSkeleton<std::string>, {}, {"a", "b", "?", "?"}, {"a", "b"}},
        {"replace", &SkeletonExtensions::ReplaceWithSkeleton<std::string>, {"n1", "n2", "n3"}, {"?", "?"}, {"n1", "n2", "n3"}},
    };
    for (const Case& c : cases) {
        rx::ReactiveCollection<std::string> list{"a", "b"};
        rx::Subject<List> load;
        // The start value of -1 cannot be a list size, so it would show that the builder was never
        // asked.
        int asked = -1;
        auto stream = c.alter(list, load, [&](int existing) {
            asked = existing;
            return List{"?", "?"};
        });
        // Calling the function only prepares the stream. Subscribing is what puts the placeholders
        // in.
        EXPECT_EQ(list.Items(), (List{"a", "b"})) << c.name << ": nothing before the subscription";
        List passedOn;
        auto subscription = stream.Subscribe([&](const List& items) { passedOn = items; });
        // The builder is told the number of items before the change. That holds for the replacing
        // row too, where a and b give way to the placeholders.
        EXPECT_EQ(asked, 2) << c.name;
        EXPECT_EQ(list.Items(), c.whileLoading) << c.name;
        load.OnNext(c.loaded);
        // The number of placeholders need not match the items. In the first row one item takes the
        // place of two placeholders, giving n1, a, b, and with no items at all both simply vanish.
        EXPECT_EQ(list.Items(), c.after) << c.name;
        EXPECT_EQ(passedOn, c.loaded) << c.name;
        load.OnNext({"late"});
        EXPECT_EQ(list.Items(), c.after) << c.name << ": only the first list takes the placeholders' places";
        subscription.Dispose();
    }
}

// An error must undo what subscribing did to the list, or the placeholders would stand forever.
TEST(SkeletonExtensions, AFailedLoadTakesItsPlaceholdersAwayAndPassesTheErrorOn) {
    rx::ReactiveCollection<std::string> list{"a"};
    rx::Subject<List> load;
    bool failed = false;
    auto subscription = SkeletonExtensions::AppendWithSkeleton<std::string>(list, load, [](int) { return List{"?", "?"}; })
                            .Subscribe([](const List&) {}, [&](std::exception_ptr) { failed = true; });
    EXPECT_EQ(list.Items(), (List{"a", "?", "?"}));
    load.OnError(std::make_exception_ptr(std::runtime_error("offline")));
    EXPECT_TRUE(failed);
    // Only the two placeholders go. The item that was there before the load stays.
    EXPECT_EQ(list.Items(), (List{"a"}));
}

}  // namespace skeleton_tests
}  // namespace airport::Orvelle
