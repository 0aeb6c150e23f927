/*
 * Saves the part of the camera's picture framed by an on-screen template as a PNG under a typed
 * name. A click only arms the capture: it hides the template, raises a flag and asks for the
 * pixels. The end-of-rendering callback then does the work once its own camera has drawn with
 * pixels kept, and brings the template back. Capture checks the name and the frame, cuts out the
 * centred area, writes the file and updates the preview. The template's size is read once in
 * Awake, so later resizing does not change the cut.
 */
#include "game/scene/views/content-tools/CameraTakeScreenshot.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Texture.h"
#include "engine/render/EndCameraRendering.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace airport {
namespace {

namespace fs = std::filesystem;

// A missing field reads as an empty name, which keeps the button disabled.
std::string TypedName(const engine::ui::Text* field) { return field ? field->text() : std::string(); }

// The typed name becomes part of a file name: a name that would leave the folder (a separator, a
// NUL) or is only dots is refused.
bool IsPlainName(const std::string& name) {
    if (name.empty()) return false;
    // The explicit length 3 makes the NUL part of the search set; built from the bare literal, the
    // string would end before it.
    if (name.find_first_of(std::string("/\\\0", 3)) != std::string::npos) return false;
    // Dots inside a name are fine: "a.b" passes, while ".." does not.
    return name.find_first_not_of('.') != std::string::npos;
}

}  // namespace

void CameraTakeScreenshot::Awake() {
    _mainCamera = GetComponent<engine::Camera>();
    if (fields_.templateImage)
        if (const auto* rect = fields_.templateImage->GetComponent<engine::ui::RectTransform>()) {
            templateWidth_ = rect->sizeDelta.x;
            templateHeight_ = rect->sizeDelta.y;
        }
    // Without a camera no click listener is added either, so the disabled button stays without an
    // action.
    if (!_mainCamera) {
        engine::Debug::LogWarning(NoCameraWarning);
        if (fields_.takeScreenshotButton) fields_.takeScreenshotButton->interactable = false;
        return;
    }
    if (fields_.takeScreenshotButton) clickListener_ = fields_.takeScreenshotButton->onClick.AddListener([this] { TakeScreenshot(); });
    SetButtonInteraction();
}

void CameraTakeScreenshot::OnEnable() {
    // A negative id means not registered; the test keeps a second call from adding another
    // listener.
    if (listener_ < 0)
        listener_ = engine::EndCameraRendering::AddListener(
            [this](engine::Camera* camera, const engine::RenderedFrame* frame) { OnEndCameraRendering(camera, frame); });
}

// Resetting the id makes a repeated call harmless, which OnDestroy relies on. The callback
// captures `this`, so it has to be gone before the object is.
void CameraTakeScreenshot::OnDisable() {
    if (listener_ >= 0) engine::EndCameraRendering::RemoveListener(listener_);
    listener_ = -1;
}

void CameraTakeScreenshot::OnDestroy() {
    OnDisable();
    // The button can be destroyed before this component, so its listener list is touched only
    // while it is alive.
    if (clickListener_ >= 0 && fields_.takeScreenshotButton && fields_.takeScreenshotButton->IsAlive())
        fields_.takeScreenshotButton->onClick.RemoveListener(clickListener_);
    clickListener_ = -1;
}

void CameraTakeScreenshot::SetButtonInteraction() {
    // Tests only that something was typed; a name such as ".." enables the button and is refused
    // later in Capture.
    if (fields_.takeScreenshotButton) fields_.takeScreenshotButton->interactable = _mainCamera && !TypedName(fields_.templateNameInputField).empty();
}

void CameraTakeScreenshot::TakeScreenshot() {
    if (!_mainCamera) return;
    // Hidden before the frame is drawn, so that the template does not appear in its own picture.
    HideOrShowTemplateUi(false);
    _takeScreenshotOnNextFrame = true;
    engine::EndCameraRendering::RequestPixels();
}

void CameraTakeScreenshot::HideOrShowTemplateUi(bool show) {
    if (fields_.templateImage) fields_.templateImage->SetEnabled(show);
}

void CameraTakeScreenshot::ReleaseRenderTexture() {}

