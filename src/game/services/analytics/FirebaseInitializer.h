#pragma once
// The analytics and crash-reporting service's start-up component: when created it keeps its object
// across scene loads and asks the service to check its dependencies. Once they are Available it
// raises FirebaseInitialized, which releases the analytics events and crash keys waiting for it;
// any other answer is logged and leaves them waiting (the service never runs this session).
#include "engine/MonoBehaviour.h"

namespace airport {

class FirebaseInitializer : public engine::MonoBehaviour {
public:
    static constexpr const char* kInitialized = "[Firebase] Firebase was initialized correctly";
    static constexpr const char* kUnresolved = "[Firebase] Could not resolve all Firebase dependencies: ";

    bool IsFirebaseReady() const { return ready_; }

protected:
    void Awake() override;

private:
    bool ready_ = false;
};

}  // namespace airport
