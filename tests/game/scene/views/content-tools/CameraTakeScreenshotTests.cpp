// The miniature tool: the centred frame of a rendered picture written as "SP_" + name + ".png"
// under the data folder's "/Art/BuildableMiniatures/" with its log line, the button usable only
// with a name and a camera, the warning without a camera, and names that would leave the folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Texture.h"
#include "engine/render/EndCameraRendering.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/scene/views/content-tools/CameraTakeScreenshot.h"
#include "support/TempFolder.h"

namespace airport {
namespace miniature_tests {
namespace {

namespace fs = std::filesystem;

// An 8 x 6 picture whose pixel (x, y) is (x, y, 7, 255).
engine::RenderedFrame Picture() {
    // Pixels are appended row by row from y = 0, so pixel (x, y) starts at byte (y * 8 + x) * 4.
    // Since red holds x and green holds y, a pixel cut from the picture tells where it came from.
    engine::RenderedFrame frame{8, 6, {}};
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            frame.rgba.insert(frame.rgba.end(), {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 7, 255});
    return frame;
}

// The tool and the objects it works on, all under one root object. The fields are filled in before
// the component is added, because AddComponent hands them over at that moment.
struct Tool {
    // The default frame width of 4.5 lies halfway between two whole numbers, so the written
    // picture's width shows how halves are rounded.
    explicit Tool(bool withCamera, float frameWidth = 4.5f, float frameHeight = 2.0f) {
        root = engine::GameObject::Create("MiniatureCamera");
        // Without a camera the pointer stays null and the root carries no camera component when
        // the tool is added.
        if (withCamera) camera = root->AddComponent<engine::Camera>();
        engine::GameObject* frameObject = engine::GameObject::Create("Template", root->transform());
        frameObject->AddComponent<engine::ui::RectTransform>()->sizeDelta = {frameWidth, frameHeight};
        fields.templateImage = frameObject->AddComponent<engine::ui::Image>();
        fields.templatePreviewImage = engine::GameObject::Create("Preview", root->transform())->AddComponent<engine::ui::Image>();
        fields.takeScreenshotButton = engine::GameObject::Create("Shoot", root->transform())->AddComponent<engine::ui::Button>();
        fields.templateNameInputField = engine::GameObject::Create("Name", root->transform())->AddComponent<engine::ui::Text>();
        tool = root->AddComponent<CameraTakeScreenshot>(fields);
    }
    ~Tool() { engine::Object::DestroyImmediate(root); }
    // Setting the text is followed by an explicit SetButtonInteraction call, so the button's state
    // is up to date when a test reads it.
    void Type(const std::string& name) {
        fields.templateNameInputField->SetText(name);
        tool->SetButtonInteraction();
    }

    engine::GameObject* root = nullptr;
    engine::Camera* camera = nullptr;
    CameraTakeScreenshot::Fields fields;
    CameraTakeScreenshot* tool = nullptr;
};

class MiniatureTool : public ::testing::Test {
protected:
    // Set before a test's body builds its tool, so pictures land in this test's own temporary
    // folder.
    void SetUp() override { engine::Application::SetPersistentDataPath(folder_.Path().string()); }
    // The fixture does not create this folder; a test can therefore take its absence as proof that
    // nothing was written.
    fs::path Folder() const { return folder_.Path() / "Art" / "BuildableMiniatures"; }
    engine::testing::TempFolder folder_;
};

TEST_F(MiniatureTool, TheCentredFrameIsWrittenAsTheNamedPictureAfterTheNextRendering) {
    Tool shooter(true);
    EXPECT_FALSE(shooter.fields.takeScreenshotButton->interactable) << "no name yet";
    shooter.Type("Tower");
    EXPECT_TRUE(shooter.fields.takeScreenshotButton->interactable);

    // The press hides the frame and asks for the pixels, but writes nothing yet: the file comes
    // with the next rendering of the tool's own camera that carries a picture.
    ASSERT_TRUE(shooter.fields.takeScreenshotButton->Press());
    EXPECT_FALSE(shooter.fields.templateImage->Enabled()) << "the frame is not in the picture";
    EXPECT_TRUE(engine::EndCameraRendering::PixelsRequested());
    // A rendering of another camera, then one drawn without its pixels, change nothing.
    engine::GameObject* other = engine::GameObject::Create("Other");
    engine::EndCameraRendering::Notify(other->AddComponent<engine::Camera>(), nullptr);
    // The right camera with a null picture must not use up the shot; the request has to survive
    // until pixels arrive.
    engine::EndCameraRendering::Notify(shooter.camera, nullptr);
    EXPECT_TRUE(engine::EndCameraRendering::PixelsRequested()) << "asked again for the next frame";
    EXPECT_FALSE(fs::exists(Folder()));

    engine::LogCapture log;
    const engine::RenderedFrame picture = Picture();
    engine::EndCameraRendering::Notify(shooter.camera, &picture);
    const fs::path file = Folder() / "SP_Tower.png";
    ASSERT_TRUE(fs::exists(file));
    // Joined as text with forward slashes rather than through fs::path, because the log line is
    // compared character by character.
    const std::string path = engine::Application::PersistentDataPath() + "/Art/BuildableMiniatures/SP_Tower.png";
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "Screenshot saved at : " + path + " with the name of : SP_Tower.png"));
    EXPECT_TRUE(shooter.fields.templateImage->Enabled());

