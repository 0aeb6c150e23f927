#pragma once
// A slot of the planning window, as far as its sounds follow it: the unlock attempts (true on
// success) and the selections it reports. The slot's layout and its flight come with the planning
// screens.
#include "engine/MonoBehaviour.h"
#include "rx/Subject.h"
#include "rx/Unit.h"

namespace airport {

class UIPlanningSlot : public engine::MonoBehaviour {
public:
    rx::Subject<bool>& OnUnlock() { return _onUnlock; }
    rx::Subject<rx::Unit>& OnSelect() { return _onSelect; }

private:
    rx::Subject<bool> _onUnlock;
    rx::Subject<rx::Unit> _onSelect;
};

}  // namespace airport
