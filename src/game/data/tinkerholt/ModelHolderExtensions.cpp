/*
 * Supports the holder lookup templates by turning a component into its object and by raising the
 * error for a failed lookup.
 */
#include "game/data/tinkerholt/ModelHolderExtensions.h"

#include <string>

#include "engine/Object.h"

namespace Tinkerholt::ModelHolderExtensions::detail {

void ThrowNoHolderFound(const airport::engine::GameObject* gameObject) {
    // The name is read only from a live object, so a null one still gives a message.
    const std::string where = airport::engine::IsAlive(gameObject) ? "'" + gameObject->Name() + "'" : "a missing object";
    throw airport::engine::NullReferenceException("No ModelHolder on " + where + " or its parents.");
}

const airport::engine::GameObject* GameObjectOf(const airport::engine::Component* component) {
    return airport::engine::IsAlive(component) ? component->gameObject() : nullptr;
}

}  // namespace Tinkerholt::ModelHolderExtensions::detail
