#include "engine/render/Window.h"

#include <dlfcn.h>

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Debug.h"
#include "engine/Input.h"
#include "engine/render/SceneDrawCollector.h"
#include "engine/render/UiDrawCollector.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"

namespace airport::engine {
namespace {

constexpr float kZoomStep = 1.15f;
constexpr float kPanPixelsPerFrame = 10.0f;
constexpr float kMinPixelsPerMetre = 0.02f;
constexpr float kMaxPixelsPerMetre = 200.0f;
constexpr float kFitMargin = 1.1f;

std::string Format(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(value));
    return text;
}

}  // namespace

std::unique_ptr<Window> Window::Load(const std::string& libraryPath, const WindowSettings& settings, std::string& error) {
    // Kept loaded to the end of the process (NODELETE): SDL and the libraries it starts (a display
    // connection, D-Bus) leave handlers and caches that outlive the window.
    void* library = dlopen(libraryPath.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!library) {
        const char* reason = dlerror();
        error = "cannot load the window library " + libraryPath + ": " + (reason ? reason : "unknown error");
        return nullptr;
    }
    auto create = reinterpret_cast<CreateWindowBackendFn>(dlsym(library, kCreateWindowBackendSymbol));
    if (!create) {
        error = "the window library " + libraryPath + " has no " + kCreateWindowBackendSymbol;
        dlclose(library);
        return nullptr;
    }
    std::unique_ptr<IWindowBackend> backend(create());
    std::unique_ptr<Window> window(new Window(nullptr, library));
    if (!backend) {
        error = "the window library " + libraryPath + " made no window";
        return nullptr;
    }
    if (std::string reason = backend->Open(settings); !reason.empty()) {
        error = std::move(reason);
        backend.reset();
        return nullptr;  // closes the library after the backend is gone
    }
    window->backend_ = std::move(backend);
    window->view_.width = settings.width;
    window->view_.height = settings.height;
    // A desktop is there: links open in its browser or mail client while the window is up.
    Application::SetLinkOpener([](const std::string& url) { Application::OpenWithSystemOpener(url); });
    window->ownsLinkOpener_ = true;
    return window;
}

std::unique_ptr<Window> Window::Open(std::unique_ptr<IWindowBackend> backend, const WindowSettings& settings, std::string& error) {
    if (!backend) {
        error = "no window";
        return nullptr;
    }
    if (std::string reason = backend->Open(settings); !reason.empty()) {
        error = std::move(reason);
        return nullptr;
    }
    std::unique_ptr<Window> window(new Window(std::move(backend), nullptr));
    window->view_.width = settings.width;
    window->view_.height = settings.height;
    return window;
}

Window::Window(std::unique_ptr<IWindowBackend> backend, void* library) : backend_(std::move(backend)), library_(library) {}

Window::~Window() {
    if (ownsLinkOpener_) Application::SetLinkOpener(nullptr);
    backend_.reset();
    if (library_) dlclose(library_);
}

void Window::RequestScreenshot(std::string path, int64_t frame, std::function<void(const std::string& error)> done) {
    screenshotPath_ = std::move(path);
    screenshotFrame_ = std::max<int64_t>(1, frame);
    screenshotDone_ = std::move(done);
}

void Window::AfterFrame() {
    if (!backend_) return;
    // The frame just run has read the last events' one-frame changes.
    Input::NextFrame();
    HandleEvents();
    ui::Screen::SetResolution(view_.width, view_.height);
    SceneDrawCollector::Collect(list_);
    UiDrawCollector::Collect(list_, view_.width, view_.height);
    if (!viewFitted_) FitView();
    PlaceTopDownMainCamera(view_);
    const bool screenshotNow = !screenshotPath_.empty() && framesDrawn_ + 1 >= screenshotFrame_;
    backend_->Draw(list_, view_, screenshotNow || keyScreenshot_);
    ++framesDrawn_;
    if (keyScreenshot_) {
        keyScreenshot_ = false;
        const std::string path = screenshotFolder_ + "/screenshot-" + std::to_string(framesDrawn_) + ".png";
        if (const std::string error = backend_->SavePng(path); error.empty())
            Debug::Log("[Window] Screenshot written: " + path);
        else
            Debug::LogWarning("[Window] No screenshot: " + error);
    }
    if (screenshotNow) {
        const std::string error = backend_->SavePng(screenshotPath_);
        screenshotPath_.clear();
        if (screenshotDone_) screenshotDone_(error);
    }
}

