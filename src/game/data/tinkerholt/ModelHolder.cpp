#include "game/data/tinkerholt/ModelHolder.h"

#include "engine/Object.h"

namespace Tinkerholt {

ModelHolder<void>::ModelHolder(bool forceNotify)
    : state_(std::make_shared<detail::ModelHolderState>(detail::ModelHolderState{{}, forceNotify})) {}

void ModelHolder<void>::OnDestroy() {
    // Completing also drops the observers, so no subscriber keeps this state alive in a cycle.
    state_->property.Dispose();
}

namespace detail {
void ThrowNoModelHolder() {
    throw airport::engine::NullReferenceException("The model holder view is not attached to a ModelHolder.");
}
}  // namespace detail

}  // namespace Tinkerholt
