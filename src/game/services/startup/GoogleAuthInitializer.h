#pragma once
// Hands the platform games service's sign-in configuration to the sign-in library when created:
// the OAuth scope "profile" and a server authorisation code, requested without forced refresh.
#include "engine/MonoBehaviour.h"

namespace airport {

class GoogleAuthInitializer : public engine::MonoBehaviour {
protected:
    void Awake() override;
};

}  // namespace airport
