#pragma once
// Warms the downloaded-file cache: at the first true GameReady, each address of the configuration's
// production list is downloaded into the cache unless its file is already there (the downloads run
// side by side). Nothing happens before GameReady.
#include <memory>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "rx/Disposable.h"

namespace airport {
namespace engine {
class WebRequest;
}

class PreloadingConfig;

class PreloadingManager : public engine::MonoBehaviour {
public:
    explicit PreloadingManager(const PreloadingConfig* config) : _preloadingConfig(config) {}
    ~PreloadingManager() override { _subscription.Dispose(); }

protected:
    void Awake() override;
    void OnDestroy() override { _subscription.Dispose(); }

private:
    const PreloadingConfig* _preloadingConfig;
    rx::Disposable _subscription;
    std::vector<std::shared_ptr<engine::WebRequest>> _downloads;
};

}  // namespace airport
