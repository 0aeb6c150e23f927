#pragma once
// The scene components that open the image store ("Images.db" in the persistent data folder) and
// purge the pictures nobody loaded for a while. Each ends its subscriptions with its object.
#include "engine/MonoBehaviour.h"
#include "rx/CompositeDisposable.h"

namespace Glimmerby {
namespace Views {

// The texture library's own initializer: logs on the "Glimmerby.ImageStorage" channel.
class ImageStorageInitializer : public airport::engine::MonoBehaviour {
public:
    int _maxConcurrentDownload = 5;
    int _daysUnusedUntilCleanUp = 15;
    int _defaultFrameCountBeforeReleasingTexture = 1;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    airport::rx::CompositeDisposable subscriptions_;
};

}  // namespace Views
}  // namespace Glimmerby

namespace airport {

// The game's initializer: "ImageStorage initialized" in the engine log, then a 15-day purge.
class ImageStorageInitializer : public engine::MonoBehaviour {
public:
    static constexpr const char* kInitialized = "ImageStorage initialized";
    static constexpr int kDaysUnusedUntilCleanUp = 15;
    int _maxConcurrentDownload = 4;  // the game's scene value

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    rx::CompositeDisposable subscriptions_;
};

}  // namespace airport
