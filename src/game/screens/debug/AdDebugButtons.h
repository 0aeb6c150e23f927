#pragma once
// Development controls on the ad slots; this folder is left out of player builds
// (AIRPORT_DEV_TOOLS off), so a release game has neither.
//  AccelerateAdRefreshButton: every slot refreshes 20 s from now.
//  ResetAdsButton: every slot and the construction-ad count refresh now.
#include <string>

#include "engine/MonoBehaviour.h"

namespace airport {

class BooleanButton;

class AccelerateAdRefreshButton : public engine::MonoBehaviour {
public:
    std::string TypeName() const override { return "AccelerateAdRefreshButton"; }
    bool OnClick();

protected:
    void Awake() override;
};

class ResetAdsButton : public engine::MonoBehaviour {
public:
    std::string TypeName() const override { return "ResetAdsButton"; }
    bool OnClick();

protected:
    void Awake() override;
};

}  // namespace airport
