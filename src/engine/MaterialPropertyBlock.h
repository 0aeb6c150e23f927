#pragma once
// The per-renderer values that override its material's for that renderer alone (the engine's
// MaterialPropertyBlock): many renderers share one material and each shows its own colour, clip or
// texture. Kept as state for the window and the tests.
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Color.h"
#include "engine/Shader.h"
#include "engine/Vector4.h"

namespace airport::engine {

class MaterialPropertyBlock {
public:
    void SetFloat(int id, float value) { floats_[id] = value; }
    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    // 0 for a value never set.
    float GetFloat(int id) const {
        auto it = floats_.find(id);
        return it == floats_.end() ? 0.0f : it->second;
    }
    bool HasFloat(int id) const { return floats_.contains(id); }

    void SetColor(int id, Color value) { colors_[id] = value; }
    Color GetColor(int id) const {
        auto it = colors_.find(id);
        return it == colors_.end() ? Color(0, 0, 0, 0) : it->second;
    }
    bool HasColor(int id) const { return colors_.contains(id); }

    void SetVector(int id, Vector4 value) { vectors_[id] = value; }
    Vector4 GetVector(int id) const {
        auto it = vectors_.find(id);
        return it == vectors_.end() ? Vector4{} : it->second;
    }

    // A texture by its asset name (the stand-in engine loads none); empty when never set.
    void SetTexture(int id, std::string texture) { textures_[id] = std::move(texture); }
    std::string GetTexture(int id) const {
        auto it = textures_.find(id);
        return it == textures_.end() ? std::string() : it->second;
    }

    bool IsEmpty() const { return floats_.empty() && colors_.empty() && vectors_.empty() && textures_.empty(); }
    void Clear() { *this = MaterialPropertyBlock(); }

private:
    std::unordered_map<int, float> floats_;
    std::unordered_map<int, Color> colors_;
    std::unordered_map<int, Vector4> vectors_;
    std::unordered_map<int, std::string> textures_;
};

}  // namespace airport::engine
