#include "engine/render/UiDrawCollector.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"

namespace airport::engine {
namespace {

uint8_t Byte(float channel) { return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }
DrawColor ToDraw(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

DrawTextAlign VerticalOf(ui::TextAnchor anchor) {
    const int row = static_cast<int>(anchor) / 3;
    return row == 0 ? DrawTextAlign::Left : row == 1 ? DrawTextAlign::Center : DrawTextAlign::Right;
}

DrawTextAlign AlignOf(ui::TextAnchor anchor) {
    switch (anchor) {
    case ui::TextAnchor::UpperCenter:
    case ui::TextAnchor::MiddleCenter:
    case ui::TextAnchor::LowerCenter:
        return DrawTextAlign::Center;
    case ui::TextAnchor::UpperRight:
    case ui::TextAnchor::MiddleRight:
    case ui::TextAnchor::LowerRight:
        return DrawTextAlign::Right;
    default:
        return DrawTextAlign::Left;
    }
}

void FindCanvases(const GameObject& object, std::vector<const ui::Canvas*>& found) {
    if (!object.ActiveSelf()) return;
    if (const auto* canvas = object.GetComponent<ui::Canvas>(); canvas && canvas->enabled) {
        found.push_back(canvas);
        return;  // a nested canvas draws with its parent's tree
    }
    const Transform* t = object.transform();
    for (int i = 0, n = t->ChildCount(); i < n; ++i) FindCanvases(*t->GetChild(i)->gameObject(), found);
}

struct UiWalker {
    DrawList& list;
    float width, height;

    void Visit(const GameObject& object) {
        if (!object.ActiveSelf()) return;
        if (const auto* rect = object.GetComponent<ui::RectTransform>()) {
            const ui::UiRect r = rect->ScreenRect(width, height);
            const float top = height - (r.y + r.height);
            if (const auto* image = object.GetComponent<ui::Image>(); image && image->enabled)
                list.uiRects.push_back({r.x, top, r.width, r.height, ToDraw(image->color)});
            if (const auto* text = object.GetComponent<ui::Text>(); text && text->enabled && !text->text.empty()) {
                DrawUiText out{r.x, top, r.width, r.height, text->fontSize, AlignOf(text->alignment), VerticalOf(text->alignment), {}};
                if (text->richText) {
                    for (auto& run : ui::ParseRichText(text->text, text->color))
                        out.runs.push_back({std::move(run.text), ToDraw(run.color), run.sprite, run.tint});
                } else {
                    out.runs.push_back({text->text, ToDraw(text->color), -1, false});
                }
                list.uiTexts.push_back(std::move(out));
            }
        }
        const Transform* t = object.transform();
        for (int i = 0, n = t->ChildCount(); i < n; ++i) Visit(*t->GetChild(i)->gameObject());
    }
};

}  // namespace

void UiDrawCollector::Collect(DrawList& list, int screenWidth, int screenHeight) {
    list.uiRects.clear();
    list.uiTexts.clear();
    std::vector<const ui::Canvas*> canvases;
    for (int i = 0, n = SceneManager::SceneCount(); i < n; ++i)
        for (const GameObject* root : SceneManager::GetSceneAt(i).GetRootGameObjects()) FindCanvases(*root, canvases);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const ui::Canvas* a, const ui::Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    UiWalker walker{list, static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
    for (const ui::Canvas* canvas : canvases) walker.Visit(*canvas->gameObject());
}

}  // namespace airport::engine
