/*
 * Registers the Sprite asset type and reads its image path from JSON.
 */
#include "game/data/core/Sprite.h"

#include <nlohmann/json.hpp>

#include "engine/Resources.h"

namespace airport {
namespace {
const engine::AssetTypeRegistration<Sprite> kAssetType("Sprite");
}  // namespace

// Without a "texture" key the path becomes empty.
void Sprite::FromJson(const nlohmann::json& data) { texture_ = data.value("texture", std::string()); }

}  // namespace airport
