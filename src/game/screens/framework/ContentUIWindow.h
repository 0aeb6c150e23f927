#pragma once
// A window made from a template of the content system only when it is needed. `_windowPrefab` is
// the key of a ContentWindowTemplate asset; making the window finds the asset's location, loads it
// (the content system fetches and checks its bundle first when it is downloadable) and instantiates
// the scene template it names under this component's object. Hiding releases the instance (the
// window object is destroyed), so the next show makes a new one.
//
// At its start the component makes the window at once and keeps it hidden (`_instantiateOnAwake`),
// or only downloads the template's bundle (`_preloadDependencies`), or waits. Every failure (a key
// no catalogue knows, an asset that is not a window template, a scene template this program does
// not have or one without a window) is logged, ends that step and leaves the window absent; the
// answer of CreateWindow and GetOrCreateWindow carries its text. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "engine/Object.h"

namespace airport {

class IContentDownload;
class UIWindow;

class ContentUIWindow : public engine::MonoBehaviour {
public:
    // The window, or null with the reason.
    using WindowAnswer = std::function<void(UIWindow* window, const std::string& error)>;

    std::string _windowPrefab;
    bool _instantiateOnAwake = false;
    bool _preloadDependencies = false;
    bool _releaseOnClose = false;

    bool ReleaseOnClose() const { return _releaseOnClose; }

    // Makes the window when none is held, then enables its canvas.
    void ShowWindow();
    // Releases the window when one is held.
    void HideWindow();
    void ReleaseWindow();
    // The held window, made and kept first when there is none. Calls made while it is being made
    // share that one window.
    void GetOrCreateWindow(WindowAnswer done);
    // A new window under this object (not kept).
    void CreateWindow(WindowAnswer done);
    void SetWindow(UIWindow* window);
    // Null while none is held (never made, released, or destroyed).
    UIWindow* GetWindow() const { return _window.Get(); }
    // The last failure's text ("" when none), as logged.
    const std::string& LastError() const { return _lastError; }
    // True while the template's bundle is being downloaded at start.
    bool IsPreloading() const { return static_cast<bool>(_preload); }

    std::string TypeName() const override { return "ContentUIWindow"; }

protected:
    void Start() override;
    void Update() override;

private:
    void Fail(const std::string& error, const WindowAnswer& done);
    static void SetCanvasEnabled(UIWindow& window, bool enabled);

    engine::Ref<UIWindow> _window;
    std::string _lastError;
    bool _creating = false;
    std::vector<WindowAnswer> _waiting;
    std::shared_ptr<IContentDownload> _preload;
};

}  // namespace airport
