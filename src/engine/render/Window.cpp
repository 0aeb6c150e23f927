#include "engine/render/Window.h"

#include "engine/render/EndCameraRendering.h"

#include <dlfcn.h>

#include <algorithm>
#include <cmath>

#include "base/RuntimeRegistry.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Transform.h"
#include "engine/Debug.h"
#include "engine/Input.h"
#include "engine/render/DeveloperView.h"
#include "engine/render/SceneDrawCollector.h"
#include "engine/render/UiDrawCollector.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

namespace airport::engine {
namespace {

constexpr float kMinPixelsPerMetre = 0.02f;
constexpr float kMaxPixelsPerMetre = 200.0f;
constexpr float kFitMargin = 1.1f;
// The synthetic fingers (ids apart from the left button's 0).
constexpr int kPinchFingerA = 1, kPinchFingerB = 2;
constexpr int kPinchFrames = 7;           // down, five moves, up (a pinch skips its first frames)
constexpr float kPinchHalfStart = 60.0f;  // pixels from the pointer
constexpr float kPinchStep = 12.0f;       // pixels each finger moves a frame
constexpr float kTwistRadius = 90.0f;
constexpr float kTwistRadiansPerPixel = 0.01f;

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
    window->FollowTextFields();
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
    window->FollowTextFields();
    window->view_.width = settings.width;
    window->view_.height = settings.height;
    return window;
}

Window::Window(std::unique_ptr<IWindowBackend> backend, void* library) : backend_(std::move(backend)), library_(library) {}

// The keyboard's text goes to a text field only while one has the focus.
void Window::FollowTextFields() {
    IWindowBackend* backend = backend_.get();
    backend->SetTextInput(false);
    ui::InputField::SetFocusListener([backend](bool focused) { backend->SetTextInput(focused); });
}

Window::~Window() {
    ui::InputField::SetFocusListener(nullptr);
    if (ownsLinkOpener_) Application::SetLinkOpener(nullptr);
    backend_.reset();
    if (library_) dlclose(library_);
}

namespace {
DebugOverlaySource& OverlaySource() {
    static DebugOverlaySource source;
    return source;
}
const RuntimeReset kOverlayReset("engine.Window.DebugOverlay", [] { OverlaySource() = {}; });
}  // namespace

void Window::SetDebugOverlaySource(DebugOverlaySource source) { OverlaySource() = std::move(source); }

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
    StepGestures();
    SceneDrawCollector::Collect(list_);
    const bool screenshotNow = !screenshotPath_.empty() && framesDrawn_ + 1 >= screenshotFrame_;
    if (const Camera* camera = Camera::Main()) {
        SceneDrawCollector::Project(list_, *camera, view_.width, view_.height);
        // Once: at the screenshot's frame when one is asked for (the tests find the scene through it).
        if (!cameraLogged_ && (screenshotPath_.empty() || screenshotNow)) LogCamera(*camera);
    } else {
        list_.projected = false;
        list_.points.clear();
        list_.polygons.clear();
        if (!viewFitted_) FitView();
    }
    UiDrawCollector::Collect(list_, view_.width, view_.height);
    list_.debugOverlay = DeveloperView::On();
    ReportTextsOutside();
    const bool pixelsAsked = EndCameraRendering::PixelsRequested();
    const DebugOverlaySource& overlay = OverlaySource();
    backend_->SetDebugOverlay(overlay.overlay ? overlay.overlay() : nullptr);
    backend_->Draw(list_, view_, screenshotNow || keyScreenshot_ || pixelsAsked);
    backend_->SetDebugOverlay(nullptr);
    if (overlay.apply) {
        std::vector<DebugOverlayAction> actions;
        backend_->TakeDebugOverlayActions(actions);
        if (!actions.empty()) overlay.apply(actions);
    }
    ++framesDrawn_;
    if (Camera* camera = Camera::Main()) {
        RenderedFrame frame;
        const bool kept = pixelsAsked && backend_->KeptPixels(frame.rgba, frame.width, frame.height);
        EndCameraRendering::Notify(camera, kept ? &frame : nullptr);
    }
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

// A text found across the window's edge at the same place for a few frames running (a panel
// sliding in or out crosses the edge on its way) is logged once (by its words), so a screen laid
// out past the edge shows in the log and in the tests that read it.
void Window::ReportTextsOutside() {
    constexpr int kSettledFrames = 8;
    std::map<std::string, OutsideText> seen;
    for (const DrawUiText* text : UiDrawCollector::TextsOutside(list_, view_.width, view_.height)) {
        std::string plain = UiDrawCollector::PlainText(*text);
        if (textsOutside_.count(plain)) continue;
        OutsideText now{std::lround(text->x), std::lround(text->y), 1};
        if (auto before = textsSettling_.find(plain); before != textsSettling_.end() && before->second.x == now.x && before->second.y == now.y)
            now.frames = before->second.frames + 1;
        if (now.frames >= kSettledFrames && textsOutside_.size() < 1024) {
            textsOutside_.insert(plain);
            Debug::LogWarning("[Window] A text is drawn outside the window: \"" + plain + "\" at (" + Format(text->x) + ", " + Format(text->y) +
                              ") size " + Format(text->width) + " x " + Format(text->height) + " in " + std::to_string(view_.width) + "x" +
                              std::to_string(view_.height));
            continue;
        }
        seen[std::move(plain)] = now;
    }
    textsSettling_ = std::move(seen);
}

void Window::HandleEvents() {
    events_.clear();
    backend_->PollEvents(events_);
    // The frame's typing first: a Return or a tap among the events ends the typing after it.
    if (const std::string typed = backend_->TakeTypedText(); !typed.empty()) ui::InputField::TypeIntoFocused(typed);
    for (const WindowEvent& event : events_) {
        switch (event.type) {
        case WindowEventType::Close:
            Debug::Log("[Window] Closed: quitting");
            Application::Quit();
            break;
        // The window's focus is the application's (a phone's foreground and background).
        case WindowEventType::FocusGained: Application::SetFocus(true); break;
        case WindowEventType::FocusLost: Application::SetFocus(false); break;
        case WindowEventType::KeyDown:
            // While a text field has the focus the keys edit it: none reaches the game's shortcuts.
            if (ui::InputField::Focused()) {
                if (event.key == static_cast<int>(KeyCode::Backspace)) ui::InputField::BackspaceFocused();
                if (event.key == static_cast<int>(KeyCode::Return) || event.key == static_cast<int>(KeyCode::Escape))
                    ui::InputField::ClearFocus();
                break;
            }
            Input::SetKey(static_cast<KeyCode>(event.key), true);
            // The back key of a phone is Escape here; the UI's event system takes it from its queue.
            if (event.key == static_cast<int>(KeyCode::Escape)) ui::Input::QueueKeyDown(ui::KeyCode::Escape);
            if (event.key == static_cast<int>(KeyCode::F1)) DeveloperView::Set(!DeveloperView::On());
            if (event.key == static_cast<int>(KeyCode::F12) && !screenshotFolder_.empty()) keyScreenshot_ = true;
            break;
        case WindowEventType::KeyUp:
            Input::SetKey(static_cast<KeyCode>(event.key), false);
            if (event.key == static_cast<int>(KeyCode::Escape)) ui::Input::QueueKeyUp(ui::KeyCode::Escape);
            break;
        case WindowEventType::MouseMove:
            Input::SetMousePosition({event.x, static_cast<float>(view_.height) - event.y, 0});
            if (pointerDown_) ui::Input::QueuePointerMove({event.x, static_cast<float>(view_.height) - event.y});
            if (twisting_) {
                twistAngle_ += (event.x - twistLastX_) * kTwistRadiansPerPixel;
                twistLastX_ = event.x;
                ui::Input::QueuePointerMove({twistX_ + kTwistRadius * std::cos(twistAngle_), twistY_ + kTwistRadius * std::sin(twistAngle_)},
                                            kPinchFingerB);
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
            // The right button twists: a still finger at the press point, a second one turning about it.
            if (event.key == 1 && down && !twisting_ && pinchFrames_ == 0) {
                twisting_ = true;
                twistX_ = event.x;
                twistY_ = static_cast<float>(view_.height) - event.y;
                twistAngle_ = 0;
                twistLastX_ = event.x;
                ui::Input::QueuePointerDown({twistX_, twistY_}, kPinchFingerA);
                ui::Input::QueuePointerDown({twistX_ + kTwistRadius, twistY_}, kPinchFingerB);
            } else if (event.key == 1 && !down && twisting_) {
                twisting_ = false;
                ui::Input::QueuePointerUp({twistX_, twistY_}, kPinchFingerA);
                ui::Input::QueuePointerUp({twistX_ + kTwistRadius * std::cos(twistAngle_), twistY_ + kTwistRadius * std::sin(twistAngle_)},
                                          kPinchFingerB);
            }
            break;
        }
        case WindowEventType::Wheel: {
            Input::AddMouseScroll({event.x, event.y});
            // A notch plays a short pinch about the pointer: spreading (zoom in) for a notch away from
            // the player. A pinch or a twist under way takes no new one.
            if (event.y == 0 || pinchFrames_ > 0 || twisting_) break;
            const Vector3 pointer = Input::MousePosition();
            pinchX_ = pointer.x;
            pinchY_ = pointer.y;
            pinchHalf_ = kPinchHalfStart;
            pinchStep_ = event.y > 0 ? kPinchStep : -kPinchStep;
            pinchFrames_ = kPinchFrames;
            break;
        }
        case WindowEventType::Resized:
            view_.width = std::max(1, static_cast<int>(event.x));
            view_.height = std::max(1, static_cast<int>(event.y));
            break;
        }
    }
}

void Window::StepGestures() {
    if (pinchFrames_ <= 0) return;
    const auto at = [this](float side) { return Vector2{pinchX_ + side * pinchHalf_, pinchY_}; };
    if (pinchFrames_ == kPinchFrames) {
        ui::Input::QueuePointerDown(at(-1), kPinchFingerA);
        ui::Input::QueuePointerDown(at(1), kPinchFingerB);
    } else if (pinchFrames_ == 1) {
        ui::Input::QueuePointerUp(at(-1), kPinchFingerA);
        ui::Input::QueuePointerUp(at(1), kPinchFingerB);
    } else {
        pinchHalf_ = std::max(4.0f, pinchHalf_ + pinchStep_);
        ui::Input::QueuePointerMove(at(-1), kPinchFingerA);
        ui::Input::QueuePointerMove(at(1), kPinchFingerB);
    }
    --pinchFrames_;
}

void Window::LogCamera(const Camera& camera) {
    cameraLogged_ = true;
    const Transform* t = camera.transform();
    const Vector3 p = t->Position(), r = t->EulerAngles();
    Debug::Log("[Window] Camera position (" + Format(p.x) + ", " + Format(p.y) + ", " + Format(p.z) + "), rotation (" + Format(r.x) +
               ", " + Format(r.y) + ", " + Format(r.z) + "), field of view " + Format(camera.FieldOfView()) + ", " +
               std::to_string(view_.width) + "x" + std::to_string(view_.height));
}

// Without a camera: a view from above that holds the whole scene.
void Window::FitView() {
    float minX = 0, minZ = 0, maxX = 0, maxZ = 0;
    if (!SceneDrawCollector::Bounds(list_, minX, minZ, maxX, maxZ)) return;
    viewFitted_ = true;
    view_.centerX = (minX + maxX) * 0.5f;
    view_.centerZ = (minZ + maxZ) * 0.5f;
    const float spanX = std::max(1.0f, maxX - minX) * kFitMargin;
    const float spanZ = std::max(1.0f, maxZ - minZ) * kFitMargin;
    view_.pixelsPerMetre = std::clamp(std::min(static_cast<float>(view_.width) / spanX, static_cast<float>(view_.height) / spanZ),
                                      kMinPixelsPerMetre, kMaxPixelsPerMetre);
    Debug::Log("[Window] View centre (" + Format(view_.centerX) + ", " + Format(view_.centerZ) + "), " +
               Format(view_.pixelsPerMetre) + " pixels a metre, " + std::to_string(view_.width) + "x" +
               std::to_string(view_.height));
}

}  // namespace airport::engine
