/*
 * Drives the image store and the texture store together against a local HTTP server: an address is
 * downloaded, its file is decoded, and the texture is put on a RawImage through that view's
 * container. Containers showing the same address share one counted texture, and the tests follow
 * that count through disposal, replacement, disabling and early destruction. Both stores are
 * singletons, so the fixture initializes the image store before each test and empties both
 * afterwards. Results arrive while frames run, which is why nearly every step pumps the engine
 * loop before it asserts.
 */
#include "game/services/content/TextureStorage.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Texture.h"
#include "engine/WebRequest.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/services/content/ContentTestSupport.h"
#include "rx/Scheduler.h"
#include "support/TempFolder.h"
#include "support/TestHttpServer.h"

namespace Glimmerby {
namespace {

namespace fs = std::filesystem;
namespace engine = airport::engine;
using airport::engine::testing::TempFolder;
using airport::test::TestHttpServer;

// Encodes an opaque picture of two equal pixels. The width of 2 is read back by the sharing test,
// and a different red value makes a different picture.
std::string Png(uint8_t red) {
    engine::Texture2D texture(2, 1);
    texture.SetPixels(2, 1, {red, 0, 0, 255, red, 0, 0, 255});
    std::vector<uint8_t> png;
    texture.EncodeToPNG(png);
    return {png.begin(), png.end()};
}

class TextureStorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::SetManual(airport::DateTime(2026, 3, 1, 12, 0, 0, airport::DateTimeKind::Utc));
        server_.Set("/pictures/red.png", TestHttpServer::Ok(Png(200)));
        Outcome<airport::rx::Unit> init;
        // Init answers through a stream, so frames run until it is done; a test body that started
        // earlier could meet a store that is still opening.
        init.Watch(ImageStorage::Instance().Init(folder_ / "Images.db", 5, 1));
        RunUntil([&] { return init.Done(); });
    }
    void TearDown() override {
        // Downloads and pool work end first, so no late result reaches a view that is being
        // destroyed. The frames after the destruction give delayed releases time to run before the
        // stores are emptied.
        engine::WebRequest::CancelAllAndWait();
        airport::rx::Scheduler::WaitForThreadPoolIdle();
        for (auto* view : views_) engine::Object::DestroyImmediate(view->gameObject());
        for (int i = 0; i < 3; ++i) engine::EngineLoop::RunFrame(0.01);
        ImageStorage::Instance().Dispose();
        TexturesStorage::Instance().Clear();
    }
    engine::ui::RawImage* NewView() {
        auto* view = engine::GameObject::Create("Picture")->AddComponent<engine::ui::RawImage>();
        views_.push_back(view);
        return view;
    }
    // Shows the address in a new container; gives whether it decoded.
    bool Show(TextureContainer* container, const std::string& path = "/pictures/red.png") {
        Outcome<bool> shown;
        shown.Watch(ImageStorage::Instance().LoadAndApplyTextureWithRetry(server_.Url(path), container));
        // Only an error or a missing completion fails the check below. A stream that completes
        // with false, or with no value at all, comes back as false for the caller to judge.
        RunUntil([&] { return shown.Done(); });
        EXPECT_TRUE(shown.completed) << shown.error;
        return !shown.values.empty() && shown.values[0];
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::EngineLoop::RunFrame(0.01);
    }
    // TexturesStorage is searched by storage key and not by address, so tests go through the same
    // conversion as the store.
    std::string Key(const std::string& path = "/pictures/red.png") const { return ImageStorageExtensions::ToStorageKey(server_.Url(path)); }

    TempFolder folder_;
    TestHttpServer server_;
    std::vector<engine::ui::RawImage*> views_;
};

