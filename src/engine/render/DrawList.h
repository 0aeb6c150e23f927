#pragma once
// What one frame of the window shows, as plain data: the engine side collects it from the scene
// and the UI tree (SceneDrawCollector, UiDrawCollector), the window library only draws it. Nothing
// here needs the window's libraries, so the headless game and its tests build and read it.
//
// The scene's shapes are collected as boxes and discs on the ground (shapes); with a main camera
// they are then projected through it into filled polygons in window pixels (polygons, drawn in
// order, farthest first). Without one, the window falls back to a view from above (DrawView:
// world x to the right, world z up the screen). Labels and texts point into names and strings of
// live objects and stay valid until the frame's objects change.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace airport::engine {

struct DrawColor {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    friend bool operator==(DrawColor, DrawColor) = default;
};

enum class DrawShapeKind : uint8_t { Box, Disc, Polygon };

// A box or an ellipse on the ground: its centre, its half sizes along its own axes, and those axes
// (unit right and forward vectors on the ground plane). A flat polygon (a triangle of a mesh built
// in code) holds `count` corners of DrawList::groundPoints from `first` (x: world x, y: world z),
// counter-clockwise or not; its centre and half sizes are those of its corners' box.
struct DrawShape {
    DrawShapeKind kind = DrawShapeKind::Box;
    float x = 0, z = 0;
    float halfWidth = 0, halfDepth = 0;
    float rightX = 1, rightZ = 0;
    float forwardX = 0, forwardZ = 1;
    float top = 0;     // height of its top: higher shapes are drawn over lower ones
    float bottom = 0;  // height of its bottom (its top for flat shapes)
    DrawColor color;
    std::string_view label;  // the debug overlay's name; empty for none
    uint32_t first = 0, count = 0;  // a polygon's corners
};

// A run of a rich text: plain text in one colour, or an inline sprite (sprite >= 0). With a
// glyph the window draws the icon font's glyph in the run's colour at the text's size; a
// placeholder is a sprite the icon table lacks; else (no table installed) a coloured square,
// tinted by the text colour when tint is set.
struct DrawTextRun {
    std::string text;
    DrawColor color;
    int sprite = -1;
    bool tint = false;
    bool lineStart = false;  // the run begins a new line (after a "<br>" or "\n"); its text holds no break
    uint32_t glyph = 0;
    bool placeholder = false;
    bool strikethrough = false;  // a line drawn across the run's text in its colour
};

enum class DrawTextAlign : uint8_t { Left, Center, Right };

// A rectangle of the UI in screen pixels (origin at the top left, y down). With pixels (an image's
// picture: RGBA rows top to bottom, owned by its texture) they are stretched over it, tinted by
// the colour; the texture's id and revision tell the window when to upload them again.
struct DrawUiRect {
    float x = 0, y = 0, width = 0, height = 0;
    DrawColor color;
    const unsigned char* pixels = nullptr;
    int pixelsWidth = 0, pixelsHeight = 0;
    uint64_t textureId = 0, textureRevision = 0;
    // A UI mesh drawn in place of the rectangle: `meshCount` indices of DrawList::uiIndices from
    // `meshFirst`, three a triangle, into DrawList::uiVertices.
    uint32_t meshFirst = 0, meshCount = 0;
    // A named sprite's look (engine/render/SpriteLooks.h): the icon font's glyph in the colour,
    // fitted into the rectangle; a badge (the colour's filled square with its letters in ink); a
    // placeholder (a sprite without an entry: an outlined, crossed square).
    uint32_t glyph = 0;
    std::string_view letters{};
    DrawColor ink{255, 255, 255, 255};
    bool placeholder = false;
};
struct DrawUiVertex {
    float x = 0, y = 0;  // window pixels, origin at the top left
    DrawColor color;
};

