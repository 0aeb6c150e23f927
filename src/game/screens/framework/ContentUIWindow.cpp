/*
 * Creates a window from a content key on demand and holds it for later requests. GetOrCreateWindow
 * answers at once from the held window, or queues the caller and starts a single CreateWindow,
 * which goes through location lookup, asset load and prefab instantiation in nested callbacks.
 * Failures pass through Fail, which hands the caller a null window and the error text. Start can
 * create the window hidden or begin a download that Update polls until it is done.
 */
#include "game/screens/framework/ContentUIWindow.h"

#include <exception>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/PrefabLibrary.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "game/data/config/ContentWindowTemplate.h"
#include "game/screens/framework/UIWindow.h"
#include "game/services/startup/ContentRuntimeConfig.h"

namespace airport {

namespace {
constexpr const char* kContentWindowLogTag = "[ContentUIWindow] ";
}

// The answer may be empty, as in the preload path, where the error is only logged and kept. The
// kept error stays until a window is created successfully.
void ContentUIWindow::Fail(const std::string& error, const WindowAnswer& done) {
    _lastError = error;
    engine::Debug::LogError(kContentWindowLogTag + error);
    if (done) done(nullptr, error);
}

void ContentUIWindow::SetCanvasEnabled(UIWindow& window, bool enabled) {
    if (auto* canvas = window.gameObject()->GetComponentInChildren<engine::ui::Canvas>(true)) canvas->SetEnabled(enabled);
}

void ContentUIWindow::CreateWindow(WindowAnswer done) {
    if (_windowPrefab.empty()) return Fail("no window template is set on " + gameObject()->Name(), done);
    // The callbacks may run after this component is gone, so each one tests the reference first.
    // In that case the caller gets no answer.
    const engine::Ref<ContentUIWindow> self(this);
    const std::string key = _windowPrefab;
    IContentSystem& content = ContentRuntimeConfig::ContentSystem();
    content.LoadResourceLocations({key}, {}, [self, key, done](ContentAnswer<std::vector<ContentLocation>> found) {
        if (!self) return;
        if (!found.succeeded) return self->Fail("the window template " + key + " cannot be found: " + found.error, done);
        if (found.result.empty()) return self->Fail("no content asset has the key " + key, done);
        // With several locations under one key, the first is used.
        const ContentLocation location = found.result.front();
        if (location.type != "ContentWindowTemplate")
            return self->Fail("the content asset " + key + " is of type " + location.type + ", not a window template", done);
        ContentRuntimeConfig::ContentSystem().LoadAsset(location, [self, key, done](ContentAnswer<ServerUpdatableConfig*> loaded) {
            if (!self) return;
            if (!loaded.succeeded) return self->Fail("the window template " + key + " cannot be loaded: " + loaded.error, done);
            // The type name checked above is only text from the location; this cast checks the
            // loaded object itself and also turns a null result into a failure.
            const auto* windowTemplate = dynamic_cast<const ContentWindowTemplate*>(loaded.result);
            if (!windowTemplate) return self->Fail("the content asset " + key + " is not a window template", done);
            const engine::Prefab* prefab = engine::PrefabLibrary::Find(windowTemplate->Prefab());
            if (!prefab || !prefab->IsValid())
                return self->Fail("the window template " + key + " names " + windowTemplate->Prefab() + ", a scene template this program does not have", done);
            engine::GameObject* made = nullptr;
            try {
                made = engine::Instantiate(*prefab, self->transform());
            } catch (const std::exception& e) {  // the half-made copy is already gone
                return self->Fail("the scene template " + windowTemplate->Prefab() + " of " + key + " cannot be made: " + e.what(), done);
            }
            auto* window = made->GetComponentInChildren<UIWindow>(true);
            if (!window) {
                // Without this the unusable copy would stay behind under this transform.
                engine::Object::DestroyImmediate(made);
                return self->Fail("the scene template " + windowTemplate->Prefab() + " of " + key + " has no window", done);
            }
            self->_lastError.clear();
            if (done) done(window, {});
        });
    });
}

void ContentUIWindow::GetOrCreateWindow(WindowAnswer done) {
    if (UIWindow* held = _window.Get()) {
        if (done) done(held, {});
        return;
    }
    // Queued before the creation check, so callers that arrive while a window is being made share
    // its result instead of starting a second one.
    if (done) _waiting.push_back(std::move(done));
    if (_creating) return;
    // Set before the call because CreateWindow can answer at once, for example when the key is
    // empty. Set afterwards, the flag would stay on and later requests would wait forever.
    _creating = true;
    const engine::Ref<ContentUIWindow> self(this);
    CreateWindow([self](UIWindow* window, const std::string& error) {
        if (!self) return;
        self->_creating = false;
        // Stored before the answers run, so an answer that asks for the window again gets it
        // directly. After a failure nothing is held, and the next request tries afresh.
        if (window) self->_window = window;
        // The queue is moved out first because an answer may queue a new request, which would
        // otherwise change the list being walked.
        const auto waiting = std::move(self->_waiting);
        self->_waiting.clear();
        // Answers run in the order of the requests, so a ShowWindow made after Start has begun
        // creating comes after the hiding and leaves the canvas on.
        for (const WindowAnswer& answer : waiting) answer(window, error);
    });
}

void ContentUIWindow::ShowWindow() {
    GetOrCreateWindow([](UIWindow* window, const std::string&) {
        if (window) SetCanvasEnabled(*window, true);
    });
}

// Hiding destroys the held window rather than switching its canvas off, so the next ShowWindow
// creates a new one.
void ContentUIWindow::HideWindow() {
    if (_window) ReleaseWindow();
}

// The content pack keeps every template it loaded for the whole run, so an instance holds nothing
// of the content system: releasing it is destroying it.
void ContentUIWindow::ReleaseWindow() {
    if (UIWindow* window = _window.Get()) engine::Object::Destroy(window->gameObject());
    _window = nullptr;
}

void ContentUIWindow::SetWindow(UIWindow* window) { _window = window; }

void ContentUIWindow::Start() {
    // Creating the window loads its template anyway, so this path returns before the preload.
    if (_instantiateOnAwake) {
        GetOrCreateWindow([](UIWindow* window, const std::string&) {
            if (window) SetCanvasEnabled(*window, false);
        });
        return;
    }
    if (!_preloadDependencies) return;
    if (_windowPrefab.empty()) return Fail("no window template is set on " + gameObject()->Name(), nullptr);
    const engine::Ref<ContentUIWindow> self(this);
    const std::string key = _windowPrefab;
    ContentRuntimeConfig::ContentSystem().LoadResourceLocations({key}, {}, [self, key](ContentAnswer<std::vector<ContentLocation>> found) {
        if (!self) return;
        if (!found.succeeded) return self->Fail("the window template " + key + " cannot be found: " + found.error, nullptr);
        if (found.result.empty()) return self->Fail("no content asset has the key " + key, nullptr);
        // The handle is kept for Update to poll; no window is made here.
        self->_preload = ContentRuntimeConfig::ContentSystem().DownloadDependencies(found.result);
    });
}

void ContentUIWindow::Update() {
    if (!_preload || !_preload->GetDownloadStatus().isDone) return;
    if (!_preload->Succeeded()) Fail("the window template " + _windowPrefab + " cannot be downloaded: " + _preload->Error(), nullptr);
    // Released after success and failure alike; the reset then makes later updates return at once.
    _preload->Release();
    _preload.reset();
}

}  // namespace airport
