/*
 * Checks how a scroll view limits, drags, glides and masks its content, and, apart from that, how
 * Application passes on links. The scroll tests build a View and either set the content's position
 * directly or queue pointer events, which take effect when EngineLoop::Step runs a frame. The
 * content's anchored y is the scroll offset: 0 at the start and 500 - 100 = 400 at the end. The
 * link test uses a log capture and an opener of its own, without the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace airport::engine::ui {
namespace scroll_view_tests {

// A 100 x 100 view at the origin over a content 100 x 500 tall anchored at the view's top.
struct View {
    GameObject* root = GameObject::Create("Canvas");
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    explicit View(MovementType movement) {
        Screen::SetResolution(1000, 1000);
        root->AddComponent<Canvas>();
        auto* view = GameObject::Create("View", root->transform());
        auto* rt = view->AddComponent<RectTransform>();
        // With anchors and pivot all in the lower left corner, the view covers the pixels from 0
        // to 100 in both directions.
        rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
        rt->sizeDelta = {100, 100};
        // Gives a press inside the view something to hit, as the content has no graphic of its
        // own.
        view->AddComponent<Image>();
        auto* contentObject = GameObject::Create("Content", view->transform());
        content = contentObject->AddComponent<RectTransform>();
        // Anchored across the view's full top edge, so a width delta of 0 means as wide as the
        // view. The pivot is at the top too, so a positive y pushes the content up and shows what
        // is further down.
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, 500};
        scroll = view->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        scroll->movementType = movement;
    }
};

TEST(ScrollRect, MovementTypesKeepTheContentInRangeTheirWay) {
    {
        View v(MovementType::Clamped);
        v.scroll->SetContentPosition({0, -50});  // above the start: clamped at once
        EXPECT_FLOAT_EQ(v.content->anchoredPosition.y, 0);
        // Far past the end: the content stops at 400, where its bottom meets the view's bottom,
        // and the normalized position there is 0.
        v.scroll->SetContentPosition({0, 900});
        EXPECT_FLOAT_EQ(v.content->anchoredPosition.y, 400);
        EXPECT_FLOAT_EQ(v.scroll->verticalNormalizedPosition(), 0);
    }
    {
        View v(MovementType::Elastic);
        v.scroll->SetContentPosition({0, -50});  // past the start: springs back over frames
        EXPECT_FLOAT_EQ(v.content->anchoredPosition.y, -50);
        // One frame must bring it part of the way back; the 60 after it must finish the return to
        // within a thousandth.
        EngineLoop::Step(1);
        EXPECT_GT(v.content->anchoredPosition.y, -50);
        EngineLoop::Step(60);
        EXPECT_NEAR(v.content->anchoredPosition.y, 0, 1e-3);
    }
    {
        View v(MovementType::Unrestricted);
        v.scroll->SetContentPosition({0, -50});
        // Thirty frames pass to show that nothing pulls the content back.
        EngineLoop::Step(30);
        EXPECT_FLOAT_EQ(v.content->anchoredPosition.y, -50);
    }
}

TEST(ScrollRect, ADragMovesTheContentThenItGlidesAndSlowsDown) {
    View v(MovementType::Clamped);
    std::vector<std::string> events;
    v.scroll->onBeginDrag.AddListener([&](const PointerEventData&) { events.push_back("begin"); });
    v.scroll->onEndDrag.AddListener([&](const PointerEventData&) { events.push_back("end"); });
    int changes = 0;
    v.scroll->onValueChanged.AddListener([&](Vector2) { ++changes; });
    // Queued input waits for the next Step, so the press and each move get a frame of their own.
    Input::QueuePointerDown({50, 50});
    EngineLoop::Step(1);
    for (int i = 1; i <= 5; ++i) {
        // Moves up 20 pixels a frame, from 70 to 150, which is 100 pixels in all.
        Input::QueuePointerMove({50, 50 + 20.0f * static_cast<float>(i)});
        EngineLoop::Step(1);
    }
    EXPECT_TRUE(v.scroll->IsDragging());
    // Released where the last move ended, so the release itself adds no distance.
    Input::QueuePointerUp({50, 150});
    EngineLoop::Step(1);
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "end"}));
    const float released = v.content->anchoredPosition.y;
    EXPECT_GT(released, 60);
    EXPECT_GT(v.scroll->velocity().y, 0);
    EngineLoop::Step(10);
    const float glided = v.content->anchoredPosition.y;
    EXPECT_GT(glided, released);
    EngineLoop::Step(600);
    EXPECT_FLOAT_EQ(v.scroll->velocity().y, 0);  // slowed to a stop (or held at the end)
    // More than the five moves queued, so changes must be reported outside those moves as well.
    EXPECT_GT(changes, 5);
    v.scroll->StopMovement();
    EXPECT_FLOAT_EQ(v.scroll->velocity().y, 0);
}

TEST(ScrollRect, AMaskKeepsTapsOffWhatItHides) {
    View v(MovementType::Clamped);
    v.scroll->gameObject()->AddComponent<RectMask2D>();
    auto* cell = GameObject::Create("Cell", v.content->transform());
    auto* rt = cell->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 1};
    rt->pivot = {0, 1};
    rt->anchoredPosition = {0, 0};
    // The cell reaches from y = 100 down to -200, so both points tested below lie on it, but (50,
    // -50) is under the view's lower edge, where the mask hides it.
    rt->sizeDelta = {100, 300};  // from the view's top down, past its bottom
    auto* image = cell->AddComponent<Image>();
    EXPECT_EQ(EventSystem::RaycastTop({50, 50}), image);
    EXPECT_NE(EventSystem::RaycastTop({50, -50}), image);
}

TEST(Application, LinksGoToTheOpenerWholeOrAreLoggedAndRefusedWhenUnsafe) {
    LogCapture log;
    // No opener is set yet, so the link goes to the log.
    Application::OpenURL("mailto:support@example.com?subject=a b;c");
    EXPECT_TRUE(log.Contains(LogType::Log, "[Application] Open link: mailto:support@example.com?subject=a b;c"));
    std::vector<std::string> opened;
    Application::SetLinkOpener([&](const std::string& url) { opened.push_back(url); });
    // Shell characters are no ground for refusal: the opener must receive the text unchanged.
    Application::OpenURL("https://example.com/$(reboot)");
    // This one starts with a dash, the next is empty and the last holds a line break. Each is
    // refused with a warning, which makes the three counted below.
    Application::OpenURL("--help");
    Application::OpenURL("");
    Application::OpenURL(std::string("https://a\nb"));
    // The opener refers to the local vector, so it is removed before that goes out of scope.
    Application::SetLinkOpener(nullptr);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/$(reboot)"}));
    EXPECT_EQ(log.Messages(LogType::Warning).size(), 3u);
}

}  // namespace scroll_view_tests
}  // namespace airport::engine::ui
