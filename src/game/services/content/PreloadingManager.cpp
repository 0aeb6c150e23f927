#include "game/services/content/PreloadingManager.h"

#include "engine/WebRequest.h"
#include "game/data/config/PreloadingConfig.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/services/content/CacheManager.h"
#include "rx/Observable.h"

namespace airport {

void PreloadingManager::Awake() {
    _subscription = rx::Observable<bool>(GameInitializationStatus::GameReady())
                        .Where([](bool ready) { return ready; })
                        .Take(1)
                        .Subscribe([this](bool) {
                            if (!_preloadingConfig) return;
                            for (const std::string& address : _preloadingConfig->ImagePaths())
                                if (auto request = CacheManager::DownloadAndAddToCacheIfNeeded(address)) _downloads.push_back(request);
                        });
}

}  // namespace airport