void Window::HandleEvents() {
    events_.clear();
    backend_->PollEvents(events_);
    for (const WindowEvent& event : events_) {
        switch (event.type) {
        case WindowEventType::Close:
            Debug::Log("[Window] Closed: quitting");
            Application::Quit();
            break;
        case WindowEventType::KeyDown:
            Input::SetKey(static_cast<KeyCode>(event.key), true);
            // The back key of a phone is Escape here; the UI's event system takes it from its queue.
            if (event.key == static_cast<int>(KeyCode::Escape)) ui::Input::QueueKeyDown(ui::KeyCode::Escape);
            if (event.key == static_cast<int>(KeyCode::F1)) list_.debugOverlay = !list_.debugOverlay;
            if (event.key == static_cast<int>(KeyCode::F12) && !screenshotFolder_.empty()) keyScreenshot_ = true;
            if (event.key == static_cast<int>(KeyCode::Plus) || event.key == static_cast<int>(KeyCode::Equals))
                ZoomAbout(static_cast<float>(view_.width) * 0.5f, static_cast<float>(view_.height) * 0.5f, kZoomStep);
            if (event.key == static_cast<int>(KeyCode::Minus))
                ZoomAbout(static_cast<float>(view_.width) * 0.5f, static_cast<float>(view_.height) * 0.5f, 1.0f / kZoomStep);
            break;
        case WindowEventType::KeyUp:
            Input::SetKey(static_cast<KeyCode>(event.key), false);
            if (event.key == static_cast<int>(KeyCode::Escape)) ui::Input::QueueKeyUp(ui::KeyCode::Escape);
            break;
        case WindowEventType::MouseMove:
            Input::SetMousePosition({event.x, static_cast<float>(view_.height) - event.y, 0});
            if (pointerDown_) ui::Input::QueuePointerMove({event.x, static_cast<float>(view_.height) - event.y});
            if (dragging_) {
                view_.centerX -= (event.x - dragX_) / view_.pixelsPerMetre;
                view_.centerZ += (event.y - dragY_) / view_.pixelsPerMetre;
                dragX_ = event.x;
                dragY_ = event.y;
            }
            break;
        case WindowEventType::MouseDown:
        case WindowEventType::MouseUp: {
            const bool down = event.type == WindowEventType::MouseDown;
            Input::SetMousePosition({event.x, static_cast<float>(view_.height) - event.y, 0});
            Input::SetMouseButton(event.key, down);
            // The left button is the UI's finger 0 (taps, long presses and drags on the UI tree).
            if (event.key == 0) {
                const Vector2 at{event.x, static_cast<float>(view_.height) - event.y};
                if (down)
                    ui::Input::QueuePointerDown(at);
                else
                    ui::Input::QueuePointerUp(at);
                pointerDown_ = down;
            }
            if (event.key == 1 || event.key == 2) {
                dragging_ = down;
                dragX_ = event.x;
                dragY_ = event.y;
            }
            break;
        }
        case WindowEventType::Wheel: {
            Input::AddMouseScroll({event.x, event.y});
            const Vector3 pointer = Input::MousePosition();
            ZoomAbout(pointer.x, static_cast<float>(view_.height) - pointer.y, std::pow(kZoomStep, event.y));
            break;
        }
        case WindowEventType::Resized:
            view_.width = std::max(1, static_cast<int>(event.x));
            view_.height = std::max(1, static_cast<int>(event.y));
            break;
        }
    }
    const float step = kPanPixelsPerFrame / view_.pixelsPerMetre;
    if (Input::GetKey(KeyCode::LeftArrow)) view_.centerX -= step;
    if (Input::GetKey(KeyCode::RightArrow)) view_.centerX += step;
    if (Input::GetKey(KeyCode::UpArrow)) view_.centerZ += step;
    if (Input::GetKey(KeyCode::DownArrow)) view_.centerZ -= step;
}

// The first view holds the whole airport, so the window opens on something to see.
bool Window::FitToShapes(const DrawList& list, DrawView& view) {
    float minX = 0, minZ = 0, maxX = 0, maxZ = 0;
    if (!SceneDrawCollector::Bounds(list, minX, minZ, maxX, maxZ)) return false;
    view.centerX = (minX + maxX) * 0.5f;
    view.centerZ = (minZ + maxZ) * 0.5f;
    const float spanX = std::max(1.0f, maxX - minX) * kFitMargin;
    const float spanZ = std::max(1.0f, maxZ - minZ) * kFitMargin;
    view.pixelsPerMetre = std::clamp(std::min(static_cast<float>(view.width) / spanX, static_cast<float>(view.height) / spanZ),
                                     kMinPixelsPerMetre, kMaxPixelsPerMetre);
    return true;
}

// ---- Stand-in until the player camera draws the window (it replaces this) ----
// The main camera (made when there is none) looks straight down on the view, orthographic, its
// top towards world +z: what is placed through it (the world-anchored UI) sits over its objects.
void Window::PlaceTopDownMainCamera(const DrawView& view) {
    Camera* camera = Camera::Main();
    if (!camera) {
        GameObject* object = GameObject::Create("Main Camera");
        object->SetTag(Camera::kMainCameraTag);
        camera = object->AddComponent<Camera>();
    }
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(static_cast<float>(view.height) * 0.5f / std::max(view.pixelsPerMetre, kMinPixelsPerMetre));
    camera->SetNearClipPlane(0.1f);
    camera->SetFarClipPlane(2000.0f);
    camera->transform()->SetPosition({view.centerX, 1000.0f, view.centerZ});
    camera->transform()->SetEulerAngles({90.0f, 0.0f, 0.0f});
}

void Window::FitView() {
    if (!FitToShapes(list_, view_)) return;
    viewFitted_ = true;
    Debug::Log("[Window] View centre (" + Format(view_.centerX) + ", " + Format(view_.centerZ) + "), " +
               Format(view_.pixelsPerMetre) + " pixels a metre, " + std::to_string(view_.width) + "x" +
               std::to_string(view_.height));
}

void Window::ZoomAbout(float screenX, float screenY, float factor) {
    const float worldX = view_.WorldX(screenX);
    const float worldZ = view_.WorldZ(screenY);
    view_.pixelsPerMetre = std::clamp(view_.pixelsPerMetre * factor, kMinPixelsPerMetre, kMaxPixelsPerMetre);
    // The point under the pointer stays under it.
    view_.centerX = worldX - (screenX - static_cast<float>(view_.width) * 0.5f) / view_.pixelsPerMetre;
    view_.centerZ = worldZ + (screenY - static_cast<float>(view_.height) * 0.5f) / view_.pixelsPerMetre;
}

}  // namespace airport::engine
