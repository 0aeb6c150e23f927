#pragma once
// The game's social-SDK start-up component: asks the wrapper to initialise the SDK when it is
// created (without a deferred-link callback) and logs the outcome. The advertiser-id switch
// follows the player's ad consent once the ads package exists (not built yet).
#include "engine/MonoBehaviour.h"
#include "rx/Disposable.h"

namespace airport {

class FacebookInitializer : public engine::MonoBehaviour {
public:
    static constexpr const char* kInitialized = "[Facebook] Initialized";
    static constexpr const char* kInitError = "Error initializing Facebook: ";

protected:
    void Awake() override;
    void OnDestroy() override { subscription_.Dispose(); }

private:
    rx::Disposable subscription_;
};

}  // namespace airport
