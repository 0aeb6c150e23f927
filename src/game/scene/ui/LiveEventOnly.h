#pragma once
// Shows its object only while a main live event is set: hidden at creation, hidden again when
// enabled without a main event, then shown or hidden at each later change of the main event.
//
// The changes are followed from creation rather than from the first Start: the object hides
// itself at creation, and a hidden object never starts, so it would never be shown again.
#include "engine/MonoBehaviour.h"
#include "rx/Disposable.h"

namespace airport {

class LiveEventOnly : public engine::MonoBehaviour {
public:
    ~LiveEventOnly() override { _mainEvent.Dispose(); }
    std::string TypeName() const override { return "LiveEventOnly"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override { _mainEvent.Dispose(); }

private:
    rx::Disposable _mainEvent;
};

}  // namespace airport
