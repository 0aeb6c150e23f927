#pragma once
// A ramp's 3D name text (one inside the terminal, one on the airfield): it shows the ramp's name
// and follows it. Headless, the text is plain state the renderer and tests read.
#include <string>

#include "engine/MonoBehaviour.h"
#include "rx/CompositeDisposable.h"
#include "rx/ReactiveProperty.h"

namespace airport {

class RampReactiveText : public engine::MonoBehaviour {
public:
    // Follows the name from now on (a second call follows the new one only).
    void Init(const rx::ReactiveProperty<std::string>& rampName);
    const std::string& Text() const { return text_; }

protected:
    void OnDestroy() override { subscription_.Dispose(); }

private:
    std::string text_;
    rx::CompositeDisposable subscription_;
};

}  // namespace airport
