#pragma once
// Authoring tools for the buildables' miniature pictures and the props, never created by the game:
// - CameraTakeScreenshot, on the shooting camera: a click renders the view without the frame image
//   and, at the end of that rendering, writes the centred frame's area as "SP_" + name + ".png"
//   under "/Art/BuildableMiniatures/" of the data folder and shows it in the preview image;
// - MiniatureCameraController (no behaviour) and MiniatureCameraInfos (a camera pose nobody reads);
// - PropsKit (a set of prop templates) and PropsKitReplacer (whose Replace does nothing).
//
// The engine has no text input field: the name field is a text label whose text is the typed
// name; whoever edits it calls SetButtonInteraction. The window hands the rendered pixels over
// through engine::EndCameraRendering (headless nothing is rendered, so nothing is written).
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "engine/ScriptableObject.h"
#include "engine/Vector3.h"

namespace airport {

namespace engine {
class Camera;
class Prefab;
class Texture2D;
struct RenderedFrame;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

class CameraTakeScreenshot : public engine::MonoBehaviour {
public:
    static constexpr const char* SavePath = "/Art/BuildableMiniatures/";
    static constexpr const char* BaseMiniatureName = "SP_";
    static constexpr const char* FileExtension = ".png";
    static constexpr const char* NoCameraWarning =
        "No camera has been found, check if the main camera contains CameraTakeScreenshot component on it";

    struct Fields {
        engine::ui::Image* templateImage = nullptr;         // the frame marking the picture's area
        engine::ui::Image* templatePreviewImage = nullptr;  // where the picture is shown
        engine::ui::Button* takeScreenshotButton = nullptr;
        engine::ui::Text* templateNameInputField = nullptr;
    };
    explicit CameraTakeScreenshot(Fields fields) : fields_(fields) {}

    // The button is usable only while the name is not empty.
    void SetButtonInteraction();
    // Asks the next rendering for its pixels, the frame image hidden.
    void TakeScreenshot();
    void HideOrShowTemplateUi(bool show);
    // The rendering goes back to the screen (there is no render texture to release here: the
    // window keeps the frame's pixels only for the frame asked for).
    void ReleaseRenderTexture();

    // The last picture written (null before any) and its path.
    const std::shared_ptr<engine::Texture2D>& Picture() const { return picture_; }
    const std::string& LastPath() const { return lastPath_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnEndCameraRendering(engine::Camera* camera, const engine::RenderedFrame* frame);
    void Capture(const engine::RenderedFrame& frame);

    Fields fields_;
    engine::Camera* _mainCamera = nullptr;
    bool _takeScreenshotOnNextFrame = false;
    float templateWidth_ = 0.0f, templateHeight_ = 0.0f;  // _templateImageRect's size, at creation
    int listener_ = -1;
    int clickListener_ = -1;
    std::shared_ptr<engine::Texture2D> picture_;
    std::string lastPath_;
};

class MiniatureCameraController : public engine::MonoBehaviour {};

class MiniatureCameraInfos : public engine::ScriptableObject {
public:
    engine::Vector3 CameraRotation() const { return _cameraRotation; }
    float CameraZoom() const { return _cameraZoom; }
    engine::Vector3 CameraOffset() const { return _cameraOffset; }

private:
    engine::Vector3 _cameraRotation{};
    float _cameraZoom = 0.0f;
    engine::Vector3 _cameraOffset{};
};

class PropsKit : public engine::ScriptableObject {
public:
    const std::vector<const engine::Prefab*>& PropsObjects() const { return _props; }
    void SetProps(std::vector<const engine::Prefab*> props) { _props = std::move(props); }

private:
    std::vector<const engine::Prefab*> _props;
};

class PropsKitReplacer : public engine::MonoBehaviour {
public:
    explicit PropsKitReplacer(const PropsKit* propsKit = nullptr) : _propsKit(propsKit) {}
    void Replace() {}
    const PropsKit* Kit() const { return _propsKit; }

private:
    const PropsKit* _propsKit;
};

}  // namespace airport
