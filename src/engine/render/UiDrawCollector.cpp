#include "engine/render/UiDrawCollector.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace airport::engine {
namespace {

uint8_t Byte(float channel) { return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }
DrawColor ToDraw(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// A sprite tag's index ("<sprite=2>"); -1 for a named sprite or none.
int SpriteIndex(const std::string& sprite) {
    if (sprite.empty() || sprite.size() > 6) return -1;
    int index = 0;
    for (const char c : sprite) {
        if (c < '0' || c > '9') return -1;
        index = index * 10 + (c - '0');
    }
    return index;
}

void FindCanvases(const GameObject& object, std::vector<const ui::Canvas*>& found) {
    if (!object.ActiveSelf()) return;
    if (const auto* canvas = object.GetComponent<ui::Canvas>(); canvas && canvas->Enabled()) {
        found.push_back(canvas);
        return;  // a nested canvas draws with its parent's tree
    }
    const Transform* t = object.transform();
    for (int i = 0, n = t->ChildCount(); i < n; ++i) FindCanvases(*t->GetChild(i)->gameObject(), found);
}

struct UiWalker {
    DrawList& list;
    float width, height;

    void Visit(const GameObject& object, bool root = false) {
        if (!object.ActiveSelf()) return;
        // A disabled nested canvas hides its part, as the event system takes no taps there.
        if (const auto* canvas = object.GetComponent<ui::Canvas>(); !root && canvas && !canvas->Enabled()) return;
        if (const auto* rect = object.GetComponent<ui::RectTransform>()) {
            const ui::Rect r = rect->ScreenRect();
            const float top = height - (r.y + r.height);
            if (const auto* image = object.GetComponent<ui::Image>(); image && image->IsDrawn())
                list.uiRects.push_back({r.x, top, r.width, r.height, ToDraw(image->color)});
            if (const auto* text = object.GetComponent<ui::Text>(); text && text->IsDrawn() && !text->text().empty()) {
                // The text model has no alignment yet: texts are drawn from their rectangle's top left.
                DrawUiText out{r.x, top, r.width, r.height, text->fontSize, DrawTextAlign::Left, DrawTextAlign::Left, {}};
                for (const ui::TextRun& run : text->Runs()) {
                    const int sprite = SpriteIndex(run.sprite);
                    if (run.text.empty() && sprite < 0) continue;  // a named sprite is not drawn yet
                    out.runs.push_back({run.text, ToDraw(run.colored ? run.color : text->color), sprite, run.spriteTinted});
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
    ui::Screen::SetResolution(screenWidth, screenHeight);  // the window is the UI's screen
    list.uiRects.clear();
    list.uiTexts.clear();
    std::vector<const ui::Canvas*> canvases;
    for (int i = 0, n = SceneManager::SceneCount(); i < n; ++i)
        for (const GameObject* root : SceneManager::GetSceneAt(i).GetRootGameObjects()) FindCanvases(*root, canvases);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const ui::Canvas* a, const ui::Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    UiWalker walker{list, static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
    for (const ui::Canvas* canvas : canvases) walker.Visit(*canvas->gameObject(), true);
}

}  // namespace airport::engine