void CameraTakeScreenshot::OnEndCameraRendering(engine::Camera* camera, const engine::RenderedFrame* frame) {
    // The callback also reports other cameras; their frames must not use up the request.
    if (!_takeScreenshotOnNextFrame || camera != _mainCamera) return;
    if (!frame) {
        // The frame was drawn without its pixels kept (asked too late): the next one keeps them.
        engine::EndCameraRendering::RequestPixels();
        return;
    }
    // Lowered before the capture so that one click gives one attempt. Capture's early returns
    // still lead back here, so the template reappears after a failure too.
    _takeScreenshotOnNextFrame = false;
    Capture(*frame);
    ReleaseRenderTexture();
    HideOrShowTemplateUi(true);
}

void CameraTakeScreenshot::Capture(const engine::RenderedFrame& frame) {
    const std::string name = TypedName(fields_.templateNameInputField);
    if (!IsPlainName(name)) {
        engine::Debug::LogWarning("[Miniature] \"" + name + "\" cannot name a picture file: no screenshot written");
        return;
    }
    // Four bytes per pixel; the row copies below index the buffer with no further check and depend
    // on this one.
    if (frame.width <= 0 || frame.height <= 0 || frame.rgba.size() < static_cast<size_t>(frame.width) * static_cast<size_t>(frame.height) * 4) {
        engine::Debug::LogWarning("[Miniature] The rendered frame holds no pixels: no screenshot written");
        return;
    }
    // The frame's size, halves to even; its corner centres it in the rendered picture.
    const int w = std::clamp(static_cast<int>(std::nearbyint(templateWidth_)), 1, std::max(1, frame.width));
    const int h = std::clamp(static_cast<int>(std::nearbyint(templateHeight_)), 1, std::max(1, frame.height));
    // A 512 wide template in a 1920 wide frame starts at column 704. The upper bound keeps left +
    // w within the frame, so a row copy cannot run into the next row.
    const int left = std::clamp(static_cast<int>((static_cast<float>(frame.width) - templateWidth_) / 2.0f), 0, frame.width - w);
    const int top = std::clamp(static_cast<int>((static_cast<float>(frame.height) - templateHeight_) / 2.0f), 0, frame.height - h);
    std::vector<uint8_t> area(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    for (int row = 0; row < h; ++row) {
        // Offsets are computed in ptrdiff_t, as pixel index times 4 could exceed an int in a very
        // large frame.
        const auto from = frame.rgba.begin() + ((static_cast<ptrdiff_t>(top + row) * frame.width + left) * 4);
        std::copy(from, from + static_cast<ptrdiff_t>(w) * 4, area.begin() + static_cast<ptrdiff_t>(row) * w * 4);
    }
    auto texture = std::make_shared<engine::Texture2D>(w, h);
    // The pixels are moved into the texture; `area` must not be read after this.
    texture->SetPixels(w, h, std::move(area));

    const std::string fileName = std::string(BaseMiniatureName) + name + FileExtension;
    const std::string folder = engine::Application::PersistentDataPath() + SavePath;
    // No separator is added here, so SavePath has to end in one for the file to land inside the
    // folder.
    const std::string path = folder + fileName;
    std::vector<uint8_t> png;
    std::string error;
    std::error_code created;
    // The error code form does not throw; a failure is held back and only added to the message if
    // the file cannot be written.
    fs::create_directories(folder, created);
    if (!texture->EncodeToPNG(png, &error)) {
        engine::Debug::LogWarning("[Miniature] " + error);
        return;
    }
    {
        // Truncation means that a name used before replaces its earlier picture.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        if (!out) {
            engine::Debug::LogWarning("[Miniature] Cannot write " + path + (created ? ": " + created.message() : std::string()));
            return;
        }
    }
    engine::Debug::Log("Screenshot saved at : " + path + " with the name of : " + fileName);
    // Reached only after the write, so a failed attempt keeps the previous picture, path and
    // preview.
    picture_ = texture;
    lastPath_ = path;
    if (fields_.templatePreviewImage) {
        fields_.templatePreviewImage->spriteAsset =
            engine::Sprite::Create(texture, engine::Rect{0, 0, static_cast<float>(w), static_cast<float>(h)}, {0.5f, 0.5f}, 100.0f);
        // Opaque white shows the sprite in its own colours, whatever tint the preview had while
        // empty.
        fields_.templatePreviewImage->color = engine::Color(1, 1, 1, 1);
    }
}

}  // namespace airport
