/*
 * A minimal canvas element is shown, hidden and moved, once with a canvas on its object and once
 * with a null one, comparing what it publishes with what it reports.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "game/scene/ui/UIElement.h"

namespace airport {
namespace ui_element_tests {

class Marker : public CanvasUIElement {
public:
    using CanvasUIElement::CanvasUIElement;
    void Initialize() override {}
};

TEST(CanvasUIElement, PublishesEachVisibilityAndShowsWithItsCanvas) {
    for (const bool withCanvas : {true, false}) {
        SCOPED_TRACE(withCanvas ? "with a canvas" : "without a canvas");
        auto* object = engine::GameObject::Create("Marker");
        engine::ui::Canvas* canvas = withCanvas ? object->AddComponent<engine::ui::Canvas>() : nullptr;
        auto* marker = object->AddComponent<Marker>(canvas);
        std::vector<bool> seen;
        // Nothing is replayed on subscribing: the list ends with exactly the two values set below.
        auto subscription = marker->OnVisibilityChanged().Subscribe([&seen](const bool& v) { seen.push_back(v); });
        marker->SetVisible(true);
        // Without a canvas the element stays invisible after SetVisible(true), yet the request is
        // still published, so both passes expect {true, false}.
        EXPECT_EQ(marker->IsVisible(), withCanvas);
        marker->SetVisible(false);
        EXPECT_FALSE(marker->IsVisible());
        EXPECT_EQ(seen, (std::vector<bool>{true, false}));
        EXPECT_EQ(static_cast<IUIElement*>(marker)->GetBehavior<Marker>(), marker);
        marker->SetPosition({120, 80});
        EXPECT_EQ(object->transform()->Position().x, 120.0f);
        EXPECT_EQ(object->transform()->Position().y, 80.0f);
        subscription.Dispose();
    }
}

}  // namespace ui_element_tests
}  // namespace airport
