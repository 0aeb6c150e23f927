// The world-anchored elements' canvas under the popups, drawn by the window library on SDL's
// screenless "dummy" video driver: a world bubble's "5.3min" (a timer's text) shows over the scene, and a
// popup opened over it covers its text as well as its panel (each canvas's texts are drawn with
// its own rectangles, before the canvases above).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/UiDrawCollector.h"
#include "engine/render/WindowBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/scene/hud/WorldElements.h"
#include "game/screens/support/DummyWindow.h"

namespace airport {
namespace world_canvas_order_tests {

namespace ui = engine::ui;
constexpr int kWidth = 640, kHeight = 480;

// The light pixels (a label's) in a rectangle given from the window's top left.
int LightPixels(const std::vector<unsigned char>& rgba, int left, int top, int width, int height) {
    int count = 0;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) {
            const size_t i = (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4;
            if (rgba[i] > 180 && rgba[i + 1] > 180 && rgba[i + 2] > 180) ++count;
        }
    return count;
}

TEST(WorldCanvasOrderScreenshot, APopupCoversTheTextOfAWorldBubbleUnderIt) {
    std::string opened;
    const std::unique_ptr<engine::IWindowBackend> backend = testing::OpenDummyWindow(kWidth, kHeight, opened);
    ASSERT_EQ(opened, "");
    ui::Screen::SetResolution(kWidth, kHeight);

    WorldElementTemplates::CreateInScene(0);
    GameInitializationStatus::TagGameAsReady();
    // A world bubble's label, its lower-left corner at the window's centre (from the lower left).
    IUIElement* element = UIElementsDisplayer::Single(UIElementsDisplayer::UiElementType::BuildableName);
    auto* bubble = element->GetBehavior<UIElementBuildableName>();
    element->SetVisible(true);
    element->SetPosition({320, 240});
    bubble->parts.label->SetText("5.3min");

    // A popup's panel over the window's middle, on the buildable popup's canvas order.
    auto* popup = engine::GameObject::Create("Popup");
    auto* popupRect = popup->AddComponent<ui::RectTransform>();
    popupRect->anchorMin = popupRect->anchorMax = popupRect->pivot = {0.5f, 0.5f};
    popupRect->sizeDelta = {kWidth, kHeight};
    auto* popupCanvas = popup->AddComponent<ui::Canvas>();
    popupCanvas->sortingOrder = 28;
    auto* panel = engine::GameObject::Create("Panel", popup->transform());
    auto* panelRect = panel->AddComponent<ui::RectTransform>();
    panelRect->anchorMin = panelRect->anchorMax = panelRect->pivot = {0.5f, 0.5f};
    panelRect->sizeDelta = {300, 200};
    panel->AddComponent<ui::Image>()->color = {0.1f, 0.12f, 0.16f, 1};

    auto draw = [&backend]() {
        engine::DrawList list;
        engine::UiDrawCollector::Collect(list, kWidth, kHeight);
        backend->Draw(list, engine::DrawView{0, 0, 1, kWidth, kHeight}, true);
        std::vector<unsigned char> rgba;
        int width = 0, height = 0;
        EXPECT_TRUE(backend->KeptPixels(rgba, width, height));
        EXPECT_EQ(width, kWidth);
        return rgba;
    };
    // The bubble (160 by 26) over the window's centre and to the right; the popup's panel reaches x 470.
    const int left = 322, top = 214, width = 140, height = 26;
    popupCanvas->SetEnabled(false);
    EXPECT_GT(LightPixels(draw(), left, top, width, height), 10) << "the text shows without the popup";
    popupCanvas->SetEnabled(true);
    EXPECT_EQ(LightPixels(draw(), left, top, width, height), 0) << "the popup covers it";
}

}  // namespace world_canvas_order_tests
}  // namespace airport