// A text's lines stack down by their heights (the tallest glyph or sprite of each, at least the
// font size), the block placed in its rectangle by the vertical alignment and each line by the
// horizontal one.
struct DrawUiText {
    float x = 0, y = 0, width = 0, height = 0;
    float fontSize = 16;
    DrawTextAlign align = DrawTextAlign::Left;
    DrawTextAlign verticalAlign = DrawTextAlign::Left;  // Left: top, Center: middle, Right: bottom
    std::vector<DrawTextRun> runs;
    // The mask's rectangle the text is cut to (a scroll view's viewport); none when clipped is false.
    bool clipped = false;
    DrawUiRect clip;
};

struct DrawPoint {
    float x = 0, y = 0;  // window pixels, origin at the top left
};

// A filled convex polygon of the projected scene: `count` points of DrawList::points from `first`.
struct DrawPolygon {
    uint32_t first = 0;
    uint32_t count = 0;
    DrawColor color;
    std::string_view label;  // set on one face of a shape (its top), drawn at the label point
    DrawPoint labelAt;
    bool outline = true;  // the debug overlay outlines it (not a mesh's triangles)
};

// A sign of the projected scene (engine/WorldIcon.h): the icon font's glyph, centred on its point,
// that many pixels across, drawn over the scene's polygons.
struct DrawIcon {
    DrawPoint at;
    float size = 0;
    uint32_t glyph = 0;
    DrawColor color;
};

struct DrawList {
    std::vector<DrawShape> shapes;  // in drawing order
    std::vector<DrawPoint> groundPoints;  // the polygons' corners on the ground (x, z)
    bool projected = false;         // the polygons below hold the scene (a main camera exists)
    std::vector<DrawPoint> points;
    std::vector<DrawPolygon> polygons;  // in drawing order
    std::vector<DrawIcon> icons;        // over the polygons, farthest first
    std::vector<DrawUiRect> uiRects;
    std::vector<DrawUiVertex> uiVertices;  // the UI meshes' vertices
    std::vector<uint32_t> uiIndices;       // their triangles
    std::vector<DrawUiText> uiTexts;  // drawn over the rectangles of their canvas
    // Where each root canvas's part starts in uiRects and uiTexts, in drawing order: a canvas's
    // texts go over its own rectangles and under every later canvas (a popup covers the labels
    // of the world-anchored elements below it). Empty: one part holding everything.
    struct UiLayer {
        uint32_t firstRect = 0, firstText = 0;
    };
    std::vector<UiLayer> uiLayers;
    bool debugOverlay = true;         // outlines and names of the scene's shapes
    DrawColor ground{92, 128, 78, 255};  // the ground under the scene, lit as the scene is
    // The unit direction towards the sun (world x, y, z), from the scene's sun light: the walls of
    // the standing shapes are shaded by how squarely they face it. A morning sun in the south-east
    // when the scene has none.
    float sunX = 0.6f, sunY = 0.64f, sunZ = -0.48f;
    void Clear() {
        shapes.clear();
        groundPoints.clear();
        points.clear();
        polygons.clear();
        icons.clear();
        projected = false;
        uiRects.clear();
        uiVertices.clear();
        uiIndices.clear();
        uiTexts.clear();
        uiLayers.clear();
    }
};

// The window's view of the ground: the world point at the window's centre and the scale.
struct DrawView {
    float centerX = 0, centerZ = 0;
    float pixelsPerMetre = 1;
    int width = 1280, height = 720;
    float ScreenX(float worldX) const { return static_cast<float>(width) * 0.5f + (worldX - centerX) * pixelsPerMetre; }
    float ScreenY(float worldZ) const { return static_cast<float>(height) * 0.5f - (worldZ - centerZ) * pixelsPerMetre; }
    float WorldX(float screenX) const { return centerX + (screenX - static_cast<float>(width) * 0.5f) / pixelsPerMetre; }
    float WorldZ(float screenY) const { return centerZ - (screenY - static_cast<float>(height) * 0.5f) / pixelsPerMetre; }
};

}  // namespace airport::engine
