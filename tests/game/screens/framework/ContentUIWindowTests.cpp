// A window template of the sample bucket (the key "remote_sample_window", naming the scene template
// "Windows/RemoteSampleWindow") made on demand, shown, released on hide and made again; made hidden
// at start; only downloaded at start; and the keys that give no window refused with their reason.
#include "game/screens/framework/ContentUIWindow.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/PrefabLibrary.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/support/TestPack.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/framework/UIWindow.h"
#include "game/services/content/RemoteContentSystem.h"
#include "game/services/startup/ContentRuntimeConfig.h"
#include "support/TempFolder.h"

namespace airport {
namespace content_ui_window_tests {

namespace fs = std::filesystem;

// Must equal the name that the sample bucket stores under the key remote_sample_window, because
// the host goes from the key to the asset and from there to this name in the prefab library.
constexpr const char* kTemplateName = "Windows/RemoteSampleWindow";

// Runs frames until the condition holds or the wall-clock limit passes. It returns silently on a
// timeout, so callers check the condition again afterwards.
void RunUntil(const std::function<bool()>& done, double seconds = 10) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && std::chrono::steady_clock::now() < until) {
        engine::EngineLoop::RunFrame(0.01);
        // The sleep gives up the processor between frames, so work on other threads can advance
        // while this loop polls.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Looks for a .zip at any depth. The folder must exist, since the directory iterator throws on a
// missing one.
bool HasBundleFile(const fs::path& folder) {
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".zip") return true;
    return false;
}

// The pack, the sample bucket as the content system's source, and the window's scene template.
class ContentUIWindowTest : public ::testing::Test {
protected:
    // The order matters: pack, content system, its initialization, the catalogue check, the
    // catalogue update, then the template. Each asynchronous step is waited for before the next
    // begins, and a failed ASSERT here keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(LoadContentPackIntoGameData(airport::testing::DefaultContentRoot().string()).ok);
        const fs::path samples = fs::path(AIRPORT_SOURCE_CONTENT_DIR) / ".." / "tests" / "data" / "remote_content" / "sample";
        fs::copy(samples, source.Path() / "sample", fs::copy_options::recursive);
        // Source and cache are separate folders, so a bundle found in the cache must have been
        // fetched there and is not just the sample itself.
        ContentRuntimeConfig::SetContentSystem(RemoteContentSystem::ForAddress(source.Path().string(), cache.Path().string()));
        bool ready = false;
        rx::Disposable d = ContentRuntimeConfig::Initialize(CcdConfig{"sample", "", "latest"}).Subscribe([&](const rx::Unit&) { ready = true; });
        RunUntil([&] { return ready; });
        ASSERT_TRUE(ready);
        // The catalogue as start-up leaves it: checked and updated.
        bool checked = false, updated = false;
        // Only a successful answer sets the flag, so a refusal shows up as the wait running its
        // full ten seconds and the ASSERT failing.
        ContentRuntimeConfig::ContentSystem().CheckForCatalogUpdates([&](ContentAnswer<std::vector<std::string>> answer) { checked = answer.succeeded; });
        RunUntil([&] { return checked; });
        ASSERT_TRUE(checked);
        ContentRuntimeConfig::ContentSystem().UpdateCatalogs([&](ContentAnswer<bool> answer) { updated = answer.succeeded; });
        RunUntil([&] { return updated; });
        ASSERT_TRUE(updated);
        RegisterTemplate(true);
    }
    // The window's template: a canvas and the window (or, without it, a canvas alone).
    void RegisterTemplate(bool withWindow) {
        // Registering again under the same name replaces the earlier template, which the refusal
        // test relies on. The builder runs once per instance, so the counter tells how many were
        // made. It uses the fixture's members, so the template is usable only while the fixture
        // lives.
        engine::PrefabLibrary::Register(kTemplateName, engine::Prefab(kTemplateName, [this, withWindow](engine::GameObject& root) {
            root.AddComponent<engine::ui::Canvas>();
            if (withWindow) root.AddComponent<UIWindow>(&element, ScreenLayer::WindowWithHeader);
            ++made;
        }));
    }
    // The flags are set after AddComponent has returned, which works because the host acts on them
    // in a later frame. Run no frame between creating the host and setting them.
    ContentUIWindow* Host(const std::string& key, bool onAwake = false, bool preload = false) {
        auto* host = engine::GameObject::Create("Host")->AddComponent<ContentUIWindow>();
        host->_windowPrefab = key;
        host->_instantiateOnAwake = onAwake;
        host->_preloadDependencies = preload;
        return host;
    }
    // Hidden and shown differ only in the canvas being enabled; the window object exists in both
    // states.
    static bool CanvasEnabled(UIWindow* window) { return window->GetComponent<engine::ui::Canvas>()->Enabled(); }

    engine::testing::TempFolder source, cache;
    Orvelle::ScreenElement element{&UIManager::ScreenStack(), "RemoteSampleWindow"};
    int made = 0;
};

