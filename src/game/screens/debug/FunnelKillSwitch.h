#pragma once
// The development build's kill switch of the tutorial: three taps on its button within a second
// end the funnel in progress (FunnelManager::KillCurrentFunnel). Only development builds have it
// (this folder is not built in a player build), so a player cannot end a mandatory funnel so.
#include <string>

#include "engine/MonoBehaviour.h"

namespace airport {
namespace engine::ui {
class Button;
}

class FunnelKillSwitch : public engine::MonoBehaviour {
public:
    static constexpr float kTripleClickWindow = 1.0f;
    void TripleClickAction();
    std::string TypeName() const override { return "FunnelKillSwitch"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();
    engine::ui::Button* _button = nullptr;
    int _listener = 0;
    int _clicks = 0;
    float _firstClickTime = 0;
};

}  // namespace airport
