#pragma once
// The back key (Escape on the desktop) walks back through the screen stack: each press pops the
// top screen; on the bare homepage it emits OnCloseLast instead (the quit confirmation listens).
// Popups that disable the back key and the tutorial switch Enabled off.
#include "engine/MonoBehaviour.h"
#include "rx/Subject.h"
#include "rx/Unit.h"

namespace airport::Orvelle {
class ScreenStack;
class ScreenElement;
}  // namespace airport::Orvelle

namespace airport {

class AndroidBackManager : public engine::MonoBehaviour {
public:
    // The manager's stack and homepage unless others are given.
    AndroidBackManager(Orvelle::ScreenStack* stack = nullptr, Orvelle::ScreenElement* homepage = nullptr);
    static AndroidBackManager* Instance();
    ~AndroidBackManager() override;

    bool Enabled = true;
    void Back();
    static rx::Subject<rx::Unit>& OnCloseLast();

protected:
    void Update() override;

private:
    Orvelle::ScreenStack* stack_;
    Orvelle::ScreenElement* homepage_;
};

}  // namespace airport
