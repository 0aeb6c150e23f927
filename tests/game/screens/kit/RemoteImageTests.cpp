// Pictures by web address: shown from this run's sprites, the file cache or a download.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/Application.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/Texture.h"
#include "engine/ui/Graphic.h"
#include "game/screens/kit/UserInterfaceUtils.h"
#include "game/services/content/CacheManager.h"
#include "support/TempFolder.h"
#include "support/TestHttpServer.h"

namespace airport {
namespace remote_image_tests {

// A 2 x 2 red PNG.
const std::string kPng{"\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x00\x00\x02\x00\x00\x00\x02\x08\x06\x00\x00\x00\x72\xb6\x0d\x24"
                       "\x00\x00\x00\x11IDAT\x78\x9c\x63\xf8\xcf\xc0\xf0\x1f\x84\x19\x60\x0c\x00\x47\xca\x07\xf9\x67\x59\x6e\xb7"
                       "\x00\x00\x00\x00IEND\xae\x42\x60\x82",
                       74};

// Adds no behaviour of its own. It gives the tests a component on which to start the display
// coroutine.
class RoutineHost : public engine::MonoBehaviour {};

class RemoteImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before OpenCache, so the cache is opened with this test's own folder in place and no
        // picture from another test is found.
        engine::Application::SetPersistentDataPath(folder_.Path().string());
        CacheManager::OpenCache();
        server_.Set("/pictures/red.png", test::TestHttpServer::Ok(kPng));
        server_.Set("/pictures/error.png", test::TestHttpServer::Ok("<html>not found</html>", 404));
        // Served in the same way as the real picture, so only decoding the bytes can reveal that
        // it is none.
        server_.Set("/pictures/text.png", test::TestHttpServer::Ok("plain text, no picture"));
    }
    engine::ui::Image* NewImage() {
        auto* go = engine::GameObject::Create("Picture");
        // Replaced on each call, so Show runs its coroutine on the newest picture's object. Call
        // Show for an image before creating the next one.
        host_ = go->AddComponent<RoutineHost>();
        return go->AddComponent<engine::ui::Image>();
    }
    // Runs the coroutine to its end by stepping frames by hand. The engine moves 0.01 s a frame,
    // while the short real sleep gives the server time to answer.
    void Show(engine::ui::Image* image, const std::string& url) {
        const engine::Coroutine routine = host_->StartCoroutine(UserInterfaceUtils::DisplayFromUrl(image, url));
        // A limit in real time, so a download that never ends fails the test instead of hanging
        // it.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (routine.IsRunning() && std::chrono::steady_clock::now() < until) {
            engine::EngineLoop::RunFrame(0.01);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Leaves only this function on failure; the calling test goes on to its own checks.
        ASSERT_FALSE(routine.IsRunning());
    }

    engine::testing::TempFolder folder_;
    test::TestHttpServer server_;
    RoutineHost* host_ = nullptr;
};

TEST_F(RemoteImageTest, APictureIsDownloadedOnceThenComesFromTheCache) {
    engine::ui::Image* image = NewImage();
    Show(image, server_.Url("/pictures/red.png"));
    EXPECT_TRUE(image->Enabled());
    ASSERT_NE(image->spriteAsset, nullptr);
    EXPECT_EQ(image->spriteAsset->texture()->width(), 2);
    EXPECT_EQ(image->spriteAsset->texture()->Pixels()[0], 255);
    // The cache names the file after the last part of the address, without host or folder.
    EXPECT_TRUE(CacheManager::FileIsInCache("red.png"));

    engine::ui::Image* second = NewImage();
    // The server has no such page. The picture still appears, because the shared file name
    // "red.png" is what identifies it, and the zero hits prove that nothing was requested.
    Show(second, server_.Url("/other/red.png"));
    EXPECT_EQ(second->spriteAsset, image->spriteAsset) << "this run's sprite";
    EXPECT_EQ(server_.Hits("/other/red.png"), 0);

    engine::ui::Image* fromCache = NewImage();
    // Switched off first, to show that a picture found in the cache activates its object again.
    fromCache->gameObject()->SetActive(false);
    EXPECT_TRUE(UserInterfaceUtils::DisplayFromCache(fromCache, server_.Url("/pictures/red.png")));
    EXPECT_TRUE(fromCache->gameObject()->ActiveSelf());
    EXPECT_NE(fromCache->spriteAsset, image->spriteAsset) << "a sprite of its own";
    // A picture that is not cached gives false, and this call does not fall back to a download.
    EXPECT_FALSE(UserInterfaceUtils::DisplayFromCache(NewImage(), server_.Url("/pictures/missing.png")));
    // One request in total for the three images shown.
    EXPECT_EQ(server_.Hits("/pictures/red.png"), 1);
}

TEST_F(RemoteImageTest, AnErrorPageOrBytesThatAreNoPictureShowNothing) {
    engine::ui::Image* failed = NewImage();
    Show(failed, server_.Url("/pictures/error.png"));
    EXPECT_FALSE(failed->Enabled());
    EXPECT_EQ(failed->spriteAsset, nullptr);
    EXPECT_FALSE(CacheManager::FileIsInCache("error.png")) << "an error page is never kept as the picture";

    engine::ui::Image* text = NewImage();
    Show(text, server_.Url("/pictures/text.png"));
    // The request itself succeeds here, so it is the failed decoding that leaves the image
    // disabled and without a sprite.
    EXPECT_FALSE(text->Enabled());
    EXPECT_EQ(text->spriteAsset, nullptr);
}

}  // namespace remote_image_tests
}  // namespace airport