TEST_F(TextureStorageTest, TenViewsShareOneTextureThatGoesWithTheLastRelease) {
    std::vector<TextureContainer*> containers;
    for (int i = 0; i < 10; ++i) {
        containers.push_back(TextureContainerExtensions::ToTextureContainer(NewView(), AutoDisposeLifecycleEvent::WhenDestroyed));
        EXPECT_TRUE(Show(containers.back()));
    }
    // The ten shows ran one after another, so the first did the download and the decoding while
    // the other nine added only to the usage count.
    EXPECT_EQ(server_.Hits("/pictures/red.png"), 1);
    EXPECT_EQ(TexturesStorage::Instance().FileReads(), 1);
    // Holding the shared entry here keeps it readable after the store has dropped it, which the
    // last three checks of this test depend on.
    const auto shared = TexturesStorage::Instance().Find(Key());
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->UsageCount(), 10);
    for (auto* view : views_) EXPECT_EQ(view->texture, shared->Texture());
    EXPECT_EQ(shared->Texture()->width(), 2);
    EXPECT_EQ(shared->Texture()->name, "red.png");

    // Nine of ten users leave, so the count falls to 1 and the texture must outlive the extra
    // frames.
    for (int i = 0; i < 9; ++i) containers[i]->Dispose();
    Frames(3);
    EXPECT_EQ(shared->UsageCount(), 1);
    EXPECT_FALSE(shared->IsReleased());
    // With a delay of three frames the texture is still held after one; one plus three makes four
    // frames, by which time it must be gone.
    containers[9]->WithFrameDelayBeforeReleasingTexture(3)->Dispose();
    Frames(1);
    EXPECT_FALSE(shared->IsReleased()) << "held for the container's frame delay";
    EXPECT_EQ(views_[9]->texture, shared->Texture()) << "the view keeps the picture until then";
    Frames(3);
    EXPECT_TRUE(shared->IsReleased());
    EXPECT_EQ(shared->Texture(), nullptr);
    EXPECT_EQ(TexturesStorage::Instance().Find(Key()), nullptr);
}

TEST_F(TextureStorageTest, ASecondPictureReleasesTheFirstAtOnce) {
    server_.Set("/pictures/blue.png", TestHttpServer::Ok(Png(10)));
    auto* container = TextureContainerExtensions::ToTextureContainer(NewView(), AutoDisposeLifecycleEvent::WhenDestroyed);
    ASSERT_TRUE(Show(container));
    // This container is the only user of the red texture, so giving it another picture takes that
    // count from one to zero.
    const auto red = TexturesStorage::Instance().Find(Key());
    ASSERT_TRUE(Show(container, "/pictures/blue.png"));
    EXPECT_TRUE(red->IsReleased()) << "no frame delay for a replaced picture";
    EXPECT_EQ(views_[0]->texture, TexturesStorage::Instance().Find(Key("/pictures/blue.png"))->Texture());
}

TEST_F(TextureStorageTest, TheLifecycleEventIsSetOnceAndDisablingReleases) {
    auto* view = NewView();
    auto* container = TextureContainerExtensions::ToTextureContainer(view, AutoDisposeLifecycleEvent::WhenDisabled);
    // A view has one container: asking again returns the existing one, and the event passed the
    // second time is ignored.
    EXPECT_EQ(TextureContainerExtensions::ToTextureContainer(view, AutoDisposeLifecycleEvent::WhenDestroyed), container);
    EXPECT_EQ(container->LifecycleEvent(), AutoDisposeLifecycleEvent::WhenDisabled) << "a second event changes nothing";
    EXPECT_EQ(TextureContainerExtensions::GetTextureContainer(view), container);
    ASSERT_TRUE(Show(container));
    const auto shared = TexturesStorage::Instance().Find(Key());
    // The object is only deactivated, never destroyed, so the release seen below can come from the
    // WhenDisabled event alone.
    view->gameObject()->SetActive(false);
    Frames(2);
    EXPECT_TRUE(shared->IsReleased());
}

TEST_F(TextureStorageTest, AViewGoneBeforeItsPictureCameLeavesTheTextureForLaterReads) {
    auto* view = NewView();
    auto* container = TextureContainerExtensions::ToTextureContainer(view, AutoDisposeLifecycleEvent::WhenDestroyed);
    Outcome<bool> shown;
    // The load is started before the view is destroyed, so its result arrives at a container that
    // has nothing left to show it on.
    shown.Watch(ImageStorage::Instance().LoadAndApplyTextureWithRetry(server_.Url("/pictures/red.png"), container));
    engine::Object::DestroyImmediate(view);  // the view goes, its object and container stay
    // TearDown calls gameObject() on each entry of views_, so the destroyed view has to leave the
    // list.
    views_.clear();
    RunUntil([&] { return shown.Done(); });
    EXPECT_TRUE(shown.completed) << shown.error;
    const auto shared = TexturesStorage::Instance().Find(Key());
    ASSERT_NE(shared, nullptr) << "decoded, never used: kept";
    // A count that never rose from zero causes no release, unlike one that falls back to zero. The
    // later view is therefore served with the file read count still at 1.
    EXPECT_EQ(shared->UsageCount(), 0);
    auto* later = TextureContainerExtensions::ToTextureContainer(NewView(), AutoDisposeLifecycleEvent::WhenDestroyed);
    EXPECT_TRUE(Show(later));
    EXPECT_EQ(TexturesStorage::Instance().FileReads(), 1);
}

