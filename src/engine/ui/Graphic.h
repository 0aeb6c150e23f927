#pragma once
// Drawn UI elements: a graphic has a colour and may catch rays (taps); an image shows a sprite
// (named: the sprite's asset name); a text label shows rich text. State is plain and readable:
// the renderer draws it, tests check it. RebuildCount counts explicit mesh rebuilds, so code that
// must rebuild at once (a fade, an abbreviated label) can be checked.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Color32.h"

namespace airport::engine {
class Sprite;
class Texture2D;
}

namespace airport::engine::ui {

class RectTransform;

class Graphic : public Behaviour {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;
    // The alpha a control gives its graphic on top of the colour's (a toggle's mark, 0 while off).
    float rendererAlpha = 1.0f;

    // The rectangle of this object (added with the graphic when missing).
    RectTransform* rectTransform();
    // Active, enabled, under an enabled canvas and with a visible alpha (the groups' included).
    bool IsDrawn() const;
    void SetAlpha(float alpha) { color.a = alpha; }
    void ForceMeshUpdate() { ++rebuildCount_; }
    int RebuildCount() const { return rebuildCount_; }

private:
    int rebuildCount_ = 0;
};

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
// How a Filled image shows its fill amount. The window draws the radial ones as a vertical fill
// from the bottom: it draws rectangles only.
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

class Image : public Graphic {
public:
    std::string sprite;  // the sprite's name; empty for none
    // A sprite over a texture of pixels (a picture decoded at run time); drawn in place of the
    // named sprite when set.
    std::shared_ptr<const engine::Sprite> spriteAsset;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    float fillAmount = 1.0f;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;  // Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top
    float pixelsPerUnitMultiplier = 1.0f;

    std::string TypeName() const override { return "Image"; }
};

// A texture shown unchanged over the rectangle, tinted by the colour (none: nothing is drawn).
class RawImage : public Graphic {
public:
    std::shared_ptr<const Texture2D> texture;
    std::string TypeName() const override { return "RawImage"; }
};

// One vertex of a UI mesh: a point relative to its rectangle's lower-left corner, in UI units,
// with an 8-bit colour.
struct UIVertex {
    float x = 0, y = 0;
    Color32 color;
};
// The mesh a graphic fills: vertices and triangles (three vertex indices each).
class VertexHelper {
public:
    void Clear() {
        vertices.clear();
        indices.clear();
    }
    int currentVertCount() const { return static_cast<int>(vertices.size()); }
    void AddVert(float x, float y, Color32 color) { vertices.push_back({x, y, color}); }
    void AddTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
    std::vector<UIVertex> vertices;
    std::vector<int> indices;
};
// A graphic that draws a mesh of its own, rebuilt by OnPopulateMesh when it was marked dirty
// (SetVerticesDirty) and someone asks for it (the window's collector, a test).
class MeshGraphic : public Graphic {
public:
    void SetVerticesDirty() { dirty_ = true; }
    // The mesh, rebuilt first when dirty; each rebuild counts in RebuildCount.
    const VertexHelper& Mesh();

protected:
    virtual void OnPopulateMesh(VertexHelper& vh) = 0;

private:
    VertexHelper mesh_;
    bool dirty_ = true;
};

// One run of rich text with the style the tags around it gave; a sprite tag is a run of its own.
struct TextRun {
    std::string text;
    Color color{1, 1, 1, 1};
    bool colored = false;  // a colour tag applies
    bool bold = false;
    bool italic = false;
    bool strikethrough = false;  // inside <s>...</s>
    float alpha = 1.0f;          // the last <alpha=#AA> before the run (it holds until the next one)
    std::string sizeTag;  // the value of the innermost <size=...>, empty for none
    std::string sprite;   // a <sprite=...> or <sprite name=...>: its name or index
    bool spriteTinted = false;  // the sprite takes the text colour ("tint=1")
    bool operator==(const TextRun&) const = default;
};

class Text : public Graphic {
public:
    bool richText = true;
    float fontSize = 36.0f;

    const std::string& text() const { return text_; }
    void SetText(std::string value);
    // The text without its tags (what a reader sees, sprites left out).
    std::string VisibleText() const;
    // The runs the tags give; with rich text off, the whole text as one plain run.
    std::vector<TextRun> Runs() const;
    // Every change of the text, in order (the engine's text-changed event), for components that
    // follow a label.
    void AddTextChangedListener(std::function<void(Text&)> listener) { listeners_.push_back(std::move(listener)); }

    std::string TypeName() const override { return "Text"; }

private:
    std::string text_;
    std::vector<std::function<void(Text&)>> listeners_;
};

// The runs of a rich text (colour by name or #RRGGBB[AA], bold, italic, size, sprite with tint;
// "<br>" is a line break, "\n" in the run's text). Unknown tags are kept as text, as the engine's
// text does.
std::vector<TextRun> ParseRichText(const std::string& text);
std::string StripRichText(const std::string& text);

}  // namespace airport::engine::ui
