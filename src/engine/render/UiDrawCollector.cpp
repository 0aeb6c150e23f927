/*
 * Turns the active UI canvases of the loaded scenes into flat draw lists for the window. Collect
 * sets the UI screen size, gathers the outermost enabled canvases, sorts them by sorting order and
 * lets UiWalker descend each tree, parent before children, handing opacity and clip downwards. On
 * the way the walker settles layout, flips y from up to down, and appends rectangles, mesh
 * triangles and texts to the shared DrawList. Named sprites get their glyph, badge or placeholder
 * from SpriteLooks. TextsOutside and PlainText read a list that Collect has already filled.
 */
#include "engine/render/UiDrawCollector.h"
#include "engine/Texture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <typeinfo>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/SpriteLooks.h"

namespace airport::engine {
namespace {

// Clamping comes first, so a channel outside 0 to 1 cannot wrap around in the cast. Rounds to
// nearest: 0.5 gives 127.5 and so 128.
uint8_t Byte(float channel) { return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }
DrawColor ToDraw(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// A sprite tag's index ("<sprite=2>"); -1 for a named sprite or none.
int SpriteIndex(const std::string& sprite) {
    // At most six digits are read, so the largest index is 999999 and the sum below cannot
    // overflow an int. A longer string counts as a name, even when it is all digits.
    if (sprite.empty() || sprite.size() > 6) return -1;
    int index = 0;
    for (const char c : sprite) {
        if (c < '0' || c > '9') return -1;
        // "12" goes 0, 1, 12.
        index = index * 10 + (c - '0');
    }
    return index;
}

// A sprite name the icon table lacks: noted and logged once, drawn as a placeholder.
void NoteMissing(std::string_view name) {
    // NoteUnknown answers true once for a name, which keeps a sprite missing in every frame from
    // filling the log. It also answers false once its list is full, so later names are no longer
    // logged.
    if (SpriteLooks::NoteUnknown(name))
        Debug::LogWarning("[Window] No icon for the sprite \"" + std::string(name) + "\": drawn as a placeholder");
}

DrawColor Scaled(DrawColor c, float alpha) {
    c.a = static_cast<uint8_t>(std::lround(static_cast<float>(c.a) * std::clamp(alpha, 0.0f, 1.0f)));
    return c;
}

// An image's named sprite given its look; false leaves the rectangle plain.
void ApplyLook(DrawUiRect& out, const std::string& sprite, float alpha) {
    // Without an installed table the rectangle keeps its plain colour and no name is noted as
    // missing.
    if (sprite.empty() || !SpriteLooks::Installed()) return;
    const SpriteLook* look = SpriteLooks::Find(sprite);
    if (!look) {
        NoteMissing(sprite);
        out.placeholder = true;
        return;
    }
    switch (look->kind) {
    // A fill is the rectangle itself in the image's colour, which the caller has already set.
    case SpriteLookKind::Fill: return;
    case SpriteLookKind::Glyph:
        out.glyph = look->glyph;
        // The look supplies the colour while the image still supplies the fade: out.color.a
        // already carries the group and renderer opacity, so a look alpha of 255 on an image at
        // 128 gives 128.
        if (!look->useImageColor) out.color = Scaled(look->color, alpha * static_cast<float>(out.color.a) / 255.0f);
        return;
    case SpriteLookKind::Badge:
        out.letters = look->letters;
        // The ink must be worked out before the next statement: both read the image's opacity from
        // out.color, which the badge's background then overwrites.
        out.ink = Scaled(look->color, static_cast<float>(out.color.a) / 255.0f);
        out.color = Scaled(look->background, alpha * static_cast<float>(out.color.a) / 255.0f);
        return;
    }
}

// Depth first, in child order, which becomes the drawing order of canvases with equal sorting
// order. An inactive object ends its branch. A disabled canvas does not: the search goes on below
// it, so an enabled canvas further down is collected as a root of its own.
void FindCanvases(const GameObject& object, std::vector<ui::Canvas*>& found) {
    if (!object.ActiveSelf()) return;
    // Whether the object holds a canvas, by exact type (Canvas is final): a GetComponent's
    // dynamic_cast per component of every object of the scene was a tenth of the frame.
    bool holdsCanvas = false;
    object.ForEachComponent([&holdsCanvas](const Component& component) { holdsCanvas = holdsCanvas || typeid(component) == typeid(ui::Canvas); });
    if (holdsCanvas)
        if (auto* canvas = object.GetComponent<ui::Canvas>(); canvas && canvas->Enabled()) {
            found.push_back(canvas);
            return;  // a nested canvas draws with its parent's tree
        }
    const Transform* t = object.transform();
    for (int i = 0, n = t->ChildCount(); i < n; ++i) FindCanvases(*t->GetChild(i)->gameObject(), found);
}

// The part of a rectangle (screen space, y up) that shows inside the clip; false when none does.
bool Cut(ui::Rect& r, const ui::Rect& clip) {
    // Intersects the two rectangles. Mere contact counts as nothing shown, and r is left untouched
    // when the result is false.
    const float x0 = std::max(r.x, clip.x), y0 = std::max(r.y, clip.y);
    const float x1 = std::min(r.xMax(), clip.xMax()), y1 = std::min(r.yMax(), clip.yMax());
    if (x1 <= x0 || y1 <= y0) return false;
    r = ui::Rect{x0, y0, x1 - x0, y1 - y0};
    return true;
}

// The filled part of a Filled image.
ui::Rect Filled(const ui::Image& image, ui::Rect r) {
    const float amount = std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (image.fillMethod == ui::FillMethod::Horizontal) {
        const float w = r.width * amount;
        // Origin 1 fills from the right: a width of 100 at 0.25 moves x by 75 and leaves 25.
        if (image.fillOrigin == 1) r.x += r.width - w;
        r.width = w;
    } else {
        const float h = r.height * amount;
        // With y up, origin 1 fills from the top, so the lower edge rises by the unfilled height.
        if (image.fillMethod == ui::FillMethod::Vertical && image.fillOrigin == 1) r.y += r.height - h;
        r.height = h;
    }
    return r;
}

// Holds what stays the same during a walk: the list being filled and the window size, whose height
// turns y-up rectangles into y-down ones.
struct UiWalker {
    DrawList& list;
    float width, height;

    // Draws one object, then its children. Opacity and clip are passed by value, so a group or
    // mask affects its own subtree and not its siblings. The root flag skips the canvas check for
    // the object the walk starts at, which FindCanvases has already tested.
    void Visit(GameObject& object, float alpha, bool clipped, ui::Rect clip, bool root = false) {
        if (!object.ActiveSelf()) return;
        // A disabled nested canvas hides its part, as the event system takes no taps there.
        if (const auto* canvas = object.GetComponent<ui::Canvas>(); !root && canvas && !canvas->Enabled()) return;
        if (auto* group = object.GetComponent<ui::CanvasGroup>())
            alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
        if (alpha <= 0.0f) return;
        // Layout has to run before ScreenRect is read below and before the children are visited,
        // since it is what places and sizes them. The group goes first and the fitter after it.
        if (auto* layout = object.GetComponent<ui::HorizontalOrVerticalLayoutGroup>(); layout && layout->Enabled()) {
            layout->CalculateLayoutInputHorizontal();
            layout->SetLayoutHorizontal();
        }
        if (auto* fitter = object.GetComponent<ui::ContentSizeFitter>(); fitter && fitter->Enabled()) {
            fitter->SetLayoutHorizontal();
            fitter->SetLayoutVertical();
        }
        if (const auto* rect = object.GetComponent<ui::RectTransform>()) {
            const ui::Rect r = rect->ScreenRect();
            if (const auto* image = object.GetComponent<ui::Image>(); image && image->IsDrawn()) {
                // The fill is taken from the full rectangle before the clip cuts it. The other way
                // round, the filled share would change as the image slides under a mask.
                ui::Rect shown = image->type == ui::ImageType::Filled ? Filled(*image, r) : r;
                if (shown.width > 0 && shown.height > 0 && (!clipped || Cut(shown, clip))) {
                    Color c = image->color;
                    // Image, group and renderer opacity multiply: 0.8 under a group of 0.5 with a
                    // renderer at 1 gives 0.4, stored as 102.
                    c.a *= alpha * image->rendererAlpha;
                    // The upper edge in y-up space becomes the y of the y-down rectangle: in a
                    // window 600 high, a yMax of 580 gives 20.
                    DrawUiRect out{shown.x, height - shown.yMax(), shown.width, shown.height, ToDraw(c)};
                    // A sprite asset takes precedence over the sprite name, so the table is asked
                    // only when there is none.
                    if (!image->spriteAsset) ApplyLook(out, image->sprite, 1.0f);
                    if (image->spriteAsset && image->spriteAsset->texture()) {
                        const Texture2D& texture = *image->spriteAsset->texture();
                        // The list takes a bare pointer, not a copy, so the pixels must stay alive
                        // and in place until the list has been drawn.
                        out.pixels = texture.Pixels().data();
                        out.pixelsWidth = texture.width();
                        out.pixelsHeight = texture.height();
                        out.textureId = texture.Id();
                        out.textureRevision = texture.Revision();
                    }
                    list.uiRects.push_back(out);
                }
            }
            if (auto* mesh = object.GetComponent<ui::MeshGraphic>(); mesh && mesh->IsDrawn()) {
                const ui::VertexHelper& vh = mesh->Mesh();
                // The mesh numbers its vertices from 0, while the list holds those of many meshes
                // in one array. With 40 vertices already there, index 2 of this mesh is stored as
                // 42.
                const uint32_t base = static_cast<uint32_t>(list.uiVertices.size());
                const float a = alpha * mesh->rendererAlpha * mesh->color.a;
                for (const ui::UIVertex& v : vh.vertices) {
                    // The colour comes from the vertices; of the graphic's own colour only the
                    // alpha counts, as part of a.
                    DrawColor c{v.color.r, v.color.g, v.color.b, static_cast<uint8_t>(std::lround(static_cast<float>(v.color.a) * std::clamp(a, 0.0f, 1.0f)))};
                    list.uiVertices.push_back({r.x + v.x, height - (r.y + v.y), c});
                }
                DrawUiRect out{r.x, height - r.yMax(), r.width, r.height, {}};
                out.meshFirst = static_cast<uint32_t>(list.uiIndices.size());
                for (const int index : vh.indices)
                    if (index >= 0 && static_cast<size_t>(index) < vh.vertices.size()) list.uiIndices.push_back(base + static_cast<uint32_t>(index));
                out.meshCount = static_cast<uint32_t>(list.uiIndices.size()) - out.meshFirst;
                // Only whole triangles are drawn: 7 indices count as 6. The spare one stays in the
                // array harmlessly, as the next mesh takes its start from the array's size.
                out.meshCount -= out.meshCount % 3;
                if (out.meshCount > 0) list.uiRects.push_back(out);
            }
            // Unlike an image, a raw image without a texture draws nothing, and no sprite look
            // applies to it.
            if (const auto* raw = object.GetComponent<ui::RawImage>(); raw && raw->IsDrawn() && raw->texture) {
                ui::Rect shown = r;
                if (shown.width > 0 && shown.height > 0 && (!clipped || Cut(shown, clip))) {
                    Color c = raw->color;
                    c.a *= alpha * raw->rendererAlpha;
                    DrawUiRect out{shown.x, height - shown.yMax(), shown.width, shown.height, ToDraw(c)};
                    out.pixels = raw->texture->Pixels().data();
                    out.pixelsWidth = raw->texture->width();
                    out.pixelsHeight = raw->texture->height();
                    out.textureId = raw->texture->Id();
                    out.textureRevision = raw->texture->Revision();
                    list.uiRects.push_back(out);
                }
            }
            if (const auto* text = object.GetComponent<ui::Text>(); text && text->IsDrawn() && !text->text().empty()) {
                ui::Rect shown = r;
                // The cut serves only as a test of visibility here. The text keeps its full
                // rectangle, so its lines do not reflow as it scrolls under a mask, and the clip
                // travels along with it below.
                if (!clipped || Cut(shown, clip)) {
                    // The text model has no alignment yet: texts are drawn from their rectangle's top left.
                    const float top = height - (r.y + r.height);
                    DrawUiText out{r.x, top, r.width, r.height, text->fontSize, DrawTextAlign::Left, DrawTextAlign::Left, {}, false, {}};
                    const float a = alpha * text->rendererAlpha;
                    // Line breaks split the runs: the piece after each begins a line.
                    bool breakPending = false;
                    for (const ui::TextRun& run : text->Runs()) {
                        int sprite = SpriteIndex(run.sprite);
                        Color c = run.colored ? run.color : text->color;
                        c.a *= a * run.alpha;
                        // A tagged sprite, by index or name, takes its look from the icon table
                        // once one is installed; before that only indices are drawn (as squares).
                        const bool tagged = !run.sprite.empty() && run.text.empty();
                        if (tagged && SpriteLooks::Installed()) {
                            // A named sprite has index -1 and is stored as 0, so that the run
                            // still counts as a sprite. Its glyph, colour or placeholder flag then
                            // says how it looks; a Fill look leaves the text's colour in place.
                            DrawTextRun drawn{std::string(), ToDraw(c), std::max(sprite, 0), true, breakPending};
                            if (const SpriteLook* look = SpriteLooks::Find(run.sprite); look && look->kind == SpriteLookKind::Glyph) {
                                drawn.glyph = look->glyph;
                                // The look's own colour gives way when the tag asks for tinting or
                                // the look takes the surrounding colour. c.a already holds the
                                // group, renderer and run opacity.
                                if (!run.spriteTinted && !look->useImageColor) drawn.color = Scaled(look->color, c.a);
                            } else if (look && look->kind == SpriteLookKind::Badge) {
                                drawn.color = Scaled(look->background, c.a);
                            } else if (!look) {
                                NoteMissing(run.sprite);
                                drawn.placeholder = true;
                            }
                            out.runs.push_back(std::move(drawn));
                            breakPending = false;
                            continue;
                        }
                        // Reached by a named sprite only while no table is installed, and such a
                        // sprite is then left out.
                        if (run.text.empty() && sprite < 0) continue;
                        // Sprites and text without a break go in whole; the loop below is for text
                        // that spans lines.
                        if (sprite >= 0 || run.text.find('\n') == std::string::npos) {
                            out.runs.push_back({run.text, ToDraw(c), sprite, run.spriteTinted, breakPending});
                            out.runs.back().strikethrough = run.strikethrough && sprite < 0;
                            breakPending = false;
                            continue;
                        }
                        // Each turn takes the piece up to the next break. "a\n\nb" gives "a", then
                        // an empty run that starts a line, then "b" starting another: three lines.
                        // breakPending carries over to the next run, so a break at the end of one
                        // run makes the following run begin a line.
                        for (std::size_t from = 0;;) {
                            const std::size_t at = run.text.find('\n', from);
                            std::string piece = run.text.substr(from, at == std::string::npos ? std::string::npos : at - from);
                            if (!piece.empty()) {
                                out.runs.push_back({std::move(piece), ToDraw(c), -1, false, breakPending});
                                out.runs.back().strikethrough = run.strikethrough;
                                breakPending = false;
                            }
                            if (at == std::string::npos) break;
                            // A line that ends before anything was put on it is an empty line.
                            if (out.runs.empty() || breakPending) out.runs.push_back({std::string(), ToDraw(c), -1, false, breakPending});
                            breakPending = true;
                            from = at + 1;
                        }
                    }
                    // A break at the very end still ends its line (an empty last line).
                    if (breakPending) out.runs.push_back({std::string(), DrawColor{}, -1, false, true});
                    if (clipped) {
                        out.clipped = true;
                        out.clip = {clip.x, height - clip.yMax(), clip.width, clip.height, {}};
                    }
                    list.uiTexts.push_back(std::move(out));
                }
            }
            if (auto* mask = object.GetComponent<ui::RectMask2D>(); mask && mask->Enabled()) {
                // The mask's own graphics were added above, before this clip applies, so it cuts
                // its descendants and not itself. Nested masks narrow the clip to their common
                // part.
                ui::Rect own = r;
                if (clipped && !Cut(own, clip)) return;  // nothing below can show
                clip = own;
                clipped = true;
            }
        }
        const Transform* t = object.transform();
        for (int i = 0, n = t->ChildCount(); i < n; ++i) Visit(*t->GetChild(i)->gameObject(), alpha, clipped, clip);
    }
};

}  // namespace

void UiDrawCollector::Collect(DrawList& list, int screenWidth, int screenHeight) {
    ui::Screen::SetResolution(screenWidth, screenHeight);  // the window is the UI's screen
    list.uiRects.clear();
    list.uiTexts.clear();
    list.uiLayers.clear();
    std::vector<ui::Canvas*> canvases;
    for (int i = 0, n = SceneManager::SceneCount(); i < n; ++i)
        for (const GameObject* root : SceneManager::GetSceneAt(i).GetRootGameObjects()) FindCanvases(*root, canvases);
    // Lower orders come first, so higher ones are drawn over them. The sort must be stable, or
    // canvases of equal order could swap places.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](ui::Canvas* a, ui::Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    UiWalker walker{list, static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
    for (ui::Canvas* canvas : canvases) {
        // Notes where this canvas's rectangles and texts begin, so it must be pushed before the
        // walk adds any. A layer ends where the next one starts, or at the end of the lists; a
        // canvas that draws nothing leaves an empty layer.
        list.uiLayers.push_back({static_cast<uint32_t>(list.uiRects.size()), static_cast<uint32_t>(list.uiTexts.size())});
        walker.Visit(*canvas->gameObject(), 1.0f, false, ui::Rect{}, true);
    }
}

// Finds texts that show in part but run past the window's edge. The pointers lead into
// list.uiTexts, so they are void once the list is collected again or changed.
std::vector<const DrawUiText*> UiDrawCollector::TextsOutside(const DrawList& list, int screenWidth, int screenHeight) {
    std::vector<const DrawUiText*> outside;
    const float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
    for (const DrawUiText& text : list.uiTexts) {
        float x0 = text.x, y0 = text.y, x1 = text.x + text.width, y1 = text.y + text.height;
        if (text.clipped) {
            // Only what the mask lets through is judged: a long text in a scroll area is not
            // reported for the part its mask hides.
            x0 = std::max(x0, text.clip.x), y0 = std::max(y0, text.clip.y);
            x1 = std::min(x1, text.clip.x + text.clip.width), y1 = std::min(y1, text.clip.y + text.clip.height);
        }
        if (x1 <= x0 || y1 <= y0) continue;  // nothing of it shows
        // Wholly past the edge it shows nothing either (a panel slid out of view).
        if (x1 <= 0 || y1 <= 0 || x0 >= w || y0 >= h) continue;
        // A text made up of sprites alone has no characters and is not reported.
        if (PlainText(text).empty()) continue;
        // One unit of overhang is tolerated for rounding: in a window 800 wide, a right edge at
        // 801 passes and one at 802 is reported.
        if (x0 < -1.0f || y0 < -1.0f || x1 > w + 1.0f || y1 > h + 1.0f) outside.push_back(&text);
    }
    return outside;
}

std::string UiDrawCollector::PlainText(const DrawUiText& text) {
    std::string plain;
    for (const DrawTextRun& run : text.runs) {
        // A line break reads as a space, except before any characters have been added. Sprite runs
        // hold no text and add nothing, and an empty line leaves two spaces in a row.
        if (run.lineStart && !plain.empty()) plain += ' ';
        plain += run.text;
    }
    return plain;
}

}  // namespace airport::engine