TEST_F(TextureStorageTest, ARuntimeResetForgetsTexturesAndTheReadCount) {
    auto* container = TextureContainerExtensions::ToTextureContainer(NewView(), AutoDisposeLifecycleEvent::WhenDestroyed);
    ASSERT_TRUE(Show(container));
    ASSERT_EQ(TexturesStorage::Instance().FileReads(), 1);
    TexturesStorage::Instance().Clear();  // what the store's runtime reset runs
    EXPECT_EQ(TexturesStorage::Instance().FileReads(), 0) << "a second scene or a reload starts its count afresh";
    EXPECT_EQ(TexturesStorage::Instance().Find(Key()), nullptr);
}

TEST_F(TextureStorageTest, AMissingOrCorruptFileIsDownloadedAgainOnTheSecondTry) {
    const struct {
        const char* name;
        std::function<void(const std::string&)> spoil;
    } cases[] = {
        {"deleted", [](const std::string& path) { fs::remove(path); }},
        {"corrupt", [](const std::string& path) { TempFolder::Write(path, "not a picture"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = std::string("/pictures/") + c.name + ".png";
        server_.Set(path, TestHttpServer::Ok(Png(50)));
        Outcome<SavedImageInfo> load;
        // LoadImageInfo makes the first of the two downloads and tells where the file lies, so it
        // can be spoiled before anything has been decoded from it.
        load.Watch(ImageStorage::Instance().LoadImageInfo(server_.Url(path)));
        RunUntil([&] { return load.Done(); });
        ASSERT_EQ(load.values.size(), 1u);
        c.spoil(load.values[0].LocalPath);
        auto* container = TextureContainerExtensions::ToTextureContainer(NewView(), AutoDisposeLifecycleEvent::WhenDestroyed);
        EXPECT_TRUE(Show(container, path));
        // The first try meets the spoiled file and fails, the second fetches the address again:
        // one hit from LoadImageInfo plus one from the retry.
        EXPECT_EQ(server_.Hits(path), 2);
        EXPECT_NE(views_.back()->texture, nullptr);
    }
}

TEST_F(TextureStorageTest, ApplyingWithoutARecordOrAContainerFailsAndShowsNothing) {
    auto* container = TextureContainerExtensions::ToTextureContainer(NewView(), AutoDisposeLifecycleEvent::WhenDestroyed);
    // The record is filled in, but no file was ever written at its path, which separates the "no
    // file" case from the "no record" one.
    const SavedImageInfo stored{"k_x.png", "http://127.0.0.1:1/x.png", (folder_.Path() / "ILImages" / "k_x.png").string()};
    const struct {
        const char* name;
        // The streams are built while the table is filled, before anyone watches them, so a bad
        // argument has to surface as a stream error and not as an exception from ApplyInto.
        airport::rx::Observable<bool> stream;
        const char* error;
    } cases[] = {
        {"no record", ImageStorageExtensions::ApplyInto(SavedImageInfo{}, container), "info is null, can't load the texture"},
        {"no container", ImageStorageExtensions::ApplyInto(stored, static_cast<TextureContainer*>(nullptr)),
         "textureContainer is null, can't load the texture"},
        {"no texture", ImageStorageExtensions::ApplyInto(stored, std::shared_ptr<engine::Texture2D>()), "texture2D is null, can't load the texture"},
        {"no file", ImageStorageExtensions::ApplyInto(stored, container), "Tried to load image: http://127.0.0.1:1/x.png but file doesn't exists"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome<bool> result;
        result.Watch(c.stream);
        RunUntil([&] { return result.Done(); });
        ASSERT_TRUE(result.failed);
        // The expected text is searched for inside the error, so additional wording around it does
        // not fail the case.
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    }
    EXPECT_EQ(views_[0]->texture, nullptr);
    // Both tries failing: the stream fails with the second error.
    Outcome<bool> offline;
    offline.Watch(ImageStorage::Instance().LoadAndApplyTextureWithRetry("http://127.0.0.1:1/none.png", container));
    RunUntil([&] { return offline.Done(); });
    EXPECT_TRUE(offline.failed);
}

}  // namespace
}  // namespace Glimmerby
