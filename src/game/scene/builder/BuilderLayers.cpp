/*
 * Finds a layer's number by name; a name the engine lacks is first registered on a fixed number.
 */
#include "game/scene/builder/BuilderLayers.h"

#include <string>

#include "engine/Physics.h"

namespace airport {

int BuilderLayers::Layer(std::string_view name) {
    int layer = engine::LayerMask::NameToLayer(name);
    if (layer >= 0) return layer;
    layer = name == kGround ? 9 : name == kEquipment ? 10 : 11;
    engine::LayerMask::SetLayerName(layer, std::string(name));
    return layer;
}

}  // namespace airport
