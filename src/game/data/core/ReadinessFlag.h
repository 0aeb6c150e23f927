#pragma once
// One readiness flag of GameInitializationStatus: a reactive boolean that starts false, rises
// once and stays raised. A request to lower a raised flag is refused with a warning (the rest of
// the system relies on a flag never going back), and a raised flag is not announced again.
#include <string>

#include "rx/ReactiveProperty.h"

namespace airport {

class ReadinessFlag : public rx::ReactiveProperty<bool> {
public:
    explicit ReadinessFlag(std::string name = {}) : rx::ReactiveProperty<bool>(false), name_(std::move(name)) {}

    void SetValue(bool value);
    void Raise() { SetValue(true); }
    // A flag never notifies an unchanged value.
    void SetValueAndForceNotify(bool) = delete;

    const std::string& Name() const { return name_; }

private:
    std::string name_;
};

}  // namespace airport
