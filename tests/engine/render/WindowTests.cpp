/*
 * Drives a Window frame by frame over a fake backend, so that drawing, input, focus, quitting and
 * screenshots can be checked without a screen. A test puts events into a record it shares with the
 * backend, calls AfterFrame to have the window take them in and draw, then reads the result from
 * that record, from the window's List and View, or from the static Input and Application state.
 * Simulated touches need one more call, ui::Input::BeginFrame after AfterFrame, before they can be
 * read. The last test needs no backend and checks how loading a window library fails.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "engine/render/Window.h"
#include "engine/ui/Input.h"

namespace airport::engine {
namespace window_tests {

// A window without a screen: it hands out the events a test queues and records what it drew.
struct FakeBackend final : IWindowBackend {
    // Lives outside the backend because the window takes ownership of the backend, and the test
    // still needs a way in. Each Draw adds one entry to both drawn and kept, so the same index in
    // the two means the same frame.
    struct Shared {
        std::vector<WindowEvent> queued;
        std::vector<DrawView> drawn;
        std::vector<bool> kept;
        std::vector<std::string> saved;
    };
    // Inside the initializer's parentheses the name shared means the parameter, which hides the
    // member of the same name.
    explicit FakeBackend(std::shared_ptr<Shared> shared) : shared(std::move(shared)) {}
    std::string Open(const WindowSettings&) override { return {}; }
    void PollEvents(std::vector<WindowEvent>& events) override {
        // Appends to what the caller passed and then empties the queue, so an event is delivered
        // in one frame and a later AfterFrame without new events is a quiet one.
        events.insert(events.end(), shared->queued.begin(), shared->queued.end());
        shared->queued.clear();
    }
    void Draw(const DrawList&, const DrawView& view, bool keepPixels) override {
        // The draw list is left out of the record; tests that need it read window->List() instead.
        shared->drawn.push_back(view);
        shared->kept.push_back(keepPixels);
    }
    std::string SavePng(const std::string& path) override {
        // No file is written. The empty string means no error, and the screenshot test expects
        // exactly that in its report.
        shared->saved.push_back(path);
        return {};
    }
    std::shared_ptr<Shared> shared;
};

// Opens a 1000 x 500 window. The tests' arithmetic rests on this size: a window y counts down from
// the top, and 500 - y turns it into a height above the bottom.
std::unique_ptr<Window> OpenFake(const std::shared_ptr<FakeBackend::Shared>& shared) {
    std::string error;
    WindowSettings settings;
    settings.width = 1000;
    settings.height = 500;
    auto window = Window::Open(std::make_unique<FakeBackend>(shared), settings, error);
    EXPECT_EQ(error, "");
    return window;
}

// The position is the box's centre and the size its full extent in metres, as the cube mesh is one
// metre wide before scaling. The pointer isn't returned because the window finds the object
// through the scene.
void Ground(Vector3 position, Vector3 size) {
    GameObject* object = GameObject::Create("Ground");
    object->transform()->SetPosition(position);
    object->transform()->SetLocalScale(size);
    object->AddComponent<MeshFilter>("Cube");
    object->AddComponent<MeshRenderer>();
}

TEST(Window, WithoutACameraTheViewFromAboveHoldsTheWholeScene) {
    // Covers x from 0 to 200 and z from 25 to 75, so its centre is (100, 50). The smaller scale
    // must win: 1000 / 220 is about 4.55 pixels per metre, while the depth alone would allow 500 /
    // 55, about 9.09.
    Ground({100, 0, 50}, {200, 1, 50});
    auto shared = std::make_shared<FakeBackend::Shared>();
    auto window = OpenFake(shared);
    window->AfterFrame();
    ASSERT_EQ(shared->drawn.size(), 1u);
    EXPECT_FALSE(window->List().projected);
    const DrawView first = window->View();
    EXPECT_FLOAT_EQ(first.centerX, 100);
    EXPECT_FLOAT_EQ(first.centerZ, 50);
    // 200 metres with a tenth of margin across 1000 pixels (55 metres across 500 would allow more).
    EXPECT_FLOAT_EQ(first.pixelsPerMetre, 1000.0f / 220.0f);
}

// The tag is what makes this the main camera. The component is returned so that a test can ask the
// same camera for rays and screen points.
Camera* MainCameraAt(Vector3 position, Vector3 euler, float fov) {
    GameObject* object = GameObject::Create("Main Camera");
    object->SetTag(Camera::kMainCameraTag);
    object->transform()->SetPosition(position);
    object->transform()->SetEulerAngles(euler);
    auto* camera = object->AddComponent<Camera>();
    camera->SetFieldOfView(fov);
    return camera;
}

// Whether the point lies inside the convex polygon (either winding).
bool Inside(const DrawList& list, const DrawPolygon& polygon, float x, float y) {
    // Each edge's cross product tells which side of it the point is on, and the point is inside
    // while the sides agree. For the square (0,0), (10,0), (10,10), (0,10), the point (15,5) gives
    // 50 on the first edge and -50 on the second, so it is outside; (5,5) gives 50 on all four.
    int sign = 0;
    for (uint32_t i = 0; i < polygon.count; ++i) {
        // The polygon is a range of the list's shared points, and the modulo joins its last point
        // back to its first.
        const DrawPoint a = list.points[polygon.first + i], b = list.points[polygon.first + (i + 1) % polygon.count];
        const float cross = (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
        const int s = cross > 0 ? 1 : (cross < 0 ? -1 : 0);
        // A point on the edge's line has no side, so that edge doesn't decide and the border
        // counts as inside.
        if (s == 0) continue;
        if (sign == 0) sign = s;
        if (s != sign) return false;
    }
    return true;
}

TEST(Window, TheSceneIsDrawnThroughTheMainCameraSoAGroundPointIsWhereItsRayHits) {
    // Half the thickness is 0.1, which puts the top at y = 0, the plane the rays are tested
    // against below. It reaches 200 metres from the origin in x and 150 in z.
    Ground({0, -0.1f, 0}, {400, 0.2f, 300});                                  // flat: its top only
    GameObject* tower = GameObject::Create("Tower");                         // standing: top and sides
    // The centre is 10 up and the height 20, so the tower stands on y = 0 and covers x 45 to 55
    // and z 35 to 45. The corner looked up below, (45, 20, 35), is one of its top corners.
    tower->transform()->SetPosition({50, 10, 40});
    tower->transform()->SetLocalScale({10, 20, 10});
    tower->AddComponent<MeshFilter>("Cube");
    tower->AddComponent<MeshRenderer>();
    Camera* camera = MainCameraAt({0, 120, -200}, {35, 10, 0}, 50);
    auto shared = std::make_shared<FakeBackend::Shared>();
    auto window = OpenFake(shared);
    // Must exist before the first AfterFrame, because the camera line is logged during that frame.
    LogCapture log;
    window->AfterFrame();
    const DrawList& list = window->List();
    ASSERT_TRUE(list.projected);
    ASSERT_GE(list.polygons.size(), 3u);
    // The ground's polygon first; every pixel inside it has a camera ray that meets the ground's
    // top within its box, and pixels outside it do not.
    const DrawPolygon& ground = list.polygons.front();
    int inside = 0, checked = 0;
    // Samples 23 columns by 15 rows and settles each pixel twice: by the drawn polygon and by a
    // ray from the camera.
    for (float x = 5; x < 1000; x += 45)
        for (float y = 5; y < 500; y += 35) {
            // The camera's screen y counts up from the bottom, so the window's y = 5 becomes 495.
            const Ray ray = camera->ScreenPointToRay({x, 500.0f - y, 0});
            float enter = 0;
            // Raycast fills enter, so it has to come first in the condition. The limits half a
            // metre short of the border change nothing, as points that close are skipped as edge.
            const bool hits = Plane({0, 1, 0}, Vector3{0, 0, 0}).Raycast(ray, enter) && std::abs(ray.GetPoint(enter).x) < 199.5f &&
                              std::abs(ray.GetPoint(enter).z) < 149.5f;
            // Within 1.5 metres of a border line a rounding difference could put the pixel on
            // either side, so such samples are not compared.
            const bool edge = Plane({0, 1, 0}, Vector3{0, 0, 0}).Raycast(ray, enter) &&
                              (std::abs(std::abs(ray.GetPoint(enter).x) - 200) < 1.5f || std::abs(std::abs(ray.GetPoint(enter).z) - 150) < 1.5f);
            if (edge) continue;
            ++checked;
            EXPECT_EQ(Inside(list, ground, x, y), hits) << x << ", " << y;
            inside += hits ? 1 : 0;
        }
    // With more than 20 samples on each side, the comparison can't pass just because every pixel
    // gave the same answer.
    EXPECT_GT(inside, 20);
    EXPECT_GT(checked - inside, 20) << "the camera sees past the ground too";
    // The tower's top corner is drawn where the camera puts it on screen.
    const Vector3 corner = camera->WorldToScreenPoint({45, 20, 35});
    bool found = false;
    // The point may belong to any polygon, so the whole list is searched, with 0.05 pixels allowed
    // for rounding.
    for (const DrawPoint& p : list.points) found = found || (std::abs(p.x - corner.x) < 0.05f && std::abs(p.y - (500 - corner.y)) < 0.05f);
    EXPECT_TRUE(found);
    // Logged once.
    EXPECT_TRUE(log.Contains(LogType::Log, "[Window] Camera position (0.000, 120.000, -200.000), rotation (35.000, 10.000, 0.000), "
                                           "field of view 50.000, 1000x500"));
    // The camera hasn't changed since the first frame, so this frame must not log the line again.
    window->AfterFrame();
    int lines = 0;
    // rfind with position 0 can match just at the start, which makes it a prefix test.
    for (const std::string& line : log.Messages(LogType::Log)) lines += line.rfind("[Window] Camera", 0) == 0 ? 1 : 0;
    EXPECT_EQ(lines, 1);
}

TEST(Window, TheWheelPlaysAPinchAboutThePointerAndTheRightButtonATwist) {
    MainCameraAt({0, 100, -100}, {45, 0, 0}, 40);
    auto shared = std::make_shared<FakeBackend::Shared>();
    auto window = OpenFake(shared);
    // The pointer is 200 from the top, so the fingers are expected at a height of 500 - 200 = 300.
    shared->queued = {{WindowEventType::MouseMove, 0, 400, 200}, {WindowEventType::Wheel, 0, 0, 1}};
    std::vector<float> spans;
    // The wheel event arrives in the first of these frames; the later ones let the pinch play on
    // by itself.
    for (int frame = 0; frame < 8; ++frame) {
        window->AfterFrame();
        ui::Input::BeginFrame();
        if (ui::Input::touchCount() == 2) {
            const ui::Touch a = ui::Input::GetTouch(0), b = ui::Input::GetTouch(1);
            EXPECT_FLOAT_EQ((a.position.x + b.position.x) * 0.5f, 400);
            EXPECT_FLOAT_EQ(a.position.y, 300) << "about the pointer (origin at the bottom left)";
            spans.push_back(b.position.x - a.position.x);
        }
    }
    // Stops the test here if too few frames had two touches, since front() and back() need a
    // filled vector.
    ASSERT_GE(spans.size(), 5u);
    for (size_t i = 1; i < spans.size(); ++i) EXPECT_GE(spans[i], spans[i - 1]) << "spreading for a notch away";
    EXPECT_GT(spans.back(), spans.front());
    EXPECT_FLOAT_EQ(Input::MouseScrollDelta().y, 0);

    // The twist: a still finger at the press point, the other turning about it.
    shared->queued = {{WindowEventType::MouseDown, 1, 300, 250}};
    window->AfterFrame();
    ui::Input::BeginFrame();
    ASSERT_EQ(ui::Input::touchCount(), 2);
    shared->queued = {{WindowEventType::MouseMove, 0, 340, 250}};
    window->AfterFrame();
    ui::Input::BeginFrame();
    const ui::Touch still = ui::Input::GetTouch(0), turning = ui::Input::GetTouch(1);
    EXPECT_EQ(still.phase, ui::TouchPhase::Stationary);
    EXPECT_EQ(turning.phase, ui::TouchPhase::Moved);
    // Checked after the move: the second finger is 90 pixels from the first, and the next check
    // wants it above, so a drag to the right turns it upwards.
    EXPECT_NEAR((turning.position - still.position).Magnitude(), 90.0f, 1e-3f);
    EXPECT_GT(turning.position.y, still.position.y);
    shared->queued = {{WindowEventType::MouseUp, 1, 340, 250}};
    window->AfterFrame();
    ui::Input::BeginFrame();
    // A second frame after the release, so the count is read once the frame that took in the
    // button-up has passed.
    window->AfterFrame();
    ui::Input::BeginFrame();
    EXPECT_EQ(ui::Input::touchCount(), 0);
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
    // Nothing is queued, so this frame shows what lasts: the key is still held, but its press is
    // no longer new.
    window->AfterFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape)) << "down lasts one frame";
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    shared->queued = {{WindowEventType::KeyUp, static_cast<int>(KeyCode::Escape)}};
    window->AfterFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));

    // Checked before the event, so that it must be Close that starts the quitting.
    EXPECT_FALSE(Application::IsQuitting());
    shared->queued = {{WindowEventType::Close}};
    window->AfterFrame();
    EXPECT_TRUE(Application::IsQuitting());
}

TEST(Window, TheWindowsFocusIsTheApplications) {
    auto shared = std::make_shared<FakeBackend::Shared>();
    auto window = OpenFake(shared);
    std::vector<bool> changes;
    // Declared after changes and therefore destroyed before it, so the listener's reference stays
    // valid for as long as the subscription lives.
    auto subscription = Application::FocusChanged().Subscribe([&](bool focused) { changes.push_back(focused); });
    shared->queued = {{WindowEventType::FocusLost}};
    window->AfterFrame();
    EXPECT_FALSE(Application::IsFocused());
    shared->queued = {{WindowEventType::FocusGained}};
    window->AfterFrame();
    EXPECT_TRUE(Application::IsFocused());
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

TEST(Window, TheScreenshotIsKeptFromItsFrameAndReportedOnce) {
    auto shared = std::make_shared<FakeBackend::Shared>();
    auto window = OpenFake(shared);
    std::vector<std::string> reports;
    // The 3 counts frames from one: the third AfterFrame keeps its pixels, which is index 2 in
    // kept. Five frames are run to show that the shot isn't repeated.
    window->RequestScreenshot("shot.png", 3, [&](const std::string& error) { reports.push_back(error); });
    for (int i = 0; i < 5; ++i) window->AfterFrame();
    EXPECT_EQ(shared->kept, (std::vector<bool>{false, false, true, false, false}));
    EXPECT_EQ(shared->saved, (std::vector<std::string>{"shot.png"}));
    EXPECT_EQ(reports, (std::vector<std::string>{""}));

    // F12 writes the frame it is pressed in into the screenshot folder, once it has one.
    shared->queued = {{WindowEventType::KeyDown, static_cast<int>(KeyCode::F12)}};
    window->AfterFrame();
    // Still the one file from the request above: without a folder, F12 saves nothing.
    EXPECT_EQ(shared->saved.size(), 1u);
    window->SetScreenshotFolder("/tmp/shots");
    // F12 is still held from the earlier press, so it is released first to make the second one a
    // new press.
    shared->queued = {{WindowEventType::KeyUp, static_cast<int>(KeyCode::F12)}, {WindowEventType::KeyDown, static_cast<int>(KeyCode::F12)}};
    window->AfterFrame();
    // The number is the frame's: five frames in the loop, one without a folder, and this one make
    // seven.
    EXPECT_EQ(shared->saved, (std::vector<std::string>{"shot.png", "/tmp/shots/screenshot-7.png"}));
    EXPECT_TRUE(shared->kept.back());
}

TEST(Window, AMissingWindowLibraryIsARefusalWithTheReason) {
    std::string error;
    EXPECT_EQ(Window::Load("/nonexistent/libairport_window.so", WindowSettings{}, error), nullptr);
    // Looks for the text anywhere in the message, so more detail may stand around it.
    EXPECT_NE(error.find("cannot load the window library /nonexistent/libairport_window.so"), std::string::npos) << error;
}

}  // namespace window_tests
}  // namespace airport::engine
