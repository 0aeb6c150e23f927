#pragma once
// The analytics and crash-reporting service's start-up component: when created it asks the service
// to check its dependencies and, once they are there, raises FirebaseInitialized, which releases the
// analytics events waiting for it. The service stand-in has no dependencies to fetch: it answers on
// the next frame (never inside the call), as the real service's check does.
#include "engine/MonoBehaviour.h"

namespace airport {

class FirebaseInitializer : public engine::MonoBehaviour {
public:
    static constexpr const char* kInitialized = "[Firebase] Firebase was initialized correctly";

protected:
    void Awake() override;
};

}  // namespace airport
