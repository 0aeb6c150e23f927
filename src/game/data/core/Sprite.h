#pragma once
// An icon sprite of the built-in resources: a data asset naming its image file (relative to the
// content folder). The engine stand-in has no sprite type of its own yet.
//   data/config/Sprites/Icons/SP_Icon_Fuel.json: {"$type": "Sprite", "texture": "images/icons/fuel.png"}
#include <string>

#include "engine/ScriptableObject.h"

namespace airport {

class Sprite : public engine::ScriptableObject {
public:
    const std::string& Texture() const { return texture_; }
    void FromJson(const nlohmann::json& data) override;

private:
    std::string texture_;
};

}  // namespace airport
