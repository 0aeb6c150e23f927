/*
 * Filters writes: a false on a raised flag stops here, while any other value reaches the reactive
 * base.
 */
#include "game/data/core/ReadinessFlag.h"

#include "engine/Debug.h"

namespace airport {

void ReadinessFlag::SetValue(bool value) {
    if (!value && Value()) {
        engine::Debug::LogWarning("[GameInitializationStatus] " + name_ + " is raised and cannot be lowered again");
        return;
    }
    rx::ReactiveProperty<bool>::SetValue(value);
}

}  // namespace airport
