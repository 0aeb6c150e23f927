#include "game/services/content/ImageStorageInitializer.h"

#include "engine/Application.h"
#include "engine/Debug.h"
#include "game/data/kilnor/LogBuilder.h"
#include "game/services/content/ImageStorage.h"
#include "rx/TimeOperators.h"

namespace Glimmerby {
namespace Views {

void ImageStorageInitializer::Awake() {
    static const Kilnor::LogBuilder kLog("Glimmerby.ImageStorage");
    const int days = _daysUnusedUntilCleanUp;
    subscriptions_.Add(ImageStorage::Instance()
                           .Init(airport::engine::Application::PersistentDataPath() + "/Images.db", _maxConcurrentDownload,
                                 _defaultFrameCountBeforeReleasingTexture)
                           .ObserveOnMainThread()
                           .Subscribe(
                               [this, days](const airport::rx::Unit&) {
                                   kLog.Append("Initialization successful!").Write();
                                   subscriptions_.Add(ImageStorage::Instance()
                                                          .ClearUnusedImages(airport::TimeSpan::FromDays(days))
                                                          .Subscribe([](const std::string& name) { kLog.Append("Cleared image: " + name + ".").Write(); },
                                                                     [](std::exception_ptr e) { airport::engine::Debug::LogException(e); }));
                               },
                               [](std::exception_ptr e) { airport::engine::Debug::LogException(e); }));
}

void ImageStorageInitializer::OnDestroy() { subscriptions_.Dispose(); }

}  // namespace Views
}  // namespace Glimmerby

namespace airport {

void ImageStorageInitializer::Awake() {
    auto& store = Glimmerby::ImageStorage::Instance();
    // The purge waits for the index's tables, which the init stream's completion stands for.
    subscriptions_.Add(store.Init(engine::Application::PersistentDataPath() + "/Images.db", _maxConcurrentDownload, 1)
                           .ObserveOnMainThread()
                           .Subscribe([](const rx::Unit&) { engine::Debug::LogVerbose(kInitialized); },
                                      [](std::exception_ptr e) { engine::Debug::LogException(e); },
                                      [this] {
                                          subscriptions_.Add(Glimmerby::ImageStorage::Instance()
                                                                 .ClearUnusedImages(TimeSpan::FromDays(kDaysUnusedUntilCleanUp))
                                                                 .Subscribe([](const std::string&) {}, [](std::exception_ptr e) {
                                                                     engine::Debug::LogException(e);
                                                                 }));
                                      }));
}

void ImageStorageInitializer::OnDestroy() { subscriptions_.Dispose(); }

}  // namespace airport
