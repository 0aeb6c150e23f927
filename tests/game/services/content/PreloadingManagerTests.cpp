/*
 * Runs the preloading component against a local HTTP server and a temporary cache folder. It must
 * stay idle until the game is tagged as ready, then request only the address whose file name the
 * cache does not hold.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/Application.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/WebRequest.h"
#include "game/data/config/PreloadingConfig.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/services/content/CacheManager.h"
#include "game/services/content/PreloadingManager.h"
#include "support/TempFolder.h"
#include "support/TestHttpServer.h"

namespace airport {
namespace {

void RunFrames(const std::function<bool()>& done) {
    // The wall-clock limit ends the loop after ten seconds even if done() stays false, so a missed
    // condition shows in the later assertions and not as a hang.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < until) {
        engine::EngineLoop::RunFrame(0.01);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

TEST(PreloadingManager, NothingBeforeGameReadyThenEachAddressOnceUnlessAlreadyCached) {
    engine::testing::TempFolder folder;
    engine::Application::SetPersistentDataPath(folder.Path().string());
    CacheManager::OpenCache();
    test::TestHttpServer server;
    server.Set("/a.png", test::TestHttpServer::Ok("AAAA"));
    server.Set("/b.png", test::TestHttpServer::Ok("BBBB"));
    // The cache is asked by bare file name, so these bytes count as /b.png although the server
    // would send others.
    ASSERT_TRUE(CacheManager::AddNewFileToCache({'o', 'l', 'd'}, "b.png"));
    PreloadingConfig config;
    config.SetImagePaths({server.Url("/a.png"), server.Url("/b.png")});
    engine::GameObject::Create("Preloading")->AddComponent<PreloadingManager>(&config);

    for (int i = 0; i < 20; ++i) engine::EngineLoop::RunFrame(0.01);
    EXPECT_EQ(server.Hits("/a.png"), 0) << "nothing before the game is ready";
    GameInitializationStatus::TagGameAsReady();
    // Waiting for InFlight() to reach zero as well lets a stray second request land before the
    // hits are counted.
    RunFrames([] { return CacheManager::FileIsInCache("a.png") && engine::WebRequest::InFlight() == 0; });
    EXPECT_TRUE(CacheManager::FileIsInCache("a.png"));
    EXPECT_EQ(server.Hits("/a.png"), 1);
    EXPECT_EQ(server.Hits("/b.png"), 0) << "already cached";
    engine::WebRequest::CancelAllAndWait();
}

}  // namespace
}  // namespace airport
