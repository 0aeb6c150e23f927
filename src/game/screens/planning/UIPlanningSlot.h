#pragma once
// A contract slot of the planning window's side panel: the card of the signed contract that holds
// it (the card the player drags onto a ramp's row), free, or locked with the next slot's price. It
// reports the unlock attempts (true on success) and the selections of its card, which its sounds
// follow.
#include <string>

#include "engine/MonoBehaviour.h"
#include "rx/Subject.h"
#include "rx/Unit.h"

namespace airport {
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class UIPlanningSlot : public engine::MonoBehaviour {
public:
    rx::Subject<bool>& OnUnlock() { return _onUnlock; }
    rx::Subject<rx::Unit>& OnSelect() { return _onSelect; }

    engine::ui::Image* _background = nullptr;
    engine::ui::Text* _label = nullptr;
    engine::GameObject* _card = nullptr;  // the draggable card, shown while a contract holds the slot

    enum class State { Free, Held, Locked, Hidden };
    // A contract in the slot (its card shows the text), none (free), locked with the price text,
    // or not shown.
    void SetContract(const std::string& contractId, const std::string& text);
    void SetFree(const std::string& text);
    void SetLocked(const std::string& priceText);
    void SetHidden();
    State CurrentState() const { return _state; }
    const std::string& ContractId() const { return _contractId; }
    // The locked slot's unlock: ContractDesk::UnlockPlanningSlot, told on OnUnlock.
    bool Unlock();
    void Select() { _onSelect.OnNext(rx::Unit{}); }
    std::string TypeName() const override { return "UIPlanningSlot"; }

private:
    rx::Subject<bool> _onUnlock;
    rx::Subject<rx::Unit> _onSelect;
    State _state = State::Free;
    std::string _contractId;
};

}  // namespace airport