TEST_F(ContentUIWindowTest, TheWindowIsMadeWhenShownAndReleasedWhenHidden) {
    ContentUIWindow* host = Host("remote_sample_window");
    engine::EngineLoop::RunFrame(0.01);  // in real time: the content system polls on the real-time scheduler
    EXPECT_EQ(made, 0) << "nothing is made before it is needed";
    EXPECT_FALSE(HasBundleFile(cache.Path()));

    host->ShowWindow();
    RunUntil([&] { return host->GetWindow() != nullptr; });
    UIWindow* first = host->GetWindow();
    ASSERT_NE(first, nullptr) << host->LastError();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(first->transform()->Parent(), host->transform());
    EXPECT_TRUE(CanvasEnabled(first));
    EXPECT_TRUE(HasBundleFile(cache.Path())) << "the template's bundle was fetched and kept";
    // Showing an already shown window keeps the instance, and the later count of 2 confirms that
    // nothing extra was made here.
    host->ShowWindow();
    EXPECT_EQ(host->GetWindow(), first);

    // A raw pointer could not be tested once its object is destroyed, whereas the Ref turns false.
    const engine::Ref<UIWindow> released(first);
    host->HideWindow();
    // The host forgets the window at once, within the call; the destruction is checked only after
    // a frame.
    EXPECT_EQ(host->GetWindow(), nullptr);
    engine::EngineLoop::RunFrame(0.01);
    EXPECT_FALSE(released) << "the instance is destroyed";

    // Shown again: a new instance; two asks while it is being made share it.
    UIWindow* answers[2] = {nullptr, nullptr};
    host->GetOrCreateWindow([&](UIWindow* w, const std::string&) { answers[0] = w; });
    // No frame runs between the two requests, so the second arrives while the first is pending.
    // The counter going from 1 to 2, not 3, proves that they share one instance.
    host->GetOrCreateWindow([&](UIWindow* w, const std::string&) { answers[1] = w; });
    RunUntil([&] { return answers[0] && answers[1]; });
    ASSERT_NE(answers[0], nullptr);
    EXPECT_EQ(answers[1], answers[0]);
    EXPECT_EQ(host->GetWindow(), answers[0]);
    EXPECT_EQ(made, 2);

    // CreateWindow makes one more that the host does not keep.
    UIWindow* loose = nullptr;
    host->CreateWindow([&](UIWindow* w, const std::string&) { loose = w; });
    RunUntil([&] { return loose != nullptr; });
    EXPECT_NE(loose, host->GetWindow());
    EXPECT_EQ(made, 3);
}

TEST_F(ContentUIWindowTest, AtStartTheWindowIsMadeHiddenOrItsBundleOnlyDownloaded) {
    ContentUIWindow* preloading = Host("remote_sample_window", false, true);
    engine::EngineLoop::RunFrame(0.01);
    // Waits for both conditions, because the bundle file can be on disk before the host has
    // finished its preload.
    RunUntil([&] { return HasBundleFile(cache.Path()) && !preloading->IsPreloading(); });
    EXPECT_TRUE(HasBundleFile(cache.Path()));
    EXPECT_EQ(made, 0) << "a preload instantiates nothing";
    EXPECT_EQ(preloading->LastError(), "");

    ContentUIWindow* early = Host("remote_sample_window", true);
    RunUntil([&] { return early->GetWindow() != nullptr; });
    ASSERT_NE(early->GetWindow(), nullptr) << early->LastError();
    EXPECT_FALSE(CanvasEnabled(early->GetWindow())) << "it exists hidden";
    // The instance already exists, so showing it takes effect inside the call and no frame is
    // needed before the check.
    early->ShowWindow();
    EXPECT_TRUE(CanvasEnabled(early->GetWindow()));
    // One instance for two hosts: the preloading host never made its own.
    EXPECT_EQ(made, 1);
}

TEST_F(ContentUIWindowTest, KeysThatGiveNoWindowAreRefusedWithTheirReason) {
    const struct {
        const char* name;
        std::string key;
        int registered;  // -1: no scene template, 0: one without a window, 1: the window's
        std::string error;
    } cases[] = {
        {"no key", "", 1, "no window template is set on Host"},
        {"a key no catalogue knows", "no_such_window", 1, "no content asset has the key no_such_window"},
        {"an asset that is not a window", "airline_remote_sample", 1, "the content asset airline_remote_sample is of type Airline, not a window template"},
        {"a scene template the program lacks", "remote_sample_window", -1,
         "the window template remote_sample_window names Windows/RemoteSampleWindow, a scene template this program does not have"},
        {"a scene template without a window", "remote_sample_window", 0, "the scene template Windows/RemoteSampleWindow of remote_sample_window has no window"},
    };
    // Every case sets the registration itself, so none depends on what the one before left in the
    // library.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty prefab overwrites the one registered in SetUp, which makes the host treat the
        // name as unknown.
        if (c.registered < 0) engine::PrefabLibrary::Register(kTemplateName, engine::Prefab());
        else RegisterTemplate(c.registered == 1);
        ContentUIWindow* host = Host(c.key);
        bool answered = false;
        UIWindow* window = nullptr;
        std::string error;
        host->GetOrCreateWindow([&](UIWindow* w, const std::string& e) {
            // A separate flag is needed because a null window is the expected answer; waiting for
            // a window would only time out.
            answered = true;
            window = w;
            error = e;
        });
        RunUntil([&] { return answered; });
        ASSERT_TRUE(answered);
        EXPECT_EQ(window, nullptr);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(host->LastError(), c.error);
        EXPECT_EQ(host->GetWindow(), nullptr);
        // For the template without a window this means that the canvas object built from it must
        // not stay under the host.
        EXPECT_EQ(host->transform()->ChildCount(), 0) << "nothing is left behind";
        engine::Object::DestroyImmediate(host->gameObject());
    }
}

}  // namespace content_ui_window_tests
}  // namespace airport
