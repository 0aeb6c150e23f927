#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "engine/render/Window.h"

namespace airport::engine {
namespace window_tests {

// A window without a screen: it hands out the events a test queues and records what it drew.
struct FakeBackend final : IWindowBackend {
    struct Shared {
        std::vector<WindowEvent> queued;
        std::vector<DrawView> drawn;
        std::vector<bool> kept;
        std::vector<std::string> saved;
    };
    explicit FakeBackend(std::shared_ptr<Shared> shared) : shared(std::move(shared)) {}
    std::string Open(const WindowSettings&) override { return {}; }
    void PollEvents(std::vector<WindowEvent>& events) override {
        events.insert(events.end(), shared->queued.begin(), shared->queued.end());
        shared->queued.clear();
    }
    void Draw(const DrawList&, const DrawView& view, bool keepPixels) override {
        shared->drawn.push_back(view);
        shared->kept.push_back(keepPixels);
    }
    std::string SavePng(const std::string& path) override {
        shared->saved.push_back(path);
        return {};
    }
    std::shared_ptr<Shared> shared;
};

std::unique_ptr<Window> OpenFake(const std::shared_ptr<FakeBackend::Shared>& shared) {
    std::string error;
    WindowSettings settings;
    settings.width = 1000;
    settings.height = 500;
    auto window = Window::Open(std::make_unique<FakeBackend>(shared), settings, error);
    EXPECT_EQ(error, "");
    return window;
}

void Ground(Vector3 position, Vector3 size) {
    GameObject* object = GameObject::Create("Ground");
    object->transform()->SetPosition(position);
    object->transform()->SetLocalScale(size);
    object->AddComponent<MeshFilter>("Cube");
    object->AddComponent<MeshRenderer>();
}

TEST(Window, TheFirstViewHoldsTheWholeSceneAndTheWheelZoomsAboutThePointer) {
    Ground({100, 0, 50}, {200, 1, 50});
    auto shared = std::make_shared<FakeBackend::Shared>();
    auto window = OpenFake(shared);
    window->AfterFrame();
    ASSERT_EQ(shared->drawn.size(), 1u);
    const DrawView first = window->View();
    EXPECT_FLOAT_EQ(first.centerX, 100);
    EXPECT_FLOAT_EQ(first.centerZ, 50);
    // 200 metres with a tenth of margin across 1000 pixels (55 metres across 500 would allow more).
    EXPECT_FLOAT_EQ(first.pixelsPerMetre, 1000.0f / 220.0f);

    // The ground point under the pointer stays under it.
    const float worldX = first.WorldX(250), worldZ = first.WorldZ(100);
    shared->queued = {{WindowEventType::MouseMove, 0, 250, 100}, {WindowEventType::Wheel, 0, 0, 2}};
    window->AfterFrame();
    const DrawView zoomed = window->View();
    EXPECT_GT(zoomed.pixelsPerMetre, first.pixelsPerMetre);
    EXPECT_NEAR(zoomed.WorldX(250), worldX, 1e-3);
    EXPECT_NEAR(zoomed.WorldZ(100), worldZ, 1e-3);
    EXPECT_FLOAT_EQ(Input::MouseScrollDelta().y, 2);

    // A drag with the right button moves the ground with the pointer.
    shared->queued = {{WindowEventType::MouseDown, 1, 250, 100}, {WindowEventType::MouseMove, 0, 350, 100}};
    window->AfterFrame();
    EXPECT_NEAR(window->View().centerX, zoomed.centerX - 100 / zoomed.pixelsPerMetre, 1e-3);
}

TEST(Window, EventsReachInputForOneFrameAndClosingQuits) {
    auto shared = std::make_shared<FakeBackend::Shared>();
    auto window = OpenFake(shared);
    shared->queued = {{WindowEventType::KeyDown, static_cast<int>(KeyCode::Escape)},
                      {WindowEventType::MouseDown, 0, 10, 20}};
    window->AfterFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), (Vector3{10, 480, 0})) << "origin at the bottom left";
    window->AfterFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape)) << "down lasts one frame";
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    shared->queued = {{WindowEventType::KeyUp, static_cast<int>(KeyCode::Escape)}};
    window->AfterFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));

    EXPECT_FALSE(Application::IsQuitting());
    shared->queued = {{WindowEventType::Close}};
    window->AfterFrame();
    EXPECT_TRUE(Application::IsQuitting());
}

TEST(Window, TheScreenshotIsKeptFromItsFrameAndReportedOnce) {
    auto shared = std::make_shared<FakeBackend::Shared>();
    auto window = OpenFake(shared);
    std::vector<std::string> reports;
    window->RequestScreenshot("shot.png", 3, [&](const std::string& error) { reports.push_back(error); });
    for (int i = 0; i < 5; ++i) window->AfterFrame();
    EXPECT_EQ(shared->kept, (std::vector<bool>{false, false, true, false, false}));
    EXPECT_EQ(shared->saved, (std::vector<std::string>{"shot.png"}));
    EXPECT_EQ(reports, (std::vector<std::string>{""}));

    // F12 writes the frame it is pressed in into the screenshot folder, once it has one.
    shared->queued = {{WindowEventType::KeyDown, static_cast<int>(KeyCode::F12)}};
    window->AfterFrame();
    EXPECT_EQ(shared->saved.size(), 1u);
    window->SetScreenshotFolder("/tmp/shots");
    shared->queued = {{WindowEventType::KeyUp, static_cast<int>(KeyCode::F12)}, {WindowEventType::KeyDown, static_cast<int>(KeyCode::F12)}};
    window->AfterFrame();
    EXPECT_EQ(shared->saved, (std::vector<std::string>{"shot.png", "/tmp/shots/screenshot-7.png"}));
    EXPECT_TRUE(shared->kept.back());
}

TEST(Window, AMissingWindowLibraryIsARefusalWithTheReason) {
    std::string error;
    EXPECT_EQ(Window::Load("/nonexistent/libairport_window.so", WindowSettings{}, error), nullptr);
    EXPECT_NE(error.find("cannot load the window library /nonexistent/libairport_window.so"), std::string::npos) << error;
}

}  // namespace window_tests
}  // namespace airport::engine