    // 4.5 rounds to 4 (half to even); the corner ((8 - 4.5) / 2, (6 - 2) / 2) = (1, 2).
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<uint8_t> png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The 1 x 1 size is a placeholder; loading the PNG gives the texture the picture's size, which
    // the next checks read.
    engine::Texture2D written(1, 1);
    ASSERT_TRUE(written.LoadImage(png));
    ASSERT_EQ(written.width(), 4);
    ASSERT_EQ(written.height(), 2);
    // The first pixel's red and green are its place in the picture, so (1, 2) proves the corner of
    // the cut.
    EXPECT_EQ(written.Pixels()[0], 1);
    EXPECT_EQ(written.Pixels()[1], 2);
    // Row 1, column 3 of a 4-wide picture is pixel 7, byte 28. Added to the corner (1, 2) that is
    // (4, 3) in the source.
    EXPECT_EQ(written.Pixels()[(1 * 4 + 3) * 4 + 0], 4) << "the last pixel is (4, 3)";
    EXPECT_EQ(written.Pixels()[(1 * 4 + 3) * 4 + 1], 3);
    ASSERT_NE(shooter.fields.templatePreviewImage->spriteAsset, nullptr);
    EXPECT_EQ(shooter.fields.templatePreviewImage->spriteAsset->texture()->width(), 4);

    // One shot a click: the next rendering writes nothing more.
    fs::remove(file);
    // The file was removed just before, so a second write would make it appear again.
    engine::EndCameraRendering::Notify(shooter.camera, &picture);
    EXPECT_FALSE(fs::exists(file));
    // This object does not hang under the tool's root, so the Tool destructor does not cover it.
    engine::Object::DestroyImmediate(other);
}

TEST_F(MiniatureTool, WithoutACameraItWarnsAndTheButtonStaysUnusable) {
    // The capture has to start before the tool is built, since the warning is expected without any
    // further call.
    engine::LogCapture log;
    Tool shooter(false);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, CameraTakeScreenshot::NoCameraWarning));
    shooter.Type("Tower");
    // A name is present here, so the missing camera alone keeps the button off.
    EXPECT_FALSE(shooter.fields.takeScreenshotButton->interactable);
}

TEST_F(MiniatureTool, ANameThatWouldLeaveTheFolderWritesNothing) {
    // Both kinds of slash are tried, as well as the bare parent folder, which contains no slash at
    // all.
    for (const char* name : {"../Tower", "a/b", "a\\b", ".."}) {
        SCOPED_TRACE(name);
        Tool shooter(true);
        shooter.Type(name);
        engine::LogCapture log;
        // Called directly, not through the button, so the name check inside the shot itself is
        // what is tested.
        shooter.tool->TakeScreenshot();
        const engine::RenderedFrame picture = Picture();
        // A rendering with pixels still follows, so a request wrongly left pending would write its
        // file here.
        engine::EndCameraRendering::Notify(shooter.camera, &picture);
        EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[Miniature] \"" + std::string(name) + "\" cannot name a picture file: no screenshot written"));
        // Either outcome is accepted: the folder was never made, or it was made and left empty.
        EXPECT_TRUE(!fs::exists(Folder()) || fs::is_empty(Folder()));
        EXPECT_FALSE(fs::exists(folder_.Path() / "Art" / "Tower.png"));
    }
}

}  // namespace
}  // namespace miniature_tests
}  // namespace airport
